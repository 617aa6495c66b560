#include "shell/splash.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "foundation/ui/novolabe.h"

namespace {
QLabel* Rotulo(QWidget* pai, const char* nome) {
  auto* l = new QLabel(pai);
  l->setObjectName(QString::fromLatin1(nome));
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  return l;
}

TfEnt* atual = nullptr;

}  // namespace

TfEnt::TfEnt(std::function<void()> aoMostrar, QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("fEnt"));
  setWindowFlag(Qt::FramelessWindowHint);
  setFixedSize(400, 340);
  titulo_ = new tNovoLabel(this);
  titulo_->setObjectName(QStringLiteral("tNovoLabel3"));
  titulo_->setAlignment(Qt::AlignCenter);
  label3_ = Rotulo(this, "Label3");
  label8_ = Rotulo(this, "Label8");
  label9_ = Rotulo(this, "Label9");
  auto* layout = new QVBoxLayout(this);
  for (QWidget* w : {static_cast<QWidget*>(titulo_), static_cast<QWidget*>(label3_), static_cast<QWidget*>(label8_),
                     static_cast<QWidget*>(label9_)})
    layout->addWidget(w);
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
