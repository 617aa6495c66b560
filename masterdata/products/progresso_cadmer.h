#pragma once
// The product register's progress window: a stay-on-top window, centred,
// with the current item, a gauge, "Cancelar" (which sets the flag the
// caller watches) and a list of lines, newest on top.  The stock recount
// and the table export show it.
#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class JanelaProgressoCadMer : public QWidget {
public:
  JanelaProgressoCadMer(const QString& titulo, bool& cancelar);
  void Maximo(int total);
  void Avancar(int posicao);
  void Mostrar(const QString& texto);
  void Acrescentar(const QString& linha);
  QStringList Linhas() const;

  QLabel* referencia;
  QProgressBar* barra;
  QPushButton* bCancelar;
  QListWidget* lista;
};
