// The 240-position remittance of bank 756 (one batch alone) against a fixed
// expected file, and the fields its collection data and wallet decide.
#include <gtest/gtest.h>

#include "finance/collection/tests/remessa_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using namespace remessa_teste;
// The remittance title, also when a slip test of the same batch names its own.
using remessa_teste::TituloTeste;

const QString kDados756 = QStringLiteral("finance/collection/tests/dados/");

RemessaContexto Contexto756() {
  RemessaContexto c = ContextoTeste(QStringLiteral("756"), QStringLiteral("1"));
  c.Ban = QStringLiteral("Sicoob");
  c.PadCNA = QStringLiteral("240");
  return c;
}

QByteArray Remessa756(const RemessaContexto& c, const std::vector<TituloRemessa>& t, ResultadoRemessa* r = nullptr) {
  const QByteArray f = Escrever(&GerarRemessa756_240, 240, c, t, r);
  const QStringList faltas = ConferirLoteAvulsoCnab240(f);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
  return f;
}

TEST(Remessa756, DoisTitulosDezLinhasESomaNoRodape) {
  TituloRemessa b = TituloTeste(502, QStringLiteral("1"));
  b.VlrPag = *Decimal::LerSimples(u"150.25");
  ResultadoRemessa r;
  const QByteArray f = Remessa756(Contexto756(), {TituloTeste(501, QStringLiteral("1")), b}, &r);
  CompararComDourado(f, kDados756 + QStringLiteral("remessa756_dois_titulos.rem"));
  ASSERT_EQ(RegistrosCnab(f).size(), 10);
  EXPECT_EQ(Pos(f, 1, 1, 9), "75600001R");
  EXPECT_EQ(Pos(f, 1, 19, 40), "1234" "1234567" "00000987654");
  EXPECT_EQ(Pos(f, 1, 181, 196), "0000001205032026");
  for (int i = 2; i <= 10; ++i) EXPECT_EQ(Pos(f, i, 1, 7), "0000000") << i;
  EXPECT_EQ(Pos(f, 2, 8, 17), "300001P 01");
  EXPECT_EQ(Pos(f, 2, 41, 62), "00000000000000321" "1" "02" "2" " ");
  EXPECT_EQ(Pos(f, 2, 63, 100), "501" + QByteArray(12, ' ') + "10042026" "000000000030000");
  EXPECT_EQ(Pos(f, 2, 107, 133), "A  " "01032026" "3" "000000000000100");
  EXPECT_EQ(Pos(f, 2, 221, 240), "000" "0000" "09" "0000000000" "0");
  EXPECT_EQ(Pos(f, 5, 8, 18), "300004S 013");
  EXPECT_EQ(Pos(f, 6, 9, 14), "00005P");
  EXPECT_EQ(Pos(f, 10, 8, 46), "5" + QByteArray(9, ' ') + "000010" "00000000000045025" "000000");
  EXPECT_EQ(r.Parcelas, (std::vector<std::int64_t>{501, 502}));
}

TEST(Remessa756, EmissaoProtestoAceiteENossoNumero) {
  struct {
    const char* nome;
    QString emiParcela, emiCarteira, diaProParcela, diaProCarteira, ace, numBlo;
    QByteArray p41a61;  // our-number, wallet, "02", issue code
    const char* p107;
    const char* p221a223;
  } casos[] = {
      {"banco reemite", "Banco reemite", "Banco emite", "", "", "", "321", "00000000000000321" "1" "02" "2", "A",
       "000"},
      {"emissão da carteira", "", "Banco emite", "", "5", "N", "321", "00000000000000321" "1" "02" "1", "N", "105"},
      {"sem emissão em lugar nenhum", "", "", "12", "5", "Sim", "", QByteArray(17, ' ') + "1" "02" "2", "S", "112"},
      {"banco emite pela parcela", "Banco emite", "", "", "", "", "98765432109876543", "98765432109876543" "1" "02" "1",
       "A", "000"},
  };
  for (const auto& k : casos) {
    RemessaContexto c = Contexto756();
    c.Carteira.EmiBlo = k.emiCarteira;
    c.Carteira.DiaPro = k.diaProCarteira;
    c.Ace = k.ace;
    TituloRemessa t = TituloTeste(601, QStringLiteral("1"));
    t.Cobranca.EmiBlo = k.emiParcela;
    t.Cobranca.DiaPro = k.diaProParcela;
    t.NumBlo = k.numBlo;
    const QByteArray f = Remessa756(c, {t});
    EXPECT_EQ(Pos(f, 2, 41, 61), k.p41a61) << k.nome;
    EXPECT_EQ(Pos(f, 2, 107, 107), k.p107) << k.nome;
    EXPECT_EQ(Pos(f, 2, 221, 223), k.p221a223) << k.nome;
  }
}

TEST(Remessa756, InscricaoDoBeneficiarioPeloTamanhoDoDocumento) {
  RemessaContexto c = Contexto756();
  c.Cgc = QStringLiteral("123.456.789-09");
  EXPECT_EQ(Pos(Remessa756(c, {TituloTeste(701, QStringLiteral("1"))}), 3, 154, 169), "01" "00012345678909");
  c.Cgc = QStringLiteral("12.345.678/0001-95");
  const QByteArray f = Remessa756(c, {TituloTeste(701, QStringLiteral("1"))});
  EXPECT_EQ(Pos(f, 3, 154, 169), "02" "12345678000195");
  EXPECT_EQ(Pos(f, 3, 170, 209), QByteArray("COMERCIO DE PECAS LTDA").leftJustified(40));
  EXPECT_EQ(Pos(f, 3, 18, 33), "01" "00012345678909");
}

TEST(Remessa756, ConferenciaDoLoteAvulsoApontaContagemErrada) {
  QByteArray f = Remessa756(Contexto756(), {TituloTeste(801, QStringLiteral("1"))});
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("756"), QStringLiteral("240")).escritor, &GerarRemessa756_240);
  const int rodape = 5 * 242;
  f.replace(rodape + 17, 6, "000007");
  const QStringList faltas = ConferirLoteAvulsoCnab240(f);
  ASSERT_EQ(faltas.size(), 1) << faltas.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(faltas.first().contains(QLatin1String("000007 registros, contados 6"))) << faltas.first().toStdString();
  // A whole CNAB file (file header first) is not a batch alone.
  const QByteArray inteiro = Escrever(&GerarRemessa001_240, 240, ContextoTeste(QStringLiteral("1"), QStringLiteral("18")),
                                      {TituloTeste(802, QStringLiteral("18"))});
  EXPECT_FALSE(ConferirLoteAvulsoCnab240(inteiro).isEmpty());
}

}  // namespace
