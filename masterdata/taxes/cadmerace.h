#pragma once
// tcadMerAce ("Cadastro de Mercadorias & Acessórios"): the accessories a
// product variant carries, chosen through the accessory lookup.
#include "foundation/ui/form.h"

class DocumentoAcessorio;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Tabela;
class TDataSource;
class tNavigatorNew;

class tcadMerAce : public TForm {
  Q_OBJECT
public:
  explicit tcadMerAce(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  tNavigatorNew* nav;
  QTableWidget *sgIte, *sgTot;
  QPushButton *bIns, *bExc, *bAlt;
  QLineEdit* eCodAceMer;   // hidden: the lookup writes the chosen accessory here
  DocumentoAcessorio* documento;

  void InserirItens();

private:
  void PreencherColunas(int linha);
  bool secaoLancada_ = false;   // the default section was laid with the product being posted
};
