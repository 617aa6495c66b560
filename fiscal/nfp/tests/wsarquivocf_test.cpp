// test-label: net
// The Nota Fiscal Paulista client: the three requests byte for byte against
// recorded envelopes, values that would break the request, the answers the
// service gives, and the post itself against a local HTTP server.
#include "fiscal/nfp/wsarquivocf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

#include "foundation/ini/ini.h"
#include "foundation/internet/transferencias.h"
#include "platform/curl_transferencias.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/rede/http_falso.h"

namespace {
const QString kDados = PastaTeste::Fontes() + "/fiscal/nfp/tests/dados/";

QByteArray LerDados(const QString& nome) {
  QFile f(kDados + nome);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool XmlBemFormado(const QByteArray& xml) {
  QTemporaryFile t;
  if (!t.open()) return false;
  t.write(xml);
  t.flush();
  QProcess p;
  p.start("/usr/bin/xmllint", {"--noout", t.fileName()});
  return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class ClienteNFP : public ::testing::Test {
protected:
  void SetUp() override {
    anterior_ = InstalarTransferencias(&curl_);
    TIni ini("\\ini\\config.ini");
    ini.WriteString("NotaFiscalPaulista", "Namespace", "https://nfp.exemplo.gov.br/ws");
    ini.WriteString("NotaFiscalPaulista", "Endereco", servidor.Url("/ws/arquivocf.asmx"));
  }
  void TearDown() override { InstalarTransferencias(anterior_); }
  // A client for a send of the recorded file.
  void Preparar(TAcessoNFP& c) {
    c.SetUsuario("  loja ");
    c.SetSenha("segredo");
    c.CNPJ = "12.345.678/0001-95";
    c.SetCatUsuario("1");
    c.Acao = "Enviar";
    c.Caminho = kDados;
    c.NomArq = "CAT5207_05032026.txt";
    c.Envio = true;
    c.Obs = QString::fromUtf8("Março");
    c.Protocolo = " 987654 ";
  }
  QByteArray Resposta(const char* elemento, const char* resultado) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope><soap:Body><") + elemento +
           "Response><" + elemento + "Result>" + resultado + "</" + elemento + "Result></" + elemento +
           "Response></soap:Body></soap:Envelope>";
  }

  PastaTeste programa;
  DialogosRoteiro dialogos;
  ServidorHttpFalso servidor;

private:
  TransferenciasCurl curl_{CertificadoLocal().certificado};
  TransferenciasInternet* anterior_ = nullptr;
};

TEST_F(ClienteNFP, EnvelopesGravados) {
  TAcessoNFP c;
  Preparar(c);
  EXPECT_EQ(c.Envelope(OperacaoNFP::Enviar).toUtf8(), LerDados("enviar.xml"));
  EXPECT_EQ(c.Envelope(OperacaoNFP::Consultar).toUtf8(), LerDados("consultar.xml"));
  c.Envio = false;
  EXPECT_EQ(c.Envelope(OperacaoNFP::Retificar).toUtf8(), LerDados("retificar.xml"));
  for (const char* nome : {"enviar.xml", "retificar.xml", "consultar.xml"})
    EXPECT_TRUE(XmlBemFormado(LerDados(nome))) << nome;
}

TEST_F(ClienteNFP, ValoresNaoMudamOPedido) {
  TAcessoNFP c;
  Preparar(c);
  c.SetSenha("a'b&c");
  c.SetUsuario("   ");
  c.NomArq = "CAT5207_05032026.txt";
  c.Obs = "<fim> & \"aspas\"";
  for (OperacaoNFP op : {OperacaoNFP::Enviar, OperacaoNFP::Consultar}) {
    const QString e = c.Envelope(op);
    EXPECT_TRUE(XmlBemFormado(e.toUtf8()));
    EXPECT_TRUE(e.contains("<Autenticacao Usuario='' \r\n"));
    EXPECT_TRUE(e.contains("Senha='a&apos;b&amp;c' "));
  }
  EXPECT_TRUE(c.Envelope(OperacaoNFP::Enviar).contains("<Observacoes>&lt;fim&gt; &amp; &quot;aspas&quot;</Observacoes>"));
}

TEST_F(ClienteNFP, LeituraDaResposta) {
  struct Caso {
    OperacaoNFP op;
    QString resposta;
    QString erroEnvio;
    bool erro;
    QString envioRetorno;
    QString texto;
    int caixas;
  };
  auto env = [](const char* el, const char* r) {
    return QString("<soap:Envelope><soap:Body><%1Result>%2</%1Result></soap:Body></soap:Envelope>").arg(el, r);
  };
  const QString falha =
      "<soap:Envelope><soap:Body><soap:Fault><soap:Reason><soap:Text xml:lang=\"en\">Usuario invalido</soap:Text>"
      "</soap:Reason></soap:Fault></soap:Body></soap:Envelope>";
  const Caso casos[] = {
      {OperacaoNFP::Enviar, env("Enviar", "123456|x|y"), "", false, "123456|x|y", "123456\r\nx\r\ny\r\n", 0},
      {OperacaoNFP::Enviar, env("Enviar", "1|msg"), "", true, "1 - msg", "1\r\nmsg\r\n", 0},
      {OperacaoNFP::Enviar, env("Enviar", "sem separador"), "", true, "sem separador", "sem separador\r\n", 0},
      {OperacaoNFP::Enviar, env("Enviar", "123|ok"), "", true, "123 - ok", "123\r\nok\r\n", 0},
      {OperacaoNFP::Enviar, env("Enviar", "1234|ok"), "", false, "1234|ok", "1234\r\nok\r\n", 0},
      {OperacaoNFP::Enviar, env("Enviar", "12345|a ---&gt;b"), "", false, "12345|a  b", "12345\r\na  b\r\n", 0},
      {OperacaoNFP::Retificar, env("Retificar", "654321|r"), "", false, "654321|r", "654321\r\nr\r\n", 0},
      {OperacaoNFP::Consultar, env("Consultar", "777777|p"), "", false, "777777|p", "777777\r\np\r\n", 0},
      {OperacaoNFP::Enviar, falha, "", true, "Erro soap:Fault.: Usuario invalido", "", 1},
      {OperacaoNFP::Enviar, "", "Erro na requisição.: recusada", true, "Erro soap:Fault.: ", "", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.envioRetorno.toStdString());
    const RetornoNFP r = LerRespostaNFP(c.op, c.resposta, c.erroEnvio);
    EXPECT_EQ(r.erro, c.erro);
    EXPECT_EQ(r.envioRetorno, c.envioRetorno);
    EXPECT_EQ(r.textoRetorno, c.texto);
    EXPECT_EQ(r.caixas.size(), c.caixas);
  }
  EXPECT_EQ(LerRespostaNFP(OperacaoNFP::Enviar, falha, "").caixas, QStringList{"Erro soap:Fault.: Usuario invalido"});
  const RetornoNFP aceito = LerRespostaNFP(OperacaoNFP::Enviar, env("Enviar", "123456|x|y"), "");
  EXPECT_EQ(aceito.lstRetorno, (QStringList{"123456", "x", "y"}));
  const RetornoNFP consulta =
      LerRespostaNFP(OperacaoNFP::Consultar, "<a>\n<ConsultarResult>777777|p\nalerta 1</ConsultarResult>", "");
  EXPECT_EQ(consulta.alertasErros, (QStringList{"<ConsultarResult>777777|p", "alerta 1"}));
}

TEST_F(ClienteNFP, PostaNoServidor) {
  servidor.Servir("/ws/arquivocf.asmx", Resposta("Enviar", "123456|Arquivo recebido|ok"), "text/xml");
  TAcessoNFP c;
  Preparar(c);
  c.ExecEnviar();
  EXPECT_FALSE(c.EnvioErro);
  EXPECT_EQ(c.TextoRetorno, "123456\r\nArquivo recebido\r\nok\r\n");
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  const ServidorHttpFalso::Pedido p = servidor.Pedidos()[0];
  EXPECT_EQ(p.metodo, "POST");
  EXPECT_EQ(p.caminho, "/ws/arquivocf.asmx");
  EXPECT_EQ(p.Cabecalho("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(p.Cabecalho("SOAPAction"), "\"Enviar\"");
  EXPECT_EQ(p.corpo, LerDados("enviar.xml"));
  EXPECT_EQ(dialogos.Pedidos().size(), 0u);
}

TEST_F(ClienteNFP, FalhaDoServicoEDaConexao) {
  // A fault in the answer: one box with its text, nothing for the form.
  servidor.Servir("/ws/arquivocf.asmx",
                  "<soap:Envelope><soap:Body><soap:Fault><soap:Reason><soap:Text xml:lang=\"en\">CNPJ invalido"
                  "</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>",
                  "text/xml");
  TAcessoNFP comFalha;
  Preparar(comFalha);
  dialogos.EsperarMensagem("Erro soap:Fault.: CNPJ invalido", 1);
  comFalha.ExecEnviar();
  EXPECT_TRUE(comFalha.EnvioErro);
  EXPECT_TRUE(comFalha.TextoRetorno.isEmpty());
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  // Nothing listening on the port.
  TAcessoNFP semServico;
  Preparar(semServico);
  semServico.Protocolo = "1";
  TIni("\\ini\\config.ini").WriteString("NotaFiscalPaulista", "Endereco", "http://127.0.0.1:1/ws/arquivocf.asmx");
  dialogos.EsperarMensagem("Erro.: Erro na requisição.: ", 1);
  semServico.ExecConsultar();
  EXPECT_TRUE(semServico.EnvioErro);
  EXPECT_TRUE(semServico.TextoRetorno.isEmpty());
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  TIni("\\ini\\config.ini").WriteString("NotaFiscalPaulista", "Endereco", "");
  TAcessoNFP semEndereco;
  Preparar(semEndereco);
  dialogos.EsperarMensagem("Parametro V_UrlAddress não pode ser null!", 1);
  semEndereco.ExecConsultar();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}
}  // namespace
