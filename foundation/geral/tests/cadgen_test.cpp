// test-label: db
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QTabWidget>
#include <QTest>

#include "foundation/geral/abrir_tabela_generica.h"
#include "foundation/geral/cadgen.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/registro_geral.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/form.h"
#include "formulario_cadastro_base.h"

namespace {
class CadGenTest : public FormularioCadastroBase {
protected:
  void SetUp() override {
    FormularioCadastroBase::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosGeral();
    Aplicacao::InstalarTratador([](std::exception_ptr e) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& x) {
        ADD_FAILURE() << "erro no formulário: " << x.what();
      }
    });
    const QString dic = QStringLiteral("\\ini\\tabelas.ini");
    Gravar(dic, "cadteste.campos", "cod", "autoinc*");
    Gravar(dic, "cadteste.campos", "nom", "character(40)");
    Gravar(dic, "cadteste.campos", "cid", "character(20)");
    Gravar(dic, "cadteste.campos", "ativo", "integer");
  }
  void TearDown() override {
    DefinirAreaMdi(nullptr);
    FormularioCadastroBase::TearDown();
  }
  tcadGen* Abrir() {
    area.show();
    DefinirAreaMdi(&area);
    QAction entrada;
    entrada.setObjectName("micadteste");
    TForm* f = AbrirTabelaGenerica(&entrada);
    return qobject_cast<tcadGen*>(f);
  }
  QMdiArea area;
};
}  // namespace

TEST_F(CadGenTest, AbreTabelaDoDicionarioComEditoresEGravaRegistro) {
  tcadGen* f = Abrir();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Name(), "cadcadteste");
  EXPECT_TRUE(f->p->Active());
  EXPECT_EQ(f->nav->FirstField(), "nom");   // past the automatic code
  auto* nom = f->findChild<QLineEdit*>("nom");
  ASSERT_TRUE(nom) << "dynamic editor for nom";
  EXPECT_FALSE(f->findChild<QWidget*>("ativo"));   // "ativo" gets no editor
  // Only active (or unmarked) rows show.
  EXPECT_EQ(f->p->RecordCount(), 2);
  EXPECT_FALSE(f->p->FieldByName("ativo")->Visible);

  f->p->Append();
  EXPECT_EQ(f->p->FieldByName("ativo")->AsInteger(), 1);   // a new record is active
  f->p->FieldByName("nom")->SetAsString("Dora");
  f->p->FieldByName("cid")->SetAsString("Caruaru");
  f->p->Post();
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << "select cid, ativo from cadteste where nom = 'Dora'";
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("cid")->AsString().trimmed(), "Caruaru");
  EXPECT_EQ(q.FieldByName("ativo")->AsInteger(), 1);
  f->Close();
}

TEST_F(CadGenTest, LetrasAcentuadasDigitadasSaoGravadasComoDigitadas) {
  tcadGen* f = Abrir();
  ASSERT_TRUE(f);
  auto* nom = f->findChild<QLineEdit*>("nom");
  ASSERT_TRUE(nom);
  f->nav->Insert();
  nom->setFocus();
  // Each letter as the keyboard sends it: a key event carrying its text.
  for (const QChar c : QStringLiteral("Célula ção ÃÊü 1"))
    QTest::sendKeyEvent(QTest::Click, nom, Qt::Key_unknown, QString(c), Qt::NoModifier);
  f->nav->Post();
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << "select nom from cadteste order by cod desc limit 1";
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("nom")->AsString().trimmed(), QStringLiteral("Célula ção ÃÊü 1"));
  f->Close();
}

TEST_F(CadGenTest, ListaAlternaGradeEPainel) {
  tcadGen* f = Abrir();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->pDad->isVisibleTo(f));
  EXPECT_FALSE(f->DBGrid1->isVisibleTo(f));
  DialogosRoteiro roteiro;
  roteiro.EsperarMensagem("usar lista", 1);
  f->Lista1->trigger();
  EXPECT_TRUE(f->Lista1->isChecked());
  EXPECT_TRUE(f->DBGrid1->isVisibleTo(f));
  EXPECT_FALSE(f->pDad->isVisibleTo(f));
  EXPECT_EQ(f->DBGrid1->DataSource(), f->dsp);
  f->Close();
}

TEST_F(CadGenTest, PainelAcimaDaBarraDesceE32EGuardaPosicao) {
  Gravar("\\ini\\telas.ini", "cadcadteste.layout", "pDad", "0,10,700,400");
  tcadGen* f = Abrir();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->pDad->y(), 32);
  EXPECT_EQ(Ler("\\ini\\telas.ini", "cadcadteste.layout", "pDad").section(',', 0, 1), "0,32");
  f->Close();
}

TEST_F(CadGenTest, SemDireitoNadaAbre) {
  Pg.gCodUsuario.clear();   // nobody logged in: every right is refused
  EXPECT_FALSE(Abrir());
  for (TForm* f : FormulariosDaAplicacao()) EXPECT_NE(NomeClasse(f), "tcadGen");
}

TEST_F(CadGenTest, SemAreaMdiAbreModalELibera) {
  DialogosRoteiro roteiro;
  bool visto = false;
  roteiro.EsperarModal("cadcadteste", [&](QWidget& w) {
    auto& f = static_cast<tcadGen&>(w);
    visto = f.p->Active() && f.findChild<QLineEdit*>("nom");
    return int(mrCancel);
  });
  QAction entrada;
  entrada.setObjectName("micadteste");
  EXPECT_FALSE(AbrirTabelaGenerica(&entrada));   // modal: already freed
  EXPECT_TRUE(visto);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (TForm* f : FormulariosDaAplicacao()) EXPECT_NE(NomeClasse(f), "tcadGen");
}
