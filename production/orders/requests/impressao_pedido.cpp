#include "production/orders/requests/impressao_pedido.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "foundation/mensagem.h"
#include "production/orders/requests/grade_pedido.h"
#include "reports/engine/saidas.h"

namespace {

// Screen pixels to printer dots at the printer's 300 dots per inch; other
// resolutions scale in proportion.
constexpr double EscalaTela = 3.16;
constexpr int RecuoNivelImpresso = 15;
const QColor AzulCabecalho(99, 157, 254);

struct FolhaPedido {
  QPainter& pintor;
  double escala;
  int alturaLinha = 0;
  int y = 0;
};

// The visible columns in the grid's order.
QList<int> ColunasVisiveisImpressas(const QTableWidget& sg) {
  QList<int> colunas;
  const QHeaderView* h = sg.horizontalHeader();
  for (int v = 0; v < h->count(); ++v) {
    const int c = h->logicalIndex(v);
    if (!sg.isColumnHidden(c) && sg.columnWidth(c) > 0) colunas << c;
  }
  return colunas;
}

void ImprimirLinha(FolhaPedido& f, const QTableWidget& sg, int linha, const QList<int>& colunas) {
  const bool produto = linha >= 0 && Celula(&sg, linha, ColunaPedido::Nivel) == QLatin1String("0000");
  QFont fonte(QStringLiteral("Courier New"), 8);
  fonte.setBold(linha < 0 || produto);
  f.pintor.setFont(fonte);
  const QColor fundo = linha < 0 ? AzulCabecalho : produto ? QApplication::palette().color(QPalette::Button) : Qt::white;
  int x = 0;
  for (int c : colunas) {
    const int largura = qRound(sg.columnWidth(c) * f.escala);
    QRect area(x, f.y, largura, f.alturaLinha);
    f.pintor.fillRect(area, fundo);
    QString texto = linha < 0 ? sg.horizontalHeaderItem(c)->text() : Celula(&sg, linha, c);
    if (linha >= 0 && c == ColunaPedido::Nome) {
      const int nivel = Celula(&sg, linha, ColunaPedido::Nivel).toInt();
      const int recuo = qRound(nivel * RecuoNivelImpresso * f.escala);
      const int lado = qRound(16 * f.escala);
      if (const QTableWidgetItem* i = sg.item(linha, c))
        i->icon().paint(&f.pintor, QRect(x + recuo, f.y + qRound(2 * f.escala), lado, lado));
      area.adjust(recuo + lado + qRound(2 * f.escala), 0, 0, 0);
    }
    f.pintor.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, texto);
    x += largura;
  }
  f.y += f.alturaLinha;
}

}  // namespace

bool ImprimirPedidoProducao(const QTableWidget& sg, const QString& numero) {
  try {
    PedidoSaidaGrafica pedido;
    pedido.titulo = QStringLiteral("Pedido de Produção");
    pedido.aplicarPapel = false;
    std::unique_ptr<SaidaGrafica> saida = AbrirSaidaGrafica(pedido);
    QPainter& pintor = saida->Pintor();
    FolhaPedido f{pintor, EscalaTela * saida->ResolucaoX() / 300.0};
    pintor.setFont(QFont(QStringLiteral("Arial"), 12));
    const int alturaTitulo = pintor.fontMetrics().height();
    pintor.drawText(0, pintor.fontMetrics().ascent(), QStringLiteral("Pedido de Produção nº: ") + numero);
    pintor.setFont(QFont(QStringLiteral("Courier New"), 8));
    f.alturaLinha = std::max(pintor.fontMetrics().height(), qRound(20 * f.escala));
    f.y = 3 * alturaTitulo;
    const QList<int> colunas = ColunasVisiveisImpressas(sg);
    const int fimPagina = qRound(saida->PapelMm().height() / 25.4 * saida->ResolucaoY());
    ImprimirLinha(f, sg, -1, colunas);
    for (int r = 0; r < sg.rowCount(); ++r) {
      if (f.y + f.alturaLinha > fimPagina) {
        saida->NovaPagina();
        f.y = 0;
        ImprimirLinha(f, sg, -1, colunas);
      }
      ImprimirLinha(f, sg, r, colunas);
    }
    saida->Terminar();
    return true;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro ao imprimir"), QString::fromUtf8(e.what()), 1, 1);
    return false;
  }
}
