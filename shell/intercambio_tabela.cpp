#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <libpq-fe.h>

#include "business/intercambio_formato.h"
#include "business/sql_meu.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/db/campo_tipo.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/cp1252.h"
#include "foundation/mensagem.h"
#include "foundation/ui/paineis.h"
#include "shell/intercambio.h"

namespace {
const char* const ConsultaInicialExpTab[] = {
    "select cliente.cod, cliente.fan,cliente.raz, ",
    "cliente.Rua, cliente.bai, cliente.cep, cliente.fon, ",
    "cliente.fax, cliente.pes, cliente.cgc, cliente.ins, ",
    "cliente.datcad, cliente.ativo, cliente.codven, ",
    "cliente.codtipclifat, cliente.con, cliente.email, ",
    "cliente.codgui, cliente.numficgui, cliente.cel, ",
    "cliente.datnas, cidade.cid as cidade from cliente",
    "left join cidade on cidade.cod = cliente.codcid",
};

// The panel of the query export: the typed query, its result and the
// first code.  The result is kept as texts (display form).
class PainelExpTab {
public:
  PainelExpTab() {
    dono.setObjectName(QStringLiteral("qt_donoExpTab"));
    painel = new QWidget(&dono);
    painel->setObjectName(QStringLiteral("pExpTab"));
    painel->resize(640, 420);
    mSql = new QPlainTextEdit(painel);
    mSql->setObjectName(QStringLiteral("mSql"));
    QStringList linhas;
    for (const char* l : ConsultaInicialExpTab) linhas << QString::fromUtf8(l);
    mSql->setPlainText(linhas.join(u'\n'));
    grade = new QTableWidget(painel);
    grade->setObjectName(QStringLiteral("DBGrid3"));
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    eCodIni = new QLineEdit(painel);
    eCodIni->setObjectName(QStringLiteral("eCodIni"));
    eCodIni->setToolTip(QStringLiteral("Código inicial para o campo de chave primária. É o próximo número de código da "
                                       "tabela destino, para não haver conflito de códigos (Key Violation)."));
    auto* executar = new QPushButton(QStringLiteral("Executar SQL"), painel);
    executar->setObjectName(QStringLiteral("BitBtn14"));
    auto* exportar = new QPushButton(QStringLiteral("&Exportar"), painel);
    exportar->setObjectName(QStringLiteral("BitBtn12"));
    auto* rotulo = new QLabel(QStringLiteral("Código inicial"), painel);
    rotulo->setObjectName(QStringLiteral("qt_rotuloCodIni"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(rotulo);
    botoes->addWidget(eCodIni);
    botoes->addStretch();
    botoes->addWidget(executar);
    botoes->addWidget(exportar);
    auto* layout = new QVBoxLayout(painel);
    layout->addWidget(mSql);
    layout->addWidget(grade, 1);
    layout->addLayout(botoes);
    QObject::connect(executar, &QPushButton::clicked, painel, [this] { BitBtn14Click(); });
    QObject::connect(exportar, &QPushButton::clicked, painel, [this] { BitBtn12Click(); });
  }

  // "Executar SQL": the query in a read-only transaction (it is an export).
  void BitBtn14Click() {
    TransacaoGuarda transacao;
    ExecutarMeu(QStringLiteral("set transaction read only"));
    const ResultadoPg r = ExecutarMeu(mSql->toPlainText());
    colunas.clear();
    linhas.clear();
    for (int c = 0; c < r.Colunas(); ++c) colunas << QString::fromUtf8(PQfname(r.get(), c));
    for (int i = 0; i < r.Linhas(); ++i) {
      QStringList linha;
      for (int c = 0; c < r.Colunas(); ++c) linha << TextoIntercambio(TipoDoOid(PQftype(r.get(), c)), r.ValorEm(i, c));
      linhas << linha;
    }
    MostrarResultado();
  }

  // "&Exportar": TabelaExportada.txt in the chosen folder.
  void BitBtn12Click() {
    QString pasta = QStringLiteral("c:\\");
    if (!SelecionarPasta(QStringLiteral("Salvar arquivo de exportação"), QStringLiteral("c:\\"), pasta) || pasta.isEmpty())
      return;
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("TabelaExportada.txt"));
    QSaveFile f(arquivo);
    const QByteArray conteudo = Cp1252::CodificarSubstituindo(Texto());
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.commit()) {
      ExibirMensagem(QStringLiteral("Erro ao exportar"), QStringLiteral("Não foi possível gravar ") + arquivo, 1, 1);
      return;
    }
    ExibirMensagem(QStringLiteral("Arquivo Exportado"), QStringLiteral("Caminho: ") + arquivo, 4, 1);
  }

  QWidget dono;
  QWidget* painel;

private:
  void MostrarResultado() {
    grade->clear();
    grade->setColumnCount(int(colunas.size()));
    grade->setHorizontalHeaderLabels(colunas);
    grade->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i)
      for (int c = 0; c < linhas[i].size(); ++c) grade->setItem(i, c, new QTableWidgetItem(linhas[i][c]));
  }

  // Titles, then each row after a line break; no break after the last.
  QString Texto() const {
    bool numero = false;
    long long codigo = eCodIni->text().trimmed().toLongLong(&numero);
    QString texto = colunas.join(u'\t');
    for (QStringList linha : linhas) {
      if (numero && !linha.isEmpty()) linha[0] = QString::number(codigo++);
      for (QString& v : linha) v.remove(u'\r').remove(u'\n');
      texto += QStringLiteral("\r\n") + linha.join(u'\t');
    }
    return texto;
  }

  QPlainTextEdit* mSql;
  QTableWidget* grade;
  QLineEdit* eCodIni;
  QStringList colunas;
  QList<QStringList> linhas;
};
}  // namespace

void Exportar3Click() {
  PainelExpTab p;
  ExibirPainelModal(p.painel, QStringLiteral("Exportar tabela"), QStringLiteral("fExpTab"));
}
