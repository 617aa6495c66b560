#pragma once
// TrelDemResExe ("Relatório de Demonstração de Resultado do Exercício"):
// the income statement of a year or of a period, one line per DemResExe row
// in its order, printed as an 80-column text report.
#include <vector>

#include "finance/treasury/planocontas/demonstrativo_resultado.h"
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class tEditFind;

class TrelDemResExe : public TForm {
  Q_OBJECT
public:
  explicit TrelDemResExe(QWidget* dono = nullptr);

  QTabWidget* pcFiltro;
  QLineEdit* eAno;
  tEditFind* ePer;
  QPushButton* bPesquisar;

  void PesquisarClick();

private:
  bool PorPeriodo() const;
  void ImprimeSof(const std::vector<LinhaDemonstrativo>& linhas);
  void Cabecalho();
};
