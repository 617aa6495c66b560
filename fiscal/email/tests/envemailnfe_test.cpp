// test-label: net
// "Faturamento > Enviar Email NFE" as a user reaches it: invoices and
// manifests by number, the accountant's month packed into one archive, any
// file attached; the checks that stop a send before anything is mailed; the
// accounts each kind of mail goes through.  Mail goes to the SMTP fake on
// 127.0.0.1; archives are read back by the system's own tools.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "business/chave_acesso.h"
#include "fiscal/email/envemailnfe.h"
#include "fiscal/registro.h"
#include "foundation/arquivos/compactacao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/internet/transferencias.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "platform/compactador_libarchive.h"
#include "platform/curl_transferencias.h"
#include "platform/rede_qt.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/rede/smtp_falso.h"

namespace {
const char kCnpj[] = "12345678000195";

class RedeLigadaEmail : public ServicosRedeQt {
public:
  bool Conectado() override { return true; }
};

class EmailFiscalForm : public BancoTeste, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado("TformEnvEmailNFE")) RegistrarFormulariosFiscais();
    anteriorT_ = InstalarTransferencias(&curl_);
    anteriorR_ = InstalarServicosRede(&rede_);
    anteriorC_ = InstalarBibliotecaCompactacao(&compactador_);
    MontarJanela();
    CriarMenuPrincipal(janela);
    pg_ = Pg;
    Pg.gCodUsuario = "5";
    Pg.gUsuario = "Ana";
    Pg.NFeUf = "PR";
    Pg.NFeCnpj = kCnpj;
    Pg.NFeRaz = QString::fromUtf8("Comércio Exemplo Ltda");
    Pg.ArqNFe = "\\NFe\\NFe.ini";
    temporarios_ = PastaArquivosTemporarios;
    PastaArquivosTemporarios = trabalho_.path();
    ASSERT_TRUE(QDir().mkpath(programa.Arquivo("NFe")));
    TIni("\\NFe\\NFe.ini", ModoArquivo::Restrito).WriteString("Emitente", "Cnpj", "12.345.678/0001-95");
    Servicos(relay.Porta());
    Usuario("eEmaRes", "loja@exemplo.com.br");
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PastaArquivosTemporarios = temporarios_;
    Pg = pg_;
    InstalarBibliotecaCompactacao(anteriorC_);
    InstalarServicosRede(anteriorR_);
    InstalarTransferencias(anteriorT_);
    BancoTeste::TearDown();
  }
  void Servicos(int porta) {
    TIni ini("\\ini\\servicos.ini", ModoArquivo::Restrito);
    ini.WriteString("Suporte", "Servidor", "127.0.0.1");
    ini.WriteString("Suporte", "Porta", QString::number(porta));
    ini.WriteString("Suporte", "Usuario", "relay@norvel.com.br");
    ini.WriteString("Suporte", "Senha", "senha-relay");
  }
  // A field the user keeps in the e-mail form's section.
  void Usuario(const char* chave, const QString& valor) {
    TIni("\\ini\\config.ini", ModoArquivo::Restrito).WriteString("formEnvEmailNFE.5", chave, valor);
  }
  QString ChaveNota(int numero, const QDate& emissao, int modelo = 55) {
    QString chave;
    EXPECT_TRUE(MontarChaveAcessoNFe(chave, "PR", 0, modelo, 1, numero, emissao, kCnpj));
    return chave;
  }
  // A file of the program folder, its folders made.
  void Arquivo(const QString& relativo, const QByteArray& conteudo = "<xml/>") {
    const QString caminho = programa.Arquivo(relativo);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(caminho).path()));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }
  void Nota(int cod, const char* data, const char* modelo = "55") {
    Executar(QStringLiteral("insert into notfis (c, cod, proter, clifor, mod, ser, codcli, datemi, cgcemi) values "
                            "(%1, %1, 'P', 'C', '%2', '1', 1, '%3', '12.345.678/0001-95')")
                 .arg(cod)
                 .arg(QLatin1String(modelo), QLatin1String(data)));
  }
  // The form the menu row opened; acao works on it, then it is closed.
  void Abrir(const std::function<void(TformEnvEmailNFE&)>& acao) {
    QAction* linha = AcaoDoMenu(janela, {"Faturamento", "Enviar Email NFE"});
    ASSERT_NE(linha, nullptr);
    ASSERT_TRUE(linha->isVisible());
    linha->trigger();
    TformEnvEmailNFE* f = nullptr;
    for (TForm* t : FormulariosDaAplicacao())
      if (auto* e = qobject_cast<TformEnvEmailNFE*>(t)) f = e;
    ASSERT_NE(f, nullptr);
    acao(*f);
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void Pagina(TformEnvEmailNFE& f, QWidget* pagina) { f.PageControl1->setCurrentWidget(pagina); }
  QStringList Entradas(const QString& programaLista, const QStringList& argumentos, const QByteArray& pacote) {
    QTemporaryDir d;
    const QString caminho = d.filePath("pacote");
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(pacote);
    f.close();
    QProcess p;
    p.start(programaLista, argumentos + QStringList{caminho});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n');
  }
  QStringList SobrasTrabalho() const {
    return QDir(trabalho_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }

  SmtpFalso relay{"relay@norvel.com.br", "senha-relay"};
  PastaTeste programa;
  DialogosRoteiro dialogos;

private:
  TransferenciasCurl curl_{CertificadoLocal().certificado};
  RedeLigadaEmail rede_;
  CompactadorLibarchive compactador_;
  QTemporaryDir trabalho_;
  TransferenciasInternet* anteriorT_ = nullptr;
  ServicosRede* anteriorR_ = nullptr;
  BibliotecaCompactacao* anteriorC_ = nullptr;
  tPg pg_;
  QString temporarios_;
};

TEST_F(EmailFiscalForm, NotasPorNumeroLevamXmlEPdfDeCada) {
  Nota(12, "2024-02-05");
  Nota(15, "2024-02-07");
  Nota(16, "2024-02-07");   // not asked for
  const QString k12 = ChaveNota(12, QDate(2024, 2, 5)), k15 = ChaveNota(15, QDate(2024, 2, 7));
  // Written by other parts of the program in their own letter case.
  Arquivo("Db/XML/nfe/NFe" + k12 + "-NFe.xml");
  Arquivo("Db/XML/nfe/" + k12 + ".PDF");
  Arquivo("Db/XML/nfe/NFe" + k15 + "-nfe.xml");
  Arquivo("Db/XML/nfe/" + k15 + ".pdf");
  Arquivo("Db/XML/nfe/NFe" + ChaveNota(16, QDate(2024, 2, 7)) + "-nfe.xml");
  Abrir([&](TformEnvEmailNFE& f) {
    EXPECT_EQ(f.windowTitle(), "Enviar Email NFE");
    EXPECT_EQ(f.PageControl1->currentWidget(), f.tsEnvSim);
    EXPECT_TRUE(f.Memo1->isHidden());
    f.eNotFisNum->setText("12,15");
    f.eMail->setText("cliente@exemplo.com.br");
    f.Memo2->setPlainText("Segue.");
    f.BitBtn1->click();
    EXPECT_FALSE(f.Memo1->isHidden());
    EXPECT_TRUE(f.Memo1->toPlainText().contains("Email enviado"));
  });
  ASSERT_EQ(relay.Recebidas(), 1);
  const QJsonObject m = relay.Mensagem(1);
  EXPECT_EQ(m["assunto"].toString(), "NF-e 12,15");
  EXPECT_EQ(m["login"].toString(), "relay@norvel.com.br");
  EXPECT_EQ(m["responder"].toString(), "loja@exemplo.com.br");
  QStringList anexos;
  for (const auto& a : m["anexos"].toArray()) anexos << a.toString();
  EXPECT_EQ(anexos, (QStringList{"NFe" + k12 + "-NFe.xml", k12 + ".PDF", "NFe" + k15 + "-nfe.xml", k15 + ".pdf"}));
  EXPECT_TRUE(m["corpo"].toString().startsWith(
      QString::fromUtf8("Nota Fiscal enviada pelo sistema Zelkor a pedido do usuario \"Ana\"")));
  EXPECT_TRUE(m["corpo"].toString().contains("Segue."));
}

TEST_F(EmailFiscalForm, ContadorRecebeUmPacoteDoMes) {
  struct Caso {
    const char* use7z;
    const char* nome;
    QString lista;
    QStringList argumentos;
  };
  const Caso casos[] = {{"1", "NFE.7z", "/usr/bin/7zz", {"l", "-ba"}}, {"0", "NFE.zip", "/usr/bin/unzip", {"-l"}}};
  Nota(12, "2024-02-05");
  Nota(13, "2024-03-01");   // another month
  const QString k12 = ChaveNota(12, QDate(2024, 2, 5));
  Arquivo("Db/Xml/NFe/NFe" + k12 + "-nfe.xml");
  Arquivo("Db/Xml/NFe/NFe" + ChaveNota(13, QDate(2024, 3, 1)) + "-nfe.xml");
  Usuario("eEmaCon", "contador@exemplo.com.br");
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TIni("\\ini\\config.ini").WriteString("7z", "use7z", c.use7z);
    Abrir([&](TformEnvEmailNFE& f) {
      Pagina(f, f.tsEnvCon);
      EXPECT_EQ(f.eMail->text(), "contador@exemplo.com.br");
      f.eMesAno->setText("02/2024");
      EXPECT_EQ(f.eEmi->text(), "01/02/2024 a 29/02/2024");
      f.cbCom->setChecked(true);
      f.BitBtn1->click();
    });
    ASSERT_EQ(relay.Recebidas(), ++n);
    const QJsonObject m = relay.Mensagem(n);
    EXPECT_EQ(m["assunto"].toString(), QString::fromUtf8("NF-e do mês: 02/2024"));
    ASSERT_EQ(m["anexos"].toArray().size(), 1);
    EXPECT_EQ(m["anexos"].toArray()[0].toString(), c.nome);
    const QStringList linhas = Entradas(c.lista, c.argumentos, relay.Anexo(n, 1));
    EXPECT_EQ(linhas.filter("-nfe.xml").size(), 1) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas.filter(k12).size(), 1);
    EXPECT_TRUE(linhas.filter("lista.txt").isEmpty());
    EXPECT_TRUE(SobrasTrabalho().isEmpty()) << SobrasTrabalho().join(' ').toStdString();
  }
}

TEST_F(EmailFiscalForm, ManifestoAchaOCancelamentoEmOutraCaixa) {
  const QString chave = "MDFe41240212345678000195580010000000071000000070";
  Executar("insert into mandocfis (num, datemi, ser, chaace) values (7, '2024-02-10', '001', '" + chave + "')");
  Arquivo("Db/Xml/MDFe/" + chave + "-mdfe.xml");
  Arquivo("Db/Xml/MDFe/" + chave + "-Can.Xml");
  Abrir([&](TformEnvEmailNFE& f) {
    f.setProperty("vMDF", true);
    f.eNotFisNum->setText("7");
    f.eMail->setText("transportes@exemplo.com.br");
    f.BitBtn1->click();
  });
  ASSERT_EQ(relay.Recebidas(), 1);
  const QJsonObject m = relay.Mensagem(1);
  EXPECT_EQ(m["assunto"].toString(), "MDF-e 7");
  QStringList anexos;
  for (const auto& a : m["anexos"].toArray()) anexos << a.toString();
  EXPECT_EQ(anexos, (QStringList{chave + "-mdfe.xml", chave + "-Can.Xml"}));
}

TEST_F(EmailFiscalForm, ParaAntesDeEnviar) {
  struct Caso {
    const char* numeros;
    const char* para;
    const char* resposta;   // the reply-to the form is given
    const char* trecho;     // of the message that stops it
  };
  const Caso casos[] = {
      {"", "a@exemplo.com.br", "loja@exemplo.com.br", "Favor informar o número da Nota Fiscal."},
      {"12;x", "a@exemplo.com.br", "loja@exemplo.com.br", "Número de nota inválido."},
      {"12) or (1=1", "a@exemplo.com.br", "loja@exemplo.com.br", "Número de nota inválido."},
      {"12", "a@exemplo.com.br, sem-arroba", "loja@exemplo.com.br", "Email sem-arroba inválido"},
      {"12", "a@exemplo.com.br", " ", "Faltou email de resposta"},
      {"12", "a@exemplo.com.br", "loja@", "Email de resposta inválido"},
      {"12", "a@exemplo.com.br", "loja@exemplo.com.br", "Nenhum xml encontrado!!!"},
  };
  Nota(12, "2024-02-05");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.trecho);
    Abrir([&](TformEnvEmailNFE& f) {
      f.setProperty("vEmaRes", QString::fromLatin1(c.resposta));
      f.eNotFisNum->setText(c.numeros);
      f.eMail->setText(c.para);
      dialogos.EsperarMensagem(QString::fromUtf8(c.trecho), 1);
      f.BitBtn1->click();
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  EXPECT_EQ(relay.Recebidas(), 0);
}

TEST_F(EmailFiscalForm, PaginaPoeOEnderecoGuardado) {
  Usuario("eEmaCon", "contador@exemplo.com.br");
  Usuario("eEmaSup", "suporte@exemplo.com.br");
  Abrir([&](TformEnvEmailNFE& f) {
    const std::pair<QWidget*, const char*> casos[] = {{f.tsEnvCon, "contador@exemplo.com.br"},
                                                      {f.tsEnvAne, "suporte@exemplo.com.br"},
                                                      {f.tsEnvSim, ""}};
    for (const auto& [pagina, endereco] : casos) {
      Pagina(f, pagina);
      EXPECT_EQ(f.eMail->text(), endereco);
    }
    // The accountant's address typed on its page is kept for the next time.
    Pagina(f, f.tsEnvCon);
    f.eMail->setText("novo@contabil.com.br");
    f.eMesAno->setText("02/2024");
    dialogos.EsperarMensagem("Nenhum xml encontrado!!!", 1);
    f.BitBtn1->click();
  });
  EXPECT_EQ(TIni("\\ini\\config.ini").ReadString("formEnvEmailNFE.5", "eEmaCon"), "novo@contabil.com.br");
}

// "Configurar" opens the mail settings as a dialog of their own, which fits
// the screen; "&Confirmar" closes it with what was typed.  Escape closes it
// as it closes any panel dialog: the panel goes back to the form with its
// fields as they are (nothing is written before the form closes).
TEST_F(EmailFiscalForm, ConfigurarAbreODialogoDeEnvio) {
  Usuario("eSmt", "smtp.antigo.com.br");
  Abrir([&](TformEnvEmailNFE& f) {
    EXPECT_FALSE(f.pConfig->isVisible());
    QString titulo;
    QSize tamanho;
    dialogos.EsperarModal("fConfigEmail", [&](QWidget& w) {
      titulo = w.windowTitle();
      tamanho = w.frameGeometry().size();
      auto* smtp = w.findChild<QLineEdit*>("eSmt");
      EXPECT_NE(smtp, nullptr);
      if (smtp) smtp->setText("smtp.novo.com.br");
      w.findChild<QPushButton*>("bConfirmar")->click();
      return int(mrNone);
    });
    f.BitBtn2->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(titulo, QString::fromUtf8("Configuração de envio de email"));
    EXPECT_LE(tamanho.width(), 1366);
    EXPECT_LE(tamanho.height(), 768);
    EXPECT_EQ(f.eSmt->text(), "smtp.novo.com.br");
    EXPECT_TRUE(f.isAncestorOf(f.pConfig)) << "the panel went back to the form";
    EXPECT_FALSE(f.pConfig->isVisible());
    // Escape closes the dialog; the panel goes back to the form all the same.
    bool aberto = true;
    dialogos.EsperarModal("fConfigEmail", [&aberto](QWidget& w) {
      auto* smtp = w.findChild<QLineEdit*>("eSmt");
      smtp->setText("smtp.outro.com.br");
      QTest::keyClick(smtp, Qt::Key_Escape);
      aberto = w.isVisible();
      return int(mrNone);
    });
    f.BitBtn2->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(aberto) << "Escape closed the dialog";
    EXPECT_TRUE(f.isAncestorOf(f.pConfig));
    EXPECT_FALSE(f.pConfig->isVisible());
    EXPECT_EQ(f.eSmt->text(), "smtp.outro.com.br");
  });
  EXPECT_EQ(TIni("\\ini\\config.ini").ReadString("formEnvEmailNFE.5", "eSmt"), "smtp.outro.com.br");
}

TEST_F(EmailFiscalForm, ContaDoAnexoEDaExportacao) {
  SmtpFalso loja("usuario@loja.com.br", "senha-loja");
  Nota(12, "2024-02-05");
  const QString k12 = ChaveNota(12, QDate(2024, 2, 5));
  Arquivo("Db/Xml/NFe/NFe" + k12 + "-nfe.xml");
  Arquivo("relatorio.pdf", "%PDF");
  // Server, account and password without a port.
  Usuario("eSmt", "127.0.0.1");
  Usuario("eCon", "usuario@loja.com.br");
  Usuario("eSen", "senha-loja");
  Abrir([&](TformEnvEmailNFE& f) {
    Pagina(f, f.tsEnvAne);
    f.ediAnexo->setText(programa.Arquivo("relatorio.pdf"));
    f.eMail->setText("a@exemplo.com.br");
    f.setProperty("vAssEma", QString::fromUtf8("Relatório de vendas"));
    f.BitBtn1->click();
    EXPECT_TRUE(f.Memo1->toPlainText().contains("Finalizado envio de anexo."));
  });
  ASSERT_EQ(relay.Recebidas(), 1);
  EXPECT_EQ(relay.Mensagem(1)["assunto"].toString(), QString::fromUtf8("Relatório de vendas"));
  EXPECT_TRUE(relay.Mensagem(1)["corpo"].toString().startsWith(
      "Anexo enviado pelo sistema Zel.Kor a pedido do usuario \"Ana\""));
  // The export takes the three fields and the standard port, where nothing
  // listens here: refused, and not through the relay.  The user reads the
  // failure as the program words it, not the transport's English.
  Abrir([&](TformEnvEmailNFE& f) {
    f.eNotFisNum->setText("12");
    f.eMail->setText("a@exemplo.com.br");
    dialogos.EsperarMensagem("Erro de Conexão (error # 11001)", 1);
    f.BitBtn1->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  ASSERT_FALSE(dialogos.Pedidos().empty());
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Erro de Conexão (error # 11001)");
  EXPECT_EQ(dialogos.Pedidos().back().texto, "O Sistema não conseguiu enviar o email por estar sem internet.");
  EXPECT_EQ(relay.Recebidas(), 1);
  // With the port too, both go through the user's account.
  Usuario("ePor", QString::number(loja.Porta()));
  Abrir([&](TformEnvEmailNFE& f) {
    f.eNotFisNum->setText("12");
    f.eMail->setText("a@exemplo.com.br");
    f.BitBtn1->click();
  });
  ASSERT_EQ(loja.Recebidas(), 1);
  EXPECT_EQ(loja.Mensagem(1)["login"].toString(), "usuario@loja.com.br");
  const QString senha = TIni("\\ini\\config.ini").ReadString("formEnvEmailNFE.5", "eSen");
  EXPECT_EQ(senha, "senha-loja");
}

TEST_F(EmailFiscalForm, EnvioAutomaticoDaNotaPeloNomeDosComandos) {
  Nota(12, "2024-02-05");
  Arquivo("Db/Xml/NFe/NFe" + ChaveNota(12, QDate(2024, 2, 5)) + "-nfe.xml");
  // As the invoice form does it: hidden, model, number and address, then the send by name.
  std::unique_ptr<TForm> f(CriarFormulario("TformEnvEmailNFE"));
  ASSERT_NE(f, nullptr);
  f->setProperty("vModNotFis", "55");
  f->findChild<QLineEdit*>("eNotFisNum")->setText("12");
  f->findChild<QLineEdit*>("eMesAno")->setText(QString());
  f->findChild<QLineEdit*>("eMail")->setText("cliente@exemplo.com.br");
  ASSERT_TRUE(QMetaObject::invokeMethod(f.get(), "BitBtn1Click"));
  ASSERT_EQ(relay.Recebidas(), 1);
  EXPECT_EQ(relay.Mensagem(1)["assunto"].toString(), "NF-e 12");
  EXPECT_EQ(relay.Mensagem(1)["para"].toArray()[0].toString(), "cliente@exemplo.com.br");
}
}  // namespace

