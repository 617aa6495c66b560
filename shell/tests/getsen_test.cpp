// test-label: db
// The login dialog: first user, login, wrong password and its throttle, the
// upgrade of a clear password, the log-off.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "foundation/erros.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "login_base.h"
#include "shell/getsen.h"
#include "shell/registro_login.h"
#include "shell/sessao_usuario.h"

namespace {

class LoginTeste : public LoginBase {
protected:
  bool Entrar(TfGetSen& f, const QString& login, const QString& senha) {
    f.EditLogin->setText(login);
    f.Editsenha->setText(senha);
    return f.BitBtn2Click();
  }
};

TEST_F(LoginTeste, PrimeiroUsuarioAbreCadastroInserindo) {
  bool inserindo = false;
  // Stands for the user register: what the login needs of it is its name.
  RegistrarFormulario("TcadUsu", [](QWidget* dono) {
    auto* f = new TForm(dono);
    f->SetName("cadUsu");
    return f;
  });
  dialogos.EsperarMensagem("Favor cadastrar o supervisor", 1)
      .EsperarModal("cadUsu", [&](QWidget&) {
        inserindo = Pg.gAbrirInserir;
        Usuario("Supervisor", "super", "s1");
        return int(mrOk);
      });
  TfGetSen f;
  ASSERT_TRUE(SemUsuarioCadastrado());
  f.Timer1Timer();
  EXPECT_TRUE(inserindo);
  EXPECT_FALSE(Pg.gAbrirInserir);
  EXPECT_FALSE(f.Timer1->isActive());
  EXPECT_FALSE(SemUsuarioCadastrado());
  // Then the supervisor logs in.
  EXPECT_TRUE(Entrar(f, "super", "s1"));
  EXPECT_EQ(Pg.gCodUsuario, "1");
}

// Under a window manager the login window is active again between the
// message and the register, and its check comes round while the register
// is open: the message and the register come once, what is typed there stays.
TEST_F(LoginTeste, PrimeiroUsuarioPedidoUmaVezEnquantoCadastra) {
  RegistrarFormulario("TcadUsu", [](QWidget* dono) {
    auto* f = new TForm(dono);
    f->SetName("cadUsu");
    return f;
  });
  TfGetSen f;
  int cadastros = 0;
  dialogos.EsperarMensagem("Favor cadastrar o supervisor", 1).EsperarModal("cadUsu", [&](QWidget&) {
    ++cadastros;
    f.OnActivate(f);
    f.Timer1Timer();   // an unscripted second message would fail the test
    Usuario("Supervisor", "super", "s1");
    return int(mrOk);
  });
  f.Timer1Timer();
  EXPECT_EQ(cadastros, 1);
  EXPECT_FALSE(SemUsuarioCadastrado());
}

TEST_F(LoginTeste, ComUsuarioNaoHaAvisoDePrimeiroUsuario) {
  Usuario("Ana", "ana", "x");
  TfGetSen f;
  f.Timer1Timer();   // an unscripted message would fail the test
  EXPECT_TRUE(dialogos.Pedidos().empty());
}

TEST_F(LoginTeste, LoginCertoPreencheSessaoEVendedor) {
  const QString cod = Usuario("Ana Lima", "ana", "segredo");
  conexao->ExecSQL("insert into vendedor (cod, ven, codusu) values (7, 'Vend', $1)", {cod.toInt()});
  Pg.gCodVendedor = "99";
  TfGetSen f;
  EXPECT_TRUE(Entrar(f, "ana", "segredo"));
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_EQ(Pg.gCodUsuario, cod);
  EXPECT_EQ(Pg.gUsuario.trimmed(), "Ana Lima");
  EXPECT_EQ(Pg.gCodVendedor, "7");
  EXPECT_TRUE(esperas.empty());
}

TEST_F(LoginTeste, UsuarioSemVendedorNaoHerdaOAnterior) {
  Usuario("Ana", "ana", "a");
  Pg.gCodVendedor = "99";
  TfGetSen f;
  EXPECT_TRUE(Entrar(f, "ana", "a"));
  EXPECT_EQ(Pg.gCodVendedor, "");
}

TEST_F(LoginTeste, LoginOuSenhaErradosMantemSessao) {
  Usuario("Ana", "ana", "certa");
  Pg.gCodUsuario = "anterior";
  struct Caso { QString login, senha, mensagem; };
  const Caso casos[] = {{"ana", "errada", "Senha não confere."},
                        {"ANA", "certa", "Usuário não encontrado."},   // the database compares the texts
                        {"bruno", "certa", "Usuário não encontrado."},
                        {"ana", "", "Senha não confere."}};
  for (const Caso& c : casos) {
    DialogosRoteiro d;
    d.EsperarMensagem(c.mensagem, 1);
    TfGetSen f;
    EXPECT_FALSE(Entrar(f, c.login, c.senha)) << c.login.toStdString();
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_EQ(Pg.gCodUsuario, "anterior");
    ZerarFalhasSenha();
  }
}

TEST_F(LoginTeste, FalhasSeguidasEsperamCadaVezMaisEAcertoZera) {
  Usuario("Ana", "ana", "certa");
  TfGetSen f;
  for (int i = 0; i < 5; ++i) {
    dialogos.EsperarMensagem(i == 1 ? "Usuário não encontrado." : "Senha não confere.", 1);
    Entrar(f, i == 1 ? "ninguem" : "ana", "errada");
  }
  EXPECT_EQ(esperas, (std::vector<int>{1000, 2000, 4000}));
  EXPECT_TRUE(Entrar(f, "ana", "certa"));
  dialogos.EsperarMensagem("Senha não confere.", 1);
  Entrar(f, "ana", "errada");   // the count started over: the first wait again
  EXPECT_EQ(esperas, (std::vector<int>{1000, 2000, 4000}));
  EXPECT_EQ(EsperaAposFalhas(40), 30000);   // never more than half a minute
}

TEST_F(LoginTeste, SenhaClaraAceitaUmaVezEGravadaComoHash) {
  const QString cod = UsuarioClaro("Velho", "velho", "abc");
  TfGetSen f;
  EXPECT_TRUE(Entrar(f, "velho", "abc"));
  EXPECT_EQ(Valor("select sen from usuario where cod = :p0", {cod.toInt()}).trimmed(), "");
  EXPECT_TRUE(Valor("select senhas from usuario where cod = :p0", {cod.toInt()}).startsWith("pbkdf2-sha256$"));
  TfGetSen g;
  EXPECT_TRUE(Entrar(g, "velho", "abc"));
  dialogos.EsperarMensagem("Senha não confere.", 1);
  TfGetSen h;
  EXPECT_FALSE(Entrar(h, "velho", "abd"));
}

TEST_F(LoginTeste, EnterNaSenhaEntraEPorClasseResultadoOk) {
  Usuario("Ana", "ana", "a");
  RegistrarFormulariosLogin();
  dialogos.EsperarModal("TfGetSen", [](QWidget& w) {
    auto& f = static_cast<TfGetSen&>(w);
    f.EditLogin->setText("ana");
    f.Editsenha->setText("a");
    int tecla = Qt::Key_Return;
    f.Editsenha->setFocus();
    f.OnKeyDown(f, tecla, Qt::NoModifier);
    return f.ModalResult();
  });
  EXPECT_TRUE(SolicitarLogin());
  EXPECT_FALSE(Pg.gCodUsuario.isEmpty());
}

// Only the password is masked: the login shows what is typed and is
// published to assistive tools as a plain text box, the password as a
// password box.  Typed with real keys, Enter in the password logs in.
TEST_F(LoginTeste, SoASenhaEMascaradaELoginDigitadoEntra) {
  Usuario("Ana", "ana", "s3nha");
  RegistrarFormulariosLogin();
  bool loginSenha = true, senhaSenha = false;
  QString loginVisto, senhaVista;
  dialogos.EsperarModal("TfGetSen", [&](QWidget& w) {
    auto& f = static_cast<TfGetSen&>(w);
    QTest::keyClicks(f.EditLogin, "ana");
    QTest::keyClicks(f.Editsenha, "s3nha");
    loginVisto = f.EditLogin->displayText();
    senhaVista = f.Editsenha->displayText();
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.EditLogin))
      loginSenha = a->state().passwordEdit;
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.Editsenha))
      senhaSenha = a->state().passwordEdit;
    f.Editsenha->setFocus();
    QTest::keyClick(f.Editsenha, Qt::Key_Return);
    return f.ModalResult();
  });
  EXPECT_TRUE(SolicitarLogin());
  EXPECT_EQ(loginVisto, "ana");
  EXPECT_NE(senhaVista, "s3nha");
  EXPECT_EQ(senhaVista.size(), 5);
  EXPECT_FALSE(loginSenha);
  EXPECT_TRUE(senhaSenha);
  EXPECT_FALSE(Pg.gCodUsuario.isEmpty());
}

// A row the user holds is named, to whoever else wants it, by the
// workstation and the user who logged in here (and again after every login).
TEST_F(LoginTeste, RegistroPresoNomeiaComputadorEUsuarioDoLogin) {
  Usuario("Ana Lúcia", "ana", "a");
  Usuario("Bia", "bia", "b");
  Pg.gNomeComputador = "CAIXA1";
  auto outra = OutraConexao();
  auto editar = [&](TConexao* c) {
    auto t = std::make_unique<Tabela>();
    t->SetConnection(c);
    t->SetTableName("usuario");
    t->Open();
    t->Edit();
    return t;
  };
  auto detentor = [&] {
    try {
      editar(outra.get());
    } catch (const EDatabaseError& e) {
      return e.Detentor;
    }
    return QString("<livre>");
  };
  for (const auto& [login, senha, nome] : {std::tuple{"ana", "a", "CAIXA1 - Ana Lucia"}, {"bia", "b", "CAIXA1 - Bia"}}) {
    TfGetSen f;
    ASSERT_TRUE(Entrar(f, login, senha));
    auto presa = editar(conexao);   // the first user's row, held by this session
    EXPECT_EQ(detentor(), nome);
    presa->Cancel();
  }
}

TEST_F(LoginTeste, SairCancela) {
  RegistrarFormulariosLogin();
  dialogos.EsperarModal("TfGetSen", [](QWidget& w) {
    static_cast<TfGetSen&>(w).BitBtn1->click();
    return static_cast<TfGetSen&>(w).ModalResult();
  });
  EXPECT_FALSE(SolicitarLogin());
}

TEST_F(LoginTeste, EncerrarSessaoLimpaUsuarioVendedorEEmpresa) {
  Pg.gCodUsuario = "3";
  Pg.gUsuario = "Ana";
  Pg.gCodVendedor = "7";
  Pg.ArqNFe = "\\ini\\NFe2.ini";
  CategoriaAtual = 2;
  ContaCaixaPadrao = 5;
  CodEstoqueAtual = 2;
  CategoriasPermitidas = "2";
  EncerrarSessao();
  EXPECT_EQ(Pg.gCodUsuario, "");
  EXPECT_EQ(Pg.gUsuario, "");
  EXPECT_EQ(Pg.gCodVendedor, "");
  EXPECT_EQ(Pg.ArqNFe, "");
  EXPECT_EQ(CategoriaAtual, -1);
  EXPECT_EQ(ContaCaixaPadrao, 0);
  EXPECT_EQ(CodEstoqueAtual, 0);
  EXPECT_EQ(CategoriasPermitidas, "-1");
}

}  // namespace
