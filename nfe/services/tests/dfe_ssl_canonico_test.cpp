// test-label: unit
// The signature made straight from the text (the signed element read in its
// canonical form, no tree built) against the general road (the document
// parsed and signed by xmlsec) and against xmlsec1: NF-e shapes with the
// characters that escaping and canonical form treat apart.
#include <gtest/gtest.h>


#include "nfe/model/excecao_dfe.h"
#include "nfe/model/tests/documento_escritor.h"
#include "platform/dfe/dfe_ssl.h"
#include "platform/dfe/dfe_ssl_canonico.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/xmlsec1_teste.h"

namespace {

const QString IdCanonico = QStringLiteral("NFe35190511222333000181550010000001231123456794");
const QString AtributoIdCanonico = QStringLiteral("Id=\"") + IdCanonico + u'"';

// Whether the note's infNFe is read straight into its canonical form.
bool LidaDiretoCanonico(const QString& nfe) {
  return CanonizarElementoDfe(nfe, QStringLiteral("infNFe"), QStringLiteral("Id"), IdCanonico).has_value();
}

bool Xmlsec1AceitaCanonico(const QString& xml, QString& saida) {
  return Xmlsec1Verifica(xml, QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), {}, saida);
}

QString EntreCanonico(const QString& xml, const QString& tag) {
  const QString abre = u'<' + tag + u'>';
  const qsizetype a = xml.indexOf(abre);
  const qsizetype b = xml.indexOf(QStringLiteral("</") + tag + u'>', a);
  return a < 0 || b < 0 ? QString() : xml.mid(a + abre.size(), b - a - abre.size());
}

// The one-item NF-e of the writer with the text of xProd and xNome as given.
QString NFeDoEscritorCanonico(const QString& produto, bool retirarAcentos) {
  teste_escritor_nfe::FusoDosEstados fuso;
  TNFe nfe = teste_escritor_nfe::DocumentoBase();
  nfe.Emit.xNome = QStringLiteral("EMPRESA \"TESTE\" & FILHOS <LTDA> D'ÁVILA");
  teste_escritor_nfe::AdicionarItemCamiseta(nfe, produto);
  TNFeW escritor(nfe);
  escritor.Gerador.Opcoes.RetirarAcentos = retirarAcentos;
  EXPECT_TRUE(escritor.GerarXml());
  return escritor.Gerador.ArquivoFormatoXML;
}

// A small NF-e written by hand around the body of infNFe.
QString NFeAMaoCanonico(const QString& atributosInf, const QString& corpo) {
  return QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe ") + atributosInf + u'>' + corpo +
         QStringLiteral("</infNFe></NFe>");
}

class AssinaturaCanonicaTeste : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(CertificadosTesteDfe().valido);
    ssl.SetArquivoPFX(CertificadosTesteDfe().pfx);
    ssl.SetSenha(CertificadosDfe::Senha());
  }

  // Signed straight and, with a comment after the root (outside what is
  // signed, but beyond the direct reading), by the general road: the same
  // values, and xmlsec1 accepts the signature.
  void ConferirMesmaAssinatura(const QString& nfe) {
    const QString direta = ssl.Assinar(nfe, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    const QString geral =
        ssl.Assinar(nfe + QStringLiteral("<!-- fim -->"), QStringLiteral("NFe"), QStringLiteral("infNFe"));
    EXPECT_FALSE(EntreCanonico(direta, QStringLiteral("DigestValue")).isEmpty());
    EXPECT_EQ(EntreCanonico(direta, QStringLiteral("DigestValue")), EntreCanonico(geral, QStringLiteral("DigestValue")));
    EXPECT_EQ(EntreCanonico(direta, QStringLiteral("SignatureValue")),
              EntreCanonico(geral, QStringLiteral("SignatureValue")));
    EXPECT_EQ(direta + QStringLiteral("<!-- fim -->"), geral);
    QString saida;
    EXPECT_TRUE(Xmlsec1AceitaCanonico(direta, saida)) << saida.toStdString();
    QString msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(direta, msg, QStringLiteral("infNFe"))) << msg.toStdString();
  }

  TDFeSSL ssl;
};

TEST_F(AssinaturaCanonicaTeste, NotasDoEscritorComCaracteresEspeciais) {
  const struct {
    const char* produto;
    bool retirarAcentos;
  } casos[] = {
      {"CAMISETA DE ALGODAO", true},
      {"CAMISA \"POLO\" & BONÉ <KIT> D'ÁGUA > 10", true},
      {"CAMISA \"POLO\" & BONÉ <KIT> D'ÁGUA > 10 — AÇÃO ÇÃÕ ü", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.produto);
    const QString nfe = NFeDoEscritorCanonico(QString::fromUtf8(c.produto), c.retirarAcentos);
    // The writer's text is read straight.
    ASSERT_TRUE(LidaDiretoCanonico(nfe));
    ConferirMesmaAssinatura(nfe);
  }
}

// Shapes the writer does not make but the direct reading turns into the
// canonical form: empty-element tags, apostrophes, attribute order, blanks
// in tags, references of every kind, a character beyond the basic plane, a
// namespace changed below, a declaration and an enclosing element.
TEST_F(AssinaturaCanonicaTeste, FormasLidasDiretoDaoOMesmoQueOCaminhoGeral) {
  const QString& id = AtributoIdCanonico;
  const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  const QString casos[] = {
      NFeAMaoCanonico(QStringLiteral("versao=\"4.00\" ") + id, QStringLiteral("<ide><cUF>35</cUF><vazio/><b x='1' /></ide>")),
      NFeAMaoCanonico(id + QStringLiteral("  versao = '4.00' "),
                      QStringLiteral("<c z=\"3\" a='&apos;\"&gt;&amp;&lt;' m=\"&#39;&#x26;&#233;\">t</c >")),
      NFeAMaoCanonico(id, QStringLiteral("<x>&quot;&apos;&#62;&#x3C;&amp; > \" ' é \U0001F600</x>")),
      NFeAMaoCanonico(id, QStringLiteral("<x>&#13;&#10;&#9;</x><y a=\"&#9;&#10;&#13;\"/>\n\t <z>\n</z>")),
      NFeAMaoCanonico(id, QStringLiteral("<x xmlns=\"http://outro.exemplo/ns\"><y xmlns=\"http://outro.exemplo/ns\">1</y></x>"
                                         "<w xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>")),
      NFeAMaoCanonico(id, QStringLiteral("<x xmlns=\"http://outro.exemplo/ns\"><y>1</y><z xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                                         "<w>2</w></z></x><a>t<b/>u&amp;<c>v</c ></a><d></d>")),
      declaracao + NFeAMaoCanonico(id + QStringLiteral(" versao=\"4.00\""), QStringLiteral("<a>1</a>")),
      QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") +
          NFeAMaoCanonico(id, QStringLiteral("<a>1</a>")) + QStringLiteral("<protNFe versao=\"4.00\"/></nfeProc>"),
  };
  for (const QString& nfe : casos) {
    SCOPED_TRACE(nfe.toStdString());
    ASSERT_TRUE(LidaDiretoCanonico(nfe));
    ConferirMesmaAssinatura(nfe);
  }
}

// What the direct reading leaves to the general road, which still signs it
// well: comments, CDATA, CR, prefixes, line breaks inside attribute values,
// an apex without the referenced Id first.
TEST_F(AssinaturaCanonicaTeste, FormasDeixadasAoCaminhoGeral) {
  const QString& id = AtributoIdCanonico;
  const QString casos[] = {
      NFeAMaoCanonico(id, QStringLiteral("<a>1<!-- nota --></a>")),
      NFeAMaoCanonico(id, QStringLiteral("<a><![CDATA[<x> & y]]></a>")),
      NFeAMaoCanonico(id, QStringLiteral("<a>linha\r\noutra</a>")),
      NFeAMaoCanonico(id, QStringLiteral("<a xmlns:p=\"http://p.exemplo\" p:b=\"1\">1</a>")),
      NFeAMaoCanonico(id, QStringLiteral("<a b=\"um\ndois\">1</a>")),
      NFeAMaoCanonico(id + QStringLiteral(" xml:lang=\"pt\""), QStringLiteral("<a>1</a>")),
      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>") +
          NFeAMaoCanonico(id, QStringLiteral("<a>1</a>")),
  };
  for (const QString& nfe : casos) {
    SCOPED_TRACE(nfe.toStdString());
    EXPECT_FALSE(LidaDiretoCanonico(nfe));
    const QString assinada = ssl.Assinar(nfe, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    QString saida;
    EXPECT_TRUE(Xmlsec1AceitaCanonico(assinada, saida)) << saida.toStdString();
  }
  // Another element named infNFe first, without that Id.
  EXPECT_FALSE(LidaDiretoCanonico(NFeAMaoCanonico(QStringLiteral("Id=\"outro\""), QStringLiteral("<a/>"))));
}

// A text that would not parse is not read straight either: the general
// road raises the parser's complaint as it always did.
TEST_F(AssinaturaCanonicaTeste, TextoMalFormadoAindaRecusado) {
  const QString& id = AtributoIdCanonico;
  const QString casos[] = {
      NFeAMaoCanonico(id, QStringLiteral("<a></b>")),
      NFeAMaoCanonico(id, QStringLiteral("<a>&nbsp;</a>")),
      NFeAMaoCanonico(id, QStringLiteral("<a>x & y</a>")),
      NFeAMaoCanonico(id, QStringLiteral("<a b=\"1\" b=\"2\">1</a>")),
      NFeAMaoCanonico(id, QStringLiteral("<a b=\"<\">1</a>")),
      NFeAMaoCanonico(id, QStringLiteral("<a>]]></a>")),
      NFeAMaoCanonico(id, QStringLiteral("<a>&#0;</a>")),
      NFeAMaoCanonico(id, QStringLiteral("<a>1</a>")) + QStringLiteral("<NFe></NFe>"),
  };
  for (const QString& nfe : casos) {
    SCOPED_TRACE(nfe.toStdString());
    EXPECT_FALSE(LidaDiretoCanonico(nfe));
    try {
      ssl.Assinar(nfe, QStringLiteral("NFe"), QStringLiteral("infNFe"));
      ADD_FAILURE() << "assinou";
    } catch (const EVAZaDFeException& e) {
      EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Erro ao assinar o XML: "))) << e.Mensagem().toStdString();
    }
  }
}

}  // namespace
