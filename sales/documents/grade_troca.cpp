#include "sales/documents/grade_troca.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <utility>

#include "business/formulario_itens.h"
#include "foundation/sessao/sessao.h"

namespace {
bool ColunaOcultaGradeTroca(int coluna, bool cor, bool tamanho) {
  if (coluna <= 2 || (coluna >= 9 && coluna <= 14)) return true;
  if (coluna == 16 || coluna == 17) return !cor;
  if (coluna == 15) return !tamanho;
  return false;
}
}  // namespace

void FormatarGradeItensTroca(QTableWidget* itens, QTableWidget* totais, int larguraMercadoria, int larguraReferencia) {
  const tRegCliCad& modulos = RegCli.Cadastro[EmpresaAtual];
  ReduzirFonteGradesComCor({itens});
  const QFontMetrics medidas(itens->font());
  itens->verticalHeader()->setDefaultSectionSize(medidas.boundingRect(QStringLiteral("Mç")).height() + 4);
  const int fator = medidas.horizontalAdvance(QLatin1Char('M'));
  const std::pair<int, int> caracteres[] = {{3, larguraReferencia}, {4, larguraMercadoria}, {5, 2},  {6, 6},  {7, 8},
                                            {8, 9},  {15, 3},                {16, 3}, {17, 20}};
  totais->setFont(itens->font());
  totais->setColumnCount(itens->columnCount());
  for (QTableWidget* g : {itens, totais}) {
    for (const auto& [coluna, n] : caracteres) g->setColumnWidth(coluna, fator * n + 4);
    for (int c = 0; c < g->columnCount(); ++c)
      g->setColumnHidden(c, ColunaOcultaGradeTroca(c, modulos.CadMer_Padrao, modulos.CadMer_Tamanho));
  }
}
