#include "finance/receivables/movdatpro.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "finance/receivables/grade_recebimento.h"
#include "finance/receivables/prorrogacao_parcelas.h"
#include "foundation/datas/datas.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/teclas_formulario.h"

namespace {
enum ColunaDatPro { kParcDatPro = 0, kValorDatPro, kJurosDatPro, kTotalDatPro, kVencDatPro, kCodDatPro };

QDate DataDigitadaDatPro(const QString& texto) {
  QDate d;
  return LerData(texto.trimmed(), d) ? d : QDate();
}

QString TotalTextoDatPro(Decimal v) { return FormatoN(static_cast<long double>(v.ParaDouble())); }
}  // namespace

TmovDatPro::TmovDatPro(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("movDatPro"));
  SetCaption(QStringLiteral("Prorrogar parcela"));
  auto* raiz = new QVBoxLayout(this);
  auto* topo = new QFormLayout;
  eDatPro = new QLineEdit(this);
  eDatPro->setObjectName(QStringLiteral("eDatPro"));
  eDatPro->setInputMask(QStringLiteral("00/00/0000;_"));
  topo->addRow(QStringLiteral("Data Prorrogação:"), eDatPro);
  raiz->addLayout(topo);
  raiz->addWidget(new QLabel(QStringLiteral("Verifique as parcelas"), this));
  sgParcelas = new QTableWidget(0, 6, this);
  sgParcelas->setObjectName(QStringLiteral("sgParcelas"));
  sgParcelas->verticalHeader()->hide();
  raiz->addWidget(sgParcelas);
  auto* rodape = new QFormLayout;
  eTotPar = new QLineEdit(this);
  eTotPar->setObjectName(QStringLiteral("eTotPar"));
  eTotPar->setReadOnly(true);
  rodape->addRow(QStringLiteral("Total das Parcelas:"), eTotPar);
  raiz->addLayout(rodape);
  auto* botoes = new QHBoxLayout;
  Concluir = new QPushButton(QStringLiteral("&Concluir"), this);
  Concluir->setObjectName(QStringLiteral("Concluir"));
  Cancelar = new QPushButton(QStringLiteral("Ca&ncelar"), this);
  Cancelar->setObjectName(QStringLiteral("Cancelar"));
  botoes->addWidget(Concluir);
  botoes->addWidget(Cancelar);
  raiz->addLayout(botoes);
  setFixedSize(sizeHint().expandedTo(QSize(460, 320)));
  // The shared keys, also where its caller creates it itself (F3 on the
  // date opens the calendar).
  AnexarTeclasFormulario(*this);

  OnShow = [this](TForm&) { FormShow(); };
  connect(eDatPro, &QLineEdit::textChanged, this, [this] { Recalcular(); });
  connect(sgParcelas, &QTableWidget::cellChanged, this, [this](int l, int c) { CelulaEditada(l, c); });
  connect(sgParcelas, &QTableWidget::cellClicked, this, [this](int l, int c) {
    if (c != kValorDatPro) return;
    sgParcelas->editItem(sgParcelas->item(l, c));
    if (auto* e = sgParcelas->findChild<QLineEdit*>()) {
      e->deselect();
      e->setCursorPosition(0);
    }
  });
  connect(Concluir, &QPushButton::clicked, this, [this] { ConcluirClick(); });
  connect(Cancelar, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
}

void TmovDatPro::FormShow() {
  preenchendo_ = true;
  sgParcelas->setHorizontalHeaderLabels({QStringLiteral("Parc"), QStringLiteral("Valor"), QStringLiteral("Juros"),
                                         QStringLiteral("Total"), QString(), QString()});
  sgParcelas->setRowCount(0);
  bool primeira = true;
  for (const QString& codigo : Contas.split(u',', Qt::SkipEmptyParts)) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select numpar, coalesce(vlrpag, 0), datven, cod from parrec where cod = $1"),
        {codigo.trimmed().toLongLong()});
    if (r.Linhas() == 0) continue;
    const QDate vencimento = QDate::fromString(TextoEm(r, 0, 2).left(10), Qt::ISODate);
    const QString data = vencimento.toString(QStringLiteral("dd/MM/yyyy"));
    if (primeira) eDatPro->setText(data);
    primeira = false;
    const int linha = sgParcelas->rowCount();
    sgParcelas->setRowCount(linha + 1);
    const QString valor = FormatoValorRec(DecimalEm(r, 0, 1), 10);
    DefinirCelula(sgParcelas, linha, kParcDatPro, TextoEm(r, 0, 0).trimmed());
    DefinirCelula(sgParcelas, linha, kValorDatPro, valor);
    DefinirCelula(sgParcelas, linha, kJurosDatPro, QStringLiteral("0"));
    DefinirCelula(sgParcelas, linha, kTotalDatPro, valor);
    DefinirCelula(sgParcelas, linha, kVencDatPro, data);
    DefinirCelula(sgParcelas, linha, kCodDatPro, TextoEm(r, 0, 3));
  }
  Decimal soma;
  for (int i = 0; i < sgParcelas->rowCount(); ++i) soma += ConverterMoeda(Celula(sgParcelas, i, kValorDatPro));
  eTotPar->setText(TotalTextoDatPro(soma));
  preenchendo_ = false;
}

// Only a valid typed date over a valid first due date recomputes.
void TmovDatPro::Recalcular() {
  const QDate nova = DataDigitadaDatPro(eDatPro->text());
  if (!nova.isValid() || sgParcelas->rowCount() == 0 ||
      !DataDigitadaDatPro(Celula(sgParcelas, 0, kVencDatPro)).isValid())
    return;
  preenchendo_ = true;
  Decimal soma;
  for (int i = 0; i < sgParcelas->rowCount(); ++i) {
    const Decimal v = ConverterMoeda(Celula(sgParcelas, i, kValorDatPro));
    const Decimal j = EncargosProrrogacao(v, DataDigitadaDatPro(Celula(sgParcelas, i, kVencDatPro)), nova);
    DefinirCelula(sgParcelas, i, kJurosDatPro, FormatoValorRec(j, 10));
    DefinirCelula(sgParcelas, i, kTotalDatPro, FormatoValorRec(v + j, 10));
    soma += v + j;
  }
  eTotPar->setText(TotalTextoDatPro(soma));
  preenchendo_ = false;
}

// Any edited cell gives its row the value plus the charges.
void TmovDatPro::CelulaEditada(int linha, int /*coluna*/) {
  if (preenchendo_) return;
  preenchendo_ = true;
  const Decimal total =
      ConverterMoeda(Celula(sgParcelas, linha, kValorDatPro)) + ConverterMoeda(Celula(sgParcelas, linha, kJurosDatPro));
  DefinirCelula(sgParcelas, linha, kTotalDatPro, FormatoValorRec(total, 10));
  Totalizar();
  preenchendo_ = false;
}

void TmovDatPro::Totalizar() {
  Decimal soma;
  for (int i = 0; i < sgParcelas->rowCount(); ++i) soma += ConverterMoeda(Celula(sgParcelas, i, kTotalDatPro));
  eTotPar->setText(TotalTextoDatPro(soma));
}

void TmovDatPro::ConcluirClick() {
  std::vector<LinhaProrrogacao> linhas;
  for (int i = 0; i < sgParcelas->rowCount(); ++i)
    linhas.push_back({Celula(sgParcelas, i, kCodDatPro).toLongLong(), ConverterMoeda(Celula(sgParcelas, i, kValorDatPro)),
                      ConverterMoeda(Celula(sgParcelas, i, kTotalDatPro))});
  if (!GravarProrrogacao(linhas, DataDigitadaDatPro(eDatPro->text()))) return;
  SetModalResult(mrOk);
}
