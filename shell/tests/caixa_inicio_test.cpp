// test-label: db
// What the start-up decides about the cash desk: the cash-export gate, the
// cash terminal and its fiscal printer, the default cash account.
#include <gtest/gtest.h>

#include <vector>

#include "login_base.h"
#include "shell/caixa_inicio.h"
#include "shell/menu_principal_acoes.h"
#include "testsupport/modulos_teste.h"

namespace {
const QDate Hoje(2024, 3, 15);

class CaixaInicioTeste : public LoginBase {
protected:
  void SetUp() override {
    LoginBase::SetUp();
    Relogio::DefinirAgora([] { return QDateTime(Hoje, QTime(9, 0)); });
    Pg.gCodUsuario = "1";
    ControlarAcesso = true;
  }
  void TearDown() override {
    ControlarAcesso = false;
    Relogio::DefinirAgora({});
    DefinirMovimentaCaixa(true);
    TerminalCaixaAtivo = false;
    PortaImpressoraFiscal.clear();
    LoginBase::TearDown();
  }
  // A key of the catalogue with its default for every user.
  void Direito(const QString& cad, int valdef) {
    conexao->ExecSQL("insert into cadastro (mod, cad, des, valdef) values ('Teste', $1, $1, $2)", {cad, valdef});
    LiberarConsultasPermissao();
  }
  ModulosTeste modulos_;
};

struct Venda {
  int diasAtras;
  int exportou;
};

struct CasoExportacao {
  const char* nome;
  bool vendas;
  bool comColuna;
  std::vector<Venda> vendasGravadas;   // in key order
  int movSemExpCai;                    // default of the right
  bool aberto;
};

TEST_F(CaixaInicioTeste, VendasNaoExportadasDeDiasAnterioresFechamOCaixa) {
  const CasoExportacao casos[] = {
      {"nenhuma venda", true, true, {}, 0, true},
      {"ontem exportada", true, true, {{1, 1}}, 0, true},
      {"ontem não exportada", true, true, {{1, 0}}, 0, false},
      {"hoje não exportada", true, true, {{0, 0}}, 0, true},
      {"a última em chave é de hoje", true, true, {{3, 0}, {0, 0}}, 0, true},
      {"a última não exportada é antiga", true, true, {{3, 0}, {0, 1}}, 0, false},
      {"com o direito MovSemExpCai", true, true, {{1, 0}}, 1, true},
      {"sem o módulo de vendas", false, true, {{1, 0}}, 0, true},
      {"tabela sem Exportou", true, false, {{1, 0}}, 0, true},
  };
  Direito("MovSemExpCai", 0);
  for (const CasoExportacao& c : casos) {
    SCOPED_TRACE(c.nome);
    Executar("drop table if exists pedsai");
    Executar(c.comColuna ? "create table pedsai (cod serial primary key, dat date, exportou integer)"
                         : "create table pedsai (cod serial primary key, dat date)");
    for (const Venda& v : c.vendasGravadas) {
      const QString dat = Hoje.addDays(-v.diasAtras).toString(Qt::ISODate);
      if (c.comColuna)
        conexao->ExecSQL("insert into pedsai (dat, exportou) values ($1, $2)", {dat, v.exportou});
      else
        conexao->ExecSQL("insert into pedsai (dat) values ($1)", {dat});
    }
    conexao->ExecSQL("update cadastro set valdef = $1 where cad = 'MovSemExpCai'", {c.movSemExpCai});
    LiberarConsultasPermissao();
    RegCli.Cadastro[EmpresaAtual].Vendas = c.vendas;
    DefinirMovimentaCaixa(!c.aberto);   // the check must set it either way
    ConferirExportacaoCaixa();
    if (!c.aberto) dialogos.EsperarMensagem("Caixa anterior não foi exportado", 1);
    EXPECT_EQ(MovimentaCaixa(), c.aberto);
  }
}

TEST_F(CaixaInicioTeste, SemATabelaDeVendasOCaixaFicaAberto) {
  Direito("MovSemExpCai", 0);
  RegCli.Cadastro[EmpresaAtual].Vendas = true;
  DefinirMovimentaCaixa(false);
  ConferirExportacaoCaixa();
  EXPECT_TRUE(MovimentaCaixa());
}

struct CasoTerminal {
  const char* nome;
  bool terminalCaixa;
  int movCai;
  const char* computador;
  int cup;
  bool ativo;
  const char* porta;
};

TEST_F(CaixaInicioTeste, TerminalCaixaEPortaDaImpressoraFiscal) {
  Executar("create table if not exists caixa (cod serial primary key, nomcom character(25), cup integer, porcup character(10))");
  Direito("MovCai", 1);
  const CasoTerminal casos[] = {
      {"este computador imprime cupom", true, 1, "CAIXA1", 1, true, "COM2"},
      {"este computador sem cupom", true, 1, "CAIXA1", 0, true, ""},
      {"outro computador", true, 1, "CAIXA9", 1, true, ""},
      {"sem direito a MovCai", true, 0, "CAIXA1", 1, false, ""},
      {"não é terminal de caixa", false, 1, "CAIXA1", 1, false, ""},
  };
  Pg.gNomeComputador = "CAIXA1";
  for (const CasoTerminal& c : casos) {
    SCOPED_TRACE(c.nome);
    Executar("delete from caixa");
    conexao->ExecSQL("insert into caixa (nomcom, cup, porcup) values ($1, $2, 'COM2')", {c.computador, c.cup});
    conexao->ExecSQL("update cadastro set valdef = $1 where cad = 'MovCai'", {c.movCai});
    LiberarConsultasPermissao();
    RegCli.Cadastro[EmpresaAtual].TerminalCaixa = c.terminalCaixa;
    TerminalCaixaAtivo = false;
    PortaImpressoraFiscal.clear();
    ConferirTerminalCaixa();
    EXPECT_EQ(TerminalCaixaAtivo, c.ativo);
    EXPECT_EQ(PortaImpressoraFiscal, c.porta);
  }
}

TEST_F(CaixaInicioTeste, TerminalSemTabelaCaixa) {
  Executar("drop table if exists caixa");   // a database from before the desks
  Direito("MovCai", 1);
  RegCli.Cadastro[EmpresaAtual].TerminalCaixa = true;
  ConferirTerminalCaixa();
  EXPECT_TRUE(TerminalCaixaAtivo);
  EXPECT_EQ(PortaImpressoraFiscal, "");
}

struct CasoConta {
  const char* nome;
  int antes;
  bool comAtivo;
  int mov1, mov2;       // defaults of the rights CadCc.Mov-1 and -2
  int ativo2;           // -1: empty
  int depois;
};

TEST_F(CaixaInicioTeste, ContaCaixaPadraoEscolhidaPelosDireitos) {
  const CasoConta casos[] = {
      {"a última permitida", -1, false, 1, 0, 1, 1},
      {"as duas permitidas: a última", -1, false, 1, 1, 1, 2},
      {"nenhuma permitida", -1, false, 0, 0, 1, -1},
      {"a conta 2 inativa", -1, true, 1, 1, 0, 1},
      {"a conta 2 sem ativo preenchido", -1, true, 1, 1, -1, 2},
      {"conta já configurada", 5, false, 1, 1, 1, 5},
  };
  Direito("CadCc", 1);
  Direito("CadCc.Mov-1", 0);
  Direito("CadCc.Mov-2", 0);
  Direito("CadCc.Mov-3", 1);
  for (const CasoConta& c : casos) {
    SCOPED_TRACE(c.nome);
    Executar("drop table if exists cc");
    Executar(QString("create table cc (cod integer primary key, uticai smallint%1)").arg(c.comAtivo ? ", ativo integer" : ""));
    Executar("insert into cc (cod, uticai) values (1, 1), (2, 1), (3, 0)");
    if (c.comAtivo)
      conexao->ExecSQL("update cc set ativo = case when cod = 2 then $1 else 1 end", {c.ativo2 < 0 ? QVariant() : c.ativo2});
    conexao->ExecSQL("update cadastro set valdef = $1 where cad = 'CadCc.Mov-1'", {c.mov1});
    conexao->ExecSQL("update cadastro set valdef = $1 where cad = 'CadCc.Mov-2'", {c.mov2});
    LiberarConsultasPermissao();
    ContaCaixaPadrao = c.antes;
    DefinirCaixaPadrao();
    EXPECT_EQ(ContaCaixaPadrao, c.depois);
  }
}
}  // namespace
