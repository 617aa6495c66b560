#pragma once
// tRelCadVis ("Relatório de Cadastro de Vistoria"): the inspection sheet of
// one property on 80 columns, room by room, with the notes of each part of
// a room wrapped at the part's column.
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QPushButton;
class tRelSof1;

class tRelCadVis : public TForm {
  Q_OBJECT
public:
  explicit tRelCadVis(QWidget* dono = nullptr);

  QString vCodImo;   // the property to print, set by the caller
  Consulta* q;
  QPushButton* bConsultar;

  // "Consultar": the sheet into the preview.
  void ConsultarClick();

private:
  void Cabecalho();
  void ImprimeSof();
  void ImprimirNota(int coluna, const QString& nota);

  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
