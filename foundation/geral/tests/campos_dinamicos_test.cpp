// test-label: db
#include <QFrame>
#include <QGridLayout>
#include <QScrollArea>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/pastas_tela.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbradiogroup_new.h"
#include "foundation/ui/form.h"
#include "foundation/ui/novolabe.h"
#include "testsupport/banco_teste.h"
#include "testsupport/pasta_teste.h"

#include <QMenu>
#include <QTabWidget>

namespace {
void Dic(const char* secao, const char* chave, const QString& valor) {
  TPerfil(QStringLiteral("\\ini\\tabelas.ini")).WriteString(secao, chave, valor);
}

class CamposDinamicos : public BancoTesteVazio {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    pasta = std::make_unique<PastaTeste>();
    conexao->ExecSQL("create table cidade (cod serial primary key, nom character(30))");
    conexao->ExecSQL("insert into cidade (cod, nom) values (7, 'Recife')");
    conexao->ExecSQL(
        "create table dinteste (cod serial primary key, nom character(40), qtd integer, sexo integer, "
        "dat date, nota text, ok boolean, cid integer, ativo integer, obs character(127))");
    conexao->ExecSQL("insert into dinteste (nom, qtd, sexo, cid) values ('Ana', 3, 1, 7)");
    for (const char* c : {"cod=autoinc*", "nom=character(40)", "qtd=integer", "sexo=integer", "dat=date",
                          "nota=text", "ok=boolean", "cid=integer", "ativo=integer", "obs=character(127)"}) {
      const QString kv = QString::fromUtf8(c);
      Dic("dinteste.campos", kv.section('=', 0, 0).toUtf8(), kv.section('=', 1));
    }
    Dic("dinteste.DisplayLabel", "nom", "Nome");
    Dic("dinteste.DisplayText", "sexo", QStringLiteral("0,1|Não,Sim"));
    Dic("dinteste.relacionamentos", "cidade", "cidade.cod=dinteste.cid|nom");
    Dic("cidade.campos", "cod", "autoinc*");
    Dic("cidade.campos", "nom", "character(30)");
    Dic("cidade.DisplayLabel", "nom", "Cidade");
    form.SetName("cadDin");
    tabela = new Tabela(&form);
    tabela->SetConnection(conexao);
    tabela->SetTableName("dinteste");
    tabela->Open();
    fonte = new TDataSource(&form);
    fonte->SetDataSet(tabela);
    caixa = new QScrollArea(&form);
    caixa->setObjectName("sbDad");
  }
  void TearDown() override {
    pasta.reset();
    BancoTeste::TearDown();
  }
  std::unique_ptr<PastaTeste> pasta;
  TForm form;
  Tabela* tabela = nullptr;
  TDataSource* fonte = nullptr;
  QScrollArea* caixa = nullptr;
};

TEST_F(CamposDinamicos, EditoresPorTipoELargura) {
  // a designed editor keeps "qtd" off the dynamic list
  auto* designado = new TDBEdit(&form);
  designado->SetDataSource(fonte);
  designado->SetDataField("qtd");
  CriarCamposDinamicos(form, *fonte, *caixa, nullptr);
  struct Caso { const char* nome; const char* classe; int largura; };   // 0: as wide as it needs
  // A long text is no wider than a memo: it scrolls inside its editor.
  const Caso casos[] = {{"cod", "TDBEdit", 46},       {"nom", "TDBEdit", 406}, {"dat", "TDBEdit", 106},
                        {"nota", "TDBMemo", 506},     {"ok", "TDBCheckBox", 0}, {"cid", "TDBEdit", 46},
                        {"obs", "TDBEdit", 506}};
  for (const Caso& c : casos) {
    auto* w = form.findChild<QWidget*>(c.nome);
    ASSERT_TRUE(w) << c.nome;
    EXPECT_STREQ(w->metaObject()->className(), c.classe) << c.nome;
    EXPECT_EQ(w->width(), c.largura ? c.largura : w->sizeHint().width()) << c.nome;
    EXPECT_EQ(w->x(), 134) << c.nome;
  }
  EXPECT_FALSE(form.findChild<QWidget*>("qtd"));     // shown by the designed editor: nothing made
  EXPECT_FALSE(form.findChild<QWidget*>("ativo"));   // no editor for ativo
  auto* lNom = form.findChild<tNovoLabel*>("lnom");
  ASSERT_TRUE(lNom);
  EXPECT_EQ(lNom->Caption(), "Nome:");
  EXPECT_EQ(lNom->FocusControl(), form.findChild<QWidget*>("nom"));
  EXPECT_EQ(lNom->x() + lNom->width(), 131);
  EXPECT_EQ(lNom->y(), 32 * 2 + 8 + 2);   // second field made
  EXPECT_EQ(tabela->FieldByName("nom")->DisplayLabel, "Nome");
  EXPECT_EQ(tabela->FieldByName("dat")->EditMask, "99/99/9999;1;_");
  EXPECT_EQ(static_cast<TDBEdit*>(form.findChild<QWidget*>("nom"))->text(), "Ana");
  EXPECT_TRUE(static_cast<TDBEdit*>(form.findChild<QWidget*>("cod"))->isReadOnly());
  // The memo shows several lines; the row after it, caption and editor,
  // starts below it.
  auto* nota = form.findChild<QWidget*>("nota");
  auto* ok = form.findChild<QWidget*>("ok");
  auto* lOk = form.findChild<QWidget*>("lok");
  ASSERT_TRUE(nota && ok && lOk);
  EXPECT_GE(nota->height(), 3 * nota->fontMetrics().height());
  EXPECT_LE(nota->y() + nota->height(), ok->y());
  EXPECT_LE(nota->y() + nota->height(), lOk->y());
}

TEST_F(CamposDinamicos, DisplayTextDaGrupoDeOpcoes) {
  CriarCamposDinamicos(form, *fonte, *caixa, nullptr);
  auto* rg = form.findChild<tDbRadioGroupNew*>("sexo");
  ASSERT_TRUE(rg);
  EXPECT_EQ(rg->Items(), QStringList({QStringLiteral("Não"), QStringLiteral("Sim")}));
  EXPECT_EQ(rg->Values, QStringList({"0", "1"}));
  EXPECT_EQ(rg->Columns(), 2);
  EXPECT_EQ(rg->ItemIndex(), 1);
  // Its row is 32 pixels high; the group takes what its title and buttons
  // need, covers nothing of the row above and the next row (its caption
  // and editor) starts below it.
  EXPECT_GE(rg->height(), rg->sizeHint().height());
  EXPECT_GE(rg->width(), rg->sizeHint().width());
  form.show();   // the group is fitted again with its final font and style
  auto* qtd = form.findChild<QWidget*>("qtd");
  auto* dat = form.findChild<QWidget*>("dat");
  auto* lDat = form.findChild<tNovoLabel*>("ldat");
  ASSERT_TRUE(qtd && dat && lDat);
  EXPECT_LE(qtd->y() + qtd->height(), rg->y());   // the row above stays whole
  EXPECT_LE(rg->y() + rg->height(), dat->y()) << rg->height();
  EXPECT_LE(rg->y() + rg->height(), lDat->y());
}

// A caption wider than the label column moves the column's editors right,
// all alike, so that every caption starts inside the container.
TEST_F(CamposDinamicos, LegendaLongaAlargaAColunaDosRotulos) {
  Dic("dinteste.DisplayLabel", "dat", QStringLiteral("Primeiro Vencimento Mensal da Conta"));
  CriarCamposDinamicos(form, *fonte, *caixa, nullptr);
  auto* lDat = form.findChild<tNovoLabel*>("ldat");
  ASSERT_TRUE(lDat);
  EXPECT_GE(lDat->x(), 0);
  const int coluna = form.findChild<QWidget*>("dat")->x();
  EXPECT_GT(coluna, 134);
  EXPECT_LE(lDat->x() + lDat->width(), coluna);
  for (const char* nome : {"cod", "nom", "ok", "cid", "cid_nom"}) {
    EXPECT_EQ(form.findChild<QWidget*>(nome)->x(), coluna) << nome;
    auto* rotulo = form.findChild<tNovoLabel*>(QStringLiteral("l") + QString::fromLatin1(nome));
    ASSERT_TRUE(rotulo) << nome;
    EXPECT_EQ(rotulo->x() + rotulo->width(), lDat->x() + lDat->width()) << nome;   // still right-aligned
  }
}

TEST_F(CamposDinamicos, CampoRelacionadoBuscaADescricao) {
  CriarCamposDinamicos(form, *fonte, *caixa, nullptr);
  TField* busca = tabela->FindField("FieldLookup_cid_nom");
  ASSERT_TRUE(busca);
  EXPECT_EQ(busca->DisplayLabel, "Cidade");
  EXPECT_EQ(busca->AsString(), "Recife");
  auto* e = form.findChild<TDBEdit*>("cid_nom");
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->isReadOnly());
  EXPECT_EQ(e->text(), "Recife");
  EXPECT_EQ(e->width(), 306);
}

TEST_F(CamposDinamicos, CampoNovoVaiParaNovosCamposELayoutSalvo) {
  TPerfil telas(QStringLiteral("\\ini\\telas.ini"));
  telas.WriteString("cadDin.layout.Pastas", "1", "Dados");
  telas.WriteString("cadDin.layout", "nom", "65530,16,200,24,sbDad");
  auto* paginas = new QTabWidget(&form);
  CriarPastasTela(form, *paginas, caixa, new QMenu(&form), nullptr);
  CriarCamposDinamicos(form, *fonte, *caixa, nullptr);
  auto* sb99 = form.findChild<QScrollArea*>("sb99");
  ASSERT_TRUE(sb99);
  auto* dat = form.findChild<QWidget*>("dat");
  EXPECT_EQ(dat->parentWidget(), sb99->widget());
  EXPECT_EQ(form.findChild<QWidget*>("ldat")->parentWidget(), sb99->widget());
  auto* nom = form.findChild<QWidget*>("nom");
  EXPECT_EQ(nom->parentWidget(), caixa->widget());
  EXPECT_EQ(nom->geometry().topLeft(), QPoint(-5, 16));
  EXPECT_EQ(nom->width(), 200);
}

// A header whose designed rows a grid lays out: the dictionary's other
// fields go below them, none over a designed caption or editor, and the
// designed rows stay where the grid put them when the panel grows.
TEST_F(CamposDinamicos, PainelComGradeRecebeOsCamposAbaixoDasSuasLinhas) {
  auto* painel = new QFrame(&form);
  auto* grade = new QGridLayout(painel);
  QList<QWidget*> desenhados;
  int linha = 0;
  for (const char* campo : {"nom", "qtd", "sexo"}) {
    auto* editor = new TDBEdit(painel);
    editor->setObjectName(QStringLiteral("e") + QString::fromLatin1(campo));
    editor->SetDataSource(fonte);
    editor->SetDataField(campo);
    auto* rotulo = new tNovoLabel(painel);
    rotulo->setText(QString::fromLatin1(campo) + QLatin1Char(':'));
    rotulo->SetFocusControl(editor);
    grade->addWidget(rotulo, linha, 0);
    grade->addWidget(editor, linha++, 1);
    desenhados << rotulo << editor;
  }
  CriarCamposDinamicos(form, *fonte, *painel, nullptr);
  form.resize(900, 700);
  form.show();
  QList<QWidget*> novos;
  for (const char* nome : {"cod", "dat", "ok", "cid", "ldat", "lcid"}) {
    auto* w = form.findChild<QWidget*>(QString::fromLatin1(nome));
    ASSERT_TRUE(w) << nome;
    novos << w;
  }
  const int topoDosDesenhados = desenhados.first()->y();
  for (QWidget* novo : novos)
    for (QWidget* desenhado : desenhados) {
      EXPECT_FALSE(novo->geometry().intersects(desenhado->geometry()))
          << novo->objectName().toStdString() << " cobre " << desenhado->objectName().toStdString();
      EXPECT_GE(novo->y(), desenhado->y() + desenhado->height()) << novo->objectName().toStdString();
    }
  EXPECT_LT(topoDosDesenhados, 20);   // the grid's rows were not spread down the grown panel
  EXPECT_GE(painel->height(), novos.last()->y() + novos.last()->height());
}

TEST_F(CamposDinamicos, TipoDesconhecidoNaoCriaCampo) {
  EXPECT_EQ(CriarCampoPorTipo(*tabela, "x", "geometry", TFieldKind::fkCalculated), nullptr);
  TField* f = CriarCampoPorTipo(*tabela, "calc", "character(12)", TFieldKind::fkCalculated);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Size(), 12);
  EXPECT_EQ(CriarCampoPorTipo(*tabela, "naoexiste", "integer"), nullptr);   // a data field needs its column
}
}  // namespace
