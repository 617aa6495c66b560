// The NF-e component's tables: status-code sets, authorisation layouts,
// schemas of stored texts, the contingency key, the NFC-e QR code and
// query URL on a fixture endpoint table, and the CSC the QR code demands.
#include <gtest/gtest.h>

#include <QFile>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/tests/documento_escritor.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/tests/apoio_componente.h"
#include "testsupport/pasta_teste.h"

namespace {

TEST(ComponenteNFeTabelas, ConjuntosDeStatus) {
  const struct {
    int cStat;
    bool confirmada, processada, cancelada;
  } casos[] = {
      {100, true, true, false}, {110, true, true, false},  {150, true, true, false},  {301, true, true, false},
      {302, true, true, false}, {303, true, true, false},  {101, false, false, true}, {151, false, false, true},
      {155, false, false, true}, {135, false, false, false}, {0, false, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cStat);
    EXPECT_EQ(TVAZaNFe::CstatConfirmada(c.cStat), c.confirmada);
    EXPECT_EQ(TVAZaNFe::CstatProcessado(c.cStat), c.processada);
    EXPECT_EQ(TVAZaNFe::CstatCancelada(c.cStat), c.cancelada);
  }
}

TEST(ComponenteNFeTabelas, EhAutorizacao) {
  const struct {
    TnfVersaoDF versao;
    TnfModeloDF modelo;
    int uf;
    bool esperado;
  } casos[] = {
      {TnfVersaoDF::ve310, TnfModeloDF::moNFCe, 13, false}, {TnfVersaoDF::ve310, TnfModeloDF::moNFe, 13, true},
      {TnfVersaoDF::ve310, TnfModeloDF::moNFCe, 35, true},  {TnfVersaoDF::ve300, TnfModeloDF::moNFe, 35, false},
      {TnfVersaoDF::ve200, TnfModeloDF::moNFe, 35, false},  {TnfVersaoDF::ve400, TnfModeloDF::moNFCe, 13, true},
  };
  for (const auto& c : casos) EXPECT_EQ(TVAZaNFe::EhAutorizacao(c.versao, c.modelo, c.uf), c.esperado) << c.uf;
}

TEST(ComponenteNFeTabelas, SchemaDeUmTextoGuardado) {
  const struct {
    const char* xml;
    TSchemaNFe esperado;
  } casos[] = {
      {"<NFe><infNFe Id=\"NFe1\"><infEvento>", TSchemaNFe::schNfe},
      {"<cancNFe><infCanc>", TSchemaNFe::schcancNFe},
      {"<inutNFe><infInut>", TSchemaNFe::schInutNFe},
      {"<outro/>", TSchemaNFe::schNfe},
      {"<evento><infEvento><tpEvento> 110111 </tpEvento>", TSchemaNFe::schEnvEventoCancNFe},
      {"<evento><infEvento><tpEvento>210200</tpEvento>", TSchemaNFe::schEnvConfRecebto},
      {"<evento><infEvento><tpEvento>210240</tpEvento>", TSchemaNFe::schEnvConfRecebto},
      {"<evento><infEvento><tpEvento>110140</tpEvento>", TSchemaNFe::schEnvEPEC},
      {"<evento><infEvento><tpEvento>110110</tpEvento>", TSchemaNFe::schEnvCCe},
      {"<evento><infEvento>", TSchemaNFe::schEnvCCe},
  };
  for (const auto& c : casos) EXPECT_EQ(TVAZaNFe::IdentificaSchema(QString::fromLatin1(c.xml)), c.esperado) << c.xml;
}

TEST(ComponenteNFeTabelas, ChaveDeContingencia) {
  struct Caso {
    const char* nome;
    const char* ufDestino;
    TnfTipoNFe tpNF;
    TnfTipoEmissao tpEmis;
    const char* esperada;
  };
  const Caso casos[] = {
      {"saída: estado do destinatário", "SP", TnfTipoNFe::tnSaida, TnfTipoEmissao::teContingencia,
       "352112223330001810000000012345612105"},
      {"entrada: estado do emitente", "SP", TnfTipoNFe::tnEntrada, TnfTipoEmissao::teFSDA,
       "335112223330001810000000012345612105"},
      {"exterior", "EX", TnfTipoNFe::tnSaida, TnfTipoEmissao::teSVCAN, "996000000000000000000000012345612103"},
      {"emissão normal", "SP", TnfTipoNFe::tnSaida, TnfTipoEmissao::teNormal, "350112223330001810000000012345612109"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFe n;
    n.Ide.tpNF = c.tpNF;
    n.Ide.tpEmis = c.tpEmis;
    n.Ide.dEmi = QDateTime(QDate(2021, 12, 10), QTime(9, 0));
    n.Emit.EnderEmit.cMun = 3304557;
    n.Dest.EnderDest.UF = QString::fromLatin1(c.ufDestino);
    n.Dest.EnderDest.cMun = 3550308;
    n.Dest.CNPJCPF = QStringLiteral("11.222.333/0001-81");
    n.Total.ICMSTot.vNF = *Decimal::LerSimples(u"1234.56");
    n.Total.ICMSTot.vICMS = *Decimal::LerSimples(u"148.15");
    EXPECT_EQ(TVAZaNFe::GerarChaveContingencia(n).toStdString(), c.esperada);
  }
}

const char* const kTabelaQrCodeNfe =
    "[NFCe_SP_H]\r\n"
    "URL-QRCode_2.00=https://qr.sp/consulta\r\n"
    "URL-QRCode=https://qr.sp/v1\r\n"
    "URL-ConsultaNFCe_2.00=https://qr.sp/consulta2\r\n"
    "URL-ConsultaNFCe=https://qr.sp/consulta1\r\n"
    "[NFCe_MG_H]\r\n"
    "URL-QRCode_2.00=https://qr.mg/consulta?p=\r\n"
    "[NFCe_BA_H]\r\n"
    "URL-QRCode=https://qr.ba/v1?tipo=1\r\n";

const QString kChaveOnlineQr = QStringLiteral("35190511222333000181650010000000101123456793");
const QString kChaveOfflineQr = QStringLiteral("35190511222333000181650010000000109123456790");

class QrCodeNFeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    TGeralConfNFe& g = comp_.Configuracoes().Geral();
    comp_.Configuracoes().Arquivos().SetIniServicos(apoio_componente::GravarTabela(pasta_, kTabelaQrCodeNfe));
    g.SetCSC(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    g.SetIdCSC(QStringLiteral("1"));
    g.SetModeloDF(TnfModeloDF::moNFCe);
  }
  QString Qr(int uf, const QString& chave, const QString& destino, double versao) {
    return comp_.GetURLQRCode(uf, TnfTipoAmbiente::taHomologacao, chave, destino,
                              QDateTime(QDate(2019, 5, 10), QTime(14, 30)), *Decimal::LerSimples(u"123.45"),
                              *Decimal::LerSimples(u"14.81"), QStringLiteral("ZGlnZXN0bw=="), versao);
  }

  PastaTeste pasta_;
  teste_escritor_nfe::FusoDosEstados fuso_;
  TVAZaNFe comp_;
};

TEST_F(QrCodeNFeTeste, VersoesEFormas) {
  struct Caso {
    const char* nome;
    TnfVersaoQrCode versaoQr;
    int uf;
    QString chave;
    const char* destino;
    double versaoXml;
    QString esperado;
  };
  const QString v1Sp = QStringLiteral(
      "chNFe=35190511222333000181650010000000101123456793&nVersao=100&tpAmb=2&cDest=11444777000161"
      "&dhEmi=323031392d30352d31305431343a33303a30302d30333a3030&vNF=123.45&vICMS=14.81"
      "&digVal=5a476c6e5a584e3062773d3d&cIdToken=000001&cHashQRCode=C8A2639A1A9FB576D6F0A247197B6E9854806935");
  const QString tailOnline = QStringLiteral("|2|2|1|FF44618D33A99BD855459112F5071322D3DCC329");
  const Caso casos[] = {
      {"2.00 on-line", TnfVersaoQrCode::veqr200, 35, kChaveOnlineQr, "", 4.00,
       QStringLiteral("https://qr.sp/consulta?p=") + kChaveOnlineQr + tailOnline},
      {"2.00 off-line", TnfVersaoQrCode::veqr200, 35, kChaveOfflineQr, "", 4.00,
       QStringLiteral("https://qr.sp/consulta?p=") + kChaveOfflineQr +
           QStringLiteral("|2|2|10|123.45|5a476c6e5a584e3062773d3d|1|2F18E5E40FAFAC7D06FFB29C33FDAE5087F70E67")},
      {"2.00 com ?p= na tabela", TnfVersaoQrCode::veqr200, 31, kChaveOnlineQr, "", 4.00,
       QStringLiteral("https://qr.mg/consulta?p=") + kChaveOnlineQr + tailOnline},
      {"1.00 com destinatário", TnfVersaoQrCode::veqr100, 35, kChaveOnlineQr, " 11444777000161 ", 4.00,
       QStringLiteral("https://qr.sp/v1?") + v1Sp},
      {"XML 3.10 fica na 1.00", TnfVersaoQrCode::veqr200, 35, kChaveOnlineQr, "11444777000161", 3.10,
       QStringLiteral("https://qr.sp/v1?") + v1Sp},
      {"1.00 em maiúsculas, URL com ?", TnfVersaoQrCode::veqr100, 29, kChaveOnlineQr, "", 4.00,
       QStringLiteral("https://qr.ba/v1?tipo=1&chNFe=35190511222333000181650010000000101123456793&nVersao=100"
                      "&tpAmb=2&dhEmi=323031392D30352D31305431343A33303A30302D30333A3030&vNF=123.45&vICMS=14.81"
                      "&digVal=5A476C6E5A584E3062773D3D&cIdToken=000001"
                      "&cHashQRCode=427417F33F85886D2AFEF87915CDD4A9AB313F8E")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    comp_.Configuracoes().Geral().VersaoQRCode = c.versaoQr;
    EXPECT_EQ(Qr(c.uf, c.chave, QString::fromLatin1(c.destino), c.versaoXml).toStdString(), c.esperado.toStdString());
  }
}

TEST_F(QrCodeNFeTeste, SemCSCNaoHaQrCode) {
  comp_.Configuracoes().Geral().VersaoQRCode = TnfVersaoQrCode::veqr200;
  const QString mensagem = QStringLiteral("Informe o CSC e o IdCSC para gerar o QR-Code da NFC-e");
  const struct {
    const char* csc;
    const char* id;
  } casos[] = {{"", "1"}, {"0123456789ABCDEF0123456789ABCDEF", ""}, {"0123456789ABCDEF0123456789ABCDEF", "0"}};
  for (const auto& c : casos) {
    TVAZaNFe comp;
    comp.Configuracoes().Geral().SetCSC(QString::fromLatin1(c.csc));
    if (*c.id) comp.Configuracoes().Geral().SetIdCSC(QString::fromLatin1(c.id));
    try {
      comp.GetURLQRCode(35, TnfTipoAmbiente::taHomologacao, kChaveOnlineQr, {}, QDateTime(QDate(2019, 5, 10), QTime(9, 0)),
                        Decimal(10), Decimal(), QStringLiteral("ZGln"), 4.00);
      ADD_FAILURE() << "sem exceção: " << c.csc << "/" << c.id;
    } catch (const EVAZaNFeException& e) {
      EXPECT_EQ(e.Mensagem(), mensagem);
    }
  }
}

TEST_F(QrCodeNFeTeste, URLDeConsultaPorVersao) {
  comp_.Configuracoes().Geral().VersaoQRCode = TnfVersaoQrCode::veqr200;
  EXPECT_EQ(comp_.GetURLConsultaNFCe(35, TnfTipoAmbiente::taHomologacao, 4.00), QStringLiteral("https://qr.sp/consulta2"));
  EXPECT_EQ(comp_.GetURLConsultaNFCe(35, TnfTipoAmbiente::taHomologacao, 3.10), QStringLiteral("https://qr.sp/consulta1"));
}

}  // namespace
