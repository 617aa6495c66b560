// test-label: net
// The announcement of a purchase requisition by e-mail, through the SMTP
// fake on loopback: the address asked first, the message to the mailbox
// part of the installation's e-mail, the requisition then closed for new
// items; an empty address or a refused send changes nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>

#include "business/tests/banco_vendas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "platform/curl_transferencias.h"
#include "platform/rede_qt.h"
#include "purchasing/quotation/ccot.h"
#include "purchasing/registro.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/rede/smtp_falso.h"

namespace {

class RedeLigadaRequisicao : public ServicosRedeQt {
public:
  bool Conectado() override { return true; }
};

class RequisicaoEmailTeste : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tcadCot"))) RegistrarComprasFormularios();
    anteriorT_ = InstalarTransferencias(&curl_);
    anteriorR_ = InstalarServicosRede(&rede_);
    regCli_ = RegCli;
    RegCli.Diverso.email = "compras@loja.com.br|Loja <loja@loja.com.br>";
    Pg.gCodUsuario = QStringLiteral("1");
    Preparar("insert into cencus (cod, cencus) values (1, 'Obra Norte');"
             "insert into mercador (cod, codbar, mer) values (1, 'R1', 'Cimento');"
             "insert into cot (cod, dat, codcencus, envreq) values (7, '2026-06-01', 1, 0);"
             "insert into itecot (codcot, codmer, qua, val, envcot, envreqcom) values (7, 1, 2, 30, 0, 0)");
    f = qobject_cast<tcadCot*>(CriarFormulario("tcadCot"));
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->p->Locate("cod", 7));
  }
  void TearDown() override {
    delete f.data();
    RegCli = regCli_;
    InstalarServicosRede(anteriorR_);
    InstalarTransferencias(anteriorT_);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BancoVendas::TearDown();
  }
  void ContaDoUsuarioNoFalso(int porta) {
    TIni ini("\\ini\\config.ini", ModoArquivo::Restrito);
    ini.WriteString("formEnvEmailNFE.1", "eSmt", "127.0.0.1");
    ini.WriteString("formEnvEmailNFE.1", "eCon", "comprador@loja.com.br");
    ini.WriteString("formEnvEmailNFE.1", "eSen", "senha-compras");
    ini.WriteString("formEnvEmailNFE.1", "ePor", QString::number(porta));
  }
  QString EnvReq() { return Texto("select envreq from cot where cod = 7"); }

  QPointer<tcadCot> f;
  DialogosRoteiro dialogos;
  TransferenciasCurl curl_{CertificadoLocal().certificado};
  RedeLigadaRequisicao rede_;

private:
  TransferenciasInternet* anteriorT_ = nullptr;
  ServicosRede* anteriorR_ = nullptr;
  tRegCli regCli_;
};

TEST_F(RequisicaoEmailTeste, AnuncioChegaACaixaPostalEFechaARequisicao) {
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras");
  ASSERT_GT(smtp.Porta(), 0);
  ContaDoUsuarioNoFalso(smtp.Porta());
  dialogos.EsperarValor("Informe seu e-mail", 1, "obra@loja.com.br")
      .EsperarMensagem("Requisição de Compra Código: 7", 1);
  f->EnviarEmail1->trigger();
  ASSERT_EQ(smtp.Recebidas(), 1);
  const QJsonObject m = smtp.Mensagem(1);
  EXPECT_EQ(m["assunto"].toString(), "Cadastro de Nova Requisição de Compra");
  EXPECT_EQ(m["nome"].toString(), "Requisição de Compra");
  EXPECT_EQ(m["remetente"].toString(), "obra@loja.com.br");
  EXPECT_EQ(m["para"].toArray(), QJsonArray({"compras@loja.com.br"}));
  EXPECT_EQ(m["corpo"].toString().trimmed(), "Cadastro de Nova Requisição de Compra. Código: 7");
  EXPECT_EQ(EnvReq(), "1");
  // Closed for new items; the menu tells why it sends no more, the button
  // says nothing.
  dialogos.EsperarMensagem("Faça nova Requisição", 1);
  f->bIns->click();
  dialogos.EsperarMensagem("Requisição de compra já foi solicitada", 1);
  f->EnviarEmail1->trigger();
  f->bEnvEma->click();
  EXPECT_EQ(smtp.Recebidas(), 1);
}

// Announced at another workstation while this one types its address: the
// claim is taken on the locked requisition before the mail goes, so the
// suppliers' mailbox gets one announcement, and the user is told why.
TEST_F(RequisicaoEmailTeste, AnunciadaEmOutraEstacaoDuranteAPerguntaNaoEnviaDeNovo) {
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras");
  ContaDoUsuarioNoFalso(smtp.Porta());
  dialogos
      .EsperarValor("Informe seu e-mail", 1, "obra@loja.com.br",
                    [this] { OutraConexao()->ExecSQL("update cot set envreq = 1 where cod = 7"); })
      .EsperarMensagem("Requisição de compra já foi solicitada", 1);
  f->bEnvEma->click();
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode Enviar e mail");
  EXPECT_EQ(smtp.Recebidas(), 0);
  EXPECT_EQ(EnvReq(), "1");
  EXPECT_EQ(f->p->FieldByName("EnvReq")->AsInteger(), 1);
}

TEST_F(RequisicaoEmailTeste, EnderecoVazioNaoEnviaNada) {
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras");
  ContaDoUsuarioNoFalso(smtp.Porta());
  dialogos.EsperarValor("Informe seu e-mail", 1, "  ");
  f->bEnvEma->click();
  EXPECT_EQ(smtp.Recebidas(), 0);
  EXPECT_EQ(EnvReq(), "0");
}

// The claim is given back when the send fails: the user can try again.
TEST_F(RequisicaoEmailTeste, FalhaNoEnvioDeixaEnvReqEmZero) {
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras", {"--recusar", "loja.com.br"});
  ContaDoUsuarioNoFalso(smtp.Porta());
  dialogos.EsperarValor("Informe seu e-mail", 1, "obra@loja.com.br").EsperarMensagem("Erro ao Enviar e-Mail", 1);
  f->EnviarEmail1->trigger();
  EXPECT_EQ(EnvReq(), "0");
}

TEST_F(RequisicaoEmailTeste, SemItensNaoEnvia) {
  Executar("delete from itecot");
  f->p->Refresh();
  f->p->Locate("cod", 7);
  dialogos.EsperarMensagem("Não foi cadastrado os itens a serem cotados", 1);
  f->EnviarEmail1->trigger();
  EXPECT_EQ(EnvReq(), "0");
}

}  // namespace
