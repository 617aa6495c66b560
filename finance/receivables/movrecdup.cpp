#include "finance/receivables/movrecdup.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "business/configuracao.h"
#include "business/juros.h"
#include "business/recebimento.h"
#include "business/recibos.h"
#include "business/sql_meu.h"
#include "finance/receivables/grade_recebimento.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"

namespace {

QLineEdit* EditDup(QWidget* pai, const char* nome, bool somenteLeitura = false) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QLatin1String(nome));
  e->setReadOnly(somenteLeitura);
  return e;
}

}  // namespace

tmovRecDup::tmovRecDup(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("movRecDup"));
  SetCaption(QStringLiteral("Receber Duplicatas"));
  auto* raiz = new QVBoxLayout(this);
  auto* forma = new QHBoxLayout;
  rbConta = new QRadioButton(QStringLiteral("Nº Co&nta"), this);
  rbConta->setObjectName(QStringLiteral("rbConta"));
  rbDocumento = new QRadioButton(QStringLiteral("Nº &Documento / Cliente"), this);
  rbDocumento->setObjectName(QStringLiteral("rbDocumento"));
  rbConta->setChecked(true);
  forma->addWidget(new QLabel(QStringLiteral("Forma de Localizar"), this));
  forma->addWidget(rbConta);
  forma->addWidget(rbDocumento);
  raiz->addLayout(forma);
  auto* campos = new QFormLayout;
  eCodCli = EditDup(this, "eCodCli");
  eCodRec = EditDup(this, "eCodRec");
  eNumPar = EditDup(this, "eNumPar");
  eFan = EditDup(this, "eFan", true);
  eVlrPag = EditDup(this, "eVlrPag", true);
  eDatVen = EditDup(this, "eDatVen", true);
  eValJur = EditDup(this, "eValJur", true);
  eValTot = EditDup(this, "eValTot", true);
  lCodRec = new QLabel(QStringLiteral("Núm. Conta:"), this);
  lCodRec->setObjectName(QStringLiteral("lCodRec"));
  campos->addRow(QStringLiteral("Cliente:"), eCodCli);
  campos->addRow(lCodRec, eCodRec);
  campos->addRow(QStringLiteral("Núm. Parcela:"), eNumPar);
  campos->addRow(QStringLiteral("Cliente:"), eFan);
  campos->addRow(QStringLiteral("Vlr Parcela:"), eVlrPag);
  campos->addRow(QStringLiteral("Vencimento:"), eDatVen);
  campos->addRow(QStringLiteral("Vlr Juro:"), eValJur);
  campos->addRow(QStringLiteral("Vlr Total:"), eValTot);
  raiz->addLayout(campos);
  auto* botoes = new QHBoxLayout;
  BitBtn1 = new QPushButton(QStringLiteral("&Confirmar"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn2 = new QPushButton(QStringLiteral("Recib&o"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  bCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  for (QPushButton* b : {BitBtn1, BitBtn2, bCancelar}) botoes->addWidget(b);
  raiz->addLayout(botoes);
  rgTipClick();

  for (QLineEdit* e : {eCodRec, eNumPar, eCodCli}) connect(e, &QLineEdit::textChanged, this, [this] { Buscar(); });
  connect(rbConta, &QRadioButton::toggled, this, [this] { rgTipClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] {
    if (parcela_) GerarTextoReciboReceber(QString::number(parcela_));
  });
  connect(bCancelar, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
}

void tmovRecDup::rgTipClick() {
  const bool documento = rbDocumento->isChecked();
  lCodRec->setText(documento ? QStringLiteral("Nº Documento / Cliente") : QStringLiteral("Nº Conta"));
  eCodCli->setVisible(documento);
  Buscar();
}

// The typed numbers are bound as values, never spliced into the query.
void tmovRecDup::Buscar() {
  const bool documento = rbDocumento->isChecked();
  const QString sql =
      QStringLiteral("select p.cod, p.datven, coalesce(p.vlrpag, 0), c.fan from receber r "
                     "join parrec p on p.codrec = r.cod left join cliente c on c.cod = r.codcli where ") +
      (documento ? QStringLiteral("r.codcli::text = $3 and trim(r.doc) = $1") : QStringLiteral("r.cod::text = $1")) +
      QStringLiteral(" and trim(p.numpar) = $2 order by r.cod limit 1");
  QVariantList valores = {eCodRec->text().trimmed(), eNumPar->text().trimmed()};
  if (documento) valores << eCodCli->text().trimmed();
  const ResultadoPg r = ExecutarMeu(sql, valores);
  const bool achou = r.Linhas() > 0;
  parcela_ = achou ? TextoEm(r, 0, 0).toLongLong() : 0;
  vencimento_ = achou ? QDate::fromString(TextoEm(r, 0, 1), Qt::ISODate) : QDate();
  valor_ = achou ? DecimalEm(r, 0, 2) : Decimal();
  eFan->setText(achou ? TextoEm(r, 0, 3) : QString());
  eVlrPag->setText(achou ? FormatoValorRec(valor_, 10).trimmed() : QString());
  eDatVen->setText(achou ? vencimento_.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  BitBtn1->setEnabled(achou);
  juro();
}

void tmovRecDup::juro() {
  eValJur->clear();
  eValTot->clear();
  const QDate hoje = Relogio::Hoje();
  if (!parcela_ || !vencimento_.isValid() || hoje <= vencimento_) return;
  const Decimal j = CalcularJuros(DiasCarencia[0], vencimento_, hoje, valor_, TaxaJuroMesConfigurada(),
                                  TaxaMultaConfigurada(), Decimal());
  eValJur->setText(FormatoValorRec(j, 10));
  eValTot->setText(FormatoValorRec(valor_ + j, 10));
}

void tmovRecDup::BitBtn1Click() {
  Buscar();
  if (!parcela_) {
    ExibirMensagem(QStringLiteral("Erro ao Confirmar"), QStringLiteral("Conta não encontrada"), 1, 1);
  } else {
    ReceberParcelas(QString::number(parcela_) + u'|', false);
    Buscar();
  }
  eCodRec->setFocus();
}
