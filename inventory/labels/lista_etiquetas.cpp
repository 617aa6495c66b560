#include "inventory/labels/lista_etiquetas.h"

#include <QFontMetrics>
#include <QPainter>

#include "business/linha_etiqueta.h"
#include "foundation/geral/banco.h"
#include "foundation/sessao/sessao.h"
#include "inventory/labels/streams/itens_etiqueta.h"

QList<QPair<int, int>> ColunasListaEtiquetas(int tipo, bool variantes, int larguraReferencia) {
  if (tipo == kEtiquetaProdutos)
    return variantes ? QList<QPair<int, int>>{{1, 0}, {2, 5}, {3, larguraReferencia + 6}, {14, 56}, {12, 61}, {13, 66}, {5, 78}}
                     : QList<QPair<int, int>>{{1, 0}, {2, 5}, {3, larguraReferencia + 6}, {14, 56}, {4, 61}, {5, 64}, {6, 75}, {7, 79}};
  if (tipo == kEtiquetaEtapas)
    return variantes ? QList<QPair<int, int>>{{0, 0}, {5, 7}, {6, 20}, {2, 50}, {17, 56}, {4, 61}, {15, 80}, {16, 85}, {8, 97}}
                     : QList<QPair<int, int>>{{0, 0}, {5, 7}, {6, 20}, {2, 50}, {17, 56}, {4, 61}, {7, 80}, {8, 83}, {9, 94}, {10, 98}};
  return {{0, 0}, {2, 9}, {3, 46}};
}

void DelegadoListaEtiquetas::PintarTexto(QPainter& p, const QStyleOptionViewItem& o, const QString& linha,
                                         const QRect& texto) const {
  const QWidget* lista = o.widget;
  const int tipo = lista ? lista->property("tipoEtiqueta").toInt() : kEtiquetaProdutos;
  const QStringList f = SepararLinhaEtiqueta(linha, CamposLinhaEtiqueta(tipo));
  static const int referencia = [] {
    const int tamanho = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("codbar"));
    return tamanho > 0 ? tamanho : 23;
  }();
  const int m = QFontMetrics(o.font).horizontalAdvance(u'm');
  for (auto [campo, coluna] : ColunasListaEtiquetas(tipo, RegCli.Cadastro[EmpresaAtual].CadMer_Padrao, referencia))
    p.drawText(texto.adjusted(coluna * m, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, f.value(campo).trimmed());
}
