// The CNAB 240 remittance of bank 104 against fixed expected files, and
// the fields its modality, wallet and collection data decide.
#include <gtest/gtest.h>

#include "finance/collection/tests/oraculo_digito.h"

#include <QProcess>
#include <QRandomGenerator>

#include "finance/collection/tests/remessa_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using namespace remessa_teste;
// The remittance title, also when a slip test of the same batch names its own.
using remessa_teste::TituloTeste;

const QString kDados104 = QStringLiteral("finance/collection/tests/dados/");

RemessaContexto Contexto104(const QString& modSer = QString()) {
  RemessaContexto c = ContextoTeste(QStringLiteral("104"), QStringLiteral("14"));
  c.Ban = QStringLiteral("Caixa Econômica Federal");
  c.PadCNA = QStringLiteral("240");
  c.CodCedDig = QStringLiteral("7");
  c.ModSer = modSer;
  return c;
}

TituloRemessa Titulo104(std::int64_t codparrec) {
  TituloRemessa t = TituloTeste(codparrec, QStringLiteral("14"));
  t.NumBlo = QStringLiteral("0000000321");
  t.Cobranca.Car = QStringLiteral("14");
  t.Cobranca.DisBlo = QStringLiteral("Banco");
  return t;
}

QByteArray Remessa104(const RemessaContexto& c, const std::vector<TituloRemessa>& t, ResultadoRemessa* r = nullptr) {
  return EscreverConferido(&GerarRemessa104_240, 240, c, t, r);
}

Decimal Valor104Teste(const char16_t* texto) { return *Decimal::LerSimples(texto); }

TEST(Remessa104, UmTituloEmOutraModalidade) {
  ResultadoRemessa r;
  const QByteArray f = Remessa104(Contexto104(), {Titulo104(501)}, &r);
  CompararComDourado(f, kDados104 + QStringLiteral("remessa104_um_titulo.rem"));
  ASSERT_EQ(RegistrosCnab(f).size(), 7);
  // File header: agency, assignor and its digit; the agency's check digit at
  // 58; account, its digit and the first digit of 5 + 4.
  EXPECT_EQ(Pos(f, 1, 33, 52), "1234000012345677    ");
  EXPECT_EQ(Pos(f, 1, 53, 72), "01234" "3" "000000098765" "4" "9");
  EXPECT_EQ(Pos(f, 1, 144, 166), "05032026143015000012030");
  EXPECT_EQ(Pos(f, 1, 192, 211), QByteArray(20, ' '));
  EXPECT_EQ(Pos(f, 2, 14, 16), "020");
  EXPECT_EQ(Pos(f, 2, 34, 73), "1234000012345677    01234500000009876549");
  // Segment P: the account, the assignor digit, the our-number and its digit.
  EXPECT_EQ(Pos(f, 3, 9, 14), "00001P");
  EXPECT_EQ(Pos(f, 3, 23, 57), "5" "000000098765" "4" "7" "         " "0000000321" "2");
  EXPECT_EQ(Pos(f, 3, 58, 62), "11241");
  EXPECT_EQ(Pos(f, 3, 63, 73), "501        ");
  EXPECT_EQ(Pos(f, 3, 78, 100), "10042026000000000030000");
  EXPECT_EQ(Pos(f, 3, 109, 126), "N" "05032026" "2" "10042026");
  EXPECT_EQ(Pos(f, 3, 221, 229), "300100009");
  EXPECT_EQ(Pos(f, 4, 9, 14), "00002Q");
  EXPECT_EQ(Pos(f, 4, 74, 93), "RUA DAS ACACIAS, 120");
  EXPECT_EQ(Pos(f, 5, 18, 65), QByteArray(48, ' '));
  EXPECT_EQ(Pos(f, 5, 66, 89), "210042026000000000000200");
  EXPECT_EQ(Pos(f, 5, 100, 179), QByteArray(80, ' '));
  // Trailers: three details + 2 in the batch, + 4 in the file.
  EXPECT_EQ(Pos(f, 6, 18, 23), "000005");
  EXPECT_EQ(Pos(f, 6, 47, 69), QByteArray(23, ' '));
  EXPECT_EQ(Pos(f, 7, 18, 29), "000001000007");
  EXPECT_EQ(r.Parcelas, std::vector<std::int64_t>{501});
}

TEST(Remessa104, Modalidade4PeloNumeroEPeloTexto) {
  struct {
    const char* modSer;
    const char* versao;
    QByteArray producao;
    const char* carteira61;
    QByteArray rodape47;
  } casos[] = {
      {"4", "050", "REMESSA-PRODUCAO    ", "2", QByteArray(23, '0')},
      {"04", "030", QByteArray(20, ' '), "4", QByteArray(23, ' ')},
  };
  for (const auto& k : casos) {
    const QByteArray f = Remessa104(Contexto104(QString::fromLatin1(k.modSer)), {Titulo104(601)});
    if (k.modSer == std::string("4")) CompararComDourado(f, kDados104 + QStringLiteral("remessa104_modalidade4.rem"));
    SCOPED_TRACE(k.modSer);
    // Where the modality is read as a number both are modality 4.
    EXPECT_EQ(Pos(f, 1, 33, 72), QByteArray(20, '0') + "01234" "3" "234567" "00000000");
    EXPECT_EQ(Pos(f, 2, 14, 16), "030");
    EXPECT_EQ(Pos(f, 2, 34, 73), "234567" + QByteArray(14, '0') + "01234" "3" "234567" "0000000" "0");
    EXPECT_EQ(Pos(f, 3, 23, 57), "3" "234567" + QByteArray(11, '0') + "00000000000000321");
    EXPECT_EQ(Pos(f, 5, 18, 65), QByteArray(48, '0'));
    // Where the text is compared only "4" counts.
    EXPECT_EQ(Pos(f, 1, 164, 166), k.versao);
    EXPECT_EQ(Pos(f, 1, 192, 211), k.producao);
    EXPECT_EQ(Pos(f, 3, 61, 61), k.carteira61);
    EXPECT_EQ(Pos(f, 6, 47, 69), k.rodape47);
  }
}

TEST(Remessa104, CarteiraDistribuicaoProtestoEBaixa) {
  struct {
    const char* nome;
    QString carForm, car, disBlo, pro, diaPro, bai, diaBai;
    QByteArray nossoNumero;  // 47-57
    const char* p58a62;
    const char* p221a227;
  } casos[] = {
      {"carteira 11 sem nosso número", "11", "11", "", "", "", "", "", QByteArray(11, '0'), "11211", "3001000"},
      {"carteira vazia vem do formulário", "14", "", "Cliente", "1", "5", "", "15", "00000003212", "11242", "1052015"},
      {"distribuição vazia", "14", "14", "", "2", "", "0", "", "00000003212", "11240", "3002000"},
      {"baixa pedida", "14", "14", "Banco", "1", "30", "1", "120", "00000003212", "11241", "1301120"},
  };
  for (const auto& k : casos) {
    RemessaContexto c = Contexto104();
    c.Car = k.carForm;
    TituloRemessa t = Titulo104(701);
    t.Cobranca.Car = k.car;
    t.Cobranca.DisBlo = k.disBlo;
    t.Cobranca.Pro = k.pro;
    t.Cobranca.DiaPro = k.diaPro;
    t.Cobranca.Bai = k.bai;
    t.DiaBai = k.diaBai;
    const QByteArray f = Remessa104(c, {t});
    EXPECT_EQ(Pos(f, 3, 47, 57), k.nossoNumero) << k.nome;
    EXPECT_EQ(Pos(f, 3, 58, 62), k.p58a62) << k.nome;
    EXPECT_EQ(Pos(f, 3, 221, 227), k.p221a227) << k.nome;
  }
}

TEST(Remessa104, CarenciaMoveVencimentoDescontoEMultaMasNaoOsJuros) {
  RemessaContexto c = Contexto104();
  c.DiasCarencia = 3;
  c.Ace = QStringLiteral("AB");
  const QByteArray f = Remessa104(c, {Titulo104(801)});
  EXPECT_EQ(Pos(f, 3, 78, 85), "13042026");
  EXPECT_EQ(Pos(f, 3, 119, 126), "10042026");
  EXPECT_EQ(Pos(f, 3, 143, 150), "13042026");
  EXPECT_EQ(Pos(f, 5, 67, 74), "13042026");
  // Acceptance: only its first character fits position 109.
  EXPECT_EQ(Pos(f, 3, 109, 109), "A");
}

TEST(Remessa104, TitulosSemValorFicamFora) {
  TituloRemessa zero = Titulo104(901);
  zero.VlrPag = Decimal();
  TituloRemessa negativo = Titulo104(902);
  negativo.VlrPag = Valor104Teste(u"-5.00");
  ResultadoRemessa r;
  const QByteArray f = Remessa104(Contexto104(), {zero, negativo}, &r);
  ASSERT_EQ(RegistrosCnab(f).size(), 4);
  EXPECT_EQ(Pos(f, 3, 8, 8), "5");
  EXPECT_EQ(Pos(f, 3, 18, 23), "000002");
  EXPECT_EQ(Pos(f, 4, 18, 29), "000001000004");
  EXPECT_TRUE(r.Parcelas.empty());
  // Between written titles the numbering goes on without the skipped one.
  const QByteArray g = Remessa104(Contexto104(), {zero, Titulo104(903)}, &r);
  EXPECT_EQ(Pos(g, 3, 9, 14), "00001P");
  EXPECT_EQ(r.Parcelas, std::vector<std::int64_t>{903});
}

TEST(Remessa104, ImobiliariaEnderecoDoImovelEventosERepasse) {
  RemessaContexto c = Contexto104();
  c.Imobiliaria = true;
  TituloRemessa t = Titulo104(1001);
  t.Imovel = {QStringLiteral("Rua Marechal Deodoro, 500"), QStringLiteral("Sala 3"), QStringLiteral("80020320"),
              QStringLiteral("São José"), QStringLiteral("SC")};
  t.Eventos = {{10, QStringLiteral("Aluguel"), Valor104Teste(u"1500.00")},
               {12, QStringLiteral("Condomínio"), Valor104Teste(u"300.00")},
               {104, QStringLiteral("IPTU"), Valor104Teste(u"85.50")},
               {104, QStringLiteral("Taxa de lixo"), Valor104Teste(u"20.00")}};
  t.Repasses = {{1, QStringLiteral("Repasse de aluguel"), Valor104Teste(u"1350.00")},
                {20, QStringLiteral("Taxa de administração"), Valor104Teste(u"150.00")}};
  TituloRemessa semPagar = Titulo104(1002);
  const QByteArray f = Remessa104(c, {t, semPagar});
  CompararComDourado(f, kDados104 + QStringLiteral("remessa104_imovel.rem"));
  ASSERT_EQ(RegistrosCnab(f).size(), 2 + 8 + 2);
  EXPECT_EQ(Pos(f, 4, 74, 153), QByteArray("RUA MARECHAL DEODORO, 500").leftJustified(40) +
                                    QByteArray("SALA 3").leftJustified(15) + "80020320" +
                                    QByteArray("SAO JOSE").leftJustified(15) + "SC");
  // Only the first two events of codes 10 and 104.
  EXPECT_EQ(Pos(f, 5, 100, 139), "ALUGUEL       10/04 A 09/05/26  1.500,00");
  EXPECT_EQ(Pos(f, 5, 140, 179), QByteArray("IPTU" + QByteArray(30, ' ') + "85,50").leftJustified(40));
  EXPECT_EQ(Pos(f, 6, 9, 18), "00004S 013");
  EXPECT_EQ(Pos(f, 6, 19, 58), QByteArray("REPASSE DE ALUGUEL" + QByteArray(13, ' ') + " 1.350,00").leftJustified(40));
  EXPECT_EQ(Pos(f, 6, 59, 98), QByteArray("TAXA DE ADMINISTRACAO" + QByteArray(13, ' ') + "150,00").leftJustified(40));
  EXPECT_EQ(Pos(f, 6, 99, 178), QByteArray(80, ' '));
  // A contract without payable or events: blank messages and four blank lines.
  EXPECT_EQ(Pos(f, 9, 100, 179), QByteArray(80, ' '));
  EXPECT_EQ(Pos(f, 10, 9, 14), "00008S");
  EXPECT_EQ(Pos(f, 10, 19, 178), QByteArray(160, ' '));
  EXPECT_EQ(Pos(f, 11, 18, 23), "000010");
  EXPECT_EQ(Pos(f, 12, 24, 29), "000012");

  // Without real estate: the customer's address, blank messages, no S.
  c.Imobiliaria = false;
  const QByteArray g = Remessa104(c, {t});
  ASSERT_EQ(RegistrosCnab(g).size(), 7);
  EXPECT_EQ(Pos(g, 4, 74, 93), "RUA DAS ACACIAS, 120");
  EXPECT_EQ(Pos(g, 5, 100, 179), QByteArray(80, ' '));
}

TEST(Remessa104, CarteiraDeUmCaractereERecusada) {
  TituloRemessa t = Titulo104(1101);
  t.Cobranca.Car = QStringLiteral("1");
  ArquivoRemessa a(240);
  try {
    GerarRemessa104_240(Contexto104(), {t}, a);
    FAIL() << "carteira de um caractere aceita";
  } catch (const ErroRegistroRemessa& e) {
    EXPECT_TRUE(e.Mensagem().contains(QLatin1String("Parcela 1101"))) << e.what();
    EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("posição 61"))) << e.what();
  }
}

TEST(Remessa104, EscritorNaTabela) {
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("104"), QStringLiteral("240")).escritor, &GerarRemessa104_240);
  EXPECT_EQ(LeiauteRemessaPara(QStringLiteral("104"), QStringLiteral("240")).largura, 240);
}

TEST(Remessa104, DigitoDaAgenciaContraORoteiroIndependente) {
  QRandomGenerator g(104);
  QStringList linhas, nossos;
  for (int i = 0; i < 1000; ++i) {
    const QString agencia = QString::number(g.bounded(10000)).rightJustified(4, u'0');
    RemessaContexto c = Contexto104();
    c.Age = agencia;
    nossos << QString::fromLatin1(Pos(Remessa104(c, {}), 1, 58, 58));
    linhas << QStringLiteral("104;;;%1;;;;").arg(agencia);
  }
  CompararComOraculoDigito(linhas, nossos);
}

}  // namespace
