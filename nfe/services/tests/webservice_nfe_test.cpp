// The NF-e service base and the service set on the NF-e component, posted
// through OnTransmit: the SOAP header by layout version, the endpoint of
// the contingency authorities, the status announced, the facade's TLS
// version put back after a failure, and the combined operations.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <vector>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/tests/documentos_referencia.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/tests/apoio_componente.h"
#include "nfe/services/webservices_nfe.h"
#include "testsupport/pasta_teste.h"

namespace {

const char* const kTabelaServicosNfe =
    "[NFe_SP_H]\r\n"
    "NfeStatusServico_4.00=https://sp/status4\r\n"
    "NfeStatusServico_3.10=https://sp/status310\r\n"
    "NfeAutorizacao=https://sp/autorizacao\r\n"
    "NfeRetRecepcao=https://sp/ret-recepcao\r\n"
    "NfeConsultaProtocolo=https://sp/consulta\r\n"
    "NfeInutilizacao=https://sp/inutilizacao\r\n"
    "NfeConsultaCadastro=https://sp/cadastro\r\n"
    "RecepcaoEvento=https://sp/evento\r\n"
    "AdministrarCSCNFCe=https://sp/csc\r\n"
    "NFeDistribuicaoDFe=https://sp/distribuicao\r\n"
    "[NFe_SVC-AN_H]\r\n"
    "NfeStatusServico_4.00=https://svc-an/status4\r\n"
    "[NFe_SVC-RS_H]\r\n"
    "NfeStatusServico_4.00=https://svc-rs/status4\r\n";

// A status query of its own, with knobs for the failures.
class TStatusTesteNfe : public TNFeWebService {
public:
  explicit TStatusTesteNfe(TVAZaNFe& dono) : TNFeWebService(dono) { TStatusTesteNfe::Clear(); }
  void Clear() override {
    TNFeWebService::Clear();
    Status = TStatusVAZaNFe::stNFeStatusServico;
    Layout = TLayOut::LayNfeStatusServico;
  }
  std::function<void()> aoMontar;
  std::function<void()> aoTratar;
  QStringList elementos = {QStringLiteral("nfeResultMsg")};
  using TNFeWebService::ConferirDigest;
  using TNFeWebService::SalvarNotaAutorizada;

protected:
  void DefinirServicoEAction() override {
    DefinirServicoPadrao(QStringLiteral("NFeStatusServico4"), QStringLiteral("nfeStatusServicoNF"));
  }
  void DefinirDadosMsg() override {
    DadosMsg = QStringLiteral("<consStatServ/>");
    if (aoMontar) aoMontar();
  }
  bool TratarResposta() override {
    if (aoTratar) aoTratar();
    ExtrairRetWS(elementos);
    return true;
  }
};

class WebServiceNFeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    TConfiguracoesNFe& c = comp_.Configuracoes();
    c.Arquivos().SetIniServicos(apoio_componente::GravarTabela(pasta_, kTabelaServicosNfe));
    c.Arquivos().SetPathSchemas(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas"));
    c.Arquivos().SetPathSalvar(pasta_.Arquivo(QStringLiteral("salvos")));
    c.WebServices().Ambiente = TnfTipoAmbiente::taHomologacao;
    comp_.OnTransmit = [this](const QString& dados, const QString& url, const QString& acao, const QString&,
                              QString& resposta, int&, int&) {
      envelopes_ << dados;
      urls_ << url;
      acoes_ << acao;
      resposta = resposta_;
    };
    comp_.OnStatusChange = [this] { estados_.push_back(comp_.Status()); };
  }

  PastaTeste pasta_;
  TVAZaNFe comp_;
  QString resposta_ = QStringLiteral(
      "<soap:Envelope><soap:Body><nfeResultMsg><retConsStatServ/></nfeResultMsg></soap:Body></soap:Envelope>");
  QStringList envelopes_, urls_, acoes_;
  std::vector<TStatusVAZaNFe> estados_;
};

TEST_F(WebServiceNFeTeste, CabecalhoSoapPorVersaoDoLayout) {
  const struct {
    TnfVersaoDF versao;
    const char* url;
    const char* cabecalho;  // nullptr: no header at all
  } casos[] = {
      {TnfVersaoDF::ve400, "https://sp/status4", nullptr},
      {TnfVersaoDF::ve310, "https://sp/status310",
       "<soap12:Header><nfeCabecMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">"
       "<cUF>35</cUF><versaoDados>3.10</versaoDados></nfeCabecMsg></soap12:Header>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.url);
    envelopes_.clear();
    comp_.Configuracoes().Geral().VersaoDF = c.versao;
    TStatusTesteNfe s(comp_);
    EXPECT_TRUE(s.Executar());
    ASSERT_EQ(envelopes_.size(), 1);
    EXPECT_EQ(urls_.last(), QString::fromLatin1(c.url));
    if (c.cabecalho)
      EXPECT_TRUE(envelopes_[0].contains(QString::fromLatin1(c.cabecalho))) << envelopes_[0].toStdString();
    else
      EXPECT_FALSE(envelopes_[0].contains(QStringLiteral("Header"))) << envelopes_[0].toStdString();
    EXPECT_EQ(s.HeaderElement, QStringLiteral("nfeCabecMsg"));  // put back for the next call
  }
  EXPECT_EQ(acoes_, (QStringList{QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/"
                                                "nfeStatusServicoNF"),
                                 QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4")}));
}

TEST_F(WebServiceNFeTeste, AutoridadeDeContingencia) {
  const struct {
    TnfTipoEmissao forma;
    const char* url;
  } casos[] = {
      {TnfTipoEmissao::teNormal, "https://sp/status4"},
      {TnfTipoEmissao::teSVCAN, "https://svc-an/status4"},
      {TnfTipoEmissao::teSVCRS, "https://svc-rs/status4"},
  };
  for (const auto& c : casos) {
    comp_.Configuracoes().Geral().FormaEmissao = c.forma;
    TStatusTesteNfe s(comp_);
    EXPECT_TRUE(s.Executar());
    EXPECT_EQ(urls_.last(), QString::fromLatin1(c.url));
  }
}

TEST_F(WebServiceNFeTeste, StatusAnunciadoETipoSSLDevolvidoDepoisDeFalha) {
  comp_.SSL().SetSSLType(TSSLType::LT_TLSv1_2);
  TStatusTesteNfe s(comp_);
  EXPECT_TRUE(s.Executar());
  s.aoMontar = [this] { comp_.SSL().SetSSLType(TSSLType::LT_TLSv1_1); };
  s.aoTratar = [] { throw EVAZaDFeException(QStringLiteral("resposta ilegível")); };
  EXPECT_EQ(apoio_componente::Erro([&] { s.Executar(); }), QStringLiteral("\r\nresposta ilegível"));
  EXPECT_EQ(comp_.SSL().SSLType(), TSSLType::LT_TLSv1_2);
  EXPECT_EQ(comp_.Status(), TStatusVAZaNFe::stIdle);
  const std::vector<TStatusVAZaNFe> esperados = {TStatusVAZaNFe::stNFeStatusServico, TStatusVAZaNFe::stIdle,
                                                 TStatusVAZaNFe::stNFeStatusServico, TStatusVAZaNFe::stIdle};
  EXPECT_EQ(estados_, esperados);
}

TEST_F(WebServiceNFeTeste, EnviaFalsoQuandoOLogTrataAFalha) {
  resposta_ = QStringLiteral(
      "<soap:Envelope><soap:Body><nfeResultMsg><retEnviNFe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>215</cStat>"
      "<xMotivo>Rejeição: Falha no schema XML</xMotivo></retEnviNFe></nfeResultMsg></soap:Body></soap:Envelope>");
  EXPECT_EQ(apoio_componente::Erro([&] { comp_.WebServices().Envia(1); }),
            QStringLiteral("Rejeição: Falha no schema XML"));
  comp_.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
  estados_.clear();
  EXPECT_FALSE(comp_.WebServices().Envia(1));
  EXPECT_EQ(comp_.WebServices().Enviar().Lote, QStringLiteral("1"));
  // The receipt is never queried after a failed send.
  EXPECT_EQ(estados_, (std::vector<TStatusVAZaNFe>{TStatusVAZaNFe::stNFeRecepcao, TStatusVAZaNFe::stIdle}));
}

TEST_F(WebServiceNFeTeste, InutilizaConfereOCNPJ) {
  const struct {
    const char* cnpj;
    const char* erro;
  } casos[] = {
      {"11.222.333/0001-82", "CNPJ: 11222333000182, inválido."},
      {"", "CNPJ: , inválido."},
      // Accepted: the service runs up to signing, and this fixture has no certificate.
      {"11.222.333/0001-81", "Falha ao assinar Inutilização Nota Fiscal Eletrônica \r\nCertificado digital não informado"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cnpj);
    EXPECT_EQ(apoio_componente::Erro([&] {
                comp_.WebServices().Inutiliza(QString::fromLatin1(c.cnpj), QStringLiteral("Numeração pulada por erro"),
                                              19, 55, 1, 10, 12);
              }),
              QString::fromUtf8(c.erro));
  }
  const TNFeInutilizacao& inut = comp_.WebServices().Inutilizacao();
  EXPECT_EQ(inut.CNPJ, QStringLiteral("11222333000181"));
  EXPECT_EQ(inut.NumeroFinal, 12);
  EXPECT_EQ(apoio_componente::Erro([&] { comp_.WebServices().Inutiliza(QStringLiteral("11222333000181"), QStringLiteral(" curta "), 19,
                                                     55, 1, 10, 12); }),
            QStringLiteral("A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no "
                           "minimo 15 caracteres"));
}

TEST_F(WebServiceNFeTeste, PrimeiroElementoDaRespostaComConteudo) {
  const struct {
    const char* resposta;
    const char* retWS;  // nullptr: no answer
  } casos[] = {
      {"<s:Body><ns2:nfeResultMsg><ret>1</ret></ns2:nfeResultMsg></s:Body>", "<ret>1</ret>"},
      {"<s:Body><NFERESULTMSG></NFERESULTMSG><outroResult><ret>2</ret></outroResult></s:Body>", "<ret>2</ret>"},
      {"<s:Body><outroResult>a</outroResult><nfeResultMsg>b</nfeResultMsg></s:Body>", "b"},
      {"<s:Body><fault/></s:Body>", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta);
    resposta_ = QString::fromLatin1(c.resposta);
    TStatusTesteNfe s(comp_);
    s.elementos = {QStringLiteral("nfeResultMsg"), QStringLiteral("outroResult")};
    if (c.retWS) {
      EXPECT_TRUE(s.Executar());
      EXPECT_EQ(s.RetWS, QString::fromLatin1(c.retWS));
    } else {
      EXPECT_EQ(apoio_componente::Erro([&] { s.Executar(); }),
                QStringLiteral("\r\nErro ao obter resposta do webservice.\r\n") + resposta_);
    }
  }
}

TEST_F(WebServiceNFeTeste, DigestDoProtocoloContraODocumento) {
  NotaFiscal& nota = comp_.NotasFiscais().Add();
  nota.NFe() = documentos_referencia::NotaUmItemRef();  // DigestValue "ZGlnZXN0bw=="
  nota.GerarXML();
  const QString erro = QStringLiteral("DigestValue do documento ") + nota.NumID() + QStringLiteral(" não confere.");
  const struct {
    const char* digVal;
    bool ignorarCaixa, validar;
    bool confere;
  } casos[] = {
      {"ZGlnZXN0bw==", false, true, true},  {"zglnzxn0bw==", true, true, true},
      {"zglnzxn0bw==", false, true, false}, {"b3V0cm8=", false, false, true},
      {"", false, true, true},
  };
  TStatusTesteNfe s(comp_);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digVal);
    comp_.Configuracoes().Geral().ValidarDigest = c.validar;
    EXPECT_EQ(apoio_componente::Erro([&] { s.ConferirDigest(nota, QString::fromLatin1(c.digVal), c.ignorarCaixa); }),
              c.confere ? QStringLiteral("(nada levantado)") : erro);
  }
}

TEST_F(WebServiceNFeTeste, NotaAutorizadaGravadaSobreSeuArquivoESobSeuNome) {
  NotaFiscal& nota = comp_.NotasFiscais().Add();
  nota.NFe() = documentos_referencia::NotaUmItemRef();
  nota.GerarXML();
  const QString proprio = nota.CalcularNomeArquivoCompleto();
  const QString antigo = pasta_.Arquivo(QStringLiteral("recebida.xml"));
  QFile f(antigo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("velho");
  f.close();
  TStatusTesteNfe s(comp_);

  comp_.Configuracoes().Arquivos().SalvarApenasNFeProcessadas = true;
  nota.NomeArq = antigo;
  s.SalvarNotaAutorizada(nota, true, false);
  EXPECT_FALSE(QFile::exists(proprio));

  s.SalvarNotaAutorizada(nota, true, true);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), nota.XMLOriginal());
  f.close();
  EXPECT_TRUE(QFile::exists(proprio));
  EXPECT_EQ(nota.NomeArq, proprio);
}

}  // namespace
