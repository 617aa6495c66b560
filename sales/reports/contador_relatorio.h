#pragma once
// The "Calculando..." window of the report forms that walk their rows one
// by one: a gauge and "Cancelar" in a modeless window owned by the form,
// centred on the screen, the events served after each row so the button
// can be pressed.  A walk that cannot stop halfway (its rows make one
// list) shows no "Cancelar".  Closed when the object goes.
#include <memory>

class QWidget;
class tContador;

class ContadorRelatorio {
public:
  ContadorRelatorio(QWidget* dono, int maximo, bool cancelavel = true);
  ~ContadorRelatorio();
  ContadorRelatorio(const ContadorRelatorio&) = delete;
  ContadorRelatorio& operator=(const ContadorRelatorio&) = delete;

  // One row done: the gauge moves and pending events are served.
  void Avancar();
  // "Cancelar" was pressed.
  bool Cancelado() const;

private:
  std::unique_ptr<QWidget> janela_;
  tContador* contador_;
};
