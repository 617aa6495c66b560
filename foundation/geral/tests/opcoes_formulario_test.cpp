// test-label: db
// The options command of a record form: the descriptions and defaults it
// writes, the condition dialog on the form's section, the options read back.
#include "foundation/geral/opcoes_formulario.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "foundation/geral/tests/formulario_cadastro_base.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/getcon.h"

namespace {
class OpcoesFormularioTeste : public FormularioCadastroBase {
protected:
  // The options dialog answered by acao.
  void Responder(std::function<void(tgetCon&)> acao) {
    dialogos.EsperarModal("getCon", [this, acao](QWidget& w) {
      auto& d = static_cast<tgetCon&>(w);
      secaoMostrada = d.section;
      acao(d);
      return 1;
    });
  }
  QString secaoMostrada;
};
}  // namespace

TEST_F(OpcoesFormularioTeste, FirstRunWritesDescriptionsAndDefaults) {
  tcadTeste f;
  Responder([](tgetCon& d) {
    EXPECT_TRUE(d.findChild<QCheckBox*>("ConfirmarAposUltimo")->isChecked());
    EXPECT_FALSE(d.findChild<QCheckBox*>("AbrirInserindo")->isChecked());
    EXPECT_EQ(d.findChild<QLineEdit*>("AbrirConsultando")->text(), "0");
    d.findChild<QCheckBox*>("AbrirInserindo")->setChecked(true);
    d.findChild<QCheckBox*>("AutoEdicao")->setChecked(true);
    d.findChild<QLineEdit*>("AbrirConsultando")->setText("2");
  });
  f.Opes1->trigger();
  EXPECT_EQ(secaoMostrada, "cadTeste.1");
  const QString descricoes = "Descricoes";
  EXPECT_EQ(LerConfig("AbrirInserindo", descricoes), "Abrir Inserindo|Abre o cadastro no modo de Inserção|b");
  EXPECT_EQ(LerConfig("ConfirmarAposUltimo", descricoes), "Confirmar Automático|Confirma a Inserção automaticamente|b");
  EXPECT_EQ(LerConfig("InserirAposUltimo", descricoes), "Insere Automático|Realiza Inserção automaticamente|b");
  EXPECT_EQ(LerConfig("AutoEdicao", descricoes), "Auto Edição|Edita automaticamente|b");
  EXPECT_EQ(LerConfig("AbrirConsultando", descricoes),
            "Abrir Consultando|Abre o cadastro com tela de localizar: 0-Não abre o localizar  1-F5  2-F6  3-F7|a");
  EXPECT_EQ(LerConfig("AbrirInserindo"), "1");
  EXPECT_EQ(LerConfig("ConfirmarAposUltimo"), "1");
  EXPECT_EQ(LerConfig("InserirAposUltimo"), "0");
  EXPECT_EQ(LerConfig("AbrirConsultando"), "2");
  EXPECT_TRUE(Pg.pAbrirInserindo);
  EXPECT_TRUE(Pg.pConfirmarAposUltimo);
  EXPECT_EQ(Pg.pAbrirConsultando, "2");
  EXPECT_TRUE(f.dsp->AutoEdit);
}

// A section that has its options keeps them; descriptions someone changed stay.
TEST_F(OpcoesFormularioTeste, LaterRunsKeepWhatIsThere) {
  GravarConfig("AbrirConsultando", "3");
  GravarConfig("InserirAposUltimo", "1");
  GravarConfig("AbrirConsultando", "Minha descrição|x|a", "Descricoes");
  GravarConfig("InserirAposUltimo", "Inserir|y|b", "Descricoes");
  tcadTeste f;
  Responder([](tgetCon& d) {
    EXPECT_EQ(d.findChild<QLineEdit*>("AbrirConsultando")->text(), "3");
    auto* inserir = d.findChild<QCheckBox*>("InserirAposUltimo");
    ASSERT_NE(inserir, nullptr);
    inserir->setChecked(false);
  });
  f.Opes1->trigger();
  EXPECT_EQ(LerConfig("AbrirConsultando", "Descricoes"), "Minha descrição|x|a");
  EXPECT_EQ(LerConfig("AutoEdicao", "Descricoes"), "<ausente>");
  EXPECT_EQ(LerConfig("AbrirInserindo"), "<ausente>");
  EXPECT_EQ(LerConfig("InserirAposUltimo"), "0");
  EXPECT_FALSE(Pg.pInserirAposUltimo);
  EXPECT_EQ(Pg.pAbrirConsultando, "3");
}

TEST_F(OpcoesFormularioTeste, AutomaticEditNeedsTheRightAfterTheCommandToo) {
  conexao->ExecSQL("insert into cadastro (des, mod, cad, valdef) values ('Alterar', 'Testes', 'cadTeste.Alt', 1)");
  conexao->ExecSQL("insert into acesso (codusu, codcad, lib) values (1, 1, 0)");
  ControlarAcesso = true;
  tcadTeste f;
  Responder([](tgetCon& d) { d.findChild<QCheckBox*>("AutoEdicao")->setChecked(true); });
  f.Opes1->trigger();
  EXPECT_EQ(LerConfig("AutoEdicao"), "1");
  EXPECT_FALSE(f.dsp->AutoEdit);
}
