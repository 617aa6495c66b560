#include "masterdata/taxes/movaltconimp.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "business/sql_meu.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "masterdata/taxes/calculo_imposto.h"
#include "ui_movaltconimp.h"

int GraConImp = 0;

namespace {
QString TextoValorAltConImp(const Decimal& v) { return FormatoN(static_cast<long double>(v.ParaDouble())).trimmed(); }

QVariant DecimalOuNuloAltConImp(const QLineEdit* e) { return QVariant::fromValue(ConverterMoeda(e->text())); }

QVariant InteiroOuNuloAltConImp(const QString& texto) {
  const QString t = texto.trimmed();
  return t.isEmpty() ? QVariant() : QVariant(ConverterInteiro(t));
}

// PIS and COFINS rules are kept under "99", whatever the customer's state:
// they are written, found and compared there.
QString UfDaRegraAltConImp(const TMovAltConImp& f, int imp) {
  return imp == CodigoImpostoPIS || imp == CodigoImpostoCOFINS ? QStringLiteral("99") : f.eUF->text().trimmed();
}

void ErroConfigurarAltConImp(const QString& texto) {
  ExibirMensagem(QStringLiteral("Erro ao configurar imposto"), texto, 1, 1);
}
}  // namespace

TMovAltConImp::TMovAltConImp(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  crt_ = ConverterInteiro(LerValorIni(QStringLiteral("\\NFe\\NFe.ini"), QStringLiteral("Emitente"),
                                      QStringLiteral("CRT"), QStringLiteral("0")));
  Ui::TMovAltConImp ui;
  ui.setupUi(this);
  eCodClaFis = ui.eCodClaFis, eClaFis = ui.eClaFis, eCodTipCliFat = ui.eCodTipCliFat, eTipCliFat = ui.eTipCliFat;
  eUF = ui.eUF, cbIpi = ui.cbIpi, eValIpi = ui.eValIpi, eCfo = ui.eCfo, rgTemImp = ui.rgTemImp;
  pInsImpImp = ui.pInsImpImp, eValPro = ui.eValPro, bAltBasCal = ui.bAltBasCal, pBasCal = ui.pBasCal;
  ePorBasCal = ui.ePorBasCal, eBasCal = ui.eBasCal, bNaoBasCal = ui.bNaoBasCal, eCodImp = ui.eCodImp;
  eAli = ui.eAli, bInfDif = ui.bInfDif, pDif = ui.pDif, eDif = ui.eDif, bNaoDif = ui.bNaoDif, pMva = ui.pMva;
  ePorIva = ui.ePorIva, eAliDes = ui.eAliDes, eValImp = ui.eValImp, eCodSitTri = ui.eCodSitTri;
  bCon = ui.bCon, bCan = ui.bCan;

  rgTemImp->SetItems({QStringLiteral("Não"), QStringLiteral("Sim")});
  rgTemImp->SetColumns(2);
  for (int i = 0; i < 2; ++i)
    connect(rgTemImp->Botao(i), &QRadioButton::toggled, this,
            [this] { pInsImpImp->setVisible(rgTemImp->ItemIndex() == 1); });
  pInsImpImp->setVisible(false);
  eCodImp->SetRequired(true);
  eCodSitTri->SetRequired(true);
  ePorBasCal->setText(QStringLiteral("100"));
  for (QFrame* painel : {pBasCal, pDif, pMva}) painel->setVisible(false), painel->setEnabled(false);

  connect(bAltBasCal, &QPushButton::clicked, this, [this] { MostrarPainel(pBasCal, bAltBasCal, true); });
  connect(bNaoBasCal, &QPushButton::clicked, this, [this] { MostrarPainel(pBasCal, bAltBasCal, false); });
  connect(bInfDif, &QPushButton::clicked, this, [this] { MostrarPainel(pDif, bInfDif, true); });
  connect(bNaoDif, &QPushButton::clicked, this, [this] { MostrarPainel(pDif, bInfDif, false); });
  eCodImp->OnChange = [this](tEditFind&) { ConfigurarPorImposto(); };
  for (QLineEdit* e : {eAli, eDif, ePorIva, eAliDes, ePorBasCal})
    connect(e, &QLineEdit::textChanged, this, [this] { CalcularPelaPorcentagem(); });
  connect(eBasCal, &QLineEdit::textChanged, this, [this] { CalcularPelaBase(); });
  connect(eCodClaFis, &QLineEdit::textChanged, this, [this] { MostrarDescricoes(); });
  connect(eCodTipCliFat, &QLineEdit::textChanged, this, [this] { MostrarDescricoes(); });
  connect(bCon, &QPushButton::clicked, this, [this] { Confirmar(); });
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  OnShow = [this](TForm&) { Preparar(); };
  LigarPropriedades(*this);
  CentralizarNaTela(*this);
}

void TMovAltConImp::MostrarPainel(QFrame* painel, QPushButton* botao, bool mostrar) {
  botao->setVisible(!mostrar);
  painel->setVisible(mostrar);
  painel->setEnabled(mostrar);
}

void TMovAltConImp::MostrarDescricoes() {
  PreencherPorCodigo(QStringLiteral("ClaFis"), {QStringLiteral("Cod")}, {eClaFis}, {QStringLiteral("ClaFis")},
                     {eCodClaFis->text().trimmed()});
  PreencherPorCodigo(QStringLiteral("tpCliFat"), {QStringLiteral("Cod")}, {eTipCliFat}, {QStringLiteral("TipCliFat")},
                     {eCodTipCliFat->text().trimmed()});
}

int TMovAltConImp::CodigoImpostoDigitado() const {
  const QString t = eCodImp->EditCodigo()->text().trimmed();
  return t.isEmpty() ? -1 : ConverterInteiro(t);
}

void TMovAltConImp::Preparar() {
  if (Ope == QLatin1String("Alt") || Ope == QLatin1String("Exc")) {
    if (!LocalizarRegra() && CodigoImpostoDigitado() != CodigoImpostoIPI) {
      ExibirMensagem(QStringLiteral("Erro ao Alterar/Excluir"), QStringLiteral("Configuração não encontrada"), 1, 1);
      bCon->setEnabled(false);
    }
  }
  if (Ope == QLatin1String("InsImpIte")) {
    bCon->setText(QStringLiteral("Inserir"));
    eCodImp->Clear();
  }
  if (Ope == QLatin1String("Exc")) {
    findChild<QGroupBox*>(QStringLiteral("gbObr"))->setEnabled(false);
    pInsImpImp->setEnabled(false);
    bCon->setText(QStringLiteral("Excluir"));
  }
  if (Ope == QLatin1String("Alt")) {
    bCon->setText(QStringLiteral("Alterar"));
    eCfo->setEnabled(false);
    rgTemImp->setEnabled(false);
    eCodImp->setEnabled(false);
  }
  ConfigurarPorImposto();
}

// The rule of the five keys; its values go to the fields when found.
bool TMovAltConImp::LocalizarRegra() {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, porval, ali, alides, codtriicm, poriva, pordif from conimp "
                     "where codcfo = $1 and codimp = $2 and coalesce(codclafis, '') = $3 and coduf = $4 "
                     "and codtipclifat is not distinct from $5::integer order by cod limit 1"),
      {eCfo->text().trimmed(), CodigoImpostoDigitado(), eCodClaFis->text().trimmed(),
       UfDaRegraAltConImp(*this, CodigoImpostoDigitado()),
       InteiroOuNuloAltConImp(eCodTipCliFat->text())});
  regraAchada_ = r.Linhas() > 0 ? InteiroEm(r, 0, 0) : 0;
  if (!regraAchada_) return false;
  ePorBasCal->setText(TextoValorAltConImp(DecimalEm(r, 0, 1)));
  eAli->setText(TextoValorAltConImp(DecimalEm(r, 0, 2)));
  eAliDes->setText(TextoValorAltConImp(DecimalEm(r, 0, 3)));
  eCodSitTri->SetText(TextoEm(r, 0, 4));
  ePorIva->setText(TextoValorAltConImp(DecimalEm(r, 0, 5)));
  eDif->setText(TextoValorAltConImp(DecimalEm(r, 0, 6)));
  return true;
}

void TMovAltConImp::ConfigurarPorImposto() {
  const int imp = CodigoImpostoDigitado();
  QString tabela = crt_ == 3 ? QStringLiteral("TriIcm") : QStringLiteral("SitOpeSimNac");
  QString legenda = crt_ == 3 ? QStringLiteral("CST:") : QStringLiteral("CSOSN:");
  if (imp == CodigoImpostoPIS || imp == CodigoImpostoCOFINS)
    tabela = QStringLiteral("TriPisCof"), legenda = QStringLiteral("CST:");
  else if (imp == CodigoImpostoIPI)
    tabela = QStringLiteral("TriIpi"), legenda = QStringLiteral("CST:");
  eCodSitTri->SetTabela(tabela);
  eCodSitTri->SetCampoChave(QStringLiteral("Cod"));
  eCodSitTri->SetCampoResposta(tabela);
  eCodSitTri->SetCaption(legenda);
  const bool sub = imp == CodigoImpostoICMSSUB;
  if (!sub) {
    ePorIva->clear();
    eAliDes->clear();
  }
  pMva->setVisible(sub);
  pMva->setEnabled(sub);
}

namespace {
// The values of the fields as the arithmetic takes them.
EntradaCalculoImposto EntradaAltConImp(const TMovAltConImp& f) {
  EntradaCalculoImposto e;
  e.ValorProduto = ConverterMoeda(f.eValPro->text());
  if (!f.eValIpi->text().trimmed().isEmpty()) e.ValorIpi = ConverterMoeda(f.eValIpi->text());
  e.PorcentagemBase = ConverterMoeda(f.ePorBasCal->text());
  e.Aliquota = ConverterMoeda(f.eAli->text());
  e.Diferimento = ConverterMoeda(f.eDif->text());
  e.Mva = ConverterMoeda(f.ePorIva->text());
  e.AliquotaDestino = ConverterMoeda(f.eAliDes->text());
  const QString tipo = f.eCodTipCliFat->text().trimmed();
  if (!tipo.isEmpty())
    e.IpiSomaBase = InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(max(ipisombascal), 0) from tpclifat "
                                                         "where cod = $1"), {ConverterInteiro(tipo)}), 0, 0);
  const QString imp = f.eCodImp->EditCodigo()->text().trimmed();
  if (!imp.isEmpty()) {
    const int cod = ConverterInteiro(imp);
    e.Tipo = cod == CodigoImpostoICMSSUB ? TipoImpostoCalculo::IcmsSubstituicao
             : cod == CodigoImpostoICMS  ? TipoImpostoCalculo::Icms
                                         : TipoImpostoCalculo::Outro;
  }
  return e;
}
}  // namespace

void TMovAltConImp::CalcularPelaPorcentagem() {
  if (vAltValBas) return;
  vAltValBas = true;
  const ResultadoCalculoImposto r = CalcularImpostoPelaPorcentagem(EntradaAltConImp(*this));
  eBasCal->setText(TextoValorAltConImp(r.Base));
  eValImp->setText(TextoValorAltConImp(r.ValorImposto));
  vAltValBas = false;
}

void TMovAltConImp::CalcularPelaBase() {
  if (vAltValBas) return;
  vAltValBas = true;
  const ResultadoCalculoImposto r = CalcularImpostoPelaBase(EntradaAltConImp(*this), ConverterMoeda(eBasCal->text()));
  ePorBasCal->setText(TextoValorAltConImp(r.PorcentagemBase));
  eValImp->setText(TextoValorAltConImp(r.ValorImposto));
  vAltValBas = false;
}

bool TMovAltConImp::ConferirCampos() {
  if (pInsImpImp->isHidden() || Ope == QLatin1String("Exc")) return true;
  eCodImp->IsValid();
  eCodSitTri->IsValid();
  if (VerificarNumero(eAli->text().trimmed())) return true;
  ErroConfigurarAltConImp(QStringLiteral("Precisa informar uma alíquota válida"));
  return false;
}

void TMovAltConImp::Confirmar() {
  if (!ConferirCampos()) return;
  if (GraConImp != 1) {
    FecharComResultado(*this, mrOk);
    return;
  }
  if (eCfo->text().trimmed().isEmpty() || ConverterMoeda(eAli->text()) >= Decimal(100)) {
    ErroConfigurarAltConImp(eCfo->text().trimmed().isEmpty()
                                ? QStringLiteral("Precisa informar Cfo")
                                : QStringLiteral("Aliquota de Imposto tem que ser menor que 100"));
    FecharComResultado(*this, mrCancel);
    return;
  }
  const bool ipi = CodigoImpostoDigitado() == CodigoImpostoIPI;
  if (Ope == QLatin1String("Exc")) {
    if (ipi) GravarIpi(0);
    else ExecutarMeu(QStringLiteral("delete from conimp where cod = $1"), {regraAchada_});
  } else if (ipi) {
    GravarIpi(1);
  } else {
    if (Ope != QLatin1String("Alt") && !LocalizarRegra() && CfopRepetidaNaCategoria()) {
      FecharComResultado(*this, mrCancel);
      return;
    }
    GravarRegra();
  }
  FecharComResultado(*this, mrOk);
}

// IPI keeps no rule: the CFOP's switch, and on saving the rate of every
// row of the reference, in one transaction.
void TMovAltConImp::GravarIpi(int desIpi) {
  TransacaoGuarda t;
  ExecutarMeu(QStringLiteral("update cfo set desipi = $2 where cfo = $1"), {eCfo->text().trimmed(), desIpi});
  if (desIpi == 1)
    ExecutarMeu(QStringLiteral("update mercador set poripi = $2 where codbar = $1"),
                {vCodBar.trimmed(), QVariant::fromValue(ConverterMoeda(eAli->text()))});
  t.Confirmar();
}

// Another CFOP of the typed CFOP's category, beginning with the same digit,
// already holds a rule for this state, class, tax and billing type.
bool TMovAltConImp::CfopRepetidaNaCategoria() {
  const QString cfop = eCfo->text().trimmed();
  const int imp = CodigoImpostoDigitado() < 0 ? CodigoImpostoICMS : CodigoImpostoDigitado();
  QString sql = QStringLiteral("select distinct conimp.codcfo from conimp left join cfo on cfo.cfo = conimp.codcfo "
                               "where conimp.coduf = $1 and coalesce(conimp.codclafis, '') = $2 "
                               "and conimp.codimp = $3");
  QVariantList valores{UfDaRegraAltConImp(*this, imp), eCodClaFis->text().trimmed(), imp};
  const ResultadoPg cat = ExecutarMeu(QStringLiteral("select codcatcfo from cfo where cfo = $1 and codcatcfo is not null"),
                                      {cfop});
  if (cat.Linhas() > 0) {
    valores << InteiroEm(cat, 0, 0);
    sql += QStringLiteral(" and cfo.codcatcfo = $%1").arg(valores.size());
  }
  const QVariant tipo = InteiroOuNuloAltConImp(eCodTipCliFat->text());
  if (tipo.isNull()) {
    sql += QStringLiteral(" and conimp.codtipclifat is null");
  } else {
    valores << tipo;
    sql += QStringLiteral(" and conimp.codtipclifat = $%1").arg(valores.size());
  }
  const ResultadoPg r = ExecutarMeu(sql + QStringLiteral(" order by 1"), valores);
  QStringList lista;
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString outra = TextoEm(r, i, 0);
    if (!outra.isEmpty() && outra.at(0) == cfop.at(0)) lista << outra;
  }
  if (lista.isEmpty()) return false;
  ExibirMensagem(QStringLiteral("Erro ao Inserir!"),
                 QStringLiteral("O sistema encontrou configuração igual para CFOP diferente. Não pode repetir os dados "
                                "de Classificação Fiscal do Cliente, Classificação Fiscal do Produto, Código da UF e "
                                "Código de Categoria do CFOP. Reveja as configurações dos CFOPs ") +
                     lista.join(u',') + u'.',
                 1, 1);
  return true;
}

void TMovAltConImp::GravarRegra() {
  const int imp = CodigoImpostoDigitado() < 0 ? CodigoImpostoICMS : CodigoImpostoDigitado();
  const QString classe = eCodClaFis->text().trimmed();
  QVariantList v{eCfo->text().trimmed(), imp, classe.isEmpty() ? QVariant() : QVariant(classe),
                 InteiroOuNuloAltConImp(eCodTipCliFat->text()), UfDaRegraAltConImp(*this, imp),
                 DecimalOuNuloAltConImp(eAli), DecimalOuNuloAltConImp(ePorBasCal), DecimalOuNuloAltConImp(eDif),
                 DecimalOuNuloAltConImp(ePorIva), DecimalOuNuloAltConImp(eAliDes),
                 InteiroOuNuloAltConImp(eCodSitTri->EditCodigo()->text())};
  if (regraAchada_) {
    v << regraAchada_;
    ExecutarMeu(QStringLiteral("update conimp set codcfo = $1, codimp = $2, codclafis = $3, codtipclifat = $4, "
                               "coduf = $5, ali = $6, porval = $7, pordif = $8, poriva = $9, alides = $10, "
                               "codtriicm = $11 where cod = $12"), v);
    return;
  }
  ExecutarMeu(QStringLiteral("insert into conimp (codcfo, codimp, codclafis, codtipclifat, coduf, ali, porval, pordif, "
                             "poriva, alides, codtriicm) values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)"), v);
}
