#include <gtest/gtest.h>

#include <QSet>
#include <deque>

#include "nfe/model/chave_acesso.h"
#include "nfe/model/codigo_numerico.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/model/geracao_chave.h"
#include "nfe/model/modelo_assinatura.h"

namespace {
const QDateTime EmissaoMaio2019(QDate(2019, 5, 10), QTime(14, 30));

// Feeds the numeric-code draws from a list, then restores the system source.
class FonteFixaCodigo {
public:
  explicit FonteFixaCodigo(std::deque<quint32> valores) : valores_(std::move(valores)) {
    DefinirFonteCodigoNumerico([this] {
      const quint32 v = valores_.front();
      valores_.pop_front();
      return v;
    });
  }
  ~FonteFixaCodigo() { DefinirFonteCodigoNumerico({}); }
  size_t Restantes() const { return valores_.size(); }

private:
  std::deque<quint32> valores_;
};

QString MensagemDaChave(int codigo, qint64 numero) {
  try {
    GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, EmissaoMaio2019, numero, 1, codigo, 55);
  } catch (const EVAZaDFeException& e) {
    return e.Mensagem();
  }
  return {};
}

TEST(GeracaoChave, ChavesConhecidas) {
  EXPECT_EQ(GerarChaveAcesso(35, QStringLiteral("11.222.333/0001-81"), 1, EmissaoMaio2019, 123, 1, 12345679, 55)
                .toStdString(),
            "35190511222333000181550010000001231123456794");
  EXPECT_EQ(GerarChaveAcesso(41, QStringLiteral("11222333000181"), 2, QDateTime(QDate(2020, 3, 1), QTime()), 1234,
                             9, 87654321, 65)
                .toStdString(),
            "41200311222333000181650020000012349876543210");
}

TEST(GeracaoChave, CamposCortadosEPreenchidos) {
  // A CPF issuer fills positions 7-20 with zeros on the left.
  const QString cpf =
      GerarChaveAcesso(35, QStringLiteral("529.982.247-25"), 920, EmissaoMaio2019, 123, 1, 12345679, 55);
  EXPECT_EQ(cpf.mid(6, 14).toStdString(), "00052998224725");
  EXPECT_TRUE(VerificarChaveAcesso(cpf));
  // A ten-digit number keeps its first nine digits.
  const QString longo =
      GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, EmissaoMaio2019, 1234567890, 1, 12345679, 55);
  EXPECT_EQ(longo.size(), 44);
  EXPECT_EQ(longo.mid(25, 9).toStdString(), "123456789");
  EXPECT_TRUE(VerificarChaveAcesso(longo));
}

TEST(GeracaoChave, CodigoSorteadoEvitaProibidosEONumero) {
  // Draws above the last whole multiple of the range are thrown away; the
  // others fold into 0..99999998.  Forbidden codes and the number are drawn
  // again.
  FonteFixaCodigo fonte({4294967295u, 0u, 11111111u, 1234567u, 90123456u, 123u, 99999999u + 55555u});
  const QString chave =
      GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, EmissaoMaio2019, 123, 1, 0, 55);
  EXPECT_EQ(chave.mid(35, 8).toStdString(), "00055555");
  EXPECT_EQ(PegarCodigoNumericoChave(chave), 55555);
  EXPECT_TRUE(VerificarChaveAcesso(chave));
  EXPECT_EQ(fonte.Restantes(), 0u);
}

TEST(GeracaoChave, CodigoMenosUmTambemSorteia) {
  FonteFixaCodigo fonte({77777777u, 42u});
  EXPECT_EQ(GerarCodigoNumerico(5), 42);
  FonteFixaCodigo outra({7u, 99999998u});
  const QString chave = GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, EmissaoMaio2019, 7, 1, -1, 55);
  EXPECT_EQ(chave.mid(35, 8).toStdString(), "99999998");
}

TEST(GeracaoChave, CodigoSorteadoDoSistemaEValido) {
  QSet<int> vistos;
  for (int i = 0; i < 200; ++i) {
    const int codigo = GerarCodigoNumerico(12345678);
    EXPECT_TRUE(codigo >= 0 && codigo <= 99999998);
    EXPECT_TRUE(ValidarCodigoNumerico(codigo, 12345678));
    vistos.insert(codigo);
  }
  EXPECT_GT(vistos.size(), 190);
}

TEST(GeracaoChave, CodigoInvalidoNaoGeraChave) {
  const std::string msg = "Código Numérico inválido, Chave não Gerada";
  EXPECT_EQ(MensagemDaChave(-2, 123).toStdString(), msg);
  EXPECT_EQ(MensagemDaChave(123, 123).toStdString(), msg);  // equal to the number
  EXPECT_EQ(MensagemDaChave(11111111, 123).toStdString(), msg);
  EXPECT_EQ(MensagemDaChave(1234567, 123).toStdString(), msg);
  EXPECT_EQ(MensagemDaChave(12345679, 123).toStdString(), "");
  EXPECT_FALSE(ValidarCodigoNumerico(0, 1));
  EXPECT_TRUE(ValidarCodigoNumerico(12345670, 1));
  // A negative field cannot make a key of digits.
  EXPECT_THROW(GerarChaveAcesso(35, QStringLiteral("11222333000181"), -1, EmissaoMaio2019, 1, 1, 12345679, 55),
               EVAZaDFeException);
}

TEST(GeracaoChave, Formatacao) {
  const QString chave = QStringLiteral("35190511222333000181550010000001231123456794");
  const QString formatada = FormatarChaveAcesso(chave);
  EXPECT_EQ(formatada.size(), 54);
  EXPECT_EQ(formatada.toStdString(), "3519 0511 2223 3300 0181 5500 1000 0001 2311 2345 6794");
  EXPECT_EQ(FormatarChaveAcesso(formatada).toStdString(), formatada.toStdString());
  EXPECT_EQ(FormatarChaveAcesso(chave + u'7').right(6).toStdString(), "6794 7");
  EXPECT_EQ(FormatarNumeroDocumentoFiscal(QStringLiteral("1234")).toStdString(), "000.001.234");
  EXPECT_EQ(FormatarNumeroDocumentoFiscal(QStringLiteral(" 1234567890 ")).toStdString(), "123.456.789");
}

TEST(ModeloAssinatura, Sha1ComCertificado) {
  EXPECT_EQ(MontarModeloAssinatura(QStringLiteral("NFe123"), true, QString(), TSSLDgst::dgstSHA1).toStdString(),
            "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
            "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
            "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
            "<Reference URI=\"#NFe123\"><Transforms>"
            "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
            "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" /></Transforms>"
            "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" />"
            "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
            "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>");
  // Every digest other than SHA-256 and SHA-512 signs with SHA-1.
  EXPECT_EQ(MontarModeloAssinatura(QStringLiteral("NFe123"), true, QString(), TSSLDgst::dgstMD5),
            MontarModeloAssinatura(QStringLiteral("NFe123"), true, QString(), TSSLDgst::dgstSHA1));
}

TEST(ModeloAssinatura, Sha256SemCertificadoEUriVazia) {
  EXPECT_EQ(MontarModeloAssinatura(QString(), false, QStringLiteral(" Id=\"A1\""), TSSLDgst::dgstSHA256)
                .toStdString(),
            "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"A1\"><SignedInfo>"
            "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
            "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\" />"
            "<Reference URI=\"\"><Transforms>"
            "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
            "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" /></Transforms>"
            "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\" />"
            "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
            "<KeyInfo></KeyInfo></Signature>");
  const QString sha512 = MontarModeloAssinatura(QStringLiteral("x"), false, QString(), TSSLDgst::dgstSHA512);
  EXPECT_TRUE(sha512.contains(u"xmldsig-more#rsa-sha512\" />"));
  EXPECT_TRUE(sha512.contains(u"xmlenc#sha512\" />"));
}

TEST(ModeloAssinatura, ExtrairURI) {
  const QString nfe = QStringLiteral("<NFe><infNFe versao=\"4.00\" Id=\"NFe3519\"><ide/></infNFe></NFe>");
  EXPECT_EQ(ExtrairURI(nfe).toStdString(), "NFe3519");
  EXPECT_EQ(ExtrairURI(nfe, QStringLiteral("versao")).toStdString(), "4.00");
  EXPECT_EQ(ExtrairURI(QStringLiteral("<NFe><infNFe versao=\"4.00\"/></NFe>")).toStdString(), "");
  EXPECT_EQ(ExtrairURI(QStringLiteral("<infNFe Id='NFe3519' versao=\"4.00\">")).toStdString(), "");
  struct {
    const char* xml;
    const char* mensagem;
  } erros[] = {{"<infNFe Id=NFe3519>", "Não encontrei inicio do URI: aspas inicial"},
               {"<infNFe Id=\"NFe3519>", "Não encontrei inicio do URI: aspas final"}};
  for (const auto& e : erros) {
    try {
      ExtrairURI(QString::fromUtf8(e.xml));
      ADD_FAILURE() << e.xml;
    } catch (const EVAZaDFeException& x) {
      EXPECT_EQ(x.Mensagem().toStdString(), e.mensagem);
    }
  }
}

TEST(ModeloAssinatura, XmlAssinadoEHashCSRT) {
  EXPECT_TRUE(VerificarXmlAssinado(QStringLiteral("<NFe><Signature xmlns=\"x\"/></NFe>")));
  EXPECT_TRUE(VerificarXmlAssinado(QStringLiteral("<signature>")));
  EXPECT_TRUE(VerificarXmlAssinado(QStringLiteral("<SignatureX>")));
  EXPECT_FALSE(VerificarXmlAssinado(QStringLiteral("<NFe><ds:Signature/></NFe>")));
  EXPECT_EQ(CalcularHashCSRT(QStringLiteral("TESTECSRT0123456789"),
                             QStringLiteral("35190511222333000181550010000001231123456794"))
                .toStdString(),
            "Ui604gYVyBVzOrL9mkd4HPvLHnU=");
  EXPECT_EQ(CalcularHashCSRT(QString(), QString()).size(), 28);
}

TEST(ExcecaoDFe, MensagensEHierarquia) {
  EXPECT_EQ(EVAZaDFeException::Create(QStringLiteral("Ação")).Mensagem().toStdString(), "Ação");
  EXPECT_EQ(EVAZaDFeException::CreateDef(QStringLiteral("x")).Mensagem().toStdString(), "x");
  try {
    throw EVAZaDFeExceptionNoPrivateKey();
  } catch (const tMeuErro& e) {
    EXPECT_EQ(e.Mensagem().toStdString(), "Certificado não permite Exportar Chave Privada.");
    EXPECT_NE(dynamic_cast<const EVAZaDFeException*>(&e), nullptr);
  }
}
}  // namespace
