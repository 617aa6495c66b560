// The requisition's item grid and its totals row: titles, widths and font.
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include "business/formulario_itens.h"
#include "business/grade_celulas.h"
#include "foundation/geral/banco.h"
#include "foundation/sessao/sessao.h"
#include "production/orders/requisitions/cadreqmat.h"

namespace {

// Width in "M" widths of the grid font, plus kFolgaColuna pixels; a
// column without width is not shown.  The reference takes the size of the
// product's code field instead.
constexpr int kSemLargura = -1;
constexpr int kLarguraReferencia = -2;
constexpr int kFolgaColuna = 20;
constexpr int kFolgaReferencia = 15;

struct ColunaRequisicao {
  int coluna;
  const char* titulo;
  int largura;
};

const ColunaRequisicao kColunasRequisicao[] = {
    {0, "", kSemLargura},          {1, "", kSemLargura},         {2, "", kSemLargura},
    {3, "Referência", kLarguraReferencia}, {4, "Mercadoria", 60}, {5, "Uni", 2},
    {6, "Quant.", 12},             {7, "Vlr Unit", 8},           {8, "Vlr Total", 9},
    {9, "%Com", kSemLargura},      {10, "Vlr Cust", kSemLargura}, {11, "Vlr TotC", kSemLargura},
    {12, "", kSemLargura},         {13, "", kSemLargura},        {14, "", kSemLargura},
    {15, "Tam", 4},                {16, "Cód", 6},               {17, "Padrão", 20},
    {18, "Cod. Plano", 12},        {19, "Plano de Contas", 25},
};

}  // namespace

void tcadReqMat::PrepararGradeRequisicao() {
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  ReduzirFonteGradesComCor({sgIte, sgTot});
  const QFontMetrics fm(sgIte->font());
  const int m = fm.horizontalAdvance(QLatin1Char('M'));
  const int referencia = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("codbar"));
  const auto oculta = [&](const ColunaRequisicao& c) {
    if (c.largura == kSemLargura) return true;
    if (c.coluna == 15) return !empresa.CadMer_Tamanho;
    if (c.coluna == 16 || c.coluna == 17) return !empresa.CadMer_Padrao;
    // The chart-of-accounts columns have titles and contents only where the items carry the entry.
    if (c.coluna == 18 || c.coluna == 19) return !PlaConIte;
    return false;
  };
  for (const ColunaRequisicao& c : kColunasRequisicao) {
    const int largura = c.largura == kLarguraReferencia ? referencia * m + kFolgaReferencia : c.largura * m + kFolgaColuna;
    for (QTableWidget* g : {sgIte, sgTot}) {
      g->setColumnHidden(c.coluna, oculta(c));
      if (c.largura != kSemLargura) g->setColumnWidth(c.coluna, largura);
    }
    const bool titulado = (c.coluna != 18 && c.coluna != 19) || PlaConIte;
    DefinirTitulo(sgIte, c.coluna, titulado ? QString::fromUtf8(c.titulo) : QString());
  }
  for (QTableWidget* g : {sgIte, sgTot}) g->verticalHeader()->setDefaultSectionSize(fm.height() + 4);
  sgTot->setFixedHeight(fm.height() + 4 + 12);
}
