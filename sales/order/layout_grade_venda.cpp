#include "sales/order/layout_grade_venda.h"

#include <QFontMetrics>
#include <QString>

std::vector<int> LargurasGradeVenda(const QFont& fonte, const OpcoesLayoutGradeVenda& o) {
  const int w = QFontMetrics(fonte).horizontalAdvance(QLatin1Char('M'));
  const auto largura = [w](int caracteres) { return w * caracteres + 4; };
  std::vector<int> l(21, 0);
  l[3] = largura(o.LarguraReferencia);
  l[4] = largura(o.LarguraDescricao);
  l[5] = largura(2);
  l[6] = largura(o.DigitosQuantidade);
  l[7] = largura(8);
  l[20] = o.DescontoItem ? largura(8) : 0;
  l[8] = largura(9);
  l[9] = o.Comissao ? largura(5) : 0;
  l[10] = o.Custo ? largura(8) : 0;
  l[11] = o.Custo ? largura(9) : 0;
  l[15] = o.Tamanho ? largura(3) : 0;
  l[16] = o.Cor ? largura(3) : 0;
  l[17] = o.Cor ? largura(20) : 0;
  return l;
}

bool CabeGradeVenda(const std::vector<int>& larguras, int larguraGrade) {
  int soma = 0;
  for (int l : larguras) soma += l + 1;
  return soma <= larguraGrade - 15;
}

int TamanhoFonteGradeVenda(QFont fonte, int inicial, int larguraGrade, const OpcoesLayoutGradeVenda& o) {
  int tamanho = inicial;
  // A font no grid could show stops the growth all the same.
  for (; tamanho < 72;) {
    fonte.setPointSize(tamanho);
    if (!CabeGradeVenda(LargurasGradeVenda(fonte, o), larguraGrade)) return tamanho == inicial ? inicial : tamanho - 1;
    ++tamanho;
  }
  return tamanho;
}

int DigitosFormatoQuantidade(const QString& formato) {
  const int inicio = formato.indexOf(QLatin1Char('%'));
  const int ponto = formato.indexOf(QLatin1Char('.'), inicio + 1);
  if (inicio < 0 || ponto < 0) return 0;
  return formato.mid(inicio + 1, ponto - inicio - 1).toInt();
}
