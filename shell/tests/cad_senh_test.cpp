// test-label: db
// The password-change dialog.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "login_base.h"
#include "shell/cad_senh.h"

namespace {

class TrocaSenhaTeste : public LoginBase {
protected:
  void SetUp() override {
    LoginBase::SetUp();
    ana = Usuario("Ana", "ana", "velha");
    bia = Usuario("Bia", "bia", "dela");
    f = std::make_unique<Tcadsenha>();
    f->FormActivate();
  }
  void TearDown() override {
    f.reset();
    LoginBase::TearDown();
  }
  bool Conferir(const QString& login, const QString& senha) {
    f->EditLogin->setText(login);
    f->EditSenha->setText(senha);
    return f->EditSenhaExit();
  }
  void Nova(const QString& a, const QString& b) {
    f->Edit1->setText(a);
    f->Edit2->setText(b);
    f->Timer1Timer();
  }
  QString ana, bia;
  std::unique_ptr<Tcadsenha> f;
};

TEST_F(TrocaSenhaTeste, NovaSenhaSoDepoisDeConferirAAtual) {
  EXPECT_FALSE(f->Edit1->isEnabled());
  EXPECT_FALSE(f->OKBtn->isEnabled());
  dialogos.EsperarMensagem("Senha não confere", 1).EsperarMensagem("Usuário não encontrado", 1);
  EXPECT_FALSE(Conferir("ana", "errada"));
  EXPECT_FALSE(Conferir("ninguem", "velha"));
  EXPECT_FALSE(f->Edit1->isEnabled());
  EXPECT_TRUE(Conferir("ana", "velha"));
  EXPECT_TRUE(f->Edit1->isEnabled());
  EXPECT_TRUE(f->Edit2->isEnabled());
}

TEST_F(TrocaSenhaTeste, OkSoComAsDuasIguaisENaoVazias) {
  ASSERT_TRUE(Conferir("ana", "velha"));
  struct Caso { QString a, b; bool ok; };
  for (const Caso& c : {Caso{"", "", false}, Caso{"nova", "nov", false}, Caso{"nova", "", false}, Caso{"nova", "nova", true}}) {
    Nova(c.a, c.b);
    EXPECT_EQ(f->OKBtn->isEnabled(), c.ok) << c.a.toStdString() << "/" << c.b.toStdString();
  }
}

TEST_F(TrocaSenhaTeste, GravaComoDigitadaParaOLoginConferido) {
  ASSERT_TRUE(Conferir("ana", "velha"));
  f->EditLogin->setText("bia");   // changed after the check: Bia keeps hers
  Nova("d'ana", "d'ana");
  f->OKBtnClick();
  EXPECT_EQ(f->ModalResult(), mrOk);
  EXPECT_TRUE(ConferirSenhaUsuario(ana, "d'ana"));
  EXPECT_TRUE(ConferirSenhaUsuario(bia, "dela"));
  EXPECT_EQ(Valor("select count(*) from usuario where sen <> ''"), "0");
}

TEST_F(TrocaSenhaTeste, AtivarLimpaOsCamposDeSenhaEMantemOLogin) {
  ASSERT_TRUE(Conferir("ana", "velha"));
  Nova("x", "x");
  f->FormActivate();
  EXPECT_EQ(f->EditLogin->text(), "ana");
  EXPECT_EQ(f->EditSenha->text(), "");
  EXPECT_EQ(f->Edit1->text(), "");
  EXPECT_FALSE(f->Edit1->isEnabled());
  f->Edit1->setText("y");
  f->Edit2->setText("y");
  f->OKBtnClick();   // nothing verified since the activation
  EXPECT_EQ(f->ModalResult(), mrNone);
  EXPECT_TRUE(ConferirSenhaUsuario(ana, "velha"));
}

}  // namespace
