// test-label: db
#include "production/orders/readings/leitura_funcionario.h"

#include <gtest/gtest.h>

#include "production/orders/transfers/tests/banco_transferencias.h"

namespace {

class DocumentoLeituraBanco : public TransferenciasBanco {
protected:
  void SetUp() override {
    TransferenciasBanco::SetUp();
    if (HasFatalFailure()) return;
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("5");
  }
  void TearDown() override {
    Pg = pgAnterior_;
    TransferenciasBanco::TearDown();
  }
  // "order/product/detail:quantity ..." of the document's items, then "= total".
  QString Documento(int cod) {
    return Texto(QStringLiteral("select coalesce((select string_agg(coalesce(codpedpro::text, '-') || '/' || codmer || "
                                "'/' || coalesce(coddetope::text, '-') || ':' || qua::float8, ' ' order by cod) from "
                                "iteleietipro where codleietipro = %1), '') || ' = ' || quatot::float8 from leietipro "
                                "where cod = %1")
                     .arg(cod));
  }
  int PrimeiroItem(int cod) {
    return Contar(QStringLiteral("select min(cod) from iteleietipro where codleietipro = %1").arg(cod));
  }
  decltype(Pg) pgAnterior_;
};

TEST_F(DocumentoLeituraBanco, EtiquetaDeEtapaAcrescentaUmItemESomaAoTotal) {
  const int doc = NovoDocumentoLeitura(7, std::nullopt, QStringLiteral("turno da manhã"));
  EXPECT_EQ(Texto(QStringLiteral("select dat || ' ' || codven || ' ' || codusu || ' ' || obs from leietipro where cod = %1")
                      .arg(doc)),
            "2026-03-10 7 5 turno da manhã");
  EXPECT_EQ(UltimoDocumentoLeitura(), doc);
  ASSERT_TRUE(LerEtiquetaFuncionario(doc, QStringLiteral("00420001230000007005")));
  ASSERT_TRUE(LerEtiquetaFuncionario(doc, QStringLiteral("00420000010000008012")));
  EXPECT_EQ(Documento(doc), "42/123/7:5 42/1/8:12 = 17");
  for (const char* errado : {"0042000123000000700", "004200012300000070050", "0042000123000000700A"}) {
    dialogos.EsperarMensagem("Você digitou um código de barras incorreto.", 1);
    EXPECT_FALSE(LerEtiquetaFuncionario(doc, QString::fromLatin1(errado))) << errado;
  }
  ASSERT_TRUE(ExcluirItemLeitura(doc, PrimeiroItem(doc)));
  EXPECT_EQ(Documento(doc), "42/1/8:12 = 12");
}

TEST_F(DocumentoLeituraBanco, DocumentoDeOntemRecusaLeiturasEExclusaoDeItensMasSaiInteiro) {
  const int doc = NovoDocumentoLeitura(7, std::nullopt, {});
  ASSERT_TRUE(LerEtiquetaFuncionario(doc, QStringLiteral("00420001230000007005")));
  Relogio::DefinirAgora([] { return QDateTime(kDiaTransferencia.addDays(1), QTime(8, 0)); });
  dialogos.EsperarMensagem("Não é possível alterar movimentos com data retroativa.", 1);
  EXPECT_FALSE(LerEtiquetaFuncionario(doc, QStringLiteral("00420001230000007005")));
  dialogos.EsperarMensagem("Não é possível alterar movimentos com data retroativa.", 1);
  EXPECT_FALSE(ExcluirItemLeitura(doc, PrimeiroItem(doc)));
  EXPECT_EQ(Documento(doc), "42/123/7:5 = 5");
  dialogos.EsperarMensagem("data retroativa", 1);
  EXPECT_TRUE(RecusarDocumentoRetroativo(kDiaTransferencia));
  EXPECT_FALSE(RecusarDocumentoRetroativo(kDiaTransferencia.addDays(1)));
  ASSERT_TRUE(ExcluirDocumentoLeitura(doc));
  EXPECT_EQ(Contar("select count(*) from leietipro") + Contar("select count(*) from iteleietipro"), 0);
}

TEST_F(DocumentoLeituraBanco, EficienciaCopiaOPrimeiroTransferenciaDaOrdemESomaAoTotal) {
  Transferencia(43, 0, 0, 0, "3:9");
  Transferencia(42, 0, 0, 0, "1:2 2:3 3:4");
  Transferencia(42, 1, 0, 0, "1:50");
  const int doc = NovoDocumentoLeitura(std::nullopt, 42, {});
  ASSERT_TRUE(LerEtiquetaEficiencia(doc));
  EXPECT_EQ(Documento(doc), "-/1/-:2 -/2/-:3 -/3/-:4 = 9");
  ASSERT_TRUE(ExcluirItemLeitura(doc, PrimeiroItem(doc)));
  EXPECT_EQ(Documento(doc), "-/2/-:3 -/3/-:4 = 7");
  const int semTransferencia = NovoDocumentoLeitura(std::nullopt, 44, {});
  dialogos.EsperarMensagem("não tem transferência", 1);
  EXPECT_FALSE(LerEtiquetaEficiencia(semTransferencia));
  EXPECT_EQ(Documento(semTransferencia), " = 0");
}

TEST(TamanhosImpressao, TextoAcumuladoAlinhadoACinco) {
  QString t = AcrescentarTamanho({}, QStringLiteral("38"));
  EXPECT_EQ(t, "   38");
  t = AcrescentarTamanho(t, QStringLiteral("40"));
  EXPECT_EQ(t, "   38   40");
  EXPECT_EQ(AcrescentarTamanho(t, QStringLiteral("P")), "   38   40     ");
  EXPECT_EQ(AcrescentarTamanho({}, QStringLiteral("0")), "     ");
  EXPECT_EQ(AcrescentarTamanho({}, QStringLiteral("38.6")), "   39");
}

}  // namespace
