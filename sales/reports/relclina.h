#pragma once
// TRelCliIna ("Relatório de Clientes por Movimentação"): the customers
// found by when they last bought (stopped buying, bought within an
// interval, or regardless of history), narrowed by the filters and,
// optionally, leaving out those in arrears; printed as a list or handed to
// the customer label form.
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TRadioGroup;
class tEditFind;
class tRelSof1;

class TRelCliIna : public TForm {
  Q_OBJECT
public:
  explicit TRelCliIna(QWidget* dono = nullptr);

  QTabWidget *pcHis, *pcFil;
  QRadioButton *rb1, *rb2, *rb3, *rb7;
  QLineEdit *eMesFin, *eMesIni, *eDatComFin, *eDatComIni, *eDatVenIni, *eDatVenFin;
  QCheckBox* cbCliNov;
  QLineEdit *eEst, *eMesNas, *eDiaNas;
  tEditFind *eCodVen, *eCodCid, *eCodReg, *eCodCon, *eCodCat, *eCodGui, *eCodMar;
  QCheckBox *cbCliDev, *cbCadCli, *cbDadVen;
  TRadioGroup* rgLisVal;
  QListWidget* lbOrd;
  QPushButton *SpeedButton4, *SpeedButton5, *bCon, *bEti;

  QString sql, sqlCliDev, vCamRel;
  QDate vDatIni, vDatFin;
  bool cancelar = false;

  // "Consultar" (tag 0) and "Etiqueta" (tag 1).
  void bConClick(QPushButton* botao);

private:
  void MudarAba(int aba);
  void AlinharRadios();
  bool CalcularJanela();
  bool AbrirClientes();
  void LerDevedores();
  bool Passa() const;
  void Etiqueta();
  void Cabecalho();
  void ImprimeSof();
  void ImprimirCadastro(int& linha);
  QStringList Filtros() const;
  QString LinhaHistorico() const;

  Consulta *q, *qCliDev;
  QSet<int> devedores_;
  bool temCodVen_ = false, temCel_ = false, listarUltima_ = false;
  tRelSof1* relatorio_ = nullptr;
};
