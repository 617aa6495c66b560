#pragma once
// A fresh database with the shipped schema, which holds the tables the
// connection procedures work on (`config`, `log`, `conlog`, `autoinc`), a
// temporary program folder, and small readers for the checks.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/pasta_teste.h"

class BancoGeral : public BancoTeste {
protected:
  explicit BancoGeral(Modelo modelo = Modelo::Esquema) : BancoTeste(modelo) {}
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    pasta = std::make_unique<PastaTeste>();
    pgAnterior = Pg;
    Pg.gCodUsuario = "7";
    Pg.gUsuario = "Maria";
  }
  void TearDown() override {
    Pg = pgAnterior;
    pasta.reset();
    BancoTeste::TearDown();
  }

  // The program's clock stopped at a given moment.
  void FixarAgora(const QDateTime& agora) {
    Relogio::DefinirAgora([agora] { return agora; });
  }

  std::unique_ptr<PastaTeste> pasta;
  tPg pgAnterior;
};
