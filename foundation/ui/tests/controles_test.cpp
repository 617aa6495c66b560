// test-label: db
// Data-aware controls over real tables: what they show, what the person's
// typing and clicking write, and the grid following the record both ways.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <functional>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbcombobox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbmemo.h"
#include "foundation/ui/dbradiogroup.h"
#include "foundation/ui/datasource.h"
#include "testsupport/banco_teste.h"

namespace {

class ControlesTeste : public BancoTesteVazio {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    conexao->ExecSQL("create table cidade (cod serial primary key, nome varchar(40))");
    conexao->ExecSQL("insert into cidade (nome) values ('Campinas'), ('Santos'), ('Jundiaí')");
    conexao->ExecSQL(
        "create table cliente (cod serial primary key, nome varchar(30), ativo boolean, tipo smallint,"
        " situacao char(1), obs text, nascimento date, cep char(8), codcid integer)");
    conexao->ExecSQL(
        "insert into cliente (nome, ativo, tipo, situacao, codcid) values"
        " ('Maria', false, 1, 'S', 2), ('José', true, 2, 'N', 1), ('Ana', null, null, null, null)");
    p = Abrir("cliente");
    dsp.SetDataSet(p.get());
    janela.setLayout(new QVBoxLayout);
    janela.show();
  }
  void TearDown() override {
    dsp.SetDataSet(nullptr);
    p.reset();
    BancoTeste::TearDown();
  }

  std::unique_ptr<Tabela> Abrir(const QString& nome) {
    auto t = std::make_unique<Tabela>();
    t->SetConnection(conexao);
    t->SetTableName(nome);
    t->Open();
    return t;
  }
  // What the database holds now, read on a connection of its own.
  QString Gravado(const QString& sql) {
    auto outra = OutraConexao("TESTE-leitura");
    Consulta q;
    q.SetConnection(outra.get());
    q.SQL << sql;
    q.Open();
    return q.Fields()[0]->IsNull() ? QStringLiteral("<null>") : q.Fields()[0]->AsString();
  }
  template <class T>
  T* Controle(const QString& campo) {
    auto* c = new T(&janela);
    janela.layout()->addWidget(c);
    c->show();
    c->SetDataSource(&dsp);
    c->SetDataField(campo);
    return c;
  }
  void Focar(QWidget* w) {
    janela.activateWindow();
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  QWidget janela;
  TDataSource dsp;
  std::unique_ptr<Tabela> p;
};

// ---- edit ----

TEST_F(ControlesTeste, EditDigitadoEntraEmEdicaoEPostGravaALinha) {
  auto* eNome = Controle<TDBEdit>("nome");
  EXPECT_EQ(eNome->text(), "Maria");
  EXPECT_EQ(eNome->maxLength(), 30);        // varchar(30)
  eNome->selectAll();
  QTest::keyClicks(eNome, "Mariana Souza");
  EXPECT_EQ(p->State(), TDataSetState::dsEdit);
  EXPECT_EQ(p->FieldByName("nome")->AsString(), "Maria");   // still only typed
  p->Post();                                // the data set asks the edit first
  EXPECT_EQ(Gravado("select nome from cliente where cod = 1"), "Mariana Souza");
  EXPECT_EQ(eNome->text(), "Mariana Souza");
}

TEST_F(ControlesTeste, EditEscreveAoSairEAoMudarDeRegistroPosta) {
  auto* eNome = Controle<TDBEdit>("nome");
  auto* outro = new QLineEdit(&janela);
  janela.layout()->addWidget(outro);
  Focar(eNome);
  ASSERT_TRUE(eNome->hasFocus());
  QTest::keyClick(eNome, Qt::Key_End);
  QTest::keyClicks(eNome, " Lima");
  Focar(outro);
  EXPECT_EQ(p->FieldByName("nome")->AsString(), "Maria Lima");   // written on leaving
  p->Next();                                                      // a move posts
  EXPECT_EQ(Gravado("select nome from cliente where cod = 1"), "Maria Lima");
  EXPECT_EQ(eNome->text(), "José");
}

TEST_F(ControlesTeste, EditSemAutoEditRecusaAsTeclas) {
  dsp.AutoEdit = false;
  auto* eNome = Controle<TDBEdit>("nome");
  QTest::keyClicks(eNome, "xyz");
  EXPECT_EQ(eNome->text(), "Maria");
  EXPECT_EQ(p->State(), TDataSetState::dsBrowse);
  p->Edit();                                 // editing started elsewhere (the navigator)
  QTest::keyClick(eNome, Qt::Key_Backspace);
  EXPECT_EQ(eNome->text(), "Mari");
}

TEST_F(ControlesTeste, EditSomenteLeituraEEscDesfaz) {
  auto* eNome = Controle<TDBEdit>("nome");
  p->FieldByName("nome")->ReadOnly = true;
  eNome->SetDataField("");                   // rebinding takes the field's settings again
  eNome->SetDataField("nome");
  EXPECT_TRUE(eNome->isReadOnly());
  QTest::keyClicks(eNome, "x");
  EXPECT_EQ(p->State(), TDataSetState::dsBrowse);

  p->FieldByName("nome")->ReadOnly = false;
  eNome->SetReadOnly(false);
  EXPECT_FALSE(eNome->isReadOnly());
  QTest::keyClicks(eNome, "x");
  EXPECT_EQ(eNome->text(), "Mariax");
  QTest::keyClick(eNome, Qt::Key_Escape);
  EXPECT_EQ(eNome->text(), "Maria");
  p->Post();
  EXPECT_EQ(Gravado("select nome from cliente where cod = 1"), "Maria");
}

// The form's read-only of a box (its design, or the form's code, by any of
// the ways it can say so) holds over every state of the data set: a key, a
// paste and a Delete change neither the box nor the record; a form that
// frees the box again gets an editable box.
TEST_F(ControlesTeste, SomenteLeituraDaFormaValeEmTodoEstado) {
  const struct {
    const char* como;
    std::function<void(QWidget&, bool)> definir;
  } casos[] = {
      {"TDBEdit::setReadOnly", [](QWidget& w, bool r) {
         if (auto* e = qobject_cast<TDBEdit*>(&w)) e->setReadOnly(r);
         else static_cast<TDBMemo&>(w).setReadOnly(r);
       }},
      {"QLineEdit/QPlainTextEdit::setReadOnly", [](QWidget& w, bool r) {
         if (auto* e = qobject_cast<QLineEdit*>(&w)) e->setReadOnly(r);
         else static_cast<QPlainTextEdit&>(w).setReadOnly(r);
       }},
      {"propriedade readOnly", [](QWidget& w, bool r) { w.setProperty("readOnly", r); }},
  };
  auto* eNome = Controle<TDBEdit>("nome");
  auto* mObs = Controle<TDBMemo>("obs");
  auto texto = [](QWidget* w) {
    auto* e = qobject_cast<QLineEdit*>(w);
    return e ? e->text() : static_cast<QPlainTextEdit*>(w)->toPlainText();
  };
  auto somenteLeitura = [](QWidget* w) {
    auto* e = qobject_cast<QLineEdit*>(w);
    return e ? e->isReadOnly() : static_cast<QPlainTextEdit*>(w)->isReadOnly();
  };
  for (const auto& c : casos) {
    for (QWidget* caixa : {static_cast<QWidget*>(eNome), static_cast<QWidget*>(mObs)}) {
      SCOPED_TRACE(std::string(c.como) + " " + caixa->metaObject()->className());
      c.definir(*caixa, true);
      for (const char* estado : {"navegando", "editando", "inserindo", "de volta"}) {
        SCOPED_TRACE(estado);
        if (QLatin1String(estado) == QLatin1String("editando")) p->Edit();
        if (QLatin1String(estado) == QLatin1String("inserindo")) {
          p->Cancel();
          p->Insert();
        }
        if (QLatin1String(estado) == QLatin1String("de volta")) p->Cancel();
        EXPECT_TRUE(somenteLeitura(caixa));
        const QString antes = texto(caixa);
        const TDataSetState estadoAntes = p->State();
        Focar(caixa);
        QApplication::clipboard()->setText(QStringLiteral("99"));
        QTest::keyClick(caixa, Qt::Key_End);
        QTest::keyClicks(caixa, QStringLiteral("7"));
        QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(caixa, Qt::Key_Backspace);
        EXPECT_EQ(texto(caixa), antes);
        EXPECT_EQ(p->State(), estadoAntes);
      }
      c.definir(*caixa, false);
      EXPECT_FALSE(somenteLeitura(caixa));
      p->Edit();
      EXPECT_FALSE(somenteLeitura(caixa));
      p->Cancel();
    }
  }
  EXPECT_EQ(Gravado("select coalesce(nome, '') || '|' || coalesce(obs, '') from cliente where cod = 1"), "Maria|");
}

// A read-only field refuses a choice made while the record is already
// being edited (the key would be refused; the list's click too).
TEST_F(ControlesTeste, EscolhaEmCampoSomenteLeituraDuranteEdicaoERecusada) {
  auto* cSit = Controle<TDBComboBox>("situacao");
  cSit->SetItems({"S", "N", "P"});
  p->Edit();
  p->FieldByName("situacao")->ReadOnly = true;
  cSit->setCurrentIndex(2);
  emit cSit->activated(2);
  EXPECT_EQ(p->FieldByName("situacao")->AsString(), "S");
  EXPECT_EQ(cSit->currentText(), "S");
  p->FieldByName("situacao")->ReadOnly = false;
  p->Cancel();
}

TEST_F(ControlesTeste, EditAcompanhaORegistroEAFonteDesligada) {
  auto* eNome = Controle<TDBEdit>("nome");
  p->Last();
  EXPECT_EQ(eNome->text(), "Ana");
  p->Append();
  EXPECT_EQ(eNome->text(), "");
  p->Cancel();
  EXPECT_EQ(eNome->text(), "Ana");
  dsp.SetEnabled(false);
  EXPECT_EQ(eNome->text(), "");
  EXPECT_TRUE(eNome->isReadOnly());
  dsp.SetEnabled(true);
  EXPECT_EQ(eNome->text(), "Ana");
  p->Close();
  EXPECT_EQ(eNome->text(), "");
  p->Open();
  EXPECT_EQ(eNome->text(), "Maria");
  p.reset();                                 // the data set goes away under the control
  EXPECT_EQ(eNome->text(), "");
  EXPECT_EQ(dsp.DataSet(), nullptr);
}

TEST_F(ControlesTeste, EditComMascaraGravaSemLiteraisEDataVazia) {
  p->FieldByName("cep")->EditMask = "00000\\-000;0;_";
  p->FieldByName("nascimento")->EditMask = "99/99/9999;1;_";
  auto* eCep = Controle<TDBEdit>("cep");
  auto* eNas = Controle<TDBEdit>("nascimento");
  EXPECT_EQ(eCep->inputMask(), "99999-999;_");
  eCep->setCursorPosition(0);
  QTest::keyClicks(eCep, "13040123");
  EXPECT_EQ(eCep->text(), "13040-123");
  eNas->setCursorPosition(0);
  QTest::keyClicks(eNas, "31012024");
  p->Post();
  EXPECT_EQ(Gravado("select cep from cliente where cod = 1"), "13040123");
  EXPECT_EQ(Gravado("select to_char(nascimento, 'YYYY-MM-DD') from cliente where cod = 1"), "2024-01-31");
  EXPECT_EQ(eCep->text(), "13040-123");

  eNas->selectAll();
  QTest::keyClick(eNas, Qt::Key_Delete);     // only the empty mask is left
  p->Post();
  EXPECT_EQ(Gravado("select nascimento from cliente where cod = 1"), "<null>");
}

TEST_F(ControlesTeste, EditComDataInvalidaRecusaOPostEGuardaOTexto) {
  p->FieldByName("nascimento")->EditMask = "99/99/9999;1;_";
  auto* eNas = Controle<TDBEdit>("nascimento");
  eNas->setCursorPosition(0);
  QTest::keyClicks(eNas, "3101");
  EXPECT_ANY_THROW(p->Post());
  EXPECT_EQ(p->State(), TDataSetState::dsEdit);
  EXPECT_EQ(eNas->displayText(), "31/01/____");   // kept for the person to fix
}

// ---- memo ----

TEST_F(ControlesTeste, MemoDigitadoGravaComQuebrasDeLinha) {
  auto* mObs = Controle<TDBMemo>("obs");
  QTest::keyClicks(mObs, "linha 1");
  QTest::keyClick(mObs, Qt::Key_Return);
  QTest::keyClicks(mObs, "linha 2");
  EXPECT_EQ(p->State(), TDataSetState::dsEdit);
  p->Post();
  EXPECT_EQ(Gravado("select obs from cliente where cod = 1"), "linha 1\nlinha 2");
}

// ---- check box ----

TEST_F(ControlesTeste, CheckBoxBooleanoEscreveAoClicar) {
  auto* cAtivo = Controle<TDBCheckBox>("ativo");
  EXPECT_FALSE(cAtivo->isChecked());
  cAtivo->click();
  EXPECT_TRUE(cAtivo->isChecked());
  EXPECT_EQ(p->State(), TDataSetState::dsEdit);
  EXPECT_TRUE(p->FieldByName("ativo")->AsBoolean());
  p->Post();
  EXPECT_EQ(Gravado("select ativo::text from cliente where cod = 1"), "true");
  p->Next();
  EXPECT_TRUE(cAtivo->isChecked());
  p->Next();
  EXPECT_FALSE(cAtivo->isChecked());         // null
}

TEST_F(ControlesTeste, CheckBoxComValoresDeTexto) {
  auto* cSit = Controle<TDBCheckBox>("situacao");
  cSit->ValueChecked = "S;Sim";
  cSit->ValueUnchecked = "N";
  p->Refresh();
  EXPECT_TRUE(cSit->isChecked());
  QTest::mouseClick(cSit, Qt::LeftButton);
  EXPECT_EQ(p->FieldByName("situacao")->AsString(), "N");
  QTest::mouseClick(cSit, Qt::LeftButton);
  EXPECT_EQ(p->FieldByName("situacao")->AsString(), "S");
  p->Post();
  EXPECT_EQ(Gravado("select situacao from cliente where cod = 1"), "S");
}

TEST_F(ControlesTeste, CheckBoxSemAutoEditNaoMuda) {
  dsp.AutoEdit = false;
  auto* cAtivo = Controle<TDBCheckBox>("ativo");
  cAtivo->click();
  EXPECT_FALSE(cAtivo->isChecked());
  EXPECT_EQ(p->State(), TDataSetState::dsBrowse);
}

// ---- radio group ----

TEST_F(ControlesTeste, RadioGroupMostraEGravaOValorDoItem) {
  auto* rTipo = Controle<TDBRadioGroup>("tipo");
  rTipo->Values = QStringList{"1", "2"};
  rTipo->SetItems({"Física", "Jurídica", "Outra"});
  EXPECT_EQ(rTipo->ItemIndex(), 0);
  rTipo->Botao(1)->click();
  EXPECT_EQ(rTipo->ItemIndex(), 1);
  EXPECT_EQ(p->FieldByName("tipo")->AsInteger(), 2);
  p->Post();
  EXPECT_EQ(Gravado("select tipo from cliente where cod = 1"), "2");
  p->Last();
  EXPECT_EQ(rTipo->ItemIndex(), -1);         // null: no button on
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(rTipo->Botao(i)->isChecked());
}

TEST_F(ControlesTeste, RadioGroupSemValoresGravaALegenda) {
  auto* rSit = Controle<TDBRadioGroup>("situacao");
  rSit->SetColumns(2);
  rSit->SetItems({"S", "N", "P"});
  EXPECT_EQ(rSit->ItemIndex(), 0);
  QTest::mouseClick(rSit->Botao(2), Qt::LeftButton);
  EXPECT_EQ(p->FieldByName("situacao")->AsString(), "P");
  QTest::mouseClick(rSit->Botao(2), Qt::LeftButton);   // the chosen one again: nothing changes
  EXPECT_EQ(rSit->ItemIndex(), 2);
  dsp.AutoEdit = false;
  p->Post();
  QTest::mouseClick(rSit->Botao(0), Qt::LeftButton);   // refused while browsing
  EXPECT_EQ(rSit->ItemIndex(), 2);
  EXPECT_EQ(Gravado("select situacao from cliente where cod = 1"), "P");
}

// ---- combos ----

TEST_F(ControlesTeste, ComboBoxGravaOItemEscolhidoOuDigitado) {
  auto* cSit = Controle<TDBComboBox>("situacao");
  cSit->SetItems({"S", "N", "P"});
  EXPECT_EQ(cSit->currentText(), "S");
  cSit->setCurrentIndex(2);
  emit cSit->activated(2);                   // the person chose "P"
  EXPECT_EQ(p->FieldByName("situacao")->AsString(), "P");
  p->Post();
  EXPECT_EQ(Gravado("select situacao from cliente where cod = 1"), "P");

  cSit->lineEdit()->selectAll();
  QTest::keyClicks(cSit, "X");
  EXPECT_EQ(p->State(), TDataSetState::dsEdit);
  p->Post();
  EXPECT_EQ(Gravado("select situacao from cliente where cod = 1"), "X");
}

TEST_F(ControlesTeste, LookupMostraADescricaoEGravaAChave) {
  auto cidade = Abrir("cidade");
  cidade->SetIndexFieldNames("nome");
  TDataSource dsCidade;
  dsCidade.SetDataSet(cidade.get());
  auto* lCid = Controle<TDBLookupComboBox>("codcid");
  lCid->SetListSource(&dsCidade);
  lCid->SetKeyField("cod");
  lCid->SetListField("nome");
  ASSERT_EQ(lCid->count(), 3);
  EXPECT_EQ(lCid->itemText(0), "Campinas");
  EXPECT_EQ(lCid->itemText(1), "Jundiaí");
  EXPECT_EQ(lCid->currentText(), "Santos");  // Maria lives in city 2
  EXPECT_EQ(cidade->RecNo(), 1);             // the list was read without moving it

  lCid->setCurrentIndex(1);
  emit lCid->activated(1);
  EXPECT_EQ(p->FieldByName("codcid")->AsInteger(), 3);
  p->Post();
  EXPECT_EQ(Gravado("select codcid from cliente where cod = 1"), "3");
  p->Last();
  EXPECT_EQ(lCid->currentIndex(), -1);

  cidade->Append();                          // a new city shows once posted
  cidade->FieldByName("nome")->SetAsString("Americana");
  cidade->Post();
  EXPECT_EQ(lCid->count(), 4);
  EXPECT_EQ(lCid->itemText(0), "Americana");
  dsp.SetDataSet(nullptr);
}

// ---- grid ----

class GradeTeste : public ControlesTeste {
protected:
  TDBGrid* Grade() {
    auto* g = new TDBGrid(&janela);
    janela.layout()->addWidget(g);
    g->show();
    g->SetDataSource(&dsp);
    return g;
  }
  QString Celula(TDBGrid* g, int linha, int coluna) {
    return g->model()->index(linha, coluna).data().toString();
  }
};

TEST_F(GradeTeste, MostraAsLinhasEAsColunasVisiveis) {
  p->Close();
  p->Open();
  p->FieldByName("nome")->DisplayLabel = "Nome do Cliente";
  p->FieldByName("nome")->DisplayWidth = 30;
  for (const char* oculto : {"obs", "nascimento", "cep", "codcid"}) p->FieldByName(oculto)->Visible = false;
  auto* g = Grade();
  dsp.SetDataSet(nullptr);                   // rebinding builds the columns again
  dsp.SetDataSet(p.get());
  ASSERT_EQ(g->model()->rowCount(), 3);
  ASSERT_EQ(g->model()->columnCount(), 5);
  EXPECT_EQ(g->model()->headerData(1, Qt::Horizontal).toString(), "Nome do Cliente");
  EXPECT_EQ(g->model()->headerData(4, Qt::Horizontal).toString(), "situacao");
  EXPECT_EQ(Celula(g, 0, 1), "Maria");
  EXPECT_EQ(Celula(g, 1, 1), "José");
  EXPECT_EQ(Celula(g, 2, 1), "Ana");
  EXPECT_EQ(Celula(g, 2, 3), "");
  EXPECT_GT(g->columnWidth(1), g->columnWidth(0));
  EXPECT_EQ(g->SelectedField()->FieldName(), "cod");
}

TEST_F(GradeTeste, LinhaAtualSegueORegistroNosDoisSentidos) {
  auto* g = Grade();
  EXPECT_EQ(g->currentIndex().row(), 0);
  int rolagens = 0;
  p->AfterScroll = [&](TDataSet&) { ++rolagens; };
  g->setCurrentIndex(g->model()->index(2, 1));
  EXPECT_EQ(p->RecNo(), 3);
  EXPECT_EQ(p->FieldByName("nome")->AsString(), "Ana");
  EXPECT_EQ(rolagens, 1);
  EXPECT_EQ(g->SelectedField()->FieldName(), "nome");
  p->First();
  EXPECT_EQ(g->currentIndex().row(), 0);
  EXPECT_EQ(g->currentIndex().column(), 1);
  p->SetRecNo(2);
  EXPECT_EQ(g->currentIndex().row(), 1);
  QTest::keyClick(g, Qt::Key_Down);
  EXPECT_EQ(p->RecNo(), 3);
  g->viewport()->repaint();                  // painting moves nothing
  EXPECT_EQ(p->RecNo(), 3);
  EXPECT_EQ(rolagens, 4);
}

TEST_F(GradeTeste, EditarUmaCelulaEscreveOCampo) {
  auto* g = Grade();
  ASSERT_TRUE(g->model()->flags(g->model()->index(1, 1)) & Qt::ItemIsEditable);
  EXPECT_TRUE(g->model()->setData(g->model()->index(1, 1), "Josefa"));
  EXPECT_EQ(p->RecNo(), 2);
  EXPECT_EQ(p->State(), TDataSetState::dsEdit);
  EXPECT_EQ(Celula(g, 1, 1), "Josefa");
  g->setCurrentIndex(g->model()->index(0, 1));   // leaving the row posts it
  EXPECT_EQ(p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Gravado("select nome from cliente where cod = 2"), "Josefa");
  EXPECT_EQ(Celula(g, 1, 1), "Josefa");

  // Typing into the current cell opens its editor; Enter writes the field.
  g->setCurrentIndex(g->model()->index(2, 1));
  QTest::keyClicks(g, "B");
  auto* editor = g->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "ia");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();              // the view commits on its next turn
  EXPECT_EQ(p->FieldByName("nome")->AsString(), "Bia");
  p->Post();
  EXPECT_EQ(Gravado("select nome from cliente where cod = 3"), "Bia");

  g->SetReadOnly(true);
  EXPECT_FALSE(g->model()->flags(g->model()->index(1, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(g->model()->setData(g->model()->index(1, 1), "Outro"));
}

TEST_F(GradeTeste, InsercaoEUmaLinhaAMaisAteCancelar) {
  auto* g = Grade();
  p->Append();
  EXPECT_EQ(g->model()->rowCount(), 4);
  EXPECT_EQ(g->currentIndex().row(), 3);
  p->FieldByName("nome")->SetAsString("Novo");
  EXPECT_EQ(Celula(g, 3, 1), "Novo");
  EXPECT_EQ(Celula(g, 2, 1), "Ana");
  p->Cancel();                               // back on the record it started from
  EXPECT_EQ(g->model()->rowCount(), 3);
  EXPECT_EQ(p->RecNo(), 1);
  EXPECT_EQ(g->currentIndex().row(), 0);
  p->Append();
  p->FieldByName("nome")->SetAsString("Novo");
  p->Post();
  EXPECT_EQ(g->model()->rowCount(), 4);
  EXPECT_EQ(Celula(g, 3, 1), "Novo");
}

TEST_F(GradeTeste, TabelaGrandeBuscaSoOQueMostra) {
  conexao->ExecSQL("insert into cliente (nome) select 'C' || g from generate_series(1, 5000) g");
  dsp.SetDataSet(nullptr);
  p = std::make_unique<Tabela>();
  p->SetConnection(conexao);
  p->SetTableName("cliente");
  p->TamanhoPagina = 50;
  p->Open();
  dsp.SetDataSet(p.get());
  auto* g = Grade();
  g->resize(400, 300);
  // The first page shows at once; the count comes a moment later.
  ASSERT_TRUE(QTest::qWaitFor([&] { return g->model()->rowCount() == 5003; }, 5000));
  g->scrollToBottom();
  g->viewport()->repaint();
  EXPECT_EQ(Celula(g, 5002, 1), "C5000");
  EXPECT_LT(p->LinhasBuscadas(), 500);
  g->setCurrentIndex(g->model()->index(4000, 1));
  EXPECT_EQ(p->FieldByName("nome")->AsString(), "C3998");
  EXPECT_LT(p->LinhasBuscadas(), 500);
}

}  // namespace
