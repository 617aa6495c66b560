// The CNAB 240 remittance of bank 001 against fixed expected files, and
// the fields its conditions decide.
#include <gtest/gtest.h>

#include "finance/collection/tests/remessa_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using namespace remessa_teste;
// The remittance title, also when a slip test of the same batch names its own.
using remessa_teste::TituloTeste;

const QString kDados001 = QStringLiteral("finance/collection/tests/dados/");

QByteArray Remessa001(const RemessaContexto& c, const std::vector<TituloRemessa>& t,
                      ResultadoRemessa* r = nullptr) {
  return EscreverConferido(&GerarRemessa001_240, 240, c, t, r);
}

TEST(Remessa001, UmTituloTemCincoRegistrosNoLoteESeteNoArquivo) {
  ResultadoRemessa r;
  const QByteArray f = Remessa001(ContextoTeste(QStringLiteral("1"), QStringLiteral("18")),
                                  {TituloTeste(501, QStringLiteral("18"))}, &r);
  CompararComDourado(f, kDados001 + QStringLiteral("remessa001_um_titulo.rem"));
  ASSERT_EQ(RegistrosCnab(f).size(), 7);
  EXPECT_EQ(Pos(f, 6, 8, 8), "5");
  EXPECT_EQ(Pos(f, 6, 18, 23), "000005");
  EXPECT_EQ(Pos(f, 7, 18, 23), "000001");
  EXPECT_EQ(Pos(f, 7, 24, 29), "000007");
  // The file header's date and time and the sequence come from the clock and the form.
  EXPECT_EQ(Pos(f, 1, 144, 157), "05032026143015");
  EXPECT_EQ(Pos(f, 1, 158, 163), "000012");
  // Wallet 18 with variation 027: no agreement in the file header.
  EXPECT_EQ(Pos(f, 1, 33, 50), QByteArray(18, ' '));
  // Segment P: due date, value, the document and the instalment for the return.
  EXPECT_EQ(Pos(f, 3, 78, 100), "10042026000000000030000");
  EXPECT_EQ(Pos(f, 3, 63, 73), "NF 881     ");
  EXPECT_EQ(Pos(f, 3, 196, 220), "501" + QByteArray(22, ' '));
  // Write-off: no days of its own, so "1" and 90 days.
  EXPECT_EQ(Pos(f, 3, 224, 227), "1090");
  // Segment Q: name without accents, in upper case.
  EXPECT_EQ(Pos(f, 4, 34, 50), "JOSE DA CONCEICAO");
  EXPECT_EQ(r.Parcelas, std::vector<std::int64_t>{501});
}

TEST(Remessa001, DuasCarteirasDaoDoisLotes) {
  auto c = ContextoTeste(QStringLiteral("1"), QStringLiteral("18"));
  auto a = TituloTeste(601, QString());
  auto b = TituloTeste(602, QStringLiteral("18"));
  auto b2 = TituloTeste(603, QStringLiteral("18"));
  b2.Parcelas = {603, 604};  // one slip carrying two instalments
  ResultadoRemessa r;
  const QByteArray f = Remessa001(c, {a, b, b2}, &r);
  CompararComDourado(f, kDados001 + QStringLiteral("remessa001_dois_lotes.rem"));
  const auto regs = RegistrosCnab(f);
  ASSERT_EQ(regs.size(), 1 + 5 + 8 + 1);
  EXPECT_EQ(Pos(f, 2, 4, 8), "00011");
  EXPECT_EQ(Pos(f, 6, 4, 8), "00015");
  EXPECT_EQ(Pos(f, 7, 4, 8), "00021");
  EXPECT_EQ(Pos(f, 8, 4, 14), "0002300001P");
  EXPECT_EQ(Pos(f, 13, 4, 14), "0002300006R");
  EXPECT_EQ(Pos(f, 14, 18, 23), "000008");
  EXPECT_EQ(Pos(f, 15, 18, 29), "000002000015");
  EXPECT_EQ(r.Parcelas, (std::vector<std::int64_t>{601, 602, 603, 604}));
}

TEST(Remessa001, Carteira17Variacao019ComConvenioDeSeisDigitos) {
  auto c = ContextoTeste(QStringLiteral("1"), QStringLiteral("17"));
  c.Var = QStringLiteral("019");
  c.CodCed = QStringLiteral("123456");
  const QByteArray f = Remessa001(c, {TituloTeste(701, QStringLiteral("17"))});
  // The agreement, "0014", wallet and variation in the file header.
  EXPECT_EQ(Pos(f, 1, 33, 50), "0001234560014170" "19");
  // Our-number: eleven characters, one check digit, eight blanks.
  EXPECT_EQ(Pos(f, 3, 38, 48), "00000000321");
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(Pos(f, 3, 49, 49).at(0))));
  EXPECT_EQ(Pos(f, 3, 50, 57), QByteArray(8, ' '));
  // Wallet code from the wallet's second character; the company issues and
  // distributes; wallet 17 takes no write-off.
  EXPECT_EQ(Pos(f, 3, 58, 62), "71122");
  EXPECT_EQ(Pos(f, 3, 224, 227), "0000");

  c.CodCed = QStringLiteral("1234567");
  const QByteArray g = Remessa001(c, {TituloTeste(701, QStringLiteral("17"))});
  EXPECT_EQ(Pos(g, 3, 38, 57), "00000000321" + QByteArray(9, ' '));
}

TEST(Remessa001, Carteira11SemNossoNumeroEmitidaPeloBanco) {
  auto c = ContextoTeste(QStringLiteral("1"), QStringLiteral("11"));
  auto t = TituloTeste(801, QStringLiteral("11"));
  t.Cobranca.DiaBai = QStringLiteral("15");
  const QByteArray f = Remessa001(c, {t});
  EXPECT_EQ(Pos(f, 3, 38, 57), QByteArray(20, '0'));
  EXPECT_EQ(Pos(f, 3, 61, 62), "11");
  EXPECT_EQ(Pos(f, 3, 224, 227), "0015");
}

// Who issues the slip (position 61), as the instalment's collection data says.
TEST(Remessa001, EmissaoDoBoletoPelaParcela) {
  const struct {
    const char* emissao;
    char codigo;
  } casos[] = {{"Banco emite", '1'}, {"Banco reemite", '4'}, {"Banco não reemite", '5'}, {"Cliente emite", '2'}};
  for (const auto& k : casos) {
    auto t = TituloTeste(811, QStringLiteral("18"));
    t.Cobranca.EmiBlo = QString::fromUtf8(k.emissao);
    const QByteArray f = Remessa001(ContextoTeste(QStringLiteral("1"), QStringLiteral("18")), {t});
    EXPECT_EQ(Pos(f, 3, 61, 61).at(0), k.codigo) << k.emissao;
  }
}

TEST(Remessa001, ProtestoEBaixaPelasRegras) {
  auto c = ContextoTeste(QStringLiteral("1"), QStringLiteral("18"));
  struct {
    const char* nome;
    QString proParcela, proCarteira, tipDia, diaProParcela, diaProCarteira;
    const char* esperado;
  } casos[] = {
      {"nenhum protesto", {}, {}, {}, {}, {}, "300"},
      {"dias corridos", QStringLiteral("1"), {}, QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("9"), "105"},
      {"dias úteis pela carteira", {}, QStringLiteral("1"), QStringLiteral("1"), {}, QStringLiteral("7"), "207"},
      {"protesto zero", QStringLiteral("0"), {}, QStringLiteral("0"), {}, {}, "300"},
  };
  for (const auto& k : casos) {
    auto t = TituloTeste(901, QStringLiteral("18"));
    t.Cobranca.Pro = k.proParcela;
    t.Cobranca.DiaPro = k.diaProParcela;
    c.Carteira.Pro = k.proCarteira;
    c.Carteira.TipDia = k.tipDia;
    c.Carteira.DiaPro = k.diaProCarteira;
    EXPECT_EQ(Pos(Remessa001(c, {t}), 3, 221, 223), k.esperado) << k.nome;
  }
}

TEST(Remessa001, MensagensDoImovelComModuloImobiliario) {
  auto c = ContextoTeste(QStringLiteral("1"), QStringLiteral("18"));
  c.ModuloImobiliario = true;
  c.InsBol = {QStringLiteral("Linha um"), QStringLiteral("Linha dois"), QStringLiteral("Não receber após 30 dias")};
  auto t = TituloTeste(1001, QStringLiteral("18"));
  t.DesImo = QStringLiteral("Apartamento 302 Edifício Solar das Palmeiras");
  t.NumPar = QStringLiteral("12");
  const QByteArray f = Remessa001(c, {t});
  CompararComDourado(f, kDados001 + QStringLiteral("remessa001_imovel.rem"));
  EXPECT_EQ(Pos(f, 5, 100, 139), QByteArray("APARTAMENTO 302 EDIFICIO SOLA PAR: 12").leftJustified(40));
  EXPECT_EQ(Pos(f, 5, 140, 179), QByteArray("NAO RECEBER APOS 30 DIAS").leftJustified(40));
  // Without the module both messages are blank.
  c.ModuloImobiliario = false;
  EXPECT_EQ(Pos(Remessa001(c, {t}), 5, 100, 179), QByteArray(80, ' '));
}

TEST(Remessa001, TituloQueNaoCabeERecusadoENomeado) {
  auto c = ContextoTeste(QStringLiteral("1"), QStringLiteral("18"));
  auto t = TituloTeste(1101, QStringLiteral("18"));
  t.VlrPag = *Decimal::LerSimples(u"12345678901234.56");
  ArquivoRemessa a(240);
  try {
    GerarRemessa001_240(c, {t}, a);
    FAIL() << "valor largo demais aceito";
  } catch (const ErroRegistroRemessa& e) {
    EXPECT_TRUE(e.Mensagem().contains(QLatin1String("Parcela 1101"))) << e.what();
    EXPECT_TRUE(e.Mensagem().contains(QLatin1String("86-100"))) << e.what();
  }
}

TEST(Remessa001, ConvenioVazioAvisaESegue) {
  auto c = ContextoTeste(QStringLiteral("1"), QStringLiteral("18"));
  c.CodCed.clear();
  ResultadoRemessa r;
  Remessa001(c, {TituloTeste(1201, QStringLiteral("18"))}, &r);
  ASSERT_EQ(r.Avisos.size(), 1);
  EXPECT_EQ(r.Avisos.first(), QStringLiteral("Erro ao gerar arquivo|Cedente  não encontrado na carteira"));
}

TEST(Remessa001, Banco1Padrao400EscreveO240) {
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("1"), QStringLiteral("400")).escritor, &GerarRemessa001_240);
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("001"), QStringLiteral("240")).largura, 240);
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("237"), QStringLiteral("400")).largura, 400);
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("237"), QStringLiteral("240")).escritor, nullptr);
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("999"), QStringLiteral("400")).escritor, nullptr);
}

}  // namespace
