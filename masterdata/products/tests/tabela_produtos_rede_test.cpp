// test-label: net
// The product table through the mailbox, with loopback fakes of the SMTP
// server and the POP3 mailbox: the export mails a sound zip and only then
// deletes the older table; the import asks about an old table, keeps the
// rights on "Não importar", and sets apart the references a second import
// would duplicate.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include "business/sql_meu.h"
#include "foundation/arquivos/compactacao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/internet/transferencias.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/registro.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/registro.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "platform/compactador_libarchive.h"
#include "platform/curl_transferencias.h"
#include "platform/rede_qt.h"
#include "testsupport/rede/pop3_falso.h"
#include "testsupport/rede/smtp_falso.h"

namespace {

class RedeLigadaTabela : public ServicosRedeQt {
public:
  bool Conectado() override { return true; }
};

QByteArray MensagemTabelaProdutos(const char* assunto, const QByteArray& zip) {
  return QByteArray("From: Matriz <matriz@exemplo.com>\r\nTo: tabelas@exemplo.com\r\nSubject: ") + assunto +
         "\r\nDate: Mon, 01 Jun 2026 10:00:00 -0300\r\nMIME-Version: 1.0\r\n"
         "Content-Type: multipart/mixed; boundary=\"XYZ\"\r\n\r\n"
         "--XYZ\r\nContent-Type: text/plain\r\n\r\napenas uma mensagem\r\n"
         "--XYZ\r\nContent-Type: application/zip\r\nContent-Disposition: attachment; filename=\"exportar.zip\"\r\n"
         "Content-Transfer-Encoding: base64\r\n\r\n" +
         zip.toBase64() + "\r\n--XYZ--\r\n";
}

class TabelaProdutosRede : public RegistroProdutosTeste {
protected:
  void SetUp() override {
    RegistroProdutosTeste::SetUp();
    if (HasFatalFailure()) return;
    anteriorZip = InstalarBibliotecaCompactacao(&compactador);
    anteriorTransf = InstalarTransferencias(&curl);
    anteriorRede = InstalarServicosRede(&rede);
    RegCli.Cadastro[EmpresaAtual].Fantasia = "Loja";
    RegCli.Cadastro[EmpresaAtual].controle = "L01";
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(10, 0)); });
    Exec("insert into secmer (cod, secmer, tip) values (1, 'Confecção', 0)");
    Exec("insert into mercador (cod, codbar, mer, codsecmer, ativo, filtro) values (1, '100', 'Camisa', 1, 1, 0)");
    Exec("insert into cadastro (cod, cad) values (1, 'CadMer.Alt'), (2, 'CadMer.Exc'), (3, 'CadMer.Ins')");
    Exec("insert into acesso (codusu, codcad, lib) values (1, 1, 1), (1, 2, 1), (1, 3, 1)");
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    InstalarServicosRede(anteriorRede);
    InstalarTransferencias(anteriorTransf);
    InstalarBibliotecaCompactacao(anteriorZip);
    RegistroProdutosTeste::TearDown();
  }
  void Conta(int portaSmtp, const QString& pop) {
    TIni ini("\\ini\\servicos.ini", ModoArquivo::Restrito);
    ini.WriteString("TabelaProdutos", "ServidorSmtp", "127.0.0.1");
    ini.WriteString("TabelaProdutos", "Porta", QString::number(portaSmtp));
    ini.WriteString("TabelaProdutos", "ServidorPop", pop);
    ini.WriteString("TabelaProdutos", "Endereco", "tabelas@exemplo.com");
    ini.WriteString("TabelaProdutos", "Usuario", "loja");
    ini.WriteString("TabelaProdutos", "Senha", "senha-loja");
    ini.WriteString("TabelaProdutos", "NomeRemetente", "Matriz");
  }
  // A zip holding tabela.txt with those lines, written on that day.
  QByteArray ZipTabela(const QByteArray& linhas, const QDate& dia) {
    const QString txt = temporaria.filePath("tabela.txt"), zip = temporaria.filePath("exportar.zip");
    QFile f(txt);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(linhas);
    f.close();
    EXPECT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(QDateTime(dia, QTime(9, 0)), QFileDevice::FileModificationTime);
    f.close();
    QFile::remove(zip);
    EXPECT_TRUE(AdicionarArquivoZip(zip, txt));
    QFile z(zip);
    EXPECT_TRUE(z.open(QIODevice::ReadOnly));
    return z.readAll();
  }
  QString Direitos() {
    return ExecutarMeu("select string_agg(codcad || '=' || lib, ',' order by codcad) from acesso").Texto(0, 0);
  }

  CompactadorLibarchive compactador;
  TransferenciasCurl curl;
  RedeLigadaTabela rede;
  BibliotecaCompactacao* anteriorZip = nullptr;
  TransferenciasInternet* anteriorTransf = nullptr;
  ServicosRede* anteriorRede = nullptr;
  QTemporaryDir temporaria;
};

TEST_F(TabelaProdutosRede, ExportacaoEnviaOZipEDepoisApagaATabelaAnterior) {
  Pop3Falso pop("loja", "senha-loja");
  pop.Adicionar(MensagemTabelaProdutos("Tabela Loja", "velha"));
  pop.Adicionar(MensagemTabelaProdutos("Outra", "x"));
  SmtpFalso smtp("loja", "senha-loja");
  Conta(smtp.Porta(), pop.Servidor());
  dialogos.EsperarMensagem("A exportação de produtos foi concluída com sucesso", 1);
  ItemRegistro("Exportar1");
  ASSERT_EQ(smtp.Recebidas(), 1);
  const QJsonObject m = smtp.Mensagem(1);
  EXPECT_EQ(m["assunto"].toString(), "Tabela Loja");
  EXPECT_EQ(m["nome"].toString(), "Matriz");
  EXPECT_EQ(m["para"].toArray(), QJsonArray({"tabelas@exemplo.com"}));
  EXPECT_EQ(m["anexos"].toArray(), QJsonArray({"exportar.zip"}));
  const QString zip = temporaria.filePath("recebido.zip");
  QFile f(zip);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(smtp.Anexo(1, 1));
  f.close();
  QProcess unzip;
  unzip.start("unzip", {"-t", zip});
  ASSERT_TRUE(unzip.waitForFinished(30000));
  EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
  EXPECT_TRUE(unzip.readAllStandardOutput().contains("Tabela.Txt"));
  ASSERT_EQ(pop.Mensagens().size(), 1u) << "the older table left the mailbox";
  EXPECT_TRUE(pop.Mensagens()[0].contains("Subject: Outra"));
}

TEST_F(TabelaProdutosRede, TabelaAntigaPerguntaENaoImportarMantemOsDireitos) {
  Pop3Falso pop("loja", "senha-loja");
  pop.Adicionar(MensagemTabelaProdutos(
      "Tabela L01", ZipTabela("Mercador=cod=9\tcodbar=100\tmer=Camisa Nova\tcodsecmer=1\tativo=1\t\r\n",
                              QDate(2026, 5, 31))));
  Conta(25, pop.Servidor());
  dialogos.EsperarMensagem("A última tabela de preço encontrada é de 31/05/2026, o que deseja fazer?", 2);
  ItemRegistro("ImportarInternet1");
  EXPECT_EQ(Direitos(), "1=1,2=1,3=1");
  EXPECT_EQ(ExecutarMeu("select count(*) from mercador").Texto(0, 0), "1");
  EXPECT_EQ(pop.Mensagens().size(), 1u) << "the table stays on the server";

  // Imported after all: the variant 100 now stands twice, so the old rows
  // of that reference are set apart with "*" and the file comes in again.
  dialogos.EsperarMensagem("o que deseja fazer?", 1);
  ItemRegistro("ImportarInternet1");
  EXPECT_EQ(ExecutarMeu("select string_agg(cod || '=' || trim(codbar), ',' order by cod) from mercador").Texto(0, 0),
            "1=100*,9=100");
  EXPECT_EQ(Direitos(), "1=0,2=0,3=0");
  EXPECT_TRUE(form.isNull() || !form->isVisible()) << "the register closes";
}

}  // namespace
