#include "business/cor_botao.h"

#include <QPushButton>
#include <QToolButton>

void AlternarCorBotao(QWidget* Botao) {
  if (!qobject_cast<QPushButton*>(Botao) && !qobject_cast<QToolButton*>(Botao)) return;
  QPalette paleta = Botao->palette();
  const QColor cor = paleta.color(QPalette::ButtonText);
  if (cor == QColor(Qt::blue)) paleta.setColor(QPalette::ButtonText, Qt::black);
  else if (cor == QColor(Qt::black)) paleta.setColor(QPalette::ButtonText, Qt::blue);
  else return;
  Botao->setPalette(paleta);
}
