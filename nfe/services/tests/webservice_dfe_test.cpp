// The web-service call base, run through Executar with a small service of
// its own and the component's OnTransmit seam: the envelope as posted,
// the action, the retry handshake, the saved files, the certificate's
// expiry, the UTF-8 declaration and the integrator's answer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <functional>

#include "foundation/relogio.h"
#include "nfe/model/configuracoes.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/services/componente_dfe.h"
#include "nfe/services/tests/apoio_componente.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "nfe/services/webservice_dfe.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"

namespace {

// A service with every step of its own; the test sets what it answers.
class TServicoTesteWs : public TDFeWebService {
public:
  explicit TServicoTesteWs(TVAZaDFe* dono) : TDFeWebService(dono) {}

  QString acao = QStringLiteral("http://servico.teste/wsdl/Teste/operacao");
  QString mensagem = QStringLiteral("<teste versao=\"4.00\"><cStat>1</cStat></teste>");
  std::function<void()> aoTratar;
  int tratadas = 0;
  int finalizadas = 0;
  QString respostaVista;

protected:
  void DefinirURL() override { URL = QStringLiteral("https://servico.teste/ws"); }
  void DefinirServicoEAction() override {
    Servico = QStringLiteral("http://servico.teste/wsdl/Teste");
    SoapAction = acao;
  }
  void DefinirDadosMsg() override { DadosMsg = mensagem; }
  QString GerarVersaoDadosSoap() override { return QStringLiteral("<versaoDados>4.00</versaoDados>"); }
  bool TratarResposta() override {
    ++tratadas;
    respostaVista = RetornoWS;
    if (aoTratar) aoTratar();
    RetWS = ConteudoElemento(RetornoWS, QStringLiteral("retTeste"));
    VerificarSemResposta();
    return true;
  }
  void FinalizarServico() override { ++finalizadas; }
};

// A service that supplies nothing of its own.
class TServicoVazioWs : public TDFeWebService {
public:
  using TDFeWebService::TDFeWebService;
};

struct PostagemWs {
  QString dados, url, acao, tipo;
};

class IntegradorFalsoWs : public TVAZaIntegrador {
public:
  QStringList resposta;
  QMap<QString, QString> parametros;
  int limpezas = 0;
  void Clear() override {
    ++limpezas;
    parametros.clear();
  }
  void SetNomeComponente(const QString&) override {}
  void SetParametro(const QString& nome, const QString& valor) override { parametros[nome] = valor; }
  void SetMetodo(const QString&, bool) override {}
  QStringList Enviar() override { return resposta; }
};

const QString kRespostaWs = QStringLiteral(
    "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>"
    "<retTeste><cStat>107</cStat></retTeste></soap12:Body></soap12:Envelope>");

class WebServiceDFeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    comp_.Configuracoes().Arquivos().SetPathSalvar(pasta_.Arquivo(QStringLiteral("salvos")));
    comp_.OnGerarLog = [this](const QString& linha, bool&) { log_ << linha; };
    comp_.OnTransmit = [this](const QString& dados, const QString& url, const QString& acao, const QString& tipo,
                              QString& resposta, int& http, int& interno) {
      postagens_.push_back({dados, url, acao, tipo});
      if (falhasTransmissao_ > 0) {
        --falhasTransmissao_;
        interno = 7;
        return;
      }
      http = 200;
      resposta = resposta_;
    };
    Relogio::DefinirAgora([] { return QDateTime(QDate(2019, 5, 10), QTime(14, 30, 5)); });
  }
  void TearDown() override { Relogio::DefinirAgora({}); }

  static QString Erro(TDFeWebService& s) {
    return apoio_componente::Erro([&s] { s.Executar(); });
  }
  QStringList Salvos() const { return QDir(pasta_.Arquivo(QStringLiteral("salvos"))).entryList(QDir::Files); }

  PastaTeste pasta_;
  TVAZaDFe comp_;
  QStringList log_;
  std::vector<PostagemWs> postagens_;
  int falhasTransmissao_ = 0;
  QString resposta_ = kRespostaWs;
};

TEST_F(WebServiceDFeTeste, EnvelopeComESemCabecalhoComoPostado) {
  const struct {
    const char* nome;
    bool semCabecalho;
    const char* esperado;
  } casos[] = {
      {"com cabeçalho", false, "envelope_com_cabecalho.xml"},
      {"sem cabeçalho", true, "envelope_sem_cabecalho.xml"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    postagens_.clear();
    TServicoTesteWs s(&comp_);
    if (c.semCabecalho) s.HeaderElement.clear();
    EXPECT_TRUE(s.Executar());
    ASSERT_EQ(postagens_.size(), 1u);
    EXPECT_EQ(postagens_[0].dados, apoio_mensagens::LerDado(QString::fromLatin1(c.esperado)));
    EXPECT_EQ(postagens_[0].url, QStringLiteral("https://servico.teste/ws"));
    EXPECT_EQ(postagens_[0].acao, QStringLiteral("http://servico.teste/wsdl/Teste/operacao"));
    EXPECT_EQ(s.RetWS, QStringLiteral("<cStat>107</cStat>"));
  }
  EXPECT_EQ(log_.first(), QStringLiteral("Inicio TServicoTesteWs"));
}

TEST_F(WebServiceDFeTeste, AcaoAsteriscoVaiVaziaEAcaoVaziaEErro) {
  TServicoTesteWs asterisco(&comp_);
  asterisco.acao = QStringLiteral("*");
  EXPECT_TRUE(asterisco.Executar());
  ASSERT_EQ(postagens_.size(), 1u);
  EXPECT_EQ(postagens_[0].acao, QString());

  TServicoTesteWs vazia(&comp_);
  vazia.acao.clear();
  EXPECT_EQ(Erro(vazia), QStringLiteral("SoapAction não definido para: TServicoTesteWs"));
  EXPECT_EQ(postagens_.size(), 1u);
  EXPECT_TRUE(log_.contains(QStringLiteral("ERRO: SoapAction não definido para: TServicoTesteWs")));
}

TEST_F(WebServiceDFeTeste, PassosNaoFornecidosSaoRelatados) {
  TServicoVazioWs s(&comp_);
  EXPECT_EQ(Erro(s), QStringLiteral("DefinirURL não implementado para: TServicoVazioWs"));
  // With the log handler taking each report, the steps go on and each one
  // left out is reported in turn.
  comp_.OnGerarLog = [this](const QString& linha, bool& tratado) {
    log_ << linha;
    tratado = true;
  };
  log_.clear();
  EXPECT_FALSE(s.Executar());
  const QStringList esperados = {
      QStringLiteral("ERRO: DefinirURL não implementado para: TServicoVazioWs"),
      QStringLiteral("ERRO: URL não definida para: TServicoVazioWs"),
      QStringLiteral("ERRO: DefinirServicoEAction não implementado para: TServicoVazioWs"),
      QStringLiteral("ERRO: Servico não definido para: TServicoVazioWs"),
      QStringLiteral("ERRO: SoapAction não definido para: TServicoVazioWs"),
      QStringLiteral("ERRO: DefinirDadosMsg não implementado para: TServicoVazioWs"),
      QStringLiteral("ERRO: GerarVersaoDadosSoap não implementado para: TServicoVazioWs"),
      QStringLiteral("ERRO: TratarResposta não implementado para: TServicoVazioWs"),
  };
  for (const QString& e : esperados) EXPECT_TRUE(log_.contains(e)) << e.toStdString();
}

TEST_F(WebServiceDFeTeste, FinalizarServicoDepoisDeUmaFalha) {
  TServicoTesteWs s(&comp_);
  s.aoTratar = [] { throw EVAZaDFeException(QStringLiteral("resposta ilegível")); };
  EXPECT_EQ(Erro(s), QStringLiteral("\r\nresposta ilegível"));
  EXPECT_EQ(s.finalizadas, 1);
  resposta_ = QStringLiteral("<soap12:Envelope><soap12:Body>nada</soap12:Body></soap12:Envelope>");
  s.aoTratar = nullptr;
  EXPECT_EQ(Erro(s), QStringLiteral("\r\nErro ao obter resposta do webservice.\r\n") + resposta_);
  EXPECT_EQ(s.finalizadas, 2);
}

TEST_F(WebServiceDFeTeste, RetentarETratadoDoErroDeTransmissao) {
  struct Caso {
    const char* nome;
    int falhas;
    int retentativas;  // OnTransmitError asks for this many retries, then:
    bool tratar;
    int postagens;
    const char* erro;  // nullptr: Executar answers true
    int tratadas;
  };
  const Caso casos[] = {
      {"retentar duas vezes", 2, 2, false, 3, nullptr, 1},
      {"só tratado", 1, 0, true, 1, "\r\nErro ao obter resposta do webservice.", 1},
      {"nem retentar nem tratar", 1, 0, false, 1, "\r\nErro ao Transmitir", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    postagens_.clear();
    falhasTransmissao_ = c.falhas;
    int pedidos = 0;
    std::vector<int> internos;
    comp_.OnTransmitError = [&](int, int interno, const QString& url, const QString& dados, const QString&,
                                bool& retentar, bool& tratado) {
      internos.push_back(interno);
      EXPECT_EQ(url, QStringLiteral("https://servico.teste/ws"));
      EXPECT_TRUE(dados.contains(QStringLiteral("<teste versao")));
      retentar = pedidos++ < c.retentativas;
      tratado = c.tratar;
    };
    TServicoTesteWs s(&comp_);
    EXPECT_EQ(c.erro ? Erro(s) : (s.Executar() ? QString() : QStringLiteral("falso")),
              c.erro ? QString::fromUtf8(c.erro) : QString());
    EXPECT_EQ(static_cast<int>(postagens_.size()), c.postagens);
    for (const PostagemWs& p : postagens_) EXPECT_EQ(p.dados, postagens_[0].dados);
    EXPECT_EQ(s.tratadas, c.tratadas);
    if (c.tratar) {
      EXPECT_EQ(s.respostaVista, QString());
    }
    EXPECT_EQ(internos, std::vector<int>(c.falhas, 7));
  }
}

TEST_F(WebServiceDFeTeste, PedidoSalvoAntesDaFalhaERespostaMesmoComErro) {
  comp_.Configuracoes().WebServices().Salvar = true;
  TServicoTesteWs s(&comp_);
  s.ArqEnv = QStringLiteral("ped-teste");
  s.ArqResp = QStringLiteral("teste");
  falhasTransmissao_ = 1;
  Erro(s);
  EXPECT_EQ(Salvos(), (QStringList{QStringLiteral("20190510143005-ped-teste-soap.xml"),
                                   QStringLiteral("20190510143005-ped-teste.xml")}));
  QFile pedido(pasta_.Arquivo(QStringLiteral("salvos/20190510143005-ped-teste.xml")));
  ASSERT_TRUE(pedido.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(pedido.readAll()),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + s.mensagem);

  s.aoTratar = [] { throw EVAZaDFeException(QStringLiteral("resposta ilegível")); };
  Erro(s);
  EXPECT_TRUE(Salvos().contains(QStringLiteral("20190510143005-teste-soap.xml")));
  EXPECT_TRUE(Salvos().contains(QStringLiteral("20190510143005-teste.xml")));
}

TEST_F(WebServiceDFeTeste, CertificadoVencidoRelatadoMesmoComOnTransmit) {
  const CertificadosDfe& cert = CertificadosTesteDfe();
  ASSERT_TRUE(cert.valido);
  comp_.Configuracoes().Certificados().SetArquivoPFX(cert.pfx);
  comp_.Configuracoes().Certificados().SetSenha(CertificadosDfe::Senha());
  const QDateTime vencimento = comp_.SSL().CertDataVenc();
  ASSERT_TRUE(vencimento.isValid());
  bool consultado = false;
  comp_.OnTransmitError = [&](int, int, const QString&, const QString&, const QString&, bool&, bool& tratado) {
    consultado = true;
    tratado = true;
  };
  Relogio::DefinirAgora([vencimento] { return vencimento.addSecs(60); });
  TServicoTesteWs s(&comp_);
  EXPECT_EQ(Erro(s), QStringLiteral("\r\nData de Validade do Certificado já expirou: ") +
                         vencimento.toString(QStringLiteral("dd/MM/yyyy")));
  EXPECT_TRUE(postagens_.empty());
  EXPECT_FALSE(consultado);
  // The day before, the post goes out.
  Relogio::DefinirAgora([vencimento] { return vencimento.addDays(-1); });
  EXPECT_TRUE(s.Executar());
  EXPECT_EQ(postagens_.size(), 1u);
}

TEST_F(WebServiceDFeTeste, DeclaracaoUtf8SoNoEnvelopeNaoAssinado) {
  const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  TServicoTesteWs s(&comp_);
  s.Executar();
  s.mensagem = QStringLiteral("<teste><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"/></teste>");
  s.Executar();
  s.MimeType = QStringLiteral("application/json");
  s.mensagem = QStringLiteral("<teste/>");
  s.Executar();
  ASSERT_EQ(postagens_.size(), 3u);
  EXPECT_TRUE(postagens_[0].dados.startsWith(declaracao + QStringLiteral("<soap12:Envelope ")));
  EXPECT_TRUE(postagens_[1].dados.startsWith(QStringLiteral("<soap12:Envelope ")));
  EXPECT_TRUE(postagens_[2].dados.startsWith(QStringLiteral("<soap12:Envelope ")));
  EXPECT_EQ(postagens_[2].tipo, QStringLiteral("application/json"));
}

TEST_F(WebServiceDFeTeste, IntegradorLevaOEnvelopeEmBase64) {
  comp_.OnTransmit = nullptr;
  IntegradorFalsoWs integrador;
  comp_.Integrador = &integrador;
  const QString base64 = QString::fromLatin1(kRespostaWs.toUtf8().toBase64());
  const struct {
    const char* nome;
    QStringList resposta;
    QString erro;  // empty: answered
  } casos[] = {
      {"sete linhas em Base64", {"1", "2", "3", "4", "5", "6", base64}, {}},
      {"sétima linha em texto", {"1", "2", "3", "4", "5", "6", kRespostaWs}, {}},
      {"uma linha", {QStringLiteral("1")}, QStringLiteral("\r\nResposta do Integrador inválida")},
      {"três linhas", {"1", "2", "Integrador sem comunicação"}, QStringLiteral("\r\nIntegrador sem comunicação")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    integrador.resposta = c.resposta;
    TServicoTesteWs s(&comp_);
    if (c.erro.isEmpty()) {
      EXPECT_TRUE(s.Executar());
      EXPECT_EQ(s.RetornoWS, kRespostaWs);
    } else {
      EXPECT_EQ(Erro(s), c.erro);
    }
    const QString enviado = QString::fromUtf8(QByteArray::fromBase64(integrador.parametros.value("dados").toLatin1()));
    EXPECT_TRUE(enviado.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope ")));
    EXPECT_EQ(integrador.parametros.value(QStringLiteral("cUF")), QStringLiteral("35"));
  }
}

}  // namespace
