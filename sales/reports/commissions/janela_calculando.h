#pragma once
// The "Calculando..." window of the commission forms: the sale being worked
// on and a gauge, shown while it lives.
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "foundation/ui/contador.h"

class JanelaCalculandoComissao {
public:
  explicit JanelaCalculandoComissao(QWidget* dono) : janela_(new QWidget(dono, Qt::Dialog)) {
    janela_->setWindowTitle(QStringLiteral("Calculando..."));
    janela_->setObjectName(QStringLiteral("Calculando"));
    auto* l = new QVBoxLayout(janela_.get());
    l->addWidget(new QLabel(QStringLiteral("Processando Pedido:"), janela_.get()));
    venda_ = new QLabel(janela_.get());
    l->addWidget(venda_);
    contador_ = new tContador(janela_.get());
    l->addWidget(contador_);
    janela_->show();
  }
  void Avancar(int venda, int feitas, int total) {
    if (contador_->MaxValue() != total) contador_->SetMaxValue(total);
    venda_->setText(QString::number(venda));
    contador_->SetProgress(feitas);
    janela_->repaint();
  }

private:
  std::unique_ptr<QWidget> janela_;
  QLabel* venda_;
  tContador* contador_;
};
