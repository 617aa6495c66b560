// test-label: db
// The start-up as the program runs it, over a database made ready by a
// former run: the company chosen at login (configured default -1), the
// company switch of the menu, the log-off and the new login, the number
// format of the workstation.
#include <QAction>
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/componentes.h"
#include "shell/tests/janela_programa.h"
#include "shell/verifica_balanco.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class InicioSessaoTeste : public JanelaPrograma {
protected:
  void SetUp() override {
    JanelaPrograma::SetUp();
    if (HasFatalFailure()) return;
    // The tables of a former run, with two companies and one user.
    IncorporarArquivosIni("Fin");
    ConferirTabelas("", true, nullptr, nullptr, "");
    conexao->ExecSQL("insert into usuario (cod, usu, log, sen) values (1, 'Ana', 'ana', 'x')");
    conexao->ExecSQL("insert into categori (cod, cat) values (1, 'Matriz'), (2, 'Filial')");
  }
  void EmpresaPadrao(const QString& valor) {
    conexao->ExecSQL("delete from config where con = 'CodCatPad'");
    conexao->ExecSQL("insert into config (con, val) values ('CodCatPad', $1)", {valor});
  }
  // The chooser answers with the company typed.
  void Escolher(const QString& cod, int resultado = mrOk) {
    dialogos.EsperarModal("fTroEmp", [cod, resultado](QWidget& w) {
      if (auto* campo = Componente<tEditFind>(&w, "eCodCat")) campo->SetText(cod);
      return resultado;
    });
  }
  QAction* Item(const QString& nome) { return janela.findChild<QAction*>(nome); }

  DialogosRoteiro dialogos;
};

TEST_F(InicioSessaoTeste, SemEmpresaEscolhidaNaEntradaOProgramaTermina) {
  EmpresaPadrao("-1");
  Escolher("", mrCancel);
  EXPECT_FALSE(Iniciar());
  EXPECT_TRUE(EstadoJanela().FechouAoEntrar);
  EXPECT_EQ(CategoriaAtual, -1);
}

// The stock checks of the run read the company chosen at login.
TEST_F(InicioSessaoTeste, EmpresaEscolhidaNaEntradaLimitaAContagemDeEstoque) {
  conexao->ExecSQL("insert into bal (cod, datini, con, codcat) values (1, '2026-12-01', 0, 1), (2, '2026-12-02', 1, 2)");
  conexao->ExecSQL("insert into itebal (codbal) values (1), (2)");
  EmpresaPadrao("-1");
  Escolher("1");
  ASSERT_TRUE(Iniciar());
  EXPECT_TRUE(EmpresaEscolhidaAoEntrar);
  EXPECT_EQ(CategoriaAtual, 1);
  dialogos.EsperarMensagem("Você está fazendo balanço", 1);   // company 1's count is open
  VerificaBalanco();
}

TEST_F(InicioSessaoTeste, EmpresaConfiguradaNaoPerguntaNemLimita) {
  EmpresaPadrao("2");
  EmpresaEscolhidaAoEntrar = true;   // left over from elsewhere: the start-up decides
  ASSERT_TRUE(Iniciar());
  EXPECT_FALSE(EmpresaEscolhidaAoEntrar);
  EXPECT_EQ(CategoriaAtual, 2);
}

// A company refused at the new login logs the user off again; the next
// login chooses one that he may move.
TEST_F(InicioSessaoTeste, EmpresaRecusadaNoNovoLoginDeslogaDeNovo) {
  EmpresaPadrao("-1");
  loginsAceitos = 3;
  Escolher("1");
  ASSERT_TRUE(Iniciar());
  Escolher("9");
  dialogos.EsperarMensagem("Seu usuário não tem permissão para acessar essa empresa. ", 1);
  Escolher("2");
  EXPECT_FALSE(janela.close());   // the log-off; the window stays for the new login
  EXPECT_EQ(logins, 3);
  EXPECT_EQ(Pg.gCodUsuario, "1");
  EXPECT_EQ(CategoriaAtual, 2);
  EXPECT_FALSE(EstadoJanela().FechouAoEntrar);
}

// "Trocar de empresa" to a company the user may not move logs him off.
TEST_F(InicioSessaoTeste, TrocarParaEmpresaNaoLiberadaDesloga) {
  EmpresaPadrao("1");
  loginsAceitos = 2;
  Conceder(1, "TroEmp");   // off by default
  ASSERT_TRUE(Iniciar());
  Escolher("9");
  dialogos.EsperarMensagem("Seu usuário não tem permissão para acessar essa empresa. ", 1);
  ASSERT_NE(Item("Trocardeempresa1"), nullptr);
  Item("Trocardeempresa1")->trigger();
  EXPECT_EQ(logins, 2);   // logged off, and the login asked again
  EXPECT_EQ(CategoriaAtual, 1);
}

// With one company only there is nothing to choose: the switch says which.
TEST_F(InicioSessaoTeste, TrocarComUmaSoEmpresaDizQualE) {
  conexao->ExecSQL("delete from categori where cod = 2");
  EmpresaPadrao("1");
  loginsAceitos = 1;
  Conceder(1, "TroEmp");
  ASSERT_TRUE(Iniciar());
  dialogos.EsperarMensagem("Seu usuário só tem acesso à empresa 1-Matriz.", 1);
  ASSERT_NE(Item("Trocardeempresa1"), nullptr);
  Item("Trocardeempresa1")->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(CategoriaAtual, 1);
}

// The separators are the workstation's; a workstation without a number
// format (the C locale) gets the Brazilian one.
TEST_F(InicioSessaoTeste, SeparadoresDoFormatoDaEstacao) {
  EmpresaPadrao("1");
  loginsAceitos = 2;
  ASSERT_TRUE(Iniciar(QLocale(QLocale::English, QLocale::UnitedStates)));
  EXPECT_EQ(SeparadorDecimal, QChar('.'));
  EXPECT_EQ(SeparadorMilhar, QChar(','));
  Encerrar();
  ASSERT_TRUE(Iniciar(QLocale::c()));
  EXPECT_EQ(SeparadorDecimal, QChar(','));
  EXPECT_EQ(SeparadorMilhar, QChar('.'));
}

TEST(LerOpcoesInicio, BarraLSoEntreOsTresPrimeirosItens) {
  const struct {
    QStringList argumentos;
    bool log;
  } casos[] = {
      {{"norvel", "/L"}, true},
      {{"norvel", "--pasta", "/l"}, true},
      {{"norvel", "--pasta", "/tmp/x", "/L"}, false},
      {{"norvel"}, false},
      {{"norvel", "/Log"}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.argumentos.join(' ').toStdString());
    EXPECT_EQ(LerOpcoesInicio(c.argumentos).log, c.log);
  }
  EXPECT_EQ(LerOpcoesInicio({"norvel", "--pasta", "/tmp/x", "/L"}).pasta, "/tmp/x");
}

TEST(LerOpcoesInicio, ParametroEOPrimeiroItemQueNaoEOpcao) {
  const struct {
    QStringList argumentos;
    const char* parametro;
  } casos[] = {
      {{"norvel", "desossa"}, "DESOSSA"},
      {{"norvel", "/L", "--pasta", "/tmp/x", "Destrinche", "outro"}, "DESTRINCHE"},
      {{"norvel", "--pasta", "desossa"}, ""},
      {{"norvel", "/l"}, ""},
      {{"norvel"}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.argumentos.join(' ').toStdString());
    EXPECT_EQ(LerOpcoesInicio(c.argumentos).parametro, QString::fromUtf8(c.parametro));
  }
}

}  // namespace
