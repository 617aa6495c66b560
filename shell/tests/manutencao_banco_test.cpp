// test-label: db
// The database maintenance commands from the main menu, on fixture tables
// of products and money columns.
#include "shell/manutencao_banco.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "foundation/ui/registro.h"
#include "shell/menu_principal.h"
#include "shell/recalculo_valores.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"
#include "foundation/db/tests/qstring_gtest.h"

namespace {
// The value-recompute form with products still queued.
class TMovAtuValOcupado : public TForm {
  Q_OBJECT
  Q_PROPERTY(bool liberado MEMBER liberado)
public:
  explicit TMovAtuValOcupado(QWidget* dono = nullptr) : TForm(dono) {
    auto* codMer = new QListWidget(this);
    codMer->setObjectName("codMer");
    codMer->addItem("7");
  }
  bool liberado = true;
};

class ManutencaoBanco : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    // A small dictionary: the forced check creates "novatab" when it runs.
    QFile dicionario(pasta.Arquivo("ini/tabelas.ini"));
    ASSERT_TRUE(dicionario.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dicionario.write("[geral]\r\nconferido=1\r\n[tabelas]\r\nmercador=Mercadorias|Cadastros\r\n"
                     "novatab=Nova|Cadastros\r\nPedEnt=Pedidos|Compras\r\n"
                     "[mercador.campos]\r\ncod=integer*\r\ncodbar=character(20)\r\ncodtam=integer\r\n"
                     "codpad=integer\r\nativo=integer\r\nfiltro=integer\r\n"
                     "[novatab.campos]\r\ncod=integer*\r\nnom=character(20)\r\n"
                     "[PedEnt.campos]\r\ncod=integer*\r\ndat=date\r\ncodfor=integer\r\n");
    dicionario.close();
    conexao->ExecSQL("drop table if exists mercador, pedent");   // shapes of their own in place of the shipped ones
    conexao->ExecSQL("create table mercador (cod integer primary key, codbar character(20), codtam integer, "
                     "codpad integer, ativo integer, filtro integer)");
    conexao->ExecSQL("create table pedent (cod integer primary key, dat date, codfor integer)");
    pgAnterior = Pg;
    Pg.gCodUsuario = "1";   // with access control off, every check grants
    barra = CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    DefinirCorrigirPlanoContasParcela(nullptr);
    Pg = pgAnterior;
    BancoTeste::TearDown();
  }

  QAction* Item(const QString& legenda) {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == legenda) return a;
    ADD_FAILURE() << "sem o item " << legenda.toStdString();
    return nullptr;
  }
  void Clicar(const QString& legenda) {
    if (QAction* a = Item(legenda)) a->trigger();
  }
  bool Existe(const QString& tabela) { return Contar("select count(*) from pg_tables where tablename = '" + tabela + "'") == 1; }

  PastaTeste pasta;
  tPg pgAnterior;
  QMainWindow janela;
  QMenuBar* barra = nullptr;
  DialogosRoteiro dialogos;
};

TEST_F(ManutencaoBanco, VerificarBancoConfereEstruturaEAtualizaFiltroDosProdutos) {
  const struct {
    int cod;
    const char* codbar;
    const char* ativo;   // nullptr: empty
    int filtro;          // expected
    int ativoDepois;
  } casos[] = {
      {1, "A", "1", 0, 1},       // the lowest active code of its barcode
      {2, "A", nullptr, 1, 1},   // another active one; empty counts as active
      {3, "A", "0", 0, 1},       // inactive, its barcode has active ones: active again
      {4, "B", "0", 0, 0},       // inactive, alone
      {5, "C", nullptr, 0, 1},
      {6, "D", "0", 0, 1},
      {7, "D", "1", 0, 1},       // the lowest active code, above an inactive one
  };
  for (const auto& c : casos)
    conexao->ExecSQL("insert into mercador (cod, codbar, ativo, filtro) values ($1, $2, $3, 9)",
                     {c.cod, QString(c.codbar), c.ativo ? QVariant(QString(c.ativo).toInt()) : QVariant()});
  ASSERT_FALSE(Existe("novatab"));

  dialogos.EsperarMensagem("Banco de dados verificado.", 1);
  Clicar("Verificar Banco de Dados");

  for (const auto& c : casos) {
    SCOPED_TRACE(c.cod);
    EXPECT_EQ(Contar(QString("select filtro from mercador where cod = %1").arg(c.cod)), c.filtro);
    EXPECT_EQ(Contar(QString("select ativo from mercador where cod = %1").arg(c.cod)), c.ativoDepois);
  }
  EXPECT_TRUE(Existe("novatab"));        // the forced check ran
  EXPECT_NE(qAcesso, nullptr);           // the permission queries are open again
  EXPECT_FALSE(conexao->InTransaction());
}

// Busy, the form keeps working and the schema checks wait; idle, it is
// freed and the checks run.  The product flags are refreshed either way.
TEST_F(ManutencaoBanco, RecalculoOcupadoAdiaAsConferencias) {
  ModulosTeste modulos;
  modulos->Producao = true;
  for (bool ocupado : {true, false}) {
    SCOPED_TRACE(ocupado ? "ocupado" : "livre");
    RegistrarFormulario("TMovAtuVal", [ocupado](QWidget* dono) -> TForm* {
      auto* f = new TMovAtuValOcupado(dono);
      if (!ocupado) f->findChild<QListWidget*>("codMer")->clear();
      return f;
    });
    CriarRecalculoValores();
    ASSERT_NE(RecalculoValores(), nullptr);
    conexao->ExecSQL("delete from mercador");
    conexao->ExecSQL("insert into mercador (cod, codbar, ativo, filtro) values (1, 'A', 1, 9), (2, 'A', 1, 9)");

    // Busy, the check did not run: it is not reported as done.
    dialogos.EsperarMensagem(ocupado ? "Programa atualizando valores" : "Banco de dados verificado.", 1);
    Clicar("Verificar Banco de Dados");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    if (ocupado) {
      EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode ReIndexar");
    }
    EXPECT_EQ(Texto("select string_agg(filtro::text, ' ' order by cod) from mercador"), "0 1");
    EXPECT_EQ(Existe("novatab"), !ocupado);
    EXPECT_EQ(RecalculoValores() != nullptr, ocupado);
    delete RecalculoValores();
  }
}

TEST_F(ManutencaoBanco, RefRepetidasMarcaOMaiorCodigoUmPorRodada) {
  conexao->ExecSQL("insert into mercador (cod, codbar, codtam, codpad) values "
                   "(10, 'X', 1, 1), (11, 'X', 1, 1), (12, 'X', 1, 1), "   // three alike
                   "(13, 'Y', 1, 1), (14, 'Y', 2, 1), "                    // another size
                   "(15, 'Z', 1, 1)");
  const auto codbar = [this] {
    QStringList todos;
    for (int cod = 10; cod <= 15; ++cod) todos << Texto(QString("select trim(codbar) from mercador where cod = %1").arg(cod));
    return todos;
  };
  dialogos.EsperarMensagem("Banco de dadas atualizado", 1);
  Clicar("Corrigir Ref. Repetidas");
  EXPECT_EQ(codbar(), QStringList({"X", "X", "X*", "Y", "Y", "Z"}));
  dialogos.EsperarMensagem("Banco de dadas atualizado", 1);
  Clicar("Corrigir Ref. Repetidas");
  EXPECT_EQ(codbar(), QStringList({"X", "X*", "X*", "Y", "Y", "Z"}));
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Rotina Concluída");
}

TEST_F(ManutencaoBanco, NovaOrdemCanceladaNadaEscreveConfirmadaGravaEConfere) {
  const auto escolher = [](int resultado) {
    return [resultado](QWidget& janelaModal) {
      auto* tabelas = janelaModal.findChild<QComboBox*>("eTabInd");
      auto* campos = janelaModal.findChild<QComboBox*>("eCamInd");
      EXPECT_EQ(tabelas->count(), 3);
      tabelas->setCurrentIndex(0);
      emit tabelas->textActivated("PedEnt");
      QStringList nomes;
      for (int i = 0; i < campos->count(); ++i) nomes << campos->itemText(i);
      EXPECT_EQ(nomes, QStringList({"cod", "dat", "codfor"}));
      campos->setCurrentText("codfor");
      janelaModal.findChild<QPushButton*>(resultado == mrOk ? "bConNovInd" : "bCanNovInd")->click();
      return resultado;
    };
  };
  dialogos.EsperarModal("fNovInd", escolher(mrCancel));
  Clicar("Nova Ordem no Cadastro");
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("ini/tabger.ini")));
  EXPECT_EQ(TPerfil("\\ini\\tabelas.ini").ReadString("PedEnt.Indices", "codfor"), "");
  EXPECT_FALSE(Existe("novatab"));

  dialogos.EsperarModal("fNovInd", escolher(mrOk));
  Clicar("Nova Ordem no Cadastro");
  EXPECT_EQ(TPerfil("\\ini\\tabger.ini").ReadString("PedEnt.Indices", "codfor"), "2");
  EXPECT_EQ(TPerfil("\\ini\\tabelas.ini").ReadString("PedEnt.Indices", "codfor"), "2");
  EXPECT_TRUE(Existe("novatab"));        // the forced check of the whole dictionary
}

TEST_F(ManutencaoBanco, NovoIncrementadorConfereATabelaEOContador) {
  conexao->ExecSQL("create table semcod (nom character(10))");
  conexao->ExecSQL("drop table if exists autoinc");
  const struct {
    const char* tabela;
    int resposta;
    const char* mensagem;   // nullptr: none
  } casos[] = {
      {"mercador", 2, nullptr},                                          // not confirmed
      {"naoexiste", 1, "Tabela informada não existe"},
      {"semcod", 1, "Não existe o campo Cod na tabela informada."},
      {"Mercador", 1, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabela);
    dialogos.EsperarValor("tabela", c.resposta, c.tabela);
    if (c.mensagem) dialogos.EsperarMensagem(c.mensagem, 1);
    Clicar("Iniciar uso do Novo Incrementador");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    if (c.mensagem) {
      EXPECT_EQ(dialogos.Pedidos().back().titulo, "Erro ao iniciar autoinc");
    }
    EXPECT_EQ(Existe("autoinc"), c.mensagem == nullptr && c.resposta == 1);
  }
  EXPECT_EQ(Contar("select count(*) from information_schema.columns where table_name = 'autoinc' and "
                   "column_name in ('tabela', 'campo', 'codigo')"),
            3);
}

TEST_F(ManutencaoBanco, ExcluiSoOPrimeiroSemCodigo) {
  conexao->ExecSQL("create table antiga (cod integer, nom character(10))");
  conexao->ExecSQL("insert into antiga values (2, 'b'), (null, 'x'), (1, 'a'), (null, 'y')");
  auto tabela = std::unique_ptr<Tabela>(AbrirTabela("antiga"));
  ExcluirPrimeiroSemCodigo(*tabela);
  EXPECT_FALSE(tabela->Active());
  EXPECT_EQ(Contar("select count(*) from antiga where cod is null"), 1);
  EXPECT_EQ(Contar("select count(*) from antiga where cod is not null"), 2);
  conexao->ExecSQL("delete from antiga where cod is null");
  tabela.reset(AbrirTabela("antiga"));
  ExcluirPrimeiroSemCodigo(*tabela);
  EXPECT_EQ(Contar("select count(*) from antiga"), 2);
}

TEST_F(ManutencaoBanco, ArredondamentosSoComARotinaDoPlanoDeContas) {
  for (const char* t : {"movplaco (cod integer primary key, val numeric(15,4))",
                        "parpag (cod integer primary key, vlrpag double precision)",
                        "parrec (cod integer primary key, vlrpag numeric(15,4))",
                        "lancc (cod integer primary key, vlr numeric(15,4))", "pagar (cod integer primary key)",
                        "receber (cod integer primary key)"}) {
    const QString tabela = QString::fromLatin1(t).section(' ', 0, 0);
    conexao->ExecSQL("drop table if exists " + tabela);   // shapes of their own in place of the shipped ones
    conexao->ExecSQL(QString("create table ") + t);
  }
  FiltrarItensSemFormulario(*barra);
  EXPECT_FALSE(Item("Corrigir Arredondamentos")->isVisible());

  std::vector<std::pair<int, int>> chamadas;
  DefinirCorrigirPlanoContasParcela([&](int cod, int tipo) { chamadas.emplace_back(cod, tipo); });
  FiltrarItensSemFormulario(*barra);
  EXPECT_TRUE(Item("Corrigir Arredondamentos")->isVisible());

  conexao->ExecSQL("insert into movplaco values (1, 1.005), (2, -1.005), (3, 2.344)");
  conexao->ExecSQL("insert into parpag values (1, 10.125), (2, 0.004)");
  conexao->ExecSQL("insert into parrec values (1, 3.3351)");
  conexao->ExecSQL("insert into lancc values (1, 7.775)");
  conexao->ExecSQL("insert into pagar values (20), (10)");
  conexao->ExecSQL("insert into receber values (30)");
  dialogos.EsperarMensagem("Arredondamentos corrigidos.", 1);
  Clicar("Corrigir Arredondamentos");

  EXPECT_EQ(Texto("select string_agg(val::text, ' ' order by cod) from movplaco"), "1.0100 -1.0100 2.3400");
  EXPECT_EQ(Texto("select string_agg(vlrpag::text, ' ' order by cod) from parpag"), "10.13 0");
  EXPECT_EQ(Texto("select vlrpag::text from parrec"), "3.3400");
  EXPECT_EQ(Texto("select vlr::text from lancc"), "7.7800");
  EXPECT_EQ(chamadas, (std::vector<std::pair<int, int>>{{10, 2}, {20, 2}, {30, 3}}));
}
TEST_F(ManutencaoBanco, ComandosQueAlteramOBancoPedemDireitoProprio) {
  SemearCatalogoPermissoes(LinhasPermissao());
  Executar("insert into usuario (cod, usu, log, sen) values (2, 'Bia', 'bia', 'y')");
  ControlarAcesso = true;
  Pg.gCodUsuario = "2";
  conexao->ExecSQL("insert into mercador (cod, codbar, codtam, codpad) values (1, 'X', 1, 1), (2, 'X', 1, 1)");
  for (const char* legenda : {"Corrigir Ref. Repetidas", "Nova Ordem no Cadastro", "Iniciar uso do Novo Incrementador"}) {
    SCOPED_TRACE(legenda);
    dialogos.EsperarMensagem("Você não tem permissão", 1);   // no table prompt, no panel
    Clicar(legenda);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  EXPECT_EQ(Contar("select count(*) from mercador where codbar like '%*%'"), 0);
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("ini/tabger.ini")));
  // Granted, the same user may.
  Executar("insert into acesso (codusu, codcad, lib) select 2, cod, 1 from cadastro where cad = 'CorrigirRefRepetidas'");
  ReabrirAcessos();
  dialogos.EsperarMensagem("Banco de dadas atualizado", 1);
  Clicar("Corrigir Ref. Repetidas");
  EXPECT_EQ(Contar("select count(*) from mercador where codbar like '%*%'"), 1);
}
}  // namespace

#include "manutencao_banco_test.moc"
