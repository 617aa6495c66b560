// test-label: net
// Sending through the SMTP fake (aiosmtpd, with STARTTLS and AUTH) and
// receiving from the POP3 fake, as the program's routines do it.
#include "foundation/internet/email.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "foundation/erros.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "platform/curl_transferencias.h"
#include "platform/rede_qt.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/rede/pop3_falso.h"
#include "testsupport/rede/smtp_falso.h"

namespace {
const QString kContato = "contato@norvel.com.br";

class RedeLigada : public ServicosRedeQt {
public:
  bool conectado = true;
  bool Conectado() override { return conectado; }
};

class EmailTeste : public ::testing::Test {
protected:
  void SetUp() override {
    anteriorT_ = InstalarTransferencias(&curl_);
    anteriorR_ = InstalarServicosRede(&rede_);
    pgAnterior_ = Pg;
    Pg.gCodUsuario = "7";
  }
  void TearDown() override {
    Pg = pgAnterior_;
    InstalarServicosRede(anteriorR_);
    InstalarTransferencias(anteriorT_);
  }
  void Servicos(int portaRelay, int portaTls) {
    TIni ini("\\ini\\servicos.ini", ModoArquivo::Restrito);
    ini.WriteString("Suporte", "Contato", kContato);
    ini.WriteString("Suporte", "Servidor", "127.0.0.1");
    ini.WriteString("Suporte", "Porta", QString::number(portaRelay));
    ini.WriteString("Suporte", "Usuario", "relay@norvel.com.br");
    ini.WriteString("Suporte", "Senha", "senha-relay");
    ini.WriteString("EnvioTls", "Servidor", "127.0.0.1");
    ini.WriteString("EnvioTls", "Porta", QString::number(portaTls));
    ini.WriteString("EnvioTls", "Usuario", "tls@norvel.com.br");
    ini.WriteString("EnvioTls", "Senha", "senha-tls");
  }
  void ContaDoUsuario(const QString& conta, int porta) {
    TIni ini("\\ini\\config.ini", ModoArquivo::Restrito);
    ini.WriteString("formEnvEmailNFE.7", "eSmt", "127.0.0.1");
    ini.WriteString("formEnvEmailNFE.7", "eCon", conta);
    ini.WriteString("formEnvEmailNFE.7", "eSen", "senha-loja");
    ini.WriteString("formEnvEmailNFE.7", "ePor", QString::number(porta));
  }
  // A destination that collects the lines (after the queued deliveries).
  DestinoStatus Linhas() {
    return DestinoStatus(&contexto_, [this](const QString& l, bool substituir) {
      if (substituir && !linhas_.isEmpty()) linhas_.removeLast();
      linhas_ << l;
    });
  }
  QStringList LinhasEntregues() {
    QCoreApplication::processEvents();
    return linhas_;
  }
  bool EnviarComContato(const QStringList& destinatarios, bool tls = false) {
    return EnviarAnexoMessagemEmail({}, "Loja", "Teste", kContato, destinatarios, "corpo", 587, "ignorado",
                                    kContato.toUpper(), "", Linhas(), tls);
  }

  PastaTeste pasta_;
  TransferenciasCurl curl_{CertificadoLocal().certificado};
  RedeLigada rede_;
  TransferenciasInternet* anteriorT_ = nullptr;
  ServicosRede* anteriorR_ = nullptr;
  tPg pgAnterior_;
  QObject contexto_;
  QStringList linhas_;
};

QByteArray MensagemTabela(const char* data, const char* assunto, const char* nomeAnexo, const QByteArray& anexo) {
  return QByteArray("From: Matriz <matriz@exemplo.com>\r\nTo: loja@exemplo.com\r\nSubject: ") + assunto +
         "\r\nDate: " + data +
         "\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"XYZ\"\r\n\r\n"
         "--XYZ\r\nContent-Type: text/plain\r\n\r\nsegue a tabela\r\n.linha com ponto\r\n"
         "--XYZ\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=\"" +
         nomeAnexo + "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + anexo.toBase64() + "\r\n--XYZ--\r\n";
}
}  // namespace

TEST_F(EmailTeste, EscolhaDaConta) {
  SmtpFalso relay("relay@norvel.com.br", "senha-relay");
  SmtpFalso loja("usuario@loja.com.br", "senha-loja");
  SmtpFalso tls("tls@norvel.com.br", "senha-tls", {"--starttls", "--exigir-tls"});
  ASSERT_GT(relay.Porta(), 0);
  Servicos(relay.Porta(), tls.Porta());

  // The contact mailbox as login and a user without eCon: the maker's relay.
  ContaDoUsuario("", loja.Porta());
  ASSERT_TRUE(EnviarComContato({"a@exemplo.com"}));
  EXPECT_EQ(relay.Mensagem(1)["login"].toString(), "relay@norvel.com.br");
  // With eCon: the user's own account, server and port.
  ContaDoUsuario("usuario@loja.com.br", loja.Porta());
  ASSERT_TRUE(EnviarComContato({"a@exemplo.com"}));
  EXPECT_EQ(loja.Mensagem(1)["login"].toString(), "usuario@loja.com.br");
  EXPECT_EQ(relay.Recebidas(), 1);
  // The TLS route: the fixed account, STARTTLS, the first line split by commas.
  ASSERT_TRUE(EnviarComContato({"a@exemplo.com, b@exemplo.com", "ignorada@exemplo.com"}, true));
  const QJsonObject m = tls.Mensagem(1);
  EXPECT_EQ(m["login"].toString(), "tls@norvel.com.br");
  EXPECT_TRUE(m["tls"].toBool());
  EXPECT_EQ(m["para"].toArray().size(), 2);
  EXPECT_TRUE(LinhasEntregues().contains("email: a@exemplo.com, b@exemplo.com"));
}

TEST_F(EmailTeste, RotaTlsRecusaServidorSemTls) {
  SmtpFalso semTls("tls@norvel.com.br", "senha-tls");
  Servicos(semTls.Porta(), semTls.Porta());
  EXPECT_THROW(EnviarComContato({"a@exemplo.com"}, true), EInternet);
  EXPECT_EQ(semTls.Recebidas(), 0);
  EXPECT_TRUE(LinhasEntregues().contains("TLS Not Available"));
}

TEST_F(EmailTeste, AnexosIguaisAssuntoENomeEmUtf8) {
  SmtpFalso relay("relay@norvel.com.br", "senha-relay", {"--starttls"});
  Servicos(relay.Porta(), 0);
  QTemporaryDir arquivos;
  QByteArray binario;
  for (int i = 0; i < 1500000; ++i) binario += static_cast<char>((i * 7) % 256);
  const QString caminhos[] = {arquivos.filePath("backup.7z"), arquivos.filePath("relatório de março.pdf")};
  const QByteArray conteudos[] = {binario, "%PDF-1.4 ção"};
  for (int i = 0; i < 2; ++i) {
    QFile f(caminhos[i]);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudos[i]);
  }
  ASSERT_TRUE(EnviarAnexoMessagemEmail({caminhos[0], caminhos[1]}, "Exportação Zelkor Norvel", "Caixa Ação Ltda",
                                       "loja@exemplo.com", {"dest@exemplo.com"}, "apenas uma mensagem", 587,
                                       "ignorado", kContato, "", Linhas()));
  const QJsonObject m = relay.Mensagem(1);
  EXPECT_EQ(m["assunto"].toString(), "Caixa Ação Ltda");
  EXPECT_EQ(m["nome"].toString(), "Exportação Zelkor Norvel");
  EXPECT_EQ(m["remetente"].toString(), "loja@exemplo.com");
  EXPECT_EQ(m["responder"].toString(), "loja@exemplo.com");
  EXPECT_EQ(m["corpo"].toString().trimmed(), "apenas uma mensagem");
  EXPECT_TRUE(m["tls"].toBool());   // offered, so used
  EXPECT_EQ(m["anexos"].toArray(), QJsonArray({"backup.7z", "relatório de março.pdf"}));
  EXPECT_EQ(relay.Anexo(1, 1), binario);
  EXPECT_EQ(relay.Anexo(1, 2), conteudos[1]);
  const QStringList linhas = LinhasEntregues();
  EXPECT_EQ(linhas.first(), "anexo: " + caminhos[0]);
  for (const char* l : {"iniciar Connect", "sair Connect", "Inicio: Enviar", "Fim: Enviar", "Desconectado"})
    EXPECT_TRUE(linhas.contains(l)) << l;
  EXPECT_EQ(linhas.filter("Enviando: ").size(), 1);   // one line, rewritten
  for (const QString& l : linhas) EXPECT_FALSE(l.contains("senha-relay")) << l.toStdString();
}

TEST_F(EmailTeste, DestinatarioRecusado) {
  SmtpFalso relay("relay@norvel.com.br", "senha-relay", {"--recusar", "recusado"});
  Servicos(relay.Porta(), 0);
  ASSERT_TRUE(EnviarComContato({"bom@exemplo.com", "recusado@exemplo.com"}));
  EXPECT_EQ(relay.Mensagem(1)["para"].toArray(), QJsonArray({"bom@exemplo.com"}));
  EXPECT_TRUE(LinhasEntregues().contains("Erro email: recusado@exemplo.com ACode=550 5.1.1 Destinatario desconhecido"));
  // Every recipient refused: the sending fails.
  EXPECT_THROW(EnviarComContato({"recusado@exemplo.com"}), EInternet);
  EXPECT_EQ(relay.Recebidas(), 1);
}

// A server nobody listens on: the sending fails as a missing connection of
// the e-mail transport, which the error translation words for the user.
TEST_F(EmailTeste, ServidorSemRespostaEhFaltaDeConexaoDoEnvio) {
  quint16 porta = 0;
  {
    QTcpServer livre;
    ASSERT_TRUE(livre.listen(QHostAddress::LocalHost));
    porta = livre.serverPort();
  }
  Servicos(porta, 0);
  try {
    EnviarComContato({"a@exemplo.com"});
    FAIL() << "enviou sem servidor";
  } catch (const EEnvioEmail& e) {
    EXPECT_EQ(e.tipo(), EInternet::Tipo::SemConexao);
  }
}

TEST_F(EmailTeste, SenhaErradaChegaAoChamador) {
  SmtpFalso relay("relay@norvel.com.br", "outra");
  Servicos(relay.Porta(), 0);
  try {
    EnviarComContato({"a@exemplo.com"});
    FAIL() << "enviou com a senha errada";
  } catch (const EInternet& e) {
    EXPECT_FALSE(e.Mensagem().contains("senha-relay"));
  }
}

TEST_F(EmailTeste, ReceberSoAMaisNovaComOAssunto) {
  Pop3Falso pop("loja", "senha-pop");
  pop.Adicionar(MensagemTabela("Mon, 02 Mar 2020 10:00:00 -0300", "Tabela", "tabela.txt", "antiga"));
  pop.Adicionar(MensagemTabela("Tue, 03 Mar 2020 10:00:00 -0300", "  tabela ", "tabela.txt", "nova"));
  pop.Adicionar(MensagemTabela("Wed, 04 Mar 2020 10:00:00 -0300", "Outra", "outra.txt", "x"));
  QTemporaryDir pasta;
  int status = 0;
  ASSERT_TRUE(ReceberEmails(pasta.path(), "Tabela", pop.Servidor(), "loja", "senha-pop", "", false, status, Linhas()));
  EXPECT_EQ(status, 0);
  QFile f(pasta.filePath("tabela.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "nova");
  EXPECT_EQ(pop.Mensagens().size(), 3u);
  const QStringList linhas = LinhasEntregues();
  EXPECT_TRUE(linhas.contains("mensagem: 3 de 3"));
  EXPECT_TRUE(linhas.contains("assunto: tabela"));
  EXPECT_TRUE(linhas.contains("pop3 Disconnected"));

  // Sent before the date asked for: nothing taken, status 1.
  EXPECT_FALSE(ReceberEmails(pasta.path(), "Tabela", pop.Servidor(), "loja", "senha-pop", "04/03/2020", false,
                             status));
  EXPECT_EQ(status, 1);
  // With apagar the message taken leaves the server.
  ASSERT_TRUE(ReceberEmails(pasta.path(), "Tabela", pop.Servidor(), "loja", "senha-pop", "03/03/2020", true, status));
  ASSERT_EQ(pop.Mensagens().size(), 2u);
  EXPECT_TRUE(pop.Mensagens()[0].contains("YW50aWdh"));   // the older one stays
  EXPECT_TRUE(pop.Comandos().contains("DELE 2"));
}

TEST_F(EmailTeste, ReceberForaDoArSenhaErradaENomesPerigosos) {
  Pop3Falso pop("loja", "senha-pop");
  pop.Adicionar(MensagemTabela("Mon, 02 Mar 2020 10:00:00 -0300", "Tabela", "../../fora.txt", "ataque"));
  QTemporaryDir raiz;
  const QString pasta = raiz.filePath("recebidos");
  QDir().mkpath(pasta);
  int status = 0;

  rede_.conectado = false;
  EXPECT_FALSE(ReceberEmails(pasta, "Tabela", pop.Servidor(), "loja", "senha-pop", "", true, status));
  EXPECT_EQ(status, 3);
  EXPECT_TRUE(pop.Comandos().isEmpty());
  EXPECT_TRUE(QDir(pasta).isEmpty());
  rede_.conectado = true;

  EXPECT_FALSE(ReceberEmails(pasta, "Tabela", pop.Servidor(), "loja", "errada", "", true, status));
  EXPECT_EQ(status, 2);
  EXPECT_FALSE(ReceberEmails(raiz.filePath("naoexiste"), "Tabela", pop.Servidor(), "loja", "senha-pop", "", true,
                             status));
  EXPECT_EQ(status, 1);

  ASSERT_TRUE(ReceberEmails(pasta, "Tabela", pop.Servidor(), "loja", "senha-pop", "", false, status));
  EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{"fora.txt"});
  EXPECT_FALSE(QFile::exists(raiz.filePath("fora.txt")));
}
