#pragma once
// The shared procedures of stock, items and taxes on the shipped schema: the
// sales module on, stock location 3, and the run values these procedures
// read put back after each test.
#include <QString>
#include <memory>

#include "business/gbd.h"
#include "business/tests/banco_meu.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/modulos_teste.h"

class BancoVendas : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    (*modulos)->Financeiro = true;
    UsarGBD = false;
    CodEstoqueAtual = 3;
    UsarDevolucaoAutomatica = false;
    CalcularImpostosItens = false;
    CodigoImpostoICMS = CodigoImpostoICMSSUB = CodigoImpostoIPI = CodigoImpostoPIS = CodigoImpostoCOFINS = 0;
    AliquotaPIS = AliquotaCOFINS = Decimal();
  }
  void TearDown() override {
    modulos.reset();
    CodEstoqueAtual = 0;
    UsarDevolucaoAutomatica = false;
    CalcularImpostosItens = false;
    CodigoImpostoICMS = CodigoImpostoICMSSUB = CodigoImpostoIPI = CodigoImpostoPIS = CodigoImpostoCOFINS = 0;
    AliquotaPIS = AliquotaCOFINS = Decimal();
    BancoMeu::TearDown();
  }

  // Runs each ";"-separated statement of sql.
  void Preparar(const QString& sql) {
    for (const QString& s : sql.split(u';', Qt::SkipEmptyParts))
      if (!s.trimmed().isEmpty()) conexao->ExecSQL(s);
  }
  // "product:estimated/actual" of every stock row of location 3, by product.
  QString Estoques() {
    return Texto("select coalesce(string_agg(codmer || ':' || estest::float8 || '/' || estatu::float8, ' ' "
                 "order by codmer), '') from iteest where codest = 3");
  }

  std::unique_ptr<ModulosTeste> modulos;
};
