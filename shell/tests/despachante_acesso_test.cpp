// test-label: db
// The dispatcher asks the permission catalogue for the form's key (its
// class name without the first letter) before opening anything; the user
// register reopens the grants so that a change counts at once.
#include <QApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/despachante.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {
// Stand-ins named as the real forms (the dispatcher derives the key from the
// class name); their own namespace keeps them apart from the real classes.
namespace falso {
class tMovSql : public TForm {
  Q_OBJECT
public:
  using TForm::TForm;
};

class TcadUsu : public TForm {
  Q_OBJECT
public:
  explicit TcadUsu(QWidget* dono = nullptr) : TForm(dono) { setObjectName("cadUsu"); }
};
}  // namespace falso

class DespachanteAcesso : public BancoCadastroTeste, protected JanelaDespachante {
protected:
  void SetUp() override {
    BancoCadastroTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<falso::tMovSql>();
    RegistrarFormulario<falso::TcadUsu>();
    Pg.gCodUsuario = "5";
    ControlarAcesso = true;
    MontarJanela();
  }
  void TearDown() override {
    DesmontarJanela();
    BancoCadastroTeste::TearDown();
  }
  int Direito(const QString& cad, int valdef) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << "insert into cadastro (cad, valdef, mod, des) values (:cad, :valdef, 'Vendas', 'Consulta SQL') "
             "returning cod";
    q.SetParam("cad", cad);
    q.SetParam("valdef", valdef);
    q.Open();
    return q.FieldByName("cod")->AsInteger();
  }
};

TEST_F(DespachanteAcesso, ChaveQueOUsuarioNaoTemNaoAbreNada) {
  Direito("MovSql", 0);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  EXPECT_EQ(abreForm("tMovSql"), nullptr);
  EXPECT_TRUE(FormulariosDaAplicacao().empty());
  EXPECT_TRUE(area->subWindowList().isEmpty());
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_TRUE(dialogos.Pedidos().front().texto.contains("Vendas > Consulta SQL"));
}

TEST_F(DespachanteAcesso, AChaveEONomeDaClasseSemAPrimeiraLetra) {
  const int movsql = Direito("movsql", 0);   // found without regard to case
  conexao->ExecSQL("insert into acesso (codusu, codcad, lib) values (5, $1, 1)", {movsql});
  TForm* f = abreForm("tMovSql");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Name(), "MovSql");
  EXPECT_EQ(area->subWindowList().size(), 1);
}

TEST_F(DespachanteAcesso, UmCadastroAbrePeloDespachanteComOMenuDele) {
  conexao->ExecSQL("insert into cadteste (nom, cid) values ('Ana', 'Campinas')");
  RegistrarFormulario<tcadTeste>();
  Direito("cadTeste", 1);
  janela.menuBar()->addMenu("&Cadastros");
  QPointer<tcadTeste> cadTeste;
  ASSERT_NE(despachante->abreForm(cadTeste), nullptr);
  EXPECT_EQ(area->subWindowList(), QList<QMdiSubWindow*>{cadTeste->SubJanela()});
  EXPECT_EQ(cadTeste->p->FieldByName("nom")->AsString(), "Ana");
  EXPECT_TRUE(cadTeste->OnKeyDown && cadTeste->OnActivate && cadTeste->OnClose);
  EXPECT_FALSE(janela.menuWidget()->isHidden());   // it has a menu of its own
}

TEST_F(DespachanteAcesso, CadastroDeUsuariosReabreOsAcessos) {
  const int cadusu = Direito("cadUsu", 0);
  const int movsql = Direito("MovSql", 0);
  EXPECT_FALSE(VerificarAcesso("MovSql", false));   // the grants query is open now
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Você não tem permissão", 1);
    Usurios1Click();   // user 5 may not open the register
  }
  conexao->ExecSQL("insert into acesso (codusu, codcad, lib) values (5, $1, 1)", {cadusu});
  ReabrirAcessos();
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("cadUsu", [&](QWidget&) {
    // a grant changed in the register...
    conexao->ExecSQL("insert into acesso (codusu, codcad, lib) values (5, $1, 1)", {movsql});
    return int(mrOk);
  });
  Usurios1Click();
  EXPECT_TRUE(VerificarAcesso("MovSql", false));   // ...counts at once
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(FormulariosDaAplicacao().empty());
}
}  // namespace

#include "despachante_acesso_test.moc"
