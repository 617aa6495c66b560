#include "production/planning/relreqmat.h"

#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "production/planning/painel_filtro_requisicao.h"
#include "production/planning/totais_centro_custo.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_relreqmat.h"

tRelReqMat::tRelReqMat(QWidget* dono) : TForm(dono) {
  Ui::tRelReqMat ui;
  ui.setupUi(this);
  pDad = ui.pDad, bImp = ui.bImp;
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
  sqlReqMat = QStringLiteral(
      "select ReqMat.Cod, ReqMat.dat, ReqMat.CodPedPro, ReqMat.CodPedSai, ReqMat.CodCenCus, CenCus.CenCus, "
      "ReqMat.EntSai, ReqMat.Pen, ReqMat.CodCat, Sum(IteReqMa.Qua) Qua, Sum(IteReqMa.Qua*IteReqMa.Val) Val\n"
      "from IteReqMa left join ReqMat on ReqMat.cod  = IteReqMa.CodReqMat\n"
      "left join Mercador on Mercador.cod = IteReqMa.codmer\n"
      "left join CenCus on CenCus.cod = ReqMat.CodCenCus\n"
      "left join Categori on Categori.cod=ReqMat.codCat\n"
      "/*w*/\n"
      "group by ReqMat.Cod, ReqMat.dat, ReqMat.CodPedPro, ReqMat.CodPedSai, ReqMat.CodCenCus, CenCus.CenCus, "
      "ReqMat.EntSai, ReqMat.Pen, ReqMat.CodCat\n"
      "/*o*/");
}

tRelReqMat::~tRelReqMat() = default;

void tRelReqMat::bImpClick() {
  const CondicoesRequisicao c = pDad->Condicoes();
  const ResultadoPg r = ExecutarMeu(c.Montar(sqlReqMat, QStringLiteral("order by ReqMat.Cod")), c.Valores());
  linhas_.clear();
  for (int l = 0; l < r.Linhas(); ++l)
    linhas_.push_back({TextoEm(r, l, 0), TextoEm(r, l, 2), TextoEm(r, l, 3), TextoEm(r, l, 4), TextoEm(r, l, 5),
                       TextoEm(r, l, 6), QDate::fromString(TextoEm(r, l, 1), Qt::ISODate), DecimalEm(r, l, 9),
                       DecimalEm(r, l, 10)});
  // Nothing matches: the run ends silently.
  if (linhas_.empty()) return;
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini"),
                         [this] { ImprimeSof(); });
}

void tRelReqMat::Cabecalho() {
  tRelSof1& r = *relatorio_;
  CabecalhoPaginaRequisicao(r, windowTitle());
  pDad->ImprimirFiltros(r, false);
  int& linha = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, ++linha, RegraDuplaRequisicao());
  ++linha;
  const std::pair<int, const char*> titulos[] = {{1, "Cod"},           {11, "Data"}, {23, "OrdProd"},
                                                 {35, "Venda"},        {45, "Centro Custo"}, {87, "E/S"},
                                                 {91, "    VlrTotal"}, {104, "Qtde"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  r.ImprimeTexto(1, ++linha, RegraFinaRequisicao());
}

void tRelReqMat::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kColunasRequisicao, nullptr);
  Cabecalho();
  int& linha = r.texto.LinhaAtualTexto;
  Decimal valor, quantidade;
  TotaisCentroCusto centros;
  for (size_t i = 0; i < linhas_.size(); ++i) {
    const LinhaRelReqMat& l = linhas_[i];
    r.ImprimeTexto(1, ++linha, l.cod);
    r.ImprimeTexto(11, linha, l.dat.toString(QStringLiteral("dd/MM/yyyy")));
    r.ImprimeTexto(23, linha, l.codPedPro);
    r.ImprimeTexto(35, linha, l.codPedSai);
    r.ImprimeTexto(45, linha, l.cenCus);
    r.ImprimeTexto(88, linha, l.entSai);
    r.ImprimeTexto(91, linha, FormatarValorItem(QStringLiteral("%12n"), l.val));
    r.ImprimeTexto(104, linha, FormatarValorItem(QStringLiteral("%4.0f"), l.qua));
    const bool saida = SaidaRequisicao(l.entSai);
    const Decimal qua = saida ? -l.qua : l.qua, val = saida ? -l.val : l.val;
    valor += val, quantidade += qua;
    TotalCentroCusto& t = centros.De(l.codCenCus);
    t.quantidade += int(qua.Truncar(0).Bruto() / 10000);
    t.valorTotal += val;
    if (r.texto.EjetarPagina && i + 1 < linhas_.size()) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  r.ImprimeTexto(1, ++linha, RegraFinaRequisicao());
  r.ImprimeTexto(1, ++linha, QStringLiteral("Total:"));
  r.ImprimeTexto(91, linha, FormatarValorItem(QStringLiteral("%12n"), valor));
  r.ImprimeTexto(104, linha, FormatarValorItem(QStringLiteral("%4.0f"), quantidade));
  centros.Imprimir(r, QStringLiteral("Totais por Centro de Custo"),
                   {{28, QStringLiteral("Quantidade")}, {45, QStringLiteral("       Valor")}},
                   [&r](const TotalCentroCusto& t, int linhaCentro) {
                     r.ImprimeTexto(33, linhaCentro, QString::number(t.quantidade).rightJustified(5));
                     r.ImprimeTexto(45, linhaCentro, FormatarValorItem(QStringLiteral("%13n"), t.valorTotal));
                   },
                   [this] { Cabecalho(); });
  r.finalizar(true);
}
