// test-label: net
// The slips e-mailed per customer by the slip form, through the SMTP fake
// on loopback: one message and one PDF per customer with an address, the
// others told and their files kept; and the remittance of a wallet that
// e-mails its slips driving the form unshown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "business/tests/banco_financeiro.h"
#include "finance/collection/exprem.h"
#include "finance/collection/registro_cobranca.h"
#include "finance/collection/relimpbol.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "platform/curl_transferencias.h"
#include "platform/rede_qt.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/rede/smtp_falso.h"

namespace {

class RedeLigadaBoletos : public ServicosRedeQt {
public:
  bool Conectado() override { return true; }
};

class BoletosEmailTeste : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCobranca();
    anteriorT_ = InstalarTransferencias(&curl_);
    anteriorR_ = InstalarServicosRede(&rede_);
    regCli_ = RegCli;
    temporarios_ = PastaArquivosTemporarios;
    ASSERT_TRUE(pasta.isValid());
    PastaArquivosTemporarios = pasta.path();
    RegCli.Cadastro[EmpresaAtual].Razao = "Comércio Ltda";
    RegCli.Diverso.email = "loja@exemplo.com";
    Relogio::DefinirDormir([](int) {});
    Preparar(QStringLiteral(
        "insert into banco (cod, ban) values (237, 'Bradesco');"
        "insert into cc (cod, codban, age, cc, ccdig, ced, raz, cgc, padcna, seqarqrem, pasarqrem, ativo) values"
        " (4, 237, '1234', '98765', '4', '1234567', 'Comércio Ltda', '12.345.678/0001-95', '400', '00012', '%1', 1);"
        "insert into carcobcc (codcc, car, pronumbol, insbol, enveMarem) values (4, '09', '00000000100', 'Pagar', 1);"
        "insert into cidade (cod, cid, uf) values (1, 'Curitiba', 'PR');"
        "insert into cliente (cod, raz, email, cgc, rua, bai, codcid, cep) values"
        " (112, 'Ana Souza', 'ana@exemplo.com', '12345678909', 'Rua A, 1', 'Centro', 1, '80010000'),"
        " (12, 'Bruno Lima', null, '98765432100', 'Rua B, 2', 'Batel', 1, '80020000'),"
        " (13, 'Carla Dias', 'carla@recusa.com', '11144477735', 'Rua C, 3', 'Centro', 1, '80030000');"
        "insert into receber (cod, codcli, datemi, doc) values (1, 112, '2026-03-01', 'A'), (2, 12, '2026-03-01', 'B'),"
        " (3, 13, '2026-03-01', 'C');"
        "insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) values"
        " (101, 1, '1', 100, '2026-04-10', 0), (201, 2, '1', 80, '2026-04-15', 0), (301, 3, '1', 60, '2026-04-20', 0)")
                 .arg(pasta.path()));
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    RegCli = regCli_;
    PastaArquivosTemporarios = temporarios_;
    InstalarServicosRede(anteriorR_);
    InstalarTransferencias(anteriorT_);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BancoFinanceiro::TearDown();
  }
  // The user's own mail account, on the fake.
  void ContaDoUsuarioNoFalso(int porta) {
    TIni ini("\\ini\\config.ini", ModoArquivo::Restrito);
    ini.WriteString("formEnvEmailNFE.1", "eSmt", "127.0.0.1");
    ini.WriteString("formEnvEmailNFE.1", "eCon", "usuario@loja.com.br");
    ini.WriteString("formEnvEmailNFE.1", "eSen", "senha-loja");
    ini.WriteString("formEnvEmailNFE.1", "ePor", QString::number(porta));
  }
  QStringList Pdfs() { return QDir(pasta.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

  QTemporaryDir pasta;
  DialogosRoteiro dialogos;
  TransferenciasCurl curl_{CertificadoLocal().certificado};
  RedeLigadaBoletos rede_;

private:
  TransferenciasInternet* anteriorT_ = nullptr;
  ServicosRede* anteriorR_ = nullptr;
  tRegCli regCli_;
  QString temporarios_;
};

TEST_F(BoletosEmailTeste, UmaMensagemPorClienteEArquivosApagados) {
  SmtpFalso smtp("usuario@loja.com.br", "senha-loja", {"--recusar", "recusa.com"});
  ASSERT_GT(smtp.Porta(), 0);
  ContaDoUsuarioNoFalso(smtp.Porta());
  QPointer<trelImpBol> f(qobject_cast<trelImpBol*>(CriarFormulario("trelImpBol")));
  ASSERT_TRUE(f);
  f->pCodParRec = "101|201|301|";
  f->eCodCc->setText("4");
  f->Button1->click();
  ASSERT_EQ(f->Titulos().size(), 3u);
  f->vBolPag = 2;
  f->cbEnvEma->setChecked(true);
  dialogos.EsperarMensagem("Não foi informado o email no cadastro do cliente", 1)
      .EsperarMensagem("Não foi possível enviar email", 1)
      .EsperarMensagem("O boleto foi enviado ao e-mail que consta no cadastro do cliente.", 1);
  f->bImp->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  ASSERT_EQ(smtp.Recebidas(), 1);
  const QJsonObject m = smtp.Mensagem(1);
  EXPECT_EQ(m["assunto"].toString(), "Boleto");
  EXPECT_EQ(m["remetente"].toString(), "loja@exemplo.com");
  EXPECT_EQ(m["nome"].toString(), "Comércio Ltda");
  EXPECT_EQ(m["login"].toString(), "usuario@loja.com.br");
  EXPECT_EQ(m["para"].toArray(), QJsonArray({"ana@exemplo.com"}));
  EXPECT_EQ(m["anexos"].toArray(), QJsonArray({"Boleto Comercio Ltda - Ana Souza.pdf"}));
  EXPECT_TRUE(smtp.Anexo(1, 1).startsWith("%PDF"));
  // The customer without an address and the refused one keep their files.
  EXPECT_EQ(Pdfs(), QStringList({"Boleto Comercio Ltda - Bruno Lima.pdf", "Boleto Comercio Ltda - Carla Dias.pdf"}));
  // The customers were taken off the list: a second run sends nothing.
  EXPECT_TRUE(f->vCli.isEmpty());
  f->bImp->click();
  EXPECT_EQ(smtp.Recebidas(), 1);
  delete f.data();
}

TEST_F(BoletosEmailTeste, RemessaConfirmadaEnviaOsBoletos) {
  SmtpFalso smtp("usuario@loja.com.br", "senha-loja");
  ContaDoUsuarioNoFalso(smtp.Porta());
  Preparar("insert into config (con, val) values ('BolPag', '3');"
           "update cliente set email = 'bruno@exemplo.com' where cod = 12");
  QPointer<tExpRem> r(qobject_cast<tExpRem*>(CriarFormulario("tExpRem")));
  ASSERT_TRUE(r);
  r->setProperty("CodParRec", "101|201|");
  r->eCodCc->setText("4");
  r->bGerArq->click();
  ASSERT_FALSE(r->NomArq.isEmpty());
  dialogos.EsperarMensagem("O boleto foi enviado", 1).EsperarMensagem("Arquivo de remessa gerado com sucesso.", 1);
  r->bCon->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(smtp.Recebidas(), 2);
  EXPECT_TRUE(Pdfs().isEmpty());
  delete r.data();
}

}  // namespace
