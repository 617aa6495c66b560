// test-label: db
// The start-up with the run-value steps installed: the options, the company
// list, the menu by module, the maintenance date and the cash-export gate,
// from one run on a database prepared beforehand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>

#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/etapas_execucao.h"
#include "shell/etapas_inicio.h"
#include "shell/inicio.h"
#include "shell/menu_principal.h"
#include "shell/menu_principal_acoes.h"
#include "shell/telas_inicio.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"
#include "foundation/db/tests/qstring_gtest.h"


namespace {
class tFormEtapa : public TForm {
public:
  using TForm::TForm;
};

TEST(IncluirCategoriaAtual, AEmpresaAtualEntraQuandoAListaRestringe) {
  struct Caso {
    const char* lista;
    int atual;
    const char* esperada;
  };
  const Caso casos[] = {
      {"", 5, ""},           // every company permitted
      {"1,2", 5, "1,2,5"},
      {"1,5,7", 5, "1,5,7"},
      {"15,55", 5, "15,55,5"},   // codes compared whole
      {"-1", 5, "-1,5"},         // none permitted: the current one only
      {"1,2", 0, "1,2"},         // no current company
      {"-1", -1, "-1"},
  };
  for (const Caso& c : casos) EXPECT_EQ(IncluirCategoriaAtual(c.lista, c.atual), c.esperada) << c.lista << " " << c.atual;
}

class EtapasExecucaoTeste : public BancoTeste {
protected:
  PastaTeste pasta;
  DialogosRoteiro dialogos;

  void SetUp() override {
    BancoTeste::SetUp();
    etapas_ = EtapasInicioAtuais();
    EtapasInicioAtuais() = EtapasInicio{};
    InstalarEtapasExecucao();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 3, 15), QTime(9, 0)); });
  }
  void TearDown() override {
    EtapasInicioAtuais() = etapas_;
    Relogio::DefinirAgora({});
    Pg = tPg{};
    ControlarAcesso = false;
    CategoriaAtual = CodEstoqueAtual = ContaCaixaPadrao = 0;
    CategoriasPermitidas.clear();
    UsaCusMed = UsaImobiliaria = false;
    DefinirMovimentaCaixa(true);
    LiberarConsultasPermissao();
    BancoTeste::TearDown();
  }
  void EscreverConfig(const QString& instalacao) {
    const ParametrosConexao p = ParametrosTeste(nomeBanco);
    QFile config(pasta.Arquivo("ini/config.ini"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QString("[geral]\r\nServer=%1\r\nDatabase=%2\r\nPorta=%3\r\n[Instalacao.0]\r\n%4")
                     .arg(p.Servidor, p.Banco)
                     .arg(p.Porta)
                     .arg(instalacao)
                     .toUtf8());
  }

  ModulosTeste modulos_;  // the start-up reads every installation record
  EtapasInicio etapas_;
};

TEST_F(EtapasExecucaoTeste, UmaInicializacaoAplicaAsEtapas) {
  IncorporarArquivosIni("Fin");
  QLabel l1, l2;
  ConferirTabelas("", false, &l1, &l2, "");
  Executar("insert into usuario (cod, usu, log) values (1, 'Supervisor', 'sup')");
  Executar("insert into categori (cod, cat) values (1, 'Matriz'), (2, 'Filial'), (3, 'Depósito')");
  // Company 3 is refused to the user; the sales-export right off by default.
  Executar("insert into cadastro (mod, cad, des, valdef) values ('Cadastros', 'CadCat.Mov-3', '(3) Depósito', 0), "
           "('Geral', 'MovSemExpCai', 'MovSemExpCai', 0)");
  Executar("insert into acesso (codusu, codcad, lib) select 1, cod, 0 from cadastro where cad = 'CadCat.Mov-3'");
  Executar("insert into config (con, val) values ('CodCatPad', '3'), ('UsaCusMed', '1'), ('ConPagLimMed', '10000')");
  Executar("drop table if exists pedsai");   // a shape of its own in place of the shipped one
  Executar("create table pedsai (cod serial primary key, dat date, exportou integer)");
  Executar("insert into pedsai (dat, exportou) values ('2024-03-14', 0)");
  EscreverConfig("Fantasia=Loja\r\nVendas=1\r\nNotaFiscal=0\r\nImobiliaria=1\r\n");
  RegistrarFormulario<tFormEtapa>("TRelNotFis");

  TelasInicio anteriores = InstalarTelasInicio({[] {
                                                  Pg.gCodUsuario = "1";
                                                  Pg.gUsuario = "Supervisor";
                                                  return true;
                                                },
                                                {}, {}});
  TConexao* doTeste = Conexao;
  ControlarAcesso = true;
  QMainWindow janela;
  CriarMenuPrincipal(janela);
  ASSERT_TRUE(janela.findChild<QMenu*>("Faturamento")->menuAction()->isVisible());
  const bool iniciou = ExecutarInicio(janela, OpcoesInicio{pasta.Caminho(), false});
  InstalarTelasInicio(anteriores);

  EXPECT_TRUE(iniciou);
  EXPECT_EQ(Texto("select val from config where con = 'ConPagLimMed'"), "0;1000000;1000");
  EXPECT_EQ(Texto("select val from config where con = 'ProCorAut'"), "15/03/2024");
  EXPECT_EQ(Contar("select count(*) from config where con = 'NaoMesCom'"), 1);
  EXPECT_EQ(CategoriaAtual, 3);
  EXPECT_EQ(CodEstoqueAtual, 3);
  EXPECT_EQ(CategoriasPermitidas, "1,2,3");
  EXPECT_TRUE(UsaCusMed);
  EXPECT_TRUE(UsaImobiliaria);
  EXPECT_FALSE(janela.findChild<QMenu*>("Faturamento")->menuAction()->isVisible());
  dialogos.EsperarMensagem("Caixa anterior não foi exportado", 1);
  EXPECT_FALSE(MovimentaCaixa());

  LiberarConsultasPermissao();
  delete Conexao;
  Conexao = doTeste;
}
// The company label lFil: "cod-cat" of the company after the start-up, of
// the configured one after a new login, and of the one chosen in "Trocar de
// empresa".
TEST_F(EtapasExecucaoTeste, RotuloDaEmpresaNaPartidaNoNovoLoginENaTroca) {
  IncorporarArquivosIni("Fin");
  QLabel l1, l2;
  ConferirTabelas("", false, &l1, &l2, "");
  Executar("insert into usuario (cod, usu, log) values (1, 'Supervisor', 'sup')");   // the seeding grants him both
  Executar("insert into categori (cod, cat) values (1, 'Matriz'), (2, 'Filial')");
  Executar("insert into config (con, val) values ('CodCatPad', '1')");
  EscreverConfig("Fantasia=Loja\r\n");
  bool entra = true;
  TelasInicio anteriores = InstalarTelasInicio({[&entra] {
                                                  Pg.gCodUsuario = "1";
                                                  Pg.gUsuario = "Supervisor";
                                                  return entra;
                                                },
                                                {}, {}});
  TConexao* doTeste = Conexao;
  QMainWindow janela;
  auto* area = new QMdiArea;
  janela.setCentralWidget(area);
  DefinirAreaMdi(area);
  CriarMenuPrincipal(janela);
  const auto empresa = [&janela] { return janela.findChild<QLabel*>("lFil")->text(); };

  ASSERT_TRUE(ExecutarInicio(janela, OpcoesInicio{pasta.Caminho(), false}));
  EXPECT_EQ(empresa(), "1-Matriz");

  Conexao->ExecSQL("update config set val = '2' where con = 'CodCatPad'");
  EXPECT_FALSE(janela.close());   // the log-off, and the login again
  EXPECT_EQ(empresa(), "2-Filial");

  ControlarAcesso = false;   // "Trocar de empresa" needs the right TroEmp
  dialogos.EsperarModal("fTroEmp", [](QWidget& w) {
    w.findChild<tEditFind*>("eCodCat")->SetText("1");
    return int(mrOk);
  });
  QAction* troca = nullptr;
  for (QAction* a : janela.findChildren<QAction*>())
    if (a->text() == "Trocar de empresa") troca = a;
  ASSERT_TRUE(troca);
  troca->trigger();
  EXPECT_EQ(empresa(), "1-Matriz");

  entra = false;   // the last log-off's login is cancelled: the window closes
  EXPECT_TRUE(janela.close());
  InstalarTelasInicio(anteriores);
  DefinirAreaMdi(nullptr);
  Conexao = doTeste;
}
}  // namespace
