#include "finance/receivables/movrecdup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "business/configuracao.h"
#include "business/juros.h"
#include "business/recebimento.h"
#include "business/recibos.h"
#include "business/sql_meu.h"
#include "finance/receivables/grade_recebimento.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "ui_movrecdup.h"

tmovRecDup::tmovRecDup(QWidget* dono) : TForm(dono) {
  Ui::tmovRecDup ui;
  ui.setupUi(this);
  rbConta = ui.rbConta;
  rbDocumento = ui.rbDocumento;
  lCodRec = ui.lCodRec;
  eCodRec = ui.eCodRec;
  eNumPar = ui.eNumPar;
  eCodCli = ui.eCodCli;
  eFan = ui.eFan;
  eVlrPag = ui.eVlrPag;
  eDatVen = ui.eDatVen;
  eValJur = ui.eValJur;
  eValTot = ui.eValTot;
  BitBtn1 = ui.BitBtn1;
  BitBtn2 = ui.BitBtn2;
  bCancelar = ui.bCancelar;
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
