#pragma once
// The ICMS tax situations, tcadTriIcm ("Cadastro de Tributação do ICMS")
// on `TriIcm`, every row listed.  A new situation takes the highest code
// plus 1; below it, which product class under which CFOP uses it
// (`TriIcmCF`), entered through the "Inserir" panel again and again until
// it is cancelled.
#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QLineEdit;
class QMenuBar;
class QPushButton;
class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;
class tNavigatorNew;

class tcadTriIcm : public TForm {
  Q_OBJECT
public:
  explicit tcadTriIcm(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  Tabela* tTriIcmCF;
  TDataSource* dsTriIcmCF;
  QMenuBar* MainMenu1;
  QAction* Lista1;
  QAction* Fechar1;
  tNavigatorNew* nav;
  QFrame* pDad;
  TDBEdit* eCod;
  TDBEdit* eTriIcm;
  TDBGrid* DBGrid2;
  QPushButton* bIns;
  QPushButton* bExc;
  TDBGrid* DBGrid1;
  QFrame* pIns;
  QLineEdit* eCodCfo;
  QLineEdit* eCfo;
  QLineEdit* eCodClaFis;
  QLineEdit* eClaFis;
  QPushButton* bConIns;
  QPushButton* bCanIns;

  void bInsClick();

private:
  void MostrarClassesCfop();
  void NumerarNova();
  void Descrever(const QString& tabela, const QString& chave, QLineEdit* codigo, QLineEdit* descricao,
                 const QString& resposta, const QString& erro);
  void GravarClasseCfop();
};
