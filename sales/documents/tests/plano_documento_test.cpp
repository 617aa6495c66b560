// test-label: db
// The order's instalment plan: the split made by hand, and the rows of
// kind "P" written, replaced and deleted without touching a sale's rows of
// the same code.
#include <gtest/gtest.h>

#include <QDate>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/decimal.h"
#include "sales/documents/membro_documento.h"
#include "sales/documents/plano_documento.h"
#include "sales/documents/tests/pedido_teste.h"
#include "testsupport/banco_teste.h"

namespace {

QString Valores(const std::vector<ParcelaDocumento>& plano) {
  QStringList v;
  for (const auto& p : plano) v << p.Val.TextoSimples();
  return v.join(u' ');
}

struct CasoPlano {
  const char* liquido;
  const char* entrada;
  int parcelas;
  const char* esperado;
};

TEST(PlanoManualPedido, RestoVaiParaAPrimeiraParcela) {
  const CasoPlano casos[] = {
      {"100", "0", 3, "33.34 33.33 33.33"},
      {"100", "10", 4, "10 22.5 22.5 22.5 22.5"},
      {"10", "0", 3, "3.34 3.33 3.33"},
      {"100", "0", 6, "16.7 16.66 16.66 16.66 16.66 16.66"},
      {"100", "10", 0, ""},
  };
  for (const CasoPlano& c : casos) {
    const auto plano = CalcularPlanoManual(*Decimal::LerSimples(QString::fromLatin1(c.liquido)),
                                           *Decimal::LerSimples(QString::fromLatin1(c.entrada)), c.parcelas,
                                           QDate(2026, 1, 31));
    EXPECT_EQ(Valores(plano), QString::fromLatin1(c.esperado)) << c.liquido << "/" << c.parcelas;
  }
}

TEST(PlanoManualPedido, EntradaHojeEParcelasMesAMes) {
  const auto plano = CalcularPlanoManual(Decimal(100), Decimal(10), 2, QDate(2026, 1, 31));
  ASSERT_EQ(plano.size(), 3u);
  EXPECT_EQ(plano[0].Dat, QDate(2026, 1, 31));
  EXPECT_EQ(plano[1].Dat, QDate(2026, 3, 3));    // + the 31 days of January
  EXPECT_EQ(plano[2].Dat, QDate(2026, 4, 3));    // + the 31 days of March
}

class PlanoPedidoBanco : public BancoTeste {};

TEST_F(PlanoPedidoBanco, SoAsLinhasPDoPedidoMudam) {
  ExecutarVariosPedido(*conexao, "alter table ped add porjurpra numeric, add pordesvis numeric;"
           "insert into ped (cod, valbru) values (5, 100);"
           "insert into parped (codped, tip, dat, val) values (5, 'V', '2026-01-01', 99), (5, 'P', '2026-01-01', 1)");
  TaxasPlano taxas{true, Decimal(2), Decimal()};
  GravarPlanoDocumento(MembroPedido(), 5, CalcularPlanoManual(Decimal(100), Decimal(), 2, QDate(2026, 1, 10)), taxas);
  EXPECT_EQ(Texto("select string_agg(tip || val::float8, ' ' order by tip, dat) from parped where codped = 5"),
            "P50 P50 V99");
  EXPECT_EQ(Texto("select porjurpra::float8::text from ped where cod = 5"), "2");
  ExcluirPlanoDocumento(MembroPedido(), 5);
  EXPECT_EQ(Texto("select string_agg(tip || val::float8, ' ') from parped where codped = 5"), "V99");
}

}  // namespace
