#pragma once
// tRelTabPre ("Relatório de Tabela de Preços"): the available properties of
// a development with their price, the entry and the PRICE instalment of
// each payment plan marked in the plans grid, on 132 columns, with the
// count, area and value totals.
#include <QList>
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;
class tContador;
class tRelSof1;

// The plan numbers marked, read as whole numbers, at most 11 (the first ones
// marked), ascending, those above 0.
QList<int> NumerosDosPlanos(const QStringList& marcados);

class tRelTabPre : public TForm {
  Q_OBJECT
public:
  explicit tRelTabPre(QWidget* dono = nullptr);

  QLineEdit *eCodLot, *eLot, *eCodDesImo, *eDesImo, *ePerJur;
  QListWidget* lbOrdem;
  QTableWidget* gPla;
  QPushButton *bSobe, *bDesce, *bConsultar;
  QLabel *lRod, *lDat, *lHor;
  QTimer* timer1;
  Consulta* q;
  tContador* contador;

  // The development's plans in the grid (none without a development).
  void AbrirPlanos();
  // Marks or unmarks a plan of the grid (0-based row).
  void MarcarPlano(int linha, bool marcado);
  void ConsultarClick();

private:
  QStringList PlanosMarcados() const;
  QString Ordem() const;
  Decimal TaxaDoPlano(int numPar) const;
  Decimal PercentualAtual(int coluna) const;
  void Cabecalho();
  void ImprimirImovel(bool separar);
  void ImprimeSof();

  QString sql;
  QList<int> planos_;
  int imoveis_ = 0;
  Decimal metragem_, valor_;
  tRelSof1* relatorio_ = nullptr;
};
