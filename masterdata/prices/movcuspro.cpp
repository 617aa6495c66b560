#include "business/quadro.h"
#include "masterdata/prices/movcuspro.h"

#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPushButton>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "masterdata/prices/planilha_custo.h"
#include "ui_movcuspro.h"

namespace {
// A lookup that shows "não encontrado" for no row and the error's text for
// a failure; the answer's first column, or nothing.
std::optional<ResultadoPg> BuscarCusPro(const QString& sql, const QVariant& chave, const QString& erro,
                                        QLabel* resposta) {
  resposta->clear();
  if (chave.toString().trimmed().isEmpty()) return std::nullopt;
  try {
    ResultadoPg r = ExecutarMeu(sql, {chave});
    if (r.Linhas() == 0) {
      resposta->setText(QStringLiteral("não encontrado"));
      return std::nullopt;
    }
    resposta->setText(TextoEm(r, 0, 0));
    return r;
  } catch (const EDatabaseError& e) {
    ExibirMensagem(erro, TextoDaFalha(e), 1, 1);
    return std::nullopt;
  }
}

QVariant CodigoCusPro(const QLineEdit* e) {
  bool ok = false;
  const int cod = e->text().trimmed().toInt(&ok);
  return ok ? QVariant(cod) : QVariant(-1);
}

std::vector<DespesaPlanilha> LerDespesasCusPro(const QString& sql, int codPed) {
  const ResultadoPg r = codPed > 0 ? ExecutarMeu(sql, {codPed}) : ExecutarMeu(sql);
  std::vector<DespesaPlanilha> linhas;
  for (int l = 0; l < r.Linhas(); ++l) linhas.push_back({InteiroEm(r, l, 0), TextoEm(r, l, 1), DecimalEm(r, l, 2)});
  return linhas;
}
}  // namespace

bool UsaRateioLucro() {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                     QStringLiteral("RateioLucro"), QStringLiteral("0"))
             .trimmed() == QLatin1String("1");
}

TmovCusPro::TmovCusPro(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  Ui::TmovCusPro ui;
  ui.setupUi(this);
  eCodBar = ui.eCodBar;
  lMer = ui.lMer;
  eCodCli = ui.eCodCli;
  lCli = ui.lCli;
  eValCus = ui.eValCus;
  eValVen = ui.eValVen;
  sg = ui.sg;
  gbRatLuc = ui.gbRatLuc;
  gbRatVen = ui.gbRatVen;
  ePorVen = ui.ePorVen;
  ePorEmp = ui.ePorEmp;
  eValEmp = ui.eValEmp;
  ePorVenLuc = ui.ePorVenLuc;
  eValVenLuc = ui.eValVenLuc;
  eCodVen[0] = ui.eCodVenA, eCodVen[1] = ui.eCodVenB, eCodVen[2] = ui.eCodVenC;
  lVen[0] = ui.lVenA, lVen[1] = ui.lVenB, lVen[2] = ui.lVenC;
  ePorVenSel[0] = ui.ePorVenA, ePorVenSel[1] = ui.ePorVenB, ePorVenSel[2] = ui.ePorVenC;
  eValVenSel[0] = ui.eValVenA, eValVenSel[1] = ui.eValVenB, eValVenSel[2] = ui.eValVenC;
  bCalcular = ui.bCalcular;
  bEditarDespesas = ui.bEditarDespesas;
  bImprimir = ui.bImprimir;
  Chart1 = new QChartView(ui.pGrafico);
  Chart1->setObjectName(QStringLiteral("Chart1"));
  (new QHBoxLayout(ui.pGrafico))->addWidget(Chart1);
  planilha_ = new PlanilhaCusto(sg);
  sg->horizontalHeader()->hide();
  sg->verticalHeader()->hide();

  const bool rateio = UsaRateioLucro();
  gbRatLuc->setVisible(rateio);
  gbRatVen->setVisible(rateio);
  connect(eCodBar, &QLineEdit::textChanged, this, &TmovCusPro::ReferenciaMudou);
  connect(eCodCli, &QLineEdit::textChanged, this, &TmovCusPro::ClienteMudou);
  connect(eValCus, &QLineEdit::textChanged, this, &TmovCusPro::Calcular);
  connect(eValVen, &QLineEdit::textChanged, this, &TmovCusPro::ValorVendaMudou);
  connect(sg, &QTableWidget::cellChanged, this, &TmovCusPro::CelulaMudou);
  connect(ePorVen, &QLineEdit::textChanged, this, &TmovCusPro::Calcular);
  for (int i = 0; i < 3; ++i) {
    connect(eCodVen[i], &QLineEdit::textChanged, this, [this, i] { VendedorMudou(i); });
    connect(ePorVenSel[i], &QLineEdit::textChanged, this, &TmovCusPro::Calcular);
  }
  connect(bCalcular, &QPushButton::clicked, this, &TmovCusPro::Calcular);
  connect(bEditarDespesas, &QPushButton::clicked, this, &TmovCusPro::EditarDespesas);
  connect(bImprimir, &QPushButton::clicked, this, &TmovCusPro::Imprimir);
  OnShow = [this](TForm&) { Mostrar(); };
  PrepararFormulario(*this);
  if (ePorVen->text().trimmed().isEmpty()) ePorVen->setText(QStringLiteral("10"));
  Carrega();
}

TmovCusPro::~TmovCusPro() { delete planilha_; }

Decimal TmovCusPro::Custo() const { return LerNumeroPlanilha(eValCus->text()); }

// A price a caller put in the price cell (an order's net value) is worked
// out again once the sheet is loaded, so the order's profit is what shows.
void TmovCusPro::Mostrar() {
  const Decimal precoDoChamador = planilha_->Numero(planilha_->UltimaLinha(), ColunaPlanilha::Valor);
  Carrega();
  Calcula();
  sg->setCurrentCell(1, ColunaPlanilha::Definida);
  if (vValVen != Decimal()) {
    eValVen->setText(FormatoPlanilha(vValVen, 12));
  } else if (precoDoChamador != Decimal()) {
    atualizando_ = true;
    planilha_->DefinirTexto(planilha_->UltimaLinha(), ColunaPlanilha::Valor,
                            FormatoF2(static_cast<long double>(precoDoChamador.ParaDouble())));
    atualizando_ = false;
    CalculaPorcentagemLucro();
  }
}

void TmovCusPro::Carrega() {
  const std::vector<DespesaPlanilha> despesas =
      LerDespesasCusPro(QStringLiteral("select cod, cusmer, por from cusmer order by cod"), 0);
  std::vector<DespesaPlanilha> pedido;
  if (vCodPed > 0)
    pedido = LerDespesasCusPro(
        QStringLiteral("select codcusmer, '', por from detcuspedsai where codpedsai = $1 order by codcusmer"), vCodPed);
  atualizando_ = true;
  planilha_->Carregar(despesas, pedido);
  atualizando_ = false;
}

void TmovCusPro::Calcula() {
  if (!vCalculando) return;
  atualizando_ = true;
  const bool calculou = planilha_->PrecoPeloCusto(Custo());
  atualizando_ = false;
  if (!calculou) return;
  MontarGrafico();
  CalcularRateio(true);
}

void TmovCusPro::Calcular() {
  vCalculando = true;
  Calcula();
}

void TmovCusPro::CalculaPorcentagemLucro() {
  atualizando_ = true;
  const bool calculou = planilha_->LucroPeloPreco(Custo());
  atualizando_ = false;
  if (!calculou) return;
  MontarGrafico();
  CalcularRateio(false);
}

void TmovCusPro::MontarGrafico() {
  auto* serie = new QPieSeries;
  serie->setName(QStringLiteral("Planilha"));
  for (int l = 1; l < planilha_->UltimaLinha(); ++l)
    serie->append(planilha_->Texto(l, ColunaPlanilha::Nome),
                  planilha_->Numero(l, ColunaPlanilha::Definida).ParaDouble());
  auto* grafico = new QChart;
  grafico->setTitle(QStringLiteral("Planilha"));
  grafico->addSeries(serie);
  QChart* anterior = Chart1->chart();
  Chart1->setChart(grafico);
  delete anterior;
}

void TmovCusPro::ReferenciaMudou() {
  vCalculando = false;
  const auto r = BuscarCusPro(QStringLiteral("select mer, valcus, valven from mercador where codbar = $1 order by cod "
                                             "limit 1"),
                              eCodBar->text().trimmed(), QStringLiteral("Erro ao localizar Mercadoria"), lMer);
  if (!r) return;
  eValCus->setText(FormatoPlanilha(DecimalEm(*r, 0, 1), 13));
  eValVen->setText(FormatoPlanilha(DecimalEm(*r, 0, 2), 13));
}

void TmovCusPro::ClienteMudou() {
  BuscarCusPro(QStringLiteral("select fan from cliente where cod = $1"), CodigoCusPro(eCodCli),
               QStringLiteral("Erro ao localizar Cliente"), lCli);
}

void TmovCusPro::VendedorMudou(int i) {
  BuscarCusPro(QStringLiteral("select ven from vendedor where cod = $1"), CodigoCusPro(eCodVen[i]),
               QStringLiteral("Erro ao localizar Vendedor"), lVen[i]);
  Calcular();
}

void TmovCusPro::ValorVendaMudou() {
  if (atualizando_) return;
  atualizando_ = true;
  planilha_->DefinirTexto(planilha_->UltimaLinha(), ColunaPlanilha::Valor,
                          FormatoF2(static_cast<long double>(LerNumeroPlanilha(eValVen->text()).ParaDouble())));
  atualizando_ = false;
  CalculaPorcentagemLucro();
}

void TmovCusPro::CelulaMudou(int linha, int coluna) {
  if (atualizando_) return;
  if (linha == planilha_->UltimaLinha() && coluna == ColunaPlanilha::Valor)
    CalculaPorcentagemLucro();
  else
    Calcular();
}

// The firm's and the sellers' parts of the profit row.
void TmovCusPro::CalcularRateio(bool pelocusto) {
  if (!UsaRateioLucro()) return;
  const Decimal cem(100), tres(3);
  const Decimal ao = LerNumeroPlanilha(ePorVen->text());
  const Decimal r = planilha_->Numero(planilha_->LinhaLucro(), ColunaPlanilha::Definida);
  const Decimal v = planilha_->Numero(planilha_->LinhaLucro(), ColunaPlanilha::Valor);
  Decimal porVen, valVen, porEmp, valEmp;
  if (pelocusto) {
    porVen = r * ao / cem, valVen = v * ao / cem;
    porEmp = r * (cem - ao) / cem, valEmp = v * (cem - ao) / cem;
  } else {
    porVen = r / tres, valVen = v / tres;
    porEmp = r * Decimal(2) / tres, valEmp = v * Decimal(2) / tres;
  }
  ePorEmp->setText(FormatoPlanilha(porEmp, 6));
  eValEmp->setText(FormatoPlanilha(valEmp, 12));
  ePorVenLuc->setText(FormatoPlanilha(porVen, 6));
  eValVenLuc->setText(FormatoPlanilha(valVen, 12));
  for (int i = 0; i < 3; ++i) {
    valorSel_[i] = valVen * LerNumeroPlanilha(ePorVenSel[i]->text()) / cem;
    eValVenSel[i]->setText(FormatoPlanilha(valorSel_[i], 12));
  }
}

void TmovCusPro::EditarDespesas() {
  QPointer<TForm> cadastro = CriarFormulario(QStringLiteral("TcadCusMer"));
  if (!cadastro) return;
  cadastro->ShowModal();
  delete cadastro.data();
  Carrega();
  Calcula();
}
