#pragma once
// "Relatório de Bloquetos Alterados": the slip change log, one entry per
// change or deletion of a bank slip, its note spread over fixed columns, as
// a 132-column text report.
#include "foundation/ui/form.h"

class Consulta;
class QLineEdit;
class QPushButton;
class tRelSof1;

class TRelBloAlt : public TForm {
  Q_OBJECT
public:
  explicit TRelBloAlt(QWidget* dono = nullptr);

  Consulta* q;
  QLineEdit *eDatRecIni, *eDatRecFin;
  QPushButton* bPesquisar;

  void PesquisarClick();

private:
  bool PeriodoInformado() const;
  void Cabecalho();
  void ImprimirAlteracao();
  void ImprimeSof();

  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
