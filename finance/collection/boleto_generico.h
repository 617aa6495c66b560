#pragma once
// The slip title's own generic layout (`TBoleto`): three copies of the slip
// on one A4 page (the payer's receipt, the cashier's copy and the
// compensation part with the typeable line and barcode), and the title's
// entry points that use it.
#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

#include "finance/collection/boleto/campos_impressos.h"

class DesenhoBoleto;
class SaidaGrafica;

class TBoleto {
public:
  // Fills the three copies from the title (PrepararBoleto).  Raises what the
  // title raises.
  TBoleto(const TgbTitulo& titulo, const QDate& hoje);
  // "Cobrança - " + bank name + " - Sacado: " + payer name.
  const QString& Titulo() const { return titulo_; }
  const CamposImpressos& Campos() const { return campos_; }
  void Desenhar(DesenhoBoleto& d) const;
  // The one page on an open job.
  void Desenhar(SaidaGrafica& saida) const;

private:
  CamposImpressos campos_;
  QString titulo_;
};

// TgbTitulo.Imprimir: the generic slip on the printer (or a PDF file); a
// failure aborts the job.
void Imprimir(const TgbTitulo& titulo, const QString& impressora = {}, const QString& arquivoPdf = {});
// TgbTitulo.Visualizar: the generic slip in the report engine's preview
// (its print button prints it).  The preview's settings file is
// \ini\BoletoTitulo.ini, A4 unless the installation chose another paper.
void Visualizar(const TgbTitulo& titulo);
// TgbTitulo.ImagemBoleto: the page drawn on a new monochrome picture of
// A4 at 96 dots per inch.
QImage ImagemBoleto(const TgbTitulo& titulo);
// TgbTitulo.ImagemFichaCompensacao: the rectangle (35, 720) to (762,
// bottom) of ImagemBoleto stretched over a picture as wide as the page and
// 719 pixels less high.
QImage ImagemFichaCompensacao(const TgbTitulo& titulo);
// TgbTitulo.EnviarPorEMail: has no effect.
void EnviarPorEMail(const TgbTitulo& titulo, const QString& Host, const QString& LoginUsuario,
                    const QStringList& Mensagem, const QString& Assunto, int Porta);
