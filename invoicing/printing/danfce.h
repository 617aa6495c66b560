#pragma once
// The NFC-e DANFE (DANFCE): on an 80 mm or 58 mm roll, as long as the
// document needs, or on A4 sheets.  Issuer, the items, totals and
// payments, the consultation address and the key, the consumer, number and
// protocol, the QR code of infNFeSupl, and the homologation and contingency
// texts.
#include "invoicing/printing/relatorio_danfe.h"

class DanfceRelatorio : public RelatorioDanfe {
public:
  // larguraRolo: 80 or 58 (mm); 0 prints on A4 sheets.
  explicit DanfceRelatorio(int larguraRolo, QObject* dono = nullptr);

  bool ImprimeItens = true;
  bool ImprimeNomeFantasia = false;
  // Lines of per-item discounts and additions.
  bool ImprimeDescAcrescItem = false;

  void Desenhar(const TNFe& nfe, SaidaGrafica& saida) override;
  PedidoSaidaGrafica Papel(const TNFe& nfe) override;
  int LarguraRolo() const { return larguraRolo_; }

private:
  struct Medidas;
  Medidas MedidasPapel() const;
  int larguraRolo_;
};
