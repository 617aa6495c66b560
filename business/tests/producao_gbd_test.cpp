// A production request item through the database manager: the exact request
// it reads and what its answer makes of the result.
#include <gtest/gtest.h>

#include "business/producao.h"
#include "business/tests/par_gbd.h"
#include "foundation/db/tests/qstring_gtest.h"

namespace {

class ProducaoGbd : public Gbd {};

TEST_F(ProducaoGbd, InserirItemProducaoEnviaQuatroLinhasEDevolveAMensagem) {
  Responder("f\r\n");
  EXPECT_EQ(InserirItemProducao(7, 80, *Decimal::Ler(u"2,5"), *Decimal::Ler(u"10,25")), "");
  EXPECT_EQ(pedido, QByteArray("f InserirItemProducao\r\n7\r\n80\r\n2,5\r\n10,25\r\n"));
  EXPECT_FALSE(QFile::exists(resposta));

  SeparadorDecimal = u'.';
  Responder("e\r\nSem estoque\r\n");
  EXPECT_EQ(InserirItemProducao(8, 81, Decimal(3), Decimal()), "|Sem estoque");
  EXPECT_EQ(pedido, QByteArray("f InserirItemProducao\r\n8\r\n81\r\n3\r\n0\r\n"));
  EXPECT_FALSE(QFile::exists(resposta));
}

}  // namespace
