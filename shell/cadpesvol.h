#pragma once
// The states whose invoices must carry weight and volume, TCadPesVol
// ("Estado com Peso Volume Obrigatório"): one row per state of `estado`
// with a check mark read from `PesVolObr`; a click on a row turns its mark
// over, "Salvar" writes every state's mark (obr 1 or 0) in one transaction.
#include "foundation/ui/form.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TCadPesVol : public TForm {
  Q_OBJECT
public:
  explicit TCadPesVol(QWidget* dono = nullptr);

  QTableWidget* DBGrid1;   // "Estado", "UF", "PesVol"
  QPushButton* bSalvar;
  QLabel* lSalvar;

  void GradeClique(int linha);
  void SalvarClick();

private:
  void Carregar();
};
