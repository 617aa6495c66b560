// The requisition item report's text: heading with the filters, per
// reference the column header with its sizes and one line per colour and
// unit value, subtotals, totals and the table per cost centre.
#include <QTableWidget>

#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "production/planning/painel_filtro_requisicao.h"
#include "production/planning/relitereqmat.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

namespace {

constexpr int kPrimeiroTamanho = 15, kColunaTamanhos = 25, kLimiteTamanhos = 92;

QString CelulaImp(const QTableWidget* g, int l, int c) { return g->item(l, c) ? g->item(l, c)->text() : QString(); }
Decimal NumeroImp(const QTableWidget* g, int l, int c) { return ConverterMoeda(CelulaImp(g, l, c).trimmed()); }
QString TextoItemReq(const char* formato, const Decimal& v) { return FormatarValorItem(QString::fromLatin1(formato), v); }

}  // namespace

void tRelIteReqMat::Cabecalho() {
  tRelSof1& r = *relatorio_;
  CabecalhoPaginaRequisicao(r, windowTitle());
  pDad->ImprimirFiltros(r, true);
  r.ImprimeTexto(1, ++r.texto.LinhaAtualTexto, RegraDuplaRequisicao());
}

// The size columns of the pivot that the row's reference has, as many as
// the column header has room for (the item lines print the same ones, so
// no quantity runs into the quantity column).
QList<int> tRelIteReqMat::TamanhosImpressos(int linhaImp) const {
  QList<int> colunas;
  if (!RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho) return colunas;
  const QString ref = CelulaImp(sgImp, linhaImp, 1);
  for (int c = kPrimeiroTamanho; c < sgImp->columnCount(); ++c) {
    const QTableWidgetItem* titulo = sgImp->horizontalHeaderItem(c);
    if (!tamanhosReferencia_.contains({ref, titulo ? titulo->text() : QString()})) continue;
    if (kColunaTamanhos + 5 * colunas.size() >= kLimiteTamanhos) break;
    colunas << c;
  }
  return colunas;
}

void tRelIteReqMat::CabecalhoColunas(int linhaImp) {
  tRelSof1& r = *relatorio_;
  int& linha = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, ++linha, RegraFinaRequisicao());
  r.ImprimeTexto(1, ++linha, QStringLiteral("Referencia"));
  r.ImprimeTexto(15, linha, QStringLiteral("Mercadoria"));
  const QList<int> tamanhos = TamanhosImpressos(linhaImp);
  for (int i = 0; i < tamanhos.size(); ++i) {
    const QTableWidgetItem* titulo = sgImp->horizontalHeaderItem(tamanhos[i]);
    r.ImprimeTexto(kColunaTamanhos + 5 * i, linha, (titulo ? titulo->text() : QString()).rightJustified(5));
  }
  if (RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho && !avisouTamanhos_ && r.texto.PaginaTexto == 1) {
    int existentes = 0;
    for (int c = kPrimeiroTamanho; c < sgImp->columnCount(); ++c) {
      const QTableWidgetItem* titulo = sgImp->horizontalHeaderItem(c);
      existentes += tamanhosReferencia_.contains({CelulaImp(sgImp, linhaImp, 1), titulo ? titulo->text() : QString()});
    }
    if (existentes > tamanhos.size()) {
      avisouTamanhos_ = true;
      ExibirMensagem(QStringLiteral("Alguns tamanhos não serão impressos"),
                     QStringLiteral("Devido a grande quantidade de tamanhos nesse relatório, algumas quantidades por "
                                    "tamanho não serão exibidas"),
                     4, 1);
    }
  }
  r.ImprimeTexto(103, linha, QStringLiteral("     Qtd"));
  r.ImprimeTexto(112, linha, QStringLiteral("     Valor"));
  r.ImprimeTexto(123, linha, QStringLiteral("  VlrTotal"));
}

void tRelIteReqMat::LinhaReferencia(int linhaImp) {
  tRelSof1& r = *relatorio_;
  r.ImprimeTexto(1, ++r.texto.LinhaAtualTexto, CelulaImp(sgImp, linhaImp, 1));
  r.ImprimeTexto(15, r.texto.LinhaAtualTexto, CelulaImp(sgImp, linhaImp, 2).left(30));
}

void tRelIteReqMat::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kColunasRequisicao, nullptr);
  Cabecalho();
  int& linha = r.texto.LinhaAtualTexto;
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  const bool cores = empresa.CadMer_Padrao, grade = empresa.CadMer_Padrao || empresa.CadMer_Tamanho;
  const int n = sgImp->rowCount();
  Decimal quaRef, valRef, quaTot, valTot;
  for (int l = 0; l < n; ++l) {
    const QString ref = CelulaImp(sgImp, l, 1);
    const bool ultimaDaRef = l + 1 >= n || CelulaImp(sgImp, l + 1, 1) != ref;
    if (grade) {
      if (l == 0 || CelulaImp(sgImp, l - 1, 1) != ref) {
        CabecalhoColunas(l);
        LinhaReferencia(l);
      }
      ++linha;
      if (cores) r.ImprimeTexto(5, linha, CelulaImp(sgImp, l, 9));
      const QList<int> tamanhos = TamanhosImpressos(l);
      for (int i = 0; i < tamanhos.size(); ++i)
        r.ImprimeTexto(kColunaTamanhos + 5 * i, linha, CelulaImp(sgImp, l, tamanhos[i]));
    } else {
      if (l == 0) CabecalhoColunas(l);
      r.ImprimeTexto(1, ++linha, ref);
      r.ImprimeTexto(15, linha, CelulaImp(sgImp, l, 2).left(80));
    }
    const Decimal qua = NumeroImp(sgImp, l, 3), total = NumeroImp(sgImp, l, 6);
    r.ImprimeTexto(103, linha, TextoItemReq("%8n", qua));
    r.ImprimeTexto(112, linha, TextoItemReq("%10n", NumeroImp(sgImp, l, 5)));
    r.ImprimeTexto(123, linha, TextoItemReq("%10n", total));
    quaRef += qua, valRef += total, quaTot += qua, valTot += total;
    if (cores && ultimaDaRef) {
      r.ImprimeTexto(1, ++linha, QStringLiteral("Totais da Ref.:"));
      r.ImprimeTexto(101, linha, TextoItemReq("%10n", quaRef));
      r.ImprimeTexto(123, linha, TextoItemReq("%10n", valRef));
      r.ImprimeTexto(1, ++linha, RegraFinaRequisicao());
      quaRef = valRef = Decimal();
    }
    if (grade && ultimaDaRef) ++linha;
    if (r.texto.EjetarPagina && l + 1 < n) {
      r.EjectTexto();
      Cabecalho();
      if (grade && !ultimaDaRef) {
        CabecalhoColunas(l + 1);
        LinhaReferencia(l + 1);
      } else if (!grade) {
        CabecalhoColunas(l + 1);
      }
    }
  }
  if (!r.SeCabe(2)) {
    r.EjectTexto();
    Cabecalho();
  }
  linha += 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Totais:"));
  r.ImprimeTexto(101, linha, TextoItemReq("%10n", quaTot));
  r.ImprimeTexto(123, linha, TextoItemReq("%10n", valTot));
  ImprimirTotaisCentro();
  r.finalizar(true);
}

void tRelIteReqMat::ImprimirTotaisCentro() {
  tRelSof1& r = *relatorio_;
  LisDadCat.Imprimir(
      r, QStringLiteral("Totais por Categoria"),
      {{28, QStringLiteral("Quantidade")},
       {45, QStringLiteral("        Valor")},
       {60, QStringLiteral("  Valor Total")},
       {72, QStringLiteral("     Qtde.Ref")}},
      [this, &r](const TotalCentroCusto& t, int linha) {
        int referencias = 0;
        for (const auto& par : tQuaRef) referencias += par.first == t.codigo;
        r.ImprimeTexto(33, linha, QString::number(t.quantidade).rightJustified(5));
        r.ImprimeTexto(45, linha, TextoItemReq("%13n", t.valorVenda));
        r.ImprimeTexto(60, linha, TextoItemReq("%13n", t.valorTotal));
        r.ImprimeTexto(72, linha, QString::number(referencias).rightJustified(13));
      },
      [this] { Cabecalho(); });
}
