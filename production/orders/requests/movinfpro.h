#pragma once
// TmovInfPro ("Informar Produção"): the planned and real production of the
// line selected in the production request.  "Estornar" empties both and
// confirms.
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;

class TmovInfPro : public TForm {
  Q_OBJECT
public:
  explicit TmovInfPro(QWidget* dono = nullptr);

  QLineEdit* eCodBar;
  QLineEdit* eMer;
  QLineEdit* ePre;
  QLineEdit* eRea;
  QPushButton* bCon;
  QPushButton* bEst;
  QPushButton* bCan;

  void Mostrar(const QString& codBar, const QString& mer, const QString& prevista, const QString& real);
  QString Prevista() const;
  QString Real() const;
};
