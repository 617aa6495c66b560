#pragma once
// The parts every slip layout shares: the bank header (logo or name, code)
// and the compensation part with its boxes, typeable line and barcode.
#include <QString>

class DesenhoBoleto;
struct CamposImpressos;

struct OpcoesFicha {
  double largura = 190;   // mm
  QString codigoBanco;    // the code box; empty: the code with its digit
  QString cedente;        // the assignor line; empty: the name
  QString legendaCedente = QStringLiteral("Cedente");
  QString legendaSacado = QStringLiteral("Sacado");
  QString avalista;       // the guarantor line under the payer
  // Bank 033 in the carnet: no bank-use caption, the wallet over its place,
  // the currency "Real".
  bool carteiraNoUsoDoBanco = false;
  // Heights of the rows against the full-page part (the carnet's is smaller).
  double escala = 1.0;
  // The payer's receipt of the delivery-stub layout: its own caption at the
  // foot, the layout's fixed payment place, no barcode.
  bool codigoBarras = true;
  bool linhaDigitavel = true;   // in the header, right of the code
  QString rodape = QStringLiteral("Autenticação Mecânica - Ficha de Compensação");
  QString localPagamento;   // empty: the slip's
};

// The bank's logo (LogoBanco<code>.bmp of the program folder) or, without
// it, its name; then the code box.  A part narrower than the page gets a
// narrower name box.  Returns the x after the code box.
double DesenharCabecalhoBanco(DesenhoBoleto& d, double x, double y, double alturaMm, const CamposImpressos& c,
                              const QString& codigoBanco, double larguraParte = 190);

// The whole compensation part from (x, y); returns its height in mm.
double DesenharFichaCompensacao(DesenhoBoleto& d, double x, double y, const CamposImpressos& c,
                                const OpcoesFicha& opcoes);

// The height DesenharFichaCompensacao takes.
double AlturaFichaCompensacao(const OpcoesFicha& opcoes);
