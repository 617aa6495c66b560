#pragma once
// What sets one printer language apart in the label run (corrida_etiquetas):
// which fields a line prints, the bar code, the sheet framing and the bytes
// of one record.  One implementation per language (PPLA and its millimetre
// variant, PPLB, EPL2).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "inventory/labels/streams/itens_etiqueta.h"
#include "inventory/labels/streams/layout_etiqueta.h"
#include "inventory/labels/streams/pedido_etiquetas.h"

// One text line of a field, with the field's layout keys read.
struct RegistroEtiqueta {
  QString nome;
  TipoRegistroEtiqueta tipo = TipoRegistroEtiqueta::Texto;
  QString linha;
  QString fonte;      // t
  QString rotacao;    // r, or the layout's general rotation
  int coluna = 0;     // c
  int linhaCampo = 0; // l
  int intervalo = 1;  // il
  int indice = 0;     // j: the line's index within the field
  int colunaGrade = 0;
  int linhaGrade = 0;
};

class LinguagemEtiquetas {
public:
  virtual ~LinguagemEtiquetas() = default;
  // The kind whose line format and fields the list is read with (the PPLB
  // and EPL2 streams always print products).
  virtual int TipoDasLinhas(int tipo) const { return tipo; }
  virtual int CamposDaLinha(int tipo) const = 0;
  // The fields of one label, the bar code first; raises EConvertError when
  // the bar code's value must be a whole number and is not.
  virtual QList<CampoEtiqueta> Campos(int tipo, const QStringList& f) const = 0;
  virtual QString RotacaoGeral() const = 0;
  virtual QByteArray InicioFolha(bool primeira) const = 0;
  virtual QByteArray FimFolha() const = 0;
  // One command line, without its line end.
  virtual QString Registro(const RegistroEtiqueta& r) const = 0;
  virtual bool QuebraEmCR() const { return false; }
  virtual bool InverteDigitos() const { return false; }
  virtual bool ImprimeCabecalho() const { return false; }
  // Called with each field's line key as read (the millimetre PPLA checks it).
  virtual void LinhaDoCampo(const QString& /*nome*/, int /*linha*/) {}
  // Between two sheets, after the first was delivered: false stops the run.
  virtual bool EntreFolhas() { return true; }
  // After the run's last sheet was delivered.
  virtual void Concluida() {}
};

std::unique_ptr<LinguagemEtiquetas> CriarLinguagemEtiquetas(const PedidoEtiquetas& pedido,
                                                           const LayoutEtiqueta& layout);
std::unique_ptr<LinguagemEtiquetas> CriarLinguagemPPLA(const PedidoEtiquetas& pedido, const LayoutEtiqueta& layout,
                                                       bool milimetros);
std::unique_ptr<LinguagemEtiquetas> CriarLinguagemPPLB(const PedidoEtiquetas& pedido, const LayoutEtiqueta& layout);
std::unique_ptr<LinguagemEtiquetas> CriarLinguagemEPL2(const PedidoEtiquetas& pedido, const LayoutEtiqueta& layout);

// What the languages share: a position never below 0 (a negative one would
// break PPLA's fixed-width fields and is refused by PPLB and EPL2), and
// PPLB's and EPL2's quoted data, with '"' and '\' escaped.
int CoordenadaEtiqueta(int valor);
QString EntreAspasEtiqueta(QString texto);
// The product's looked-up values, empty without a lookup.
ConsultaProdutoEtiqueta ConsultarProdutoEtiqueta(const PedidoEtiquetas& pedido, const QString& codigo);
