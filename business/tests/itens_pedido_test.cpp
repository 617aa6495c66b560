// test-label: db
// Sales-order items on the shipped schema: the refusals, the stock that
// moves with the items, the totals and commission, the items' taxes and
// automatic returns, and the documents that come from other documents.
#include <gtest/gtest.h>

#include "business/itens_origem.h"
#include "business/itens_pedido.h"
#include "business/quadro.h"
#include "business/tests/banco_vendas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

class ItensPedido : public BancoVendas {
protected:
  // Order 10 with item 101 (product 7, 2 × 20.00) and stock 5/5 of products 7
  // and 8; items written now take codes above 200.
  void PedidoComItem(int bai = 0) {
    Preparar(QString("insert into pedsai (cod, bai, valbru, valliq) values (10, %1, 40, 40);"
                     "insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (101, 10, 7, 2, 20, 5);"
                     "insert into iteest (codest, codmer, estest, estatu) values (3, 7, 5, 5), (3, 8, 5, 5);"
                     "select setval(pg_get_serial_sequence('itepedsa', 'cod'), 200)")
                 .arg(bai));
  }
  QString Itens() {
    return Texto("select coalesce(string_agg(codmer || 'x' || quaven::float8 || '@' || valven::float8, ' ' "
                 "order by cod), '') from itepedsa where codped = 10");
  }
  QString Totais() {
    return Texto("select valbru::float8 || '/' || valliq::float8 || '/' || valcom::float8 from pedsai where cod = 10");
  }
  tTratarItemPedSai Inserir(const QString& produtos, const QString& quantidades, const QString& valor) {
    tTratarItemPedSai d;
    d.ctiAcao = 1;
    d.CodPedSai = 10;
    d.CodMer = produtos;
    d.QuaVen = quantidades;
    d.ValVen = valor;
    d.PorCom = "5";
    return d;
  }
};

struct CasoRecusa {
  const char* nome;
  const char* pedido;     // pedsai (bai, codcom, conrec); "" no order
  bool parcelaPaga;
  int acao;
  bool baixadoPode, contaPode;
  const char* mensagem;
};

const CasoRecusa CasosRecusa[] = {
    {"Baixado", "(1, 0, 0)", false, 1, false, true, "Pedido já baixado"},
    {"ComissaoGeradaNenhumaBandeiraPassa", "(1, 1, 1)", false, 3, true, true, "Pedido com Comissão já gerada"},
    {"ContaAReceberGerada", "(0, 0, 1)", false, 4, true, false, "Conta a Receber já gerada"},
    {"ParcelaPagaImpedeExcluirOPedido", "(0, 0, 1)", true, 5, true, true, "Parcelas da Conta a Receber já Paga"},
    {"PedidoInexistente", "", false, 4, true, true, "Pedido não encontrado"},
    {"ItemInexistente", "(0, 0, 0)", false, 3, true, true, "Item de Pedido não encontrado"},
};

class RecusasItens : public ItensPedido, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasItens, NadaMuda) {
  const CasoRecusa& c = GetParam();
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 5, 5)");
  if (*c.pedido) {
    Preparar(QString("insert into pedsai (cod, bai, codcom, conrec) values (10, %1);").arg(QString(c.pedido).mid(1).chopped(1)) +
             "insert into itepedsa (cod, codped, codmer, quaven, valven) values (101, 10, 7, 1, 9);"
             "insert into receber (cod, codped) values (70, 10);"
             "insert into parrec (codrec, pag) values (70, 0), (70, " + QString(c.parcelaPaga ? "1" : "0") + ")");
  }
  tTratarItemPedSai d;
  d.ctiAcao = c.acao;
  d.CodPedSai = 10;
  d.CodItePedSai = qstrcmp(c.nome, "ItemInexistente") == 0 ? 999 : 101;
  d.CodMer = "7";
  d.QuaVen = "1";
  d.BaixadoPode = c.baixadoPode;
  d.ComContaReceberPode = c.contaPode;
  EXPECT_FALSE(TratarItemPedSai(d));
  EXPECT_EQ(UltimaMensagemErro, c.mensagem);
  EXPECT_EQ(Estoques(), "7:5/5");
  EXPECT_EQ(Contar("select count(*) from itepedsa"), *c.pedido ? 1 : 0);
  EXPECT_FALSE(conexao->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Itens, RecusasItens, ::testing::ValuesIn(CasosRecusa),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ItensPedido, TotaisArredondamCadaProdutoEComissaoComFatorDeQuatroCasas) {
  Preparar("insert into pedsai (cod, pordesvis) values (10, 10);"
           "insert into itepedsa (codped, codmer, quaven, valven, porcom) values (10, 7, 3, 10, 5), (10, 8, 1, 5.557, 0), "
           "(10, 0, 9, 9, 9)");
  tTratarItemPedSai d;
  d.ctiAcao = 4;
  d.CodPedSai = 10;
  ASSERT_TRUE(TratarItemPedSai(d)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Totais(), "35.56/32.004/1.35");
}

TEST_F(ItensPedido, ValorBrutoDeUmCentavoNaoTemComissao) {
  Preparar("insert into pedsai (cod) values (10);"
           "insert into itepedsa (codped, codmer, quaven, valven, porcom) values (10, 7, 1, 0.01, 50)");
  ASSERT_TRUE(RecalcularTotaisPedSai(10));
  EXPECT_EQ(Totais(), "0.01/0.01/0");
}

TEST_F(ItensPedido, ExcluirItemDePedidoNaoBaixadoDevolveSoOEstimadoEEstornaAsDevolucoes) {
  PedidoComItem();
  (*modulos)->UtiDesVenIte = (*modulos)->MaoObrPedSai = true;
  UsarDevolucaoAutomatica = true;
  Preparar("insert into itetrode (coditepedsai, codtrodev, codmer, qua) values (101, -1, 8, 2);"
           "insert into desips (coditepedsai, des) values (101, 'x'); insert into maoobr (coditepedsai) values (101);"
           "insert into imposto (cod, imp, ope) values (1, 'ICMS', 'C');"
           "insert into imppedsa (coditepedsai, codimp, valimp) values (101, 1, 7.2);"
           "update pedsai set valimp = 7.2");
  ASSERT_TRUE(RemoverItemPedSai(101, false, false, false)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Itens(), "");
  EXPECT_EQ(Estoques(), "7:7/5 8:3/3");
  EXPECT_EQ(Totais(), "0/0/0");
  EXPECT_EQ(Texto("select (select count(*) from itetrode) + (select count(*) from desips) + "
                  "(select count(*) from maoobr) + (select count(*) from imppedsa) || ' ' || "
                  "(select valimp::float8 from pedsai)"),
            "0 0");
}

TEST_F(ItensPedido, InserirEmPedidoBaixadoComPermissaoMoveOsDoisEstoques) {
  PedidoComItem(1);
  tTratarItemPedSai d = Inserir("8", "2", "10,00");
  d.BaixadoPode = true;
  ASSERT_TRUE(TratarItemPedSai(d)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(d.CodItePedSai, Contar("select cod from itepedsa where codmer = 8"));
  EXPECT_EQ(Estoques(), "7:5/5 8:3/3");
  EXPECT_EQ(Itens(), "7x2@20 8x2@10");
  EXPECT_EQ(Totais(), "60/60/3");
}

TEST_F(ItensPedido, SomarQtdJuntaNoItemIgualEComDescricaoEscreveOutro) {
  PedidoComItem();
  (*modulos)->UtiDesVenIte = true;
  tTratarItemPedSai d = Inserir("7", "1", "20,000000");
  d.SomarQtd = true;
  ASSERT_TRUE(TratarItemPedSai(d)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(d.CodItePedSai, 101);
  d.DesIte = "Embrulhar";
  ASSERT_TRUE(TratarItemPedSai(d)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Itens(), "7x3@20 7x1@20");
  EXPECT_EQ(Texto("select des from desips where coditepedsai = " + QString::number(d.CodItePedSai)), "Embrulhar");
  EXPECT_EQ(Estoques(), "7:3/5 8:5/5");
}

TEST_F(ItensPedido, InserirGeraDevolucoesEImpostosDoItem) {
  PedidoComItem();
  (*modulos)->NotaFiscal = true;
  UsarDevolucaoAutomatica = true;
  CalcularImpostosItens = true;
  CodigoImpostoICMS = 1;
  Preparar("insert into devaut (codmermas, codmersla, qua) values (8, 7, 1);"
           "insert into mercador (cod, codclafis) values (8, '10');"
           "insert into imposto (cod, imp, ope) values (1, 'ICMS', 'C');"
           "update pedsai set codcfo = '5102', valbru = 50, valliq = 45;"
           "insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval, alides, pordif, poriva) values "
           "('5102', 1, '10', 'SP', 18, 100, 0, 0, 0)");
  tTratarItemPedSai d = Inserir("8", "2", "10");
  d.UfCli = "SP";
  ASSERT_TRUE(TratarItemPedSai(d)) << UltimaMensagemErro.toStdString();
  // 10 % discount of the order: base 2 × 9.00.
  EXPECT_EQ(Texto("select bascal::float8 || '/' || valimp::float8 from imppedsa where coditepedsai = " +
                  QString::number(d.CodItePedSai)),
            "18/3.24");
  EXPECT_EQ(Texto("select valimp::float8 from pedsai"), "3.24");
  EXPECT_EQ(Estoques(), "7:7/7 8:3/5");
}

TEST_F(ItensPedido, ProdutoSemCadastroComImpostosDesfazOEstoqueJaMovido) {
  PedidoComItem();
  (*modulos)->NotaFiscal = true;
  CalcularImpostosItens = true;
  Preparar("insert into mercador (cod, codclafis) values (7, '10')");
  tTratarItemPedSai d = Inserir("7\t8", "1\t1", "10");
  EXPECT_FALSE(TratarItemPedSai(d));
  EXPECT_EQ(UltimaMensagemErro, "Mercadoria não encontrada: 8");
  EXPECT_EQ(Estoques(), "7:5/5 8:5/5");
  EXPECT_EQ(Itens(), "7x2@20");
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(ItensPedido, ExcluirPedidoLevaItensContaAReceberEParcelas) {
  PedidoComItem();
  Preparar("update pedsai set conrec = 1;"
           "insert into receber (cod, codped) values (70, 10), (71, 11);"
           "insert into parrec (codrec, pag) values (70, 0), (70, 0), (71, 1)");
  ASSERT_TRUE(RemoverItensPedSai(10, false, true, false)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Texto("select (select count(*) from pedsai)::text || (select count(*) from itepedsa) || "
                  "(select count(*) from receber) || (select count(*) from parrec)"),
            "0011");
  EXPECT_EQ(Estoques(), "7:7/5 8:5/5");
}

TEST_F(ItensPedido, DentroDaTransacaoDoChamadorSoDesfazOProprioTrabalho) {
  PedidoComItem();
  CalcularImpostosItens = true;   // product 7 has no register row: the action fails
  conexao->StartTransaction();
  conexao->ExecSQL("insert into pedsai (cod) values (99)");
  tTratarItemPedSai d = Inserir("7", "1", "10");
  EXPECT_FALSE(TratarItemPedSai(d));
  EXPECT_TRUE(conexao->InTransaction());
  conexao->Commit();
  EXPECT_EQ(Contar("select count(*) from pedsai where cod = 99"), 1);
  EXPECT_EQ(Estoques(), "7:5/5 8:5/5");
  EXPECT_EQ(Itens(), "7x2@20");
}

// A caller that writes the order's totals by its own rule in the same
// transaction: the items and stock move as always, the totals are its own.
struct CasoTotaisChamador {
  const char* nome;
  int acao;
  bool doChamador;
  const char* totais;
  const char* itens;
};

const CasoTotaisChamador CasosTotaisChamador[] = {
    {"InserirEscreveOsTotais", 1, false, "50/50/2.5", "7x2@20 8x1@10"},
    {"InserirDeixaOsTotaisAoChamador", 1, true, "1/1/0", "7x2@20 8x1@10"},
    {"ExcluirEscreveOsTotais", 3, false, "0/0/0", ""},
    {"ExcluirDeixaOsTotaisAoChamador", 3, true, "1/1/0", ""},
};

class TotaisDoChamador : public ItensPedido, public ::testing::WithParamInterface<CasoTotaisChamador> {};

TEST_P(TotaisDoChamador, SoOsTotaisFicamComQuemPediu) {
  const CasoTotaisChamador& c = GetParam();
  PedidoComItem();
  Preparar("update pedsai set valbru = 1, valliq = 1, valcom = 0");
  tTratarItemPedSai d = Inserir("8", "1", "10");
  d.ctiAcao = c.acao;
  d.CodItePedSai = 101;
  d.TotaisDoChamador = c.doChamador;
  ASSERT_TRUE(TratarItemPedSai(d)) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Itens(), c.itens);
  EXPECT_EQ(Totais(), c.totais);
  EXPECT_EQ(Estoques(), c.acao == 1 ? "7:5/5 8:4/5" : "7:7/5 8:5/5");
}

INSTANTIATE_TEST_SUITE_P(Itens, TotaisDoChamador, ::testing::ValuesIn(CasosTotaisChamador),
                         [](const auto& info) { return std::string(info.param.nome); });

class ItensOrigem : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into ped (cod, temven, valbru) values (1, 1, 0);"
             "insert into iteped (cod, codped, codmer, quaped, quaent, val) values (11, 1, 7, 5, 5, 10), "
             "(12, 1, 8, 1, 0, 3);"
             "insert into pedsai (cod, codped) values (10, 1);"
             "insert into itepedsa (cod, codped, codmer, quaven, valven, valcus, coditeped) values "
             "(101, 10, 7, 2, 12, 6, 11), (102, 10, 8, 1, 3, 1, 0)");
    for (auto [t, nome] : {std::pair{&cabecalho, "pedsai"}, {&item, "itepedsa"}}) {
      t->SetConnection(conexao);
      t->SetTableName(nome);
      t->Open();
    }
  }
  QString Origem() {
    return Texto("select (select temven || '/' || valbru::float8 from ped) || ' ' || "
                 "(select string_agg(cod || ':' || quaent::float8 || '@' || val::float8 || '/' || "
                 "coalesce(valcus::float8, 0), ' ' order by cod) from iteped)");
  }
  Tabela cabecalho, item;
};

TEST_F(ItensOrigem, ItemSemOrigemNaoPerguntaNemMuda) {
  ASSERT_TRUE(item.Locate("cod", 102));
  VoltarItemOrigem(true, cabecalho, item, nullptr, nullptr, nullptr, Decimal(1), "Ped");
  EXPECT_EQ(Origem(), "1/0 11:5@10/0 12:0@3/0");
}

TEST_F(ItensOrigem, VoltarSemPerguntarReabreOPedido) {
  ASSERT_TRUE(item.Locate("cod", 101));
  VoltarItemOrigem(false, cabecalho, item, nullptr, nullptr, nullptr, Decimal(2), "Ped");
  EXPECT_EQ(Origem(), "0/24 11:3@12/6 12:0@3/0");
}

TEST_F(ItensOrigem, VoltarPerguntandoMantemOPedidoMarcado) {
  ASSERT_TRUE(item.Locate("cod", 101));
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Essa Venda veio de um(a) Pedido, deseja voltar esse item para o(a) Pedido original?", 1);
  VoltarItemOrigem(true, cabecalho, item, nullptr, nullptr, nullptr, Decimal(2), "Ped");
  EXPECT_EQ(Origem(), "1/24 11:3@12/6 12:0@3/0");
}

TEST_F(ItensOrigem, QuantidadePendenteEDireitoDeEntregarMais) {
  const tPg pg = Pg;
  const bool controle = ControlarAcesso;
  conexao->ExecSQL("update iteped set quaent = quaped");
  Tabela itens;
  itens.SetConnection(conexao);
  itens.SetTableName("iteped");
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Não pode gerar movimento, todos os produtos já foram entregues", 1);
    Pg.gCodUsuario.clear();   // nobody holds CadPed.EntMaiPed
    EXPECT_FALSE(ExisteQuantidadePendente(itens, "Ped"));
    EXPECT_FALSE(itens.Active());
  }
  Pg.gCodUsuario = "5";
  ControlarAcesso = false;    // every right granted
  EXPECT_TRUE(ExisteQuantidadePendente(itens, "Ped"));
  ControlarAcesso = true;
  Pg.gCodUsuario.clear();
  conexao->ExecSQL("update iteped set quaent = 4 where cod = 11");
  EXPECT_TRUE(ExisteQuantidadePendente(itens, "Ped"));
  EXPECT_FALSE(VerificarPedidoAtendido(1));
  conexao->ExecSQL("update iteped set quaent = quaped");
  EXPECT_TRUE(VerificarPedidoAtendido(1));
  EXPECT_FALSE(VerificarPedidoAtendido(2));
  Pg = pg;
  ControlarAcesso = controle;
}

// Another workstation receives an instalment of the order while this one
// deletes the order: the deletion waits for the receipt, finds it on the
// locked rows and keeps the order, its items, its stock and its receivable.
TEST_F(ItensPedido, ParcelaRecebidaNaOutraEstacaoGuardaOPedido) {
  PedidoComItem();
  Preparar("update pedsai set conrec = 1;"
           "insert into receber (cod, codped) values (70, 10);"
           "insert into parrec (cod, codrec, pag) values (700, 70, 0), (701, 70, 0)");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update parrec set pag = 1 where cod = 701");
  bool removido = true;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { removido = RemoverItensPedSai(10, false, true, false); }));
  EXPECT_FALSE(removido);
  EXPECT_EQ(UltimaMensagemErro, "Parcelas da Conta a Receber já Paga");
  EXPECT_EQ(Texto("select (select count(*) from pedsai)::text || (select count(*) from itepedsa) || "
                  "(select count(*) from receber) || (select count(*) from parrec)"),
            "1112");
  EXPECT_EQ(Estoques(), "7:5/5 8:5/5");
}

// Another workstation posts the sale while this one adds an item to it:
// the insertion waits on the sale, finds it posted and refuses, where it
// used to add the item with only the estimated stock moved.
TEST_F(ItensPedido, VendaBaixadaNaOutraEstacaoRecusaOItemNovo) {
  PedidoComItem();
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update pedsai set bai = 1 where cod = 10");
  tTratarItemPedSai d = Inserir("8", "2", "10,00");
  bool inserido = true;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { inserido = TratarItemPedSai(d); }));
  EXPECT_FALSE(inserido);
  EXPECT_EQ(UltimaMensagemErro, "Pedido já baixado");
  EXPECT_EQ(Itens(), "7x2@20");
  EXPECT_EQ(Estoques(), "7:5/5 8:5/5");
  EXPECT_FALSE(conexao->InTransaction());
}

// The server aborts the sale's transaction for a deadlock (a trigger answers
// as the server would, for the first n attempts): the transaction runs once
// more and is written once; aborted again, the user reads that another
// workstation is moving the same products, never the server's text, and
// nothing is written.  Both entries of an item say they were inserting.
TEST_F(ItensPedido, UmImpasseRepeteAVendaUmaVezEDepoisDizOQueHouve) {
  PedidoComItem();
  struct Caso {
    int impasses;
    bool inserido;
    const char* itens;
    const char* estoques;
  };
  const std::pair<const char*, bool (*)(tTratarItemPedSai&)> entradas[] = {
      {"InserirItensPedSai", InserirItensPedSai}, {"TratarItemPedSai", TratarItemPedSai}};
  for (const auto& [entrada, inserir] : entradas) {
    for (const Caso& c : {Caso{1, true, "7x2@20 8x2@10", "7:5/5 8:3/5"}, Caso{2, false, "7x2@20", "7:5/5 8:5/5"}}) {
      SCOPED_TRACE(entrada);
      SCOPED_TRACE(c.impasses);
      Preparar("delete from itepedsa where cod > 200; update iteest set estest = 5, estatu = 5;"
               "drop sequence if exists impasses; create sequence impasses");
      conexao->ExecSQL(QStringLiteral("create or replace function impasse() returns trigger language plpgsql as $$ "
                                      "begin if nextval('impasses') <= %1 then raise exception 'deadlock detected' "
                                      "using errcode = '40P01'; end if; return new; end $$")
                           .arg(c.impasses));
      conexao->ExecSQL("create or replace trigger impasse before insert on itepedsa for each row execute function impasse()");
      tTratarItemPedSai d = Inserir("8", "2", "10,00");
      EXPECT_EQ(inserir(d), c.inserido);
      if (!c.inserido)
        EXPECT_EQ(UltimaMensagemErro, "Não foi possível inserir.||Mensagem:|Outra estação está gravando os mesmos "
                                      "dados. Nada foi gravado: tente novamente.");
      EXPECT_EQ(Itens(), c.itens);
      EXPECT_EQ(Estoques(), c.estoques);
      EXPECT_FALSE(conexao->InTransaction());
    }
  }
}

// A sale of products 9 (no stock row yet) and 7, in that order, while a
// count's conclusion at another workstation holds 7's row and goes on to
// make 9's: taking its rows in document order the sale would make 9's and
// wait on 7, and the two would deadlock.  In product order the sale waits
// on 7, the conclusion makes 9's row and commits, the sale then finishes:
// both are written and the stock is what both documents say.
TEST_F(ItensPedido, UmaVendaEUmBalancoNosMesmosProdutosEsperamUmPeloOutro) {
  PedidoComItem();
  Preparar("create unique index if not exists iteest_local_produto on iteest (codest, codmer)");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest + 3, estatu = estatu + 3 where codest = 3 and codmer = 7");
  tTratarItemPedSai d = Inserir("9\t7", "1\t1", "10,00");
  bool inserido = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(
      *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { inserido = TratarItemPedSai(d); },
      [&] { outra->ExecSQL("insert into iteest (codest, codmer, estest, estatu) values (3, 9, 4, 4)"); }));
  EXPECT_TRUE(inserido) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Itens(), "7x2@20 9x1@10 7x1@10");
  EXPECT_EQ(Estoques(), "7:7/8 8:5/5 9:3/4");
  EXPECT_FALSE(conexao->InTransaction());
}

// A sale of product 8, whose automatic return brings product 7 back, while
// another workstation has moved 7 and goes on to move 8: locking only the
// sold product the sale would hold 8 and wait on 7 for the return, and the
// two would deadlock.  The returned products are locked with the sold ones,
// in product order: the sale waits on 7, the other workstation moves 8 and
// commits, the sale then finishes.
TEST_F(ItensPedido, DevolucaoAutomaticaTomaSuasLinhasNaOrdemDosProdutos) {
  PedidoComItem();
  UsarDevolucaoAutomatica = true;
  Preparar("insert into devaut (codmermas, codmersla, qua) values (8, 7, 1)");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest + 3, estatu = estatu + 3 where codest = 3 and codmer = 7");
  tTratarItemPedSai d = Inserir("8", "2", "10,00");
  bool inserido = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(
      *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { inserido = TratarItemPedSai(d); },
      [&] {
        outra->ExecSQL("update iteest set estest = estest + 4, estatu = estatu + 4 "
                       "where codest = 3 and codmer = 8");
      }));
  EXPECT_TRUE(inserido) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Itens(), "7x2@20 8x2@10");
  EXPECT_EQ(Estoques(), "7:10/10 8:7/9");
  EXPECT_EQ(Contar("select count(*) from itetrode where codtrodev = -1 and codmer = 7"), 1);
  EXPECT_FALSE(conexao->InTransaction());
}

// A sale item of product 8, whose automatic return brought product 7 back,
// deleted while another workstation has moved 7 and goes on to move 8:
// moving the item first the deletion would hold 8 and wait on 7 for the
// return, and the two would deadlock.  The item's and its returns' rows are
// locked in product order: the deletion waits on 7, the other workstation
// moves 8 and commits, the deletion then finishes.  This session's deadlock
// check is put off so that a deadlock would abort the other workstation
// (the deletion's own retry would hide it).
TEST_F(ItensPedido, ExclusaoComDevolucaoAutomaticaTomaSuasLinhasNaOrdemDosProdutos) {
  PedidoComItem();
  UsarDevolucaoAutomatica = true;
  Preparar("insert into itepedsa (cod, codped, codmer, quaven, valven) values (102, 10, 8, 1, 10);"
           "insert into itetrode (coditepedsai, codtrodev, codmer, qua) values (102, -1, 7, 2)");
  conexao->ExecSQL("set deadlock_timeout = '30s'");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest + 3, estatu = estatu + 3 where codest = 3 and codmer = 7");
  bool excluido = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(
      *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { excluido = RemoverItemPedSai(102, false, false, false); },
      [&] {
        outra->ExecSQL("update iteest set estest = estest + 4, estatu = estatu + 4 "
                       "where codest = 3 and codmer = 8");
      }));
  conexao->ExecSQL("reset deadlock_timeout");
  EXPECT_TRUE(excluido) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Itens(), "7x2@20");
  EXPECT_EQ(Estoques(), "7:6/6 8:10/9");
  EXPECT_EQ(Contar("select count(*) from itetrode"), 0);
  EXPECT_FALSE(conexao->InTransaction());
}

}  // namespace
