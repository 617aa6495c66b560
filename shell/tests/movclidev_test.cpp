// test-label: db
// Supervisor releases: the dialog that asks for a right on the spot or
// through the request queue, and the queue window of the approver.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "foundation/geral/criar_formulario.h"
#include "login_base.h"
#include "shell/movclidev.h"
#include "shell/movlib.h"
#include "shell/registro_shell.h"

namespace {

class LiberacaoTeste : public LoginBase {
protected:
  void SetUp() override {
    LoginBase::SetUp();
    RegistrarFormulariosShell();
    vendedor = Usuario("Vendedor", "vend", "v1");
    supervisor = Usuario("Supervisor", "super", "s1");
    Pg.gCodUsuario = vendedor;
    ControlarAcesso = true;
  }
  void TearDown() override {
    ControlarAcesso = false;
    LoginBase::TearDown();
  }

  // A catalogue row; its cod.
  int Direito(const QString& cad, int valdef) {
    conexao->ExecSQL("insert into cadastro (cad, des, mod, valdef) values ($1, 'x', 'Vendas', $2)", {cad, valdef});
    return Valor("select max(cod) from cadastro").toInt();
  }
  void Concessao(const QString& usuario, int cad, int lib) {
    conexao->ExecSQL("insert into acesso (codusu, codcad, lib) values ($1, $2, $3)", {usuario, cad, lib});
  }

  std::unique_ptr<TMovCliDev> Dialogo(const QString& opcao, const QString& area = "CadPedSai") {
    std::unique_ptr<TMovCliDev> f(static_cast<TMovCliDev*>(CriarFormulario("TMovCliDev")));
    f->Cadastro = area;
    f->Opcao = opcao;
    f->SetCaption("Desconto excessivo");
    f->eDadAdi->setPlainText("Cliente..: Mercado Boa Vista\nVendedor.: João");
    return f;
  }
  QString Pasta(const QString& relativo) const { return pasta.Arquivo(relativo); }
  static QByteArray Ler(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static QTreeWidgetItem* Ramo(TmovLib& lib, const QString& legenda) {
    const auto itens = lib.tv->findItems(legenda, Qt::MatchExactly | Qt::MatchRecursive);
    return itens.isEmpty() ? nullptr : itens.front();
  }

  QString vendedor, supervisor;
};

TEST_F(LiberacaoTeste, QuemTemODireitoNaoVePainelDeSenhaENenhumArquivoEGravado) {
  Concessao(vendedor, Direito("CadPedSai.DesForFai", 0), 1);
  auto f = Dialogo("DesForFai");
  bool painel = true;
  dialogos.EsperarModal("movCliDev", [&](QWidget&) {
    painel = f->pSen->isVisible();
    f->BitBtn1->click();
    return f->ModalResult();
  });
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_FALSE(painel);
  EXPECT_EQ(f->NumReq, -1);
  EXPECT_FALSE(QDir(Pasta("Req")).exists());
}

// The supervisor types his login on the seller's workstation.  The seller
// is denied by his own grant row in every case, so that a right by default
// is the supervisor's alone.
TEST_F(LiberacaoTeste, SenhaDoSupervisor) {
  struct Caso {
    const char* nome;
    int valdef;
    int libSupervisor;   // -1: no grant row
    const char* senha;
    int resultado;
    const char* mensagem;   // empty: none
  };
  const Caso casos[] = {
      {"por concessão", 0, 1, "s1", mrOk, ""},
      {"só pelo padrão", 1, -1, "s1", mrOk, ""},
      {"sem o direito", 0, -1, "s1", mrCancel, "Usuário sem acesso"},
      {"negado por linha", 1, 0, "s1", mrCancel, "Usuário sem acesso"},
      {"senha errada", 0, 1, "errada", mrCancel, "Usuário ou Senha invalido"},
      {"texto da senha guardada", 0, 1, "", mrCancel, "Usuário ou Senha invalido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    conexao->ExecSQL("delete from acesso");
    conexao->ExecSQL("delete from cadastro");
    const int cad = Direito("CadPedSai.ParCliDev", c.valdef);
    LiberarConsultasPermissao();
    Concessao(vendedor, cad, 0);
    if (c.libSupervisor >= 0) Concessao(supervisor, cad, c.libSupervisor);
    AbrirConsultasPermissao();
    const QString senha = *c.senha ? QString(c.senha) : Valor("select senhas from usuario where cod = :p0", {supervisor});
    auto f = Dialogo("ParCliDev");
    QString requisicao;
    dialogos.EsperarModal("movCliDev", [&](QWidget&) {
      EXPECT_TRUE(f->pSen->isVisible());
      requisicao = f->ArquivoRequisicao();
      f->eLog->setText("super");
      f->eSen->setText(senha);
      f->BitBtn1->click();
      return f->ModalResult();
    });
    if (*c.mensagem) dialogos.EsperarMensagem(c.mensagem, 1);   // asked while the dialog is shown
    EXPECT_EQ(f->ShowModal(), c.resultado);
    if (*c.mensagem) {
      EXPECT_EQ(dialogos.Pedidos().back().titulo, "Acesso não liberado");
      EXPECT_EQ(dialogos.Pedidos().back().figura, 1);
    }
    EXPECT_FALSE(requisicao.isEmpty());
    EXPECT_FALSE(QFile::exists(requisicao));   // closing takes the request away
    ZerarFalhasSenha();
  }
}

TEST_F(LiberacaoTeste, OpcaoFaltandoNoCatalogoEDita) {
  auto f = Dialogo("DesIteForFai");
  dialogos.EsperarModal("movCliDev", [&](QWidget&) {
    f->eLog->setText("super");
    f->eSen->setText("s1");
    f->BitBtn1->click();
    EXPECT_TRUE(f->isVisible());   // open for another try
    f->BitBtn2->click();
    return f->ModalResult();
  });
  dialogos.EsperarMensagem("Opção: CadPedSai.DesIteForFai não encontrada", 1);
  EXPECT_EQ(f->ShowModal(), mrCancel);
}

// The whole way through the queue: the request holds the memo's lines, the
// approver lists and releases it, one tick of the waiting dialog closes it.
TEST_F(LiberacaoTeste, RequisicaoLiberadaPelaFilaFechaODialogoNoProximoTique) {
  const int cad = Direito("CadPedSai.VenAciLimCre", 0);
  Concessao(supervisor, cad, 1);
  auto f = Dialogo("VenAciLimCre");
  QString requisicao;
  dialogos.EsperarModal("movCliDev", [&](QWidget&) {
    requisicao = f->ArquivoRequisicao();
    EXPECT_EQ(requisicao, Pasta("Req/CadPedSai/VenAciLimCre/") + QString::number(f->NumReq));
    EXPECT_EQ(Ler(requisicao), QByteArray("Cliente..: Mercado Boa Vista\r\nVendedor.: João\r\n"));
    EXPECT_TRUE(f->Timer1->isActive());
    f->Timer1Timer();   // nothing answered yet
    EXPECT_TRUE(f->isVisible());

    // The supervisor's workstation.
    Pg.gCodUsuario = supervisor;
    std::unique_ptr<TmovLib> lib(static_cast<TmovLib*>(CriarFormulario("TmovLib")));
    EXPECT_TRUE(lib->tv->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(lib->flb->isVisibleTo(lib.get()));
    emit lib->tv->itemClicked(Ramo(*lib, "Vender Acima do Limite de Crédito"), 0);
    EXPECT_TRUE(lib->flb->isVisibleTo(lib.get()));
    EXPECT_EQ(lib->flb->count(), 1);
    lib->flb->setCurrentRow(0);
    emit lib->flb->itemClicked(lib->flb->item(0));
    EXPECT_EQ(lib->Memo1->toPlainText(), "Cliente..: Mercado Boa Vista\nVendedor.: João");
    lib->Button1->click();
    EXPECT_EQ(lib->flb->count(), 0);
    EXPECT_TRUE(lib->Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(QFile::exists(requisicao));
    EXPECT_EQ(Ler(requisicao + ".lib"), QByteArray("ok\r\n"));
    Pg.gCodUsuario = vendedor;

    f->Timer1Timer();
    EXPECT_FALSE(f->isVisible());
    return f->ModalResult();
  });
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_FALSE(QFile::exists(requisicao + ".lib"));
}

TEST_F(LiberacaoTeste, RespostaQueNaoEOkEConsumidaEIgnorada) {
  auto f = Dialogo("ParCliDev");
  Direito("CadPedSai.ParCliDev", 0);
  dialogos.EsperarModal("movCliDev", [&](QWidget&) {
    const QString resposta = f->ArquivoRequisicao() + ".lib";
    QFile r(resposta);
    EXPECT_TRUE(r.open(QIODevice::WriteOnly));
    r.write("negado\r\n");
    r.close();
    f->Timer1Timer();
    EXPECT_FALSE(QFile::exists(resposta));
    EXPECT_TRUE(f->isVisible());
    f->BitBtn2->click();
    return f->ModalResult();
  });
  EXPECT_EQ(f->ShowModal(), mrCancel);
}

TEST_F(LiberacaoTeste, CancelarApagaARequisicaoQueAFilaAindaMostraAteEscolherDeNovo) {
  const int cad = Direito("CadPedSai.DesForFai", 0);
  Concessao(supervisor, cad, 1);
  auto f = Dialogo("DesForFai");
  std::unique_ptr<TmovLib> lib;
  dialogos.EsperarModal("movCliDev", [&](QWidget&) {
    Pg.gCodUsuario = supervisor;
    lib.reset(static_cast<TmovLib*>(CriarFormulario("TmovLib")));
    emit lib->tv->itemClicked(Ramo(*lib, "Desconto Fora da Faixa"), 0);
    EXPECT_EQ(lib->flb->count(), 1);
    f->BitBtn2->click();
    return f->ModalResult();
  });
  EXPECT_EQ(f->ShowModal(), mrCancel);
  EXPECT_TRUE(QDir(Pasta("Req/CadPedSai/DesForFai")).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(lib->flb->count(), 1);   // the folder as it was when the branch was chosen
  emit lib->tv->itemClicked(Ramo(*lib, "Desconto Fora da Faixa"), 0);
  EXPECT_EQ(lib->flb->count(), 0);
  lib->flb->setCurrentRow(-1);
  lib->Button1->click();   // nothing chosen: nothing written
  EXPECT_TRUE(QDir(Pasta("Req/CadPedSai/DesForFai")).entryList(QDir::Files).isEmpty());
}

// A number whose answer is still lying there (a cancelled request answered
// late) is never reused: the stale "ok" would release the new request.
TEST_F(LiberacaoTeste, NumeroComRespostaAntigaESorteadoDeNovo) {
  Direito("CadPedSai.ParCliDev", 0);
  auto f = Dialogo("ParCliDev");
  f->gerador.seed(20261213);
  QRandomGenerator mesmo(20261213);
  const int primeiro = static_cast<int>(mesmo.bounded(200000));
  ASSERT_TRUE(QDir().mkpath(Pasta("Req/CadPedSai/ParCliDev")));
  const QString antiga = Pasta("Req/CadPedSai/ParCliDev/") + QString::number(primeiro) + ".lib";
  QFile r(antiga);
  ASSERT_TRUE(r.open(QIODevice::WriteOnly));
  r.write("ok\r\n");
  r.close();
  dialogos.EsperarModal("movCliDev", [&](QWidget&) {
    EXPECT_NE(f->NumReq, primeiro);
    EXPECT_GE(f->NumReq, 0);
    EXPECT_TRUE(QFile::exists(f->ArquivoRequisicao()));
    f->Timer1Timer();
    EXPECT_TRUE(f->isVisible());   // the stale answer is not this request's
    f->BitBtn2->click();
    return f->ModalResult();
  });
  EXPECT_EQ(f->ShowModal(), mrCancel);
  EXPECT_TRUE(QFile::exists(antiga));
}

TEST_F(LiberacaoTeste, FilaRecusaRamoSemDireitoEOutraAreaNuncaAparece) {
  Direito("CadPedSai.ParCliDev", 0);
  for (const char* direito : {"CadPedSai.DesIteForFai", "CadPedSai.DesForFai", "CadPedSai.VenAciLimCre"})
    Concessao(supervisor, Direito(direito, 0), 1);
  // Requests of another area, and one of a branch the approver may see.
  for (const char* arquivo : {"Req/CadPedEnt/DesIteForFai/17", "Req/Outra/VenAciLimCre/19",
                              "Req/CadPedSai/DesIteForFai/23", "Req/CadPedSai/ParCliDev/31"}) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Pasta(arquivo)).path()));
    QFile a(Pasta(arquivo));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
  }
  Pg.gCodUsuario = supervisor;
  std::unique_ptr<TmovLib> lib(static_cast<TmovLib*>(CriarFormulario("TmovLib")));
  emit lib->tv->itemClicked(Ramo(*lib, "Desconto Item Fora da Faixa"), 0);
  ASSERT_EQ(lib->flb->count(), 1);
  EXPECT_EQ(lib->flb->item(0)->text(), "23");

  dialogos.EsperarMensagem("Não tem Permissão", 1);
  emit lib->tv->itemClicked(Ramo(*lib, "Parcelar para Cliente Devedor"), 0);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Você não tem permissão");
  EXPECT_TRUE(lib->flb->isVisibleTo(lib.get()));
  EXPECT_EQ(lib->Pasta(), Pasta("Req/CadPedSai/DesIteForFai"));   // not pointed at the refused branch
  EXPECT_EQ(lib->flb->count(), 1);

  QStringList vistos;
  for (const char* ramo : {"Vender Acima do Limite de Crédito", "Desconto Fora da Faixa", "Desconto Item Fora da Faixa"}) {
    emit lib->tv->itemClicked(Ramo(*lib, ramo), 0);
    for (int j = 0; j < lib->flb->count(); ++j) vistos << lib->flb->item(j)->text();
  }
  EXPECT_EQ(vistos, QStringList{"23"});
}

}  // namespace
