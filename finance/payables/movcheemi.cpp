#include "finance/payables/movcheemi.h"

#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movcheemi.h"

namespace {

// Day and month, and a year of two or four digits.
QDate LerDataMovCheEmi(const QString& texto) {
  const QString t = texto.trimmed();
  QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) {
    d = QDate::fromString(t, QStringLiteral("dd/MM/yy"));
    if (d.isValid() && d.year() < 1950) d = d.addYears(100);
  }
  return d;
}

}  // namespace

tMovCheEmi::tMovCheEmi(QWidget* dono) : TForm(dono) {
  Ui::tMovCheEmi ui;
  ui.setupUi(this);
  eCodCc = ui.eCodCc;
  eCc = ui.eCc;
  eBan = ui.eBan;
  eChe = ui.eChe;
  eVal = ui.eVal;
  eNom = ui.eNom;
  eDatEmi = ui.eDatEmi;
  eDatPre = ui.eDatPre;
  eDatLan = ui.eDatLan;
  eHis = ui.eHis;
  bCon = ui.bCon;
  bFec = ui.bFec;
  KeyPreview = true;
  eNom->setMaxLength(60);
  eHis->setMaxLength(30);
  for (QLineEdit* e : {eDatEmi, eDatPre, eDatLan}) e->setInputMask(QStringLiteral("99/99/0099;_"));
  connect(eDatEmi, &QLineEdit::textChanged, eDatPre, [this] { eDatPre->setText(eDatEmi->text()); });
  connect(eVal, &QLineEdit::editingFinished, this,
          [this] { eVal->setText(FormatoF2(static_cast<long double>(ConverterReal(eVal->text())))); });
  connect(eCodCc, &QLineEdit::textChanged, this, [this] {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(c.cc), trim(b.ban) from cc c left join banco b on b.cod = c.codban "
                                                     "where c.cod = $1"),
                                      {eCodCc->text().trimmed().toInt()});
    eCc->setText(r.Linhas() ? TextoEm(r, 0, 0) : QString());
    eBan->setText(r.Linhas() ? TextoEm(r, 0, 1) : QString());
  });
  connect(bCon, &QPushButton::clicked, this, [this] { Confirmar(); });
  connect(bFec, &QPushButton::clicked, this, [this] { Close(); });
  OnShow = [this](TForm&) {
    const QString hoje = Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"));
    for (QLineEdit* e : {eDatEmi, eDatPre, eDatLan}) e->setText(hoje);
  };
  OnKeyDown = [](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if (tecla == Qt::Key_Escape) {
      tecla = 0;
      f.SetModalResult(mrCancel);
      if (!f.Modal()) f.Close();
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
}

bool tMovCheEmi::ChequeExiste() {
  return ExecutarMeu(QStringLiteral("select 1 from chemi where codcc = $1 and nullif(regexp_replace(ch, '\\D', '', 'g'), '')::bigint = $2"),
                     {eCodCc->text().trimmed().toInt(), eChe->text().trimmed().toLongLong()})
             .Linhas() > 0;
}

// The cheque as typed, issued and not reconciled; bad data writes nothing.
bool tMovCheEmi::InserirCheque() {
  bool contaOk = false, numeroOk = false;
  const int conta = eCodCc->text().trimmed().toInt(&contaOk);
  const long long numero = eChe->text().trimmed().toLongLong(&numeroOk);
  const std::optional<Decimal> valor = Decimal::Ler(eVal->text().trimmed());
  const QDate emissao = LerDataMovCheEmi(eDatEmi->text()), pre = LerDataMovCheEmi(eDatPre->text());
  const QDate lancamento = LerDataMovCheEmi(eDatLan->text());
  const bool lancamentoOk = lancamento.isValid() || eDatLan->text().remove(u'/').trimmed().isEmpty();
  if (!contaOk || !numeroOk || !valor || eNom->text().trimmed().isEmpty() || !emissao.isValid() || !pre.isValid() ||
      !lancamentoOk) {
    ExibirMensagem(QStringLiteral("Erro ao Inserir"), QStringLiteral("Verifique os dados"), 4, 1);
    return false;
  }
  try {
    ExecutarMeu(QStringLiteral("insert into chemi (codcc, ch, vlr, datemi, datpre, datlan, his, nom, con) "
                               "values ($1, $2, $3, $4, $5, $6, $7, $8, 0)"),
                {conta, QString::number(numero), QVariant::fromValue(*valor), emissao, pre,
                 lancamento.isValid() ? QVariant(lancamento) : QVariant(), eHis->text(), eNom->text().trimmed()});
  } catch (const EDatabaseError&) {
    ExibirMensagem(QStringLiteral("Erro ao Inserir"), QStringLiteral("Verifique os dados"), 4, 1);
    return false;
  }
  eChe->setText(QString::number(numero + 1).rightJustified(6, u'0'));
  return true;
}

void tMovCheEmi::Confirmar() {
  if (ChequeExiste()) {
    ExibirMensagem(QStringLiteral("Erro ao Inserir"), QStringLiteral("Cheque já existe"), 4, 1);
    return;
  }
  if (InserirCheque()) eCodCc->setFocus();
}
