// The batch receipt in database-manager mode: the exact request the manager
// reads, and what its answer makes of the result.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "business/quadro.h"
#include "business/receber_contas.h"
#include "business/tests/par_gbd.h"

namespace {

class ReceberContasGbd : public Gbd {};

std::unique_ptr<QTableWidget> GradeGbd(const QStringList& linhas, int colunas) {
  auto g = std::make_unique<QTableWidget>(linhas.size(), colunas);
  for (int i = 0; i < linhas.size(); ++i) {
    const QStringList c = linhas[i].split(u';');
    for (int k = 0; k < c.size(); ++k) g->setItem(i, k, new QTableWidgetItem(c[k]));
  }
  return g;
}

TEST_F(ReceberContasGbd, EnviaOsDadosEAsGradesComoDigitados) {
  Responder("f\r\n");
  auto contas = GradeGbd({"10;1;1;01/06/2026;100,00;2,50;102,50;102,50;0;", "11;1;2;01/07/2026;100,00;0;100,00;50;-50;10/08/2026"}, 10);
  auto cheques = GradeGbd({"237;;1234;5678;101;1.234,50;10/07/2026;Fulano"}, 8);
  UltimaMensagemErro = "antiga";
  EXPECT_TRUE(ReceberContas(contas.get(), "1", "10/06/2026", "11/06/2026", "3", cheques.get(), *Decimal::Ler(u"5,5"),
                            Decimal(7), "4", true));
  EXPECT_TRUE(UltimaMensagemErro.isEmpty());
  EXPECT_EQ(pedido, QByteArray("f ReceberContas\r\nSepMilhar=.\r\nSepDecimal=,\r\nForPag=1\r\nDatPag=10/06/2026\r\n"
                               "CodCc=3\r\nValTro=5,5\r\nCodCcTro=4\r\nGridContas\r\n"
                               "10\t1\t1\t01/06/2026\t100,00\t2,50\t102,50\t102,50\t0\t\t\r\n"
                               "11\t1\t2\t01/07/2026\t100,00\t0\t100,00\t50\t-50\t10/08/2026\t\r\n"
                               "\r\nGridCheques\r\n237\t\t1234\t5678\t101\t1.234,50\t10/07/2026\tFulano\t\r\n"));
}

TEST_F(ReceberContasGbd, SemGradeDeChequesEComErro) {
  Responder("e\r\nConta bloqueada\r\nTente depois\r\n");
  auto contas = GradeGbd({"10;1;1;;100;0;100;100;0;"}, 10);
  EXPECT_FALSE(ReceberContas(contas.get(), "3", "10/06/2026", "", "1", nullptr, Decimal(), Decimal(), "", false));
  EXPECT_EQ(UltimaMensagemErro, "|Conta bloqueada|Tente depois");
  EXPECT_TRUE(pedido.endsWith("ValTro=0\r\nCodCcTro=\r\nGridContas\r\n10\t1\t1\t\t100\t0\t100\t100\t0\t\t\r\n\r\nGridCheques\r\n"));
}

}  // namespace
