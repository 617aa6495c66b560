#pragma once
// The payment-conditions dialog of the receivables, faked for the sales
// form's tests: one condition of two halves, 30 and 60 days after the date
// the terms count from, for the whole sale.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"
#include "business/condicoes_pagamento.h"

// The payment-conditions dialog as the receivables will give it: one
// condition of two instalments for the whole sale.
class TmovConPagFalsoVenda : public TForm, public CondicoesPagamento {
public:
  explicit TmovConPagFalsoVenda(QWidget* dono) : TForm(dono) { ++criados; }
  void Preparar(const EntradaCondicoesPagamento& e) override { entrada = ultima = e; }
  void PrepararCondicaoPadrao() override {}
  bool MostrarModal() override {
    ++mostrados;
    if (enquanto) enquanto();
    return true;
  }
  CondicaoEscolhida cdsConPag() const override {
    CondicaoEscolhida c;
    c.ValTot = c.ValLiq = entrada.ValBru;
    return c;
  }
  std::vector<ParcelaCondicao> Parcelas() const override {
    const Decimal metade = entrada.ValBru / Decimal(2);
    return {{entrada.DatVen.addDays(30), metade, {}, 1, {}}, {entrada.DatVen.addDays(60), metade, {}, 1, {}}};
  }
  std::vector<VendaCondicao> cdsPedSai() const override { return {{true, entrada.vCodPed.toInt(), entrada.ValBru}}; }
  Decimal eValTotVenSel() const override { return entrada.ValBru; }
  bool pDesVisivel() const override { return false; }
  bool AplicarJuroEParcelas() const override { return true; }
  bool bExcParVisivel() const override { return false; }
  Decimal vValCreCli() const override { return {}; }
  void DefinirValorCreditoCliente(Decimal) override {}
  bool vTemCreCli() const override { return false; }
  void DefinirTemCreditoCliente(bool) override {}
  bool PainelGerarCredito(const QString&, int, const QString&, std::optional<Decimal>&) override { return false; }
  void DefinirDatRec(const QString&) override {}
  void ReceberDiretoDoCondicoesDePagamento() override {}
  QString vCodPed() const override { return entrada.vCodPed; }
  std::vector<ParcelaTEC> cdsPar() const override { return {}; }

  EntradaCondicoesPagamento entrada;
  static inline int criados = 0, mostrados = 0;
  static inline std::function<void()> enquanto;   // another workstation, while the dialog is open
  // What the last dialog was given, kept after it is freed.
  static inline EntradaCondicoesPagamento ultima;
};
