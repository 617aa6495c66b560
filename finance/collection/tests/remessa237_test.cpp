// The CNAB 400 remittance of bank 237 against fixed expected files, and
// the fields its conditions decide.
#include <gtest/gtest.h>

#include "finance/collection/tests/remessa_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using namespace remessa_teste;
// The remittance title, also when a slip test of the same batch names its own.
using remessa_teste::TituloTeste;

const QString kDados237 = QStringLiteral("finance/collection/tests/dados/");

QByteArray Remessa237(const RemessaContexto& c, const std::vector<TituloRemessa>& t,
                      ResultadoRemessa* r = nullptr) {
  return EscreverConferido(&GerarRemessa237_400, 400, c, t, r);
}

RemessaContexto Contexto237() { return ContextoTeste(QStringLiteral("237"), QStringLiteral("09")); }

TEST(Remessa237, SemTitulosCabecalhoERodapeComSequencia2) {
  const QByteArray f = Remessa237(Contexto237(), {});
  CompararComDourado(f, kDados237 + QStringLiteral("remessa237_vazia.rem"));
  ASSERT_EQ(RegistrosCnab(f).size(), 2);
  EXPECT_EQ(Pos(f, 2, 395, 400), "000002");
  // Without a company code at the bank the assignor code goes at 27-46.
  EXPECT_EQ(Pos(f, 1, 27, 46), "00000000000001234567");
  EXPECT_EQ(Pos(f, 1, 95, 117), "050326        MX0000012");
}

TEST(Remessa237, DoisTitulosComSequencias) {
  auto c = Contexto237();
  c.CodEmp = QStringLiteral("4455");
  auto a = TituloTeste(501, QStringLiteral("09"));
  auto b = TituloTeste(502, QStringLiteral("09"));
  b.Raz = QStringLiteral("Construtora Horizonte S/A");
  b.Cgc = QStringLiteral("11.222.333/0001-81");
  b.Pes = 2;
  b.NumBlo = QStringLiteral("00000000002");
  b.InsDadCon = QStringLiteral("Lote 7 Quadra B  CTR. 55 PAR 3/24");
  ResultadoRemessa r;
  const QByteArray f = Remessa237(c, {a, b}, &r);
  CompararComDourado(f, kDados237 + QStringLiteral("remessa237_dois_titulos.rem"));
  EXPECT_EQ(Pos(f, 2, 395, 400), "000002");
  EXPECT_EQ(Pos(f, 3, 395, 400), "000003");
  EXPECT_EQ(Pos(f, 4, 395, 400), "000004");
  EXPECT_EQ(Pos(f, 1, 27, 46), "00000000000000004455");
  EXPECT_EQ(Pos(f, 3, 219, 234), "0211222333000181");
  EXPECT_EQ(Pos(f, 3, 335, 394), QByteArray("LOTE 7 QUADRA B  CTR. 55 PAR 3/24").leftJustified(60));
  EXPECT_EQ(Pos(f, 2, 121, 139), "1004260000000030000");
  EXPECT_EQ(r.Parcelas, (std::vector<std::int64_t>{501, 502}));
}

TEST(Remessa237, MultaDaParcelaDoPadraoOuUm) {
  auto c = Contexto237();
  auto t = TituloTeste(601, QStringLiteral("09"));
  EXPECT_EQ(Pos(Remessa237(c, {t}), 2, 66, 70), "20200");  // the default 2 %
  c.PercentualMulta = Decimal();
  EXPECT_EQ(Pos(Remessa237(c, {t}), 2, 66, 70), "20100");  // no default: 1.00
  t.Cobranca.TaxMul = QStringLiteral("2.5000");
  EXPECT_EQ(Pos(Remessa237(c, {t}), 2, 66, 70), "20250");  // the instalment's own
}

TEST(Remessa237, DigitoDoNossoNumero) {
  const struct {
    const char* car;
    const char* numero;
    char digito;
  } casos[] = {
      {"19", "00000000002", '8'},  // the bank's own example
      {"09", "2", 'P'},            // remainder 1
      {"09", "7", '0'},            // remainder 0
      {"09", "1", '1'},            // remainder 10
      {"9", " 2", 'P'},            // a one-digit wallet and a number stored with a blank
  };
  for (const auto& k : casos) {
    auto t = TituloTeste(701, QString::fromLatin1(k.car));
    t.NumBlo = QString::fromLatin1(k.numero);
    const QByteArray f = Remessa237(Contexto237(), {t});
    EXPECT_EQ(Pos(f, 2, 82, 82).at(0), k.digito) << k.car << "/" << k.numero;
  }
}

// A detail that cannot be written names its instalment and positions.
TEST(Remessa237, DetalheRecusadoNomeiaAParcela) {
  auto t = TituloTeste(801, QStringLiteral("09"));
  t.VlrPag = -Decimal(1);
  try {
    Remessa237(Contexto237(), {t});
    ADD_FAILURE() << "um valor negativo foi aceito";
  } catch (const ErroRegistroRemessa& e) {
    EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Parcela 801, posições 127-139: "))) << e.what();
  }
}

TEST(Remessa237, ProtestoSoQuandoParcelaECarteiraPedem) {
  auto c = Contexto237();
  auto t = TituloTeste(801, QStringLiteral("09"));
  t.Cobranca.DiaBai = QStringLiteral("30");
  EXPECT_EQ(Pos(Remessa237(c, {t}), 2, 157, 160), "1830");
  t.Cobranca.Pro = QStringLiteral("1");
  EXPECT_EQ(Pos(Remessa237(c, {t}), 2, 157, 160), "1830");  // the wallet does not ask
  c.Carteira.Pro = QStringLiteral("1");
  c.Carteira.DiaPro = QStringLiteral("10");
  EXPECT_EQ(Pos(Remessa237(c, {t}), 2, 157, 160), "0610");
  t.Cobranca.DiaPro = QStringLiteral("5");
  EXPECT_EQ(Pos(Remessa237(c, {t}), 2, 157, 160), "0605");
  t.Cobranca.DiaPro = QStringLiteral("4");
  c.Carteira.DiaPro = QStringLiteral("3");
  EXPECT_EQ(Pos(Remessa237(c, {t}), 2, 157, 160), "0600");
}

TEST(Remessa237, JurosPorDiaEmCentavos) {
  auto c = Contexto237();
  c.PercentualJuroMes = Decimal();
  auto t = TituloTeste(901, QStringLiteral("09"));
  EXPECT_EQ(Pos(Remessa237(c, {t}), 2, 161, 173), QByteArray(13, '0'));
  t.Cobranca.TaxMenJur = QStringLiteral("2");
  EXPECT_EQ(Pos(Remessa237(c, {t}), 2, 161, 173), "0000000000020");  // 2 % of 300,00 / 30
  t.Cobranca.TaxMenJur.clear();
  c.PercentualJuroMes = Decimal(3);
  EXPECT_EQ(Pos(Remessa237(c, {t}), 2, 161, 173), "0000000000030");
}

TEST(Remessa237, EmissaoEMovimento) {
  auto c = Contexto237();
  auto t = TituloTeste(1001, QStringLiteral("09"));
  c.Carteira.EmiBlo = QStringLiteral("Banco emite");
  const QByteArray f = Remessa237(c, {t});
  EXPECT_EQ(Pos(f, 2, 93, 93), "1");
  EXPECT_EQ(Pos(f, 2, 109, 110), "01");
  t.Cobranca.EmiBlo = QStringLiteral("Cliente emite");
  t.Cobranca.CodMovRem = QStringLiteral("02 = Pedido de Baixa");
  const QByteArray g = Remessa237(c, {t});
  EXPECT_EQ(Pos(g, 2, 93, 93), "2");
  EXPECT_EQ(Pos(g, 2, 109, 110), "02");
}

}  // namespace
