#pragma once
// "Relatório de Adiantamentos Pendentes": the advances whose balance is not
// used up — paid to suppliers (TRelAdiPen) or received from customers
// (TRelAdiPenRec), one form with the twin's policy — as an 80-column text
// report.
#include "foundation/ui/form.h"

class Consulta;
class QLabel;
class QPushButton;
class tEditFind;
class tOrder;
class tRelSof1;

// What sets the two twins apart.
struct PoliticaAdiantamentos {
  const char* nomeFormulario;    // the form's name (its layout file, its saved state)
  const char* nomeParte;         // the party field's name
  const char* rotuloParte;       // its caption
  const char* tabelaParte;       // the party's table
  const char* campoParte;        // the party column of the condition
  const char* rotuloData;        // the date field's caption
  const char* campoData;         // the date column of the condition
  const char* filtroParte;       // the party's header line
  const char* campoCodigo;       // the party code printed
  const char* sql;               // the design text
  const char* ordens;            // the order items, "field|caption" by ";"
};

extern const PoliticaAdiantamentos kAdiantamentosFornecedores;
extern const PoliticaAdiantamentos kAdiantamentosClientes;

class TRelAdiPen : public TForm {
  Q_OBJECT
public:
  TRelAdiPen(QWidget* dono, const PoliticaAdiantamentos& politica);
  explicit TRelAdiPen(QWidget* dono = nullptr) : TRelAdiPen(dono, kAdiantamentosFornecedores) {}

  Consulta* q;
  tEditFind *eParte, *eDatPag;
  tOrder* lbOrd;
  QPushButton* bConsultar;

  void ConsultarClick();

private:
  void Cabecalho();
  void ImprimeSof();

  const PoliticaAdiantamentos& politica_;
  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
