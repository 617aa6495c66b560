// test-label: db
// The payables of a purchase entry (plan rows, one header per instalment,
// freight, the allocation, exact values) and the cancellation of the
// payables of commissions, labour and transfers.
#include <gtest/gtest.h>

#include <memory>

#include "business/contas_pagar_compra.h"
#include "business/quadro.h"
#include "business/tests/banco_pagar.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/transacao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

class PagarCompra : public BancoPagar {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    codCat_ = CodCatParPed;
    CodCatParPed = false;
    Preparar("insert into pedent (cod, codfor, numnot, numped, dat, codcat, valbru, valimp, valdesadi, valdes, bai) values "
             "(50, 1, '', 'PC-7', '2026-06-02', 2, 1000, 50, 10, 60, 0);"
             "insert into movplaco (codmov, tipmov, codplacon, codcencus, val) values (50, 4, 7, 3, 1000)");
  }
  void TearDown() override {
    CodCatParPed = codCat_;
    BancoPagar::TearDown();
  }
  // "supplier:document:company:issue date" of a header.
  QString Cabecalho(const QString& cod) {
    return Texto("select codfor || ':' || trim(doc) || ':' || coalesce(codcat, 0) || ':' || to_char(datemi, 'DD/MM/YYYY') || ':' "
                 "|| to_char(datlan, 'DD/MM/YYYY') || ':' || tipcodmov || ':' || codmov from pagar where cod = " + cod);
  }
  // "label:due:value:paid" of a header's instalments.
  QString ParcelasDe(const QString& cod) {
    return Texto("select string_agg(trim(numpar) || ':' || to_char(datven, 'DD/MM/YYYY') || ':' || vlrpag::numeric(14, 2) || ':' "
                 "|| pag, ' ' order by cod) from parpag where codpag = " + cod);
  }
  // "account:cost centre:value:date" of a header's allocation.
  QString Rateio(const QString& cod) {
    return Texto("select string_agg(codplacon || ':' || codcencus || ':' || val::float8 || ':' || to_char(dat, 'DD/MM/YYYY'), ' ' "
                 "order by cod) from movplaco where tipmov = 2 and codmov = " + cod);
  }

private:
  bool codCat_ = false;
};

struct CasoDocumentoCompra {
  const char* numNot;
  const char* numPed;
  const char* doc;
};

TEST_F(PagarCompra, SemPlanoUmaParcelaDeHojeComOTotalDaCompra) {
  for (const CasoDocumentoCompra& c : {CasoDocumentoCompra{"", "PC-7", "PC-7"}, CasoDocumentoCompra{"123", "PC-7", "123"},
                                 CasoDocumentoCompra{"", "", "Com 50"}}) {
    SCOPED_TRACE(c.doc);
    TransacaoGuarda t;   // each case on its own data
    Preparar(QString("update pedent set numnot = '%1', numped = '%2'").arg(c.numNot, c.numPed));
    QString resultado;
    EXPECT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("50", resultado));
    EXPECT_EQ(Cabecalho(resultado), QString("1:%1:2:02/06/2026:10/06/2026:1:50").arg(c.doc));
    EXPECT_EQ(ParcelasDe(resultado), "1:10/06/2026:1000.00:0");
    EXPECT_EQ(Rateio(resultado), "7:3:1000:02/06/2026");
    EXPECT_EQ(Contar("select bai from pedent"), 1);
  }
}

TEST_F(PagarCompra, ValorGrandeFicaExato) {
  Executar("update pedent set valbru = 1234567.89, valimp = 0, valdesadi = 0, valdes = 0");
  QString resultado;
  EXPECT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("50", resultado));
  EXPECT_EQ(ParcelasDe(resultado), "1:10/06/2026:1234567.89:0");
}

TEST_F(PagarCompra, TresParcelasComCategoriaPorParcelaFazemTresCabecalhos) {
  Preparar("insert into parped (codped, tip, dat, val, codcat) values (50, 'C', '2026-08-01', 300, 5), "
           "(50, 'C', '2026-07-01', 300, 4), (50, 'C', '2026-09-01', 400, 6), (51, 'C', '2026-07-01', 9, 9), "
           "(50, 'V', '2026-07-01', 9, 9)");
  CodCatParPed = true;
  QString resultado;
  EXPECT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("50", resultado));
  const QStringList codigos = resultado.split('|');
  ASSERT_EQ(codigos.size(), 3);
  const char* esperados[][3] = {{"1:PC-7:4:02/06/2026:10/06/2026:1:50", "1:01/07/2026:300.00:0", "7:3:300:02/06/2026"},
                                {"1:PC-7:5:02/06/2026:10/06/2026:1:50", "2:01/08/2026:300.00:0", "7:3:300:02/06/2026"},
                                {"1:PC-7:6:02/06/2026:10/06/2026:1:50", "3:01/09/2026:400.00:0", "7:3:400:02/06/2026"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Cabecalho(codigos[i]), esperados[i][0]);
    EXPECT_EQ(ParcelasDe(codigos[i]), esperados[i][1]);
    EXPECT_EQ(Rateio(codigos[i]), esperados[i][2]);
  }
  // Without the option the same plan is one header with three instalments.
  Preparar("delete from parpag where codpag >= 4; delete from pagar where cod >= 4; delete from movplaco where tipmov = 2 "
           "and codmov >= 4");
  CodCatParPed = false;
  EXPECT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("50", resultado));
  EXPECT_FALSE(resultado.contains('|'));
  EXPECT_EQ(ParcelasDe(resultado), "1:01/07/2026:300.00:0 2:01/08/2026:300.00:0 3:01/09/2026:400.00:0");
  EXPECT_EQ(Rateio(resultado), "7:3:1000:02/06/2026");
}

// Two allocation rows over three headers: each row split by the headers'
// shares to the cent, the remainder on the last, so the headers together
// hold the purchase's allocation exactly once.
TEST_F(PagarCompra, RateioDividoEntreOsCabecalhosPelaParte) {
  Preparar("delete from movplaco;"
           "insert into movplaco (codmov, tipmov, codplacon, codcencus, val) values (50, 4, 7, 3, 700), (50, 4, 8, 3, 300);"
           "insert into parped (codped, tip, dat, val, codcat) values (50, 'C', '2026-07-01', 333.33, 4), "
           "(50, 'C', '2026-08-01', 333.33, 5), (50, 'C', '2026-09-01', 333.34, 6)");
  CodCatParPed = true;
  QString resultado;
  ASSERT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("50", resultado));
  const QStringList codigos = resultado.split('|');
  ASSERT_EQ(codigos.size(), 3);
  EXPECT_EQ(Rateio(codigos[0]), "7:3:233.33:02/06/2026 8:3:100:02/06/2026");
  EXPECT_EQ(Rateio(codigos[1]), "7:3:233.33:02/06/2026 8:3:100:02/06/2026");
  EXPECT_EQ(Rateio(codigos[2]), "7:3:233.34:02/06/2026 8:3:100:02/06/2026");
  EXPECT_EQ(Texto("select sum(val)::numeric(14, 2)::text from movplaco where tipmov = 2"), "1000.00");
  EXPECT_EQ(Texto("select string_agg(codplacon || ':' || sum::numeric(14, 2), ' ' order by codplacon) from "
                  "(select codplacon, sum(val) from movplaco where tipmov = 2 group by codplacon) s"),
            "7:700.00 8:300.00");
}

struct CasoFreteCompra {
  const char* transporte;
  const char* frete;   // the freight header and its instalments, empty: none
};

TEST_F(PagarCompra, FreteSoComTransportadoraCadastrada) {
  const CasoFreteCompra casos[] = {
      {"", ""},
      {"insert into trapeden (codpedent, codtrafre) values (50, 99)", ""},
      {"insert into trapeden (codpedent, codtrafre) values (50, 3)",
       "3:Frete gerado a partir da compra 50 | 1:20/06/2026:30.00:0 2:20/07/2026:20.00:0"},
  };
  for (const CasoFreteCompra& c : casos) {
    SCOPED_TRACE(c.transporte);
    TransacaoGuarda t;
    Preparar("insert into parped (codped, tip, dat, val) values (50, 'C', '2026-07-01', 1000), "
             "(50, 'F', '2026-07-20', 20), (50, 'F', '2026-06-20', 30)");
    if (*c.transporte) Preparar(c.transporte);   // inside the case's transaction
    QString resultado;
    EXPECT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("50", resultado));
    EXPECT_FALSE(resultado.contains('|'));
    const QString frete = Texto("select max(cod) from pagar where cod <> " + resultado + " and codmov = 50");
    EXPECT_EQ(frete.isEmpty() ? "" : Texto("select codfor || ':' || obs from pagar where cod = " + frete) + " | " + ParcelasDe(frete),
              c.frete);
  }
}

TEST_F(PagarCompra, SegundaChamadaDevolveAPrimeiraConta) {
  QString primeiro, segundo;
  EXPECT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("50", primeiro));
  const int pagares = Contar("select count(*) from pagar"), parcelas = Contar("select count(*) from parpag");
  EXPECT_TRUE(CadastrarContaPagarComCodigoPedidoEntrada("50", segundo));
  EXPECT_EQ(segundo, primeiro);
  EXPECT_EQ(Contar("select count(*) from pagar"), pagares);
  EXPECT_EQ(Contar("select count(*) from parpag"), parcelas);
}

// Another workstation is generating the same purchase's payable (it holds
// the purchase): this run waits, then finds that payable and adds nothing.
TEST_F(PagarCompra, DuasEstacoesGerandoAMesmaCompraFazemUmaConta) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("select cod from pedent where cod = 50 for update");
  outra->ExecSQL("insert into pagar (cod, codfor, codmov, tipcodmov) values (90, 1, 50, 1)");
  outra->ExecSQL("insert into parpag (codpag, numpar, vlrpag, pag) values (90, '1', 1000, 0)");
  outra->ExecSQL("update pedent set bai = 1 where cod = 50");
  QString codigos;
  bool gerado = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] {
    gerado = CadastrarContaPagarComCodigoPedidoEntrada("50", codigos);
  }));
  EXPECT_TRUE(gerado) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(codigos, "90");
  EXPECT_EQ(Contar("select count(*) from pagar where codmov = 50"), 1);
  EXPECT_EQ(Contar("select count(*) from parpag where codpag in (select cod from pagar where codmov = 50)"), 1);
}

TEST_F(PagarCompra, SemPlanoDeContasSemDireitoOuSemPedidoNadaGera) {
  Executar("delete from movplaco where tipmov = 4");
  conexao->ExecSQL("insert into cadastro (cad, valdef, mod, des) values ('CadPedEnt.GerFinSemPlaCon', 0, 'Teste', 'x')");
  Pg.gCodUsuario = "5";
  ControlarAcesso = true;
  ReabrirAcessos();
  const int pagares = Contar("select count(*) from pagar");
  QString resultado = "velho";
  EXPECT_FALSE(CadastrarContaPagarComCodigoPedidoEntrada("50", resultado));
  EXPECT_EQ(resultado, "");
  EXPECT_EQ(UltimaMensagemErro, "Não pode gerar finaceiro sem Plano de Contas");
  Pg.gCodUsuario = "1";
  ControlarAcesso = false;
  EXPECT_FALSE(CadastrarContaPagarComCodigoPedidoEntrada("77", resultado));
  EXPECT_EQ(UltimaMensagemErro, "Erro ao gerar Conta a Receber. Pedido não Encontrado");
  EXPECT_EQ(Contar("select count(*) from pagar"), pagares);
  EXPECT_EQ(Contar("select bai from pedent"), 0);
}

TEST_F(PagarCompra, ComissaoComParcelaPagaNaoMudaSemElaLiberaEApaga) {
  modulos->Atual().Vendas = true;
  Preparar("insert into comissao (cod, codpag) values (8, 3);"
           "insert into pedsai (cod, codcom) values (70, 8), (71, 9);"
           "insert into venven (codpedsai, codcom) values (70, 8);"
           "insert into comvenparrec (codven, codparrec, codcom) values (4, 30, 8), (5, 30, 9);"
           "insert into parpag (cod, codpag, numpar, vlrpag, pag) values (20, 3, '2', 50, 1)");
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Existem parcelas pagas|Não pode estornar", 1);
    EXPECT_FALSE(EstornarComissao("8"));
  }
  EXPECT_EQ(Contar("select count(*) from pagar where cod = 3") + Contar("select count(*) from comissao"), 2);
  Executar("update parpag set pag = 0 where cod = 20");
  EXPECT_TRUE(EstornarComissao("8"));
  EXPECT_EQ(Texto("select string_agg(cod || ':' || codcom, ' ' order by cod) from pedsai"), "70:0 71:9");
  EXPECT_EQ(Texto("select codcom from venven"), "0");
  // An auxiliary seller's instalment share is pending again; another
  // commission's share stays.
  EXPECT_EQ(Texto("select string_agg(codven || ':' || codcom, ' ') from comvenparrec"), "5:9");
  EXPECT_EQ(Contar("select count(*) from pagar where cod = 3") + Contar("select count(*) from parpag where codpag = 3") +
                Contar("select count(*) from comissao"),
            0);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Tabela:Comissão|Código:8", 1);
  EXPECT_FALSE(EstornarComissao("8"));
}

// Another workstation pays the commission's instalment while the
// cancellation runs: the cancellation waits on the instalment, finds it
// paid and refuses; the payment keeps its instalment and the commission
// its sales.
TEST_F(PagarCompra, ComissaoPagaNaOutraEstacaoDuranteOEstornoRecusa) {
  modulos->Atual().Vendas = true;
  Preparar("insert into comissao (cod, codpag) values (8, 3);"
           "insert into pedsai (cod, codcom) values (70, 8);"
           "insert into parpag (cod, codpag, numpar, vlrpag, pag) values (20, 3, '2', 50, 0)");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update parpag set pag = 1, datpag = '2026-06-10' where cod = 20");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Existem parcelas pagas|Não pode estornar", 1);
  bool estornada = true;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { estornada = EstornarComissao("8"); }));
  EXPECT_FALSE(estornada);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select codpag || ':' || pag from parpag where cod = 20"), "3:1");
  EXPECT_EQ(Contar("select count(*) from pagar where cod = 3") + Contar("select count(*) from comissao"), 2);
  EXPECT_EQ(Texto("select codcom from pedsai where cod = 70"), "8");
}

// Called inside the caller's own transaction, the cancellation answers
// false at once; its refusal waits until the caller has rolled back.
TEST_F(PagarCompra, RecusaDentroDaTransacaoDoChamadorEsperaOFim) {
  modulos->Atual().Vendas = true;
  Preparar("insert into comissao (cod, codpag) values (8, 3);"
           "insert into parpag (cod, codpag, numpar, vlrpag, pag) values (20, 3, '2', 50, 1)");
  DialogosRoteiro dialogos;
  bool dentro = true;
  dialogos.EsperarMensagem("Existem parcelas pagas|Não pode estornar", 1, [&] { dentro = Conexao->InTransaction(); });
  {
    TransacaoGuarda chamador;
    EXPECT_FALSE(EstornarComissao("8"));
    EXPECT_EQ(dialogos.Pendentes(), 1u);
  }
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(dentro);
  EXPECT_EQ(Contar("select count(*) from pagar where cod = 3") + Contar("select count(*) from comissao"), 2);
}

TEST_F(PagarCompra, MaoDeObraETransferenciaLiberamAOrigem) {
  modulos->Atual().Vendas = true;
  modulos->Atual().Producao = true;
  Preparar("insert into maoobr (cod, codpag) values (1, 2), (2, 1);"
           "insert into transfer (cod, pag, datpag, codpag) values (1, 1, '2026-06-01', 3), (2, 1, '2026-06-01', 1)");
  EXPECT_TRUE(EstornarMaoObra("2"));
  EXPECT_TRUE(EstornarPagarTransferencia("3"));
  EXPECT_EQ(Texto("select string_agg(cod || ':' || codpag, ' ' order by cod) from maoobr"), "1:0 2:1");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || coalesce(pag, -1) || ':' || coalesce(codpag, -1), ' ' order by cod) "
                  "from transfer"),
            "1:-1:-1 2:1:1");
  EXPECT_EQ(Texto("select string_agg(cod::text, ' ' order by cod) from pagar"), "1");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Tabela:Pagar|Código:2", 1);
  dialogos.EsperarMensagem("Não foi encontrado o código 3 na tabela Pagar. Entre em contato com o suporte.", 1);
  EXPECT_FALSE(EstornarMaoObra("2"));
  EXPECT_FALSE(EstornarPagarTransferencia("3"));
}

}  // namespace
