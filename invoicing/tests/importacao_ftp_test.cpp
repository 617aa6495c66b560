// test-label: net
// "Importar Venda FTP" from the form's menu against a local FTP server: the
// sale file fetched into the print folder and made into a note that names
// its customer only by the file's data; the gross check, the registration
// by state, the product weights as they are, and a refused login.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "foundation/ini/cp1252.h"
#include "invoicing/tests/nota_cabecalho_teste.h"
#include "testsupport/rede/servidor_ftp_teste.h"

namespace {

// One sale: the customer's state and document, the sale's gross value,
// one item of 2 × 10 of product 7.
QByteArray VendaFtp(const QString& uf, const QString& cgc, const QString& valBru = "20") {
  const QString texto = "CIDADE=Cid=Goiânia\tUf=" + uf + "\t\r\n" +
                        "CLIENTE=raz=Ana D'Ávila\tcgc=" + cgc +
                        "\tins=123456\tRua=Rua A\tbai=\tcep=   -   \tfon=5555\tCodTipCliFat=\tEnt=0\t\r\n" +
                        "PEDSAI=ValBru=" + valBru + "\tValLiq=18\t\r\n" +
                        "MERCADOR=cod=7\t\r\n" +
                        "ITEPEDSA=codmer=7\tQuaVen=2\tValVen=10\tcodtam=G\t\r\n";
  return Cp1252::CodificarSubstituindo(texto);
}

class ImportacaoFtp : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    ftp_ = std::make_unique<ServidorFtpTeste>("loja", "s3gr3d0");
    ASSERT_TRUE(QDir().mkpath(ftp_->Arquivo("nfe")));
    ASSERT_GT(ftp_->Porta(), 0);
    Conta("s3gr3d0");
    pastaAnterior_ = PastaImpressao;
    PastaImpressao = pasta->Arquivo("impressao");
    Exec("insert into mercador (cod, codbar, mer, uni, pesliq, pesbru) values (7, '200', 'Meia', '', 1.5, 2)");
    MudarDireito("CadNotFis.IgnUltNaoImp", 0);
  }
  void TearDown() override {
    PastaImpressao = pastaAnterior_;
    ftp_.reset();
    NotaCabecalhoTeste::TearDown();
  }
  void Conta(const QString& senha) { ftp_->GravarConta("ImportaFTP", "Host", senha); }
  void NoServidor(const QByteArray& conteudo) {
    QFile f(ftp_->Arquivo("nfe/nfe.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }
  QString Local() const { return QDir(PastaImpressao).filePath("req.res"); }
  void Dialogo() {
    dialogos.EsperarModal("fCliFor", [](QWidget& w) {
      w.findChild<QLineEdit*>("eCodCfo")->setText("5102");
      w.findChild<QLineEdit*>("eNatOpe")->setText("VENDA");
      w.findChild<QLineEdit*>("eHorSaiImp")->setText("10:30");
      return 1;
    });
  }
  // The command from the menu of a freshly opened form; mensagem: the
  // message expected after the dialog.
  void Importar(const QString& mensagem = {}) {
    auto f = Abrir<tCadNotFisNew>();
    Dialogo();
    if (!mensagem.isEmpty()) dialogos.EsperarMensagem(mensagem, 1);
    f->ImportarVendaFTP1->trigger();
  }

  std::unique_ptr<ServidorFtpTeste> ftp_;
  QString pastaAnterior_;
};

TEST_F(ImportacaoFtp, VendaViraNotaSemCadastro) {
  NoServidor(VendaFtp("SP", "12.345.678/0001-95"));
  QWidget principal;   // the main window with its alert label
  QLabel alerta("Nova venda", &principal);
  alerta.setObjectName("lAle");
  alerta.setStyleSheet("color: red");
  Importar();
  ASSERT_EQ(Contar("select count(*) from notfis"), 1);
  EXPECT_EQ(Texto("select concat_ws('|', cod, coalesce(codcli::text, '-'), clifor, proter, mod, ser, trim(cgcemi), "
                  "trim(cfop), trim(natope), to_char(datsai, 'dd/mm/yyyy'), horsai, trim(razsoc), trim(insest), "
                  "trim(rua), trim(bai), trim(cep), trim(cid), uf, ent, "
                  "length(trim(codnumchaace)), valbru::numeric(12,2), valliq::numeric(12,2), "
                  "valdes::numeric(12,2)) from notfis"),
            "1|-|C|P|55|001|11222333000181|5102|VENDA|15/06/2026|10:30|Ana D'Ávila|123456|Rua A|CENTRO|"
            "00000-000|Goiânia|SP|0|8|20.00|18.00|2.00");
  // The product's weights as they are, not multiplied by the quantity.
  EXPECT_EQ(Texto("select concat_ws('|', codmer, trim(mer), uni, qua::numeric(12,2), valven::numeric(12,2), "
                  "pesliq::numeric(12,2), pesbru::numeric(12,2)) from itenotfi"),
            "7|Meia|UN|2.00|10.00|1.50|2.00");
  EXPECT_FALSE(QFile::exists(Local()));
  EXPECT_EQ(alerta.text(), "");
  EXPECT_EQ(alerta.styleSheet(), "");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoFtp, InscricaoPeloDocumentoEPeloEstado) {
  struct Caso {
    const char* uf;
    const char* cgc;
    const char* insEst;
  } casos[] = {
      {"RO", "123.456.789-09", ""},
      {"GO", "", ""},
      {"TO", "123.456.789-09", ""},
      {"SP", "123.456.789-09", "ISENTO"},
      {"RO", "12.345.678/0001-95", "123456"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.uf) + " " + c.cgc);
    Exec("delete from itenotfi");
    Exec("delete from notfis");
    NoServidor(VendaFtp(c.uf, c.cgc));
    Importar();
    EXPECT_EQ(Texto("select coalesce(trim(insest), '') from notfis"), c.insEst);
  }
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoFtp, BrutoDosItensDiferenteNaoFazNota) {
  NoServidor(VendaFtp("SP", "", "20,01"));
  Importar("Valor bruto da nota não bate com valor bruto dos itens");
  EXPECT_EQ(Contar("select count(*) from notfis"), 0);
  EXPECT_EQ(Contar("select count(*) from itenotfi"), 0);
  EXPECT_FALSE(QFile::exists(Local()));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoFtp, ProdutoAusenteNaoFazNota) {
  Exec("delete from mercador");
  NoServidor(VendaFtp("SP", ""));
  Importar("Produto 7 não encontrado.");
  EXPECT_EQ(Contar("select count(*) from notfis"), 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoFtp, LinhasForaDeOrdemRecusam) {
  struct Caso {
    QByteArray arquivo;
    const char* mensagem;
  } casos[] = {
      {"CLIENTE=raz=Ana\t\r\n", "Cliente sem cidade"},
      {"CIDADE=Cid=Goiânia\tUf=GO\t\r\nPEDSAI=ValBru=1\t\r\n", "Venda sem Cliente"},
      {"CIDADE=Cid=X\tUf=GO\t\r\nCLIENTE=raz=Ana\t\r\nMERCADOR=cod=7\t\r\n",
       "Terceira linha do arquivo tem que ser comando PedSai"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    NoServidor(c.arquivo);
    Importar(QString::fromUtf8(c.mensagem));
    EXPECT_EQ(Contar("select count(*) from notfis"), 0);
    EXPECT_FALSE(QFile::exists(Local()));
  }
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoFtp, UltimaNotaNaoImpressaRecusa) {
  Nota(1, 10);
  NoServidor(VendaFtp("SP", ""));
  Importar("Última nota não impressa");
  EXPECT_EQ(Contar("select count(*) from notfis"), 1);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoFtp, LoginRecusadoAvisaELeOArquivoPresente) {
  Conta("errada");
  NoServidor(VendaFtp("SP", "", "99"));
  ASSERT_TRUE(QDir().mkpath(PastaImpressao));
  {
    QFile presente(Local());
    ASSERT_TRUE(presente.open(QIODevice::WriteOnly));
    presente.write(VendaFtp("SP", ""));
  }
  Importar("erro");
  EXPECT_EQ(Texto("select valbru::numeric(12,2)::text from notfis"), "20.00");
  EXPECT_FALSE(QFile::exists(Local()));
  for (const auto& pedido : dialogos.Pedidos()) EXPECT_FALSE(pedido.texto.contains("errada"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
