// test-label: db
// The template items of "Configurações" open the print-template editor on
// their template, and its print items the print settings of this
// workstation, for a user holding the area's right.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "reports/engine/registro.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class PosicoesImpressao : public BancoCadastroTeste, protected JanelaDespachante {
protected:
  void SetUp() override {
    BancoCadastroTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosRelatorios();
    Pg.gCodUsuario = "5";
    ControlarAcesso = true;
    MontarJanela();
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    DesmontarJanela();
    BancoCadastroTeste::TearDown();
  }
  void Direito(const QString& cad, int lib) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << "insert into cadastro (cad, valdef, mod, des) values (:cad, 0, 'Financeiro', 'Duplicata') "
             "returning cod";
    q.SetParam("cad", cad);
    q.Open();
    conexao->ExecSQL("insert into acesso (codusu, codcad, lib) values (5, $1, $2)",
                     {q.FieldByName("cod")->AsInteger(), lib});
    ReabrirAcessos();
  }
  // The item of the submenu with that title.
  QAction* Item(const QString& submenu, const QString& item) {
    for (QMenu* m : janela.findChildren<QMenu*>())
      if (m->title().remove('&') == submenu)
        for (QAction* a : m->actions())
          if (a->text().remove('&') == item) return a;
    return nullptr;
  }
  QAction* Posicoes(const QString& submenu) { return Item(submenu, "Posições"); }
};

TEST_F(PosicoesImpressao, DuplicataAbreOEditorNoModeloDaDuplicata) {
  Direito("CadRec.ConImpDup", 1);
  QAction* item = Posicoes("Duplicata");
  ASSERT_NE(item, nullptr);
  DialogosRoteiro dialogos;
  QString arquivo, legenda;
  dialogos.EsperarModal("GetConImp", [&](QWidget& w) {
    arquivo = w.property("ArqCon").toString();
    legenda = w.windowTitle();
    return 2;
  });
  item->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(arquivo, ResolverCaminho("\\ini\\ImpDup.ini"));
  EXPECT_TRUE(arquivo.startsWith(PastaSistema));
  EXPECT_EQ(legenda, "Configura Posições (ImpDup.ini)");
}

TEST_F(PosicoesImpressao, SemODireitoNaoAbreNada) {
  Direito("CadRec.ConImpDup", 0);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Não pode Configurar", 1);
  Posicoes("Duplicata")->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// "Impressão" of "Duplicata" and of "Nota Fiscal": with the right, the
// print settings dialog writes this workstation's section of config.ini,
// where the text trade bill and the invoice read it; without it, the
// refusal and nothing else.
TEST_F(PosicoesImpressao, ImpressaoConfiguraASaidaDaEstacaoComODireito) {
  Pg.gNomeComputador = "ESTACAO7";
  const struct {
    const char* submenu;
    const char* direito;
    const char* secao;
  } casos[] = {
      {"Duplicata", "CadRec.ConImpDup", "Individuais.ESTACAO7.ImpDup"},
      {"Nota Fiscal", "CadNotFis.ConNotFisSai", "Individuais.ESTACAO7.ConNotFisSai"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.submenu);
    QAction* item = Item(c.submenu, "Impressão");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    Direito(c.direito, 0);
    {
      DialogosRoteiro dialogos;
      dialogos.EsperarMensagem("Não pode Configurar", 1);
      item->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(dialogos.Pedidos().size(), 1u);
    }
    EXPECT_FALSE(TPerfil("\\ini\\config.ini").SectionExists(c.secao));
    conexao->ExecSQL("update acesso set lib = 1 where codusu = 5");
    ReabrirAcessos();
    DialogosRoteiro dialogos;
    QString titulo;
    dialogos.EsperarModal("ConfigurarImpressao", [&titulo](QWidget& w) {
      titulo = w.windowTitle();
      return int(mrOk);
    });
    item->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    // The title says which printout the settings are for.
    EXPECT_EQ(titulo, QStringLiteral("Configurar Impressão - ") + c.submenu);
    EXPECT_TRUE(TPerfil("\\ini\\config.ini").SectionExists(c.secao));
  }
}

}  // namespace
