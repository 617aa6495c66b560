// test-label: db
// The customer order's plan from the payment-conditions dialog, as a person
// makes it: entering "Vlr Entrada:" opens the dialog (a registered stand-in
// of the receivables' dialog), the chosen condition becomes the order's "P"
// rows and rates, and a dialog switched to receiving receives at once and
// shows the order's receivable in the register.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QVariant>
#include <functional>

#include "business/condicoes_pagamento.h"
#include "business/contas_receber.h"
#include "foundation/ui/registro.h"
#include "sales/documents/cadped.h"
#include "sales/documents/tests/form_pedido_teste.h"

namespace {

// The receivables' dialog as the order sees it: two instalments of the
// test's values, the test's condition, and a receipt that makes the order's
// receivable (or fails and makes nothing).
class CondicoesPedidoFalsas : public TForm, public CondicoesPagamento {
public:
  explicit CondicoesPedidoFalsas(QWidget* dono) : TForm(dono) {}
  void Preparar(const EntradaCondicoesPagamento& e) override { entrada = e; }
  void PrepararCondicaoPadrao() override {}
  bool MostrarModal() override {
    ++mostrados;
    if (enquanto) enquanto();
    return confirmar;
  }
  CondicaoEscolhida cdsConPag() const override {
    CondicaoEscolhida c;
    c.Por = por;
    return c;
  }
  std::vector<ParcelaCondicao> Parcelas() const override {
    return {{QDate(2026, 4, 1), Decimal(60), Decimal(), 1, {}}, {QDate(2026, 5, 1), Decimal(40), Decimal::DeBruto(12500), 1, {}}};
  }
  std::vector<VendaCondicao> cdsPedSai() const override { return {}; }
  Decimal eValTotVenSel() const override { return {}; }
  bool pDesVisivel() const override { return false; }
  bool AplicarJuroEParcelas() const override { return aplicar; }
  bool bExcParVisivel() const override { return recebendo; }
  Decimal vValCreCli() const override { return {}; }
  void DefinirValorCreditoCliente(Decimal) override {}
  bool vTemCreCli() const override { return false; }
  void DefinirTemCreditoCliente(bool) override {}
  bool PainelGerarCredito(const QString&, int, const QString&, std::optional<Decimal>&) override { return false; }
  void DefinirDatRec(const QString& d) override { datRec = d; }
  void ReceberDiretoDoCondicoesDePagamento() override {
    QString codigos;
    if (recebeu) GerarContaReceber(entrada.vCodPed, QStringLiteral("ped"), codigos);
  }
  QString vCodPed() const override { return entrada.vCodPed; }
  std::vector<ParcelaTEC> cdsPar() const override { return {}; }

  static inline EntradaCondicoesPagamento entrada;
  static inline QString datRec;
  static inline int mostrados = 0;
  static inline bool confirmar = true, aplicar = true, recebendo = false, recebeu = true;
  static inline Decimal por;
  static inline std::function<void()> enquanto;   // another workstation, while the dialog is open
};

// The receivables register: only shown on a receivable.
class RegistroReceberPedidoFalso : public TForm {
public:
  explicit RegistroReceberPedidoFalso(QWidget* dono) : TForm(dono) { setObjectName(QStringLiteral("cadRec")); }
};

class CondicoesPedido : public FormPedido {
protected:
  void SetUp() override {
    FormPedido::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario(ClasseCondicoesPagamento, [](QWidget* dono) -> TForm* { return new CondicoesPedidoFalsas(dono); });
    RegistrarFormulario("TcadRec", [](QWidget* dono) -> TForm* { return new RegistroReceberPedidoFalso(dono); });
    CondicoesPedidoFalsas::entrada = {};
    CondicoesPedidoFalsas::datRec.clear();
    CondicoesPedidoFalsas::mostrados = 0;
    CondicoesPedidoFalsas::confirmar = CondicoesPedidoFalsas::aplicar = CondicoesPedidoFalsas::recebeu = true;
    CondicoesPedidoFalsas::recebendo = false;
    CondicoesPedidoFalsas::por = {};
    CondicoesPedidoFalsas::enquanto = nullptr;
    // Pending 2 x 10 and 1 x 5: the items' total is 25; the header's rates
    // are user fields of this installation; a sale's plan of the same code.
    ExecutarVariosPedido(*conexao,
        "insert into iteped (cod, codped, codmer, quaped, quaent, val) values (1, 4, 1, 3, 1, 10), (2, 4, 2, 1, 0, 5);"
        "update ped set valbru = 25 where cod = 4;"
        "alter table ped add column porjurpra numeric(15,4), add column pordesvis numeric(15,4);"
        "insert into parped (codped, tip, dat, val) values (4, 'V', '2026-03-02', 99), (4, 'P', '2026-03-02', 7)");
  }
  QString Plano() {
    return Texto("select string_agg(tip || to_char(dat, 'DD/MM') || '=' || val::float8, ' ' order by tip, dat) "
                 "from parped where codped = 4");
  }
  // Enters "Vlr Entrada:" as a person does: the order's window in front,
  // the focus moved into the editor.
  static void EntrarNoValorDeEntrada(tcadPed& f) {
    f.window()->show();
    QApplication::setActiveWindow(f.window());
    QCoreApplication::processEvents();
    f.eValEnt->setFocus();
    QCoreApplication::processEvents();
  }
};

TEST_F(CondicoesPedido, CondicaoDoDialogoViraPlanoETaxasDoPedido) {
  struct Caso {
    int por;
    bool aplicar;
    const char* plano;
    const char* taxas;   // porjurpra / pordesvis
  };
  const Caso casos[] = {
      // The condition's instalments, each with its share of the taxes.
      {10, true, "P01/04=60 P01/05=41.25 V02/03=99", "10/"},
      // A discount condition, its instalments not applied: the plan goes.
      {-5, false, "V02/03=99", "/5"},
  };
  MudarDireito("CadPedSai.SolConPag", 1);
  for (const Caso& c : casos) {
    ExecutarVariosPedido(*conexao, "update ped set porjurpra = null, pordesvis = null where cod = 4");
    CondicoesPedidoFalsas::por = Decimal(c.por);
    CondicoesPedidoFalsas::aplicar = c.aplicar;
    AbrirPeloMenu([&](tcadPed& f) {
      EntrarNoValorDeEntrada(f);
      EXPECT_EQ(CondicoesPedidoFalsas::mostrados, 1) << c.por;
      EXPECT_EQ(Plano(), c.plano);
      EXPECT_EQ(Texto("select coalesce(porjurpra::float8::text, '') || '/' || coalesce(pordesvis::float8::text, '') "
                      "from ped where cod = 4"),
                c.taxas);
      EXPECT_TRUE(f.pDesPar->isVisibleTo(&f));
      EXPECT_FALSE(conexao->InTransaction());
    });
    CondicoesPedidoFalsas::mostrados = 0;
    ExecutarVariosPedido(*conexao, "insert into parped (codped, tip, dat, val) values (4, 'P', '2026-03-02', 7)");
  }
}

// Another workstation makes the order's receivable, or changes its items
// (the order's value with them), while the dialog is open: the plan is
// written only while the order, locked, has none and still has the value
// the dialog shared, so it keeps its plan, nothing is received, and the
// refusal is told.
TEST_F(CondicoesPedido, PedidoMudadoEmOutraEstacaoDuranteODialogoMantemOPlano) {
  MudarDireito("CadPedSai.SolConPag", 1);
  const struct {
    const char* outra;
    const char* titulo;
    const char* texto;
  } casos[] = {
      {"update ped set conrec = 1 where cod = 4", "Não pode Recriar Parcelas", "Pedido já tem financeiro."},
      {"update ped set valbru = 35 where cod = 4", "Não pode confirmar", "Total das parcelas diferente do total do pedido"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.outra);
    CondicoesPedidoFalsas::recebendo = true;
    CondicoesPedidoFalsas::enquanto = [&] { OutraConexao()->ExecSQL(c.outra); };
    dialogos.EsperarMensagem(QString::fromUtf8(c.texto), 1);
    AbrirPeloMenu([&](tcadPed& f) {
      EntrarNoValorDeEntrada(f);
      EXPECT_EQ(CondicoesPedidoFalsas::mostrados, 1);
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(dialogos.Pedidos().back().titulo, QString::fromUtf8(c.titulo));
      EXPECT_FALSE(conexao->InTransaction());
      EXPECT_EQ(Plano(), "P02/03=7 V02/03=99");
      EXPECT_TRUE(CondicoesPedidoFalsas::datRec.isEmpty());
      EXPECT_EQ(Contar("select count(*) from receber"), 0);
    });
    CondicoesPedidoFalsas::mostrados = 0;
    ExecutarVariosPedido(*conexao, "update ped set conrec = 0, valbru = 25 where cod = 4");
  }
}

TEST_F(CondicoesPedido, DialogoRecebeOValorDosItensMesmoSemVerOTotal) {
  MudarDireito("CadPed.VisValTot", 0);
  MudarDireito("CadPed.ConPagRec", 1);
  AbrirPeloMenu([&](tcadPed& f) {
    EXPECT_EQ(Celula(f.sgTot, 0, 8), "");
    f.condicoesPagamento();
    const EntradaCondicoesPagamento& e = CondicoesPedidoFalsas::entrada;
    EXPECT_EQ(e.ValBru, Decimal(25));
    EXPECT_EQ(e.TipMov, QChar(u'O'));
    EXPECT_EQ(e.vCodPed, "4");
    EXPECT_EQ(e.DatVen, QDate(2026, 3, 2));
    EXPECT_TRUE(e.vPed);
    EXPECT_TRUE(e.vAtiRec);
  });
}

TEST_F(CondicoesPedido, SemSolConPagOuSemConfirmarNadaMuda) {
  MudarDireito("CadPedSai.SolConPag", 0);
  AbrirPeloMenu([&](tcadPed& f) {
    EntrarNoValorDeEntrada(f);
    EXPECT_EQ(CondicoesPedidoFalsas::mostrados, 0);
    CondicoesPedidoFalsas::confirmar = false;
    f.condicoesPagamento();
    EXPECT_EQ(CondicoesPedidoFalsas::mostrados, 1);
    EXPECT_EQ(Plano(), "P02/03=7 V02/03=99");
  });
}

TEST_F(CondicoesPedido, RecebendoNoDialogoAbreOFinanceiroDoPedido) {
  CondicoesPedidoFalsas::recebendo = true;
  QString aberto;
  dialogos.EsperarModal("cadRec", [&](QWidget& w) {
    aberto = w.property("AbrirNoCodigo").toString();
    return int(mrOk);
  });
  AbrirPeloMenu([&](tcadPed& f) {
    f.condicoesPagamento();
    EXPECT_EQ(CondicoesPedidoFalsas::datRec, "02/03/2026");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(aberto, Texto("select min(cod)::text from receber where codped = 4"));
    EXPECT_EQ(Contar("select conrec from ped where cod = 4"), 1);
  });
}

TEST_F(CondicoesPedido, RecebimentoQueFalhouNaoGeraContaNemAbreRegistro) {
  CondicoesPedidoFalsas::recebendo = true;
  CondicoesPedidoFalsas::recebeu = false;
  AbrirPeloMenu([&](tcadPed& f) {
    f.condicoesPagamento();
    EXPECT_EQ(Contar("select count(*) from receber"), 0);
    EXPECT_EQ(Contar("select coalesce(conrec, 0) from ped where cod = 4"), 0);
    EXPECT_EQ(Plano(), "P01/04=60 P01/05=41.25 V02/03=99");
  });
}

}  // namespace
