#include "shell/splash.h"

#include <QApplication>
#include <QLabel>

#include "foundation/ui/novolabe.h"
#include "ui_splash.h"

namespace {
TfEnt* atual = nullptr;

}  // namespace

TfEnt::TfEnt(std::function<void()> aoMostrar, QWidget* dono) : TForm(dono) {
  setWindowFlag(Qt::FramelessWindowHint);
  Ui::TfEnt ui;
  ui.setupUi(this);
  titulo_ = ui.tNovoLabel3;
  label3_ = ui.Label3;
  label8_ = ui.Label8;
  label9_ = ui.Label9;
  CentralizarNaTela(*this);
  atual = this;
  OnShow = [this, aoMostrar](TForm&) {
    Escrever(titulo_, QStringLiteral("Zel.Kor - ") + QApplication::applicationName());
    if (aoMostrar) aoMostrar();
  };
}

TfEnt::~TfEnt() {
  if (atual == this) atual = nullptr;
}

TfEnt* TfEnt::Atual() { return atual; }

void TfEnt::Status(const QString& texto) { Escrever(label3_, texto); }
void TfEnt::Detalhe(const QString& texto) { Escrever(label8_, texto); }

void TfEnt::Escrever(QLabel* rotulo, const QString& texto) {
  rotulo->setText(texto);
  rotulo->repaint();
}
