#include "finance/treasury/planocontas/rplacon.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "finance/treasury/planocontas/graficos_plano_contas.h"
#include "finance/treasury/planocontas/impressao_plano_contas.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/order.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/escolha_fonte_cor.h"
#include "reports/engine/rsof1.h"
#include "ui_rplacon.h"

namespace {

constexpr int kNiveisPlano = 6;

QString ArquivoEstilosPlano() { return PastaSistema + QStringLiteral("\\RelPlaCon.ini"); }

// A click on a sample label formats its level.
class CliqueNivelPlano : public QObject {
public:
  CliqueNivelPlano(QObject* pai, std::function<void()> acao) : QObject(pai), acao_(std::move(acao)) {}

protected:
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease) {
      acao_();
      return true;
    }
    return QObject::eventFilter(alvo, e);
  }

private:
  std::function<void()> acao_;
};

QChartView* CriarGraficoPlano(QWidget* moldura) {
  auto* vista = new QChartView(moldura);
  vista->chart()->setTitle(QString());
  auto* layout = new QVBoxLayout(moldura);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(vista);
  moldura->hide();
  return vista;
}

QString CampoDaOrdemPlano(const QString& item) { return item.section(u'|', 0, 0); }

}  // namespace

TRelPlaCon::TRelPlaCon(QWidget* dono) : TForm(dono) {
  Ui::TRelPlaCon ui;
  ui.setupUi(this);
  eDatEmiIni = ui.eDatEmiIni, eDatEmiFin = ui.eDatEmiFin, eDatPagIni = ui.eDatPagIni, eDatPagFin = ui.eDatPagFin;
  eDatVenIni = ui.eDatVenIni, eDatVenFin = ui.eDatVenFin, eDatReqIni = ui.eDatReqIni, eDatReqFin = ui.eDatReqFin;
  rgSit = ui.rgSit, rgTipRel = ui.rgTipRel, rgVis = ui.rgVis, rgDat = ui.rgDat;
  cbResAnu = ui.cbResAnu, cbResMen = ui.cbResMen, cbSalAnt = ui.cbSalAnt, cbUsaChe = ui.cbUsaChe;
  cbExiIte = ui.cbExiIte, cbSalIni = ui.cbSalIni, cbSom = ui.cbSom;
  eCodPlaCon = ui.eCodPlaCon, ePlaCon = ui.ePlaCon, ePlaConCod = ui.ePlaConCod, eCodPedSai = ui.eCodPedSai;
  eImpNiv = ui.eImpNiv;
  eCodCat = ui.eCodCat, eCodCenCus = ui.eCodCenCus, eCodEtaPro = ui.eCodEtaPro, eCodFor = ui.eCodFor;
  eCodCon = ui.eCodCon, lbOrd = ui.lbOrd;
  bConsultar = ui.bConsultar, bFormatar = ui.bFormatar, bFormatarNivel = ui.bFormatarNivel, pFormatar = ui.pFormatar;
  QLabel* rotulos[kNiveisPlano] = {ui.label1, ui.label2, ui.label3, ui.label4, ui.label5, ui.label6};
  for (int i = 0; i < kNiveisPlano; ++i) {
    rotulosNivel[i] = rotulos[i];
    rotulos[i]->installEventFilter(new CliqueNivelPlano(this, [this, i] { FormatarNivel(i + 1); }));
  }
  rgSit->SetItems({QStringLiteral("Quitada"), QStringLiteral("Pendente"), QStringLiteral("Ambas")});
  rgSit->SetItemIndex(2);
  rgTipRel->SetItems({QStringLiteral("Detalhado"), QStringLiteral("Resumido")});
  rgTipRel->SetItemIndex(1);
  rgVis->SetItems({QStringLiteral("Observação"), QStringLiteral("Centro de Custo")});
  rgVis->SetItemIndex(0);
  rgDat->SetItems({QStringLiteral("Emissão"), QStringLiteral("Pgto/Rcto")});
  rgDat->SetItemIndex(0);
  eCodCon->setVisible(OpcaoInstalacaoLigada(QStringLiteral("FiltroConvenio")));
  vVisSalCon = VerificarPermissao(QStringLiteral("VisSalConCor"), QStringLiteral("RelPlaCon"));
  Chart1 = CriarGraficoPlano(ui.pGra1);
  Chart2 = CriarGraficoPlano(ui.pGra2);

  MarcarCaixaDeContaDoPlano(eCodPlaCon);
  connect(eCodPlaCon, &QLineEdit::textChanged, this, [this] { ContaMudou(); });
  for (int i = 0; i < 2; ++i)
    connect(rgTipRel->Botao(i), &QAbstractButton::toggled, this, [this] { TipoRelatorioMudou(); });
  // One choice at most between the annual and the monthly summary.
  connect(cbResAnu, &QCheckBox::toggled, this, [this](bool m) { if (m) cbResMen->setChecked(false); });
  connect(cbResMen, &QCheckBox::toggled, this, [this](bool m) { if (m) cbResAnu->setChecked(false); });
  connect(bConsultar, &QPushButton::clicked, this, [this] { Consultar(true); });
  connect(bFormatar, &QPushButton::clicked, this, [this] { pFormatar->setVisible(!pFormatar->isVisible()); });
  connect(bFormatarNivel, &QPushButton::clicked, this, [this] { FormatarNivel(nivelFormatar_); });
  PrepararFormulario(*this);
  CarregarEstilos();
  TipoRelatorioMudou();
  ContaMudou();
}

TRelPlaCon::~TRelPlaCon() = default;

void TRelPlaCon::TipoRelatorioMudou() {
  const bool resumido = rgTipRel->ItemIndex() == 1;
  if (!resumido) {
    cbResAnu->setChecked(false);
    cbResMen->setChecked(false);
    cbExiIte->setEnabled(true);
    cbExiIte->setChecked(true);
  }
  cbResAnu->setEnabled(resumido);
  cbResMen->setEnabled(resumido);
}

// A code not found empties the hidden account: no account filter.
void TRelPlaCon::ContaMudou() {
  PreencherPorCodigo(QStringLiteral("PlaCon"), {QStringLiteral("codseq")}, {ePlaCon, ePlaConCod},
                     {QStringLiteral("PlaCon"), QStringLiteral("Cod")}, {eCodPlaCon->text().trimmed()});
}

FiltrosPlanoContas TRelPlaCon::Filtros() const {
  FiltrosPlanoContas f;
  f.emissaoIni = eDatEmiIni->text(), f.emissaoFim = eDatEmiFin->text();
  f.pagamentoIni = eDatPagIni->text(), f.pagamentoFim = eDatPagFin->text();
  f.vencimentoIni = eDatVenIni->text(), f.vencimentoFim = eDatVenFin->text();
  f.requisicaoIni = eDatReqIni->text(), f.requisicaoFim = eDatReqFin->text();
  const int sit = rgSit->ItemIndex();
  f.situacao = sit == 0 ? SituacaoPlanoContas::Quitada
               : sit == 1 ? SituacaoPlanoContas::Pendente
                          : SituacaoPlanoContas::Ambas;
  f.detalhado = rgTipRel->ItemIndex() == 0;
  f.resumoAnual = !f.detalhado && cbResAnu->isChecked();
  f.resumoMensal = !f.detalhado && cbResMen->isChecked();
  f.codPlaCon = ePlaConCod->text().trimmed().toInt();
  f.centroCusto = eCodCenCus->EditCodigo()->text().trimmed();
  f.categorias = eCodCat->EditCodigo()->text().trimmed();
  f.fornecedores = eCodFor->EditCodigo()->text().trimmed();
  f.etapa = eCodEtaPro->EditCodigo()->text().trimmed();
  if (!eCodCon->isHidden()) f.convenio = eCodCon->EditCodigo()->text().trimmed();
  f.venda = eCodPedSai->text().trimmed();
  f.saldoAnterior = cbSalAnt->isChecked();
  f.usarCheques = cbUsaChe->isChecked();
  f.docCheque = lbOrd->Itens().value(0) == QLatin1String("Doc|Cheque");
  f.verContas = vVisSalCon;
  f.imobiliario = UsaImobiliaria;
  f.categoriasPermitidas = CategoriasPermitidas;
  return f;
}

void TRelPlaCon::Consultar(bool imprimir) {
  FiltrosPlanoContas f = Filtros();
  const bool ok = ExecutarPlanoContas(f, resultado_);
  if (!f.resumoMensal) cbResMen->setChecked(false);
  if (!ok) {
    if (!f.centroCusto.isEmpty()) eCodCenCus->SetFocus();
    return;
  }
  vSomDes = resultado_.somDes;
  vSomEnt = resultado_.somRec;
  if (imprimir && !resultado_.erro && !resultado_.abortado && !resultado_.linhas.empty()) Imprimir();
  bGraClick();
}

QStringList TRelPlaCon::LinhasFiltro() const {
  QStringList l;
  auto campo = [&l](const char* rotulo, tEditFind* e) {
    if (!e->isHidden() && !e->EditCodigo()->text().trimmed().isEmpty())
      l << QString::fromUtf8(rotulo) + e->EditCodigo()->text().trimmed() + QStringLiteral(" - ") +
               e->EditDescricao()->text();
  };
  campo("Categoria....: ", eCodCat);
  campo("Centro Custo.: ", eCodCenCus);
  campo("Etapa Projeto: ", eCodEtaPro);
  campo("Fornecedor...: ", eCodFor);
  if (!ePlaConCod->text().trimmed().isEmpty())
    l << QStringLiteral("Plano Conta..: ") + eCodPlaCon->text().trimmed() + QStringLiteral(" - ") + ePlaCon->text();
  if (!eCodPedSai->text().trimmed().isEmpty()) l << QStringLiteral("Venda........: ") + eCodPedSai->text().trimmed();
  static const char* const situacoes[] = {"Quitada", "Pendente", "Ambas"};
  l << QStringLiteral("Situacao.....: ") + QLatin1String(situacoes[qBound(0, rgSit->ItemIndex(), 2)]);
  auto periodo = [&l](const char* rotulo, QLineEdit* ini, QLineEdit* fim) {
    if (DataValidaPlanoContas(ini->text()))
      l << QString::fromUtf8(rotulo) + ini->text() + QStringLiteral(" - ") + fim->text();
  };
  periodo("Emissão......: ", eDatEmiIni, eDatEmiFin);
  periodo("Vencimento...: ", eDatVenIni, eDatVenFin);
  periodo("Pgto/Rcto....: ", eDatPagIni, eDatPagFin);
  periodo("Rquisição....: ", eDatReqIni, eDatReqFin);
  if (eImpNiv->value() > 0) l << QStringLiteral("Até o Nível..: ") + QString::number(eImpNiv->value());
  if (cbUsaChe->isChecked()) l << QStringLiteral("Usando Cheques");
  return l;
}

OpcoesImpressaoPlano TRelPlaCon::Opcoes() const {
  OpcoesImpressaoPlano o;
  o.titulo = windowTitle();
  o.filtros = LinhasFiltro();
  const QStringList itens = lbOrd->Itens();
  for (const QString& item : itens) o.ordem << CampoDaOrdemPlano(item);
  o.legendaOrdem = itens.value(0).section(u'|', 1);
  o.somar = cbSom->isChecked();
  o.visualizarCentro = rgVis->ItemIndex() == 1;
  o.dataPagamento = rgDat->ItemIndex() == 1;
  o.exibirItens = cbExiIte->isChecked();
  o.saldoInicial = cbSalIni->isChecked();
  o.saldoAnterior = cbSalAnt->isChecked();
  o.verContas = vVisSalCon;
  o.nivel = eImpNiv->value();
  for (QLabel* l : rotulosNivel) o.estilos << l->font();
  return o;
}

void TRelPlaCon::Imprimir() {
  const bool detalhado = rgTipRel->ItemIndex() == 0;
  if (!detalhado && !PreencheNivel(resultado_)) return;
  const OpcoesImpressaoPlano o = Opcoes();
  const QString layout = detalhado ? QStringLiteral("\\ini\\RelPlaCon_Det.ini") : QStringLiteral("\\ini\\RelPlaCon_Res.ini");
  ExecutarRelatorioTexto(RelSof1, PastaSistema + layout, [this, o, detalhado] {
    if (detalhado) ImprimeDetalhadoPlano(*RelSof1, resultado_, o);
    else ImprimeResumidoPlano(*RelSof1, resultado_, o);
  });
}

void TRelPlaCon::bGraClick() {
  Chart1->parentWidget()->show();
  Chart2->parentWidget()->show();
  DesenharPizzasPlano(*Chart1, *Chart2, resultado_, rgTipRel->ItemIndex() == 0, eImpNiv->value());
}

void TRelPlaCon::CarregarEstilos() {
  const TIni ini(ArquivoEstilosPlano());
  for (int n = 1; n <= kNiveisPlano; ++n) {
    QLabel* l = rotulosNivel[n - 1];
    const QString secao = QStringLiteral("EstiloNivel") + QString::number(n);
    QFont fonte = l->font();
    fonte.setFamily(ini.ReadString(secao, QStringLiteral("FontName"), fonte.family()));
    fonte.setPointSize(ini.ReadInteger(secao, QStringLiteral("FontSize"), fonte.pointSize()));
    if (ini.ReadBool(secao, QStringLiteral("FontBold"))) fonte.setBold(true);
    if (ini.ReadBool(secao, QStringLiteral("FontItalic"))) fonte.setItalic(true);
    if (ini.ReadBool(secao, QStringLiteral("FontUnderline"))) fonte.setUnderline(true);
    l->setFont(fonte);
    QPalette p = l->palette();
    const QRgb cor = QRgb(ini.ReadInteger(secao, QStringLiteral("FontColor"), int(p.color(QPalette::WindowText).rgb())));
    p.setColor(QPalette::WindowText, QColor::fromRgb(cor));
    l->setPalette(p);
  }
}

void TRelPlaCon::FormatarNivel(int nivel) {
  nivelFormatar_ = qBound(1, nivel, kNiveisPlano);
  QLabel* l = rotulosNivel[nivelFormatar_ - 1];
  QFont fonte = l->font();
  if (!EscolherFonte(fonte, this)) return;
  l->setFont(fonte);
  const QString secao = QStringLiteral("EstiloNivel") + QString::number(nivelFormatar_);
  try {
    TIni ini(ArquivoEstilosPlano());
    ini.WriteString(secao, QStringLiteral("FontName"), fonte.family());
    ini.WriteInteger(secao, QStringLiteral("FontColor"), int(l->palette().color(QPalette::WindowText).rgb()));
    ini.WriteInteger(secao, QStringLiteral("FontSize"), fonte.pointSize());
    ini.WriteBool(secao, QStringLiteral("FontBold"), fonte.bold());
    ini.WriteBool(secao, QStringLiteral("FontItalic"), fonte.italic());
    ini.WriteBool(secao, QStringLiteral("FontUnderline"), fonte.underline());
    ini.Gravar();
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Formatar"),
                   QStringLiteral("Não foi possível gravar o estilo do nível: ") + QString::fromUtf8(e.what()), 1, 1);
  }
}
