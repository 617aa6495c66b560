#pragma once
// "Trocas e Devoluções": the goods a customer brings back, a member of the
// document form template.  Entering an item puts its quantity back into
// stock at once (actual and estimated); deleting it, or the document, takes
// the stored quantity out again.  `ValLiq` is the customer's credit, which
// a sale takes by writing its code into `CodPedSai`; from then on nothing
// of the document may change here.  No instalment plan.
#include <QMap>
#include <QString>
#include <memory>

#include "sales/documents/imagem_cabecalho.h"
#include "sales/documents/caddocumento.h"

class AcompanhamentoItem;

class tcadTroDev : public TcadDocumento {
  Q_OBJECT
  Q_PROPERTY(bool vInsIteAbr MEMBER vInsIteAbr)
public:
  explicit tcadTroDev(QWidget* dono = nullptr);
  ~tcadTroDev() override;

  // Set by an opener: the item entry starts at the first activation.
  bool vInsIteAbr = false;
  // The last-sales window beside the item dialog while items are entered.
  AcompanhamentoItem* UltimasVendas() const { return ultimasVendas_.get(); }

  void BitBtn1Click() override;
  void SpeedButton1Click() override;
  void OrcSofClick(QObject* sender) override;
  // The company's name beside its code.

protected:
  void pBeforeEdit() override;
  void pBeforeDelete() override;
  void CompletarLinhaGrade(int linha) override;

private:
  void PrepararGradeTroca();
  void FormActivate(TForm& f);
  void AssumirInsercaoDaConsulta();
  // "Já possui vínculo com vendas" when the document is linked to a sale.
  bool RecusarVinculada();
  void Recarregar(int codItemAtual);

  ImagemCabecalho imagem_;   // the header as the edit found it
  std::unique_ptr<AcompanhamentoItem> ultimasVendas_;
};
