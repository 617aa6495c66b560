#pragma once
// The quote form opened from "Comercial > Orçamento" on quote 5 of customer 1
// and seller 1; shared by the quote's form tests.
#include "sales/documents/cadorc.h"
#include "sales/documents/tests/form_pedido_teste.h"

namespace {

class FormOrcamento : public FormDocumentoBase {
protected:
  void SetUp() override {
    FormDocumentoBase::SetUp();
    if (HasFatalFailure()) return;
    // The catalogue ships the form's key without a default: the user is granted it.
    MudarDireito("CadOrc", 1);
    ExecutarVariosPedido(*conexao, "insert into orc (cod, dat, codcli, codven, valpro, pordes, valdes, temped, temven) "
                                   "values (5, '2026-03-02', 1, 1, 0, 0, 0, 0, 0)");
  }
  void AbrirPeloMenu(const std::function<void(tcadOrc&)>& acao) {
    AbrirDocumentoPeloMenu<tcadOrc>("Orçamento", acao);
  }
};

}  // namespace
