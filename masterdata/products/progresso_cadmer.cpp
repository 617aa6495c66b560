#include "masterdata/products/progresso_cadmer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

JanelaProgressoCadMer::JanelaProgressoCadMer(const QString& titulo, bool& cancelar)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("fCalculando"));
  setWindowTitle(titulo);
  auto* layout = new QVBoxLayout(this);
  referencia = new QLabel(this);
  referencia->setObjectName(QStringLiteral("lRef"));
  barra = new QProgressBar(this);
  barra->setObjectName(QStringLiteral("gProgresso"));
  barra->setRange(0, 1);
  barra->setValue(0);
  bCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  lista = new QListWidget(this);
  lista->setObjectName(QStringLiteral("lbCorrecoes"));
  layout->addWidget(referencia);
  layout->addWidget(barra);
  layout->addWidget(bCancelar);
  layout->addWidget(lista);
  cancelar = false;
  QObject::connect(bCancelar, &QPushButton::clicked, this, [&cancelar] { cancelar = true; });
  resize(360, 320);
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
  show();
  QCoreApplication::processEvents();
}

void JanelaProgressoCadMer::Maximo(int total) {
  barra->setRange(0, std::max(total, 1));
  barra->setValue(0);
}

// Window messages are processed at every step: the window repaints and
// "Cancelar" is heard.
void JanelaProgressoCadMer::Avancar(int posicao) {
  barra->setValue(std::min(posicao, barra->maximum()));
  QCoreApplication::processEvents();
}

void JanelaProgressoCadMer::Mostrar(const QString& texto) {
  referencia->setText(texto);
  QCoreApplication::processEvents();
}

void JanelaProgressoCadMer::Acrescentar(const QString& linha) { lista->insertItem(0, linha); }

QStringList JanelaProgressoCadMer::Linhas() const {
  QStringList linhas;
  for (int n = 0; n < lista->count(); ++n) linhas << lista->item(n)->text();
  return linhas;
}
