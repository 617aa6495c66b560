#pragma once
// The set-up every test of the desk cash register shares: a fresh database
// (Banco: the plain one or the treasury's with its window and menu), a
// program folder of its own, Brazilian number format, a fixed clock and
// the scripted fiscal printer.  The clock's sleep is left to the test (the
// fake TEF manager answers while the register sleeps) and undone here.
#include <QDateTime>
#include <memory>

#include "finance/treasury/tests/impressora_roteiro.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/pasta_teste.h"

namespace {

template <class Banco>
class CaixaRoteiroTeste : public Banco {
protected:
  explicit CaixaRoteiroTeste(QDateTime agora) : agora_(std::move(agora)) {}

  void SetUp() override {
    Banco::SetUp();
    if (this->HasFatalFailure()) return;
    pasta = std::make_unique<PastaTeste>();
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    Relogio::DefinirAgora([a = agora_] { return a; });
    ImpressoraRoteiro::Instalar();
  }
  void TearDown() override {
    DefinirFabricaImpressoraFiscal({});
    Relogio::DefinirAgora({});
    Relogio::DefinirDormir({});
    pasta.reset();
    Banco::TearDown();
  }

  std::unique_ptr<PastaTeste> pasta;

private:
  QDateTime agora_;
};

}  // namespace
