// test-label: net
// The data exchange from the main menu: the branch's cash export with its
// checks and the mailing to the exchange mailbox (SMTP fake), the nightly
// silent export, the imports from a file and from the mailbox (POP3 fake),
// and the re-marking of a day's sales.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "business/tests/tabelas_intercambio_teste.h"
#include "foundation/arquivos/compactacao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/aplicacao.h"
#include "platform/compactador_libarchive.h"
#include "platform/curl_transferencias.h"
#include "platform/rede_qt.h"
#include "business/intercambio_importa.h"
#include "shell/etapas_inicio.h"
#include "shell/exportacao_noturna.h"
#include "shell/intercambio.h"
#include "shell/menu_principal.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/rede/pop3_falso.h"
#include "testsupport/rede/processo_falso.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/rede/smtp_falso.h"

namespace {
class RedeLigadaIntercambio : public ServicosRedeQt {
public:
  bool Conectado() override { return true; }
};

class IntercambioMenu : public BancoTesteVazio {
protected:
  void SetUp() override {
    BancoTesteVazio::SetUp();
    if (HasFatalFailure()) return;
    CriarTabelasIntercambioTeste();
    for (const char* sql : {"insert into cidade (cod, cid, codibg) values (7, 'CURITIBA', 4106902)",
                            "insert into cliente (cod, fan, codcid) values (1, 'ANA', 7)",
                            "insert into categori (cod, cat) values (2, 'FILIAL NORTE')",
                            "insert into pedsai (cod, codcli, dat, valliq, conrec, bai, codcat) values "
                            "(10, 1, '2026-06-09', 99.9, 1, 1, 2), (11, 1, '2026-06-10', 10, 1, 1, 2)",
                            "insert into itepedsa (cod, codped, codmer, qua) values (100, 10, 5, 2), (101, 11, 5, 1)"})
      conexao->ExecSQL(QString::fromUtf8(sql));
    pgAnterior = Pg;
    regAnterior = RegCli;
    Pg.gCodUsuario = "1";
    RegCli.Cadastro[EmpresaAtual].Fantasia = "Loja Centro";
    categoriaAnterior = CategoriaAtual;
    CategoriaAtual = 2;
    temporariaAnterior = PastaArquivosTemporarios;
    impressaoAnterior = PastaImpressao;
    PastaArquivosTemporarios = pasta.Arquivo("tmp");
    QDir().mkpath(PastaArquivosTemporarios);
    anteriorT = InstalarTransferencias(&curl);
    anteriorR = InstalarServicosRede(&rede);
    InstalarCompactadorLibarchive();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(22, 30)); });
    Relogio::DefinirDormir([](int) {});
    Exportacao(pasta.Arquivo("exportar"));
    etapasAnteriores = EtapasInicioAtuais();
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    EtapasInicioAtuais() = etapasAnteriores;
    DefinirPainelImportacao({});
    DefinirRecalculoImportacao({});
    DefinirExportacaoCaixaSilenciosa({});
    Relogio::DefinirAgora({});
    Relogio::DefinirDormir({});
    InstalarServicosRede(anteriorR);
    InstalarTransferencias(anteriorT);
    PastaArquivosTemporarios = temporariaAnterior;
    PastaImpressao = impressaoAnterior;
    CategoriaAtual = categoriaAnterior;
    RegCli = regAnterior;
    Pg = pgAnterior;
    BancoTesteVazio::TearDown();
  }
  static void Exportacao(const QString& local) {
    TPerfil(QStringLiteral("\\ini\\config.ini")).WriteString("geral", "LocExp", local);
  }
  void Caixa(int portaSmtp, const QString& pop = {}) {
    TIni ini("\\ini\\servicos.ini", ModoArquivo::Restrito);
    ini.WriteString("Intercambio", "ServidorSmtp", "127.0.0.1");
    ini.WriteString("Intercambio", "Porta", QString::number(portaSmtp));
    ini.WriteString("Intercambio", "ServidorPop", pop);
    ini.WriteString("Intercambio", "Endereco", "caixas@exemplo.com");
    ini.WriteString("Intercambio", "Usuario", "caixas");
    ini.WriteString("Intercambio", "Senha", "senha-caixas");
  }
  void Menu(const QString& legenda) {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == legenda) return a->trigger();
    ADD_FAILURE() << "sem item " << legenda.toStdString();
  }
  QString Marcas() { return Texto("select string_agg(cod || '=' || coalesce(exportou, 0), ',' order by cod) from pedsai"); }

  PastaTeste pasta;
  QMainWindow janela;
  TransferenciasCurl curl{CertificadoLocal().certificado};
  RedeLigadaIntercambio rede;
  TransferenciasInternet* anteriorT = nullptr;
  ServicosRede* anteriorR = nullptr;
  tPg pgAnterior;
  tRegCli regAnterior;
  int categoriaAnterior = 0;
  QString temporariaAnterior;
  QString impressaoAnterior;
  EtapasInicio etapasAnteriores;
};

TEST_F(IntercambioMenu, CashExportFromTheMenuKeepsACopyAndMailsIt) {
  SmtpFalso smtp("caixas", "senha-caixas");
  Caixa(smtp.Porta());
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Deseja realmente exportar o caixa?", 2)
      .EsperarMensagem("Tem certeza que deseja exportar", 1)
      .EsperarMensagem("O sistema exportou os registros com sucesso.", 1);
  Menu("Exportar Caixa");
  EXPECT_EQ(Marcas(), "10=1,11=1");
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("exportar/saida.txt")));
  const QStringList copias = QDir(pasta.Arquivo("CaixasExportados")).entryList(QDir::Files);
  ASSERT_EQ(copias.size(), 1);
  EXPECT_TRUE(copias[0].startsWith("2026-") && copias[0].endsWith("-10 22 30.txt")) << copias[0].toStdString();
  ASSERT_EQ(smtp.Recebidas(), 1);
  EXPECT_EQ(smtp.Mensagem(1)["assunto"].toString(), "Caixa Loja Centro");
  EXPECT_EQ(smtp.Mensagem(1)["anexos"].toArray(), QJsonArray({"exportar.7z"}));
  // The archive holds the file that was exported.
  QFile arquivo(pasta.Arquivo("tmp/recebido.7z"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(smtp.Anexo(1, 1));
  arquivo.close();
  ASSERT_TRUE(extrairArquivo7z(pasta.Arquivo("tmp/lido"), arquivo.fileName(), "saida.txt"));
  QFile lido(pasta.Arquivo("tmp/lido/saida.txt"));
  ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
  const QByteArray conteudo = lido.readAll();
  EXPECT_TRUE(conteudo.startsWith("cliente=cod=1\tfan=ANA\tCODIBG=4106902\t")) << conteudo.left(80).toStdString();
  EXPECT_TRUE(conteudo.contains("\r\nPedSai=cod=10\t"));
}

struct CasoRecusaExportacao {
  const char* nome;
  const char* preparo;
  const char* local;
  const char* mensagem;
};

TEST_F(IntercambioMenu, CashExportChecksStopBeforeWriting) {
  const CasoRecusaExportacao casos[] = {
      {"ja exportado", "update pedsai set exportou = 1 where cod = 11", "", "Caixa já exportado"},
      {"sem financeiro", "update pedsai set conrec = 0 where cod = 11", "", "uma delas é a venda 11"},
      {"disquete", "", "a:", "não vai caber no disquete"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    if (*c.preparo) conexao->ExecSQL(QString::fromUtf8(c.preparo));
    if (*c.local) Exportacao(QString::fromUtf8(c.local));
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Deseja realmente exportar o caixa?", 2);
    if (!*c.local) dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    else dialogos.EsperarMensagem("Tem certeza que deseja exportar", 1).EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    Menu("Exportar Caixa");
    EXPECT_EQ(Contar("select count(*) from pedsai where exportou = 1"), *c.preparo && QByteArray(c.preparo).contains("exportou") ? 1 : 0);
    EXPECT_FALSE(QFile::exists(pasta.Arquivo("exportar/saida.txt")));
    conexao->ExecSQL("update pedsai set exportou = null, conrec = 1");
  }
  // The mark stays on the purchase returns once added.
  EXPECT_EQ(Contar("select count(*) from information_schema.columns where table_name = 'devcom' and column_name = 'exportou'"), 1);
}

// Closing the first question (its "Exportar" carries the result 2) is no
// consent: nothing else is asked and nothing is exported.
TEST_F(IntercambioMenu, CashExportQuestionClosedExportsNothing) {
  SmtpFalso smtp("caixas", "senha-caixas");
  Caixa(smtp.Porta());
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Deseja realmente exportar o caixa?", kSemResposta);
  Menu("Exportar Caixa");
  EXPECT_EQ(Marcas(), "10=0,11=0");
  EXPECT_FALSE(QDir(pasta.Arquivo("CaixasExportados")).exists() &&
               !QDir(pasta.Arquivo("CaixasExportados")).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(smtp.Recebidas(), 0);
}

TEST_F(IntercambioMenu, NightlyExportAsksNothing) {
  SmtpFalso smtp("caixas", "senha-caixas");
  Caixa(smtp.Porta());
  InstalarIntercambio();
  DialogosRoteiro dialogos;  // nothing may be asked
  EXPECT_TRUE(ExportarCaixaNoHorario());
  EXPECT_EQ(Marcas(), "10=1,11=1");
  EXPECT_EQ(smtp.Recebidas(), 1);
  EXPECT_TRUE(dialogos.Pedidos().empty());
}

QByteArray MensagemCaixa(const QByteArray& anexo, const QByteArray& assunto = "Caixa Loja Centro") {
  return QByteArray("From: Filial <filial@exemplo.com>\r\nTo: caixas@exemplo.com\r\nSubject: ") + assunto +
         QByteArray("\r\n"
                    "Date: Wed, 10 Jun 2026 10:00:00 -0300\r\nMIME-Version: 1.0\r\n"
                    "Content-Type: multipart/mixed; boundary=\"XYZ\"\r\n\r\n"
                    "--XYZ\r\nContent-Type: text/plain\r\n\r\napenas uma mensagem\r\n"
                    "--XYZ\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; "
                    "filename=\"exportar.7z\"\r\nContent-Transfer-Encoding: base64\r\n\r\n") +
         anexo.toBase64() + "\r\n--XYZ--\r\n";
}

TEST_F(IntercambioMenu, MailboxImportTakesOnlySaidaTxtAndSumsUp) {
  QTemporaryDir origem;
  QFile saida(origem.filePath("saida.txt"));
  ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
  saida.write("PedSai=cod=50\tcodcli=1\tdat=12/06/2026\tcodcat=2\tvalliq=5,5\t\r\n"
              "PedSai=cod=51\tcodcli=1\tdat=11/06/2026\tcodcat=\t\r\n");
  saida.close();
  QFile exe(origem.filePath("x.exe"));
  ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
  exe.write("MZ");
  exe.close();
  ASSERT_TRUE(compactar7z(origem.filePath("exportar.7z"), origem.path(), {saida.fileName(), exe.fileName()}));
  QFile pacote(origem.filePath("exportar.7z"));
  ASSERT_TRUE(pacote.open(QIODevice::ReadOnly));
  Pop3Falso pop("caixas", "senha-caixas");
  pop.Adicionar(MensagemCaixa(pacote.readAll()));
  Caixa(25, pop.Servidor());
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Filial FILIAL NORTE até dia 12/06/2026", 1);
  Menu("Importar Caixa via Internet");
  EXPECT_EQ(Texto("select string_agg(cod || '=' || coalesce(valliq, 0), ',' order by cod) from pedsai where cod >= 50"),
            "50=5.5,51=0");
  EXPECT_TRUE(pop.Mensagens().empty());
  EXPECT_TRUE(QFile::exists(pasta.Arquivo("saida.txt_Importado0")));
  QStringList tudo;
  for (const QString& raiz : {pasta.Caminho(), PastaArquivosTemporarios}) {
    QDir d(raiz);
    tudo += d.entryList(QDir::Files | QDir::Hidden);
  }
  EXPECT_FALSE(tudo.contains("x.exe"));
  ASSERT_FALSE(dialogos.Pedidos().empty());
  EXPECT_TRUE(dialogos.Pedidos().back().titulo == "Importação de Caixa Concluída");
  EXPECT_TRUE(dialogos.Pedidos().back().texto.startsWith("Foram importado(s) 1 arquivo(s):"));
}

// Registrations travel by the exchange mailbox: what one installation
// exports the other imports, rewriting its rows from the file.
TEST_F(IntercambioMenu, RegistrationsExportedByMailComeBackThroughTheMailbox) {
  conexao->ExecSQL("insert into mercador (cod, mer) values (5, 'PARAFUSO')");
  QByteArray anexo, assunto;
  {
    SmtpFalso smtp("caixas", "senha-caixas");
    Caixa(smtp.Porta());
    Menu("Exportar Cadastros");
    ASSERT_EQ(smtp.Recebidas(), 1);
    assunto = smtp.Mensagem(1)["assunto"].toString().toUtf8();
    EXPECT_TRUE(assunto.startsWith("Cadastros Brisovald")) << assunto.toStdString();
    anexo = smtp.Anexo(1, 1);
  }
  conexao->ExecSQL("delete from cliente");
  conexao->ExecSQL("update mercador set mer = 'MUDADO'");
  Pop3Falso pop("caixas", "senha-caixas");
  pop.Adicionar(MensagemCaixa(anexo, assunto));
  Caixa(25, pop.Servidor());
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Os Cadastros foram importados com sucesso", 1);
  Menu("Importar Cadastros");
  EXPECT_EQ(Texto("select cod || '=' || trim(fan) || '/' || codcid from cliente"), "1=ANA/7");
  EXPECT_EQ(Texto("select trim(mer) from mercador where cod = 5"), "PARAFUSO");
  EXPECT_TRUE(pop.Mensagens().empty());

  // Nothing waiting: each import says its own text.
  DialogosRoteiro vazio;
  vazio.EsperarMensagem("Falha na conexão ou novos Movimentos ainda não disponíveis", 1);
  Menu("Importar Movimentação");
}

// Without a mailbox to send by, the exports say so and leave no file in
// the export folder.
TEST_F(IntercambioMenu, FailedExportsLeaveNoFile) {
  for (const char* item : {"Exportar Cadastros", "Exportar Movimentação"}) {
    std::vector<QString> erros;
    Aplicacao::InstalarTratador([&](std::exception_ptr e) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& x) {
        erros.push_back(QString::fromUtf8(x.what()));
      }
    });
    try {
      Menu(item);
    } catch (const std::exception& x) {
      erros.push_back(QString::fromUtf8(x.what()));
    }
    Aplicacao::InstalarTratador({});
    ASSERT_EQ(erros.size(), 1u) << item;
    EXPECT_TRUE(erros[0].contains("Nenhuma conta de e-mail")) << erros[0].toStdString();
    const QDir exportacao(PastaExportacao());
    EXPECT_TRUE(exportacao.entryList({"*Brisovald*"}, QDir::Files | QDir::Hidden).isEmpty()) << item;
  }
}

// A failed export leaves the previous successful export's file as it was
// and nothing of its own; the next export that is sent replaces it whole.
TEST_F(IntercambioMenu, AFailedExportKeepsThePreviousExportsFile) {
  conexao->ExecSQL("insert into mercador (cod, mer) values (5, 'PARAFUSO')");
  const QDir exportacao(PastaExportacao());
  ASSERT_TRUE(QDir().mkpath(exportacao.path()));
  const QString caminho = exportacao.filePath("CadastrosBrisovald.txt");
  const auto conteudo = [&] {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
  };
  {
    QFile anterior(caminho);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("exportação anterior\r\n");
  }
  const auto entradas = [&] { return exportacao.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };
  const QStringList antes = entradas();
  std::vector<QString> erros;
  Aplicacao::InstalarTratador([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      erros.push_back(QString::fromUtf8(x.what()));
    }
  });
  try {
    Menu("Exportar Cadastros");   // no mailbox to send by
  } catch (const std::exception& x) {
    erros.push_back(QString::fromUtf8(x.what()));
  }
  Aplicacao::InstalarTratador({});
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(conteudo(), QByteArray("exportação anterior\r\n"));
  EXPECT_EQ(entradas(), antes);

  SmtpFalso smtp("caixas", "senha-caixas");
  Caixa(smtp.Porta());
  Menu("Exportar Cadastros");
  ASSERT_EQ(smtp.Recebidas(), 1);
  EXPECT_TRUE(conteudo().contains("PARAFUSO"));
  EXPECT_FALSE(conteudo().contains("anterior"));
  EXPECT_EQ(entradas(), antes);
}

TEST_F(IntercambioMenu, EmptyMailboxSaysTheCashIsNotThereYet) {
  Pop3Falso pop("caixas", "senha-caixas");
  Caixa(25, pop.Servidor());
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Novo caixa ainda não disponível", 1);
  Menu("Importar Caixa via Internet");
}

TEST_F(IntercambioMenu, ImportFromTheMenuTakesTheChosenFileThenTheNumberedOnes) {
  QDir().mkpath(pasta.Arquivo("exportar"));
  for (const auto& [nome, linha] : {std::pair{"escolhido.txt", "PedSai=cod=60\tvalliq=1\t\r\n"},
                                    std::pair{"saida(1).txt", "PedSai=cod=61\tvalliq=2\t\r\n"}}) {
    QFile f(pasta.Arquivo(QString("exportar/") + nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(linha);
  }
  DialogosRoteiro dialogos;
  dialogos.EsperarArquivo("", {pasta.Arquivo("exportar/escolhido.txt")});
  Menu("Importar");
  EXPECT_EQ(Texto("select string_agg(cod || '=' || valliq, ',' order by cod) from pedsai where cod >= 60"), "60=1,61=2");
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("exportar/saida(1).txt")));
  EXPECT_TRUE(QFile::exists(pasta.Arquivo("exportar/saida.txt_Importado0")));
}

TEST_F(IntercambioMenu, ResendingADayMarksItsSalesAgain) {
  conexao->ExecSQL("update pedsai set exportou = 1");
  conexao->ExecSQL("update itepedsa set exportou = 1");
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("Data", 1, "10/06/2026");
  Menu("Reenviar Venda");
  EXPECT_EQ(Marcas(), "10=1,11=0");
  EXPECT_EQ(Texto("select string_agg(cod || '=' || exportou, ',' order by cod) from itepedsa"), "100=1,101=0");
  dialogos.EsperarValor("Data", 1, "31/02/2026").EsperarMensagem("Data inválida", 1);
  Menu("Reenviar Venda");
}

TEST_F(IntercambioMenu, QueryExportWritesTheTableFromTheFirstCode) {
  conexao->ExecSQL("insert into cliente (cod, fan) values (2, 'BRUNO' || chr(13) || chr(10) || 'SILVA')");
  QTemporaryDir destino;
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("fExpTab", [](QWidget& w) {
    w.findChild<QPlainTextEdit*>("mSql")->setPlainText("select cod, trim(fan) as fan from cliente order by cod");
    w.findChild<QPushButton*>("BitBtn14")->click();
    w.findChild<QLineEdit*>("eCodIni")->setText("1000");
    w.findChild<QPushButton*>("BitBtn12")->click();
    return 1;
  });
  dialogos.EsperarArquivo("Salvar arquivo de exportação", {destino.path()});
  dialogos.EsperarMensagem("TabelaExportada.txt", 1);
  Menu("Exportar tabela");
  QFile f(destino.filePath("TabelaExportada.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("cod\tfan\r\n1000\tANA\r\n1001\tBRUNOSILVA"));
}

TEST_F(IntercambioMenu, QueryExportRunsReadOnly) {
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("fExpTab", [](QWidget& w) {
    w.findChild<QPlainTextEdit*>("mSql")->setPlainText("delete from cliente");
    try {
      w.findChild<QPushButton*>("BitBtn14")->click();
    } catch (const std::exception&) {
    }
    return 2;
  });
  Menu("Exportar tabela");
  EXPECT_EQ(Contar("select count(*) from cliente"), 1);
}

TEST_F(IntercambioMenu, SaleFetchedByFtpGoesToTheRawPort) {
  QTemporaryDir area;
  QDir().mkpath(area.filePath("nfe"));
  QFile venda(area.filePath("nfe/venda1.txt"));
  ASSERT_TRUE(venda.open(QIODevice::WriteOnly));
  venda.write("VENDA 1\r\nTOTAL 10,00\r\n");
  venda.close();
  ProcessoFalso ftp("ftp_falso.py", {"--pasta", area.path(), "--usuario", "filial", "--senha", "s3nh@"});
  {
    TIni ini("\\ini\\servicos.ini", ModoArquivo::Restrito);
    ini.WriteString("ImportaFTP", "Host", ftp.Servidor());
    ini.WriteString("ImportaFTP", "Usuario", "filial");
    ini.WriteString("ImportaFTP", "Senha", "s3nh@");
  }
  PastaImpressao = pasta.Arquivo("impressao");
  QDir().mkpath(PastaImpressao);
  SaidasGravadas saidas;
  DialogosRoteiro dialogos;   // only venda1.txt is there
  dialogos.EsperarMensagem("Vendas impressas: 1.", 1);
  Menu("Imprime Venda FTP");
  ASSERT_EQ(saidas.Trabalhos().size(), 1u);
  EXPECT_EQ(saidas.Trabalhos()[0].destino, "LPT1");
  EXPECT_EQ(saidas.Trabalhos()[0].bytes, QByteArray("VENDA 1\r\nTOTAL 10,00\r\n"));
  EXPECT_TRUE(QDir(PastaImpressao).entryList(QDir::Files).isEmpty());
}

TEST_F(IntercambioMenu, StockExportFromTheMenuSaysItIsDone) {
  conexao->ExecSQL("insert into iteest (codest, codmer, estest) values (2, 5, 3), (2, 5, 4), (1, 5, 100)");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Estoque exportado.", 1);
  Menu("Exportar Estoque");
  EXPECT_EQ(Texto("select string_agg(codmer || '=' || estest, ',') from estoque2"), "5=7");
}

// Without a server the command says why nothing was printed.
TEST_F(IntercambioMenu, SaleByFtpWithoutServerSaysSo) {
  SaidasGravadas saidas;
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Servidor FTP não configurado.", 1);
  Menu("Imprime Venda FTP");
  EXPECT_TRUE(saidas.Trabalhos().empty());
}

TEST_F(IntercambioMenu, ADatabaseWithSalesIsNotPreparedForImport) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("essa base já possui vendas", 1);
  Menu("Configurar para Importar");
  EXPECT_EQ(TPerfil("\\ini\\tabelas.ini").ReadString("cliente.campos", "cod"), "autoinc*");
}

// The head office's database takes the branches' own codes: the code
// columns lose their sequence until the preparation is undone.  Both
// commands stop the program, so they run on a connection of their own.
TEST_F(IntercambioMenu, PreparingAnEmptyDatabaseTakesTheBranchCodesAndUndoingGivesTheSequenceBack) {
  conexao->ExecSQL("delete from itepedsa");
  conexao->ExecSQL("delete from pedsai");
  conexao->ExecSQL("create table config (con text, val text)");
  const QString padraoCodigo =
      "select coalesce(column_default, '') from information_schema.columns where table_name = '%1' and column_name = 'cod'";
  ASSERT_TRUE(Texto(padraoCodigo.arg("cliente")).startsWith("nextval"));
  PastaImpressao = pasta.Arquivo("impressao");
  janela.show();
  Conexao = OutraConexao("TESTE-configurar").release();
  bool aindaAberto = false;
  {
    // Asked first; a "Não" writes nothing.
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Deseja continuar?", 2);
    Menu("Configurar para Importar");
    ASSERT_EQ(dialogos.Pedidos().size(), 1u);
    EXPECT_TRUE(dialogos.Pedidos()[0].texto.contains("Os códigos de Clientes, Mercadorias, Cidades"))
        << dialogos.Pedidos()[0].texto.toStdString();
    EXPECT_NE(Conexao, nullptr);
    EXPECT_FALSE(QDir(PastaImpressao).exists());
    EXPECT_EQ(TPerfil("\\ini\\tabelas.ini").ReadString("cliente.campos", "cod"), "autoinc*");
    EXPECT_TRUE(Texto(padraoCodigo.arg("cliente")).startsWith("nextval"));
    EXPECT_EQ(Contar("select count(*) from config where con = 'UsaImpNotFis'"), 0);
  }
  {
    // Then told, with what changed; the program ends only after the OK.
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Deseja continuar?", 1);
    dialogos.EsperarMensagem("O sistema será fechado para aplicar as alterações", 1,
                             [&] { aindaAberto = Conexao != nullptr; });
    Menu("Configurar para Importar");
    ASSERT_EQ(dialogos.Pedidos().size(), 2u);
    EXPECT_TRUE(dialogos.Pedidos()[1].texto.contains("Os códigos de Clientes, Mercadorias, Cidades"))
        << dialogos.Pedidos()[1].texto.toStdString();
  }
  EXPECT_TRUE(aindaAberto);
  EXPECT_EQ(Conexao, nullptr) << "the program stops after changing the schema";
  EXPECT_TRUE(QDir(PastaImpressao).exists());
  for (const char* tabela : {"cliente", "mercador", "cidade"}) {
    EXPECT_EQ(Texto(padraoCodigo.arg(tabela)), "") << tabela;
    EXPECT_EQ(TPerfil("\\ini\\tabelas.ini").ReadString(QString(tabela) + ".campos", "cod"), "integer*") << tabela;
    EXPECT_EQ(TPerfil("\\ini\\tabger.ini").ReadString(QString(tabela) + ".campos", "cod"), "integer*") << tabela;
  }
  EXPECT_EQ(Texto("select val from config where con = 'UsaImpNotFis'"), "1");
  conexao->ExecSQL("insert into cliente (cod, fan, codcid) values (900, 'DA FILIAL', 7)");

  Conexao = OutraConexao("TESTE-remover").release();
  aindaAberto = false;
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("voltam a ser gerados pelo sistema", 1, [&] { aindaAberto = Conexao != nullptr; });
    Menu("Remover Configuração de Importação");
  }
  EXPECT_TRUE(aindaAberto);
  EXPECT_EQ(Conexao, nullptr);
  EXPECT_EQ(TPerfil("\\ini\\tabelas.ini").ReadString("cliente.campos", "cod"), "autoinc*");
  EXPECT_EQ(TPerfil("\\ini\\tabger.ini").ReadString("cliente.campos", "cod"), "");
  EXPECT_EQ(Texto("select val from config where con = 'UsaImpNotFis'"), "0");
  EXPECT_EQ(Texto("select string_agg(fan, ',' order by cod) from cliente"), "ANA,DA FILIAL");
  // The next start-up's schema check puts the sequence back.
  EXPECT_EQ(TPerfil("\\ini\\tabelas.ini").ReadString("geral", "conferido"), "0");
  Conexao = conexao;
  QLabel rotuloTabela, rotuloCampo;
  ConferirTabelas(QString(), false, &rotuloTabela, &rotuloCampo, QString());
  EXPECT_TRUE(Texto(padraoCodigo.arg("cliente")).startsWith("nextval"));
}

// The reservation remittance: its menu row shows once its tables are
// declared; a second import of the same file adds nothing.
TEST_F(IntercambioMenu, ReservationRemittanceFillsTheReservationsOnceEach) {
  {
    TPerfil ini("\\ini\\tabelas.ini");
    for (const auto& [secao, chave, valor] : std::initializer_list<std::array<const char*, 3>>{
             {"tabelas", "resmer", "resmer"}, {"tabelas", "iteresmer", "iteresmer"},
             {"resmer.campos", "cod", "autoinc*"}, {"resmer.campos", "dat", "date"},
             {"resmer.campos", "codpedpro", "integer"}, {"resmer.campos", "codopepro", "integer"},
             {"iteresmer.campos", "cod", "autoinc*"}, {"iteresmer.campos", "codresmer", "integer"},
             {"iteresmer.campos", "codmer", "integer"}, {"iteresmer.campos", "quaped", "numeric"},
             {"iteresmer.campos", "quaent", "numeric"}, {"mercador.campos", "codext", "character(20)"},
             {"geral", "conferido", "0"}})
      ini.WriteString(secao, chave, valor);
  }
  QLabel rotuloTabela, rotuloCampo;
  ConferirTabelas(QString(), false, &rotuloTabela, &rotuloCampo, QString());
  conexao->ExecSQL("insert into mercador (cod, mer, codext) values (40, 'PRODUTO', '000123')");
  QMainWindow comReserva;
  CriarMenuPrincipal(comReserva);
  QAction* importar = nullptr;
  for (QAction* a : comReserva.findChildren<QAction*>())
    if (a->text() == "Importar Reserva") importar = a;
  ASSERT_NE(importar, nullptr);
  QFile::copy(PastaTeste::Fontes() + "/business/tests/dados/reserva/remessa9.txt", pasta.Arquivo("remessa9.txt"));
  for (int vez = 0; vez < 2; ++vez) {
    DialogosRoteiro dialogos;
    dialogos.EsperarArquivo("Importar Reserva", {pasta.Arquivo("remessa9.txt")})
        .EsperarMensagem("Produto Não encontrado", 1)
        .EsperarMensagem("Concluído", 1);
    importar->trigger();
    ASSERT_EQ(dialogos.Pedidos().size(), 3u);  // the file, then the two messages
    EXPECT_EQ(dialogos.Pedidos()[1].texto, "000777");
  }
  EXPECT_EQ(Texto("select string_agg(codpedpro || '/' || codopepro || '/' || dat, ',' order by codpedpro) from resmer"),
            "55/9/2026-06-11,1234/9/2026-06-10");
  EXPECT_EQ(Texto("select string_agg(r.codpedpro || ':' || i.codmer || ':' || i.quaped::numeric(10,2) || ':' || "
                  "i.quaent::numeric(10,2), ',' order by r.codpedpro) from iteresmer i join resmer r on r.cod = i.codresmer"),
            "55:40:3.00:3.00,1234:40:1234.50:10.25");
}

TEST_F(IntercambioMenu, ResendingAnArchivedCashSaysDoneOnlyWhenItWasSent) {
  QDir().mkpath(pasta.Arquivo("CaixasExportados"));
  QFile copia(pasta.Arquivo("CaixasExportados/2026-jun-09 18 00.txt"));
  ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
  copia.write("PedSai=cod=10\t\r\n");
  copia.close();
  {
    SmtpFalso smtp("caixas", "senha-caixas");
    Caixa(smtp.Porta());
    DialogosRoteiro dialogos;
    dialogos.EsperarArquivo("Selecione o Caixa", {copia.fileName()}).EsperarMensagem("Reenvio concluído", 1);
    Menu("Reenviar Caixa");
    ASSERT_EQ(smtp.Recebidas(), 1);
    EXPECT_EQ(smtp.Mensagem(1)["assunto"].toString(), "Caixa Loja Centro");
  }
  // The mail server is gone: the error is said instead.
  DialogosRoteiro dialogos;
  dialogos.EsperarArquivo("Selecione o Caixa", {copia.fileName()}).EsperarMensagem("Reenvio não concluído", 1);
  Menu("Reenviar Caixa");
  EXPECT_TRUE(QFile::exists(copia.fileName()));
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("CaixasExportados/saida.txt")));
}
}  // namespace
