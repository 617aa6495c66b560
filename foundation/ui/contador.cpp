#include "foundation/ui/contador.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {
QLabel* Legenda(QWidget* pai, const char* nome) {
  auto* l = new QLabel(pai);
  l->setObjectName(QLatin1String(nome));
  l->move(10, 0);
  l->hide();
  return l;
}
}  // namespace

tContador::tContador(QWidget* dono) : QFrame(dono) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  resize(217, 93);
  if (dono) move((dono->width() - width()) / 2, (dono->height() - height()) / 2);

  fPanel = new QFrame(this);
  fPanel->setObjectName(QStringLiteral("fPanel"));
  fPanel->setFrameStyle(QFrame::Box | QFrame::Raised);
  fPanel->setLineWidth(2);
  fPanel->setGeometry(7, 7, 201, 51);
  fGauge = new QProgressBar(fPanel);
  fGauge->setObjectName(QStringLiteral("fGauge"));
  fGauge->setGeometry(fPanel->contentsRect());
  fGauge->setTextVisible(false);
  fGauge->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: navy; }"));
  fGauge->setRange(0, fMaxValue);
  fGauge->setValue(fProgress);

  fCaption1 = Legenda(this, "fCaption1");
  fCaption2 = Legenda(this, "fCaption2");
  fButton = new QPushButton(QStringLiteral("Cancelar"), this);
  fButton->setObjectName(QStringLiteral("fButton"));
  fButton->setGeometry(70, 0, 75, 25);
  fButton->hide();
  connect(fButton, &QPushButton::clicked, this, [this] { fCancel = true; });
  Dispor();
}

void tContador::SetMaxValue(int maximo) {
  fMaxValue = maximo;
  fProgress = 0;
  fGauge->setRange(0, maximo);
  fGauge->setValue(0);
}

void tContador::SetProgress(int progresso) {
  fProgress = progresso;
  fGauge->setValue(progresso);
  if (fCanCancel)
    QCoreApplication::processEvents();
  else
    repaint();
}

void tContador::SetCanCancel(bool c) {
  fCanCancel = c;
  fButton->setVisible(c);
  Dispor();
}

void tContador::SetCaption1(const QString& texto) { DefinirLegenda(fCaption1, texto); }
void tContador::SetCaption2(const QString& texto) { DefinirLegenda(fCaption2, texto); }

void tContador::DefinirLegenda(QLabel* rotulo, const QString& texto) {
  rotulo->setText(texto);
  rotulo->adjustSize();
  rotulo->setVisible(!texto.isEmpty());
  Dispor();
}

// Each shown caption and the button stand under the one before, from 3
// pixels under the inner panel; the panel ends 7 pixels under the last.
void tContador::Dispor() {
  int fundo = fPanel->geometry().bottom() + 1;
  for (QWidget* w : {static_cast<QWidget*>(fCaption1), static_cast<QWidget*>(fCaption2),
                     static_cast<QWidget*>(fButton)}) {
    if (w->isHidden()) continue;
    w->move(w->x(), fundo + 3);
    fundo = w->geometry().bottom() + 1;
  }
  resize(width(), fundo + 7);
}
