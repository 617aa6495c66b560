// test-label: db
// The record navigator over real tables: which buttons each state enables,
// what the buttons do, the user's rights asked before inserting, editing
// and deleting (from the real catalogue), the soft delete through `ativo`,
// and the find key handed to the form.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/form.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

// A register form: its class derives directly from the form class, so its
// rights are "cadProduto.Ins", ".Alt", ".Exc".  The navigator sits on a
// panel, as on the real forms' tool bars.
class tcadProduto : public TForm {
  Q_OBJECT
public:
  explicit tcadProduto(const QString& tabela) {
    p = new Tabela(this);
    p->setObjectName("p");
    p->SetConnection(Conexao);
    p->SetTableName(tabela);
    dsp = new TDataSource(this);
    dsp->setObjectName("dsp");
    dsp->SetDataSet(p);
    auto* barra = new QWidget(this);
    nav = new tNavigatorNew(barra);
    nav->setObjectName("nav");
    nav->SetDataSet(p);
    nav->SetFirstField("Nome");
    eCodigo = new TDBEdit(this);
    eCodigo->SetDataSource(dsp);
    eCodigo->SetDataField("cod");
    eNome = new TDBEdit(this);
    eNome->SetDataSource(dsp);
    eNome->SetDataField("nome");
    auto* l = new QVBoxLayout(this);
    barra->setMinimumSize(300, 25);
    l->addWidget(barra);
    l->addWidget(eCodigo);
    l->addWidget(eNome);
  }
  Tabela* p;
  TDataSource* dsp;
  tNavigatorNew* nav;
  TDBEdit* eCodigo;
  TDBEdit* eNome;
};

// A form made from a template form: the rights are still its own.
class tModeloCadastro : public TForm {
  Q_OBJECT
public:
  tModeloCadastro() { nav = new tNavigatorNew(this); }
  tNavigatorNew* nav;
};
class tcadDerivadoNav : public tModeloCadastro {
  Q_OBJECT
};

namespace {

const char* const Botoes[] = {"fFirst", "fPrior", "fNext",   "fLast",   "fInsert",
                              "fEdit",  "fPost",  "fCancel", "fDelete", "fFind"};

// The names of the enabled buttons, in the navigator's order.
QStringList Habilitados(tNavigatorNew& nav) {
  QStringList r;
  for (const char* b : Botoes)
    if (nav.findChild<QToolButton*>(b)->isEnabled()) r << b;
  return r;
}
QString Estado(tNavigatorNew& nav) { return nav.findChild<QLabel*>("fRecord")->text(); }
void Pressionar(tNavigatorNew& nav, const char* botao) { nav.findChild<QToolButton*>(botao)->click(); }

class Navegador : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    pasta = std::make_unique<PastaTeste>();
    IncorporarArquivosIni(QStringLiteral("Fin"));
    QLabel tabela, campo;
    ConferirTabelas(QString(), false, &tabela, &campo, QString());
    conexao->ExecSQL("create table produto (cod serial primary key, nome varchar(30), ativo smallint)");
    conexao->ExecSQL("insert into produto (nome, ativo) values ('Arroz', 1), ('Feijão', 1), ('Sal', null)");
    conexao->ExecSQL("drop table if exists marca");   // a shape of its own in place of the shipped one
    conexao->ExecSQL("create table marca (cod serial primary key, nome varchar(30), ativo boolean)");
    conexao->ExecSQL("insert into marca (nome, ativo) values ('Tio', true), ('Vovó', true)");
    conexao->ExecSQL("create table cor (cod serial primary key, nome varchar(30))");
    conexao->ExecSQL("insert into cor (nome) values ('Azul'), ('Verde')");
    conexao->ExecSQL("create table vazia (cod serial primary key, nome varchar(30), ativo smallint)");
    pgAnterior = Pg;
    Pg.gCodUsuario = QStringLiteral("5");
    ControlarAcesso = true;
    for (const char* direito : {"Ins", "Alt", "Exc"}) codDireito[direito] = Direito(QString("cadProduto.") + direito);
  }
  void TearDown() override {
    form.reset();
    LiberarConsultasPermissao();
    ControlarAcesso = false;
    Pg = pgAnterior;
    pasta.reset();
    BancoTeste::TearDown();
  }

  int Direito(const QString& cad) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << "insert into cadastro (cad, valdef, mod, des) values (:cad, 1, 'Cadastros', '') returning cod";
    q.SetParam("cad", cad);
    q.Open();
    return q.FieldByName("cod")->AsInteger();
  }
  void Negar(const QString& direito) {
    conexao->ExecSQL("insert into acesso (codusu, codcad, lib) values (5, $1, 0)", {codDireito[direito]});
    ReabrirAcessos();
  }
  tcadProduto& Abrir(const QString& tabela) {
    form = std::make_unique<tcadProduto>(tabela);
    form->p->Open();
    return *form;
  }
  void Mostrar() {
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  QString Texto(const QString& sql) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << sql;
    q.Open();
    return q.IsEmpty() ? QStringLiteral("<nenhuma>") : q.Fields().front()->AsString();
  }
  int Linhas(const QString& tabela) { return Texto("select count(*) from " + tabela).toInt(); }

  std::unique_ptr<PastaTeste> pasta;
  DialogosRoteiro dialogos;
  std::unique_ptr<tcadProduto> form;
  std::map<QString, int> codDireito;
  tPg pgAnterior;
};

// ------------------------------------------------------------ state table

TEST_F(Navegador, BotoesPorEstado) {
  const QStringList browseMeio{"fFirst", "fPrior", "fNext", "fLast", "fInsert", "fEdit", "fDelete", "fFind"};
  struct Caso {
    const char* nome;
    const char* tabela;
    std::function<void(Tabela&)> preparar;
    const char* estado;
    QStringList habilitados;
  };
  const Caso casos[] = {
      {"fechada", "produto", [](Tabela& p) { p.Close(); }, "Inativo", {}},
      {"no primeiro", "produto", [](Tabela& p) { p.First(); }, "Consulta",
       {"fNext", "fLast", "fInsert", "fEdit", "fDelete", "fFind"}},
      {"de volta ao primeiro", "produto", [](Tabela& p) { p.Next(); p.Prior(); }, "Consulta",
       {"fNext", "fLast", "fInsert", "fEdit", "fDelete", "fFind"}},
      {"no meio", "produto", [](Tabela& p) { p.Next(); }, "Consulta", browseMeio},
      {"no último", "produto", [](Tabela& p) { p.Last(); }, "Consulta",
       {"fFirst", "fPrior", "fInsert", "fEdit", "fDelete", "fFind"}},
      {"chegou ao último", "produto", [](Tabela& p) { p.Next(); p.Next(); }, "Consulta",
       {"fFirst", "fPrior", "fInsert", "fEdit", "fDelete", "fFind"}},
      {"vazia", "vazia", [](Tabela&) {}, "Consulta", {"fInsert", "fEdit", "fDelete", "fFind"}},
      {"alterando", "produto", [](Tabela& p) { p.Next(); p.Edit(); }, "Alteração",
       {"fFirst", "fPrior", "fNext", "fLast", "fInsert", "fPost", "fCancel", "fFind"}},
      {"alterando no primeiro", "produto", [](Tabela& p) { p.Edit(); }, "Alteração",
       {"fFirst", "fPrior", "fNext", "fLast", "fInsert", "fPost", "fCancel", "fFind"}},
      {"inserindo", "produto", [](Tabela& p) { p.Insert(); }, "Inserção", {"fInsert", "fPost", "fCancel", "fFind"}},
      {"cancelou", "produto", [](Tabela& p) { p.Next(); p.Insert(); p.Cancel(); }, "Consulta", browseMeio},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    tcadProduto& f = Abrir(c.tabela);
    c.preparar(*f.p);
    EXPECT_EQ(Estado(*f.nav), QString::fromUtf8(c.estado));
    EXPECT_EQ(Habilitados(*f.nav), c.habilitados);
  }
}

TEST_F(Navegador, SemDataSetTudoDesligado) {
  tNavigatorNew nav;
  EXPECT_EQ(Estado(nav), "Inativo");
  EXPECT_TRUE(Habilitados(nav).isEmpty());
  tcadProduto& f = Abrir("produto");
  f.nav->SetDataSet(nullptr);
  EXPECT_EQ(Estado(*f.nav), "Inativo");
  EXPECT_TRUE(Habilitados(*f.nav).isEmpty());
  f.nav->SetDataSet(f.p);
  EXPECT_EQ(Estado(*f.nav), "Consulta");
}

TEST_F(Navegador, GeometriaEAlturaDasPartes) {
  tNavigatorNew nav;
  auto* estado = nav.findChild<QLabel*>("fRecord");
  EXPECT_EQ(estado->x(), 50);
  EXPECT_GE(estado->width(), 50);
  for (const char* t : {"Consulta", "Alteração", "Inserção", "Inativo"}) {   // no state is cut
    estado->setText(QString::fromUtf8(t));
    EXPECT_GE(estado->contentsRect().width(), estado->fontMetrics().horizontalAdvance(estado->text())) << t;
  }
  const int depois = estado->geometry().right() + 1;
  EXPECT_EQ(nav.findChild<QToolButton*>("fNext")->geometry(), QRect(depois, 0, 25, 25));
  EXPECT_EQ(nav.findChild<QToolButton*>("fFind")->geometry(), QRect(depois + 7 * 25, 0, 25, 25));
  EXPECT_EQ(nav.size(), QSize(depois + 8 * 25, 25));
  EXPECT_EQ(nav.findChild<QToolButton*>("fDelete")->toolTip(), "Excluir");
  nav.show();
  nav.resize(300, 40);
  for (const char* b : Botoes) EXPECT_EQ(nav.findChild<QToolButton*>(b)->height(), 40) << b;
  EXPECT_EQ(nav.findChild<QLabel*>("fRecord")->height(), 40);
}

TEST_F(Navegador, TextoDeCadaEstadoCabeNoPainel) {
  tcadProduto& f = Abrir("produto");
  auto* painel = f.nav->findChild<QLabel*>("fRecord");
  const std::pair<const char*, std::function<void()>> estados[] = {
      {"Consulta", [&] { f.p->First(); }},
      {"Alteração", [&] { f.p->Edit(); }},
      {"Consulta", [&] { f.p->Cancel(); }},
      {"Inserção", [&] { f.p->Insert(); }},
      {"Inativo", [&] { f.p->Cancel(); f.p->Close(); }},
  };
  for (const auto& [estado, passo] : estados) {
    passo();
    ASSERT_EQ(painel->text(), QString::fromUtf8(estado));
    EXPECT_LE(QFontMetrics(painel->font()).horizontalAdvance(painel->text()), painel->contentsRect().width())
        << estado;
  }
}

// ---------------------------------------------------------------- actions

TEST_F(Navegador, MoverGravaAAlteracaoPendente) {
  tcadProduto& f = Abrir("produto");
  f.p->Edit();
  f.p->FieldByName("nome")->SetAsString("Arroz Integral");
  Pressionar(*f.nav, "fNext");
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(f.p->FieldByName("nome")->AsString(), "Feijão");
  EXPECT_EQ(Texto("select nome from produto where cod = 1"), "Arroz Integral");
  Pressionar(*f.nav, "fLast");
  EXPECT_EQ(f.p->FieldByName("nome")->AsString(), "Sal");
  Pressionar(*f.nav, "fPrior");
  EXPECT_EQ(f.p->FieldByName("nome")->AsString(), "Feijão");
  Pressionar(*f.nav, "fFirst");
  EXPECT_EQ(f.p->RecNo(), 1);
}

TEST_F(Navegador, ConfirmarECancelar) {
  tcadProduto& f = Abrir("produto");
  Pressionar(*f.nav, "fEdit");
  ASSERT_EQ(f.p->State(), TDataSetState::dsEdit);
  f.p->FieldByName("nome")->SetAsString("Arroz Tipo 1");
  Pressionar(*f.nav, "fPost");
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Texto("select nome from produto where cod = 1"), "Arroz Tipo 1");

  Pressionar(*f.nav, "fEdit");
  f.p->FieldByName("nome")->SetAsString("Descartado");
  Pressionar(*f.nav, "fCancel");
  EXPECT_EQ(f.p->FieldByName("nome")->AsString(), "Arroz Tipo 1");
  EXPECT_EQ(Texto("select nome from produto where cod = 1"), "Arroz Tipo 1");
  // Post on a browsing data set does nothing.
  f.nav->Post();
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
}

// A detail edited with the record: its pending row enables "Confirmar" and
// "Cancelar" while the record is only shown and goes before the record; a
// detail row the post refuses keeps the record in edit; a move stores it.
TEST_F(Navegador, DetalheAcompanhadoGravaAntesDoRegistro) {
  tcadProduto& f = Abrir("produto");
  Tabela cores;
  cores.SetConnection(Conexao);
  cores.SetTableName("cor");
  cores.Open();
  f.nav->AcompanharDetalhe(&cores);
  EXPECT_FALSE(Habilitados(*f.nav).contains("fPost"));
  cores.Append();
  cores.FieldByName("nome")->SetAsString("Roxo");
  EXPECT_EQ(Estado(*f.nav), "Consulta");
  EXPECT_TRUE(Habilitados(*f.nav).contains("fPost"));
  EXPECT_TRUE(Habilitados(*f.nav).contains("fCancel"));
  Pressionar(*f.nav, "fCancel");
  EXPECT_EQ(cores.State(), TDataSetState::dsBrowse);
  EXPECT_FALSE(Habilitados(*f.nav).contains("fPost"));
  EXPECT_EQ(Linhas("cor"), 2);

  Pressionar(*f.nav, "fEdit");
  f.p->FieldByName("nome")->SetAsString("Arroz Tipo 2");
  cores.Append();
  cores.FieldByName("nome")->SetAsString("Roxo");
  cores.BeforePost = [](TDataSet&) { throw tMeuErro(QStringLiteral("recusada")); };
  EXPECT_THROW(f.nav->Post(), tMeuErro);
  EXPECT_EQ(f.p->State(), TDataSetState::dsEdit);
  EXPECT_EQ(cores.State(), TDataSetState::dsInsert);
  EXPECT_EQ(Texto("select nome from produto where cod = 1"), "Arroz");
  cores.BeforePost = {};
  Pressionar(*f.nav, "fPost");
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(cores.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Texto("select nome from produto where cod = 1"), "Arroz Tipo 2");
  EXPECT_EQ(Texto("select count(*) from cor where nome = 'Roxo'"), "1");

  cores.Append();
  cores.FieldByName("nome")->SetAsString("Lilás");
  Pressionar(*f.nav, "fNext");
  EXPECT_EQ(cores.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Texto("select count(*) from cor where nome = 'Lilás'"), "1");
}

TEST_F(Navegador, InserirFocaOPrimeiroCampo) {
  tcadProduto& f = Abrir("produto");
  Mostrar();
  f.eCodigo->setFocus();
  Pressionar(*f.nav, "fInsert");
  EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.eNome->hasFocus(); }));
  f.p->FieldByName("nome")->SetAsString("Açúcar");
  // Insert again: the pending record is stored first.
  Pressionar(*f.nav, "fInsert");
  EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
  EXPECT_EQ(Texto("select count(*) from produto where nome = 'Açúcar'"), "1");
}

TEST_F(Navegador, PrimeiroCampoSemControleNaoImpedeAInsercao) {
  tcadProduto& f = Abrir("produto");
  f.nav->SetFirstField("ativo");
  Pressionar(*f.nav, "fInsert");
  EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
  EXPECT_FALSE(f.nav->FocarPrimeiroCampo());
  f.nav->SetFirstField("NOME");   // names compare without regard to case
  EXPECT_TRUE(f.nav->FocarPrimeiroCampo());
}

TEST_F(Navegador, EditarJaEditandoNaoPerguntaDeNovo) {
  tcadProduto& f = Abrir("produto");
  Negar("Alt");
  f.p->Insert();
  f.nav->Edit();   // already inserting: nothing asked, nothing changed
  EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
  EXPECT_TRUE(dialogos.Pedidos().empty());
}

// ----------------------------------------------------------------- rights

TEST_F(Navegador, SemDireitoAcessoNegadoENadaMuda) {
  struct Caso {
    const char* botao;
    const char* direito;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"fInsert", "Ins", "Você não tem permissão para Incluir"},
      {"fEdit", "Alt", "Você não tem permissão para Alterar"},
      {"fDelete", "Exc", "Você não tem permissão para Excluir"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botao);
    Negar(c.direito);
    tcadProduto& f = Abrir("produto");
    f.p->Next();
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    Pressionar(*f.nav, c.botao);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, "Acesso Negado");
    EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(f.p->RecNo(), 2);
    EXPECT_EQ(Linhas("produto"), 3);
    EXPECT_EQ(Texto("select count(*) from produto where ativo = 1"), "2");
  }
}

TEST_F(Navegador, DireitoDoFormularioDeModeloEhDoProprioFormulario) {
  conexao->ExecSQL("insert into acesso (codusu, codcad, lib) values (5, $1, 0)", {Direito("cadDerivadoNav.Ins")});
  Direito("ModeloCadastro.Ins");
  ReabrirAcessos();
  tcadDerivadoNav derivado;
  Tabela p;
  p.SetConnection(conexao);
  p.SetTableName("cor");
  p.Open();
  derivado.nav->SetDataSet(&p);
  dialogos.EsperarMensagem("Você não tem permissão para Incluir", 1);
  derivado.nav->Insert();
  EXPECT_EQ(p.State(), TDataSetState::dsBrowse);
}

// ----------------------------------------------------------------- delete

TEST_F(Navegador, ExcluirMarcaInativoOuRemove) {
  struct Caso {
    const char* tabela;
    const char* restante;   // what stays of the second row
  };
  const Caso casos[] = {
      {"produto", "0"},         // smallint ativo: 0
      {"marca", "false"},       // boolean ativo: false
      {"cor", "<nenhuma>"},     // no ativo: the row goes
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela);
    tcadProduto& f = Abrir(c.tabela);
    const int antes = Linhas(c.tabela);
    f.p->Next();
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    Pressionar(*f.nav, "fDelete");
    ASSERT_EQ(dialogos.Pendentes(), 0u);
    const DialogosRoteiro::Pedido& pedido = dialogos.Pedidos().back();
    EXPECT_EQ(pedido.titulo, "Excluindo...");
    EXPECT_EQ(pedido.figura, 2);
    EXPECT_EQ(pedido.botoes, 3);   // Sim/Não with Não focused
    const bool comAtivo = QString(c.tabela) != "cor";
    EXPECT_EQ(Texto(QString("select %1 from %2 where cod = 2").arg(comAtivo ? "ativo::text" : "cod", c.tabela)),
              c.restante);
    EXPECT_EQ(Linhas(c.tabela), comAtivo ? antes : antes - 1);
    EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  }
}

TEST_F(Navegador, ExcluirRespondendoNaoNaoMudaNada) {
  tcadProduto& f = Abrir("cor");
  dialogos.EsperarMensagem("Confirma Exclusão?", 2);
  Pressionar(*f.nav, "fDelete");
  EXPECT_EQ(Linhas("cor"), 2);
  tcadProduto& g = Abrir("produto");
  dialogos.EsperarMensagem("Confirma Exclusão?", 2);
  Pressionar(*g.nav, "fDelete");
  EXPECT_EQ(Texto("select ativo from produto where cod = 1"), "1");
}

TEST_F(Navegador, ExcluirDuranteAlteracaoGravaJuntoOInativo) {
  tcadProduto& f = Abrir("produto");
  Pressionar(*f.nav, "fEdit");
  f.p->FieldByName("nome")->SetAsString("Arroz Velho");
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  f.nav->Delete();   // the button is off while editing; the menu's entry calls it
  EXPECT_EQ(Texto("select nome || ' ' || ativo from produto where cod = 1"), "Arroz Velho 0");
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
}

TEST_F(Navegador, ExcluirDuranteInclusaoDescartaONovo) {
  tcadProduto& f = Abrir("produto");
  f.p->Insert();
  f.p->FieldByName("nome")->SetAsString("Rascunho");
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  f.nav->Delete();
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Linhas("produto"), 3);
  EXPECT_EQ(Texto("select count(*) from produto where nome = 'Rascunho'"), "0");
}

TEST_F(Navegador, ExcluirEmTabelaVaziaNaoCriaRegistro) {
  tcadProduto& f = Abrir("vazia");
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  EXPECT_THROW(f.nav->Delete(), EDatabaseError);
  EXPECT_EQ(Linhas("vazia"), 0);
}

TEST_F(Navegador, ExclusaoAlternativaSubstituiTudo) {
  tcadProduto& f = Abrir("produto");
  Negar("Exc");
  int chamadas = 0;
  f.nav->DeleteOnClickAlternativo = [&] { ++chamadas; };
  Pressionar(*f.nav, "fDelete");
  EXPECT_EQ(chamadas, 1);
  EXPECT_TRUE(dialogos.Pedidos().empty());
  EXPECT_EQ(Texto("select ativo from produto where cod = 1"), "1");
}

// ------------------------------------------------------------------- find

TEST_F(Navegador, LocalizarAcionaOAtalhoF6DoFormulario) {
  tcadProduto& f = Abrir("produto");
  int localizou = 0, teclas = 0;
  auto* localizar = new QAction(&f);
  localizar->setShortcut(QKeySequence(Qt::Key_F6));
  f.addAction(localizar);
  QObject::connect(localizar, &QAction::triggered, [&] { ++localizou; });
  f.KeyPreview = true;
  f.OnKeyDown = [&](TForm&, int&, Qt::KeyboardModifiers) { ++teclas; };
  Mostrar();
  f.eNome->setFocus();
  Pressionar(*f.nav, "fFind");
  EXPECT_EQ(localizou, 1);
  EXPECT_EQ(teclas, 0);   // the shortcut took the key
}

TEST_F(Navegador, LocalizarSemAtalhoChegaAoTratadorDeTeclas) {
  tcadProduto& f = Abrir("produto");
  std::vector<int> teclas;
  f.KeyPreview = true;
  f.OnKeyDown = [&](TForm&, int& tecla, Qt::KeyboardModifiers) { teclas.push_back(tecla); };
  Mostrar();
  f.eNome->setFocus();
  Pressionar(*f.nav, "fFind");
  EXPECT_EQ(teclas, std::vector<int>{Qt::Key_F6});
}

}  // namespace

#include "novonavi_test.moc"
