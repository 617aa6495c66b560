#include "sales/reports/relpedsai.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <vector>

#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/reports/frame/formulario_relatorio.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/abas_relpedsai.h"
#include "sales/reports/formas_pagamento_venda.h"
#include "sales/reports/itens_venda_relatorio.h"
#include "sales/reports/resumo_vendedor.h"
#include "ui_relpedsai.h"

namespace {
enum ColunaRelPedSai {
  kMarcaRPS, kCodVenRPS, kVenRPS, kVendaRPS, kDataRPS, kCodCliRPS, kClienteRPS, kBrutoRPS, kTrocaRPS, kDifRPS,
  kDesAcrRPS, kLiquidoRPS, kQtdeRPS, kTipoRPS, kUfRPS, kCustoRPS, kPorLucRPS, kLucroRPS, kGuiaRPS, kCidadeRPS,
  kColunasRPS
};

QString ValorRPS(const char* formato, const Decimal& v) { return FormatarValorItem(QLatin1String(formato), v); }

// The share of a over b in percent, "%4.0f"; "   0" when b is 0.
QString PercentualRPS(const Decimal& a, const Decimal& b) {
  if (b == Decimal()) return QStringLiteral("   0");
  return ValorRPS("%4.0f", a * Decimal(100) / b);
}

Decimal AbsolutoRPS(const Decimal& v) { return v < Decimal() ? Decimal() - v : v; }

// The customer's field shown in the list comes from the installation's
// settings; only a real column of the customer table is taken.
QString CampoClienteRPS() {
  const QString campo =
      LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"), QStringLiteral("CampoRelPagRec"),
                  QStringLiteral("fan"))
          .trimmed();
  static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (!nome.match(campo).hasMatch() || !ExisteColuna(QStringLiteral("cliente"), campo)) return QStringLiteral("fan");
  return campo;
}
}  // namespace

tRelPedSai::tRelPedSai(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::tRelPedSai ui;
  ui.setupUi(this);
  PageControl1 = ui.PageControl1, PageControl2 = ui.PageControl2;
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, eNumMes = ui.eNumMes;
  cbDatPreFat = ui.cbDatPreFat, cbTip = ui.cbTip, cbForPag = ui.cbForPag;
  eCodCat = ui.eCodCat, eCodVen = ui.eCodVen, eCodCli = ui.eCodCli;
  rgSit = ui.rgSit, rgCalLuc = ui.rgCalLuc, rgPro = ui.rgPro, rgParEnt = ui.rgParEnt, lPro = ui.lPro;
  cbOrd = ui.cbOrd, sg = ui.sg, sgSom = ui.sgSom;
  Button1 = ui.Button1, Button4 = ui.Button4, bImpTud = ui.bImpTud, bImpTot = ui.bImpTot, Button5 = ui.Button5;
  rgSit->SetItems({QStringLiteral("Sem Financ."), QStringLiteral("Com Financ."), QStringLiteral("Ambos")});
  rgSit->SetItemIndex(2);
  rgCalLuc->SetItems({QStringLiteral("Custo"), QStringLiteral("Venda")});
  rgCalLuc->SetItemIndex(0);
  rgPro->SetItems({QStringLiteral("Pedente"), QStringLiteral("Concluída"), QStringLiteral("Ambas")});
  rgPro->SetItemIndex(2);
  rgParEnt->SetItems({QStringLiteral("Não"), QStringLiteral("Sim"), QStringLiteral("Ambas")});
  rgParEnt->SetItemIndex(2);
  cbOrd->addItems({QStringLiteral("Vendedor"), QStringLiteral("Código da  Venda"), QStringLiteral("Data Emissão"),
                   QStringLiteral("Data Faturamento"), QStringLiteral("Valor Líquido")});
  cbOrd->setCurrentIndex(-1);
  ordens_ = {QStringLiteral("order by vendedor.ven, pedsai.cod"), QStringLiteral("order by pedsai.cod"),
             QStringLiteral("order by pedsai.dat, pedsai.cod"), QStringLiteral("order by pedsai.datprefat"),
             QStringLiteral("order by pedsai.valliq, pedsai.cod")};

  filtraProducao =
      RegCli.Cadastro[EmpresaAtual].Producao && ExisteColuna(QStringLiteral("pedsai"), QStringLiteral("procon"));
  filtraEntrega = ExisteColuna(QStringLiteral("pedsai"), QStringLiteral("parent"));
  lPro->setVisible(filtraProducao);
  rgPro->setVisible(filtraProducao);
  rgParEnt->setVisible(filtraEntrega);
  camporel = CampoClienteRPS();
  eCodCli->SetCampoResposta(camporel);
  PageControl2->setCurrentIndex(0);
  // Per-sale quantities, costs and instalments come grouped, one statement
  // for the whole period.
  sql = QStringLiteral(
      "select\n"
      "PedSai.cod, PedSai.codcli, PedSai.codven, cliente.%1 nomcli, vendedor.ven, PedSai.dat, PedSai.datprefat,\n"
      "PedSai.ValBru, PedSai.ValDesTro, PedSai.ValLiq, PedSai.CodCat, PedSai.PorCom PorComPedSai, PedSai.NumMes,\n"
      "Vendedor.PorCom PorComVen, cidade.uf, cidade.cid, guia.gui, PedSai.ConRec,\n"
      "cliente.fan, PedSai.hor, regiao.reg, convenio.nom con, categori.cat, tipmar.nom tipmar,\n"
      "coalesce(ite.qua, 0) quaite, coalesce(ite.cus, 0) cusite, coalesce(tro.qua, 0) quatro,\n"
      "coalesce(tro.cus, 0) custro,\n"
      "case when rec.codped is not null then coalesce(rec.datven > PedSai.dat, false)\n"
      "  else coalesce(pp.dat > PedSai.dat, false) end prazo\n"
      "from PedSai\n"
      "left join cliente on cliente.cod = PedSai.codcli\n"
      "left join vendedor on vendedor.cod = PedSai.codven\n"
      "left join cidade on cidade.cod = cliente.codcid\n"
      "left join categori on categori.cod = pedsai.codcat\n"
      "left join guia on guia.cod = pedsai.codgui\n"
      "left join regiao on regiao.cod = cidade.codreg\n"
      "left join convenio on convenio.cod = pedsai.codcon\n"
      "left join tipmar on tipmar.cod = pedsai.codtipmar\n"
      "left join (select codped, sum(quaven) qua, sum(quaven * valcus) cus from itepedsa group by codped) ite\n"
      "  on ite.codped = PedSai.cod\n"
      "left join (select codtrodev, sum(qua) qua, sum(qua * valcus) cus from itetrode group by codtrodev) tro\n"
      "  on tro.codtrodev = PedSai.codtrodev\n"
      "left join (select r.codped, max(pr.datven) datven from receber r left join parrec pr on pr.codrec = r.cod\n"
      "  group by r.codped) rec on rec.codped = PedSai.cod\n"
      "left join (select codped, max(dat) dat from parped where tip = 'V' group by codped) pp on pp.codped = PedSai.cod\n"
      "/*w*/")
            .arg(camporel);
  PrepararFormulario(*this);
  // A remembered choice stands unless its filter is off here.
  if (!filtraProducao) rgPro->SetItemIndex(2);
  if (!filtraEntrega) rgParEnt->SetItemIndex(2);
  PageControl1->setCurrentIndex(0);
  const bool verFaturamento = VerificarPermissao(QStringLiteral("VisDatPreFat"), QStringLiteral("CadPedSai"));
  cbDatPreFat->setVisible(verFaturamento);
  if (!verFaturamento) cbDatPreFat->setChecked(false);
  if (CriarFormulario(CadPedSai)) CadPedSai->NaoFechar = true;
  pbVisCus = VerificarAcesso(QStringLiteral("VisValCus"), false);
  pbVisLuc = VerificarAcesso(QStringLiteral("VisLuc"), false);
  // Nothing to print before the first search.
  bImpTud->hide();
  bImpTot->hide();
  bImpTud->setProperty("Tag", 1);
  bImpTot->setProperty("Tag", 2);
  abas = new AbasRelPedSai(*this);
  itens = new ItensVendaRelatorio(this, sg, q, {pbVisCus, true});
  Button2 = new QPushButton(QStringLiteral("Enviar"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setToolTip(QStringLiteral("Enviar Pedidos para Fábrica"));
  Button3 = new QPushButton(this);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button2->hide();
  Button3->hide();
  connect(Button2, &QPushButton::clicked, this, [this] { itens->Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { itens->Button3Click(); });
  LigarQuadroRelatorio(*this, {sg, sgSom});
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  connect(bImpTud, &QPushButton::clicked, this, [this] { bImpTudClick(1); });
  connect(bImpTot, &QPushButton::clicked, this, [this] { bImpTudClick(2); });
  connect(sg, &QTableWidget::cellDoubleClicked, this, [this] { sgDblClick(); });
  MontarColunas();
  setWindowState(windowState() | Qt::WindowMaximized);
}

tRelPedSai::~tRelPedSai() {
  if (CadPedSai) {
    // Freed after the report, when whoever closes the windows has let go of
    // it too.
    CadPedSai->NaoFechar = false;
    CadPedSai->deleteLater();
  }
}

void tRelPedSai::MontarColunas() {
  ResumoVendedor::MontarColunas(sgSom, {pbVisCus, pbVisLuc, rgCalLuc->ItemIndex() == 1});
  struct Coluna {
    const char* impresso;
    const char* titulo;
    int largura;  // in "M"s; -1 hidden
  };
  const Coluna colunas[kColunasRPS] = {
      {"", "", 0},                         {"Cód", "Cód", 3},
      {"Vendedor", "Vendedor", 20},        {"Venda", "Venda", 7},
      {"Data    ", "Data", 10},            {"Cód", "Cód", 5},
      {"Cliente", "Cliente", 30},          {"    VlrBruto", "Valor Bruto", 12},
      {" VlrTroca", "Valor Troca", 9},     {"%Dif", "%Dif", 4},
      {"Desc/Acre", "Desc./Acrés.", 9},    {"VlrLiquid", "Valor Líquido", 9},
      {" Qtde", "Qtde", 5},                {"Tipo", "Tipo", 5},
      {"UF", "UF", 2},                     {" VlrCusto", "Valor Custo", pbVisCus ? 9 : -1},
      {"%Luc", "%Luc", pbVisLuc ? 6 : -1}, {"  VlrLucro", "Valor Lucro", pbVisLuc ? 10 : -1},
      {"Guia ", "Guia", 30},               {"Cidade", "Cidade", 30}};
  sg->setColumnCount(kColunasRPS);
  sg->setRowCount(1);
  sg->verticalHeader()->hide();
  const int m = sg->fontMetrics().horizontalAdvance(u'M');
  QList<QString> titulos;
  for (int c = 0; c < kColunasRPS; ++c) {
    sg->setItem(0, c, new QTableWidgetItem(QString::fromUtf8(colunas[c].impresso)));
    titulos << QString::fromUtf8(colunas[c].titulo);
    sg->setColumnHidden(c, colunas[c].largura < 0);
    sg->setColumnWidth(c, c == kMarcaRPS ? 13 : colunas[c].largura * m + 6);
  }
  TitularGradeImpressa(sg, titulos);
}

void tRelPedSai::LimparGrades() {
  LimparGradeRelatorio(sg);
  LimparGradeRelatorio(sgSom);
}

void tRelPedSai::MontarCondicoes(CondicoesRelatorio& c) {
  // No dates typed: no period and nothing to ask.
  const bool datado = !(QString(eDatIni->text()).remove(u'/').trimmed().isEmpty() &&
                        QString(eDatFin->text()).remove(u'/').trimmed().isEmpty());
  if (datado && ValidarIntervaloDatas(eDatIni, eDatFin, true))
    c.Periodo(cbDatPreFat->isChecked() ? QStringLiteral("PedSai.DatPreFat") : QStringLiteral("PedSai.Dat"),
              ConverterData(eDatIni->text()), ConverterData(eDatFin->text()));
  c.Codigos(eCodCat, QStringLiteral("PedSai.CodCat"));
  c.Codigos(eCodVen, QStringLiteral("PedSai.CodVen"));
  c.Codigos(eCodCli, QStringLiteral("PedSai.CodCli"));
  if (rgSit->ItemIndex() == 0) c.Condicao(QStringLiteral("and (PedSai.ConRec=0 or PedSai.ConRec is null)"));
  if (rgSit->ItemIndex() == 1) c.Condicao(QStringLiteral("and PedSai.ConRec=1"));
  if (filtraProducao && rgPro->ItemIndex() >= 0 && rgPro->ItemIndex() < 2)
    c.Condicao(QStringLiteral("and PedSai.ProCon=") + c.Valor(rgPro->ItemIndex()));
  if (filtraEntrega && rgParEnt->ItemIndex() >= 0 && rgParEnt->ItemIndex() < 2)
    c.Condicao(QStringLiteral("and PedSai.ParEnt=") + c.Valor(rgParEnt->ItemIndex()));
  c.ListaDigitada(QStringLiteral("trim(PedSai.NumMes)"), eNumMes->text());
}

void tRelPedSai::Button1Click() {
  PageControl1->setCurrentIndex(0);
  LimparGrades();
  MontarColunas();
  strNumMes.clear();
  vendas.clear();
  CondicoesRelatorio condicoes;
  MontarCondicoes(condicoes);
  AbrirConsultaQuadro(q, sql, condicoes, OrdemEscolhida(cbOrd, ordens_));
  const OpcoesResumoVendedor opcoes{pbVisCus, pbVisLuc, rgCalLuc->ItemIndex() == 1};
  ResumoVendedor resumo(opcoes);
  for (q->First(); !q->Eof(); q->Next()) {
    strNumMes += q->FieldByName(QStringLiteral("nummes"))->AsString();
    vendas.push_back(AdicionarLinha(*q));
    resumo.Somar(vendas.back());
    if (AoListarVenda) AoListarVenda(vendas.back());
  }
  resumo.Preencher(sgSom);
  AdicionarTotais(vendas);
  QList<int> codigos;
  for (const VendaRelatorio& v : vendas) codigos << v.cod;
  abas->Concluir(cbForPag->isChecked() ? SomarFormasPagamento(codigos)
                                       : std::vector<Decimal>(FormasPagamentoVenda().size()));
  bImpTud->show();
  bImpTot->show();
}

VendaRelatorio tRelPedSai::AdicionarLinha(TDataSet& d) {
  const auto campo = [&d](const char* nome) { return d.FieldByName(QLatin1String(nome)); };
  VendaRelatorio v;
  v.cod = campo("cod")->AsInteger();
  v.codCli = campo("codcli")->AsInteger();
  v.fan = campo("fan")->AsString();
  v.dat = campo("dat")->AsDate();
  v.hor = campo("hor")->IsNull() ? QString() : campo("hor")->AsString();
  v.uf = campo("uf")->AsString();
  v.cid = campo("cid")->AsString();
  v.gui = campo("gui")->AsString();
  v.reg = campo("reg")->AsString();
  v.con = campo("con")->AsString();
  v.cat = campo("cat")->AsString();
  v.tipMar = campo("tipmar")->AsString();
  v.numMes = campo("nummes")->AsString();
  v.custoItens = campo("cusite")->AsCurrency();
  v.codVen = campo("codven")->AsInteger();
  v.ven = campo("ven")->AsString();
  v.valBru = campo("valbru")->AsCurrency();
  v.valDesTro = campo("valdestro")->AsCurrency();
  v.valLiq = campo("valliq")->AsCurrency();
  v.quantidade = campo("quaite")->AsCurrency() - campo("quatro")->AsCurrency();
  v.custo = campo("cusite")->AsCurrency() - campo("custro")->AsCurrency();
  const bool vista = cbTip->isChecked() && !campo("prazo")->AsBoolean();
  v.prazo = !vista;
  const Decimal porCom =
      campo("porcompedsai")->IsNull() ? campo("porcomven")->AsCurrency() : campo("porcompedsai")->AsCurrency();
  v.comissao = v.valLiq * porCom / Decimal(100);
  const Decimal lucro = v.valLiq - v.custo;

  const int linha = sg->rowCount();
  sg->setRowCount(linha + 1);
  QStringList t(kColunasRPS);
  t[kMarcaRPS] = QStringLiteral(">");
  t[kCodVenRPS] = campo("codven")->AsString();
  t[kVenRPS] = v.ven;
  t[kVendaRPS] = campo("cod")->AsString();
  t[kDataRPS] = campo("dat")->AsDate().toString(QStringLiteral("dd/MM/yy"));
  t[kCodCliRPS] = campo("codcli")->AsString();
  t[kClienteRPS] = campo("nomcli")->AsString();
  t[kBrutoRPS] = ValorRPS("%12n", v.valBru);
  t[kTrocaRPS] = ValorRPS("%9n", v.valDesTro);
  const Decimal diferenca = v.valLiq + v.valDesTro - v.valBru;
  t[kDifRPS] = PercentualRPS(diferenca, AbsolutoRPS(v.valBru - v.valDesTro));
  t[kDesAcrRPS] = ValorRPS("%9n", diferenca);
  t[kLiquidoRPS] = ValorRPS("%9n", v.valLiq);
  t[kQtdeRPS] = ValorRPS("%5.0f", v.quantidade);
  t[kTipoRPS] = cbTip->isChecked() ? (vista ? QStringLiteral("Vista") : QStringLiteral("Prazo")) : QString();
  t[kUfRPS] = campo("uf")->AsString();
  if (pbVisCus) t[kCustoRPS] = ValorRPS("%9n", v.custo);
  if (pbVisLuc) {
    t[kPorLucRPS] = rgCalLuc->ItemIndex() == 1 ? PercentualRPS(lucro, v.valLiq) : PercentualRPS(lucro, v.custo);
    t[kLucroRPS] = ValorRPS("%10n", lucro);
  }
  t[kGuiaRPS] = campo("gui")->AsString();
  t[kCidadeRPS] = campo("cid")->AsString();
  for (int c = 0; c < kColunasRPS; ++c) sg->setItem(linha, c, new QTableWidgetItem(t[c]));
  return v;
}

void tRelPedSai::AdicionarTotais(const std::vector<VendaRelatorio>& vendas) {
  const int ultima = sg->rowCount();
  Decimal bruto, troca, liquido, custo;
  long long qtde = 0;
  for (const VendaRelatorio& v : vendas) {
    bruto += v.valBru;
    troca += v.valDesTro;
    liquido += v.valLiq;
    custo += v.custo;
    // The column's whole numbers, as the list shows them.
    qtde += qRound64(v.quantidade.ParaDouble());
  }
  const Decimal desAcr = liquido + troca - bruto;
  const Decimal lucro = liquido - custo;
  sg->setRowCount(ultima + 1);
  QStringList t(kColunasRPS);
  t[kMarcaRPS] = QStringLiteral("XXX");
  t[kVenRPS] = QStringLiteral("Soma");
  t[kDataRPS] = QString(8, u' ');
  t[kBrutoRPS] = ValorRPS("%12n", bruto);
  t[kTrocaRPS] = ValorRPS("%9n", troca);
  t[kDifRPS] = PercentualRPS(liquido + troca - bruto, AbsolutoRPS(bruto - troca));
  t[kDesAcrRPS] = ValorRPS("%9n", desAcr);
  t[kLiquidoRPS] = ValorRPS("%9n", liquido);
  t[kQtdeRPS] = QString::asprintf("%5lld", qtde);
  t[kUfRPS] = QString(2, u' ');
  if (pbVisCus) t[kCustoRPS] = ValorRPS("%9n", custo);
  if (pbVisLuc) {
    t[kPorLucRPS] = QString(4, u' ');
    t[kLucroRPS] = ValorRPS("%10n", lucro);
  }
  for (int c = 0; c < kColunasRPS; ++c) sg->setItem(ultima, c, new QTableWidgetItem(t[c]));
}

void tRelPedSai::AbrirVenda(const QString& codigo) {
  if (!CadPedSai && CriarFormulario(CadPedSai)) CadPedSai->NaoFechar = true;
  if (!CadPedSai) return;
  CadPedSai->AbrirNoCodigo = codigo;
  CadPedSai->ShowModal();
}

void tRelPedSai::sgDblClick() {
  const int linha = sg->currentRow();
  if (linha < 1 || !sg->item(linha, kVendaRPS) || sg->item(linha, kVendaRPS)->text().isEmpty()) return;
  if (!VerificarAcesso(QStringLiteral("CadPedSai"), true)) return;
  AbrirVenda(sg->item(linha, kVendaRPS)->text());
}

tcadPedSai* tRelPedSai::FormularioVenda() const { return CadPedSai; }

void tRelPedSai::Button5Click() { AbrirVenda(QStringLiteral("-1")); }
