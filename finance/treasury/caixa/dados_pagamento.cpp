#include "finance/treasury/caixa/dados_pagamento.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "business/grade_celulas.h"
#include "foundation/mensagem.h"

namespace {

enum ColunaCheque { cBanco, cAgencia, cConta, cCheque, cValor, cPreDatado, cColunasCheque };
enum ColunaParcela { pFixa, pVencimento, pValor, pColunasParcela };

// An amount as typed: empty or invalid counts as 0.
Decimal ValorDadPag(const QString& texto) {
  const auto v = Decimal::Ler(texto.trimmed());
  return v ? *v : Decimal(0);
}
Decimal ValorDadPag(const QLineEdit* e) { return ValorDadPag(e->text()); }
QString TextoDadPag(const Decimal& v) { return v.Formatar(2); }
QString CelulaDadPag(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text().trimmed() : QString();
}
QDate DataDadPag(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

QLineEdit* CampoDadPag(QGridLayout* g, int linha, int coluna, const QString& legenda, const char* nome, bool somenteLeitura) {
  auto* rotulo = new QLabel(legenda);
  auto* e = new QLineEdit;
  e->setObjectName(QLatin1String(nome));
  e->setAlignment(Qt::AlignRight);
  e->setReadOnly(somenteLeitura);
  rotulo->setBuddy(e);
  g->addWidget(rotulo, linha, coluna);
  g->addWidget(e, linha, coluna + 1);
  return e;
}

}  // namespace

DadosPagamentoCaixa::DadosPagamentoCaixa(QWidget* dono, bool descontosEditaveis, bool cartao) : TForm(dono) {
  SetName(QStringLiteral("DadPag"));
  setWindowTitle(QStringLiteral("Dados do Pagamento"));
  auto* geral = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  geral->addLayout(g);
  eValTot = CampoDadPag(g, 0, 0, QStringLiteral("Valor Total:"), "eValTot", true);
  ePorDes = CampoDadPag(g, 1, 0, QStringLiteral("Desconto: %"), "ePorDes", !descontosEditaveis);
  eValPorDes = CampoDadPag(g, 1, 2, QStringLiteral("Desconto R$:"), "eValPorDes", true);
  eValDes = CampoDadPag(g, 2, 0, QStringLiteral("Descon. R$:"), "eValDes", !descontosEditaveis);
  ePorJur = CampoDadPag(g, 3, 0, QStringLiteral("Juro: %"), "ePorJur", !descontosEditaveis);
  eValPorJur = CampoDadPag(g, 3, 2, QStringLiteral("Juro R$ (%):"), "eValPorJur", true);
  eValJur = CampoDadPag(g, 4, 0, QStringLiteral("Juro R$:"), "eValJur", !descontosEditaveis);
  eValLiq = CampoDadPag(g, 5, 0, QStringLiteral("Valor Líquido:"), "eValLiq", true);
  eValDin = CampoDadPag(g, 6, 0, QStringLiteral("Dinheiro:"), "eValDin", false);
  eValChe = CampoDadPag(g, 7, 0, QStringLiteral("Cheque:"), "eValChe", false);
  eValCar = CampoDadPag(g, 8, 0, QStringLiteral("Cartão:"), "eValCar", false);
  eValCar->setEnabled(cartao);
  eValPra = CampoDadPag(g, 6, 2, QStringLiteral("Prazo:"), "eValPra", true);
  eValTro = CampoDadPag(g, 7, 2, QStringLiteral("Troco:"), "eValTro", true);

  pcDados = new QTabWidget;
  pcDados->setObjectName(QStringLiteral("pcDados"));
  auto* abaCheques = new QWidget;
  auto* lc = new QVBoxLayout(abaCheques);
  gCheques = new QTableWidget(0, cColunasCheque);
  gCheques->setObjectName(QStringLiteral("gCheques"));
  gCheques->setHorizontalHeaderLabels({QStringLiteral("Banco"), QStringLiteral("Age."), QStringLiteral("Conta"),
                                       QStringLiteral("Núm. Cheque"), QStringLiteral("Valor"), QStringLiteral("Pré-Datado")});
  lc->addWidget(gCheques);
  auto* rc = new QHBoxLayout;
  bExcChe = new QPushButton(QStringLiteral("E&xcluir"));
  rc->addWidget(bExcChe);
  rc->addStretch();
  rc->addWidget(new QLabel(QStringLiteral("Valor:")));
  eValTotChe = new QLineEdit;
  eValTotChe->setReadOnly(true);
  eValTotChe->setAlignment(Qt::AlignRight);
  rc->addWidget(eValTotChe);
  lc->addLayout(rc);
  pcDados->addTab(abaCheques, QStringLiteral("Dados dos Cheques Recebidos"));

  auto* abaParcelas = new QWidget;
  auto* lp = new QVBoxLayout(abaParcelas);
  sgParcelas = new QTableWidget(1, pColunasParcela);
  sgParcelas->setObjectName(QStringLiteral("sgParcelas"));
  sgParcelas->setHorizontalHeaderLabels({QStringLiteral("Parcela"), QStringLiteral("Vencimento"), QStringLiteral("Valor")});
  sgParcelas->verticalHeader()->hide();
  lp->addWidget(sgParcelas);
  auto* rp = new QHBoxLayout;
  bExcPar = new QPushButton(QStringLiteral("E&xcluir"));
  rp->addWidget(bExcPar);
  rp->addStretch();
  rp->addWidget(new QLabel(QStringLiteral("Total das Parcelas:")));
  eTotPar = new QLineEdit;
  eTotPar->setReadOnly(true);
  eTotPar->setAlignment(Qt::AlignRight);
  rp->addWidget(eTotPar);
  rp->addWidget(new QLabel(QStringLiteral("Diferença:")));
  eDif = new QLineEdit;
  eDif->setReadOnly(true);
  eDif->setAlignment(Qt::AlignRight);
  rp->addWidget(eDif);
  lp->addLayout(rp);
  pcDados->addTab(abaParcelas, QStringLiteral("Dados das Parcelas"));
  geral->addWidget(pcDados);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  bCon = new QPushButton(QStringLiteral("&Confirmar"));
  bCan = new QPushButton(QStringLiteral("Cancelar"));
  botoes->addWidget(bCon);
  botoes->addWidget(bCan);
  geral->addLayout(botoes);
  resize(640, 560);

  for (QLineEdit* e : {ePorDes, eValDes, ePorJur, eValJur, eValDin, eValChe, eValCar})
    connect(e, &QLineEdit::textChanged, this, &DadosPagamentoCaixa::Calcular);
  connect(gCheques, &QTableWidget::itemChanged, this, &DadosPagamentoCaixa::Calcular);
  connect(sgParcelas, &QTableWidget::itemChanged, this, &DadosPagamentoCaixa::Calcular);
  connect(bExcChe, &QPushButton::clicked, this, &DadosPagamentoCaixa::ExcluirCheque);
  connect(bExcPar, &QPushButton::clicked, this, &DadosPagamentoCaixa::ExcluirParcela);
  connect(bCon, &QPushButton::clicked, this, &DadosPagamentoCaixa::Confirmar);
  connect(bCan, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  gCheques->installEventFilter(this);
  sgParcelas->installEventFilter(this);
  eValCar->installEventFilter(this);
  Calcular();
}

void DadosPagamentoCaixa::Preencher(const EntradaPagamentoCaixa& e, const std::vector<ParcelaPrazoCaixa>& parcelas) {
  const auto porcento = [](const Decimal& v) { return v.Formatar(2, false); };
  eValTot->setText(TextoDadPag(e.ValTot));
  ePorDes->setText(porcento(e.PorDes));
  eValDes->setText(TextoDadPag(e.ValDes));
  ePorJur->setText(porcento(e.PorJur));
  eValJur->setText(TextoDadPag(e.ValJur));
  eValDin->setText(TextoDadPag(e.ValDin));
  eValChe->setText(TextoDadPag(e.ValChe));
  eValCar->setText(TextoDadPag(e.ValCar));
  gCheques->setRowCount(0);
  sgParcelas->setRowCount(std::max<int>(1, static_cast<int>(parcelas.size())));
  for (int i = 0; i < sgParcelas->rowCount(); ++i) {
    sgParcelas->setItem(i, pFixa, new QTableWidgetItem(QString::number(i + 1)));
    sgParcelas->item(i, pFixa)->setFlags(Qt::ItemIsEnabled);
    const bool dada = i < static_cast<int>(parcelas.size());
    sgParcelas->setItem(i, pVencimento,
                        new QTableWidgetItem(dada ? parcelas[i].DatVen.toString(QStringLiteral("dd/MM/yyyy")) : QString()));
    sgParcelas->setItem(i, pValor, new QTableWidgetItem(dada ? TextoDadPag(parcelas[i].Val) : QString()));
  }
  Calcular();
}

EntradaPagamentoCaixa DadosPagamentoCaixa::Entrada() const {
  return {ValorDadPag(eValTot), ValorDadPag(ePorDes), ValorDadPag(eValDes), ValorDadPag(ePorJur),
          ValorDadPag(eValJur), ValorDadPag(eValDin), ValorDadPag(eValChe), ValorDadPag(eValCar)};
}

Decimal DadosPagamentoCaixa::TotalCheques() const {
  Decimal t;
  for (int i = 0; i < gCheques->rowCount(); ++i) t += ValorDadPag(CelulaDadPag(gCheques, i, cValor));
  return t;
}

Decimal DadosPagamentoCaixa::TotalParcelas() const {
  Decimal t;
  for (int i = 0; i < sgParcelas->rowCount(); ++i) t += ValorDadPag(CelulaDadPag(sgParcelas, i, pValor));
  return t;
}

void DadosPagamentoCaixa::Calcular() {
  const FigurasPagamentoCaixa f = CalcularPagamentoCaixa(Entrada());
  eValPorDes->setText(TextoDadPag(f.ValPorDes));
  eValPorJur->setText(TextoDadPag(f.ValPorJur));
  eValLiq->setText(TextoDadPag(f.ValLiq));
  eValPra->setText(TextoDadPag(f.ValPra));
  eValTro->setText(TextoDadPag(f.ValTro));
  eValTotChe->setText(TextoDadPag(TotalCheques()));
  const Decimal total = TotalParcelas();
  eTotPar->setText(TextoDadPag(total));
  eDif->setText(TextoDadPag(f.ValPra - total));
  MostrarAbas();
}

// Each tab only while its part is above 0; the first visible one active.
void DadosPagamentoCaixa::MostrarAbas() {
  const bool cheques = ValorDadPag(eValChe) > Decimal(0);
  const bool parcelas = ValorDadPag(eValPra) > Decimal(0);
  pcDados->setTabVisible(0, cheques);
  pcDados->setTabVisible(1, parcelas);
  pcDados->setVisible(cheques || parcelas);
  if (cheques)
    pcDados->setCurrentIndex(0);
  else if (parcelas)
    pcDados->setCurrentIndex(1);
}

void DadosPagamentoCaixa::ExcluirCheque() {
  if (gCheques->currentRow() >= 0) gCheques->removeRow(gCheques->currentRow());
  Calcular();
}

void DadosPagamentoCaixa::ExcluirParcela() {
  const int atual = sgParcelas->currentRow();
  if (sgParcelas->rowCount() < 2) {
    // The last row is kept, emptied.
    for (int c = pVencimento; c < pColunasParcela; ++c) sgParcelas->setItem(0, c, new QTableWidgetItem);
  } else if (atual >= 0) {
    sgParcelas->removeRow(atual);
    for (int i = 0; i < sgParcelas->rowCount(); ++i)
      sgParcelas->setItem(i, pFixa, new QTableWidgetItem(QString::number(i + 1)));
    sgParcelas->setCurrentCell(std::min(atual, sgParcelas->rowCount() - 1), pVencimento);
  }
  Calcular();
}

void DadosPagamentoCaixa::EnterNosCheques() {
  const int c = gCheques->currentColumn();
  if (gCheques->rowCount() == 0 || c < cPreDatado) {
    if (gCheques->rowCount() == 0) gCheques->insertRow(0);
    gCheques->setCurrentCell(std::max(0, gCheques->currentRow()), c < 0 ? 0 : c + 1);
    return;
  }
  if (ValorDadPag(eValChe) > TotalCheques()) {
    gCheques->insertRow(gCheques->rowCount());
    gCheques->setCurrentCell(gCheques->rowCount() - 1, cBanco);
  } else if (pcDados->isTabVisible(1)) {
    pcDados->setCurrentIndex(1);
    sgParcelas->setFocus();
  } else {
    bCon->setFocus();
  }
}

void DadosPagamentoCaixa::EnterNasParcelas() {
  const int linha = sgParcelas->currentRow();
  if (sgParcelas->currentColumn() != pValor) {
    sgParcelas->setCurrentCell(std::max(0, linha), pValor);
    return;
  }
  if (QTableWidgetItem* i = sgParcelas->item(linha, pValor)) i->setText(TextoDadPag(ValorDadPag(i->text())));
  if (ValorDadPag(eDif) > Decimal(0)) {
    const int nova = sgParcelas->rowCount();
    sgParcelas->insertRow(nova);
    sgParcelas->setItem(nova, pFixa, new QTableWidgetItem(QString::number(nova + 1)));
    sgParcelas->setCurrentCell(nova, pVencimento);
  }
}

// The hidden edit whose name gives a cheque column its aid: the banks'
// lookup, the calculator, the calendar; none for the other columns.
QLineEdit* DadosPagamentoCaixa::AuxiliarCheque(int coluna) {
  const char* nome = coluna == cBanco ? "eCodBan" : coluna == cValor ? "eValChe" : coluna == cPreDatado ? "eDatPre" : nullptr;
  if (!nome) return nullptr;
  if (auto* e = findChild<QLineEdit*>(QLatin1String(nome), Qt::FindDirectChildrenOnly)) return e;
  auto* e = new QLineEdit(this);
  e->setObjectName(QLatin1String(nome));
  e->hide();
  return e;
}

bool DadosPagamentoCaixa::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_F3 && alvo == gCheques)
      return AuxiliarCelulaGrade(gCheques, gCheques, AuxiliarCheque(gCheques->currentColumn()));
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      if (alvo == gCheques) EnterNosCheques();
      else if (alvo == sgParcelas) EnterNasParcelas();
      else if (alvo == eValCar) {
        if (pcDados->isVisible() && pcDados->isTabVisible(0)) gCheques->setFocus();
        else if (pcDados->isVisible() && pcDados->isTabVisible(1)) sgParcelas->setFocus();
        else bCon->setFocus();
      }
      return true;
    }
  }
  return TForm::eventFilter(alvo, evento);
}

void DadosPagamentoCaixa::Confirmar() {
  // A cheque needs its value and its date; a row left empty is dropped.
  for (int i = 0; i < gCheques->rowCount(); ++i) {
    bool vazia = true;
    for (int c = 0; c < cColunasCheque; ++c) vazia = vazia && CelulaDadPag(gCheques, i, c).isEmpty();
    if (vazia) continue;
    if (ValorDadPag(CelulaDadPag(gCheques, i, cValor)) <= Decimal(0) || !DataDadPag(CelulaDadPag(gCheques, i, cPreDatado)).isValid()) {
      ExibirMensagem(QStringLiteral("Dados do Cheque"), QStringLiteral("Informe o valor e a data pré-datada do cheque."), 1, 1);
      gCheques->setCurrentCell(i, cValor);
      return;
    }
  }
  SetModalResult(mrOk);
}

PagamentoCaixa DadosPagamentoCaixa::Pagamento() const {
  PagamentoCaixa p{Entrada(), CalcularPagamentoCaixa(Entrada()), {}, {}};
  for (int i = 0; i < gCheques->rowCount(); ++i) {
    const Decimal valor = ValorDadPag(CelulaDadPag(gCheques, i, cValor));
    if (valor <= Decimal(0)) continue;
    p.cheques.push_back({CelulaDadPag(gCheques, i, cBanco).toInt(), CelulaDadPag(gCheques, i, cAgencia),
                         CelulaDadPag(gCheques, i, cConta), CelulaDadPag(gCheques, i, cCheque), valor,
                         DataDadPag(CelulaDadPag(gCheques, i, cPreDatado))});
  }
  for (int i = 0; i < sgParcelas->rowCount(); ++i) {
    const Decimal valor = ValorDadPag(CelulaDadPag(sgParcelas, i, pValor));
    const QDate data = DataDadPag(CelulaDadPag(sgParcelas, i, pVencimento));
    if (valor > Decimal(0) && data.isValid()) p.parcelas.push_back({data, valor});
  }
  return p;
}
