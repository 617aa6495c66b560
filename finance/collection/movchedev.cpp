#include "finance/collection/movchedev.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <exception>

#include "business/grade_celulas.h"
#include "foundation/datas/datas.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "ui_movchedev.h"
#include "business/quadro.h"

namespace {

enum ColunaDevolucao { ColParcela, ColNome, ColVencimento, ColBruto, ColDif, ColPago, ColEstorno };

QString MoedaDevolucao(const Decimal& v, int largura) { return FormatoN(static_cast<long double>(v.ParaDouble()), largura); }

void CelulaDevolucao(QTableWidget* g, int linha, int coluna, const QString& texto) {
  DefinirCelula(g, linha, coluna, texto);
  QTableWidgetItem* item = g->item(linha, coluna);
  item->setFlags(coluna == ColEstorno ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
  if (coluna >= ColBruto) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

TmovCheDev::TmovCheDev(QWidget* dono) : TForm(dono) {
  Ui::TmovCheDev ui;
  ui.setupUi(this);
  eCodBan = ui.eCodBan;
  eAge = ui.eAge;
  eCon = ui.eCon;
  eChe = ui.eChe;
  eVlr = ui.eVlr;
  eEmi = ui.eEmi;
  eDat = ui.eDat;
  cbDef = ui.cbDef;
  bPes = ui.bPes;
  bCon = ui.bCon;
  bCan = ui.bCan;
  bCon2 = ui.bCon2;
  bCan2 = ui.bCan2;
  pVin = ui.pVin;
  pcVin = ui.pcVin;
  sgPag = ui.sgPag;
  sgRec = ui.sgRec;
  eSelPag = ui.eSelPag;
  eSelRec = ui.eSelRec;
  PrepararGrade(sgPag, QStringLiteral("Fornecedor"));
  PrepararGrade(sgRec, QStringLiteral("Cliente"));
  for (QLineEdit* e : {eCodBan, eAge, eCon, eChe}) connect(e, &QLineEdit::textChanged, this, [this] { ChequeMudou(); });
  connect(bPes, &QPushButton::clicked, this, [this] { Pesquisar(); });
  connect(bCon, &QPushButton::clicked, this, [this] { Confirmar(); });
  connect(bCon2, &QPushButton::clicked, this, [this] { ConfirmarEstornos(); });
  for (QPushButton* b : {bCan, bCan2}) connect(b, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(sgPag, &QTableWidget::cellChanged, this, [this] { SomarSelecionado(sgPag, eSelPag); });
  connect(sgRec, &QTableWidget::cellChanged, this, [this] { SomarSelecionado(sgRec, eSelRec); });
}

void TmovCheDev::PrepararGrade(QTableWidget* g, const QString& nome) {
  const QStringList titulos = {QString(), nome, QStringLiteral("Vencimento"), QStringLiteral("Valor Bruto"),
                               QStringLiteral("Diferença"), QStringLiteral("Valor Pago"), QStringLiteral("Estorno")};
  g->setColumnCount(titulos.size());
  g->setHorizontalHeaderLabels(titulos);
  g->setColumnHidden(ColParcela, true);
  g->verticalHeader()->hide();
  const int m = g->fontMetrics().horizontalAdvance(u'M');
  g->setColumnWidth(ColNome, 15 * m + 3);
  for (int c = ColVencimento; c <= ColEstorno; ++c) g->setColumnWidth(c, (c == ColDif ? 8 : 10) * m);
}

void TmovCheDev::ChequeMudou() {
  bCon->setEnabled(false);
  eVlr->clear();
  eEmi->clear();
}

void TmovCheDev::Pesquisar() {
  const std::optional<ChequeDevolvido> c =
      ProcurarChequeDevolvido(eCodBan->text().trimmed().toInt(), eAge->text(), eCon->text(), eChe->text());
  if (!c) {
    ExibirMensagem(QStringLiteral("Erro ao Devolver Cheque"), QStringLiteral("Cheque não encontrado"), 1, 1);
    return;
  }
  cheque_ = *c;
  eVlr->setText(MoedaDevolucao(c->valor, 10));
  eEmi->setText(c->emitente);
  bCon->setEnabled(true);
  bCon->setFocus();
}

// The choices are only collected here; nothing is written before the
// final OK.
void TmovCheDev::Confirmar() {
  if (!bCon->isEnabled()) return;
  QDate data;
  if (!ValidarData(eDat->text()) || !LerData(eDat->text(), data)) {
    ExibirMensagem(QStringLiteral("Erro ao Devolver Cheque"), QStringLiteral("Data inválida"), 1, 1);
    eDat->setFocus();
    return;
  }
  if (ExibirMensagem(QStringLiteral("Devolução de cheque"), QStringLiteral("Continuar"), 2, 2) != 1) {
    eDat->setFocus();
    return;
  }
  escolha_ = {};
  escolha_.cheque = cheque_.cod;
  escolha_.estadoVisto = cheque_.con;
  escolha_.data = data;
  escolha_.definitivo = cbDef->isChecked();
  if (cheque_.con == 2) {
    QList<EstornoParcela> pagas = ParcelasPagasPeloCheque(cheque_.cod);
    if (!pagas.isEmpty()) escolha_.pagas = pagas;
  }
  if (escolha_.definitivo) escolha_.recebidas = ParcelasRecebidasPeloCheque(cheque_.cod);
  if (!escolha_.pagas && !escolha_.recebidas) {
    Postar();
    return;
  }
  PreencherGrade(sgPag, escolha_.pagas.value_or(QList<EstornoParcela>()));
  PreencherGrade(sgRec, escolha_.recebidas.value_or(QList<EstornoParcela>()));
  pcVin->setTabEnabled(0, escolha_.pagas.has_value());
  pcVin->setTabEnabled(1, escolha_.recebidas.has_value());
  // Both pages shown: the tabs let the user reach each of them.
  pcVin->tabBar()->setVisible(escolha_.pagas && escolha_.recebidas);
  pcVin->setCurrentIndex(escolha_.pagas ? 0 : 1);
  findChild<QWidget*>(QStringLiteral("gbChe"))->setEnabled(false);
  pVin->show();
  (escolha_.pagas ? sgPag : sgRec)->setFocus();
}

void TmovCheDev::PreencherGrade(QTableWidget* g, const QList<EstornoParcela>& linhas) {
  const QSignalBlocker bloqueio(g);
  g->setRowCount(linhas.size());
  for (int i = 0; i < linhas.size(); ++i) {
    const EstornoParcela& l = linhas[i];
    const QString celulas[] = {QString::number(l.parcela), l.nome, l.vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                               MoedaDevolucao(l.bruto, 10), MoedaDevolucao(l.dif, 6), MoedaDevolucao(l.Pago(), 10), QString()};
    for (int c = 0; c <= ColEstorno; ++c) CelulaDevolucao(g, i, c, celulas[c]);
  }
  if (!linhas.isEmpty()) g->setCurrentCell(0, ColEstorno);
  SomarSelecionado(g, g == sgPag ? eSelPag : eSelRec);
}

QList<EstornoParcela> TmovCheDev::LerGrade(const QTableWidget* g, const QList<EstornoParcela>& linhas) const {
  QList<EstornoParcela> lidas = linhas;
  for (int i = 0; i < lidas.size() && i < g->rowCount(); ++i) lidas[i].estorno = ConverterMoeda(Celula(g, i, ColEstorno));
  return lidas;
}

void TmovCheDev::SomarSelecionado(QTableWidget* g, QLineEdit* total) {
  Decimal soma;
  for (int i = 0; i < g->rowCount(); ++i) soma += ConverterMoeda(Celula(g, i, ColEstorno));
  total->setText(MoedaDevolucao(soma, 10));
}

void TmovCheDev::ConfirmarEstornos() {
  if (!pVin->isVisible()) return;
  if (escolha_.pagas) escolha_.pagas = LerGrade(sgPag, *escolha_.pagas);
  if (escolha_.recebidas) escolha_.recebidas = LerGrade(sgRec, *escolha_.recebidas);
  if (const std::optional<RecusaDevolucao> r = ConferirEstornos(escolha_, cheque_.valor)) {
    ExibirMensagem(QStringLiteral("Erro ao confirmar"), r->texto, 1, 1);
    if (r->pagina >= 0) {
      pcVin->setCurrentIndex(r->pagina);
      QTableWidget* g = r->pagina == 0 ? sgPag : sgRec;
      g->setFocus();
      g->setCurrentCell(r->linha, ColEstorno);
    }
    return;
  }
  for (QTableWidget* g : {sgPag, sgRec}) {
    const QSignalBlocker bloqueio(g);
    for (int i = 0; i < g->rowCount(); ++i)
      CelulaDevolucao(g, i, ColEstorno, MoedaDevolucao(ConverterMoeda(Celula(g, i, ColEstorno)), 10));
  }
  Postar();
}

void TmovCheDev::Postar() {
  ResultadoDevolucao r = ResultadoDevolucao::Feito;
  try {
    r = DevolverCheque(escolha_);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro ao confirmar"), QStringLiteral("Mensagem:|") + TextoDaFalha(e), 1, 1);
    return;
  }
  switch (r) {
    case ResultadoDevolucao::Feito:
      SetModalResult(mrOk);
      return;
    case ResultadoDevolucao::DataInvalida:
      ExibirMensagem(QStringLiteral("Erro ao Devolver Cheque"), QStringLiteral("Data inválida"), 1, 1);
      return;
    case ResultadoDevolucao::DepositoNaoEncontrado:
      ExibirMensagem(QStringLiteral("Erro ao Devolver Cheque"), QStringLiteral("Depósito do cheque não encontrado"), 1, 1);
      return;
    case ResultadoDevolucao::ParcelaNaoEncontrada:
      ExibirMensagem(QStringLiteral("Erro ao confirmar"), QStringLiteral("Parcela não encontrada"), 1, 1);
      return;
    case ResultadoDevolucao::ChequeAlterado:
      ExibirMensagem(QStringLiteral("Erro ao Devolver Cheque"),
                     QStringLiteral("O cheque foi alterado em outra estação; pesquise-o novamente"), 1, 1);
      return;
  }
}
