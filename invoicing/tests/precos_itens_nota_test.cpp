// test-label: gui
// The bulk price commands on a note's items: price table, last purchase,
// discounts (the search of the percentage that spreads a money discount),
// section swap and the half-cent correction, each with the note's totals
// and taxes in step.
#include <QAction>
#include <QLineEdit>

#include "invoicing/form/precos_itens_nota.h"
#include "invoicing/tests/nota_cabecalho_teste.h"
#include "shell/impostos_inicio.h"

namespace {

class PrecosItensNota : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    Exec("alter table mercador add column if not exists valultcomfis numeric");
    Exec("insert into mercador (cod, codbar, mer, codclafis, valven, valultcomfis) values "
         "(7, '1234', 'Meia', 'A', 60, 40), (8, '1234-02', 'Meia P', 'A', 0, 0), (9, '5678', 'Bota', 'A', 0, 0), "
         "(10, '567802', 'Bota P', 'A', 0, 0)");
    Exec("insert into itetabpr (codtabpre, codmer, valven) values (1, 7, 100)");
  }
  static std::function<int(QWidget&)> Painel(const char* edit, const char* texto) {
    return [edit, texto](QWidget& w) {
      w.findChild<QLineEdit*>(QLatin1String(edit))->setText(QString::fromUtf8(texto));
      return 1;
    };
  }
  QString Valores() {
    return Texto("select string_agg(valven::numeric(12,2)::text, ',' order by cod) || '/' || (select "
                 "valbru::numeric(12,2) || '/' || valliq::numeric(12,2) || '/' || coalesce(valdes, 0)::numeric(12,2) "
                 "from notfis) from itenotfi");
  }
};

TEST_F(PrecosItensNota, PercentualDoDescontoEmValor) {
  const std::vector<ItemPrecoNota> tres(3, ItemPrecoNota{Decimal(1), Decimal(10)});
  EXPECT_EQ(PercentualDescontoValor(tres, Decimal(30), Decimal(1))->TextoSimples(), "3.3333");
  EXPECT_EQ(PercentualDescontoValor(tres, Decimal(30), Decimal(2))->TextoSimples(), "6.6467");
  EXPECT_FALSE(PercentualDescontoValor(tres, Decimal(), Decimal(1)));
  // A gross value the items can never reach: no percentage.
  EXPECT_FALSE(PercentualDescontoValor({{Decimal(1), Decimal::DeBruto(100)}}, Decimal(10), Decimal(1)));
  const struct {
    double valor;
    bool meio;
  } casos[] = {{4.125, true}, {4.12, false}, {125, false}, {0.125, true}, {4.1251, false}};
  for (const auto& c : casos) EXPECT_EQ(TerminaEmMeioCentavo(c.valor), c.meio) << c.valor;
}

TEST_F(PrecosItensNota, TabelaDePrecoComImpostosETotais) {
  Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ('5102', 1, 'A', 'SP', 10, 100)");
  Nota(1, 10, "valbru = 50, valliq = 45, valdes = 5, qua = 1");
  Item(1, 1, "1", "50", "5102", 7);
  Exec("insert into parnotfi (cnotfis, num, dat, val) values (1, '1', '2026-07-15', 45)");
  auto f = Abrir<tCadNotFisNew>();
  const struct {
    const char* porcentagem;
    const char* esperado;
  } casos[] = {{"100", "100.00/100.00/90.00/0.00"}, {"110", "110.00/110.00/99.00/0.00"}, {"0", "0.00/0.00/0.00/0.00"}};
  for (const auto& c : casos) {
    dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
      Painel("eTab", "1")(w);
      return Painel("ePorRea", c.porcentagem)(w);
    });
    f->AplicarReajustenosItens1->trigger();
    EXPECT_EQ(Valores(), c.esperado) << c.porcentagem;
  }
  EXPECT_EQ(Texto("select count(*) from parnotfi"), "0");
  EXPECT_EQ(Texto("select count(*) from impnf"), "1");
}

// The start-up's tax codes for one test, back to none after it.
struct CodigosImpostosDoInicio {
  CodigosImpostosDoInicio() { CarregarImpostos(); }
  ~CodigosImpostosDoInicio() {
    CodigoImpostoICMS = CodigoImpostoICMSSUB = CodigoImpostoIPI = CodigoImpostoPIS = CodigoImpostoCOFINS = 0;
  }
};

// Every item of one command taxed again on its own product: the IPI rate
// of its product, the CFOP and situation the rule gives, written on the
// item; an item whose product is not registered loses its rows.
TEST_F(PrecosItensNota, CadaItemTributadoPeloSeuProduto) {
  Exec("alter table mercador add column if not exists poripi numeric");
  Exec("update mercador set poripi = 10 where cod = 7");
  Exec("update mercador set valven = 20 where cod = 9");
  Exec("update cfo set desipi = 1 where cfo = '5102'");
  Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval, codtriicm) values "
       "('5102', 1, 'A', 'SP', 10, 100, 20)");
  const CodigosImpostosDoInicio codigos;
  Nota(1, 10, "valbru = 150, valliq = 150, qua = 3");
  Item(1, 1, "1", "50", "5102", 7);
  Item(2, 1, "1", "50", "5102");
  Item(3, 1, "1", "50", "6202", 9);
  Exec("insert into impnf (coditenotfis, codimp, valimp) values (2, 1, 5)");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal("fCliFor", Painel("ePorRea", "100"));
  // The item without a price is told once the change is committed.
  bool transacaoNaMensagem = true;
  dialogos.EsperarMensagem("Preço não encontrado", 1, [&] { transacaoNaMensagem = conexao->InTransaction(); });
  f->AplicarReajustenosItens1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(transacaoNaMensagem);
  // IPI 6,00 added, ICMS 6,00 and 2,00 deducted.
  EXPECT_EQ(Valores(), "60.00,50.00,20.00/130.00/128.00/0.00");
  EXPECT_EQ(Texto("select string_agg(coditenotfis || ':' || codimp || ':' || valimp::numeric(12,2), ',' order by "
                  "coditenotfis, codimp) from impnf"),
            "1:1:6.00,1:2:6.00,3:1:2.00");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || trim(cfo) || ':' || coalesce(codtriicm::text, '-'), ',' order by "
                  "cod) from itenotfi"),
            "1:5102:20,2:5102:-,3:5102:20");
}

// One item's tax failure in the middle of a price command takes the whole
// command back: prices, taxes, totals and the instalments stay.
TEST_F(PrecosItensNota, FalhaNoMeioDoComandoDesfazTudoEMantemAsParcelas) {
  Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ('5102', 1, 'A', 'SP', 10, 100)");
  Exec("insert into itetabpr (codtabpre, codmer, valven) values (1, 9, 200)");
  Nota(1, 10, "valbru = 150, valliq = 150, qua = 3");
  Item(1, 1, "1", "50", "5102", 7);
  Item(2, 1, "1", "50", "5102", 9);
  Item(3, 1, "1", "50", "5102", 7);
  Exec("insert into parnotfi (cnotfis, num, dat, val) values (1, '1', '2026-07-15', 150)");
  Exec("alter table impnf add constraint impnf_teste check (coditenotfis <> 2) not valid");
  const QString antes = Valores();
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
    Painel("eTab", "1")(w);
    return Painel("ePorRea", "100")(w);
  });
  dialogos.EsperarMensagem(QStringLiteral("impnf_teste"), 1);
  f->AplicarReajustenosItens1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Valores(), antes);
  EXPECT_EQ(Texto("select count(*) from impnf"), "0");
  EXPECT_EQ(Texto("select count(*) from parnotfi"), "1");
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(PrecosItensNota, UltimaCompraEDescontoEmValor) {
  Nota(1, 10, "valbru = 30, valliq = 30, qua = 3");
  Item(1, 1, "1", "10", "5102", 9);
  Item(2, 1, "1", "10", "5102", 9);
  Item(3, 1, "1", "10", "5102", 9);
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal("fCliFor", Painel("ePorRea", "1,00"));
  f->AplicarDescontoValor1->trigger();
  EXPECT_EQ(Valores(), "9.67,9.67,9.67/29.01/29.00/0.01");
  // The last purchase price, raised by a percentage.
  Exec("update mercador set valultcomfis = 40 where cod = 9");
  dialogos.EsperarValor("Porcentual", 1, "10");
  f->AplicarPreoUltimaCompra1->trigger();
  EXPECT_EQ(Valores(), "44.00,44.00,44.00/132.00/132.00/0.00");
}

TEST_F(PrecosItensNota, DescontoEmValorDeDoisReais) {
  Nota(1, 10, "valbru = 30, valliq = 30, qua = 3");
  for (int i = 1; i <= 3; ++i) Item(i, 1, "1", "10", "5102", 9);
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal("fCliFor", Painel("ePorRea", "2,00"));
  f->AplicarDescontoValor1->trigger();
  EXPECT_EQ(Valores(), "9.34,9.34,9.34/28.02/28.00/0.02");
  // By percentage the cents stay with the items.
  dialogos.EsperarModal("fCliFor", Painel("ePorRea", "10"));
  f->AplicarDescontoPorcentagem1->trigger();
  EXPECT_EQ(Valores(), "8.41,8.41,8.41/25.23/25.23/0.00");
  // A printed note keeps its prices.
  Exec("update notfis set imp = 1");
  f->p->Refresh();
  dialogos.EsperarMensagem("Nota Fiscal já Impressa", 1);
  Tentar([&] { f->AplicarDesconto1Click(f->AplicarDescontoValor1); });
  EXPECT_EQ(Valores(), "8.41,8.41,8.41/25.23/25.23/0.00");
}

TEST_F(PrecosItensNota, SecaoComOuSemTraco) {
  Nota(1, 10, "valbru = 20, valliq = 20, qua = 2, valdes = 5");
  Item(1, 1, "1", "10", "5102", 7);
  Item(2, 1, "1", "10", "5102", 9);
  Exec("update itenotfi i set codbar = m.codbar from mercador m where m.cod = i.codmer");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal("fCliFor", Painel("eCodSecMer", "02"));
  f->AplicarSeo1->trigger();
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || trim(codbar) || ':' || mer, ',' order by cod) from itenotfi"),
            "8:1234-02:Meia P,10:567802:Bota P");
  EXPECT_EQ(Texto("select valdes::numeric(12,2)::text from notfis"), "0.00");
}

TEST_F(PrecosItensNota, CorrecaoDoMeioCentavo) {
  Nota(1, 10, "valbru = 4.13, valliq = 4.13, qua = 3");
  Item(1, 1, "3", "1.375", "5102", 7);
  Exec("insert into impnf (coditenotfis, codimp, valimp) values (1, 1, 0.125), (1, 2, 0.12)");
  auto f = Abrir<tCadNotFisNew>();
  f->CorrigirArredondamento1->trigger();
  EXPECT_EQ(Texto("select valven::numeric(12,5)::text from itenotfi"), "1.37499");
  EXPECT_EQ(Texto("select string_agg(valimp::numeric(12,3)::text, ',' order by cod) from impnf"), "0.130,0.120");
  EXPECT_EQ(Texto("select valbru::numeric(12,2)::text from notfis"), "4.12");
}

TEST_F(PrecosItensNota, CustoFiscalDosProdutos) {
  for (const char* c : {"estfis", "valcusfis", "poricm", "porpis", "porcof", "poripi"})
    Exec(QStringLiteral("alter table mercador add column if not exists %1 numeric").arg(QLatin1String(c)));
  Exec("alter table mercador add column if not exists dataltcusfis date");
  Exec("update mercador set estfis = 10, valcusfis = 5, poricm = 18, porpis = 1.65, porcof = 7.6, poripi = 0 "
       "where cod = 7");
  Exec("update mercador set estfis = 0, valcusfis = 3 where cod = 9");
  Nota(1, 10, "valbru = 30, valliq = 30, qua = 3");
  Item(1, 1, "2", "10", "5102", 7);
  Item(2, 1, "1", "10", "5102", 9);
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem("Bota", 1);
  f->AplicarCustoaosProdutos1->trigger();
  // (8 × 5 + 2 × 10 × 72.75 %) ÷ 10; the product without stock keeps its cost.
  EXPECT_EQ(Texto("select string_agg(cod || '=' || valcusfis::numeric(12,4) || ':' || coalesce(dataltcusfis::text, '-'), "
                  "',' order by cod) from mercador where cod in (7, 9)"),
            "7=5.4550:2026-06-15,9=3.0000:-");
  // Run again on the same date: the cost is already the note's.
  dialogos.EsperarMensagem("Bota", 1);
  f->AplicarCustoaosProdutos1->trigger();
  EXPECT_EQ(Texto("select valcusfis::numeric(12,4)::text from mercador where cod = 7"), "5.4550");
}

// Another workstation prints, sends or authorises the note while the
// command's question or panel is open (or after the form read it): the
// prices, the section swap and the half-cent correction lock the note and
// take its guard again, refuse with its words and change nothing.
TEST_F(PrecosItensNota, MudadaEmOutraEstacaoNaoMudaOsPrecos) {
  Nota(1, 10, "valbru = 20, valliq = 20, qua = 2, valdes = 5");
  Item(1, 1, "1", "10", "5102", 7);
  Item(2, 1, "1", "10", "5102", 9);
  Exec("update itenotfi i set codbar = m.codbar from mercador m where m.cod = i.codmer");
  const QString itens = Texto("select string_agg(codmer || ':' || trim(codbar) || ':' || valven::numeric(12,5), ',' "
                              "order by cod) from itenotfi");
  const QString antes = Valores();
  const struct {
    const char* outra;
    const char* mensagem;
    std::function<void(FormNotaFiscal&, std::function<void()>)> comando;
  } casos[] = {
      {"update notfis set imp = 1 where c = 1", "Nota Fiscal já Impressa",
       [this](FormNotaFiscal& f, std::function<void()> outra) {
         dialogos.EsperarValor("Porcentual", 1, "10", outra);
         f.AplicarPreoUltimaCompra1->trigger();
       }},
      {"update notfis set sitnfe = 3 where c = 1", "Nota Fiscal Eletrônica Autorizada",
       [this](FormNotaFiscal& f, std::function<void()> outra) {
         dialogos.EsperarModal("fCliFor", [outra](QWidget& w) {
           outra();
           return Painel("eCodSecMer", "02")(w);
         });
         f.AplicarSeo1->trigger();
       }},
      {"update notfis set sitnfe = 1 where c = 1", "Nota Fiscal em processo",
       [](FormNotaFiscal& f, std::function<void()> outra) {
         outra();
         f.CorrigirArredondamento1->trigger();
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.outra);
    auto f = Abrir<tCadNotFisNew>();
    auto outra = [this, sql = c.outra] { OutraConexao()->ExecSQL(QString::fromLatin1(sql)); };
    c.comando(*f, [&] {
      outra();
      dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(Texto("select string_agg(codmer || ':' || trim(codbar) || ':' || valven::numeric(12,5), ',' "
                    "order by cod) from itenotfi"),
              itens);
    EXPECT_EQ(Valores(), antes);
    Exec("update notfis set sitnfe = null, imp = 0 where c = 1");
  }
}

}  // namespace
