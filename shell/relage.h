#pragma once
// The agenda report TRelAge ("Relatório de Agendamento"): the sessions of
// the agendas, filtered by the price-table code ("Categoria") and a period,
// printed as a direct text report through the report engine with the layout
// \ini\RelAge.ini.
//
// The query keeps its text with the markers "/*w*/" (the conditions) and
// "/*o*/" (no order); the conditions carry only an escaped literal for the
// code and dates rewritten by FormatarDataSql, never the typed text.
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QLineEdit;
class QListWidget;
class QPushButton;
class tRelSof1;

class TRelAge : public TForm {
  Q_OBJECT
public:
  explicit TRelAge(QWidget* dono = nullptr);
  ~TRelAge() override;

  QStringList sql;   // the query's text as designed

  Consulta* q;
  QLineEdit* eDatIni;
  QLineEdit* eDatFin;
  QLineEdit* eCodCat;
  QLineEdit* eCat;
  QPushButton* bPesquisar;
  QListWidget* lbOrd;   // hidden: items of another report, not used here
  QPushButton* bSobe;
  QPushButton* bDesce;

  void PesquisarClick();
  // The print procedure (also the engine's reprint).
  void Imprimir();

private:
  void MontarConsulta();
  void Cabecalho(tRelSof1& r);
  void ImprimirLinha(tRelSof1& r, Decimal& total);
};
