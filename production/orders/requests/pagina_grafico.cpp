#include "production/orders/requests/pagina_grafico.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>

#include "production/orders/requests/cadpedpro.h"
#include "production/orders/requests/transferencias_pedido.h"

namespace {

constexpr int LarguraEtapa = 100;

void Esvaziar(QFrame* faixa) {
  QLayout* l = faixa->layout();
  while (QLayoutItem* item = l->takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

QProgressBar* Medidor(QFrame* faixa, const QString& etapa, const QColor& cor, int largura, int maximo, int valor) {
  auto* b = new QProgressBar(faixa);
  b->setObjectName(QStringLiteral("qt_medidor"));
  b->setFixedWidth(largura);
  b->setMinimum(0);
  // A maximum of 0 would make the gauge a busy indicator.
  b->setMaximum(std::max(maximo, 1));
  b->setValue(std::min(valor, maximo));
  b->setFormat(QString::number(valor));
  b->setToolTip(etapa);
  QPalette p = b->palette();
  p.setColor(QPalette::Highlight, cor);
  b->setPalette(p);
  b->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: %1; }").arg(cor.name()));
  faixa->layout()->addWidget(b);
  return b;
}

}  // namespace

PaginaGrafico::PaginaGrafico(TcadPedPro& form) : QObject(&form), form_(form) {}

void PaginaGrafico::Mostrar(int codPedPro) {
  for (QFrame* f : {form_.pEta, form_.pEnv, form_.pRec}) Esvaziar(f);
  if (!codPedPro) return;
  const GraficoProducao g = GraficoDoPedido(codPedPro);
  for (const AndamentoEtapa& e : g.etapas) {
    auto* legenda = new QLabel(e.etapa, form_.pEta);
    legenda->setObjectName(QStringLiteral("qt_etapa"));
    // A long stage name widens its column rather than being cut.
    const int largura = std::max(LarguraEtapa, legenda->sizeHint().width());
    legenda->setFixedWidth(largura);
    legenda->setAlignment(Qt::AlignCenter);
    legenda->setToolTip(e.etapa);
    form_.pEta->layout()->addWidget(legenda);
    Medidor(form_.pEnv, e.etapa, Qt::red, largura, g.maximo, e.enviado);
    Medidor(form_.pRec, e.etapa, Qt::green, largura, g.maximo, e.recebido);
  }
  for (QFrame* f : {form_.pEta, form_.pEnv, form_.pRec})
    static_cast<QHBoxLayout*>(f->layout())->addStretch(1);
}
