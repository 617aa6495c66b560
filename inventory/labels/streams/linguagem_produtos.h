#pragma once
// What the PPLB and EPL2 streams share: they print the product list only,
// place records at plain decimal dots and quote their data.  Records:
//   A x,y,rotation,font,1,1,N,"text"
//   B x,y,rotation,type,narrow,wide,height,B|N,"value"
#include "inventory/labels/streams/linguagem_etiquetas.h"

class LinguagemProdutosEtiquetas : public LinguagemEtiquetas {
public:
  // The bar code's type and narrow,wide bar widths per symbology.
  struct Barras {
    QString tipo;
    QString larguras;
  };

  LinguagemProdutosEtiquetas(const PedidoEtiquetas& pedido, const LayoutEtiqueta& layout, const QString& rotacaoPadrao,
                             Barras intercalado, Barras ean13, Barras code128);

  int TipoDasLinhas(int) const override { return 0; }
  int CamposDaLinha(int) const override { return 20; }
  QList<CampoEtiqueta> Campos(int tipo, const QStringList& f) const override;
  QString RotacaoGeral() const override { return rotacao_; }
  QString Registro(const RegistroEtiqueta& r) const override;

protected:
  // The rotation a text record is written with.
  virtual QString RotacaoTexto(const RegistroEtiqueta& r) const = 0;
  // Whether a bar code's further lines move down as text lines do.
  virtual bool BarrasSeguemLinhas() const = 0;

  const PedidoEtiquetas& pedido_;
  const int marEsq_, marSup_, disVer_, disHor_, altBar_;

private:
  const Barras& BarrasEscolhidas() const;

  QString rotacao_;
  Barras intercalado_, ean13_, code128_;
};
