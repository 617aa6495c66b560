#pragma once
// "Iniciar Balanço": whole shop or a partial count by section, sub-section,
// station, genre and collection.  "Iniciar Agora" closes it with mrOk only
// once the filters pass the start checks; "Não Iniciar" with mrCancel.
#include "foundation/ui/form.h"
#include "inventory/counts/balanco.h"

class QFrame;
class QPushButton;
class QRadioButton;
class tEditFind;

class TmovIniBal : public TForm {
  Q_OBJECT
public:
  explicit TmovIniBal(QWidget* dono = nullptr);

  QRadioButton *rbLoja, *rbPar;
  QFrame* pFil;
  tEditFind *eCodSecMer, *eCodSubSecMer, *eCodEstMer, *eCodGenMer, *eCodColMer;
  QPushButton *bIni, *bNao;

  bool Parcial() const;
  // The five filters as typed (empty for the whole shop).
  FiltroBalanco Filtro() const;

private:
  void bIniClick();
};
