#pragma once
// TmovCroPedPro ("Cronograma do Pedido de Produção"): the stages of a
// production request with their start dates (`EtaPedPr`).  The stage column
// offers the stage names of the request's lines; each change is written at
// once.
#include <QStringList>

#include "foundation/ui/form.h"

class QPushButton;
class QTableWidget;

class TmovCroPedPro : public TForm {
  Q_OBJECT
public:
  explicit TmovCroPedPro(QWidget* dono = nullptr);

  QTableWidget* gEta;
  QPushButton* bIns;
  QPushButton* bExc;
  QPushButton* bOk;

  // The request and the names its stage column offers.
  void Preparar(int codPedPro, const QStringList& etapas);
  void bInsClick();
  void bExcClick();

private:
  void Listar();
  void Gravar(int linha);

  int codPedPro_ = 0;
  QStringList etapas_;
  bool listando_ = false;
};

// The pick list of the schedule: the distinct stage names of the request
// grid's stage column, without empty cells and dash fillers.
QStringList EtapasDaGrade(const class QTableWidget* sg);
