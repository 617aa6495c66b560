#include "sales/reports/abas_relpedsai.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPieSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/datas/datas.h"
#include "foundation/mensagem.h"
#include "foundation/ui/paineis.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/reports/formas_pagamento_venda.h"
#include "sales/reports/relpedsai.h"
#include "sales/reports/resumos_venda.h"

namespace {
QString ValorARP(const Decimal& v) { return FormatarValorItem(QStringLiteral("%.2n"), v); }
// "0.00" and "0.0000": no thousands separator.
QString DecimaisARP(const Decimal& v, int casas) {
  return FormatarValorItem(QStringLiteral("%.%1f").arg(casas), v);
}

QList<QStringList> LinhasGrupoARP(const std::vector<TotalGrupo>& grupos, bool comUf) {
  QList<QStringList> linhas;
  for (const TotalGrupo& g : grupos) {
    QStringList l = {g.chave};
    if (comUf) l << g.uf;
    l << ValorARP(g.valVen) << DecimaisARP(g.porCon, 4);
    linhas << l;
  }
  return linhas;
}

QTableWidget* NovaGradeARP(QWidget* pai) {
  auto* grade = new QTableWidget(pai);
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->verticalHeader()->hide();
  return grade;
}

const QString kClientesARP = QStringLiteral("Total por Cliente");
const QString kHorarioARP = QStringLiteral("Horário das Vendas");
const QString kMesAnoARP = QStringLiteral("Total por mês/ano");
}  // namespace

void PreencherGradeResumo(QTableWidget* grade, const QStringList& titulos, const QList<QStringList>& linhas) {
  grade->clear();
  grade->setColumnCount(titulos.size());
  grade->setHorizontalHeaderLabels(titulos);
  grade->setRowCount(linhas.size());
  for (int l = 0; l < linhas.size(); ++l)
    for (int c = 0; c < titulos.size(); ++c) {
      auto* item = new QTableWidgetItem(linhas[l].value(c));
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grade->setItem(l, c, item);
    }
  grade->resizeColumnsToContents();
}

GrupoAba GrupoDaAba(const QString& legenda) {
  static const struct {
    const char* legenda;
    QString VendaRelatorio::*campo;
    const char *titulo, *valor;
  } grupos[] = {{"Total por Estado", &VendaRelatorio::uf, "UF", "Vlr Venda"},
                {"Total Por Guia", &VendaRelatorio::gui, "Guia", "Vlr Venda"},
                {"Total por Região de Venda", &VendaRelatorio::reg, "Região", "Vlr Venda"},
                {"Total por Região Geográfica", &VendaRelatorio::reg, "Região", "Vlr Venda"},
                {"Total por Convênio", &VendaRelatorio::con, "Convênio", "Vlr Venda"},
                {"Total por Categoria", &VendaRelatorio::cat, "Categoria", "Vlr Vendas"},
                {"Total po Marketing", &VendaRelatorio::tipMar, "Marketing", "Vlr Venda"},
                {"Total por Cliente", &VendaRelatorio::fan, "Cliente", "Vlr Venda"}};
  for (const auto& g : grupos)
    if (legenda == QString::fromUtf8(g.legenda))
      return {g.campo, QString::fromUtf8(g.titulo), QString::fromUtf8(g.valor)};
  return {};
}

const QStringList& AbasRelPedSai::Legendas() {
  static const QStringList legendas = {
      QStringLiteral("Resumo por Forma de Pagamento"), QStringLiteral("Contribuição por Cliente"),
      QStringLiteral("Total por Estado"),              QStringLiteral("Total Por Guia"),
      QStringLiteral("Total por Região de Venda"),     QStringLiteral("Total por Região Geográfica"),
      QStringLiteral("Total por Convênio"),            QStringLiteral("Total por Cidade"),
      kMesAnoARP,                                      kHorarioARP,
      QStringLiteral("Total por Categoria"),           QStringLiteral("Vendas por Cliente"),
      QStringLiteral("Total po Marketing"),            kClientesARP,
      QStringLiteral("Comandas/Mesas"),                QStringLiteral("Total por Dia")};
  return legendas;
}

AbasRelPedSai::AbasRelPedSai(tRelPedSai& form) : QObject(&form), form_(form) {
  const auto grupo = [this](const QString& legenda) {
    const GrupoAba g = GrupoDaAba(legenda);
    const QStringList titulos = {g.titulo, g.tituloValor, QStringLiteral("% Contrib.")};
    CriarAba(legenda, titulos, [this, g, titulos](QTableWidget* grade) {
      const auto campo = g.campo;
      PreencherGradeResumo(
          grade, titulos,
          LinhasGrupoARP(TotaisPorGrupo(form_.vendas, [campo](const VendaRelatorio& v) { return v.*campo; }), false));
    });
  };
  CriarAba(Legendas()[0], {QStringLiteral("Forma de Pagamento"), QStringLiteral("Vlr")}, nullptr);
  const QStringList tituloContribuicao = {QStringLiteral("Cliente"), QStringLiteral("Vlr Contribuição"),
                                          QStringLiteral("Classe"), QStringLiteral("% Contrib.")};
  CriarAba(Legendas()[1], tituloContribuicao, [this, tituloContribuicao](QTableWidget* g) {
    QList<QStringList> linhas;
    for (const ContribuicaoCliente& c : ContribuicaoPorCliente(form_.vendas))
      linhas << QStringList{c.cli, DecimaisARP(c.valCon, 2), c.cla, DecimaisARP(c.porCon, 2)};
    PreencherGradeResumo(g, tituloContribuicao, linhas);
  });
  grupo(Legendas()[2]);
  grupo(Legendas()[3]);
  grupo(Legendas()[4]);
  grupo(Legendas()[5]);
  grupo(Legendas()[6]);
  const QStringList tituloCidade = {QStringLiteral("Cidade"), QStringLiteral("UF"), QStringLiteral("Vlr Venda"),
                                    QStringLiteral("% Contrib.")};
  CriarAba(Legendas()[7], tituloCidade, [this, tituloCidade](QTableWidget* g) {
    PreencherGradeResumo(g, tituloCidade, LinhasGrupoARP(TotaisPorCidade(form_.vendas), true));
  });
  CriarAba(kMesAnoARP, {QStringLiteral("Mês")}, [this](QTableWidget* g) { CalcularMesAno(g); });
  const QStringList tituloHora = {QStringLiteral("Período(Hora)"), QStringLiteral("Vendas")};
  CriarAba(kHorarioARP, tituloHora, [this, tituloHora](QTableWidget* g) {
    QList<QStringList> linhas;
    for (const FluxoHora& h : FluxoPorHora(form_.vendas)) linhas << QStringList{h.perVen, QString::number(h.numVen)};
    PreencherGradeResumo(g, tituloHora, linhas);
  });
  grupo(Legendas()[10]);
  const QStringList tituloVenCli = {QStringLiteral("Tipo"), QStringLiteral("Tot. Vendas")};
  CriarAba(Legendas()[11], tituloVenCli, [this, tituloVenCli](QTableWidget* g) {
    QList<QStringList> linhas;
    for (const TotalTipo& t : VendasPorCliente(form_.vendas)) linhas << QStringList{t.tipo, ValorARP(t.totVen)};
    PreencherGradeResumo(g, tituloVenCli, linhas);
  });
  grupo(Legendas()[12]);
  grupo(kClientesARP);
  CriarAba(Legendas()[14], {QStringLiteral("Comandas/Mesas")}, [this](QTableWidget* g) {
    QList<QStringList> linhas;
    QStringList numeros;
    for (const VendaRelatorio& v : form_.vendas) numeros << v.numMes;
    for (const QString& s : CondensarComandas(numeros)) linhas << QStringList{s};
    PreencherGradeResumo(g, {QStringLiteral("Comandas/Mesas")}, linhas);
  });
  const QStringList tituloDia = {QStringLiteral("Data"), QStringLiteral("Valor Bruto"),
                                 QStringLiteral("Valor Líquido")};
  CriarAba(Legendas()[15], tituloDia, [this, tituloDia](QTableWidget* g) {
    QList<QStringList> linhas;
    for (const TotalDia& d : TotaisPorDia(form_.vendas))
      linhas << QStringList{d.dat.toString(QStringLiteral("dd/MM/yyyy")), ValorARP(d.valBru), ValorARP(d.valLiq)};
    PreencherGradeResumo(g, tituloDia, linhas);
  });

  // The grid's own menu: "Visualizar" > "Graficamente".
  QTableWidget* clientes = Grade(kClientesARP);
  clientes->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* visualizar = new QAction(QStringLiteral("Visualizar"), clientes);
  auto* menu = new QMenu(clientes);
  QAction* graficamente = menu->addAction(QStringLiteral("Graficamente"));
  graficamente->setObjectName(QStringLiteral("Visualizar1"));
  connect(graficamente, &QAction::triggered, this, [this] { Visualizar1Click(); });
  visualizar->setMenu(menu);
  clientes->addAction(visualizar);
  QTableWidget* horas = Grade(kHorarioARP);
  horas->setObjectName(QStringLiteral("dbgFluVen"));
  connect(horas, &QTableWidget::cellDoubleClicked, this, [this](int linha) { dbgFluVenDblClick(linha); });
  connect(form_.PageControl1, &QTabWidget::currentChanged, this, [this](int i) { AbaAberta(i); });
}

void AbasRelPedSai::CriarAba(const QString& legenda, const QStringList& titulos,
                             std::function<void(QTableWidget*)> calcular) {
  auto* pagina = new QWidget;
  auto* layout = new QVBoxLayout(pagina);
  QTableWidget* grade = NovaGradeARP(pagina);
  layout->addWidget(grade);
  PreencherGradeResumo(grade, titulos, {});
  form_.PageControl1->addTab(pagina, legenda);
  abas_.push_back({legenda, grade, std::move(calcular), false});
}

QTableWidget* AbasRelPedSai::Grade(const QString& legenda) const {
  for (const Aba& a : abas_)
    if (a.legenda == legenda) return a.grade;
  return nullptr;
}

bool AbasRelPedSai::Calculada(const QString& legenda) const {
  for (const Aba& a : abas_)
    if (a.legenda == legenda) return a.calculada;
  return false;
}

void AbasRelPedSai::Concluir(const std::vector<Decimal>& formasPagamento) {
  formas = formasPagamento;
  for (Aba& a : abas_) {
    a.calculada = false;
    QStringList titulos;
    for (int c = 0; c < a.grade->columnCount(); ++c)
      titulos << (a.grade->horizontalHeaderItem(c) ? a.grade->horizontalHeaderItem(c)->text() : QString());
    PreencherGradeResumo(a.grade, titulos, {});
  }
  QList<QStringList> linhas;
  for (int i = 0; i < FormasPagamentoVenda().size(); ++i)
    linhas << QStringList{FormasPagamentoVenda()[i], DecimaisARP(formasPagamento.at(i), 2)};
  PreencherGradeResumo(abas_.front().grade, {QStringLiteral("Forma de Pagamento"), QStringLiteral("Vlr")}, linhas);
  abas_.front().calculada = true;
}

void AbasRelPedSai::AbaAberta(int indice) {
  form_.bImpTot->setText(QStringLiteral("Imp. ") + form_.PageControl1->tabText(indice));
  const QString legenda = form_.PageControl1->tabText(indice);
  for (Aba& a : abas_) {
    if (a.legenda != legenda || !a.calcular) continue;
    a.calcular(a.grade);
    a.calculada = true;
  }
}

void AbasRelPedSai::CalcularMesAno(QTableWidget* grade) {
  QDate inicio, fim;
  if (!LerData(form_.eDatIni->text(), inicio)) {
    ExibirMensagem(QStringLiteral("Intervalo de datas não informado"),
                   QStringLiteral("Para listar Totais por Mês/Ano é necessário informar um período"), 1, 1);
    PreencherGradeResumo(grade, {QStringLiteral("Mês")}, {});
    return;
  }
  LerData(form_.eDatFin->text(), fim);
  const TotaisMesAno t = TotaisPorMesAno(form_.vendas, inicio.year(), fim.isValid() ? fim.year() : inicio.year());
  QStringList titulos = {QStringLiteral("Mês")};
  for (int ano : t.anos) titulos << QStringLiteral("Ano%1").arg(ano);
  QList<QStringList> linhas;
  for (const TotaisMesAno::Linha& l : t.linhas) {
    QStringList linha = {l.mes};
    for (const Decimal& v : l.valores) linha << ValorARP(v);
    linhas << linha;
  }
  PreencherGradeResumo(grade, titulos, linhas);
}

void AbasRelPedSai::dbgFluVenDblClick(int linha) {
  if (linha < 0 || linha >= 24) return;
  QTableWidget* horas = Grade(kHorarioARP);
  const QString periodo = horas->item(linha, 0) ? horas->item(linha, 0)->text() : QString();
  QList<QStringList> vendas;
  for (const VendaRelatorio& v : form_.vendas) {
    if (HoraDaVenda(v) != linha) continue;
    vendas << QStringList{v.hor, QString::number(v.cod), v.dat.toString(QStringLiteral("dd/MM/yyyy")),
                          QString::number(v.codCli), v.fan, ValorARP(v.valBru), ValorARP(v.valLiq)};
  }
  QWidget painel(&form_);
  painel.setObjectName(QStringLiteral("pDetFluVen"));
  auto* layout = new QVBoxLayout(&painel);
  layout->addWidget(new QLabel(QStringLiteral("Total do período ") + periodo, &painel));
  layout->addWidget(new QLabel(QStringLiteral("Número de vendas: %1").arg(vendas.size()), &painel));
  QTableWidget* grade = NovaGradeARP(&painel);
  grade->setObjectName(QStringLiteral("dbgTotHorVen"));
  PreencherGradeResumo(grade,
                       {QStringLiteral("Horário"), QStringLiteral("Venda"), QStringLiteral("Data"),
                        QStringLiteral("Cód. Cliente"), QStringLiteral("Fantasia"), QStringLiteral("Valor Bruto"),
                        QStringLiteral("Valor Líquido")},
                       vendas);
  grade->setMinimumSize(700, 300);
  layout->addWidget(grade);
  auto* fechar = new QPushButton(QStringLiteral("Fechar"), &painel);
  layout->addWidget(fechar);
  LigarBotoesPainel(fechar, nullptr);
  ExibirPainelModal(&painel, QStringLiteral("Detalhe do fluxo de vendas"), QStringLiteral("fDetFluVen"));
}

void AbasRelPedSai::Visualizar1Click() {
  if (!Calculada(kClientesARP)) return;
  std::vector<TotalGrupo> clientes = TotaisPorGrupo(form_.vendas, [](const VendaRelatorio& v) { return v.fan; });
  const DivisaoClientes divisao = DividirClientes(std::move(clientes));
  QWidget painel(&form_);
  painel.setObjectName(QStringLiteral("pGrafico"));
  painel.setFixedHeight(500);
  auto* layout = new QHBoxLayout(&painel);
  const auto grafico = [&](const QString& titulo, const std::vector<TotalGrupo>& linhas, const QString& nome) {
    auto* serie = new QPieSeries;
    for (const TotalGrupo& g : linhas) serie->append(g.chave.left(20), g.valVen.ParaDouble());
    serie->setLabelsVisible(false);
    auto* chart = new QChart;
    chart->setTitle(titulo);
    chart->addSeries(serie);
    chart->legend()->setAlignment(Qt::AlignRight);
    auto* vista = new QChartView(chart, &painel);
    vista->setObjectName(nome);
    vista->setFrameShape(QFrame::NoFrame);
    vista->setMinimumWidth(450);
    layout->addWidget(vista);
  };
  grafico(QStringLiteral("Vendas de Maior Valor"), divisao.maior, QStringLiteral("Chart1"));
  grafico(QStringLiteral("Vendas de Menor Valor"), divisao.menor, QStringLiteral("Chart2"));
  ExibirPainelModal(&painel, QStringLiteral("total por cliente"), QStringLiteral("fGrafico"));
}
