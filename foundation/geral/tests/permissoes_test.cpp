// test-label: db
// Permission checks against the real catalogue and grant tables, created
// from the shipped dictionary part.
#include <gtest/gtest.h>

#include <QLabel>
#include <map>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "foundation/db/tests/qstring_gtest.h"


namespace {

class PermissoesTeste : public BancoTeste {
protected:
  PastaTeste pasta;
  DialogosRoteiro dialogos;

  void SetUp() override {
    BancoTeste::SetUp();
    // A second later at every reading: log lines are keyed by the time.
    Relogio::DefinirAgora([segundos = 0]() mutable {
      return QDateTime(QDate(2024, 3, 15), QTime(10, 30, 5)).addSecs(segundos++);
    });
    IncorporarArquivosIni(QStringLiteral("Fin"));
    QLabel tabela, campo;
    ConferirTabelas(QString(), false, &tabela, &campo, QString());
    Pg = tPg{};
    Pg.gCodUsuario = QStringLiteral("5");
    ControlarAcesso = true;
    CategoriasPermitidas.clear();
  }
  void TearDown() override {
    LiberarConsultasPermissao();
    Pg = tPg{};
    ControlarAcesso = false;
    Relogio::DefinirAgora({});
    BancoTeste::TearDown();
  }

  // A catalogue row; returns its cod.
  int Direito(const QString& cad, int valdef, const QString& mod = "Cadastros", const QString& des = "") {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << "insert into cadastro (cad, valdef, mod, des) values (:cad, :valdef, :mod, :des) returning cod";
    q.SetParam("cad", cad);
    q.SetParam("valdef", valdef);
    q.SetParam("mod", mod);
    q.SetParam("des", des);
    q.Open();
    return q.FieldByName("cod")->AsInteger();
  }
  void Conceder(int codusu, int codcad, int lib) {
    conexao->ExecSQL("insert into acesso (codusu, codcad, lib) values ($1, $2, $3)", {codusu, codcad, lib});
  }
  // Lines of today's section of the error log.
  static QStringList Log() { return TPerfil("\\ini\\log.ini").ReadSectionValues("15/03/2024"); }
  static bool Registrou(const QString& chave) {
    for (const QString& linha : Log())
      if (linha.endsWith("Opção de acesso não encontrada: " + chave)) return true;
    return false;
  }
};

// ---------------------------------------------------------------- decision

struct CasoDecisao {
  const char* nome;
  const char* usuario;
  bool controlar;
  int valdef;        // -1: the key is not in the catalogue
  int libProprio;    // -1: no grant row for the user
  int libOutro;      // -1: no grant row for another user
  bool esperado;
};

const CasoDecisao casosDecisao[] = {
    {"sem usuário", "", true, 1, 1, -1, false},
    {"sem usuário, acesso livre", "", false, 1, 1, -1, false},
    {"acesso livre", "5", false, 0, 0, -1, true},
    {"acesso livre, chave ausente", "5", false, -1, -1, -1, true},
    {"padrão 1", "5", true, 1, -1, -1, true},
    {"padrão 0", "5", true, 0, -1, -1, false},
    {"padrão 1, liberação 0", "5", true, 1, 0, -1, false},
    {"padrão 0, liberação 1", "5", true, 0, 1, -1, true},
    {"padrão 1, liberação 2", "5", true, 1, 2, -1, false},
    {"liberação de outro usuário", "5", true, 1, -1, 0, true},
    {"negação de outro usuário", "5", true, 0, -1, 1, false},
    {"chave ausente", "5", true, -1, -1, -1, false},
};

// The same rule through each of the five checks: the form key and its three
// rights get the same catalogue rows and grants.
TEST_F(PermissoesTeste, RegraDeDecisaoNasCincoVerificacoes) {
  int n = 0;
  for (const CasoDecisao& caso : casosDecisao) {
    SCOPED_TRACE(caso.nome);
    const QString form = QStringLiteral("cadF%1").arg(++n);
    for (const QString& sufixo : {QString(), QString(".Ins"), QString(".Alt"), QString(".Exc")}) {
      if (caso.valdef < 0) continue;
      const int cod = Direito(form + sufixo, caso.valdef);
      if (caso.libProprio >= 0) Conceder(5, cod, caso.libProprio);
      if (caso.libOutro >= 0) Conceder(6, cod, caso.libOutro);
    }
    AbrirConsultasPermissao();
    LiberarConsultasPermissao();   // the check opens them again
    Pg.gCodUsuario = caso.usuario;
    ControlarAcesso = caso.controlar;
    const bool ausenteAvisada = caso.valdef < 0 && caso.controlar && *caso.usuario;
    if (ausenteAvisada) dialogos.EsperarMensagem("Opção de acesso não encontrada", 1);

    EXPECT_EQ(VerificarAcesso(form, false), caso.esperado);
    EXPECT_EQ(PermiteIncluir(form, false), caso.esperado);
    EXPECT_EQ(PermiteAlterar(form, false), caso.esperado);
    EXPECT_EQ(PermiteExcluir(form, false), caso.esperado);
    EXPECT_EQ(VerificarPermissao("Alt", form), caso.esperado);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Registrou(form + ".Alt"), ausenteAvisada);
    EXPECT_EQ(Registrou(form), ausenteAvisada);
    // The catalogue is read only by a check that needs it.
    EXPECT_EQ(qCadastro != nullptr && qCadastro->Active(), caso.controlar && *caso.usuario);
  }
}

TEST_F(PermissoesTeste, ChavesSemDistincaoDeMaiusculas) {
  Conceder(5, Direito("CadMer", 0), 1);
  Direito("CadMer.Alt", 1);
  Conceder(5, Direito("cadmer.exc", 1), 0);
  for (const QString& form : {QString("CadMer"), QString("cadmer"), QString("CADMER")}) {
    SCOPED_TRACE(form.toStdString());
    EXPECT_TRUE(VerificarAcesso(form, false));
    EXPECT_TRUE(PermiteAlterar(form, false));
    EXPECT_FALSE(PermiteExcluir(form, false));
  }
  EXPECT_TRUE(VerificarPermissao("ALT", "cadMer"));
  EXPECT_TRUE(Log().isEmpty());
}

TEST_F(PermissoesTeste, SupervisorSempreAbreCadastroDeUsuarios) {
  const int cadUsu = Direito("CadUsu", 0);
  Conceder(1, cadUsu, 0);
  Conceder(2, cadUsu, 0);
  Conceder(1, Direito("CadUsu.Alt", 1), 0);
  Conceder(1, Direito("CadCli", 1), 0);

  Pg.gCodUsuario = "1";
  EXPECT_TRUE(VerificarAcesso("CADUSU", true));
  EXPECT_TRUE(VerificarAcesso("cadusu", true));
  EXPECT_FALSE(VerificarAcesso("CadCli", false));          // any other key goes through the rule
  EXPECT_FALSE(PermiteAlterar("CadUsu", false));           // and so do the register's rights
  EXPECT_FALSE(VerificarPermissao("CadUsu"));

  Pg.gCodUsuario = "2";
  EXPECT_FALSE(VerificarAcesso("CadUsu", false));

  // Before any lookup: even without the catalogue key.
  conexao->ExecSQL("delete from acesso");
  conexao->ExecSQL("delete from cadastro");
  Pg.gCodUsuario = "1";
  ControlarAcesso = true;
  EXPECT_TRUE(VerificarAcesso("CadUsu", true));
  EXPECT_TRUE(Log().isEmpty());
}

// ---------------------------------------------------------------- messages

TEST_F(PermissoesTeste, MensagensDosDireitosNegados) {
  struct Caso {
    bool (*verificar)(const QString&, bool);
    const char* texto;
  } casos[] = {
      {&PermiteIncluir, "Você não tem permissão para Incluir"},
      {&PermiteAlterar, "Você não tem permissão para Alterar"},
      {&PermiteExcluir, "Você não tem permissão para Excluir"},
  };
  for (const char* sufixo : {".Ins", ".Alt", ".Exc"}) Direito(QString("CadMer") + sufixo, 0);
  for (const Caso& caso : casos) {
    dialogos.EsperarMensagem("Acesso Negado", 1);
    EXPECT_FALSE(caso.verificar("CadMer", true));
    EXPECT_FALSE(caso.verificar("CadMer", false));   // silently: nothing more shown
    ASSERT_FALSE(dialogos.Pedidos().empty());
    const auto& p = dialogos.Pedidos().back();
    EXPECT_EQ(p.titulo, "Acesso Negado");
    EXPECT_EQ(p.texto, caso.texto);
    EXPECT_EQ(p.figura, 4);
    EXPECT_EQ(p.botoes, 1);
  }
  EXPECT_EQ(dialogos.Pedidos().size(), 3u);
}

TEST_F(PermissoesTeste, MensagemDeAcessoNegadoNomeiaModuloEDescricao) {
  Direito("CadMer", 0, "Cadastros", "Mercadorias");
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  EXPECT_FALSE(VerificarAcesso("CadMer", true));
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto, "Seu usuário não tem permissão para acessar o: Cadastros > Mercadorias");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 4);
}

TEST_F(PermissoesTeste, VerificarPermissaoMostraASituacaoSoQuandoDada) {
  Direito("CadPedSai", 1, "Vendas", "Pedido de Saída");
  Direito("CadPedSai.DesForFai", 0, "Vendas", "Desconto fora da faixa");
  Direito("TroEmp", 0, "Geral", "Trocar de empresa");

  EXPECT_FALSE(VerificarPermissao("DesForFai", "CadPedSai"));   // no situation: no message
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  EXPECT_FALSE(VerificarPermissao("DesForFai", "CadPedSai", "Desconto de 30%"));
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  EXPECT_FALSE(VerificarPermissao("TroEmp", "", "Trocar de empresa"));

  ASSERT_EQ(dialogos.Pedidos().size(), 2u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto,
            "Seu usuário não tem permissão para a situação descrita abaixo:||Desconto de 30%||"
            "Permissao: Vendas > Pedido de Saída > Desconto fora da faixa");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 4);
  EXPECT_EQ(dialogos.Pedidos()[0].botoes, 1);
  EXPECT_EQ(dialogos.Pedidos()[1].texto,
            "Seu usuário não tem permissão para a situação descrita abaixo:||Trocar de empresa||"
            "Permissao: Geral > Trocar de empresa");
}

TEST_F(PermissoesTeste, ChaveAusenteNegadaAvisadaERegistrada) {
  dialogos.EsperarMensagem("Opção de acesso não encontrada", 1);
  EXPECT_FALSE(VerificarPermissao("Foo", "CadX", "situação qualquer"));
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto, "Avisar o programador.||Opção: CadX.Foo");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 1);
  EXPECT_EQ(dialogos.Pedidos()[0].botoes, 1);
  EXPECT_TRUE(Registrou("CadX.Foo"));

  // The others tell only when asked to; all of them log.
  EXPECT_FALSE(PermiteIncluir("CadY", false));
  EXPECT_FALSE(VerificarAcesso("CadZ", false));
  EXPECT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_TRUE(Registrou("CadY.Ins"));
  EXPECT_TRUE(Registrou("CadZ"));
  dialogos.EsperarMensagem("Opção de acesso não encontrada", 1);
  EXPECT_FALSE(PermiteExcluir("CadW", true));
  EXPECT_EQ(dialogos.Pedidos().back().texto, "Avisar o programador.||Opção: CadW.Exc");
}

TEST_F(PermissoesTeste, ExiFatConAusenteNegaEmSilencio) {
  EXPECT_FALSE(VerificarPermissao("ExiFatCon", "CadPedSai", "situação"));
  EXPECT_FALSE(VerificarPermissao("exifatcon", "CadNotFis"));
  EXPECT_TRUE(dialogos.Pedidos().empty());
  EXPECT_TRUE(Log().isEmpty());
  // When it is in the catalogue, the rule decides.
  Direito("CadPedSai.ExiFatCon", 1);
  ReabrirAcessos();
  LiberarConsultasPermissao();
  EXPECT_TRUE(VerificarPermissao("ExiFatCon", "CadPedSai"));
}

// ---------------------------------------------------------------- the queries

TEST_F(PermissoesTeste, ConsultasAbertasFicamAteSeremReabertas) {
  AbrirConsultasPermissao();
  ASSERT_TRUE(qAcesso && qCadastro);
  EXPECT_TRUE(qAcesso->Active());
  EXPECT_TRUE(qCadastro->Active());
  EXPECT_EQ(qAcesso->SQL.join(' ').trimmed(), "select * from acesso");
  EXPECT_EQ(qCadastro->SQL.join(' ').trimmed(), "select * from cadastro");
  Consulta* acesso = qAcesso;
  AbrirConsultasPermissao();
  EXPECT_EQ(qAcesso, acesso);   // created once

  // The catalogue is read when opened: the grant written afterwards counts
  // only after the user register reopens the grants.
  const int cod = Direito("CadMer.Alt", 1);
  LiberarConsultasPermissao();
  EXPECT_TRUE(PermiteAlterar("CadMer", false));
  Conceder(5, cod, 0);
  EXPECT_TRUE(PermiteAlterar("CadMer", false));
  ReabrirAcessos();
  EXPECT_FALSE(PermiteAlterar("CadMer", false));
}

TEST_F(PermissoesTeste, ConsultasDeUmaConexaoQueSeFoiVoltamNaAtual) {
  Direito("CadMer", 1);
  {
    auto outra = OutraConexao();
    Conexao = outra.get();
    AbrirConsultasPermissao();
    Conexao = conexao;
  }
  EXPECT_FALSE(qAcesso->Active());
  EXPECT_TRUE(VerificarAcesso("CadMer", false));
  EXPECT_EQ(qAcesso->Connection(), conexao);
  EXPECT_EQ(qCadastro->Connection(), conexao);
}

// ---------------------------------------------------------------- companies

class CategoriasTeste : public PermissoesTeste {
protected:
  void SetUp() override {
    PermissoesTeste::SetUp();
    for (int cod : {1, 2, 13}) {
      conexao->ExecSQL("insert into categori (cod, cat) values ($1, $2)", {cod, QString("Empresa %1").arg(cod)});
      mov[cod] = Direito(QString("CadCat.Mov-%1").arg(cod), 1);
    }
  }
  std::map<int, int> mov;   // company code → catalogue cod of its key
};

TEST_F(CategoriasTeste, ListaDasEmpresasLiberadas) {
  // Only user 5's own grants with lib 1 count; the default plays no part.
  Conceder(6, mov[1], 1);
  Conceder(6, mov[2], 1);
  Conceder(6, mov[13], 1);
  Conceder(5, mov[13], 0);
  EXPECT_EQ(ListarCategoriasPermitidas("5"), "-1");   // none: matches no company

  Conceder(5, mov[2], 1);
  EXPECT_EQ(ListarCategoriasPermitidas("5"), "2");

  Conceder(5, mov[1], 1);
  EXPECT_EQ(ListarCategoriasPermitidas("5"), "1,2");

  conexao->ExecSQL("update acesso set lib = 1 where codusu = 5 and codcad = $1", {mov[13]});
  EXPECT_EQ(ListarCategoriasPermitidas("5"), "");    // all of them
  EXPECT_EQ(ListarCategoriasPermitidas("6"), "");
  EXPECT_EQ(ListarCategoriasPermitidas("7"), "-1");
}

TEST_F(CategoriasTeste, ChaveDaEmpresaSemDistincaoDeMaiusculas) {
  conexao->ExecSQL("update cadastro set cad = 'cadcat.MOV-2' where cod = $1", {mov[2]});
  Conceder(5, mov[2], 1);
  EXPECT_EQ(ListarCategoriasPermitidas("5"), "2");
}

TEST_F(CategoriasTeste, SemTabelaDeEmpresasTodasPermitidas) {
  conexao->ExecSQL("drop table categori");
  EXPECT_EQ(ListarCategoriasPermitidas("5"), "");
}

TEST_F(CategoriasTeste, ListaLongaGuardaSoCodigosInteiros) {
  conexao->ExecSQL("insert into categori (cod, cat) select g, 'x' from generate_series(1000, 1299) g");
  conexao->ExecSQL("insert into cadastro (cad, valdef) select 'CadCat.Mov-' || g, 1 from generate_series(1000, 1299) g");
  conexao->ExecSQL(
      "insert into acesso (codusu, codcad, lib) select 5, k.cod, 1 from cadastro k"
      " join generate_series(1000, 1299) g on k.cad = 'CadCat.Mov-' || g");
  const QString lista = ListarCategoriasPermitidas("5");
  EXPECT_LE(lista.size(), 1000);
  const QStringList codigos = lista.split(',');
  ASSERT_EQ(codigos.size(), 200);   // 200 codes of 4 digits and their commas: 999 characters
  EXPECT_EQ(codigos.first(), "1000");
  EXPECT_EQ(codigos.last(), "1199");
}

TEST(VerificarCategoriaPermitida, Casos) {
  struct Caso {
    const char* categorias;
    const char* permitidas;
    bool obrigatoria;
    bool esperado;
    const char* mensagem;   // heading shown, nullptr: none
  } casos[] = {
      {"", "1,2", false, true, nullptr},
      {"3", "", false, true, nullptr},
      {"3", "", true, true, nullptr},
      {"", "", true, true, nullptr},
      {"", "1,2", true, false, "Categoria  não permitida"},
      {"1,13", "1,2,13", true, true, nullptr},
      {"3", "1,2,13", false, false, "Categoria 3 não permitida"},   // codes compared whole
      {"2,5,1", "1,2", false, false, "Categoria 5 não permitida"},
      {"3", "-1", false, false, "Categoria 3 não permitida"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.categorias) + " / " + caso.permitidas);
    DialogosRoteiro dialogos;
    if (caso.mensagem) dialogos.EsperarMensagem(caso.mensagem, 1);
    EXPECT_EQ(VerificarCategoriaPermitida(caso.categorias, caso.permitidas, caso.obrigatoria), caso.esperado);
    if (caso.mensagem) {
      ASSERT_EQ(dialogos.Pedidos().size(), 1u);
      EXPECT_EQ(dialogos.Pedidos()[0].titulo, caso.mensagem);
      EXPECT_EQ(dialogos.Pedidos()[0].texto, "Verificar permissões do usuário");
      EXPECT_EQ(dialogos.Pedidos()[0].figura, 4);
    }
  }
}

// ---------------------------------------------------------------- chart of accounts

class PlanoContasTeste : public PermissoesTeste {
protected:
  void SetUp() override {
    PermissoesTeste::SetUp();
    for (const char* codseq : {"1", "1.01", "1.01.003", "1.01.007", "1.010", "1.02", "2"})
      conexao->ExecSQL("insert into placon (codseq, placon) values ($1, 'x')", {QString(codseq)});
  }
  void Liberar(int codusu, const QString& codseq, int lib) {
    conexao->ExecSQL(
        "insert into usuplacon (codusu, codplacon, lib) select $1, cod, $3 from placon where codseq = $2",
        {codusu, codseq, lib});
  }
};

TEST_F(PlanoContasTeste, UsuarioSemLinhasNaoEhRestrito) {
  Liberar(6, "1", 0);
  bool restrito = false;
  EXPECT_TRUE(PermitidoPlanoContas("1.01.003,2", restrito, true));
  EXPECT_FALSE(restrito);
  EXPECT_TRUE(dialogos.Pedidos().empty());
}

TEST_F(PlanoContasTeste, CadeiaAteOPaiLiberado) {
  Liberar(5, "1.01", 1);
  bool restrito = false;
  EXPECT_TRUE(PermitidoPlanoContas("1.01.003", restrito, true));
  EXPECT_TRUE(restrito);
  EXPECT_TRUE(PermitidoPlanoContas("1.01", restrito, true));

  dialogos.EsperarMensagem("Plano de contas 1.02 não permitido", 1);
  dialogos.EsperarMensagem("Plano de contas 1.010 não permitido", 1);   // its parent is 1, not 1.01
  restrito = false;
  EXPECT_FALSE(PermitidoPlanoContas("1.01.003, 1.02,1.010", restrito, true));
  EXPECT_TRUE(restrito);
  ASSERT_EQ(dialogos.Pedidos().size(), 2u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto, "Rever as permissões do usuario");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 4);

  EXPECT_FALSE(PermitidoPlanoContas("2", restrito, false));   // silently
  EXPECT_EQ(dialogos.Pedidos().size(), 2u);
}

TEST_F(PlanoContasTeste, LinhaMaisProximaDecide) {
  Liberar(5, "1", 1);
  Liberar(5, "1.01.003", 0);
  bool restrito = false;
  dialogos.EsperarMensagem("Plano de contas 1.01.003 não permitido", 1);
  EXPECT_FALSE(PermitidoPlanoContas("1.01.003", restrito, true));
  EXPECT_TRUE(PermitidoPlanoContas("1.01.007,1.02", restrito, true));
  EXPECT_EQ(dialogos.Pedidos().size(), 1u);
}

TEST_F(PlanoContasTeste, SemTabelasNadaRestringe) {
  Liberar(5, "1", 0);
  conexao->ExecSQL("drop table usuplacon");
  bool restrito = false;
  EXPECT_TRUE(PermitidoPlanoContas("1", restrito, true));
  EXPECT_FALSE(restrito);
}

// ---------------------------------------------------------------- dictionary

TEST_F(PermissoesTeste, TabelasLidasDeOutrosSubsistemasDeclaradas) {
  for (const char* tabela : {"Categori", "Cc", "CenCus", "UsuPlaCon", "PlaCon", "vendedor"})
    EXPECT_TRUE(ExisteTabela(tabela)) << tabela;
  // The columns start-up, company choice and login read.
  conexao->ExecSQL("select cod, cat, codest, dirfil, ativo from categori");
  conexao->ExecSQL("select cod, codban, age, cc, codcat, uticai from cc");
  conexao->ExecSQL("select cod, cencus from cencus");
  conexao->ExecSQL("select cod, codusu, codplacon, lib from usuplacon");
  conexao->ExecSQL("select cod, codseq, placon, codplacon from placon");
  conexao->ExecSQL("select cod, ven, codusu from vendedor");
}

}  // namespace
