// test-label: db
// The money operations of a sale shared by both sales order forms: the
// item tax rows of the tax panel, the SUFRAMA discounts, and the repricing
// from cost or from a price table, each one transaction against the
// shipped schema.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "masterdata/taxes/movaltconimp.h"
#include "masterdata/taxes/registro.h"
#include "sales/documents/gervalven.h"
#include "sales/documents/registro.h"
#include "sales/order/impostos_venda.h"
#include "sales/order/suframa_venda.h"
#include "sales/order/valores_venda.h"
#include "shell/impostos_inicio.h"
#include "testsupport/modulos_teste.h"

namespace {

class VendaImpostosTeste : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    (*modulos)->NotaFiscal = true;
    RegistrarFormulariosImpostos();
    RegistrarFormulariosDocumentosVenda();
    Exec("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'C'), (2, 'ICMSSUB', 'C'), (3, 'IPI', 'C'), "
         "(4, 'PIS', 'D'), (5, 'COFINS', 'D'), (6, 'ISS', '')");
    Exec("insert into sitopesimnac (cod, sitopesimnac) values (0, 'Tributada'), (102, 'Sem crédito')");
    Exec("insert into tripiscof (cod, tripiscof) values (1, 'Tributável')");
    Exec("insert into cfo (cfo, desnotfis) values ('5102', 'Venda')");
    Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ('5102', 1, '10', 'SP', 18, 100)");
    Exec("insert into mercador (cod, codbar, mer, codclafis, valcus) values (1, '10', 'Parafuso', '10', 10), "
         "(2, '11', 'Porca', '10', 10)");
    // ValImp: what the item tax rows add (ICMS 10.00) and deduct (PIS 1.65).
    Exec("insert into pedsai (cod, bai, codcfo, valimp, valdes, valbru, valliq) values (10, 0, '5102', 8.35, 5, 140, 140)");
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, valcus) values (100, 10, 1, 1, 100, 10), "
         "(101, 10, 2, 2, 20, 10)");
    Exec("insert into imppedsa (cod, coditepedsai, codimp, bascal, porbascal, ali, valimp, codsittri) values "
         "(1000, 100, 1, 100, '100', 10, 10, 0), (1001, 100, 4, 100, '100', 1.65, 1.65, 1)");
    Exec("insert into parped (codped, tip, dat, val) values (10, 'V', '2026-01-10', 70), (10, 'V', '2026-02-10', 70), "
         "(10, 'C', '2026-01-10', 5)");
    CarregarImpostos();   // the start-up reads the tax codes
  }
  void TearDown() override {
    GraConImp = 0;
    CodigoImpostoICMS = CodigoImpostoICMSSUB = CodigoImpostoIPI = CodigoImpostoPIS = CodigoImpostoCOFINS = 0;
    modulos.reset();
    BancoProdutos::TearDown();
  }
  static ItemVendaImposto Item100() { return {10, 100, 1, "10", Decimal(100), "SP", ""}; }
  QString ValImp() { return Texto("select valimp::float8::text from pedsai where cod = 10"); }
  QString LinhasItem(int item) {
    return Texto(QStringLiteral("select coalesce(string_agg(codimp || ':' || bascal::float8 || '/' || ali::float8 || '/' || "
                                "valimp::float8 || '/' || coalesce(codsittri::text, '-'), ' ' order by codimp), '') from imppedsa "
                                "where coditepedsai = %1").arg(item));
  }
  QString Itens() {
    return Texto("select string_agg(cod || ':' || valcus::float8 || '/' || valven::float8, ' ' order by cod) "
                 "from itepedsa where codped = 10");
  }
  int Parcelas() { return Contar("select count(*) from parped where codped = 10 and tip = 'V'"); }

  std::unique_ptr<ModulosTeste> modulos;
};

// ---- the tax panel ----

TEST_F(VendaImpostosTeste, AlterarLinhaMudaOValImpSoParaImpostoCobrado) {
  struct Caso { int linha; const char* ali; const char* linhas; const char* valImp; };
  const Caso casos[] = {
      {1000, "12,5", "1:100/12.5/12.5/0 4:100/1.65/1.65/1", "10.85"},   // "C": +2.50
      {1001, "2", "1:100/12.5/12.5/0 4:100/2/2/1", "10.85"},            // "D": the sale stays
  };
  for (const Caso& c : casos) {
    dialogos.EsperarModal("MovAltConImp", [c](QWidget& w) {
      auto& f = static_cast<TMovAltConImp&>(w);
      EXPECT_FALSE(f.eCodImp->isEnabled());
      EXPECT_EQ(f.eCodSitTri->EditCodigo()->text(), c.linha == 1000 ? "00" : "01");
      f.eAli->setText(QString::fromUtf8(c.ali));
      f.bCon->click();
      return f.ModalResult();
    });
    AlterarImpostoItemVendaDialogo(Item100(), c.linha);
    EXPECT_EQ(LinhasItem(100), c.linhas) << c.linha;
    EXPECT_EQ(ValImp(), c.valImp) << c.linha;
  }
}

TEST_F(VendaImpostosTeste, VendaBaixadaRecusaInserirAlterarEExcluir) {
  Exec("update pedsai set bai = 1");
  const ValoresImpostoItem v{6, Decimal(100), Decimal(100), Decimal(5), Decimal(5), 0};
  dialogos.EsperarMensagem("Venda já baixada", 1);
  EXPECT_FALSE(InserirImpostoItemVenda(10, 100, v));
  dialogos.EsperarMensagem("Venda já baixada", 1);
  EXPECT_FALSE(AlterarImpostoItemVenda(10, 1000, v));
  dialogos.EsperarMensagem("Venda já baixada", 1);
  EXPECT_FALSE(ExcluirImpostoItemVenda(10, 1000));
  dialogos.EsperarMensagem("Venda já baixada", 1);
  AlterarImpostoItemVendaDialogo(Item100(), 1000);
  dialogos.EsperarMensagem("Não pode inserir imposto.", 1);
  InserirImpostosItemVendaDialogo(Item100());
  EXPECT_EQ(LinhasItem(100), "1:100/10/10/0 4:100/1.65/1.65/1");
  EXPECT_EQ(ValImp(), "8.35");
}

TEST_F(VendaImpostosTeste, ImpostoQueOItemJaTemPerguntaENaoNaoGrava) {
  dialogos.EsperarModal("MovAltConImp", [](QWidget& w) {
    auto& f = static_cast<TMovAltConImp&>(w);
    EXPECT_EQ(f.eCodClaFis->text(), "10");
    EXPECT_EQ(f.eValPro->text(), "100,00");
    QTest::keyClicks(f.eCodImp->EditCodigo(), "1");
    QTest::keyClicks(f.eAli, "18");
    QTest::keyClicks(f.eCodSitTri->EditCodigo(), "0");
    f.bCon->click();
    return f.ModalResult();
  });
  dialogos.EsperarMensagem("Já existe este imposto para o produto selecionado", 2);
  InserirImpostosItemVendaDialogo(Item100());
  EXPECT_EQ(LinhasItem(100), "1:100/10/10/0 4:100/1.65/1.65/1");
  EXPECT_EQ(ValImp(), "8.35");
}

TEST_F(VendaImpostosTeste, InserirImpostosUmAposOutro) {
  const ItemVendaImposto item{10, 101, 2, "11", Decimal(40), "SP", ""};
  auto definir = [](const char* imp, const char* ali, const char* sit) {
    return [imp, ali, sit](QWidget& w) {
      auto& f = static_cast<TMovAltConImp&>(w);
      QTest::keyClicks(f.eCodImp->EditCodigo(), imp);
      QTest::keyClicks(f.eAli, ali);
      QTest::keyClicks(f.eCodSitTri->EditCodigo(), sit);
      f.bCon->click();
      return f.ModalResult();
    };
  };
  dialogos.EsperarModal("MovAltConImp", definir("1", "18", "0"));
  dialogos.EsperarMensagem("Deseja inserir outro imposto para este produto?", 1);
  dialogos.EsperarModal("MovAltConImp", definir("6", "5", "0"));
  dialogos.EsperarMensagem("Deseja inserir outro imposto para este produto?", 2);
  InserirImpostosItemVendaDialogo(item);
  EXPECT_EQ(LinhasItem(101), "1:40/18/7.2/0 6:40/5/2/0");
  EXPECT_EQ(ValImp(), "15.55");   // only the ICMS is charged on top
}

TEST_F(VendaImpostosTeste, ExcluirLinhaPerguntaETiraOValorCobrado) {
  dialogos.EsperarMensagem("Confirma exclusão do Imposto", 2);
  ExcluirImpostoItemVendaDialogo(10, 1000);
  EXPECT_EQ(ValImp(), "8.35");
  dialogos.EsperarMensagem("Confirma exclusão do Imposto", 1);
  ExcluirImpostoItemVendaDialogo(10, 1000);
  dialogos.EsperarMensagem("Confirma exclusão do Imposto", 1);
  ExcluirImpostoItemVendaDialogo(10, 1001);
  EXPECT_EQ(LinhasItem(100), "");
  EXPECT_EQ(ValImp(), "-1.65");
}

// ---- SUFRAMA ----

TEST_F(VendaImpostosTeste, SuframaPrimeiraEntradaListaTodosEGravaSoOsComAliquota) {
  TabelaMemoria tImpSuf;
  EXPECT_FALSE(PreencherGradeSuframa(tImpSuf, 10));
  EXPECT_EQ(tImpSuf.RecordCount(), 6);
  ASSERT_TRUE(tImpSuf.Locate("CodImp", 1));
  tImpSuf.Edit();
  tImpSuf.FieldByName("AliImp")->SetAsCurrency(Decimal(7));
  tImpSuf.FieldByName("ValImp")->SetAsCurrency(Decimal(9));
  tImpSuf.Post();
  ASSERT_TRUE(tImpSuf.Locate("CodImp", 4));
  tImpSuf.Edit();
  tImpSuf.FieldByName("AliImp")->SetAsCurrency(*Decimal::LerSimples(u"1.65"));
  tImpSuf.FieldByName("ValImp")->SetAsCurrency(*Decimal::LerSimples(u"2.31"));
  tImpSuf.Post();
  ASSERT_TRUE(GravarSuframaVenda(10, LerGradeSuframa(tImpSuf), false));
  const char* linhas = "select string_agg(codimp || ':' || trim(desimp) || '/' || alides::float8 || '/' || "
                       "valdes::float8, ' ' order by codimp) from impsuf where codpedsai = 10";
  EXPECT_EQ(Texto(linhas), "1:ICMS/7/9 4:PIS/1.65/2.31");
  EXPECT_EQ(Texto("select valdes::float8::text from pedsai where cod = 10"), "11.31");

  // The next entry shows the stored rows and rewrites them.
  EXPECT_TRUE(PreencherGradeSuframa(tImpSuf, 10));
  EXPECT_EQ(tImpSuf.RecordCount(), 2);
  ASSERT_TRUE(tImpSuf.Locate("CodImp", 1));
  tImpSuf.Edit();
  tImpSuf.FieldByName("ValImp")->SetAsCurrency(Decimal(4));
  tImpSuf.Post();
  ASSERT_TRUE(GravarSuframaVenda(10, LerGradeSuframa(tImpSuf), true));
  EXPECT_EQ(Texto(linhas), "1:ICMS/7/4 4:PIS/1.65/2.31");
  EXPECT_EQ(Texto("select valdes::float8::text from pedsai where cod = 10"), "6.31");
}

TEST_F(VendaImpostosTeste, SuframaDeVendaBaixadaNaoGrava) {
  Exec("update pedsai set bai = 1");
  bool gravadas = true;
  std::vector<LinhaSuframa> linhas = LinhasSuframaVenda(10, gravadas);
  linhas[0].Ali = Decimal(7), linhas[0].Valor = Decimal(9);
  dialogos.EsperarMensagem("Venda já baixada", 1);
  EXPECT_FALSE(GravarSuframaVenda(10, linhas, gravadas));
  EXPECT_EQ(Contar("select count(*) from impsuf"), 0);
  EXPECT_EQ(Texto("select valdes::float8::text from pedsai where cod = 10"), "5");
}

// ---- repricing ----

TEST_F(VendaImpostosTeste, ValorDeVendaPeloCusto) {
  struct Caso { const char* nome; std::optional<int> codMer; int porCus, porLuc, porValVen; const char* itens; const char* valImp; };
  const Caso casos[] = {
      {"lucro_30", {}, 0, 30, 0, "100:10/13 101:10/13", "7.02"},
      {"desconto_90_antes", {}, 90, 30, 0, "100:9/11.7 101:9/11.7", "6.32"},
      {"sobre_a_venda", {}, 0, 30, 10, "100:10/14.3 101:10/14.3", "7.72"},
      {"so_o_produto_2", 2, 0, 30, 0, "100:10/100 101:10/13", "22.68"},
  };
  for (const Caso& c : casos) {
    Exec("update itepedsa set valcus = 10, valven = case cod when 100 then 100 else 20 end");
    Exec("delete from imppedsa");
    Exec("insert into imppedsa (coditepedsai, codimp, bascal, porbascal, ali, valimp, codsittri) values "
         "(100, 1, 100, '100', 18, 18, 0), (101, 1, 40, '100', 18, 7.2, 0)");
    Exec("update pedsai set valimp = 25.2");
    ASSERT_TRUE(GerarValorVendaPeloCusto(10, {c.codMer, Decimal(c.porCus), Decimal(c.porLuc), Decimal(c.porValVen)},
                                         {"SP", ""}))
        << c.nome;
    EXPECT_EQ(Itens(), c.itens) << c.nome;
    EXPECT_EQ(ValImp(), c.valImp) << c.nome;
    EXPECT_EQ(Parcelas(), 0) << c.nome;
  }
  EXPECT_EQ(Contar("select count(*) from parped where codped = 10 and tip = 'C'"), 1);
}

TEST_F(VendaImpostosTeste, ValorPeloCustoDoMenuComReferencia) {
  dialogos.EsperarModal("movGerValVen", [this](QWidget& w) {
    auto& d = static_cast<tmovGerValVen&>(w);
    QTest::keyClicks(d.eCodMer, "11");
    QTest::keyClicks(d.ePorLuc, "30");
    dialogos.EsperarMensagem("Confirma Alteração?", 1);
    d.bExe->click();
    return d.ModalResult();
  });
  EXPECT_TRUE(GerarValorVendaPeloCustoMenu(10, {"SP", ""}));
  EXPECT_EQ(Itens(), "100:10/100 101:10/13");
}

TEST_F(VendaImpostosTeste, FalhaDosImpostosDesfazTudoInclusiveAsParcelas) {
  Exec("alter table imppedsa add constraint imppedsa_teste check (valimp < 3) not valid");
  const QString antes = Itens();
  dialogos.EsperarModal("movGerValVen", [](QWidget& w) {
    auto& d = static_cast<tmovGerValVen&>(w);
    QTest::keyClicks(d.ePorLuc, "30");
    d.bExe->click();
    return d.ModalResult();
  });
  dialogos.EsperarMensagem("Confirma Alteração?", 1);
  dialogos.EsperarMensagem("Não foi possível alterar valores", 1);
  EXPECT_FALSE(GerarValorVendaPeloCustoMenu(10, {"SP", ""}));
  EXPECT_EQ(Itens(), antes);
  EXPECT_EQ(Parcelas(), 2);
  EXPECT_EQ(LinhasItem(100), "1:100/10/10/0 4:100/1.65/1.65/1");
  EXPECT_EQ(ValImp(), "8.35");
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(VendaImpostosTeste, TabelaDePrecosPromocaoGanhaEZeroMantemOPreco) {
  Exec("insert into tabpre (cod, tabpre) values (1, 'Atacado'), (2, 'Varejo')");
  Exec("insert into itetabpr (codtabpre, codmer, valven, valpro) values (1, 1, 50, 45), (1, 2, 0, 0), "
       "(2, 1, 60, 0), (2, 2, 25, 0)");
  struct Caso { int tabela; const char* mensagem; const char* itens; };
  const Caso casos[] = {
      {1, "igual a 0 (zero) na tabela de preços selecionada", "100:10/45 101:10/20"},
      {2, "A tabela de preços foi aplicada com sucesso.", "100:10/60 101:10/25"},
  };
  for (const Caso& c : casos) {
    dialogos.EsperarMensagem(c.mensagem, 1);
    EXPECT_TRUE(AplicarTabelaPrecosMenu(10, {"SP", ""}, [&c] { return std::optional<int>(c.tabela); }));
    EXPECT_EQ(Itens(), c.itens) << c.tabela;
    EXPECT_EQ(Parcelas(), 0);
  }
  // Item 100 had tax rows: made again at 60.00 (ICMS 18 %); item 101 had none.
  EXPECT_EQ(LinhasItem(100), "1:60/18/10.8/-");
  EXPECT_EQ(LinhasItem(101), "");
}

TEST_F(VendaImpostosTeste, TabelaDePrecosRecusaVendaExportadaBaixadaOuComissionada) {
  Exec("insert into tabpre (cod, tabpre) values (1, 'Atacado')");
  Exec("insert into itetabpr (codtabpre, codmer, valven, valpro) values (1, 1, 50, 0)");
  struct Caso { const char* estado; const char* mensagem; };
  const Caso casos[] = {{"exportou = 1", "Venda já foi exportada."},
                        {"bai = 1", "Venda já foi baixada."},
                        {"codcom = 3", "Venda já gerou comissão de vendedor."}};
  for (const Caso& c : casos) {
    Exec("update pedsai set exportou = 0, bai = 0, codcom = 0");
    conexao->ExecSQL(QStringLiteral("update pedsai set ") + QString::fromLatin1(c.estado));
    dialogos.EsperarMensagem(c.mensagem, 1);
    bool pediu = false;
    EXPECT_FALSE(AplicarTabelaPrecosMenu(10, {"SP", ""}, [&pediu] {
      pediu = true;
      return std::optional<int>(1);
    }));
    EXPECT_FALSE(pediu) << c.estado;
    EXPECT_EQ(Parcelas(), 2) << c.estado;
  }
  EXPECT_EQ(Itens(), "100:10/100 101:10/20");
}

}  // namespace
