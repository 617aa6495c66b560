// The pure rules of the product model: the reference mask, EAN-13, the
// keywords and the kind captions.
#include <gtest/gtest.h>

#include <QMap>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/relogio.h"
#include "masterdata/products/ean13.h"
#include "masterdata/products/mascara_referencia.h"
#include "masterdata/products/palavras_chave.h"
#include "masterdata/products/referencia_produto.h"
#include "masterdata/products/tipos_produto.h"

namespace {

struct CasoMascara {
  const char* nome;
  const char* mascara;
  const char* secao;
  QMap<QString, QString> maiores;   // prefix -> greatest stored reference
  const char* esperado;
  const char* prefixoLido;          // the prefix the sequence asked for ("" none)
};

class MascaraReferencia : public ::testing::TestWithParam<CasoMascara> {
protected:
  void SetUp() override { Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 9), QTime(10, 0)); }); }
  void TearDown() override { Relogio::DefinirAgora({}); }
};

TEST_P(MascaraReferencia, MontaAReferencia) {
  const CasoMascara& c = GetParam();
  CodigosMascara codigos;
  codigos.CodSecMer = QString::fromUtf8(c.secao);
  codigos.CodMar = "7";
  QString lido;
  const QString r = MontarReferenciaMascara(QString::fromUtf8(c.mascara), codigos, [&](const QString& prefixo) {
    lido = prefixo;
    return c.maiores.value(prefixo);
  });
  EXPECT_EQ(r, QString::fromUtf8(c.esperado));
  EXPECT_EQ(lido, QString::fromUtf8(c.prefixoLido));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MascaraReferencia,
    ::testing::Values(
        CasoMascara{"SequenciaDaSecao", "SSQQQ", "12", {{"12", "12011"}}, "12012", "12"},
        CasoMascara{"PrimeiraDaSecao", "SSQQQ", "12", {}, "12001", "12"},
        CasoMascara{"SecaoMaisLargaFicaInteira", "SSQQQ", "123", {{"123", "123045"}}, "123046", "123"},
        CasoMascara{"AnoComTresDigitos", "aaqqq", "1", {{"26", "26099"}}, "26100", "26"},
        CasoMascara{"AnoComUmDigito", "AAQ", "1", {{"26", "263"}}, "264", "26"},
        CasoMascara{"SequenciaPassaDeNove", "AAQ", "1", {{"26", "269"}}, "2610", "26"},
        CasoMascara{"SequenciaNaoNumericaRecomeca", "SSQQ", "4", {{"04", "04AB"}}, "0401", "04"},
        CasoMascara{"LetraDesconhecidaDaZeros", "XXMQ", "1", {}, "0071", "007"},
        CasoMascara{"SemSequenciaNadaLido", "MMSS", "3", {}, "0703", ""}),
    [](const ::testing::TestParamInfo<CasoMascara>& i) { return std::string(i.param.nome); });

TEST(PadraoLike, EscapaCuringasEBarra) {
  EXPECT_EQ(EscaparPadraoLike("1_"), "1\\_");
  EXPECT_EQ(EscaparPadraoLike("a%b\\c"), "a\\%b\\\\c");
  EXPECT_EQ(EscaparPadraoLike("123"), "123");
}

TEST(Ean13, DigitoEReferencia) {
  EXPECT_EQ(DigitoEan13("789100000001"), 4);
  EXPECT_EQ(DigitoEan13("100000000123"), 5);
  EXPECT_EQ(DigitoEan13("12345678901"), -1);
  EXPECT_EQ(DigitoEan13("78910000000A"), -1);
  EXPECT_TRUE(ReferenciaEan13Valida("7891000000014"));
  EXPECT_FALSE(ReferenciaEan13Valida("7891000000013"));
  EXPECT_FALSE(ReferenciaEan13Valida("789100000001X"));
  // Other lengths are not examined.
  EXPECT_TRUE(ReferenciaEan13Valida("12345"));
  EXPECT_TRUE(ReferenciaEan13Valida("78910000000145"));
}

TEST(Ean13, PreencherPelaReferencia) {
  EXPECT_EQ(Ean13DaReferencia("123"), std::optional<QString>("1000000001235"));
  EXPECT_EQ(Ean13DaReferencia("12345678901"), std::optional<QString>("1123456789011"));
  EXPECT_EQ(Ean13DaReferencia("123456789012"), std::nullopt);
  EXPECT_EQ(Ean13DaReferencia("ABC"), std::nullopt);
  EXPECT_EQ(Ean13DaReferencia("12 3"), std::nullopt);
  EXPECT_EQ(Ean13DaReferencia(""), std::nullopt);
}

TEST(PalavrasChave, PrimeiraDesconhecida) {
  const auto existe = [](const QString& p) { return p == "Verão" || p == "Algodão"; };
  EXPECT_EQ(PrimeiraPalavraDesconhecida("Verão, Algodão", existe), "");
  EXPECT_EQ(PrimeiraPalavraDesconhecida("Verão,Seda, Lã", existe), "Seda");
  EXPECT_EQ(PrimeiraPalavraDesconhecida(" , Verão,", existe), "");
}

TEST(TiposProduto, LegendasDasDuasListas) {
  EXPECT_EQ(LegendaTipoProduto(4), "Bem");
  EXPECT_EQ(LegendaTipoProduto(9), "");
  EXPECT_EQ(NomeTipoSecao(9), "Prestação de Serviços");
  EXPECT_EQ(NomeTipoSecao(10), "");
  EXPECT_EQ(LegendaEscolhaTipoSecao(3), "Serviço Terceiros");
  EXPECT_EQ(NomeTipoSecao(3), "Serviço Terceiro");
  EXPECT_EQ(LegendaEscolhaTipoSecao(4), "Móveis/Imóveis/Veículos...");
  EXPECT_EQ(LegendaEscolhaTipoSecao(11), "");
  EXPECT_EQ(CondicaoVarianteVisivel("mercador"), "(mercador.filtro = 0 or mercador.filtro is null)");
}

struct CasoProximaReferencia {
  const char* ultima;
  const char* esperada;   // nullptr: no proposal
};

TEST(ReferenciaProposta, TrezeDigitosNumerosETextos) {
  const QStringList usadas{"00100", "00101"};
  const CasoProximaReferencia casos[] = {
      {"7891234000019", "7891234000026"},   // 789 + 123400001 + 1, then its check digit
      {"7890000000999", "7890000001007"},
      {"789ABC0000019", nullptr},
      {"00099", "00102"},                   // 00100 and 00101 are taken
      {"100000", "100001"},
      {"9", "10"},
      {"ABC", nullptr},
      {"0", nullptr},
      {"-5", nullptr},
      {"", nullptr},
  };
  for (const auto& c : casos) {
    const auto r = ProximaReferencia(QString::fromLatin1(c.ultima), [&](const QString& ref) { return usadas.contains(ref); });
    if (!c.esperada) {
      EXPECT_FALSE(r.has_value()) << c.ultima;
      continue;
    }
    ASSERT_TRUE(r.has_value()) << c.ultima;
    EXPECT_EQ(*r, QString::fromLatin1(c.esperada)) << c.ultima;
  }
}

TEST(ReferenciaProposta, DigitoCorrigidoSoParaTrezeDigitos) {
  EXPECT_EQ(ReferenciaComDigitoCorrigido("7891234000010").value_or("-"), "7891234000019");
  EXPECT_FALSE(ReferenciaComDigitoCorrigido("7891234000019").has_value());
  EXPECT_FALSE(ReferenciaComDigitoCorrigido("789123400001X").has_value());
  EXPECT_FALSE(ReferenciaComDigitoCorrigido("12345").has_value());
}

}  // namespace
