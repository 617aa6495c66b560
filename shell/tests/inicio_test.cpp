// test-label: db
// The start-up: the permission catalogue it seeds, and one whole run from an
// empty database to the main window, then the log-off on closing it.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/cadusu.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/estado_janela.h"
#include "shell/inicio.h"
#include "shell/telas_inicio.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"
#include "foundation/db/tests/qstring_gtest.h"


namespace {
class tcadInicioTeste : public TForm {
public:
  using TForm::TForm;
};


class InicioTeste : public BancoTeste {
protected:
  PastaTeste pasta;
  DialogosRoteiro dialogos;
  ModulosTeste modulos_;

  void SetUp() override {
    BancoTeste::SetUp();
    modulos_->Vendas = true;
  }
  void TearDown() override {
    Pg.gCodUsuario.clear();
    Pg.gUsuario.clear();
    LiberarConsultasPermissao();
    BancoTeste::TearDown();
  }
  void CriarTabelas() {
    IncorporarArquivosIni("Fin");
    ConferirTabelas("", true, nullptr, nullptr, "");
  }
};

TEST_F(InicioTeste, SemearDuasVezesNaoGravaNaSegunda) {
  CriarTabelas();
  Executar("insert into usuario (usu, log, sen) values ('Ana', 'ana', 'x'), ('Bia', 'bia', 'y')");
  Executar("insert into categori (cat) values ('Matriz')");
  Executar("insert into cc (codban, age, cc) values (1, '123', '456')");
  Executar("insert into cencus (cencus) values ('Loja')");
  const QStringList linhas = LinhasPermissao();

  const int primeira = SemearCatalogoPermissoes(linhas);
  const long long comandos = conexao->ComandosEnviados();
  EXPECT_EQ(SemearCatalogoPermissoes(linhas), 0);
  EXPECT_GT(primeira, 400);
  // The second start only reads: the catalogue, the three source tables
  // and one grant statement per company that inserts nothing.
  EXPECT_LT(conexao->ComandosEnviados() - comandos, 20);

  EXPECT_EQ(Valor("select valdef from cadastro where cad = 'CadPedSai.ImpSemConPag'"), "1");   // "'1"
  EXPECT_EQ(Valor("select coalesce(valdef::text, 'nulo') from cadastro where cad = 'CadCli'"), "nulo");
  EXPECT_EQ(Valor("select count(*) from cadastro where cad = 'CadReqMat'"), "1");             // listed twice
  EXPECT_EQ(Valor("select valdef from cadastro where cad = 'CadPed.GerVarPro'"), "0");
  // A key outside the module lists goes under the module of its menu.
  EXPECT_EQ(Valor("select mod || '/' || valdef from cadastro where cad = 'CadAluApa'"), "Hotel/1");
  EXPECT_EQ(Valor("select valdef from cadastro where cad = 'rel_nota'"), "1");
  EXPECT_EQ(Valor("select mod || '/' || valdef from cadastro where cad = 'cadConPag.Exc'"), "Outros/1");
  EXPECT_EQ(Valor("select des from cadastro where cad = 'CadCc.Mov-1'"), "(1) Ban001 Age123 CC456");
  EXPECT_EQ(Valor("select valdef from cadastro where cad = 'CadCenCus.Mov-1'"), "0");
  EXPECT_EQ(Valor("select count(*) from acesso a join cadastro c on c.cod = a.codcad "
                  "where c.cad = 'CadCat.Mov-1' and a.lib = 1"),
            "2");
}

// A first start writes the catalogue's hundreds of keys in a few statements;
// a key the server refuses is left out alone and the rest still goes in.
TEST_F(InicioTeste, PrimeiraSemeaduraEmPoucosComandosEChaveRecusadaFicaSo) {
  CriarTabelas();
  const QStringList linhas = LinhasPermissao();
  long long antes = conexao->ComandosEnviados();
  const int todas = SemearCatalogoPermissoes(linhas);
  EXPECT_GT(todas, 400);
  EXPECT_LT(conexao->ComandosEnviados() - antes, 30);

  Executar("delete from cadastro");
  Executar("create function recusar_chave() returns trigger language plpgsql as $$ begin "
           "if new.cad = 'CadCli' then raise exception 'recusada'; end if; return new; end $$");
  Executar("create trigger recusar before insert on cadastro for each row execute function recusar_chave()");
  EXPECT_EQ(SemearCatalogoPermissoes(linhas), todas - 1);
  EXPECT_EQ(Valor("select count(*) from cadastro where cad = 'CadCli'"), "0");
  EXPECT_EQ(Valor("select count(*) from cadastro"), QString::number(todas - 1));
  EXPECT_EQ(Valor("select valdef from cadastro where cad = 'CadPedSai.ImpSemConPag'"), "1");
}

// A caption someone gave a key stays; the area follows the lists; the
// default never changes.
TEST_F(InicioTeste, LegendaDadaFicaAreaEhReescritaMasOPadraoNao) {
  CriarTabelas();
  Executar("insert into cadastro (mod, cad, des, valdef) values ('Velho', 'TroEmp', 'Outra', 1)");
  SemearCatalogoPermissoes(LinhasPermissao());
  EXPECT_EQ(Valor("select mod || '/' || trim(des) || '/' || valdef from cadastro where cad = 'TroEmp'"),
            "Geral/Outra/1");
}

TEST_F(InicioTeste, SemVendasNenhumaChaveComercial) {
  CriarTabelas();
  RegCli.Cadastro[EmpresaAtual].Vendas = false;
  SemearCatalogoPermissoes(LinhasPermissao());
  EXPECT_EQ(Valor("select count(*) from cadastro where cad like 'CadPedSai%'"), "0");
  EXPECT_EQ(Valor("select count(*) from cadastro where cad = 'CadUsu'"), "1");
}

TEST_F(InicioTeste, TodaChaveDeFormularioRegistradoEhSemeada) {
  CriarTabelas();
  RegistrarFormulario<tcadInicioTeste>("tcadInicioTeste");
  SemearCatalogoPermissoes(LinhasPermissao());
  const QStringList registrados = FormulariosRegistrados();
  ASSERT_TRUE(registrados.contains("tcadInicioTeste", Qt::CaseInsensitive));
  for (const QString& classe : registrados)
    EXPECT_EQ(Valor("select count(*) from cadastro where lower(cad) = lower('" + classe.mid(1) + "')"), "1") << classe.toStdString();
}

// The generic registers the menu opens answer to "cad" + table: every
// table of the dictionary's table menu (as the file holds it at this start)
// and every designed row of one has its key and rights, granted; a key a
// module list already gives keeps that list's area and default, and a
// second start writes nothing.
TEST_F(InicioTeste, TodaTabelaDoMenuTemSuasChaves) {
  CriarTabelas();
  TIni(QStringLiteral("\\ini\\tabelas.ini")).WriteString("tabelas", "tipmar", "Tipo de Marketing|Tipos1");
  const QStringList linhas = LinhasPermissao();
  SemearCatalogoPermissoes(linhas);
  for (const char* chave : {"cadtipmar", "cadtipmar.Ins", "cadtipmar.Alt", "cadtipmar.Exc", "cadDemResExe",
                            "cadDemResExe.Exc", "cadApa", "cadModalida.Ins"})
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cadastro where lower(cad) = lower('%1') and valdef = 1").arg(chave)), "1")
        << chave;
  EXPECT_EQ(Valor("select mod from cadastro where cad = 'cadtipmar'"), "Cadastros");
  EXPECT_EQ(Valor("select mod from cadastro where cad = 'CadApa'"), "Cadastros");
  EXPECT_EQ(Valor("select count(*) from cadastro where lower(cad) = 'cadpadpar'"), "1");
  EXPECT_EQ(SemearCatalogoPermissoes(linhas), 0);
}

// The insert, change and delete rights of the production registers whose
// navigator checks its form's key reach an installation that an older
// start seeded without them: its next start adds them, granted.
TEST_F(InicioTeste, DireitosDosCadastrosChegamAInstalacaoJaSemeada) {
  CriarTabelas();
  modulos_->Producao = true;
  SemearCatalogoPermissoes(LinhasPermissao());
  const QString chaves = QStringLiteral("'caddetmer.ins', 'caddetmer.alt', 'caddetmer.exc', 'movleietiefiope.ins', "
                                        "'movleietiefiope.alt', 'movleietiefiope.exc'");
  Executar("delete from cadastro where lower(cad) in (" + chaves + ")");
  SemearCatalogoPermissoes(LinhasPermissao());
  EXPECT_EQ(Valor("select count(*) from cadastro where lower(cad) in (" + chaves + ") and valdef = 1"), "6");
}

// The user register's tree shows each form under its module list's area by
// the caption of the menu item that opens it, also where an earlier start
// had moved the key to "Outros" under its raw text.
TEST_F(InicioTeste, ArvoreDoCadastroDeUsuariosMostraFormulariosPelaLegendaDoMenu) {
  CriarTabelas();
  modulos_->Producao = true;
  Executar("insert into cadastro (mod, cad, des, valdef) values ('Outros', 'cadPedSai', 'cadPedSai', 1)");
  SemearCatalogoPermissoes(LinhasPermissao());
  Pg.gCodUsuario = QStringLiteral("1");
  TcadUsu cadastro;
  const struct {
    const char* modulo;
    const char* legenda;
    const char* chave;
  } casos[] = {{"Comercial", "Vendas", "CadPedSai"},
               // The customers' form and the menu's own command of that caption.
               {"Cadastros", "Clientes", "CadCli,cadCliGen"},
               {"Cadastros", "Produtos", "CadMer"},
               {"Financeiro", "Receitas (Contas a Receber)", "CadRec"},
               // Registers no menu item opens by their key, and generic ones.
               {"Cadastros", "Cidades", "CadCid"},
               {"Cadastros", "Insumos", "CadIns,cadInsumo"},
               {"Cadastros", "Padrão de Parcelas", "cadPadPar"},
               // A row hidden in the menu's design still gives its caption;
               // a caption longer than the catalogue's column is shown whole.
               {"Produção", "Planejamento da Produção", "MovPlaVen"},
               {"Produção", "Leitura de Etiquetas de Produção por Funcionário", "MovLeiEtiProFun"}};
  for (const auto& c : casos) {
    const QList<QTreeWidgetItem*> modulos = cadastro.tv->findItems(c.modulo, Qt::MatchExactly);
    ASSERT_EQ(modulos.size(), 1) << c.modulo;
    QStringList chaves;
    for (int i = 0; i < modulos[0]->childCount(); ++i)
      if (modulos[0]->child(i)->text(0) == QString::fromUtf8(c.legenda)) chaves << modulos[0]->child(i)->data(0, Qt::UserRole + 1).toString().toLower();
    EXPECT_EQ(chaves.join(u','), QString(c.chave).toLower()) << c.modulo << " > " << c.legenda;
  }
  EXPECT_EQ(Valor("select count(*) from cadastro where lower(cad) = 'cadpedsai'"), "1");
  EXPECT_EQ(Valor("select mod from cadastro where cad = 'CadPedSai.VisImp'"), "Comercial");
  EXPECT_TRUE(cadastro.tv->findItems("Comervial", Qt::MatchExactly).isEmpty());
  const QList<QTreeWidgetItem*> outros = cadastro.tv->findItems("Outros", Qt::MatchExactly);
  ASSERT_EQ(outros.size(), 1);
  for (int i = 0; i < outros[0]->childCount(); ++i)
    for (const char* chave : {"cadPedSai", "cadMer", "cadRec", "cadCli"})
      EXPECT_NE(outros[0]->child(i)->data(0, Qt::UserRole + 1).toString().toLower(), QString(chave).toLower());
}

// From an empty database to the main window, then the log-off.
TEST_F(InicioTeste, DoBancoVazioAteAJanelaPrincipalEDepoisOLogoff) {
  const ParametrosConexao p = ParametrosTeste(nomeBanco);
  QFile config(pasta.Arquivo("ini/config.ini"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(QString("[geral]\r\nServer=%1\r\nDatabase=%2\r\nPorta=%3\r\n[Instalacao.0]\r\nFantasia=Loja Teste\r\n")
                   .arg(p.Servidor, p.Banco)
                   .arg(p.Porta)
                   .toUtf8());
  config.close();

  int logins = 0;
  TelasInicio anteriores = InstalarTelasInicio({[&] {
                                                  ++logins;
                                                  if (logins > 2) return false;   // the second log-off's login: cancelled
                                                  Pg.gCodUsuario = "1";
                                                  Pg.gUsuario = "Supervisor";
                                                  return true;
                                                },
                                                {}, {}});
  TConexao* doTeste = Conexao;
  QMainWindow janela;
  auto* area = new QMdiArea;
  janela.setCentralWidget(area);
  DefinirAreaMdi(area);

  ASSERT_TRUE(ExecutarInicio(janela, OpcoesInicio{pasta.Caminho(), false}));
  ASSERT_NE(Conexao, doTeste);
  EXPECT_EQ(janela.windowTitle(), "Zelkor " + QApplication::applicationName() + " - Versão 5.2 b82 28/06/2019");
  EXPECT_EQ(logins, 1);
  EXPECT_GT(Valor("select count(*) from cadastro").toInt(), 400);
  ASSERT_NE(qAcesso, nullptr);
  EXPECT_TRUE(qAcesso->Active());
  EXPECT_TRUE(qCadastro->Active());

  // One child open: the first close closes it, the window stays.
  auto* filho = new TForm;
  filho->ShowMdi(area);
  janela.show();
  EXPECT_FALSE(janela.close());
  QCoreApplication::processEvents();
  EXPECT_TRUE(area->subWindowList().isEmpty() || !area->subWindowList().first()->isVisible());
  EXPECT_EQ(logins, 1);

  // None open: log-off and the login again, which brings the configured
  // company back (the log-off forgot it).
  for (QMdiSubWindow* s : area->subWindowList()) delete s;
  Conexao->ExecSQL("delete from config where con = 'CodCatPad'");
  Conexao->ExecSQL("insert into config (con, val) values ('CodCatPad', '3')");
  EXPECT_FALSE(janela.close());
  EXPECT_EQ(logins, 2);
  EXPECT_EQ(Pg.gCodUsuario, "1");
  EXPECT_EQ(CategoriaAtual, 3);
  EXPECT_EQ(CodEstoqueAtual, 3);
  EXPECT_EQ(Pg.ArqNFe, "\\ini\\NFe3.ini");

  // Log-off again; the login cancelled, the window closes.
  EXPECT_TRUE(janela.close());
  EXPECT_EQ(logins, 3);
  EXPECT_TRUE(Pg.gCodUsuario.isEmpty());
  EXPECT_EQ(Conexao, nullptr);

  DefinirAreaMdi(nullptr);
  Conexao = doTeste;
  InstalarTelasInicio(anteriores);
}
}  // namespace
