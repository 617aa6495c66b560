#pragma once
// "Relatório de Tempo de Fabricação": a product's composition exploded
// level by level with the time of each operation, weighted by the quantity
// of the component in one piece of the product, and the grand total.
#include <QHash>
#include <QList>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class tEditFind;
class tRelSof1;
class Composicoes;

class TRelTemFab : public TForm {
  Q_OBJECT
public:
  explicit TRelTemFab(QWidget* dono = nullptr);
  ~TRelTemFab() override;

  tEditFind *eCodMer, *eCodCenCus, *eCodOpePro;
  QLineEdit* eNiv;     // "Até Nível:"
  QPushButton* bPes;   // "Pesquisar"

  void bPesClick();

  struct Operacao {
    QString opePro, cenCus;
    Decimal tem;
  };

private:
  bool LerOperacoes();
  void Imprimir();
  void Cabecalho();
  void ImprimirProduto(int produto, const QString& ref, const QString& nome, int nivel, const Decimal& multiplicador);

  int codMer_ = 0;
  QString nomeMer_;
  QHash<int, QList<Operacao>> operacoes_;  // by product
  Decimal total_;
  tRelSof1* relatorio_ = nullptr;
};
