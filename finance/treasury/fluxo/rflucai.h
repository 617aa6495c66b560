#pragma once
// TRelFluCai ("Relatório de Fluxo de Caixa"): the company's money projected
// day by day over a period, from the balances of the accounts in the cash
// flow and the open receipts and payments, printed detailed or summarised
// by calendar day.
#include <functional>

#include "finance/treasury/fluxo/fluxo_caixa.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class tRelSof1;

class TRelFluCai : public TForm {
  Q_OBJECT
public:
  explicit TRelFluCai(QWidget* dono = nullptr);

  QLineEdit *eIniRec, *eFimRec, *eDesVen, *eAtrRec, *eCodCat, *eCat;
  QSpinBox* ud;
  QCheckBox *cbNaoLisPro, *cbNotVisCon, *cbNotVisRec, *cbNotVisPag, *cbOrdCom, *cbPed;
  QPushButton *bDetalhado, *bResumido;

  // The filters as typed: an empty discard means no limit, an invalid
  // number counts as 0.
  FiltrosFluxo Filtros() const;
  void Detalhado();
  void Resumido();
  void ImprimeSof();
  void ImprimeResumido();

private:
  void MostrarCategoria();
  // Reads the sources and projects; the prints read the result.
  void Projetar();
  void Imprimir(void (TRelFluCai::*proc)());
  int CabecalhoDetalhado(tRelSof1& r);
  int CabecalhoResumido(tRelSof1& r);
  void ColunasResumido(tRelSof1& r);
  void ContasDetalhado(tRelSof1& r);
  void TotaisDetalhado(tRelSof1& r);
  // The detailed listing's rows after its accounts, shared by the plain and
  // the real-estate prints: page breaks with their header, each balance
  // after movement, the movement rows.  escrever puts a piece of text at a
  // column of a line under its field name (the plain print ignores it).
  using EscritaFluxo = std::function<void(int coluna, int linha, const QString& texto, const char* campo)>;
  void ImprimirLinhasFluxo(tRelSof1& r, const std::function<void()>& cabecalho, const EscritaFluxo& escrever);
  // Real-estate installations print the detail field by field.
  void ImprimeSofImobiliario();
  void CabecalhoImobiliario(tRelSof1& r);
  void ContasImobiliario(tRelSof1& r);

  bool imobiliario_ = false;
  std::vector<ContaFluxo> contas_;
  ResultadoFluxo r_;
};
