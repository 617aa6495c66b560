#include "production/planning/movplaven.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/ui/radiogroup.h"
#include "production/planning/explosao_composicao.h"
#include "production/planning/grafico_planejamento.h"
#include "production/planning/leitura_planejamento.h"
#include "production/planning/planejamento_producao.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_movplaven.h"

namespace {

const QString kFormatoSemana = QStringLiteral("dd/MM/yyyy");
constexpr int kFixasPlano = 5;  // code, reference, description, colour, size

QDate DataDigitadaPlano(const QLineEdit* e) { return ValidarData(e->text()) ? ConverterData(e->text()) : QDate(); }

// The five fixed columns (code, colour and size hidden) and the titles.
void FormatarGradePlano(QTableWidget* g, const QStringList& titulos) {
  for (int c = 0; c < titulos.size() && c < g->columnCount(); ++c) DefinirTitulo(g, c, titulos[c]);
  g->setColumnHidden(0, true), g->setColumnHidden(3, true), g->setColumnHidden(4, true);
  g->setColumnWidth(1, 100), g->setColumnWidth(2, 260);
}

void ReiniciarGradePlano(QTableWidget* g, int colunas, int linhas) {
  g->clear();
  g->setColumnCount(colunas);
  g->setRowCount(linhas);
}

void PreencherGradePlano(QTableWidget* g, const std::vector<LinhaPlanejamento>& linhas, const QString& formato) {
  g->setRowCount(int(linhas.size()));
  for (int l = 0; l < int(linhas.size()); ++l) {
    DefinirCelula(g, l, 0, QString::number(linhas[size_t(l)].cod));
    DefinirCelula(g, l, 1, linhas[size_t(l)].codBar);
    DefinirCelula(g, l, 2, linhas[size_t(l)].nome);
    for (size_t c = 0; c < linhas[size_t(l)].celulas.size(); ++c)
      if (linhas[size_t(l)].celulas[c]) DefinirCelula(g, l, kFixasPlano + int(c), FormatarValorItem(formato, *linhas[size_t(l)].celulas[c]));
  }
}

}  // namespace

TmovPlaVen::TmovPlaVen(QWidget* dono) : TForm(dono) {
  Ui::TmovPlaVen ui;
  ui.setupUi(this);
  eCodSecMer = ui.eCodSecMer, eCodMer = ui.eCodMer, eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, rgOrd = ui.rgOrd;
  Button1 = ui.Button1, pcPla = ui.pcPla, sg = ui.sg, sgNec = ui.sgNec, sgEst = ui.sgEst, sgSugCom = ui.sgSugCom;
  sgCenCus = ui.sgCenCus;
  rgOrd->SetItems({QStringLiteral("Referência"), QStringLiteral("Descrição")});
  rgOrd->SetItemIndex(1);
  grafico = new QChart;
  auto* vista = new QChartView(grafico, ui.tsTemPro);
  vista->setObjectName(QStringLiteral("dbcGrafico"));
  vista->setMinimumHeight(220);
  ui.tsTemPro->layout()->addWidget(vista);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(sg, &QTableWidget::cellChanged, this, [this](int l, int c) { sgSetEditText(l, c); });
  PrepararFormulario(*this);
  pcPla->setCurrentIndex(0);
}

TmovPlaVen::~TmovPlaVen() = default;

bool TmovPlaVen::LerProdutos() {
  QStringList condicoes;
  QVariantList valores;
  if (!eCodSecMer->Text().trimmed().isEmpty()) {
    valores << eCodSecMer->Text().trimmed().toInt();
    condicoes << QStringLiteral("mercador.codsecmer = $%1").arg(valores.size());
  }
  if (!eCodMer->Text().trimmed().isEmpty()) {
    valores << eCodMer->Text().trimmed();
    condicoes << QStringLiteral("mercador.codbar = $%1").arg(valores.size());
  }
  condicoes << QStringLiteral("secmer.tip = 0");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select mercador.cod, mercador.codbar, mercador.mer, mercador.codpad, mercador.codtam from mercador\n"
                     "left join secmer on secmer.cod = mercador.codsecmer\nwhere ") +
          condicoes.join(QStringLiteral(" and ")) +
          (rgOrd->ItemIndex() == 0 ? QStringLiteral("\norder by codbar, codpad, mercador.cod")
                                   : QStringLiteral("\norder by mer, codpad, mercador.cod")),
      valores);
  if (r.Linhas() == 0) return false;
  preenchendo_ = true;
  ReiniciarGradePlano(sg, kFixasPlano, r.Linhas());
  for (int l = 0; l < r.Linhas(); ++l)
    for (int c = 0; c < kFixasPlano; ++c) DefinirCelula(sg, l, c, TextoEm(r, l, c));
  preenchendo_ = false;
  return true;
}

void TmovPlaVen::Button1Click() {
  ReiniciarGradePlano(sg, kFixasPlano, 0);
  ReiniciarGradePlano(sgNec, kFixasPlano, 0);
  if (!LerProdutos()) return;
  DadosPlanejamento d;
  d.fim = DataDigitadaPlano(eDatFin);
  d.semanas = SemanasPlanejamento(DataDigitadaPlano(eDatIni), d.fim);
  for (int l = 0; l < sg->rowCount(); ++l)
    d.produtos.append({Celula(sg, l, 0).toInt(), Celula(sg, l, 1), Celula(sg, l, 2), Celula(sg, l, 3), Celula(sg, l, 4)});
  LerDadosPlanejamento(d);
  const Composicoes composicoes = Composicoes::Ler();
  d.composicoes = &composicoes;
  MostrarPlanejado(d);
  MostrarResultado(CalcularPlanejamento(d, kFormatoSemana));
}

void TmovPlaVen::MostrarPlanejado(const DadosPlanejamento& d) {
  preenchendo_ = true;
  sg->setColumnCount(kFixasPlano + int(d.semanas.size()));
  for (int w = 0; w < d.semanas.size(); ++w) {
    DefinirTitulo(sg, kFixasPlano + w, d.semanas[w].toString(kFormatoSemana));
    for (int l = 0; l < sg->rowCount(); ++l) {
      const auto plano = d.planejado.constFind({d.produtos[l].cod, d.semanas[w]});
      if (plano != d.planejado.cend()) DefinirCelula(sg, l, kFixasPlano + w, QString::number(*plano));
    }
  }
  FormatarGradePlano(sg, {QString(), QStringLiteral("Referência"), QStringLiteral("Produto"), QStringLiteral("CodPad"),
                QStringLiteral("CodTam")});
  preenchendo_ = false;
}

void TmovPlaVen::MostrarResultado(const ResultadoPlanejamento& r) {
  const int semanas = sg->columnCount() - kFixasPlano;
  const QStringList titulosMateriais = {QString(), QStringLiteral("Referência"), QStringLiteral("Matéria Prima"),
                                        QStringLiteral("CodPad"), QStringLiteral("CodTam")};
  for (QTableWidget* g : {sgNec, sgEst, sgCenCus}) {
    ReiniciarGradePlano(g, kFixasPlano + semanas, 0);
    for (int w = 0; w < semanas; ++w) DefinirTitulo(g, kFixasPlano + w, Titulo(sg, kFixasPlano + w));
  }
  PreencherGradePlano(sgNec, r.necessidade, QStringLiteral("%10.4f"));
  FormatarGradePlano(sgNec, titulosMateriais);
  PreencherGradePlano(sgEst, r.estoque, QStringLiteral("%10.4f"));
  FormatarGradePlano(sgEst, titulosMateriais);
  ReiniciarGradePlano(sgSugCom, kFixasPlano + int(r.titulosSugestao.size()), 0);
  for (int c = 0; c < r.titulosSugestao.size(); ++c) DefinirTitulo(sgSugCom, kFixasPlano + c, r.titulosSugestao[c]);
  PreencherGradePlano(sgSugCom, r.sugestao, QStringLiteral("%10.4n"));
  FormatarGradePlano(sgSugCom, QStringList(kFixasPlano));
  PreencherGradePlano(sgCenCus, r.horas, QStringLiteral("%10.4f"));
  FormatarGradePlano(sgCenCus, QStringList(kFixasPlano));
  PlotarGrafico();
}

void TmovPlaVen::PlotarGrafico() {
  QStringList semanas;
  for (int c = kFixasPlano; c < sgCenCus->columnCount(); ++c) semanas << Titulo(sgCenCus, c);
  QList<SerieHoras> centros;
  for (int l = 0; l < sgCenCus->rowCount(); ++l) {
    SerieHoras s{Celula(sgCenCus, l, 2), {}};
    for (int c = kFixasPlano; c < sgCenCus->columnCount(); ++c) {
      const std::optional<Decimal> v = Decimal::Ler(Celula(sgCenCus, l, c).trimmed());
      s.valores << (v ? v->ParaDouble() : 0.0);
    }
    centros << s;
  }
  PlotarGraficoPlanejamento(*grafico, semanas, centros);
}

// A whole number is kept for the product and week; any other text, an empty
// one included, removes what was kept.  The product's row is locked while
// the week's row is looked up, so two workstations never keep two rows.
void TmovPlaVen::sgSetEditText(int linha, int coluna) {
  if (preenchendo_ || coluna < kFixasPlano) return;
  const int codMer = Celula(sg, linha, 0).toInt();
  const QDate dat = QDate::fromString(Titulo(sg, coluna), kFormatoSemana);
  if (codMer == 0 || !dat.isValid()) return;
  const QString texto = Celula(sg, linha, coluna).trimmed();
  static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]{1,9}$"));
  TransacaoGuarda t;
  ExecutarMeu(QStringLiteral("select 1 from mercador where cod = $1 for update"), {codMer});
  if (inteiro.match(texto).hasMatch()) {
    const int qua = texto.toInt();
    const ResultadoPg r = ExecutarMeu(QStringLiteral("update plaven set qua = $3 where codmer = $1 and dat = $2 returning cod"),
                                      {codMer, dat, qua});
    if (r.Linhas() == 0)
      ExecutarMeu(QStringLiteral("insert into plaven (codmer, dat, qua) values ($1, $2, $3)"), {codMer, dat, qua});
  } else {
    ExecutarMeu(QStringLiteral("delete from plaven where codmer = $1 and dat = $2"), {codMer, dat});
  }
  t.Confirmar();
}
