// The check of the automatic codes of the dictionary's tables.
//
// Every table is opened under its dictionary name, so a table that cannot be
// read is reported.  No counter is changed: the keys of the tables are
// PostgreSQL serial columns, whose sequences hand out the new codes, so no
// counter table (`autoinc`) takes part in making a code and there is none
// to move past codes already in use.
#include <QFileInfo>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario_progresso.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"

void ConferirAutoIncremento(const QString& arquivo, const QString& tabela, QLabel* progresso) {
  const QString dicionario =
      ResolverCaminho(QStringLiteral("\\ini\\") + (arquivo.isEmpty() ? QStringLiteral("tabelas.ini") : arquivo));
  if (!QFileInfo::exists(dicionario)) {
    ExibirMensagem(QStringLiteral("Erro de Inicialização"), QStringLiteral("Não foi possível encontrar arquivo:|") + dicionario,
                   1, 1);
    return;
  }
  const TIni ini(dicionario);
  const QStringList tabelas = tabela.isEmpty() ? ini.ReadSection(QStringLiteral("tabelas")) : QStringList{tabela};
  const QString sufixo = ini.ReadString(QStringLiteral("geral"), QStringLiteral("tipoTab"), QStringLiteral("db"));
  ProgressoConferencia mostrar(progresso, nullptr);   // the same window as the schema check
  QString atual;
  try {
    for (const QString& t : tabelas) {
      atual = t;
      mostrar.Tabela(QStringLiteral("Tabela: ") + ini.ReadString(QStringLiteral("tabelas"), t));
      std::unique_ptr<Tabela> aberta(AbrirTabela(t + QStringLiteral(".") + sufixo));
    }
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro ao conferir tabelas"),
                   QStringLiteral("Não foi possível Conferir Tabela: ") + atual + QStringLiteral("||Mensagem:|") +
                       QString::fromUtf8(e.what()),
                   1, 1);
  }
}
