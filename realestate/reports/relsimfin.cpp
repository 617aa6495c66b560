#include "realestate/reports/relsimfin.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/sql_meu.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "realestate/reports/texto_nomeado.h"
#include "sales/reports/frame/painel_status.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "ui_relsimfin.h"

namespace {
constexpr int kLarguraRelSimFin = 80;

QString ValorSimulacao(const Decimal& v, int largura = 0) { return FormatoN(static_cast<long double>(v.ParaDouble()), largura); }

QTableWidgetItem* CelulaSimulacao(const QString& texto) {
  auto* item = new QTableWidgetItem(texto);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}
}  // namespace

tRelSimFin::tRelSimFin(QWidget* dono) : TForm(dono) {
  Ui::tRelSimFin ui;
  ui.setupUi(this);
  eCodDesImo = ui.eCodDesImo, eDesImo = ui.eDesImo, eNumPar = ui.eNumPar, eVal = ui.eVal, eValEnt = ui.eValEnt;
  ePerJur = ui.ePerJur, eValPar = ui.eValPar;
  eTotPre = ui.eTotPre, eTotJur = ui.eTotJur, eTotAmo = ui.eTotAmo, eTotSalDev = ui.eTotSalDev;
  gSim = ui.gSim, bConsultar = ui.bConsultar, bImprimir = ui.bImprimir;
  lRod = ui.lRod, lDat = ui.lDat, lHor = ui.lHor;
  gSim->horizontalHeader()->setStretchLastSection(true);
  gSim->verticalHeader()->hide();
  connect(bConsultar, &QPushButton::clicked, this, [this] { ConsultarClick(); });
  connect(bImprimir, &QPushButton::clicked, this, [this] { ImprimirClick(); });
  connect(eCodDesImo, &QLineEdit::editingFinished, this, [this] { DefinirImovel(eCodDesImo->text()); });
  PrepararFormulario(*this);
  timer1 = LigarPainelStatus(*this, lRod, lDat, lHor);
}

void tRelSimFin::DefinirImovel(const QString& codigo) {
  eCodDesImo->setText(codigo.trimmed());
  BuscarDescricaoCodigo(QStringLiteral("Imovel"), QStringLiteral("Cod"), eCodDesImo, QStringLiteral("DesImo"));
  const int cod = ConverterInteiro(codigo);
  if (cod <= 0) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(valimo, 0) from imovel where cod = $1"), {cod});
  if (r.Linhas()) eVal->setText(DecimalEm(r, 0, 0).Formatar(2, false));
}

void tRelSimFin::ConsultarClick() {
  simulacao_ = SimularFinanciamento(ConverterMoeda(eVal->text()), ConverterMoeda(eValEnt->text()),
                                    ConverterInteiro(eNumPar->text()), ConverterMoeda(ePerJur->text()));
  MostrarSimulacao();
  if (simulacao_.meses.empty())
    ExibirMensagem(QStringLiteral("Não existe itens para filtragem"), QStringLiteral("Reveja os filtros aplicados"), 4, 1);
}

// Without a schedule the instalment is left empty: there is none to show.
void tRelSimFin::MostrarSimulacao() {
  const SimulacaoFinanciamento& s = simulacao_;
  eValPar->setText(s.meses.empty() ? QString() : ValorSimulacao(s.parcela));
  gSim->setRowCount(0);
  gSim->setRowCount(int(s.meses.size()));
  for (int i = 0; i < int(s.meses.size()); ++i) {
    const MesSimulacao& m = s.meses[size_t(i)];
    gSim->setItem(i, 0, CelulaSimulacao(QString::number(m.Pre)));
    gSim->setItem(i, 1, CelulaSimulacao(ValorSimulacao(m.ValPre)));
    gSim->setItem(i, 2, CelulaSimulacao(ValorSimulacao(m.ValJur)));
    gSim->setItem(i, 3, CelulaSimulacao(ValorSimulacao(m.ValAmo)));
    gSim->setItem(i, 4, CelulaSimulacao(ValorSimulacao(m.ValSalDev)));
  }
  if (gSim->rowCount()) gSim->setCurrentCell(0, 0);
  eTotPre->setText(ValorSimulacao(s.totPre));
  eTotJur->setText(ValorSimulacao(s.totJur));
  eTotAmo->setText(ValorSimulacao(s.totAmo));
  eTotSalDev->setText(ValorSimulacao(s.totSalDev));
}

void tRelSimFin::ImprimirClick() {
  timer1->stop();
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
  timer1->start();
}

void tRelSimFin::Cabecalho() {
  tRelSof1& r = *relatorio_;
  CabecalhoNomeado(r, windowTitle(), kLarguraRelSimFin);
  int linha = r.texto.LinhaAtualTexto;
  if (!eCodDesImo->text().trimmed().isEmpty())
    CampoNomeado(r, 1, ++linha, QStringLiteral("Imóvel: ") + eCodDesImo->text().trimmed() + u' ' + eDesImo->text(),
                 QStringLiteral("ImovelCab"));
  const std::pair<const char*, QLineEdit*> filtros[] = {
      {"Valor........: ", eVal}, {"Valor Entrada: ", eValEnt}, {"Nº Parcelas..: ", eNumPar}, {"% Juros......: ", ePerJur}};
  for (const auto& [rotulo, edit] : filtros)
    if (!edit->text().trimmed().isEmpty())
      CampoNomeado(r, 1, ++linha, QString::fromUtf8(rotulo) + edit->text().trimmed(), QStringLiteral("ValCab"), 30);
  r.texto.LinhaAtualTexto = linha;
  linha = ReguaNomeada(r, kLarguraRelSimFin) + 1;
  CampoNomeado(r, 1, linha, QStringLiteral("Pre"), QStringLiteral("Pre"), 4);
  CampoNomeado(r, 5, linha, QStringLiteral("      Valor"), QStringLiteral("valor"), 13);
  CampoNomeado(r, 20, linha, QStringLiteral("      Juros"), QStringLiteral("juros"), 13);
  CampoNomeado(r, 35, linha, QStringLiteral("Amortização"), QStringLiteral("Amortiza"), 13);
  CampoNomeado(r, 50, linha, QStringLiteral("Sal.Devedor"), QStringLiteral("slDevedor"), 13);
  ReguaNomeada(r, kLarguraRelSimFin);
}

void tRelSimFin::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 12, kLarguraRelSimFin, nullptr);
  Cabecalho();
  const auto valores = [&r](int linha, const Decimal (&v)[4]) {
    const char* nomes[] = {"valor", "juros", "Amortiza", "slDevedor"};
    for (int i = 0; i < 4; ++i)
      CampoNomeado(r, 5 + 15 * i, linha, ValorSimulacao(v[i], 11), QString::fromLatin1(nomes[i]), 13);
  };
  const std::vector<MesSimulacao>& meses = simulacao_.meses;
  for (size_t i = 0; i < meses.size(); ++i) {
    const int linha = r.texto.LinhaAtualTexto + 1;
    CampoNomeado(r, 1, linha, QString::asprintf("%3d", meses[i].Pre), QStringLiteral("Pre"), 4);
    valores(linha, {meses[i].ValPre, meses[i].ValJur, meses[i].ValAmo, meses[i].ValSalDev});
    if (r.texto.EjetarPagina && i + 1 < meses.size()) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  if (!r.SeCabe(3)) {
    r.EjectTexto();
    Cabecalho();
  }
  const int linha = ReguaNomeada(r, kLarguraRelSimFin) + 1;
  CampoNomeado(r, 1, linha, QStringLiteral("Tot."), QStringLiteral("Total"), 4);
  valores(linha, {ConverterMoeda(eTotPre->text()), ConverterMoeda(eTotJur->text()), ConverterMoeda(eTotAmo->text()),
                  ConverterMoeda(eTotSalDev->text())});
  r.finalizar(true);
}
