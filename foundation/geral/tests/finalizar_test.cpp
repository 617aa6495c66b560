// test-label: db
// The orderly stop: edits cancelled, the open transaction rolled back,
// the connection freed, every form freed and the main window closed, with
// each step shown in the main window's caption.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include "foundation/geral/banco.h"
#include "foundation/geral/fim_programa.h"
#include "foundation/geral/tests/banco_geral.h"
#include "foundation/ui/form.h"

namespace {

class FinalizarTeste : public BancoGeral {
protected:
  void SetUp() override {
    BancoGeral::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("insert into config values ('a', 'antes')");
    // The program's connection is the one the stop frees; the fixture's own
    // stays to look at what was kept.
    Conexao = OutraConexao("PROGRAMA-usuario1").release();
    Relogio::DefinirDormir([this](int ms) {
      pausas << ms;
      passos << (principal ? principal->windowTitle() : QString());
    });
  }
  void TearDown() override {
    delete principal;
    BancoGeral::TearDown();
  }
  QPointer<TForm> principal = new TForm;
  QList<int> pausas;
  QStringList passos;
};

TEST_F(FinalizarTeste, NadaPendenteEGravado) {
  std::unique_ptr<Tabela> editando(AbrirTabela("config"));
  std::unique_ptr<Tabela> inserindo(AbrirTabela("config"));
  int cancelados = 0, gravados = 0;
  for (Tabela* t : {editando.get(), inserindo.get()}) {
    t->AfterCancel = [&](TDataSet&) { ++cancelados; };
    t->BeforePost = [&](TDataSet&) { ++gravados; };
  }
  IniciarTransacao();
  Conexao->ExecSQL("insert into config values ('b', 'na transação')");
  editando->Edit();
  editando->FieldByName("val")->SetAsString("depois");
  inserindo->Append();
  inserindo->FieldByName("con")->SetAsString("c");

  FinalizarOperacoes(principal);

  EXPECT_EQ(cancelados, 2);
  EXPECT_EQ(gravados, 0);
  EXPECT_EQ(Conexao, nullptr);
  EXPECT_EQ(editando->Connection(), nullptr);
  EXPECT_EQ(Contar("select count(*) from config"), 1);
  EXPECT_EQ(Texto("select val from config where con = 'a'"), "antes");
}

TEST_F(FinalizarTeste, CadaPassoNaLegendaDepoisDeMeioSegundo) {
  FinalizarOperacoes(principal);
  EXPECT_EQ(pausas, QList<int>({500, 500, 500, 500}));
  EXPECT_EQ(passos, QStringList({"aguardar possivel transação valida", "cancelar possiveis operações incompletas",
                                 "cancelar possível transação nao executada", "fechar as telas"}));
}

TEST_F(FinalizarTeste, LiberaOsFormulariosEFechaAJanelaPrincipal) {
  bool fechamentoProprio = false;
  principal->OnCloseQuery = [&](TForm&) { fechamentoProprio = true; return false; };
  principal->OnClose = [&](TForm&, TCloseAction&) { fechamentoProprio = true; };
  principal->show();
  QPointer<TForm> filho = new TForm(principal);
  QPointer<TForm> solto = new TForm;
  QPointer<TForm> neto = new TForm(solto);
  filho->show();
  solto->show();

  FinalizarOperacoes(principal);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_FALSE(fechamentoProprio);
  EXPECT_FALSE(principal->isVisible());
  EXPECT_FALSE(principal.isNull());   // closed, not freed: closing it ends the program
  EXPECT_TRUE(filho.isNull());
  EXPECT_TRUE(solto.isNull());
  EXPECT_TRUE(neto.isNull());
}

// Asked from inside a form's handler, the stop waits for the event loop;
// there the forms go while the connection still lives, then the
// connection, then the main window.  Asked twice, it runs once.
TEST_F(FinalizarTeste, PedidoDeDentroDeUmFormularioRodaNoLacoLiberandoAntesDaConexao) {
  principal->show();
  QPointer<TForm> filho = new TForm(principal);
  filho->show();
  bool conexaoAoLiberar = false;
  QObject::connect(filho, &QObject::destroyed, [&] { conexaoAoLiberar = Conexao != nullptr; });

  PedirFimDoPrograma(principal);
  PedirFimDoPrograma(principal);
  EXPECT_NE(Conexao, nullptr);   // nothing yet: the caller's handler goes on
  EXPECT_FALSE(filho.isNull());

  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(filho.isNull());
  EXPECT_TRUE(conexaoAoLiberar);
  EXPECT_EQ(Conexao, nullptr);
  EXPECT_FALSE(principal->isVisible());
  EXPECT_EQ(pausas.size(), 4);   // the stop ran once
}

}  // namespace
