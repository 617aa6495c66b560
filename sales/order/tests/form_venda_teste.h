#pragma once
// The ground of the sales order form's tests: the parties database, the
// item dialog and the sales forms registered, the sales module on, stock
// location 3, seller 1 and the shipped rights catalogue; stock location
// and modules put back at the end.
#include <QString>
#include <gtest/gtest.h>
#include <memory>

#include "business/gbd.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"

class FormVendaTeste : public BancoParceiros {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosEntradaItens();
    RegistrarFormulariosVenda();
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    CodEstoqueAtual = 3;
    UsarGBD = false;
    CategoriaAtual = 0;
    Pg.gCodVendedor = "1";
    SemearCatalogoPermissoes(LinhasPermissao());
  }
  void TearDown() override {
    modulos.reset();
    CodEstoqueAtual = 0;
    BancoParceiros::TearDown();
  }
  // A right's default in the catalogue, read again at its next check.
  void MudarDireito(const QString& chave, int valor) {
    conexao->ExecSQL("update cadastro set valdef = $2 where lower(cad) = lower($1)", {chave, valor});
    LiberarConsultasPermissao();
  }
  // The form on the sale, as the list shows it.
  std::unique_ptr<tcadPedSai> Abrir(int cod) {
    auto f = std::make_unique<tcadPedSai>();
    f->p->Locate("cod", cod);
    f->dspDataChange();
    return f;
  }

  std::unique_ptr<ModulosTeste> modulos;
  DialogosRoteiro dialogos;
};
