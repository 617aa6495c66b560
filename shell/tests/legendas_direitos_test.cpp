// test-label: db
// The rights of a form by their captions in the user register, as the
// start-up seeds them: on a fresh installation and on a database an older
// start left with the raw keys as captions.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTreeWidget>

#include "foundation/db/tests/qstring_gtest.h"
#include "shell/cadusu.h"
#include "shell/tests/janela_programa.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"

namespace {

class LegendasDireitos : public JanelaPrograma {
protected:
  void SetUp() override {
    JanelaPrograma::SetUp();
    modulos->Vendas = true;
  }

  // The lines of the rights list of the form chosen by its key, read from
  // the user register opened from the menu.
  QStringList LinhasDoFormulario(const QString& chave) {
    QStringList linhas;
    DialogosRoteiro dialogos;
    dialogos.EsperarModal("cadUsu", [&](QWidget& w) {
      auto& cadastro = static_cast<TcadUsu&>(w);
      for (QTreeWidgetItem* no : cadastro.tv->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        if (no->data(0, Qt::UserRole + 1).toString().compare(chave, Qt::CaseInsensitive) == 0) cadastro.tv->setCurrentItem(no);
      for (int i = 0; i < cadastro.clCad->count(); ++i) linhas << cadastro.clCad->item(i)->text();
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Caso tenha alterado alguma permissão", 1);
    QAction* usuarios = AcaoDoMenu(janela, {"Configurações", "Usuários"});
    if (!usuarios) {
      ADD_FAILURE() << "no menu item Configurações > Usuários";
      return linhas;
    }
    usuarios->trigger();
    return linhas;
  }

  // The line of the key, its code left out.
  static QString Linha(const QStringList& linhas, const QString& chave) {
    for (const QString& l : linhas)
      if (l.section(u'|', 0, 0).compare(chave, Qt::CaseInsensitive) == 0) return l.section(u'|', 0, 1);
    return QStringLiteral("(nenhuma linha de %1)").arg(chave);
  }
};

TEST_F(LegendasDireitos, CadastroDeUsuariosMostraOsDireitosPeloTexto) {
  ASSERT_TRUE(Iniciar());
  // The register shows the rights of a user.
  Executar("insert into usuario (cod, usu, log, sen) select 1, 'Ana', 'ana', 'x' "
           "where not exists (select 1 from usuario)");
  const QStringList compra = LinhasDoFormulario("CadPedEnt");
  EXPECT_EQ(Linha(compra, "CadPedEnt.AltComDatAnt"), "CadPedEnt.AltComDatAnt|Alterar Compra com Data Antiga");
  EXPECT_EQ(Linha(compra, "CadPedEnt.InsComDup"), "CadPedEnt.InsComDup|Inserir Compra Duplicada");
  // Cut to the catalogue's 30 characters.
  EXPECT_EQ(Linha(compra, "CadPedEnt.GerFinSemPlaCon"), "CadPedEnt.GerFinSemPlaCon|Gerar Financeiro sem Plano de");
  EXPECT_EQ(Linha(compra, "CadPedEnt.Exc"), "CadPedEnt.Exc|Excluir");
  // Its own line keeps the menu's caption.
  EXPECT_EQ(Linha(compra, "CadPedEnt"), "CadPedEnt|Compras");

  const QStringList clientes = LinhasDoFormulario("CadCli");
  EXPECT_EQ(Linha(clientes, "CadCli.Ins"), "CadCli.Ins|Inserir");
  EXPECT_EQ(Linha(clientes, "CadCli.Alt"), "CadCli.Alt|Alterar");
  EXPECT_EQ(Linha(clientes, "CadCli.Exc"), "CadCli.Exc|Excluir");

  // A right without a text of its own: its form's caption and its word.
  const QStringList vendas = LinhasDoFormulario("CadPedSai");
  EXPECT_EQ(Linha(vendas, "CadPedSai.VisImp"), "CadPedSai.VisImp|Vendas - VisImp");
  // No line anywhere shows its raw key as its caption.
  for (const QStringList* lista : {&compra, &clientes, &vendas})
    for (const QString& l : *lista) EXPECT_NE(l.section(u'|', 0, 0), l.section(u'|', 1, 1)) << l.toStdString();
}

// A database an older start seeded with the raw keys gets the captions at
// its next start; a caption someone wrote stays, and no default changes.
TEST_F(LegendasDireitos, ChavesCruasGanhamOTextoNoProximoInicioOTextoDadoFica) {
  const struct {
    const char* chave;
    const char* des;
    const char* esperado;
  } casos[] = {
      {"CadPedEnt.AltComDatAnt", "CadPedEnt.AltComDatAnt", "Alterar Compra com Data Antiga"},
      {"CadCli.Ins", "CadCli.Ins", "Inserir"},
      {"CadDevCom.Des", "cadDevCom.des", "Desbloquear"},
      {"CadReqMat.ReqEstNeg", "", "Inserir com Estoque Negativo"},
      {"CadPedEnt.ExiImp", "Ver os impostos", "Ver os impostos"},
      {"TroEmp", "Outra", "Outra"},
  };
  for (const auto& c : casos)
    Executar(QStringLiteral("insert into cadastro (mod, cad, des, valdef) values ('Outros', '%1', '%2', 0)")
                 .arg(QString::fromUtf8(c.chave), QString::fromUtf8(c.des)));
  ASSERT_TRUE(Iniciar());
  for (const auto& c : casos)
    EXPECT_EQ(Texto(QStringLiteral("select trim(des) || '/' || valdef from cadastro where cad = '%1'").arg(QString::fromUtf8(c.chave))),
              QString::fromUtf8(c.esperado) + "/0")
        << c.chave;
  // The area follows the module lists all the same.
  EXPECT_EQ(Texto("select mod from cadastro where cad = 'CadPedEnt.ExiImp'"), "Comercial");
  // The next start leaves them as they are.
  Encerrar();
  loginsAceitos = 2;
  ASSERT_TRUE(Iniciar());
  for (const auto& c : casos)
    EXPECT_EQ(Texto(QStringLiteral("select trim(des) from cadastro where cad = '%1'").arg(QString::fromUtf8(c.chave))),
              QString::fromUtf8(c.esperado))
        << c.chave;
}
}  // namespace
