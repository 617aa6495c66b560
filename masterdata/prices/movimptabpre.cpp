#include "masterdata/prices/movimptabpre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "business/sql_meu.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movimptabpre.h"

namespace {
const char* const kLayoutImpTabPre = "\\ini\\TabPre.ini";

// The description of the product whose reference is typed.
QString DescricaoImpTabPre(const QString& referencia) {
  if (referencia.trimmed().isEmpty()) return {};
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select mer from mercador where codbar = $1 order by cod limit 1"), {referencia.trimmed()});
  return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
}
}  // namespace

TmovImpTabPre::TmovImpTabPre(QWidget* dono) : TForm(dono) {
  Ui::TmovImpTabPre ui;
  ui.setupUi(this);
  // Made by its caller, not by CriarFormulario: the shared keys given here.
  AnexarTeclasFormulario(*this);
  cbOrd = ui.cbOrd;
  cbSaida = ui.cbSaida;
  cbOrdSec = ui.cbOrdSec;
  eNumCar = ui.eNumCar;
  eNumPag = ui.eNumPag;
  cbSel = ui.cbSel;
  cbTroPro = ui.cbTroPro;
  cbSec = ui.cbSec;
  cbSubSec = ui.cbSubSec;
  cbEst = ui.cbEst;
  ePri = ui.ePri;
  eUlt = ui.eUlt;
  eCodSec = ui.eCodSec;
  eRea = ui.eRea;
  lMerPri = ui.lMerPri;
  lMerUlt = ui.lMerUlt;
  bOk = ui.bOk;
  bCan = ui.bCan;
  cbSaida->setCurrentIndex(
      std::clamp(LerValorIni(QString::fromLatin1(kLayoutImpTabPre), QStringLiteral("Configuracoes"), QStringLiteral("Saida"),
                             QStringLiteral("0")).toInt(),
                 0, cbSaida->count() - 1));
  connect(cbSaida, &QComboBox::currentIndexChanged, this, [](int i) {
    GravarValorIni(QString::fromLatin1(kLayoutImpTabPre), QStringLiteral("Configuracoes"), QStringLiteral("Saida"),
                   QString::number(i));
  });
  connect(ePri, &QLineEdit::textChanged, this, [this](const QString& t) { lMerPri->setText(DescricaoImpTabPre(t)); });
  connect(eUlt, &QLineEdit::textChanged, this, [this](const QString& t) { lMerUlt->setText(DescricaoImpTabPre(t)); });
  connect(bOk, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrOk); });
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  RestaurarEstadoDialogo(*this);   // the options as this user left them
}

OpcoesListaPrecos TmovImpTabPre::Opcoes() const {
  OpcoesListaPrecos o;
  o.porDescricao = cbOrd->currentIndex() == 1;
  o.caracteresGrupo = eNumCar->value();
  o.trocarPorPromocao = cbTroPro->isChecked();
  o.primeira = lMerPri->text();
  o.ultima = lMerUlt->text();
  o.exibirSecao = cbSec->isChecked();
  o.exibirSubSecao = cbSubSec->isChecked();
  bool ok = false;
  const int secao = eCodSec->text().trimmed().toInt(&ok);
  if (ok) o.secao = secao;
  o.reajuste = Decimal::Ler(eRea->text().trimmed()).value_or(Decimal());
  o.apenasComEstoque = cbEst->isChecked();
  o.secaoPorDescricao = cbOrdSec->currentIndex() == 1;
  return o;
}
