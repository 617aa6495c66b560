// The NF-e and MDF-e access keys and the status query of the NF-e service.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <stdexcept>

#include "business/chave_acesso.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

// The published rule, written here on its own: weights 2 to 9 from the
// right, 11 minus the remainder, 0 for remainders 0 and 1.
int Modulo11DoTeste(const QString& digitos) {
  int soma = 0;
  for (int i = 0; i < digitos.size(); ++i) soma += digitos[digitos.size() - 1 - i].digitValue() * (2 + i % 8);
  const int resto = soma % 11;
  return resto <= 1 ? 0 : 11 - resto;
}

// The key is the body and the body's check digit, by the test's own rule.
void ConferirChave(const QString& chave, const QString& corpo) {
  ASSERT_EQ(chave.size(), corpo.size() + 1) << chave.toStdString();
  EXPECT_EQ(chave.left(corpo.size()), corpo);
  const QString digitos = QString(corpo).remove(QStringLiteral("MDFe"));
  EXPECT_EQ(chave.right(1).toInt(), Modulo11DoTeste(digitos)) << chave.toStdString();
}

TEST(ChaveAcessoNFe, CamposDoLayoutAntesEDepoisDeAbrilDe2011) {
  const struct {
    const char* uf;
    int codigo, modelo, serie, numero;
    QDate emissao;
    const char* cnpj;
    const char* corpo;
  } casos[] = {
      // 15/03/2011: no emission type, a numeric code of nine digits.
      {"SP", 12345678, 55, 1, 123, QDate(2011, 3, 15), "11222333000181",
       "35" "11" "03" "11222333000181" "55" "001" "000000123" "012345678"},
      // 01/04/2011: emission type "1" and eight digits.
      {"SP", 12345678, 55, 1, 123, QDate(2011, 4, 1), "11222333000181",
       "35" "11" "04" "11222333000181" "55" "001" "000000123" "1" "12345678"},
      // Series 900 and above: emission type "3".
      {"RS", 7, 55, 900, 45, QDate(2024, 3, 5), "11222333000181",
       "43" "24" "03" "11222333000181" "55" "900" "000000045" "3" "00000007"},
      // Numeric code 0: the number.
      {"MG", 0, 65, 2, 98765, QDate(2024, 12, 31), "11222333000181",
       "31" "24" "12" "11222333000181" "65" "002" "000098765" "1" "00098765"},
      // A CNPJ typed with points, slash and dash.
      {"SP", 12345678, 55, 1, 123, QDate(2011, 4, 1), "11.222.333/0001-81",
       "35" "11" "04" "11222333000181" "55" "001" "000000123" "1" "12345678"},
      // Abroad: state 00.
      {"EX", 1, 55, 1, 1, QDate(2024, 1, 2), "11222333000181",
       "00" "24" "01" "11222333000181" "55" "001" "000000001" "1" "00000001"},
      // Check-digit remainders 1 and 0: digit 0.
      {"SP", 1, 55, 1, 3, QDate(2024, 3, 1), "11222333000181",
       "35" "24" "03" "11222333000181" "55" "001" "000000003" "1" "00000001"},
      {"SP", 1, 55, 1, 15, QDate(2024, 3, 1), "11222333000181",
       "35" "24" "03" "11222333000181" "55" "001" "000000015" "1" "00000001"},
  };
  for (const auto& c : casos) {
    QString chave;
    ASSERT_TRUE(MontarChaveAcessoNFe(chave, c.uf, c.codigo, c.modelo, c.serie, c.numero, c.emissao, c.cnpj)) << c.corpo;
    EXPECT_EQ(chave.size(), 44);
    ConferirChave(chave, QString::fromLatin1(c.corpo));
  }
  QString chave;
  ASSERT_TRUE(MontarChaveAcessoNFe(chave, "SP", 1, 55, 1, 3, QDate(2024, 3, 1), "11222333000181"));
  EXPECT_TRUE(chave.endsWith(u'0'));
}

TEST(ChaveAcessoNFe, CampoMaisLongoQueALarguraFalhaComAChaveVazia) {
  const struct {
    int codigo, modelo, serie, numero;
    QDate emissao;
    const char* cnpj;
  } casos[] = {
      {1, 55, 1, 1234567890, QDate(2024, 1, 1), "11222333000181"},     // number of ten digits
      {1, 55, 1000, 1, QDate(2024, 1, 1), "11222333000181"},           // series of four
      {1, 100, 1, 1, QDate(2024, 1, 1), "11222333000181"},             // model of three
      {123456789, 55, 1, 1, QDate(2024, 1, 1), "11222333000181"},      // code of nine after 2011
      {1, 55, 1, 1, QDate(2024, 1, 1), "112223330001810"},             // CNPJ of fifteen
      {-1, 55, 1, 1, QDate(2024, 1, 1), "11222333000181"},             // a negative code
  };
  for (const auto& c : casos) {
    QString chave = "anterior";
    EXPECT_FALSE(MontarChaveAcessoNFe(chave, "SP", c.codigo, c.modelo, c.serie, c.numero, c.emissao, c.cnpj));
    EXPECT_TRUE(chave.isEmpty());
  }
  // Nine digits of numeric code still fit the layout before April 2011.
  QString chave;
  EXPECT_TRUE(MontarChaveAcessoNFe(chave, "SP", 123456789, 55, 1, 1, QDate(2011, 3, 31), "11222333000181"));
}

TEST(ChaveAcessoMDFe, PrefixoCnpjCompletadoADireitaECodigosNumericos) {
  const struct {
    int codigoNumerico, numero;
    const char* cnpj;
    const char* corpo;
  } casos[] = {
      {12345678, 77, "11.222.333/0001-81",
       "MDFe" "35" "24" "03" "11222333000181" "58" "001" "000000077" "1" "12345678"},
      {-2, 77, "1.2/3-4", "MDFe" "35" "24" "03" "12340000000000" "58" "001" "000000077" "1" "00000000"},
      {-1, 123, "1122233300018199", "MDFe" "35" "24" "03" "11222333000181" "58" "001" "000000123" "1" "81837610"},
      {5, 1234567890, "11222333000181",   // only the rightmost digits of a long number
       "MDFe" "35" "24" "03" "11222333000181" "58" "001" "234567890" "1" "00000005"},
  };
  for (const auto& c : casos) {
    QString chave;
    ASSERT_TRUE(MontarChaveAcessoMDFe(chave, 35, c.codigoNumerico, 58, 1, c.numero, 1, QDate(2024, 3, 9), c.cnpj));
    ConferirChave(chave, QString::fromLatin1(c.corpo));
  }
  for (int i = 0; i < 20; ++i) {
    QString chave;
    ASSERT_TRUE(MontarChaveAcessoMDFe(chave, 35, 0, 58, 1, 77, 1, QDate(2024, 3, 9), "11222333000181"));
    const int aleatorio = chave.mid(4 + 35, 8).toInt();
    EXPECT_GE(aleatorio, 1);
    EXPECT_LE(aleatorio, 99999998);
    ConferirChave(chave, chave.left(chave.size() - 1));
  }
  QString chave = "anterior";
  EXPECT_FALSE(MontarChaveAcessoMDFe(chave, 35, -3, 58, 1, 77, 1, QDate(2024, 3, 9), "11222333000181"));
  EXPECT_TRUE(chave.isEmpty());
}

TEST(ChaveAcesso, DigitosEAuxiliares) {
  int digito = -1;
  EXPECT_TRUE(DigitoChaveNFe("3524031122233300018155001000000123112345678", digito));
  EXPECT_EQ(digito, 8);
  EXPECT_FALSE(DigitoChaveNFe("352403112223330001815500100000012311234567", digito));   // 42
  EXPECT_EQ(digito, 0);
  EXPECT_FALSE(DigitoChaveNFe("35240311222333000181550010000001231123456789", digito));  // 44: first 43
  EXPECT_EQ(digito, 8);
  EXPECT_TRUE(DigitoChaveMDFe("MDFe3524031122233300018155001000000123112345678", digito));
  EXPECT_EQ(digito, 8);
  EXPECT_FALSE(DigitoChaveMDFe("MDFe35240311222333000181550010000001231123456", digito));
  EXPECT_EQ(digito, 0);

  EXPECT_EQ(ExtrairDigitos("11.222.333/0001-81 x"), "11222333000181");
  EXPECT_EQ(PreencherZerosEsquerda(45, 9), "000000045");
  EXPECT_EQ(PreencherZerosEsquerda(1234567890, 9), "234567890");
  EXPECT_EQ(CodigoNumericoPeloNumero(123), 81837610);
  EXPECT_EQ(CodigoNumericoPeloNumero(1), 17204277);
  EXPECT_EQ(CodigoNumericoPeloNumero(987654), 62810285);
}

// A status service that answers what the test says and keeps what it was
// asked.
class ServicoStatusFalso : public ServicoStatusNFe {
public:
  StatusServicoNFe resposta;
  bool falhar = false;
  QStringList pedido;
  int chamadas = 0;
  StatusServicoNFe Consultar(const QString& pastaSchemas, const QString& numeroSerie, const QString& formaEmissao,
                             const QString& uf, const QString& ambiente) override {
    ++chamadas;
    pedido = {pastaSchemas, numeroSerie, formaEmissao, uf, ambiente};
    if (falhar) throw std::runtime_error("sem conexão");
    return resposta;
  }
};

class StatusServicoNFeTeste : public ::testing::Test {
protected:
  void SetUp() override { anterior_ = InstalarServicoStatusNFe(&servico); }
  void TearDown() override { InstalarServicoStatusNFe(anterior_); }
  QString LerTnfe(const QString& chave) {
    return TIni("\\ini\\tnfe.ini").ReadString("geral", chave);
  }

  PastaTeste pasta;
  ServicoStatusFalso servico;
  ServicoStatusNFe* anterior_ = nullptr;
};

TEST_F(StatusServicoNFeTeste, CentoESeteMostraSistemaOnLine) {
  servico.resposta = {107, "Servico em Operacao"};
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Sistema on-line", 1);
  ConsultarStatusServicoNFe("ABC123", "1", "RS", "2");
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].titulo, "Status da WebService");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 4);
  EXPECT_EQ(servico.pedido, QStringList({pasta.Caminho() + "/Nfe/Schemas", "ABC123", "1", "RS", "2"}));
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("ini/tnfe.ini")));
}

TEST_F(StatusServicoNFeTeste, OutroCodigoGravaTnfeEMostraOMotivo) {
  const struct {
    bool falhar;
    int cStat;
    const char* xMotivo;
    const char* codigo;
  } casos[] = {
      {false, 108, "Servico Paralisado Momentaneamente", "108"},
      {true, 0, "", "0"},   // the call failed: the status stays empty
  };
  for (const auto& c : casos) {
    servico.falhar = c.falhar;
    servico.resposta = {c.cStat, c.xMotivo};
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Sistema off-line", 1);
    ConsultarStatusServicoNFe("ABC123", "1", "SP", "1");
    ASSERT_EQ(dialogos.Pedidos().size(), 1u);
    EXPECT_EQ(dialogos.Pedidos()[0].texto, QString("Sistema off-line|Motivo: ") + c.xMotivo);
    EXPECT_EQ(dialogos.Pedidos()[0].figura, 1);
    EXPECT_EQ(LerTnfe("codigo"), c.codigo);
    EXPECT_EQ(LerTnfe("msg"), c.xMotivo);
  }
}

TEST_F(StatusServicoNFeTeste, SerieVaziaLeOArquivoDaEmpresaENaoMostraNada) {
  {
    TIni nfe("\\ini\\NFe7.ini");
    nfe.WriteString("Certificado", "NumSerie", "SERIE-7");
    nfe.WriteString("Geral", "FormaEmissao", "4");
    nfe.WriteString("WebService", "UF", "PR");
    nfe.WriteString("WebService", "Ambiente", "1");
  }
  const QString arquivoAnterior = Pg.ArqNFe;
  Pg.ArqNFe = "\\ini\\NFe7.ini";
  servico.resposta = {108, "Paralisado"};
  DialogosRoteiro dialogos;   // any message fails the test
  ConsultarStatusServicoNFe("", "", "", "");
  Pg.ArqNFe = arquivoAnterior;
  EXPECT_EQ(servico.pedido, QStringList({pasta.Caminho() + "/Nfe/Schemas", "SERIE-7", "5", "PR", "2"}));
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("ini/tnfe.ini")));

  // Without the file: its defaults.
  Pg.ArqNFe = "\\ini\\NFe8.ini";
  ConsultarStatusServicoNFe("", "", "", "");
  Pg.ArqNFe = arquivoAnterior;
  EXPECT_EQ(servico.pedido, QStringList({pasta.Caminho() + "/Nfe/Schemas", "", "1", "SP", "1"}));
}

TEST(StatusServicoNFeSemServico, NadaInstaladoNaoPerguntaNemMostra) {
  ASSERT_FALSE(ServicoStatusNFeInstalado());
  PastaTeste pasta;
  DialogosRoteiro dialogos;
  ConsultarStatusServicoNFe("ABC123", "1", "SP", "1");
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("ini/tnfe.ini")));
  ServicoStatusFalso servico;
  ServicoStatusNFe* anterior = InstalarServicoStatusNFe(&servico);
  EXPECT_TRUE(ServicoStatusNFeInstalado());
  InstalarServicoStatusNFe(anterior);
  EXPECT_FALSE(ServicoStatusNFeInstalado());
}

}  // namespace
