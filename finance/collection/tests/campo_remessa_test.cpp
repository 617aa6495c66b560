// The fixed-width fields of remittance records, the record engine's checks
// and the structural check of whole files.
#include <gtest/gtest.h>

#include <QSet>

#include "finance/collection/cnab/arquivo_remessa.h"
#include "finance/collection/cnab/campo_remessa.h"
#include "finance/collection/cnab/conferencia_cnab.h"
#include "finance/collection/cnab/nome_arquivo_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"
#include "foundation/erros.h"

namespace {

struct CasoCampoRemessa {
  const char* nome;
  ValorRemessa valor;
  int largura;
  int tipo;
  QString esperado;
};

TEST(CampoRemessa, TabelaDosTipos) {
  const Decimal doze5 = *Decimal::LerSimples(u"12.5");
  const CasoCampoRemessa casos[] = {
      {"texto maior que o campo é cortado", QStringLiteral("ABCDEFGHIJ"), 4, CampoText, QStringLiteral("ABCD")},
      {"texto vazio dá brancos", QString(), 5, CampoText, QStringLiteral("     ")},
      {"texto sem acentos e em maiúsculas", QStringLiteral("São João"), 10, CampoText,
       QStringLiteral("SAO JOAO  ")},
      {"ç e ã", QStringLiteral("Açaí"), 4, CampoText, QStringLiteral("ACAI")},
      {"número vazio dá zeros", QString(), 9, CampoNumber, QStringLiteral("000000000")},
      {"número longo perde a direita", QStringLiteral("123456789"), 5, CampoNumber, QStringLiteral("12345")},
      {"CNPJ com pontuação", QStringLiteral("12.345.678/0001-95"), 15, CampoNumber,
       QStringLiteral("012345678000195")},
      {"número guarda a caixa das letras", QStringLiteral("ab-1"), 4, CampoNumber, QStringLiteral("0ab1")},
      {"código de movimento com descrição", QStringLiteral("01 = Entrada de Títulos"), 2, CampoNumber,
       QStringLiteral("01")},
      {"inteiro", std::int64_t(42), 4, CampoNumber, QStringLiteral("0042")},
      {"inteiro negativo perde o sinal", std::int64_t(-42), 4, CampoNumber, QStringLiteral("0042")},
      {"inteiro maior que o campo perde a direita", std::int64_t(123456), 3, CampoNumber, QStringLiteral("123")},
      {"inteiro zero", std::int64_t(0), 3, CampoNumber, QStringLiteral("000")},
      {"número ausente dá zeros", std::monostate(), 3, CampoNumber, QStringLiteral("000")},
      {"texto ausente dá brancos", std::monostate(), 3, CampoText, QStringLiteral("   ")},
      {"texto simples em maiúsculas com pontuação", QStringLiteral("rua x, 10"), 10, CampoText,
       QStringLiteral("RUA X, 10 ")},
      {"acento além da largura não conta", QStringLiteral("abcé"), 3, CampoText, QStringLiteral("ABC")},
      {"inteiro em texto", std::int64_t(7), 2, CampoText, QStringLiteral("7 ")},
      {"dinheiro zero", Decimal(), 15, CampoMoney, QStringLiteral("000000000000000")},
      {"dinheiro 12,5", doze5, 13, CampoMoney, QStringLiteral("0000000001250")},
      {"dinheiro arredonda metade para cima", *Decimal::LerSimples(u"1234.567"), 13, CampoMoney,
       QStringLiteral("0000000123457")},
      {"dinheiro em texto com vírgula", QStringLiteral("1.234,5"), 10, CampoMoney, QStringLiteral("0000123450")},
      {"dinheiro maior que o campo não é cortado", *Decimal::LerSimples(u"123456.78"), 4, CampoMoney,
       QStringLiteral("12345678")},
      {"dinheiro de ponto flutuante", 2.0, 4, CampoMoney, QStringLiteral("0200")},
      {"data em 6", QDate(2026, 3, 5), 6, CampoDate, QStringLiteral("050326")},
      {"data em 8", QDate(2026, 3, 5), 8, CampoDate, QStringLiteral("05032026")},
      {"data em texto", QStringLiteral("05/03/2026"), 8, CampoDate, QStringLiteral("05032026")},
      {"data em outra largura", QDate(2026, 3, 5), 7, CampoDate, QString()},
      {"data vazia dá zeros", QDate(), 8, CampoDate, QStringLiteral("00000000")},
      {"data ausente dá zeros", std::monostate(), 6, CampoDate, QStringLiteral("000000")},
      {"hora ignora a largura", QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3)), 2, CampoTime,
       QStringLiteral("090703")},
      {"aaaammdd ignora a largura", QDate(2026, 3, 5), 3, CampoYyyymmdd, QStringLiteral("20260305")},
      {"aaaammdd vazio", QDate(), 8, CampoYyyymmdd, QStringLiteral("00000000")},
      {"data em 6 no ano 2000", QDate(2000, 12, 31), 6, CampoDate, QStringLiteral("311200")},
      {"data em 8 de ano com menos de quatro dígitos", QDate(999, 1, 2), 8, CampoDate,
       QDate(999, 1, 2).toString(QStringLiteral("ddMMyyyy"))},
      {"dinheiro com centavos exatos", *Decimal::LerSimples(u"0.05"), 4, CampoMoney, QStringLiteral("0005")},
      {"dinheiro arredonda meio centavo para cima", *Decimal::LerSimples(u"0.005"), 3, CampoMoney,
       QStringLiteral("001")},
      {"raw mantém acentos e caixa", QStringLiteral("ação x"), 2, CampoRaw, QStringLiteral("ação x")},
      {"tipo desconhecido é raw", QStringLiteral("Ab"), 9, 2, QStringLiteral("Ab")},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FormatarCampoRemessa(c.valor, static_cast<std::uint16_t>(c.largura), c.tipo), c.esperado) << c.nome;
    // The record engine appends in place: the same text after what is there.
    QString registro = QStringLiteral("»");
    AcrescentarCampoRemessa(registro, c.valor, static_cast<std::uint16_t>(c.largura), c.tipo);
    EXPECT_EQ(registro, QStringLiteral("»") + c.esperado) << c.nome << " (no registro)";
  }
}

TEST(CampoRemessa, ValoresQueNaoSeLeemSaoRecusados) {
  EXPECT_THROW(FormatarCampoRemessa(*Decimal::LerSimples(u"-0.01"), 13, CampoMoney), EConvertError);
  EXPECT_THROW(FormatarCampoRemessa(QStringLiteral("abc"), 13, CampoMoney), EConvertError);
  EXPECT_THROW(FormatarCampoRemessa(QStringLiteral("32/13/2026"), 8, CampoDate), EConvertError);
  EXPECT_THROW(FormatarCampoRemessa(QStringLiteral("meio-dia"), 6, CampoTime), EConvertError);
}

TEST(CampoRemessa, EscreverAcrescentaSemFimDeLinhaEmWindows1252) {
  ArquivoRemessa a(6);
  EscreverCampoRemessa(a, QStringLiteral("ação"), 4, CampoRaw);
  EscreverCampoRemessa(a, QStringLiteral("€ŝ"), 2, CampoRaw);
  a.EncerrarRegistro(QStringLiteral("teste"));
  // € is 0x80 in the code page; ŝ is not in it and becomes a blank.
  EXPECT_EQ(a.Bytes(), QByteArray("a\xe7\xe3o\x80 \r\n"));
}

struct DadosRegistroTeste {
  QString nome;
  Decimal valor;
};

const CampoRegistroRemessa<DadosRegistroTeste> kRegistroTeste[] = {
    Literal<DadosRegistroTeste>(1, 2, "AB"),
    Campo<DadosRegistroTeste>(3, 7, CampoText, [](const DadosRegistroTeste& d) -> ValorRemessa { return d.nome; }),
    Campo<DadosRegistroTeste>(8, 10, CampoMoney,
                              [](const DadosRegistroTeste& d) -> ValorRemessa { return d.valor; }),
};

TEST(CampoRemessa, MotorMontaEConfereCadaRegistro) {
  ArquivoRemessa a(10);
  EscreverRegistroRemessa(a, kRegistroTeste, DadosRegistroTeste{QStringLiteral("zé"), Decimal(1)}, QStringLiteral("t"));
  EXPECT_EQ(a.Bytes(), QByteArray("ABZE   100\r\n"));
  // Ten reais do not fit three positions: refused, naming who and where.
  try {
    EscreverRegistroRemessa(a, kRegistroTeste, DadosRegistroTeste{QString(), Decimal(10)},
                            QStringLiteral("Parcela 7"));
    FAIL() << "valor largo demais aceito";
  } catch (const ErroRegistroRemessa& e) {
    EXPECT_TRUE(e.Mensagem().contains(QLatin1String("Parcela 7"))) << e.what();
    EXPECT_TRUE(e.Mensagem().contains(QLatin1String("8-10"))) << e.what();
  }
  EXPECT_EQ(a.Registros(), 1);
  // A negative value is refused by the record as well.
  EXPECT_THROW(EscreverRegistroRemessa(a, kRegistroTeste, DadosRegistroTeste{QString(), -Decimal(1)}, QStringLiteral("t")),
               ErroRegistroRemessa);
}

const CampoRegistroRemessa<DadosRegistroTeste> kRegistroComBuraco[] = {
    Literal<DadosRegistroTeste>(1, 2, "AB"),
    Literal<DadosRegistroTeste>(4, 10, "CDEFGHI"),
};
const CampoRegistroRemessa<DadosRegistroTeste> kRegistroLiteralErrado[] = {
    Literal<DadosRegistroTeste>(1, 3, "AB"),
    Brancos<DadosRegistroTeste>(4, 10),
};
const CampoRegistroRemessa<DadosRegistroTeste> kRegistroCurto[] = {
    Literal<DadosRegistroTeste>(1, 2, "AB"),
};

TEST(CampoRemessa, MotorRecusaLeiauteMalFeito) {
  ArquivoRemessa a(10);
  const DadosRegistroTeste d;
  EXPECT_THROW(EscreverRegistroRemessa(a, kRegistroComBuraco, d, QStringLiteral("t")), ErroRegistroRemessa);
  EXPECT_THROW(EscreverRegistroRemessa(a, kRegistroLiteralErrado, d, QStringLiteral("t")), ErroRegistroRemessa);
  EXPECT_THROW(EscreverRegistroRemessa(a, kRegistroCurto, d, QStringLiteral("t")), ErroRegistroRemessa);
  EXPECT_TRUE(a.Bytes().isEmpty());
}

// A sound 400-position file of three records: header, one detail, trailer.
QByteArray Arquivo400Teste() {
  QByteArray f;
  for (int i = 1; i <= 3; ++i) {
    QByteArray r(400, ' ');
    r[0] = i == 1 ? '0' : i == 3 ? '9' : '1';
    r.replace(394, 6, QByteArray::number(i).rightJustified(6, '0'));
    f += r + "\r\n";
  }
  return f;
}

TEST(CampoRemessa, ConferenciaApontaFaltasDeEstrutura) {
  EXPECT_TRUE(ConferirArquivoCnab(Arquivo400Teste(), 400).isEmpty());
  QByteArray semCr = Arquivo400Teste();
  semCr.remove(400, 1);
  EXPECT_FALSE(ConferirArquivoCnab(semCr, 400).isEmpty());
  QByteArray sequencia = Arquivo400Teste();
  sequencia[402 + 399] = '7';
  EXPECT_FALSE(ConferirArquivoCnab(sequencia, 400).isEmpty());
  QByteArray controle = Arquivo400Teste();
  controle[410] = '\t';
  EXPECT_FALSE(ConferirArquivoCnab(controle, 400).isEmpty());
  QByteArray ordem = Arquivo400Teste();
  ordem[402] = '9';
  EXPECT_FALSE(ConferirArquivoCnab(ordem, 400).isEmpty());
  EXPECT_FALSE(ConferirArquivoCnab(Arquivo400Teste(), 240).isEmpty());
}

}  // namespace

namespace {

TEST(NomeArquivoRemessa, NomesPorBancoELeiaute) {
  const QDate dia(2026, 3, 5);
  QSet<QString> existentes;
  auto existe = [&](const QString& n) { return existentes.contains(n); };
  EXPECT_EQ(NomeArquivoRemessa("237", "400", "09", "777", false, "00012", dia, existe), "Nrv00012.rem");
  EXPECT_EQ(NomeArquivoRemessa("1", "240", "17", "777", true, "00001", dia, existe), "Nrv00001.rem");
  // Bank 748, wallet 15 of the 400 layout: day-named, ten a day.
  QStringList nomes;
  for (int i = 0; i < 10; ++i) {
    const QString n = NomeArquivoRemessa("748", "400", "15", "12345", false, "00001", dia, existe);
    nomes << n;
    existentes.insert(n);
  }
  EXPECT_EQ(nomes.first(), "12345305.crm");
  EXPECT_EQ(nomes.at(1), "12345305.rm2");
  EXPECT_EQ(nomes.last(), "12345305.rm0");
  EXPECT_EQ(NomeArquivoRemessa("748", "400", "15", "12345", false, "00001", dia, existe), QString());
  EXPECT_EQ(NomeArquivoRemessa("748", "240", "14", "9", false, "1", QDate(2026, 10, 31), existe), "9O31.crm");
  EXPECT_EQ(NomeArquivoRemessa("748", "240", "15", "9", false, "00003", dia, existe), "Nrv00003.rem");
  // Bank 756, 240, with a correspondent account.
  EXPECT_EQ(NomeArquivoRemessa("756", "240", "1", "9", true, "00003", dia, existe), "CBR2026030501.REM");
  existentes.insert("CBR2026030501.REM");
  EXPECT_EQ(NomeArquivoRemessa("756", "240", "1", "9", true, "00003", dia, existe), "CBR2026030502.REM");
  EXPECT_EQ(NomeArquivoRemessa("756", "400", "1", "9", true, "00003", dia, existe), "Nrv00003.rem");
}

}  // namespace
