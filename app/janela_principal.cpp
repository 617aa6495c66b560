#include "app/janela_principal.h"

#include <QMdiArea>

JanelaPrincipal::JanelaPrincipal(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
  setObjectName("fMenPri");
  setWindowTitle(QStringLiteral("Zelkor NORVEL"));
  setCentralWidget(area_);
  resize(1024, 700);
}
