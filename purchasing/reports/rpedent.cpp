#include "purchasing/reports/rpedent.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVariantMap>
#include <vector>

#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/order.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/quebras.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_rpedent.h"

namespace {
constexpr int kLarguraRelPedEnt = 132;
constexpr int kLinhasMinimasRelPedEnt = 6;

Decimal ValorCompraRel(TDataSet& q) {
  const auto v = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo))->AsCurrency(); };
  return v("valbru") + v("valimp") + v("valfre") - v("valdes");
}

long long QuantidadeCompraRel(TDataSet& q) { return qRound64(q.FieldByName(QStringLiteral("qua"))->AsCurrency().ParaDouble()); }
}  // namespace

trelPedEnt::trelPedEnt(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::trelPedEnt ui;
  ui.setupUi(this);
  eCodSecMer = ui.eCodSecMer, eCodMer = ui.eCodMer, eCodFor = ui.eCodFor, eCodCat = ui.eCodCat;
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, lbOrd = ui.lbOrd, bImp = ui.bImp;
  filtros_ = {eCodSecMer, eCodMer, eCodFor, eCodCat, eDatIni, eDatFin};
  lbOrd->SetItens({QStringLiteral("Forneced.Fan|Nome"), QStringLiteral("PedEnt.Dat|Data"),
                   QStringLiteral("PedEnt.CodFor|Código Fornecedor"), QStringLiteral("PedEnt.NumNot|Número Nota Fiscal")});
  lbOrd->AdicionarItem(QStringLiteral("mes|Mês/Ano"));
  sql = QStringLiteral(
      "select distinct\n"
      "  PedEnt.cod,\n"
      "  PedEnt.dat,\n"
      "  PedEnt.codfor,\n"
      "  to_char(PedEnt.dat, 'YYYY/MM') AS Mes,\n"
      "  PedEnt.numped,\n"
      "  PedEnt.numnot,\n"
      "  PedEnt.codcat,\n"
      "  Forneced.fan,\n"
      "  Categori.cat,\n"
      "  coalesce(PedEnt.ValBru, 0) ValBru,\n"
      "  coalesce(PedEnt.ValImp, 0) ValImp,\n"
      "  coalesce(PedEnt.ValFre, 0) ValFre,\n"
      "  coalesce(PedEnt.ValDes, 0) ValDes,\n"
      "  sum(itepeden.qua) qua\n"
      "from ItePedEn\n"
      "left join PedEnt on PedEnt.cod = ItePedEn.codped\n"
      "left join Forneced on Forneced.cod = PedEnt.codfor\n"
      "left join Categori on Categori.cod = PedEnt.codcat\n"
      "left join Mercador on Mercador.cod = ItePedEn.CodMer\n"
      "/*w*/\n"
      "group by PedEnt.cod, PedEnt.dat, PedEnt.codfor, PedEnt.numped, PedEnt.numnot, PedEnt.codcat, Forneced.fan,\n"
      "  Categori.cat, PedEnt.ValBru, PedEnt.ValImp, PedEnt.ValFre, PedEnt.ValDes\n"
      "/*o*/");
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
}

void trelPedEnt::bImpClick() {
  QStringList condicoes;
  QVariantMap valores;
  filtros_.Montar(condicoes, valores);
  AbrirConsultaRelatorio(q, MontarSqlRelatorio(sql, condicoes, lbOrd->OrdemSql()), valores);
  if (q->IsEmpty()) return;
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\relPedEnt.ini"), [this] { ImprimeSof(); });
}

void trelPedEnt::Cabecalho() {
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraRelPedEnt, filtros_.LinhasCabecalho(),
                             {{1, QStringLiteral("Cod")},
                              {7, QStringLiteral("Data")},
                              {19, QStringLiteral("Fornecedor")},
                              {60, QStringLiteral("Pedido")},
                              {77, QStringLiteral("N.Fiscal")},
                              {92, QStringLiteral("Categoria")},
                              {105, QStringLiteral("     Valor")},
                              {120, QStringLiteral("Qtde")}});
}

void trelPedEnt::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraRelPedEnt, q);
  Cabecalho();
  // One break level per ticked order item, named by its field.
  QStringList quebras;
  const QStringList itens = lbOrd->Itens();
  for (int i = 0; i < itens.size(); ++i)
    if (lbOrd->Checked(i)) quebras << itens[i].section(u'|', 0, 0).section(u'.', -1) + QLatin1Char('=');
  TotaisRel totais(1, std::vector<tSubTotRel>(static_cast<size_t>(std::max<qsizetype>(quebras.size(), 1))));
  const QStringList formatos{QStringLiteral("%10n")};
  const std::vector<int> colunas{105};
  Decimal totalValor;
  long long totalQuantidade = 0;
  const auto quebrarPagina = [&] {
    if (r.SeCabe(kLinhasMinimasRelPedEnt)) return;
    r.EjectTexto();
    Cabecalho();
  };
  for (q->First(); !q->Eof(); q->Next()) {
    quebrarPagina();
    if (!quebras.isEmpty()) {
      ImprimirSubTotais(r.texto, quebras, totais, *q, formatos, colunas);
      AtualizarQuebras(r.texto, quebras, totais, *q, {});
    }
    const Decimal valor = ValorCompraRel(*q);
    const long long quantidade = QuantidadeCompraRel(*q);
    if (!quebras.isEmpty()) SomarSubTotais(quebras, totais, std::vector<Decimal>{valor});
    const int linha = r.texto.LinhaAtualTexto + 1;
    const auto texto = [&](const char* campo) { return q->FieldByName(QLatin1String(campo))->AsString().trimmed(); };
    r.ImprimeTexto(1, linha, texto("cod"));
    r.ImprimeTexto(7, linha, q->FieldByName(QStringLiteral("dat"))->AsDate().toString(QStringLiteral("dd/MM/yy")));
    r.ImprimeTexto(19, linha, texto("codfor"));
    r.ImprimeTexto(24, linha, texto("fan").left(28));
    r.ImprimeTexto(60, linha, texto("numped"));
    r.ImprimeTexto(77, linha, texto("numnot"));
    r.ImprimeTexto(92, linha, texto("codcat"));
    r.ImprimeTexto(94, linha, texto("cat").left(7));
    r.ImprimeTexto(105, linha, FormatarValorItem(QStringLiteral("%10n"), valor));
    r.ImprimeTexto(120, linha, QString::asprintf("%4lld", quantidade));
    totalValor += valor;
    totalQuantidade += quantidade;
  }
  if (!quebras.isEmpty()) {
    quebrarPagina();
    ImprimirSubTotais(r.texto, quebras, totais, *q, formatos, colunas);
  }
  // Without quantity the average is 0.
  const Decimal medio = totalQuantidade ? totalValor / Decimal(static_cast<int>(totalQuantidade)) : Decimal();
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total:"));
  r.ImprimeTexto(38, linha, QStringLiteral("Tiket Médio:"));
  r.ImprimeTexto(50, linha, FormatarValorItem(QStringLiteral("%7n"), medio));
  r.ImprimeTexto(105, linha, FormatarValorItem(QStringLiteral("%12n"), totalValor));
  r.ImprimeTexto(120, linha, QString::asprintf("%4lld", totalQuantidade));
  r.finalizar(true);
}
