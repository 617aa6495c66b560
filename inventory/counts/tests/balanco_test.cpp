// test-label: db
// The stock count's work on the real database: codes resolved into
// readings, the conclusion that brings the stock into line with what was
// read (all of it or nothing), the reversal within two days, and counts
// kept per company.
#include <gtest/gtest.h>

#include "business/conflito_estacoes.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "inventory/counts/tests/banco_balanco.h"
#include "masterdata/products/conferencia_estoque.h"
#include "production/orders/requests/pedido_producao.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

TEST_F(BalancoBanco, CodesResolveIntoReadingsByTheirThreeLookups) {
  struct Caso {
    const char* codigo;
    bool variantes;     // sizes and colours
    int codMer;         // -1: no reading stays; 0: an unresolved reading
    bool duplicidade;
  };
  const Caso casos[] = {
      {"000012", true, 12, false},   // internal code
      {"BLU", false, 3, false},      // reference, no variants
      {"BLU", true, -1, false},      // reference with variants: not a lookup
      {"789001", true, 3, false},    // alternative code
      {"000099", true, 0, true},     // internal and alternative of the same product
      {"XYZ", true, -1, false},      // nothing
  };
  const int codBal = ReiniciarBalanco({});
  for (const Caso& c : casos) {
    SCOPED_TRACE(QString::fromLatin1(c.codigo).toStdString() + (c.variantes ? " with variants" : ""));
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = c.variantes;
    DialogosRoteiro dialogos;
    if (c.duplicidade) dialogos.EsperarMensagem("foi encontrado para mais de uma mercadoria", 1);
    const int antes = Contar("select count(*) from itebal");
    const int sinaisAntes = sinais;
    const LeituraBalanco l = Ler(codBal, QString::fromLatin1(c.codigo));
    EXPECT_EQ(l.ficou, c.codMer >= 0);
    EXPECT_EQ(Contar("select count(*) from itebal"), antes + (c.codMer >= 0 ? 1 : 0));
    if (c.codMer >= 0) {
      EXPECT_EQ(Contar(QStringLiteral("select coalesce(codmer, 0) from itebal where cod = %1").arg(l.cod)), c.codMer);
    }
    EXPECT_EQ(sinais - sinaisAntes, c.codMer > 0 ? 1 : 0);
  }
}

TEST_F(BalancoBanco, WholeShopConclusionPostsEveryDifferenceInTwoDocuments) {
  const int codBal = ReiniciarBalanco({});
  Ler(codBal, "000001", 4, "A");
  Ler(codBal, "000001", 3, "B");   // the same product in another sector: summed
  Ler(codBal, "789001", 4);        // BLU, inactive, read as many as in stock
  Ler(codBal, "000004", 2);        // CAL, inactive, no stock row
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Balanço concluído com Sucesso!", 1);
    ASSERT_TRUE(ConcluirBalanco(codBal));
  }
  EXPECT_EQ(ItensDocumento("S", codBal), "1:3@10=20 2:5@5=");
  EXPECT_EQ(ItensDocumento("E", codBal), "4:2@0=");
  EXPECT_EQ(Estoques(), "1:7/7 2:0/0 3:4/4 4:2/2");
  EXPECT_EQ(Texto("select string_agg(entsai || '|' || obs || '|' || codcat || '|' || dat, ' ' order by entsai desc) "
                  "from difest where codbal = " +
                  QString::number(codBal)),
            "S|Tinha no sistema mas não tinha na loja.|1|2026-03-10 "
            "E|Não tinha no sistema mas tinha na loja.|1|2026-03-10");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || ativo || '/' || coalesce(filtro::text, ''), ' ' order by cod) "
                  "from mercador where cod in (3, 4)"),
            "3:1/0 4:1/0");
  EXPECT_EQ(Texto("select con || ' ' || datcon || ' ' || balpar from bal where cod = " + QString::number(codBal)),
            "1 2026-03-10 0");
  EXPECT_EQ(LerConBal(), "10/03/2026 09:30");
  // The conclusion refuses to run twice.
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Não pode concluir novamente.", 1);
  EXPECT_FALSE(ConcluirBalanco(codBal));
  EXPECT_EQ(Contar("select count(*) from difest where codbal = " + QString::number(codBal)), 2);
}

TEST_F(BalancoBanco, MatchingStockGivesTwoEmptyDocuments) {
  Executar("update mercador set ativo = 1");
  Executar("delete from itedifes where codmer <> 1");
  Executar("delete from iteest where codmer <> 1");
  const int codBal = ReiniciarBalanco({});
  Ler(codBal, "000001", 10);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Balanço concluído com Sucesso!", 1);
  ASSERT_TRUE(ConcluirBalanco(codBal));
  EXPECT_EQ(Contar("select count(*) from difest where codbal = " + QString::number(codBal)), 2);
  EXPECT_EQ(Contar("select count(*) from itedifes i join difest d on d.cod = i.coddifest where d.codbal = " +
                   QString::number(codBal)),
            0);
  EXPECT_EQ(Estoques(), "1:10/10");
}

TEST_F(BalancoBanco, PartialCountBySectionListLeavesOtherSections) {
  const int codBal = ReiniciarBalanco({QStringLiteral("1,3"), {}, {}, {}, {}});
  EXPECT_EQ(LerTabelaConfig("BalPar", {}), "1,3;;;;");
  Ler(codBal, "000001", 10);
  DialogosRoteiro dialogos;
  // CAL (section 2) is refused while reading, as its internal code shows.
  dialogos.EsperarMensagem("Item CAL Calça não é da Seção:", 1);
  EXPECT_FALSE(Ler(codBal, "000004", 1).armazenada);
  dialogos.EsperarMensagem("Balanço concluído com Sucesso!", 1);
  ASSERT_TRUE(ConcluirBalanco(codBal));
  // Sections 1 and 3 examined: CAM G and BLU not read go to zero.
  EXPECT_EQ(ItensDocumento("S", codBal), "2:5@5= 3:4@4=");
  EXPECT_EQ(Estoques(), "1:10/10 2:0/0 3:0/0");
  EXPECT_EQ(Contar("select balpar from bal where cod = " + QString::number(codBal)), 1);
}

TEST_F(BalancoBanco, PartialCountWithAReadingOfAnotherSubSectionChangesNothing) {
  const int codBal = ReiniciarBalanco({{}, QStringLiteral("1"), {}, {}, {}});
  Ler(codBal, "000001", 1);
  Ler(codBal, "789001", 1);   // BLU by an alternative code: not checked while reading
  Executar("update mercador set codsubsecmer = 2 where cod = 3");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Item BLU Blusa não é da Sub-Seção: Manga curta", 1);
  EXPECT_FALSE(ConcluirBalanco(codBal));
  EXPECT_EQ(Contar("select count(*) from difest where oribal = 1"), 0);
  EXPECT_EQ(Estoques(), "1:10/10 2:5/5 3:4/4");
  EXPECT_EQ(Contar("select con from bal where cod = " + QString::number(codBal)), 0);
}

TEST_F(BalancoBanco, AFailureWhilePostingKeepsNothingAndTheCountOpen) {
  const int codBal = ReiniciarBalanco({});
  Ler(codBal, "000001", 1);
  Ler(codBal, "000004", 1);
  // The third product's item cannot be written.
  Executar("create function falha_difbal() returns trigger language plpgsql as $$ begin "
           "if new.codmer = 3 then raise exception 'disco cheio'; end if; return new; end $$");
  Executar("create trigger falha_difbal before insert on itedifes for each row execute function falha_difbal()");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("disco cheio", 1);
  EXPECT_FALSE(ConcluirBalanco(codBal));
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Erro");
  EXPECT_EQ(Contar("select count(*) from difest where oribal = 1"), 0);
  EXPECT_EQ(Estoques(), "1:10/10 2:5/5 3:4/4");
  EXPECT_EQ(Texto("select ativo from mercador where cod = 4"), "0");
  EXPECT_EQ(Texto("select con || coalesce(datcon::text, '-') from bal where cod = " + QString::number(codBal)), "0-");
  EXPECT_EQ(LerConBal(), "");
}

TEST_F(BalancoBanco, ReversalWithinTwoDaysPutsTheStockBack) {
  const int codBal = ReiniciarBalanco({});
  Ler(codBal, "000001", 7);
  Ler(codBal, "000004", 2);
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Sucesso", 1);
    ASSERT_TRUE(ConcluirBalanco(codBal));
  }
  struct Caso {
    int dias;
    bool pode;
  };
  for (const Caso c : {Caso{3, false}, Caso{2, true}}) {
    SCOPED_TRACE(c.dias);
    Hoje(kDia.addDays(c.dias));
    DialogosRoteiro dialogos;
    if (!c.pode) dialogos.EsperarMensagem("Já faz muitos dias", 1);
    EXPECT_EQ(PodeEstornarBalanco(LerBalancoAtual()), c.pode);
  }
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("O último balanço foi estornado com sucesso!", 1);
  ASSERT_TRUE(EstornarBalanco(codBal));
  EXPECT_EQ(Estoques(), "1:10/10 2:5/5 3:4/4 4:0/0");
  EXPECT_EQ(Contar("select count(*) from difest where oribal = 1"), 0);
  EXPECT_EQ(Contar("select count(*) from itedifes"), 3);
  EXPECT_EQ(Texto("select con || coalesce(datcon::text, '-') from bal where cod = " + QString::number(codBal)), "0-");
  EXPECT_EQ(LerConBal(), "");
  EXPECT_EQ(Contar("select count(*) from itebal where codbal = " + QString::number(codBal)), 2);
}

TEST_F(BalancoBanco, ReversalTakesOnlyThisCountsDocumentsAndNeedsItsRight) {
  const int primeiro = ReiniciarBalanco({});
  Ler(primeiro, "000001", 8);
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Sucesso", 1);
    ASSERT_TRUE(ConcluirBalanco(primeiro));
  }
  const int segundo = ReiniciarBalanco({});
  Ler(segundo, "000001", 8);
  Ler(segundo, "000002", 1);
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Sucesso", 1);
    ASSERT_TRUE(ConcluirBalanco(segundo));
  }
  EXPECT_EQ(Estoques(), "1:8/8 2:1/1 3:0/0");
  // A fresh installation does not grant the reversal.
  ControlarAcesso = true;
  SemearCatalogoPermissoes(LinhasPermissao());
  LiberarConsultasPermissao();
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Você não tem permissão para estornar.", 1);
    EXPECT_FALSE(PodeEstornarBalanco(LerBalancoAtual()));
  }
  conexao->ExecSQL("update cadastro set valdef = 1 where lower(cad) = lower('MovBal.Est')");
  LiberarConsultasPermissao();
  EXPECT_TRUE(PodeEstornarBalanco(LerBalancoAtual()));
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("estornado com sucesso", 1);
  ASSERT_TRUE(EstornarBalanco(segundo));
  EXPECT_EQ(Estoques(), "1:8/8 2:0/0 3:0/0");
  EXPECT_EQ(Contar("select count(*) from difest where codbal = " + QString::number(primeiro)), 2);
  EXPECT_EQ(Contar("select count(*) from difest where codbal = " + QString::number(segundo)), 0);
}

TEST_F(BalancoBanco, CountsKeptPerCompanyAndConcludedCountsRefuseReadings) {
  for (bool porEmpresa : {false, true}) {
    SCOPED_TRACE(porEmpresa);
    EmpresaEscolhidaAoEntrar = porEmpresa;
    CategoriaAtual = 2;
    const int outra = ReiniciarBalanco({});
    CategoriaAtual = 1;
    const int nossa = ReiniciarBalanco({});
    EXPECT_EQ(LerBalancoAtual().cod, nossa);
    CategoriaAtual = 1;
    Ler(nossa, "000001", 10);
    {
      DialogosRoteiro dialogos;
      dialogos.EsperarMensagem("Sucesso", 1);
      ASSERT_TRUE(ConcluirBalanco(nossa));
    }
    CategoriaAtual = 2;
    EXPECT_EQ(LerBalancoAtual().cod, porEmpresa ? outra : nossa);
    CategoriaAtual = 1;
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Esse balanco já foi concluído dia 10/03/2026. Não pode alterá-lo", 1);
    EXPECT_FALSE(Ler(nossa, "000001", 1).armazenada);
    const int cod = Contar("select cod from itebal where codbal = " + QString::number(nossa));
    dialogos.EsperarMensagem("Erro ao excluir item do balanço", 1);
    EXPECT_FALSE(ExcluirLeitura(nossa, cod));
    EXPECT_EQ(Contar("select count(*) from itebal where codbal = " + QString::number(nossa)), 1);
  }
}

TEST_F(BalancoBanco, StartDialogChecksRefusePartialCountsWithoutOrWithListedFilters) {
  struct Caso {
    FiltroBalanco filtro;
    const char* mensagem;   // empty: accepted
  };
  const Caso casos[] = {
      {{}, "É necessário informar pelos menos uma seção"},
      {{"1,2", {}, {}, {}, {}}, ""},
      {{"1", "1,2", {}, {}, {}}, "Sub-Seção por Sub-Seção"},
      {{{}, {}, "1,2", {}, {}}, "Estação por Estação"},
      {{{}, {}, {}, "3,4", {}}, "Gênero por Gênero"},
      {{{}, {}, {}, {}, "5,6"}, "Coleção por Coleção"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    DialogosRoteiro dialogos;
    if (*c.mensagem) dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    EXPECT_EQ(ValidarInicioBalanco(true, c.filtro), !*c.mensagem);
  }
  EXPECT_TRUE(ValidarInicioBalanco(false, {}));
}

TEST_F(BalancoBanco, TotalsSumTheCountAndTheSector) {
  const int codBal = ReiniciarBalanco({});
  Ler(codBal, "000001", 4, "A");
  Ler(codBal, "000002", 3, "B");
  Ler(codBal, "000012", 2, "A");
  EXPECT_EQ(TotalPecas(codBal).TextoSimples(), "9");
  EXPECT_EQ(TotalPecasSetor(codBal, "A").TextoSimples(), "6");
  EXPECT_TRUE(TemLeituras(codBal));
  DescartarBalanco(codBal);
  EXPECT_EQ(Contar("select count(*) from itebal") + Contar("select count(*) from bal"), 0);
}

// Stock rows doubled by an older version: the count sets the product's
// stock (one row left, at the count), and a second count of the same shelf
// finds nothing to correct.  Of an inactive product (not recounted) the
// oldest row, which saw every movement, is the estimate.
TEST_F(BalancoBanco, ACountOverDoubledStockRowsSettlesTheProduct) {
  Executar("drop index if exists iteest_local_produto");
  Executar("insert into iteest (codest, codmer, estest, estatu) values (3, 1, 10, 10), (3, 3, 1, 1)");
  for (int volta = 0; volta < 2; ++volta) {
    SCOPED_TRACE(volta);
    const int codBal = ReiniciarBalanco({});
    Ler(codBal, "000001", 7);
    Ler(codBal, "789001", 4);
    Ler(codBal, "000002", 5);
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Balanço concluído com Sucesso!", 1);
    ASSERT_TRUE(ConcluirBalanco(codBal));
    EXPECT_EQ(ItensDocumento("S", codBal), volta == 0 ? "1:3@10=20" : "");
    EXPECT_EQ(ItensDocumento("E", codBal), "");
    EXPECT_EQ(Estoques(), "1:7/7 2:5/5 3:4/4");
  }
}

// A sale at another workstation makes the missing stock row of a counted
// product while the conclusion posts: the conclusion waits for it, takes
// the row as it is and moves it by the difference (the sale's unit stays
// sold), instead of failing on the unique pair.
TEST_F(BalancoBanco, AStockRowMadeByASaleMeanwhileIsTakenAsItIs) {
  Executar("create unique index if not exists iteest_local_produto on iteest (codest, codmer)");
  const int codBal = ReiniciarBalanco({});
  Ler(codBal, "000001", 10);
  Ler(codBal, "000002", 5);
  Ler(codBal, "000004", 2);
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("insert into iteest (codest, codmer, estest, estatu) values (3, 4, -1, -1)");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Balanço concluído com Sucesso!", 1);
  bool concluiu = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { concluiu = ConcluirBalanco(codBal); }));
  EXPECT_TRUE(concluiu);
  EXPECT_EQ(ItensDocumento("E", codBal), "4:2@0=");
  EXPECT_EQ(Estoques(), "1:10/10 2:5/5 3:0/0 4:1/1");
  EXPECT_EQ(Contar("select count(*) from iteest where codmer = 4"), 1);
}

// A sale at another workstation has moved product 1 and goes on to make
// product 4's missing stock row while the conclusion posts.  The
// conclusion takes its rows in product order, so it waits on 1 instead of
// holding 4's new row: the sale finishes, then the conclusion, and the
// stock is the count less what the sale took.
TEST_F(BalancoBanco, AConclusionAndASaleOfTheSameProductsWaitForEachOther) {
  Executar("create unique index if not exists iteest_local_produto on iteest (codest, codmer)");
  const int codBal = ReiniciarBalanco({});
  Ler(codBal, "000001", 8);
  Ler(codBal, "000002", 5);
  Ler(codBal, "000004", 2);
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest - 1, estatu = estatu - 1 where codest = 3 and codmer = 1");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Balanço concluído com Sucesso!", 1);
  bool concluiu = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(
      *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { concluiu = ConcluirBalanco(codBal); },
      [&] { outra->ExecSQL("insert into iteest (codest, codmer, estest, estatu) values (3, 4, -1, -1)"); }));
  EXPECT_TRUE(concluiu);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(ItensDocumento("E", codBal), "4:2@0=");
  EXPECT_EQ(Estoques(), "1:7/7 2:5/5 3:0/0 4:1/1");
}

// The server aborts the count's transaction for a deadlock (a trigger
// answers as the server would, for the first n attempts).  Aborted twice,
// the user reads that another workstation is moving the same products and
// the count stays as it was; aborted once, the whole transaction runs again
// and is written once.
class ImpassesBalanco : public BalancoBanco {
protected:
  struct Caso {
    int impasses;
    bool feito;
  };
  static constexpr Caso kCasos[] = {{2, false}, {1, true}};
  // Every message answered; a case not done told with the shared text.
  static void ConferirAviso(const DialogosRoteiro& dialogos, bool feito) {
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    if (feito) return;
    ASSERT_FALSE(dialogos.Pedidos().empty());
    EXPECT_EQ(dialogos.Pedidos().back().texto, TextoConflitoEstacoes);
  }
  // Arms the trigger on `tabela` for the case's first n attempts.
  void ArmarImpasses(const char* tabela, int impasses) {
    Executar("drop sequence if exists impasses");
    Executar("create sequence impasses");
    Executar(QStringLiteral("create or replace function impasse() returns trigger language plpgsql as $$ begin "
                            "if nextval('impasses') <= %1 then raise exception 'deadlock detected' using errcode = "
                            "'40P01'; end if; return null; end $$")
                 .arg(impasses));
    Executar(QStringLiteral("create or replace trigger impasse before insert or delete on %1 for each statement "
                            "execute function impasse()")
                 .arg(QLatin1String(tabela)));
  }
  QString Situacao(int codBal) {
    return Texto(QStringLiteral("select coalesce(con, 0) || ' ' || "
                                "(select count(*) from difest where codbal = %1 and oribal = 1) from bal where cod = %1")
                     .arg(codBal));
  }
};

TEST_F(ImpassesBalanco, TheConclusionRunsOnceMoreThenSaysWhatHappened) {
  const int codBal = ReiniciarBalanco({});
  Ler(codBal, "000001", 7);
  Ler(codBal, "000004", 2);
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.impasses);
    ArmarImpasses("itedifes", c.impasses);
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem(c.feito ? "Balanço concluído com Sucesso!" : "Outra estação", 1);
    EXPECT_EQ(ConcluirBalanco(codBal), c.feito);
    ConferirAviso(dialogos, c.feito);
    EXPECT_EQ(Situacao(codBal), c.feito ? "1 2" : "0 0");
    EXPECT_EQ(Estoques(), c.feito ? "1:7/7 2:0/0 3:0/0 4:2/2" : "1:10/10 2:5/5 3:4/4");
    EXPECT_EQ(LerConBal(), c.feito ? "10/03/2026 09:30" : "");
    EXPECT_FALSE(conexao->InTransaction());
  }
}

TEST_F(ImpassesBalanco, TheReversalRunsOnceMoreThenSaysWhatHappened) {
  const int codBal = ReiniciarBalanco({});
  Ler(codBal, "000001", 7);
  Ler(codBal, "000004", 2);
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Sucesso", 1);
    ASSERT_TRUE(ConcluirBalanco(codBal));
  }
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.impasses);
    ArmarImpasses("difest", c.impasses);
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem(c.feito ? "O último balanço foi estornado com sucesso!" : "Outra estação", 1);
    EXPECT_EQ(EstornarBalanco(codBal), c.feito);
    ConferirAviso(dialogos, c.feito);
    EXPECT_EQ(Situacao(codBal), c.feito ? "0 0" : "1 2");
    EXPECT_EQ(Estoques(), c.feito ? "1:10/10 2:5/5 3:4/4 4:0/0" : "1:7/7 2:0/0 3:0/0 4:2/2");
    EXPECT_FALSE(conexao->InTransaction());
  }
}

// The production request moves the stock of its lines (an input consumed
// out, a production informed in): the recount before the conclusion counts
// those moves too, so after the count the stock is what was counted, and a
// later recount keeps it.
TEST_F(BalancoBanco, AfterAProductionMoveTheConclusionSetsTheCountedStock) {
  (*modulos)->Producao = true;
  Executar("insert into commer (codmermas, codmersla, qua) values (1, 2, 2)");
  const int pedido = Contar("insert into pedpro (datpedpro, sit) values ('2026-03-10', 1) returning cod");
  ASSERT_EQ(InserirMercadoriasPedido(pedido, {{1, Decimal(1)}}, Decimal()), QString());
  const int produto = Contar(QStringLiteral("select cod from commerpr where codmermas = %1 and niv = -1").arg(pedido));
  const int insumo = Contar(QStringLiteral("select cod from commerpr where codmermas = %1 and niv <> -1").arg(produto));
  ASSERT_EQ(BaixarInsumo(pedido, insumo, 2, "2"), ResultadoBaixa::Feita);
  ASSERT_TRUE(InformarProducao(produto, "1", "1"));
  ASSERT_EQ(Estoques(), "1:11/11 2:3/3 3:4/4");

  const int codBal = ReiniciarBalanco({});
  Ler(codBal, "000001", 5);
  Ler(codBal, "000002", 10);
  Ler(codBal, "789001", 4);
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Balanço concluído com Sucesso!", 1);
    ASSERT_TRUE(ConcluirBalanco(codBal));
  }
  EXPECT_EQ(ItensDocumento("S", codBal), "1:6@11=20");
  EXPECT_EQ(ItensDocumento("E", codBal), "2:7@3=");
  EXPECT_EQ(Estoques(), "1:5/5 2:10/10 3:4/4");
  ConferirEstoqueTodo(OpcoesConferenciaAtual());
  EXPECT_EQ(Estoques(), "1:5/5 2:10/10 3:4/4");
}

}  // namespace
