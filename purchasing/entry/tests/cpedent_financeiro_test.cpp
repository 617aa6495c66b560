// test-label: gui
// The purchase form's money side through its menu, offscreen on the
// shipped schema: the payment conditions with the freight decision (a
// scripted payment-conditions dialog), the payables generated at once and
// reversed, and the sale made from the purchase.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include "business/condicoes_pagamento.h"
#include "business/tests/banco_vendas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/registro.h"
#include "sales/documents/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "shell/tests/usuario_restrito_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

// The payment conditions split the amount in three equal instalments (cut
// to the cent, the dialog leaving the rest), 30, 60 and 90 days on.
class CondicoesCompraRoteiro : public TForm, public CondicoesPagamento {
public:
  explicit CondicoesCompraRoteiro(QWidget* dono) : TForm(dono) {}
  void Preparar(const EntradaCondicoesPagamento& e) override {
    entrada = e;
    recebidas.push_back(e);
  }
  void PrepararCondicaoPadrao() override {}
  bool MostrarModal() override { return confirmar; }
  CondicaoEscolhida cdsConPag() const override { return {}; }
  std::vector<ParcelaCondicao> Parcelas() const override {
    Decimal terco = (entrada.ValBru / Decimal(3)).Arredondar(2);
    if (terco * Decimal(3) > entrada.ValBru) terco -= *Decimal::LerSimples(QStringLiteral("0.01"));
    std::vector<ParcelaCondicao> r;
    for (int i = 1; i <= 3; ++i) r.push_back({entrada.DatVen.addDays(30 * i), terco, {}, 0, {}});
    return r;
  }
  std::vector<VendaCondicao> cdsPedSai() const override { return {}; }
  Decimal eValTotVenSel() const override { return {}; }
  bool pDesVisivel() const override { return false; }
  bool AplicarJuroEParcelas() const override { return true; }
  bool bExcParVisivel() const override { return false; }
  Decimal vValCreCli() const override { return {}; }
  void DefinirValorCreditoCliente(Decimal) override {}
  bool vTemCreCli() const override { return false; }
  void DefinirTemCreditoCliente(bool) override {}
  bool PainelGerarCredito(const QString&, int, const QString&, std::optional<Decimal>&) override { return false; }
  void DefinirDatRec(const QString&) override {}
  void ReceberDiretoDoCondicoesDePagamento() override {}
  QString vCodPed() const override { return {}; }
  std::vector<ParcelaTEC> cdsPar() const override { return {}; }

  EntradaCondicoesPagamento entrada;
  static inline std::vector<EntradaCondicoesPagamento> recebidas;
  static inline bool confirmar = true;
};

class CompraFinanceiroForm : public BancoVendas, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tcadPedEnt"))) RegistrarComprasFormularios();
    if (!FormularioRegistrado(QStringLiteral("TMovTraVol"))) RegistrarFormulariosDocumentosVenda();
    if (!FormularioRegistrado(QLatin1String(ClasseCondicoesPagamento)))
      RegistrarFormulario(QLatin1String(ClasseCondicoesPagamento), [](QWidget* dono) -> TForm* {
        return new CondicoesCompraRoteiro(dono);
      });
    CondicoesCompraRoteiro::recebidas.clear();
    CondicoesCompraRoteiro::confirmar = true;
    Preparar("insert into forneced (cod, fan) values (7, 'Atacado Sul'), (8, 'Frete Rápido');"
             "insert into mercador (cod, codbar, mer) select g, 'R' || g, 'Produto ' || g from generate_series(1, 3) g;"
             "insert into iteest (codest, codmer, estest, estatu) select 3, g, 100, 100 from generate_series(1, 3) g;"
             "insert into pedent (cod, codfor, dat, bai, valbru, valfre, valdes, valdesadi, valimp) "
             "values (20, 7, current_date, 0, 1000, 50, 20, 10, 0);"
             "insert into itepeden (codped, codmer, qua, val) values (20, 1, 10, 100)");
    MontarJanela();
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SairDoUsuarioRestrito();
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }
  void UsuarioSem(const QStringList& negados) {
    EntrarComoUsuarioRestrito(*conexao, negados);
  }
  tcadPedEnt* Abrir() {
    for (QAction* a : janela.findChildren<QAction*>()) {
      const auto* pai = qobject_cast<QMenu*>(a->parent());
      if (a->text() != QStringLiteral("Compras") || !pai || pai->title() != QStringLiteral("Co&mercial")) continue;
      a->trigger();
      QCoreApplication::processEvents();
      for (QMdiSubWindow* s : area->subWindowList())
        if (auto* f = qobject_cast<tcadPedEnt*>(s->widget())) return f->p->Locate("cod", 20) ? f : nullptr;
    }
    return nullptr;
  }
  QString Parcelas() {
    return Texto("select coalesce(string_agg(tip || ':' || val::numeric(14, 2), ' ' order by cod), '') from parped "
                 "where codped = 20");
  }
  DialogosRoteiro dialogos;
};

// "Sim" to the freight with the supplier: 1,000 + 50 − 20 + 10 in three,
// the first row with the rest, then the payables at once; the reversal
// gives the purchase back.
TEST_F(CompraFinanceiroForm, CondicoesGeramAsContasEOEstornoDesfaz) {
  UsuarioSem({"CadPedEnt.VisConPagGer"});
  Preparar("insert into movplaco (codmov, tipmov, codplacon, val) values (20, 4, 7, 1040)");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->CondicoesPagamento1->isVisible());
  dialogos.EsperarMensagem("O frete será pago ao fornecedor da compra?", 1);
  f->CondicoesPagamento1->trigger();
  ASSERT_EQ(CondicoesCompraRoteiro::recebidas.size(), 1u);
  EXPECT_EQ(CondicoesCompraRoteiro::recebidas[0].ValBru, Decimal(1040));
  EXPECT_EQ(CondicoesCompraRoteiro::recebidas[0].TipMov, QChar(u'C'));
  EXPECT_EQ(Parcelas(), QStringLiteral("C:346.68 C:346.66 C:346.66"));
  EXPECT_EQ(Texto("select string_agg(vlrpag::numeric(14, 2)::text, ' ' order by numpar) from parpag"),
            QStringLiteral("346.68 346.66 346.66"));
  EXPECT_EQ(f->p->FieldByName("bai")->AsInteger(), 1);
  EXPECT_TRUE(f->lBai->isVisibleTo(f));
  // Posted: the plan is frozen.
  dialogos.EsperarMensagem("Pedido já baixado", 1);
  f->bReCriar->click();
  dialogos.EsperarMensagem("Deseja realmente estornar o financeiro da compra?", 2);
  f->bEstornar->click();
  EXPECT_EQ(Contar("select count(*) from pagar"), 0);
  EXPECT_EQ(f->p->FieldByName("bai")->AsInteger(), 0);
  EXPECT_EQ(Parcelas(), QStringLiteral("C:346.68 C:346.66 C:346.66"));
}

// Without the reversal right nothing is asked nor undone.
TEST_F(CompraFinanceiroForm, EstornoSemODireito) {
  UsuarioSem({"CadPedEnt.EstCom"});
  Preparar("update pedent set bai = 1; insert into pagar (cod, codfor, tipcodmov, codmov) values (1, 7, 1, 20)");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("Sem Permissão para Estornar a Compra", 1);
  f->EstornarFinanceiro1->trigger();
  EXPECT_EQ(Contar("select count(*) from pagar"), 1);
  EXPECT_EQ(Contar("select bai from pedent"), 1);
}

// A freight supplier named in the transport: no question, the supplier's
// plan without the freight, then the freight's own plan.
TEST_F(CompraFinanceiroForm, FreteDeOutroFornecedorTemSuasParcelas) {
  UsuarioSem({"cadpag"});
  Preparar("insert into trapeden (codpedent, sitfre, codtrafre) values (20, '1', 8)");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("gerar as parcelas do frete", 1);
  f->CondicoesPagamento1->trigger();
  ASSERT_EQ(CondicoesCompraRoteiro::recebidas.size(), 2u);
  EXPECT_EQ(CondicoesCompraRoteiro::recebidas[0].ValBru, Decimal(990));
  EXPECT_EQ(CondicoesCompraRoteiro::recebidas[1].ValBru, Decimal(50));
  EXPECT_EQ(CondicoesCompraRoteiro::recebidas[1].TipMov, QChar(u'F'));
  EXPECT_EQ(Parcelas(), QStringLiteral("C:330.02 C:330.00 C:330.00 F:16.66 F:16.66 F:16.66"));
  // Without access to the payables nothing is generated.
  EXPECT_EQ(Contar("select count(*) from pagar"), 0);
  EXPECT_EQ(f->p->FieldByName("bai")->AsInteger(), 0);
}

// "Não", then the transport says the issuer pays: no freight anywhere;
// leaving the transport without data and confirming makes no freight rows.
TEST_F(CompraFinanceiroForm, FreteRecusadoEEmitente) {
  UsuarioSem({"cadpag"});
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("O frete será pago ao fornecedor da compra?", 2);
  dialogos.EsperarMensagem("O Fornecedor para pagamento do Frete não foi informado", 1);
  dialogos.EsperarModal("TMovTraVol", [this](QWidget&) {
    Executar("insert into trapeden (codpedent, sitfre) values (20, '0')");
    return int(mrOk);
  });
  f->CondicoesPagamento1->trigger();
  ASSERT_EQ(CondicoesCompraRoteiro::recebidas.size(), 1u);
  EXPECT_EQ(CondicoesCompraRoteiro::recebidas[0].ValBru, Decimal(990));
  EXPECT_EQ(Parcelas(), QStringLiteral("C:330.00 C:330.00 C:330.00"));

  Executar("delete from trapeden");
  dialogos.EsperarMensagem("O frete será pago ao fornecedor da compra?", 2);
  dialogos.EsperarMensagem("O Fornecedor para pagamento do Frete não foi informado", 1);
  dialogos.EsperarModal("TMovTraVol", [](QWidget&) { return int(mrCancel); });
  dialogos.EsperarMensagem("Tem certeza que quer sair sem informar os dados do transporte?", 1);
  f->CondicoesPagamento1->trigger();
  EXPECT_EQ(Parcelas(), QStringLiteral("C:330.00 C:330.00 C:330.00"));
  EXPECT_EQ(CondicoesCompraRoteiro::recebidas.size(), 2u);
}

// "Gerar Venda": the panel's percentages and customer; none refused.  The
// seller's and the customer's names show beside their codes.
TEST_F(CompraFinanceiroForm, GerarVendaPeloPainel) {
  Preparar("insert into cliente (cod, fan) values (9, 'Loja Nove');"
           "insert into vendedor (cod, ven) values (2, 'Ana')");
  UsuarioSem({});
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  auto painel = [](const char* cliente) {
    return [cliente](QWidget& w) {
      auto campo = [&w](const char* nome) { return w.findChild<QLineEdit*>(QLatin1String(nome)); };
      auto nome = [&w](const char* rotulo) { return w.findChild<QLabel*>(QLatin1String(rotulo))->text(); };
      campo("ePor1")->setText("10");
      campo("ePor4")->setText("5");
      campo("ePor5")->setText("30");
      campo("eCodVen")->setText("2");
      EXPECT_EQ(nome("lVen"), "Ana");
      campo("eCodCli")->setText(QLatin1String(cliente));
      EXPECT_EQ(nome("lCli"), *cliente ? "Loja Nove" : "");
      return int(mrOk);
    };
  };
  dialogos.EsperarModal("fGerVen", painel(""));
  dialogos.EsperarMensagem("Informe o cliente", 1);
  f->GerarVenda1->trigger();
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
  dialogos.EsperarModal("fGerVen", painel("9"));
  dialogos.EsperarMensagem("Venda de código: ", 1);
  f->GerarVenda1->trigger();
  EXPECT_EQ(Texto("select codcli || ':' || valliq::numeric(14, 2) from pedsai"), QStringLiteral("9:1228.50"));
  EXPECT_EQ(Estoques(), QStringLiteral("1:90/100 2:100/100 3:100/100"));
}

// "Gerar Contas a Pagar" without allocation and without the right to go
// without one: the reason told, the purchase still open; with the right,
// posted; a second run finds the payable and changes nothing.
TEST_F(CompraFinanceiroForm, GerarContasPagarPeloMenu) {
  UsuarioSem({"CadPedEnt.GerFinSemPlaCon", "CadPedEnt.VisConPagGer"});
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("Não pode gerar finaceiro sem Plano de Contas", 1);
  f->GerarContasPagar1->trigger();
  EXPECT_EQ(Contar("select count(*) from pagar"), 0);
  EXPECT_EQ(f->p->FieldByName("bai")->AsInteger(), 0);
  UsuarioSem({"CadPedEnt.VisConPagGer"});
  f->GerarContasPagar1->trigger();
  EXPECT_EQ(Texto("select string_agg(vlrpag::numeric(14, 2)::text, ' ') from parpag"), QStringLiteral("990.00"));
  EXPECT_EQ(f->p->FieldByName("bai")->AsInteger(), 1);
  Executar("update pedent set bai = 0");
  f->GerarContasPagar1->trigger();
  EXPECT_EQ(Contar("select count(*) from pagar"), 1);
  EXPECT_EQ(Contar("select count(*) from parpag"), 1);
}

// "Plano de Contas": goods + freight − discount + taxes, the expenses left
// out, for movement type 4 on the purchase's date.
TEST_F(CompraFinanceiroForm, PlanoDeContasRecebeOValorDaCompra) {
  UsuarioSem({});
  Preparar("update pedent set valbru = 100, valfre = 5, valdes = 2, valimp = 10, valdesadi = 3");
  static QVariantList recebido;
  recebido.clear();
  if (!FormularioRegistrado(QStringLiteral("TMovPlaCon")))
    RegistrarFormulario(QStringLiteral("TMovPlaCon"), [](QWidget* dono) -> TForm* {
      auto* f = new TForm(dono);
      f->setObjectName(QStringLiteral("TMovPlaCon"));
      return f;
    });
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->PlanoContas1->isVisible() || !f->isVisible());
  dialogos.EsperarModal("TMovPlaCon", [](QWidget& w) {
    recebido = {w.property("CodMov"), w.property("ValMov"), w.property("TipMov"), w.property("DatMov")};
    return int(mrOk);
  });
  f->PlanoContas1->trigger();
  ASSERT_EQ(recebido.size(), 4);
  EXPECT_EQ(recebido[0].toInt(), 20);
  EXPECT_EQ(recebido[1].value<Decimal>(), Decimal(113));
  EXPECT_EQ(recebido[2].toInt(), 4);
  EXPECT_EQ(recebido[3].toDate(), Relogio::Hoje());
}
}  // namespace
