// test-label: db
// Writing a payment condition into a sale's plan on the shipped schema: the
// shares and remainders, the guide form group, the customer credit made and
// used, and the old plan kept whenever the build does not finish.
#include <gtest/gtest.h>

#include <functional>

#include "business/quadro.h"
#include "business/tests/banco_vendas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/relogio.h"
#include "business/condicoes_pagamento.h"
#include "sales/order/plano_parcelas.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

Decimal DinheiroPlano(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

OpcoesPlanoVenda ComCreditoPlano(bool usa) {
  OpcoesPlanoVenda o;
  o.UsaCreditoCliente = usa;
  return o;
}

// The dialog as the receivables will give it, answering as the test says.
class CondicoesFalsasPlano : public CondicoesPagamento {
public:
  void Preparar(const EntradaCondicoesPagamento& e) override { entrada = e; }
  void PrepararCondicaoPadrao() override { ++padrao; }
  bool MostrarModal() override {
    ++mostrado;
    if (enquanto) enquanto();
    return confirmar;
  }
  CondicaoEscolhida cdsConPag() const override { return condicao; }
  std::vector<ParcelaCondicao> Parcelas() const override { return parcelas; }
  std::vector<VendaCondicao> cdsPedSai() const override { return vendas; }
  Decimal eValTotVenSel() const override {
    Decimal t;
    for (const VendaCondicao& v : vendas)
      if (v.Sel) t += v.ValLiq;
    return t;
  }
  bool pDesVisivel() const override { return desconto; }
  bool AplicarJuroEParcelas() const override { return aplicar; }
  bool bExcParVisivel() const override { return false; }
  Decimal vValCreCli() const override { return credito; }
  void DefinirValorCreditoCliente(Decimal v) override { credito = v; }
  bool vTemCreCli() const override { return temCredito; }
  void DefinirTemCreditoCliente(bool t) override { temCredito = t; }
  bool PainelGerarCredito(const QString& saldo, int codCli, const QString& sugestao,
                          std::optional<Decimal>& valor) override {
    painel << saldo + "|" + QString::number(codCli) + "|" + sugestao;
    valor = valorPainel;
    return painelOk;
  }
  void DefinirDatRec(const QString& d) override { datRec = d; }
  void ReceberDiretoDoCondicoesDePagamento() override { ++recebido; }
  QString vCodPed() const override { return entrada.vCodPed; }
  std::vector<ParcelaTEC> cdsPar() const override { return {}; }

  EntradaCondicoesPagamento entrada;
  CondicaoEscolhida condicao;
  std::vector<ParcelaCondicao> parcelas;
  std::vector<VendaCondicao> vendas;
  bool confirmar = true, desconto = false, aplicar = true, temCredito = false, painelOk = true;
  std::optional<Decimal> valorPainel;
  Decimal credito;
  int padrao = 0, mostrado = 0, recebido = 0;
  std::function<void()> enquanto;   // another workstation, while the dialog is open
  QStringList painel;
  QString datRec;
};

class PlanoParcelasBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2025, 3, 10), QTime(9, 0)); });
    // Sale 10 of customer 7, 100.00 net, with an old plan of one instalment
    // and a row of another kind that no build touches.
    Preparar("insert into cliente (cod, raz) values (7, 'Cliente Sete');"
             "insert into pedsai (cod, codcli, dat, valbru, valliq, valimp) values (10, 7, '2025-03-01', 100, 100, 0);"
             "insert into parped (codped, tip, dat, val, codcat) values (10, 'V', '2025-04-01', 100, 1);"
             "insert into parped (codped, tip, dat, val, codcat) values (10, 'P', '2025-04-01', 5, 1);"
             "insert into des (des) values ('Credito de Cliente')");
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }
  QString Plano(int venda) {
    return Texto(QString("select coalesce(string_agg(to_char(dat, 'DD/MM') || ' ' || val::float8 || ' c' || "
                         "coalesce(codcat, 0), ', ' order by dat, cod), '') from parped where tip = 'V' and codped = %1")
                     .arg(venda));
  }
  static ParcelaCondicao Parcela(QDate d, const char* v, int cat = 1) { return {d, DinheiroPlano(v), {}, cat, {}}; }
  void CondicaoDeCem(CondicoesFalsasPlano& d) {
    d.condicao.ValTot = d.condicao.ValLiq = DinheiroPlano("100");
    d.vendas = {{true, 10, DinheiroPlano("100")}};
  }

  DialogosRoteiro dialogos;
};

TEST_F(PlanoParcelasBanco, TresParcelasOPrimeiroLevaOResto) {
  CondicoesFalsasPlano d;
  CondicaoDeCem(d);
  d.parcelas = {Parcela(QDate(2025, 4, 1), "33.33"), Parcela(QDate(2025, 5, 1), "33.33"),
                Parcela(QDate(2025, 5, 31), "33.33")};
  EXPECT_EQ(MontarPlanoVenda(10, d, {}), ResultadoPlanoVenda::Gravado);
  EXPECT_EQ(Plano(10), "01/04 33.34 c1, 01/05 33.33 c1, 31/05 33.33 c1");
  EXPECT_EQ(Contar("select count(*) from parped where tip = 'P' and codped = 10"), 1);
  // What the dialog was given, and the direct receipt after the plan.
  EXPECT_EQ(d.mostrado, 1);
  EXPECT_EQ(d.entrada.vCodPed, "10");
  EXPECT_EQ(d.entrada.ValBru, DinheiroPlano("100"));
  EXPECT_EQ(d.entrada.vCli, "Cliente Sete");
  EXPECT_EQ(d.entrada.DatVen, QDate(2025, 3, 1));
  EXPECT_EQ(d.datRec, "01/03/2025");
  EXPECT_EQ(d.recebido, 1);
}

TEST_F(PlanoParcelasBanco, NaoConfirmadoNaoMexeEPadraoNaoMostra) {
  CondicoesFalsasPlano d;
  CondicaoDeCem(d);
  d.parcelas = {Parcela(QDate(2025, 4, 1), "100")};
  d.confirmar = false;
  EXPECT_EQ(MontarPlanoVenda(10, d, {}), ResultadoPlanoVenda::NaoConfirmado);
  EXPECT_EQ(Plano(10), "01/04 100 c1");
  EXPECT_EQ(d.recebido, 0);
  // A default condition runs only the show handler and is taken as confirmed.
  d.parcelas = {Parcela(QDate(2025, 3, 31), "50", 2), Parcela(QDate(2025, 4, 30), "50", 2)};
  OpcoesPlanoVenda o;
  o.CondicaoPadrao = "30/60";
  EXPECT_EQ(MontarPlanoVenda(10, d, o), ResultadoPlanoVenda::Gravado);
  EXPECT_EQ(d.padrao, 1);
  EXPECT_EQ(d.mostrado, 1);
  EXPECT_EQ(d.entrada.ConPad, "30/60");
  EXPECT_EQ(Plano(10), "31/03 50 c2, 30/04 50 c2");
}

TEST_F(PlanoParcelasBanco, GrupoDaFichaDoGuiaDivideAsParcelas) {
  // Sales 10 and 11 share a guide form; 12 was exported, 13 has a receivable.
  Preparar("update pedsai set numficgui = 'G-1', valliq = 60 where cod = 10;"
           "insert into pedsai (cod, codcli, dat, valliq, numficgui) values (11, 7, '2025-03-02', 40, 'G-1');"
           "insert into pedsai (cod, codcli, dat, valliq, numficgui, exportou) values (12, 7, '2025-03-02', 9, 'G-1', 1);"
           "insert into pedsai (cod, codcli, dat, valliq, numficgui, conrec) values (13, 7, '2025-03-02', 9, 'G-1', 1)");
  CondicoesFalsasPlano d;
  d.condicao.ValTot = d.condicao.ValLiq = DinheiroPlano("100");
  d.vendas = {{true, 10, DinheiroPlano("60")}, {true, 11, DinheiroPlano("40")}};
  d.parcelas = {Parcela(QDate(2025, 4, 1), "100")};
  EXPECT_EQ(MontarPlanoVenda(10, d, {}), ResultadoPlanoVenda::Gravado);
  EXPECT_EQ(d.entrada.vCodPed, "10,11");
  EXPECT_EQ(d.entrada.ValBru, DinheiroPlano("100"));
  EXPECT_EQ(Plano(10), "01/04 60 c1");
  EXPECT_EQ(Plano(11), "01/04 40 c1");
  EXPECT_EQ(Plano(12), "");
}

// Another workstation receives, exports or changes the value of a sale of
// the guide's group while the dialog is open (an item entered there moves
// its net value, or its value before the discount when the dialog shows the
// discount): the sales written are locked and decided on again, so every
// sale of the group keeps its plan, no discount is written, and the refusal
// names the other sale.
TEST_F(PlanoParcelasBanco, GrupoMudadoEmOutraEstacaoDuranteODialogoMantemOsPlanos) {
  Preparar("update pedsai set numficgui = 'G-1', valbru = 60, valliq = 60 where cod = 10;"
           "insert into pedsai (cod, codcli, dat, valbru, valliq, numficgui) values (11, 7, '2025-03-02', 40, 40, 'G-1');"
           "insert into parped (codped, tip, dat, val) values (11, 'V', '2025-04-01', 40)");
  const QString alterada = "Venda alterada em outro computador ou usuario";
  const struct {
    const char* outra;
    const char* titulo;
    QString texto;
    bool desconto = true;
  } casos[] = {
      {"update pedsai set conrec = 1 where cod = 11", "Não pode Recriar Parcelas", "Venda já baixada||Venda 11"},
      {"update pedsai set exportou = 1 where cod = 11", "Não pode Alterar", "Venda já exportada||Venda 11"},
      {"update pedsai set conrec = 1 where cod = 10", "Não pode Recriar Parcelas", "Venda já baixada"},
      {"update pedsai set valliq = 50 where cod = 11", "Não pode confirmar", alterada + "||Venda 11", false},
      {"update pedsai set valliq = 70 where cod = 10", "Não pode confirmar", alterada, false},
      {"update pedsai set valbru = 50 where cod = 11", "Não pode confirmar", alterada + "||Venda 11"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.outra);
    CondicoesFalsasPlano d;
    d.condicao.ValTot = d.condicao.ValLiq = DinheiroPlano("100");
    d.condicao.PorDes = DinheiroPlano("10");
    d.condicao.ValDes = DinheiroPlano("10");
    d.desconto = c.desconto;
    d.vendas = {{true, 10, DinheiroPlano("60")}, {true, 11, DinheiroPlano("40")}};
    d.parcelas = {Parcela(QDate(2025, 4, 1), "100")};
    d.enquanto = [&] { OutraConexao()->ExecSQL(QString::fromUtf8(c.outra)); };
    dialogos.EsperarMensagem(c.texto, 1);
    EXPECT_EQ(MontarPlanoVenda(10, d, {}), ResultadoPlanoVenda::Recusado);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(dialogos.Pedidos().back().texto, c.texto);
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(Plano(10), "01/04 100 c1");
    EXPECT_EQ(Plano(11), "01/04 40 c0");
    EXPECT_EQ(Contar("select count(*) from pedsai where coalesce(valdes, 0) <> 0"), 0);
    EXPECT_EQ(d.recebido, 0);
    Preparar("update pedsai set conrec = 0, exportou = 0, valbru = case cod when 10 then 60 else 40 end, "
             "valliq = case cod when 10 then 60 else 40 end");
  }
}

TEST_F(PlanoParcelasBanco, FalhaNoMeioMantemOPlanoAntigo) {
  conexao->ExecSQL("create function recusa_parped() returns trigger language plpgsql as $$ begin "
                   "if new.val = 77 then raise exception 'parcela recusada'; end if; return new; end $$");
  conexao->ExecSQL("create trigger recusa_parped before insert on parped for each row execute function recusa_parped()");
  CondicoesFalsasPlano d;
  CondicaoDeCem(d);
  d.parcelas = {Parcela(QDate(2025, 4, 1), "23"), Parcela(QDate(2025, 5, 1), "77")};
  dialogos.EsperarMensagem("parcela recusada", 1);
  EXPECT_EQ(MontarPlanoVenda(10, d, {}), ResultadoPlanoVenda::Recusado);
  EXPECT_EQ(Plano(10), "01/04 100 c1");
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(PlanoParcelasBanco, CreditoRecusadoMantemOPlanoAntigo) {
  CondicoesFalsasPlano d;
  CondicaoDeCem(d);
  d.parcelas = {Parcela(QDate(2025, 4, 1), "130")};   // 30.00 more than the sale
  dialogos.EsperarMensagem("ultrapassa o valor", 2);
  dialogos.EsperarMensagem("Total das parcelas diferente do total da venda", 1);
  EXPECT_EQ(MontarPlanoVenda(10, d, ComCreditoPlano(true)), ResultadoPlanoVenda::Recusado);
  EXPECT_EQ(Plano(10), "01/04 100 c1");
  EXPECT_EQ(Contar("select count(*) from salcrecli"), 0);
  ASSERT_GE(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].legendas, (QStringList{"&Lançar o crédito", "&Cancelar"}));
}

TEST_F(PlanoParcelasBanco, CreditoLancadoNaMesmaGravacao) {
  CondicoesFalsasPlano d;
  CondicaoDeCem(d);
  d.parcelas = {Parcela(QDate(2025, 4, 1), "130")};
  d.valorPainel = DinheiroPlano("30");
  dialogos.EsperarMensagem("ultrapassa o valor", 1);
  EXPECT_EQ(MontarPlanoVenda(10, d, ComCreditoPlano(true)), ResultadoPlanoVenda::Gravado);
  ASSERT_EQ(d.painel.size(), 1);
  EXPECT_EQ(d.painel[0], "|7|30,00");
  EXPECT_EQ(Texto("select codcli || ' ' || sal::float8 from salcrecli"), "7 30");
  EXPECT_EQ(Texto("select tipmov || ' ' || codmov || ' ' || codcli || ' ' || dat || ' ' || valcre::float8 from movcrecli"),
            "1 10 7 2025-03-10 30");
  EXPECT_EQ(Texto("select tipmov || ' ' || val::float8 from desrec where codmov = 10"), "2 30");
  EXPECT_EQ(Texto("select valdesadi::float8 || ' ' || valliq::float8 from pedsai where cod = 10"), "30 130");
  EXPECT_EQ(Plano(10), "01/04 130 c1");
  EXPECT_TRUE(d.vTemCreCli());
  EXPECT_EQ(d.vValCreCli(), DinheiroPlano("30"));
}

TEST_F(PlanoParcelasBanco, SemCreditoDeClienteLigadoNaoOferece) {
  CondicoesFalsasPlano d;
  CondicaoDeCem(d);
  d.parcelas = {Parcela(QDate(2025, 4, 2), "130")};
  EXPECT_EQ(MontarPlanoVenda(10, d, ComCreditoPlano(false)), ResultadoPlanoVenda::Gravado);
  // No credit: the first instalment takes the difference, so the plan is the net.
  EXPECT_EQ(Plano(10), "02/04 100 c1");
  EXPECT_TRUE(d.painel.isEmpty());
}

TEST_F(PlanoParcelasBanco, SemDespesaCreditoDeClienteRecusa) {
  Preparar("delete from des");
  CondicoesFalsasPlano d;
  CondicaoDeCem(d);
  d.parcelas = {Parcela(QDate(2025, 4, 1), "130")};
  dialogos.EsperarMensagem("CREDITO DE CLIENTE", 1);
  EXPECT_EQ(MontarPlanoVenda(10, d, ComCreditoPlano(true)), ResultadoPlanoVenda::Recusado);
  EXPECT_EQ(Plano(10), "01/04 100 c1");
  Preparar("update pedsai set valliq = 30 where cod = 10; insert into salcrecli (codcli, sal) values (7, 50)");
  EXPECT_FALSE(AbaterCreditoCliente(10, 7, DinheiroPlano("30"), DinheiroPlano("50")));
  EXPECT_EQ(Texto("select sal::float8 from salcrecli"), "50");
}

TEST_F(PlanoParcelasBanco, AbaterCreditoDoSaldo) {
  Preparar("update pedsai set valliq = 30 where cod = 10; insert into salcrecli (codcli, sal) values (7, 50)");
  EXPECT_FALSE(AbaterCreditoCliente(10, 7, DinheiroPlano("40"), DinheiroPlano("50")));   // more than the sale
  EXPECT_FALSE(AbaterCreditoCliente(10, 7, DinheiroPlano("-1"), DinheiroPlano("50")));
  EXPECT_FALSE(AbaterCreditoCliente(10, 7, DinheiroPlano("30"), DinheiroPlano("20")));   // more than shown
  EXPECT_EQ(Texto("select sal::float8 from salcrecli"), "50");
  EXPECT_EQ(Contar("select count(*) from desrec"), 0);
  ASSERT_TRUE(AbaterCreditoCliente(10, 7, DinheiroPlano("30"), DinheiroPlano("50"))) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Texto("select sal::float8 from salcrecli"), "20");
  EXPECT_EQ(Texto("select val::float8 from desrec where codmov = 10 and tipmov = 2"), "-30");
  EXPECT_EQ(Texto("select valdesadi::float8 || ' ' || valliq::float8 from pedsai where cod = 10"), "-30 0");
}

TEST_F(PlanoParcelasBanco, CategoriasMisturadasApagamOPlano) {
  EXPECT_FALSE(LimparPlanoCategoriasMistas(10));
  Preparar("insert into parped (codped, tip, dat, val, codcat) values (10, 'V', '2025-05-01', 10, 2)");
  EXPECT_TRUE(LimparPlanoCategoriasMistas(10));
  EXPECT_EQ(Plano(10), "");
  EXPECT_EQ(Contar("select count(*) from parped where tip = 'P'"), 1);
}

TEST_F(PlanoParcelasBanco, AcrescentaParcelasDoParcelamentoRapido) {
  ASSERT_TRUE(AcrescentarParcelasVenda(10, DividirParcelasRapido(DinheiroPlano("100"), DinheiroPlano("10"), 2,
                                                                 Relogio::Hoje())));
  EXPECT_EQ(Plano(10), "10/03 10 c0, 01/04 100 c1, 10/04 45 c0, 10/05 45 c0");
}

}  // namespace
