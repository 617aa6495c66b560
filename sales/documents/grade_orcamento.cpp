#include "sales/documents/grade_orcamento.h"

#include <QFontMetrics>

std::vector<int> LargurasGradeOrcamento(const QFont& fonte, const ColunasGradeOrcamento& c) {
  const int m = QFontMetrics(fonte).horizontalAdvance(QLatin1Char('M'));
  const auto largura = [m](bool mostrada, int caracteres) { return mostrada ? m * caracteres + 4 : -1; };
  std::vector<int> l(18, -1);
  l[3] = largura(true, 13);
  l[4] = largura(true, c.Descricao);
  l[5] = largura(true, 2);
  l[6] = largura(true, c.Quantidade);
  l[7] = largura(true, c.Valor);
  l[8] = largura(true, 9);
  l[9] = 0;
  l[10] = largura(c.Custo, 8);
  l[11] = largura(c.Custo, 9);
  l[15] = largura(c.Tamanho, 3);
  l[16] = largura(c.Cor, 3);
  l[17] = largura(c.Cor, 20);
  return l;
}

int EspacoGradeOrcamento(const std::vector<int>& larguras) {
  int soma = 0;
  for (int l : larguras) soma += l + 1;
  return soma;
}

int TamanhoFonteGradeOrcamento(QFont fonte, int larguraGrade, const ColunasGradeOrcamento& c) {
  int tamanho = fonte.pointSize() > 0 ? fonte.pointSize() : 8;
  bool diminuiu = false;
  // A font no grid could show ends the growth all the same.
  while (tamanho < 72) {
    fonte.setPointSize(tamanho);
    const int espaco = EspacoGradeOrcamento(LargurasGradeOrcamento(fonte, c));
    if (espaco == larguraGrade) break;
    if (espaco < larguraGrade) {
      if (diminuiu) break;
      ++tamanho;
      continue;
    }
    if (tamanho < 8) break;
    --tamanho;
    diminuiu = true;
  }
  return tamanho;
}
