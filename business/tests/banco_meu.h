#pragma once
// A fresh database and program folder for the shared procedures' tests, and
// small readers for the checks.
#include <QString>
#include <QVariant>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "testsupport/banco_teste.h"
#include "testsupport/pasta_teste.h"

class BancoMeu : public BancoTeste {
protected:
  explicit BancoMeu(Modelo modelo = Modelo::Esquema) : BancoTeste(modelo) {}
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    pasta = std::make_unique<PastaTeste>();
  }
  void TearDown() override {
    pasta.reset();
    BancoTeste::TearDown();
  }

  std::unique_ptr<PastaTeste> pasta;
};
