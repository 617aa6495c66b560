#pragma once
// "Consultar Mercadoria": a product read by a barcode reader (an alternative
// code, a reference or a product code) shows its reference, description,
// colour, size and price; the reading field is then empty and ready for the
// next reading.  Esc closes it.
#include "foundation/ui/form.h"

class QLineEdit;
class TEditCodBarra;

class TmovConMer : public TForm {
  Q_OBJECT
public:
  explicit TmovConMer(QWidget* dono = nullptr);

  TEditCodBarra* eCodMer;
  QLineEdit *eMer, *eCodPad, *ePadMer, *eTam, *eLei, *eValVen, *eCodTem;

  // What leaving the reading field does: looks the reading up and shows it.
  void LerCodigo();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QString ProdutoDaLeitura(const QString& lido);
  void MostrarCor();
  void MostrarPreco(const QString& codMer);
};
