#pragma once
// A fresh database with the empty table of the test register form
// (cadteste), a temporary program folder with its dictionary entries, and a
// session of user "1" with access control off (every right granted).  The
// session, the access switch and the permission queries are put back at the
// end; forms waiting for deletion go before the database does.
#include <memory>

#include "testsupport/banco_teste.h"

class PastaTeste;
struct tPg;

class BancoCadastroTeste : public BancoTeste {
public:
  BancoCadastroTeste();
  ~BancoCadastroTeste() override;

protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<PastaTeste> pasta;

private:
  std::unique_ptr<tPg> pgAnterior_;
};
