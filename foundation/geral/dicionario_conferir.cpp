// The schema check: which tables, in what order, and the state it leaves in
// the dictionary.
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include "foundation/db/conexao.h"
#include "foundation/erros.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/dicionario_catalogo.h"
#include "foundation/geral/dicionario_ddl.h"
#include "foundation/geral/dicionario_progresso.h"
#include "foundation/geral/dicionario_tabela.h"
#include "foundation/geral/indices_pesquisa.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"

namespace {

const QString Geral = QStringLiteral("geral");

// The tables of the run: the one given or every key of [tabelas], lower-cased,
// in file order.  A table an interrupted run left comes first, then the rest.
QStringList TabelasDaConferencia(const TIni& dic, const QString& tabela, const QString& retida) {
  QStringList lista;
  QSet<QString> vistas;
  auto incluir = [&](const QString& nome) {
    const QString t = nome.trimmed().toLower();
    if (t.isEmpty() || vistas.contains(t)) return;
    vistas.insert(t);
    lista << t;
  };
  incluir(retida);
  if (!tabela.trimmed().isEmpty()) {
    incluir(tabela);
  } else {
    for (const QString& chave : dic.ReadSection(QStringLiteral("tabelas"))) incluir(chave);
  }
  return lista;
}

// The permission catalogue is the check's own table.
void CriarCadastro(TConexao& conexao, CatalogoBanco& catalogo) {
  if (catalogo.Tabela(QStringLiteral("cadastro"))) return;
  conexao.ExecSQL(QString::fromLatin1(ComandoCriarCadastro));
  TabelaBanco& t = catalogo.Adicionar(QStringLiteral("cadastro"));
  t.colunas = {{QStringLiteral("cod"), 0, true},
               {QStringLiteral("des"), 30, false},
               {QStringLiteral("mod"), 20, false},
               {QStringLiteral("cad"), 30, false},
               {QStringLiteral("valdef"), 0, false}};
}

// A run that ended normally: checked, and nothing held.
void MarcarConferido(TPerfil& estado) {
  const bool jaConferido = estado.ReadString(Geral, QStringLiteral("conferido")) == QLatin1String("1");
  const bool retida = estado.ValueExists(Geral, QStringLiteral("TentouConferir"));
  if (jaConferido && !retida) return;
  estado.IniciarLote();
  estado.WriteString(Geral, QStringLiteral("conferido"), QStringLiteral("1"));
  estado.DeleteKey(Geral, QStringLiteral("TentouConferir"));
  estado.ConcluirLote();
}

}  // namespace

void ConferirTabelas(const QString& arquivo, bool forcado, QLabel* rotuloTabela, QLabel* rotuloCampo,
                     const QString& tabela) {
  ProgressoConferencia progresso(rotuloTabela, rotuloCampo);
  const QString nomeArquivo = arquivo.trimmed().isEmpty() ? QStringLiteral("tabelas.ini") : arquivo.trimmed();
  const QString caminho = ResolverCaminho(QStringLiteral("\\ini\\") + nomeArquivo);
  if (!QFileInfo(caminho).isFile()) {
    ExibirMensagem(QStringLiteral("Erro de Inicialização"), QStringLiteral("Não foi possível encontrar arquivo:|") + caminho,
                   1, 1);
    return;
  }

  const TIni dic(caminho);
  TPerfil estado(caminho);
  const bool conferido = dic.ReadBool(Geral, QStringLiteral("conferido"));
  const QString retida = dic.ReadString(Geral, QStringLiteral("TentouConferir")).trimmed().toLower();
  if (!forcado && conferido && retida.isEmpty()) return;

  QString atual;
  try {
    if (!Conexao) throw EDatabaseError(EDatabaseError::Tipo::ConexaoPerdida, QStringLiteral("Sem conexão com o banco de dados"));
    CatalogoBanco catalogo = CatalogoBanco::Ler(*Conexao);
    CriarCadastro(*Conexao, catalogo);
    ConferenciaEmCurso c{*Conexao, dic, estado, nomeArquivo, catalogo, progresso, forcado, !conferido, retida};
    for (const QString& t : TabelasDaConferencia(dic, tabela, retida)) {
      atual = t;
      if (!ConferirTabela(c, t)) return;
    }
    atual.clear();
    const TIni find(QStringLiteral("\\ini\\find.ini"));
    CriarIndicesPesquisa(*Conexao, catalogo, dic, find);
    MarcarConferido(estado);
  } catch (const std::exception& e) {
    // conferido stays as it was and the table stays held: the next run
    // begins with it.
    ExibirMensagem(QStringLiteral("Erro ao conferir tabelas"),
                   QStringLiteral("Não foi possível Conferir Tabela: ") + atual + QStringLiteral("||Mensagem:|") +
                       QString::fromUtf8(e.what()),
                   1, 1);
  }
}

void ForcarConferenciaTabelas() { ConferirTabelas(QString(), true, nullptr, nullptr, QString()); }
