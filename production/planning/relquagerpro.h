#pragma once
// "Relatório Quadro Geral da Produção": per product collection, the pieces
// of the open production orders still in each active operation (what
// entered a cell for an order less what left that cell for the same order),
// with row and grand totals.
#include <QHash>
#include <QList>
#include <QStringList>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QPushButton;
class tRelSof1;

class TrelQuaGerPro : public TForm {
  Q_OBJECT
public:
  explicit TrelQuaGerPro(QWidget* dono = nullptr);
  ~TrelQuaGerPro() override;

  QPushButton* bCon;  // "&Consultar"

  void bConClick();

  // Pieces of one order that entered (for an operation) or left one cell.
  struct Movimento {
    QString opePro;
    int codPedPro = 0, codCel = 0;
    Decimal qua;
  };

private:
  void Ler();
  void Imprimir();
  void Cabecalho();
  int ColunaOperacao(int i) const { return 30 + 9 * i; }

  QStringList operacoes_, colecoes_;
  QHash<QString, QList<Movimento>> entradas_, saidas_;  // by collection
  tRelSof1* relatorio_ = nullptr;
};
