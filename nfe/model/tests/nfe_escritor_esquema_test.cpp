// The items the writer produces against the official schema package (the
// independent oracle): det groups of typical documents are put into a
// hand-written, otherwise valid NF-e of their layout
// (dados/esqueleto_nfe_400.xml, dados/esqueleto_nfe_310.xml) and checked by
// xmllint.  The package is newer than the groups the writer
// knows; the cases where the two differ are listed at the end and checked
// to be refused, so the list stays exact.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "foundation/relogio.h"
#include "nfe/model/tests/documento_escritor.h"
#include "nfe/model/tests/documentos_referencia.h"
#include "nfe/model/tests/escritor_itens_apoio.h"
#include "nfe/model/tests/notas_itens_apoio.h"
#include "testsupport/pasta_teste.h"

namespace {
using namespace documentos_referencia;
using teste_escritor_nfe::ConferirEsquemaNFe;

// "400" or "310": the layout of a version.
QString LeiauteEsquema(double versao) { return versao >= 4 ? QStringLiteral("400") : QStringLiteral("310"); }

QString EsqueletoNFeEsquema(double versao) {
  QFile arquivo(PastaTeste::Fontes() + QStringLiteral("/nfe/model/tests/dados/esqueleto_nfe_") + LeiauteEsquema(versao) +
                QStringLiteral(".xml"));
  if (!arquivo.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(arquivo.readAll());
}

// The items of the document, written by the item writer, in the skeleton;
// its model and regime follow the document.
QString DocumentoComItensEsquema(TNFe& nfe) {
  TNFeW escritor(nfe);
  escritor.FUsar_tcDe4 = nfe.infNFe.Versao() >= 3.10;
  escritor.FVersao = QString::number(nfe.infNFe.Versao(), 'f', 2);
  escritor.GerarGrupoDet();
  EXPECT_TRUE(escritor.Gerador.ListaDeAlertas.isEmpty()) << escritor.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  QString xml = EsqueletoNFeEsquema(nfe.infNFe.Versao());
  xml.replace(QStringLiteral("<!--det-->"), escritor.Gerador.ArquivoFormatoXML);
  xml.replace(QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>%1</mod>").arg(nfe.Ide.modelo));
  const QString crt = CRTToStr(nfe.Emit.CRT);
  if (!crt.isEmpty()) xml.replace(QStringLiteral("<CRT>3</CRT>"), QStringLiteral("<CRT>%1</CRT>").arg(crt));
  return xml;
}

struct CasoEsquemaNFe {
  const char* nome;
  std::function<void(TNFe&)> itens;
};

TEST(EsquemaItensNFe, DocumentosValidam) {
  Relogio::DefinirAgora([] { return QDateTime(QDate(2019, 5, 10), QTime(14, 30)); });
  const CasoEsquemaNFe casos[] = {
      {"regime normal", NotaRegimeNormalEsquema},       {"Simples Nacional", NotaSimplesNacionalEsquema},
      {"importacao", NotaImportacaoEsquema},            {"exportacao", NotaExportacaoEsquema},
      {"NFC-e", NotaConsumidorEsquema},                 {"combustivel", NotaCombustivelEsquema},
      {"veiculo", NotaVeiculoEsquema},            {"leiaute 3.10", Nota310Esquema},
  };
  for (const CasoEsquemaNFe& caso : casos) {
    TNFe nfe;
    nfe.infNFe.SetVersao(4.0);
    nfe.Ide.modelo = 55;
    caso.itens(nfe);
    const QString xml = DocumentoComItensEsquema(nfe);
    ASSERT_TRUE(xml.contains(QStringLiteral("<det nItem=\"1\">"))) << caso.nome;
    EXPECT_EQ(ConferirEsquemaNFe(xml, nfe.infNFe.Versao()).toStdString(), "") << caso.nome;
  }
  Relogio::DefinirAgora({});
}

// What the writer builds as its layout says and the package refuses: the
// partition fields in ICMS10, an FCP sequence written in part, the groups
// the package no longer has, FCP in ICMSPart, the nested group of the codes
// without a group, the destination ST of cstRep60 in the ICMS60 of 3.10, and
// the empty group of an unknown regime.
TEST(EsquemaItensNFe, DiferencasConhecidasDoPacote) {
  struct Diferenca {
    const char* nome;
    std::function<void(TNFe&)> itens;
    const char* erro;  // a fragment of xmllint's message
  } diferencas[] = {
      {"ICMS10 com partilha",
       [](TNFe& n) { STEsquema(ICMSEsquema(ItemEsquema(n), TnfCSTIcms::cst10)); n.Det.Items(0).Imposto.ICMS.UFST = "PR"; },
       "pBCOp"},
      {"ICMS90 com parte do FCP",
       [](TNFe& n) { ICMSEsquema(ItemEsquema(n), TnfCSTIcms::cst90).vFCP = DecItem("2"); }, "vFCP"},
      {"ICMSST com parte do FCP retido",
       [](TNFe& n) {
         TICMS& i = ItemEsquema(n).Imposto.ICMS;
         i.CST = TnfCSTIcms::cstRep41;
         i.vFCPSTRet = DecItem("1");
       },
       "vFCPSTRet"},
      {"ICMSSN201 com parte do FCP ST",
       [](TNFe& n) {
         n.Emit.CRT = TnfCRT::crtSimplesNacional;
         TICMS& i = CSOSNEsquema(ItemEsquema(n), TnfCSOSNIcms::csosn201);
         STEsquema(i);
         i.vFCPST = DecItem("1");
       },
       "vFCPST"},
      {"ICMSPart com FCP",
       [](TNFe& n) {
         TICMS& i = ICMSEsquema(ItemEsquema(n), TnfCSTIcms::cstPart10);
         STEsquema(i);
         FCPEsquema(i);
         i.UFST = "PR";
       },
       "vBCFCP"},
      {"ICMS80", [](TNFe& n) { ItemEsquema(n).Imposto.ICMS.CST = TnfCSTIcms::cst80; }, "ICMS80"},
      {"cst45 aninhado", [](TNFe& n) { ItemEsquema(n).Imposto.ICMS.CST = TnfCSTIcms::cst45; }, "ICMS"},
      {"cstRep60 em 3.10",
       [](TNFe& n) {
         n.infNFe.SetVersao(3.10);
         ItemEsquema(n).Imposto.ICMS.CST = TnfCSTIcms::cstRep60;
       },
       "vBCSTDest"},
      {"regime desconhecido",
       [](TNFe& n) {
         n.Emit.CRT = static_cast<TnfCRT>(9);
         ItemEsquema(n);
       },
       "ICMS"},
  };
  for (const Diferenca& d : diferencas) {
    TNFe nfe;
    nfe.infNFe.SetVersao(4.0);
    nfe.Ide.modelo = 55;
    d.itens(nfe);
    const QString erro = ConferirEsquemaNFe(DocumentoComItensEsquema(nfe), nfe.infNFe.Versao());
    EXPECT_TRUE(erro.contains(QString::fromUtf8(d.erro))) << d.nome << ": " << erro.toStdString();
  }
}
// A whole document out of the writer, frame and items together: a one-item
// NF-e of layout 4.00 with its signature block, as the authority's schema
// wants it.
TEST(EsquemaItensNFe, DocumentoInteiroDeUmItemValida) {
  teste_escritor_nfe::FusoDosEstados fuso;
  TNFe nfe = teste_escritor_nfe::DocumentoBase();
  ICMSEsquema(ItemEsquema(nfe), TnfCSTIcms::cst00);
  nfe.signature.DigestValue = QStringLiteral("AAAA");
  nfe.signature.SignatureValue = QStringLiteral("AAAA");
  nfe.signature.X509Certificate = QStringLiteral("AAAA");
  TNFeW escritor(nfe);
  EXPECT_TRUE(escritor.GerarXml()) << escritor.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  const QString& xml = escritor.Gerador.ArquivoFormatoXML;
  EXPECT_EQ(xml.count(QStringLiteral("<det nItem=\"1\">")), 1);
  EXPECT_LT(xml.indexOf(QStringLiteral("</dest>")), xml.indexOf(QStringLiteral("<det ")));
  EXPECT_LT(xml.indexOf(QStringLiteral("</det>")), xml.indexOf(QStringLiteral("<total>")));
  EXPECT_EQ(ConferirEsquemaNFe(xml, 4.00), QString());
}

}  // namespace
