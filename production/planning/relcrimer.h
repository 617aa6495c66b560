#pragma once
// "Relatório Criação de Produtos": the creation steps of products that are
// not finished yet, in the order the user arranges.
#include "foundation/ui/form.h"

class QPushButton;
class tOrder;
class tRelSof1;

class TRelCriMer : public TForm {
  Q_OBJECT
public:
  explicit TRelCriMer(QWidget* dono = nullptr);
  ~TRelCriMer() override;

  tOrder* lbOrd;       // "Ordem:"
  QPushButton* bPes;   // "Pesquisar"

  void bPesClick();

  struct Etapa {
    QString codBar, mer, opeCriMer, datIni;
  };

private:
  void Imprimir();
  void Cabecalho();

  QList<Etapa> etapas_;
  tRelSof1* relatorio_ = nullptr;
};
