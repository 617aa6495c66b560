#pragma once
// "Pedido": the customer order, the reference member of the document form
// template.  Besides the template it turns the order into a sale (the panel
// of products to sell), a consignment or a production order, applies a
// price variation, and guards the order sent to production, fulfilled, or
// holding a receivable or a sale.
#include <vector>

#include "sales/documents/caddocumento.h"
#include "sales/documents/venda_pedido.h"

class QAction;
class QLineEdit;
class QPushButton;
class QTableWidget;

class tcadPed : public TcadDocumento {
  Q_OBJECT
public:
  explicit tcadPed(QWidget* dono = nullptr);

  QAction *GerarVenda1, *Consignado1, *AplicarVariao1, *miPro, *EstornarFinanceiro1, *Exportar1, *Importa1;
  QAction *Transporte1, *Lucratividade1, *AbrirFinanceirodoPedido1, *CompararcomTabela1;
  // The panel of products to sell.
  QFrame* pEnvPedSai;
  QTableWidget* tDbGridNew1;
  QPushButton *SpeedButton5, *SpeedButton6, *bGerVen, *bCanVen;
  QLineEdit* eTotPec;
  std::vector<LinhaVendaPedido> ProdutosAVender;

  void GerarVenda1Click();
  void Consignado1Click();
  void AplicarVariao1Click();
  void Exportar1Click();
  void Transporte1Click();
  void CompararcomTabela1Click();
  // Fills the comparison with the price table vCodTabPre (132 columns).
  void ImprimeComTab();
  QString vCodTabPre;
  void Lucratividade1Click();
  void AbrirFinanceirodoPedido1Click();
  void Importa1Click();
  void miProClick();
  // Answers true when the order's receivable was reversed.
  bool EstornarFinanceiro();
  // "Estornar Financeiro": asks, reverses and tells that it was done.
  void SpeedButton10Click();
  void SpeedButton6Click();
  void SpeedButton5Click();
  // The accessories of the current line (after an insert with InsAceAut).
  void AcessriosdaMercadoria1Click();
  // Header handlers.
  void pCodCliValidate(TField& campo);
  void eCodCliExit();

protected:
  bool PodeMudarItens() override;
  void AcessoriosItemInserido() override { AcessriosdaMercadoria1Click(); }
  bool EstornarFinanceiroDocumento() override;
  void pBeforeEdit() override;
  void pBeforeDelete() override;

private:
  class tRelSof1* relatorio_ = nullptr;
  void CriarPainelVenda();
  void LigarCabecalho();
  int CabecalhoComparativo();
  void MostrarProdutosAVender();
  void LerProdutosAVender();
  bool PendenteEVendedor(const QString& textoSemVendedor);
  int Campo(const char* nome) const;
};
