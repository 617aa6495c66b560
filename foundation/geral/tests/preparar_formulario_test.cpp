// test-label: db
// The record-form set-up on a real register form: data sets by Tag, the
// "cod = -1" filter, captions and sizes from the dictionary, the options
// read into Pg, the state the user left, and the lookup exchange.
#include "foundation/geral/preparar_formulario.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include "foundation/componente.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/tests/formulario_cadastro_base.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/menu_principal.h"
#include "foundation/ui/novolabe.h"
#include "foundation/ui/teclas_formulario.h"

namespace {
class PrepararFormularioTeste : public FormularioCadastroBase {
protected:
  // Closes the form as a person would and lets it be freed.
  static void Fechar(QPointer<tcadTeste>& f) {
    f->OnClose = SalvarEstadoFormulario;
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// A form with data sets of every Tag and a query designed to show nothing.
class tmovDados : public TForm {
public:
  explicit tmovDados(const QString& filtro) {
    setObjectName("movDados");
    q = Criar<Consulta>("p", 0);
    q->SQL << "select * from cadteste order by cod";
    q->SetFilter(filtro);
    q->SetFiltered(true);
    fechada = Criar<Tabela>("tFechada", 1);
    reservada = Criar<Tabela>("tReservada", 3);
    aberta = Criar<Tabela>("tAberta", 2);
    tabelaVazia = Criar<Tabela>("tVazia", 0);
    tabelaVazia->SetFilter("cod = -1");
    tabelaVazia->SetIndexFieldNames("nom");
    for (Tabela* t : {fechada, reservada, aberta, tabelaVazia}) t->SetTableName("cadteste");
    PrepararFormulario(*this);
  }
  template <class T>
  T* Criar(const char* nome, int tag) {
    auto* ds = new T(this);
    ds->setObjectName(nome);
    ds->setTag(tag);
    return ds;
  }
  Consulta* q;
  Tabela *fechada, *reservada, *aberta, *tabelaVazia;
};

QStringList NomesDe(TDataSet* ds) {
  QStringList r;
  for (ds->First(); !ds->Eof(); ds->Next()) r << ds->FieldByName("nom")->AsString();
  return r;
}
}  // namespace

TEST_F(PrepararFormularioTeste, DataSetsOpenByTagAndShowTheActiveRecords) {
  tmovDados f("cod = -1");
  EXPECT_FALSE(f.fechada->Active());
  EXPECT_FALSE(f.reservada->Active());
  EXPECT_TRUE(f.aberta->Active());
  EXPECT_EQ(f.q->Filter(), "(ativo = 1 OR ativo is null)");
  EXPECT_EQ(NomesDe(f.q), (QStringList{"Ana", "Carla"}));
  EXPECT_EQ(NomesDe(f.tabelaVazia), (QStringList{"Ana", "Carla"}));
  EXPECT_EQ(f.tabelaVazia->IndexFieldNames(), "nom");
  // Bound to the connection even when left closed.
  EXPECT_EQ(f.fechada->Connection(), conexao);
}

TEST_F(PrepararFormularioTeste, OtherFiltersStay) {
  tmovDados f("cod = 2");
  EXPECT_EQ(NomesDe(f.q), (QStringList{"Bruno"}));
}

TEST_F(PrepararFormularioTeste, CaptionsAndSizesFromTheDictionary) {
  tcadTeste f;
  EXPECT_EQ(f.lCod->Caption(), "Código:");
  EXPECT_EQ(f.lNom->Caption(), "Nome:");
  EXPECT_EQ(f.lCid->Caption(), "Cidade:");
  EXPECT_EQ(f.DBEdit2->maxLength(), 40);
  EXPECT_EQ(f.DBEdit3->maxLength(), 20);
  EXPECT_EQ(f.p->FieldByName("nom")->DisplayLabel, "Nome");
}

// A detail the form opens later (Tag 1) shows titles as well, also after
// it is read again; a title the form gave stays.
TEST_F(PrepararFormularioTeste, DataSetOpenedLaterTakesTheDictionaryCaptions) {
  tmovDados f("cod = -1");
  ASSERT_FALSE(f.fechada->Active());
  f.fechada->Open();
  EXPECT_EQ(f.fechada->FieldByName("nom")->DisplayLabel, "Nome");
  f.fechada->FieldByName("cid")->DisplayLabel = "Cidade do cadastro";
  f.fechada->Close();
  f.fechada->Open();
  EXPECT_EQ(f.fechada->FieldByName("nom")->DisplayLabel, "Nome");
  EXPECT_EQ(f.fechada->FieldByName("cid")->DisplayLabel, "Cidade do cadastro");
}

TEST_F(PrepararFormularioTeste, AutoLabelOfAFieldMissingFromTheDictionary) {
  Gravar("\\ini\\tabelas.ini", "cadteste.displaylabel", "cid", "");
  tcadTeste f;
  EXPECT_EQ(f.lCid->Caption(), ":");
}

TEST_F(PrepararFormularioTeste, OptionsAreReadIntoTheSession) {
  {
    tcadTeste f;
    EXPECT_FALSE(Pg.pAbrirInserindo);
    EXPECT_TRUE(Pg.pConfirmarAposUltimo);
    EXPECT_FALSE(Pg.pInserirAposUltimo);
    EXPECT_EQ(Pg.pAbrirConsultando, "0");
    EXPECT_FALSE(f.dsp->AutoEdit);
  }
  GravarConfig("AbrirInserindo", "1");
  GravarConfig("ConfirmarAposUltimo", "0");
  GravarConfig("InserirAposUltimo", "1");
  GravarConfig("AutoEdicao", "1");
  GravarConfig("AbrirConsultando", "2");
  tcadTeste f;
  EXPECT_TRUE(Pg.pAbrirInserindo);
  EXPECT_FALSE(Pg.pConfirmarAposUltimo);
  EXPECT_TRUE(Pg.pInserirAposUltimo);
  EXPECT_EQ(Pg.pAbrirConsultando, "2");
  EXPECT_TRUE(f.dsp->AutoEdit);
}

// "AutoEdicao" needs the right to alter: typing must not start an edit that
// the navigator would refuse.
TEST_F(PrepararFormularioTeste, AutomaticEditNeedsTheRightToAlter) {
  conexao->ExecSQL("insert into cadastro (des, mod, cad, valdef) values ('Alterar', 'Testes', 'cadTeste.Alt', 0)");
  ControlarAcesso = true;
  GravarConfig("AutoEdicao", "1");
  tcadTeste f;
  EXPECT_FALSE(f.dsp->AutoEdit);
  EXPECT_TRUE(dialogos.Pedidos().empty());   // asked silently
}

TEST_F(PrepararFormularioTeste, StateIsSavedAndRestoredPerUser) {
  QPointer<tcadTeste> f = new tcadTeste;
  Componente<QAction>(f, "miOrdemnom")->trigger();
  f->p->Locate("nom", "Carla");
  const QString cod = f->p->FieldByName("cod")->AsString();
  Fechar(f);
  ASSERT_TRUE(f.isNull());
  EXPECT_EQ(LerConfig("p.CodigoAtual"), cod);
  EXPECT_EQ(LerConfig("p.IndexFieldNames"), "nom");
  EXPECT_EQ(LerConfig("miOrdemnom"), "1");
  EXPECT_EQ(LerConfig("miOrdemcod"), "0");

  tcadTeste outro;
  EXPECT_EQ(outro.p->IndexFieldNames(), "nom");
  EXPECT_EQ(Nome(outro.p), "Carla");
  EXPECT_TRUE(Componente<QAction>(&outro, "miOrdemnom")->isChecked());
  // Another user starts from the designed state.
  Pg.gCodUsuario = "2";
  tcadTeste deOutroUsuario;
  EXPECT_EQ(deOutroUsuario.p->IndexFieldNames(), "cod");
  EXPECT_EQ(Nome(deOutroUsuario.p), "Ana");
}

TEST_F(PrepararFormularioTeste, ClosingPostsAPendingEdit) {
  QPointer<tcadTeste> f = new tcadTeste;
  f->p->Edit();
  f->p->FieldByName("cid")->SetAsString("Caruaru");
  Fechar(f);
  EXPECT_EQ(Contar("select count(*) from cadteste where cid = 'Caruaru'"), 1);
}

// Components with Tag 1 keep their state; a trimmed edit text loses its key.
TEST_F(PrepararFormularioTeste, TaggedComponentsComeBack) {
  class tcadEstado : public TForm {
  public:
    tcadEstado() {
      setObjectName("cadEstado");
      marcado = new QCheckBox(this);
      marcado->setObjectName("cbAtivos");
      ::SetTag(marcado, 1);
      texto = new QLineEdit(this);
      texto->setObjectName("ePesquisa");
      ::SetTag(texto, 1);
      paginas = new QTabWidget(this);
      paginas->setObjectName("pcDados");
      ::SetTag(paginas, 1);
      for (int i = 0; i < 3; ++i) paginas->addTab(new QWidget, QString::number(i));
      paginas->setCurrentIndex(1);
      semTag = new QLineEdit(this);
      semTag->setObjectName("eLivre");
      PrepararFormulario(*this);
    }
    QCheckBox* marcado;
    QLineEdit* texto;
    QTabWidget* paginas;
    QLineEdit* semTag;
  };
  GravarConfig("cbAtivos", "1", "cadEstado.1");
  GravarConfig("ePesquisa", " Recife ", "cadEstado.1");
  {
    tcadEstado f;
    EXPECT_TRUE(f.marcado->isChecked());
    EXPECT_EQ(f.texto->text(), "Recife");
    EXPECT_EQ(f.paginas->currentIndex(), 0);   // nothing saved: the first page
    EXPECT_EQ(LerConfig("ePesquisa", "cadEstado.1"), "<ausente>");
    f.texto->setText("Natal");
    f.paginas->setCurrentIndex(2);
    f.semTag->setText("x");
    TCloseAction acao = TCloseAction::caHide;
    SalvarEstadoFormulario(f, acao);
    EXPECT_EQ(acao, TCloseAction::caFree);
  }
  EXPECT_EQ(LerConfig("ePesquisa", "cadEstado.1"), "Natal");
  EXPECT_EQ(LerConfig("pcDados", "cadEstado.1"), "2");
  EXPECT_EQ(LerConfig("eLivre", "cadEstado.1"), "<ausente>");
  // Without a data source no record position is kept.
  EXPECT_EQ(LerConfig("p.CodigoAtual", "cadEstado.1"), "<ausente>");
  tcadEstado f;
  EXPECT_EQ(f.paginas->currentIndex(), 2);
}

// A lookup asks for the register to insert the text typed in it; closing
// the register hands the value back.
TEST_F(PrepararFormularioTeste, LookupOpensTheRegisterInsertingAndGetsTheValueBack) {
  Pg.gAbrirQuem = "cadTeste";
  Pg.gAbrirInserir = true;
  Pg.gCampoProcurado = "cadteste.nom;cod";
  Pg.gValorProcurado = "Dora";
  QPointer<tcadTeste> f = new tcadTeste;
  EXPECT_TRUE(Pg.gAbrirQuem.isEmpty());
  ASSERT_EQ(f->p->State(), TDataSetState::dsInsert);
  EXPECT_EQ(Nome(f->p), "Dora");
  EXPECT_EQ(Pg.gCampoUsadoFind, "cadteste.nom;cod");
  EXPECT_TRUE(Pg.gCampoProcurado.isEmpty());
  f->p->FieldByName("cid")->SetAsString("Natal");
  Pg.gValorProcurado.clear();
  Fechar(f);
  EXPECT_EQ(Contar("select count(*) from cadteste where nom = 'Dora'"), 1);
  EXPECT_EQ(Pg.gValorProcurado, "Dora");
  EXPECT_TRUE(Pg.gFechouCadastro);
  EXPECT_FALSE(Pg.gAbrirInserir);
}

// "Inserir" on a lookup with nothing typed: the new record starts empty and
// its value still goes back, so the lookup shows what was registered.
TEST_F(PrepararFormularioTeste, LookupInsertingWithNothingSearchedGetsTheNewValueBack) {
  Pg.gCampoUsadoFind = "cid";   // left by an earlier lookup
  Pg.gAbrirQuem = "cadTeste";
  Pg.gAbrirInserir = true;
  Pg.gCampoProcurado = "cadteste.nom;cod";
  Pg.gValorProcurado.clear();
  QPointer<tcadTeste> f = new tcadTeste;
  ASSERT_EQ(f->p->State(), TDataSetState::dsInsert);
  EXPECT_EQ(Nome(f->p), "");
  EXPECT_EQ(Pg.gCampoUsadoFind, "cadteste.nom;cod");
  EXPECT_TRUE(Pg.gCampoProcurado.isEmpty());
  f->p->FieldByName("nom")->SetAsString("Eva");
  Fechar(f);
  EXPECT_EQ(Contar("select count(*) from cadteste where nom = 'Eva'"), 1);
  EXPECT_EQ(Pg.gValorProcurado, "Eva");
  EXPECT_TRUE(Pg.gFechouCadastro);
}

TEST_F(PrepararFormularioTeste, LookupWithoutInsertLeavesTheSearchToTheActivation) {
  Pg.gAbrirQuem = "cadTeste";
  Pg.gCampoProcurado = "nom";
  Pg.gValorProcurado = "Carla";
  tcadTeste f;
  EXPECT_TRUE(Pg.gAbrirQuem.isEmpty());
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Pg.gCampoProcurado, "nom");
  EXPECT_TRUE(Pg.gCampoUsadoFind.isEmpty());
}

// Down on the last field of a new record, per the options (the key handler
// is the shared one; the options come from the set-up).
TEST_F(PrepararFormularioTeste, DownOnTheLastFieldPostsOrInsertsPerTheOptions) {
  struct {
    const char* confirmar;
    const char* inserir;
    TDataSetState estado;
    int gravados;
  } casos[] = {
      {"1", "0", TDataSetState::dsBrowse, 1},
      {"1", "1", TDataSetState::dsInsert, 1},
      {"0", "0", TDataSetState::dsInsert, 0},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.confirmar) + c.inserir);
    GravarConfig("ConfirmarAposUltimo", c.confirmar);
    GravarConfig("InserirAposUltimo", c.inserir);
    tcadTeste f;
    f.OnKeyDown = TratarTeclasFormulario;
    f.show();
    f.nav->Insert();
    const QString nome = QString("Novo%1").arg(++n);
    f.DBEdit2->setFocus();
    QTest::keyClicks(f.DBEdit2, nome);
    f.DBEdit3->setFocus();
    QTest::keyClick(f.DBEdit3, Qt::Key_Down);
    EXPECT_EQ(f.p->State(), c.estado);
    EXPECT_EQ(Contar("select count(*) from cadteste where nom = '" + nome + "'"), c.gravados);
    if (f.p->State() != TDataSetState::dsBrowse) f.p->Cancel();
  }
}
