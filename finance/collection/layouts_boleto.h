#pragma once
// The three slip layouts of the slip-printing form, drawn on A4 portrait
// pages through the report engine's graphic output: one band per slip, as
// many bands to a page as fit.
//
//   TrepBoletoCarne carne;
//   carne.Imprimir(boletos);                 // the default printer
//   carne.Imprimir(boletos, {}, "x.pdf");    // a PDF file
//
// The band height is a property: the printing form makes the custom
// layout's band taller before use.  Logos (`LogoBoleto.bmp`,
// `LogoBanco<code>.bmp`) come from the program folder when they exist.
#include <QDate>
#include <QString>
#include <vector>

#include "finance/collection/boleto/campos_impressos.h"

class DesenhoBoleto;
class SaidaGrafica;

class TrepBoleto {
public:
  virtual ~TrepBoleto();
  double AlturaBanda;   // mm
  // The page's top margin (mm); the slip form's PDF files take 4.
  double MargemTopo = 3;
  // The job's name on the printer queue or in the PDF.
  QString Titulo = QStringLiteral("Boletos");
  // The processing date printed; null: today (Relogio).
  QDate DataProcessamento;

  // Draws every slip on the open job (starting on its current page).
  // Raises what a title raises (an unsupported bank, a barcode of the wrong
  // length) as soon as its band is filled.
  void Gerar(std::vector<BoletoImpresso>& boletos, SaidaGrafica& saida);
  // Opens an A4 job (the printer, or the PDF file when given), draws and
  // ends it.  A slip that fails aborts the whole job, which prints nothing,
  // and the error goes on to the caller.
  void Imprimir(std::vector<BoletoImpresso> boletos, const QString& impressora = {}, const QString& arquivoPdf = {});
  // Bands that fit on one page.
  int BandasPorPagina() const;

protected:
  explicit TrepBoleto(double alturaBanda) : AlturaBanda(alturaBanda) {}
  // Draws one slip with the band's top-left as origin (millimetres).
  virtual void DesenharBanda(DesenhoBoleto& d, BoletoImpresso& b, const CamposImpressos& c) = 0;
};

// Two per page: a receipt stub with the company's header, then the
// compensation part.
class TrepBoletoPersonalizado : public TrepBoleto {
public:
  TrepBoletoPersonalizado() : TrepBoleto(137.5) {}

protected:
  void DesenharBanda(DesenhoBoleto& d, BoletoImpresso& b, const CamposImpressos& c) override;
};

// Three per page: a narrow receipt stub on the left, the compensation part
// on the right.
class TrepBoletoCarne : public TrepBoleto {
public:
  TrepBoletoCarne() : TrepBoleto(88.6) {}

protected:
  void DesenharBanda(DesenhoBoleto& d, BoletoImpresso& b, const CamposImpressos& c) override;
};

// One per page: the delivery stub, the company's header, the payer's
// receipt and the compensation part.
class TrepBoletoCanhoto : public TrepBoleto {
public:
  TrepBoletoCanhoto() : TrepBoleto(291) {}

protected:
  void DesenharBanda(DesenhoBoleto& d, BoletoImpresso& b, const CamposImpressos& c) override;
};
