// test-label: db
// "Comercial > Acerto de Consignado (Fecha Movimento)" as a person uses it:
// the party typed, "Consultar" lists and marks the movements, unticking
// takes a movement out of the products and lets it go, the settlement
// writes the sale, and closing the screen releases every mark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include "sales/documents/movvencon.h"
#include "sales/documents/tests/form_pedido_teste.h"

namespace {

class TelaAcertoConsignado : public FormPedido {
protected:
  void SetUp() override {
    FormPedido::SetUp();
    if (HasFatalFailure()) return;
    // The new-feature notice was seen enough times already.
    GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("movVenCon.HisMovIteCon.1"),
                   QStringLiteral("NovoRecurso"), QStringLiteral("9"));
    ExecutarVariosPedido(*conexao,
                         "insert into vencon (cod, entsai, codcli, pen, dat, codven, clifor) values "
                         "(11, 'S', 1, 1, '2026-03-01', 1, 'C'), (12, 'E', 1, 1, '2026-03-03', 1, 'C'), "
                         "(13, 'S', 2, 1, '2026-03-03', 1, 'C');"
                         "insert into itevenco (codvencon, codmer, qua, val) values (11, 1, 5, 10), (11, 2, 2, 4), "
                         "(12, 1, 2, 10), (13, 1, 9, 10)");
  }
  // Opens the menu row and runs acao on the modal screen; answers what the
  // screen ended with.
  void AbrirAcerto(const std::function<void(tmovVenCon&)>& acao) {
    QMainWindow janela;
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    QAction* item = AcaoComercial(janela, QStringLiteral("Acerto de Consignado (Fecha Movimento)"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    dialogos.EsperarModal(QStringLiteral("movVenCon"), [&](QWidget& w) {
      auto* f = qobject_cast<tmovVenCon*>(&w);
      EXPECT_NE(f, nullptr);
      if (f) acao(*f);
      return int(mrCancel);
    });
    item->trigger();
  }
};

TEST_F(TelaAcertoConsignado, ConsultarMarcaEDesmarcarLibera) {
  AbrirAcerto([&](tmovVenCon& f) {
    EXPECT_EQ(f.windowTitle(), "Movimento Vendas em Consignação");
    EXPECT_EQ(f.bEfeVen->text(), "Efetivar Venda");
    f.eCodCli->setText(QStringLiteral("1"));
    f.BitBtn1->click();
    ASSERT_EQ(f.gVenCon->rowCount(), 2);
    EXPECT_EQ(f.gVenCon->item(1, 4)->text(), "-20,00");
    EXPECT_EQ(f.eCodVen->text(), "1");
    EXPECT_EQ(f.eQuaTot->text().trimmed(), "5,00");
    EXPECT_EQ(Texto("select string_agg(cod || ':' || coalesce(acecon, 0), ' ' order by cod) from vencon"),
              "11:1 12:1 13:0");
    f.gVenCon->item(1, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.eQuaTot->text().trimmed(), "7,00");
    EXPECT_EQ(Texto("select coalesce(acecon, 0) from vencon where cod = 12"), "0");
  });
  // Closed: nothing of it stays in use.
  EXPECT_EQ(Contar("select count(*) from vencon where acecon = 1"), 0);
}

// The company label and editors follow the right "CadPedSai.VisCat" from
// the first showing of the screen.
TEST_F(TelaAcertoConsignado, EmpresaSegueODireitoVisCat) {
  for (const int direito : {1, 0}) {
    SCOPED_TRACE(direito);
    MudarDireito("CadPedSai.VisCat", direito);
    bool rotulo = !direito, codigo = !direito, nome = !direito;
    AbrirAcerto([&](tmovVenCon& f) {
      rotulo = f.lCat->isVisibleTo(&f);
      codigo = f.eCodCat->isVisibleTo(&f);
      nome = f.eCat->isVisibleTo(&f);
    });
    EXPECT_EQ(rotulo, direito == 1);
    EXPECT_EQ(codigo, direito == 1);
    EXPECT_EQ(nome, direito == 1);
  }
}

TEST_F(TelaAcertoConsignado, EfetivarGravaAVendaEListaDeNovo) {
  AbrirAcerto([&](tmovVenCon& f) {
    f.eCodCli->setText(QStringLiteral("1"));
    f.BitBtn1->click();
    dialogos.EsperarMensagem(QStringLiteral("Confirme a quantidade de peças que o cliente vai pagar"), 1);
    f.bEfeVen->click();
    EXPECT_EQ(f.gVenCon->rowCount(), 0);
  });
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaven::float8, ' ' order by codmer) from itepedsa"), "1x3 2x2");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || pen, ' ' order by cod) from vencon"), "11:0 12:0 13:1");
  const auto& pedidos = dialogos.Pedidos();
  bool botaoComPecas = false;
  for (const auto& p : pedidos) botaoComPecas = botaoComPecas || p.legendas.contains(QStringLiteral("Sim, 5,00 peças"));
  EXPECT_TRUE(botaoComPecas);
}

TEST_F(TelaAcertoConsignado, DuploCliqueMostraAsLinhasDoProduto) {
  AbrirAcerto([&](tmovVenCon& f) {
    f.eCodCli->setText(QStringLiteral("1"));
    f.BitBtn1->click();
    ASSERT_EQ(f.DBGrid1->rowCount(), 2);
    f.DBGrid1->setCurrentCell(0, 0);
    dialogos.EsperarModal(QStringLiteral("pMovIte"), [](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "R1 -  - ");
      auto* g = w.findChild<QTableWidget*>(QStringLiteral("gMovIte"));
      EXPECT_EQ(g ? g->rowCount() : -1, 2);
      if (g && g->rowCount() == 2) {
        EXPECT_EQ(g->item(0, 0)->text() + g->item(0, 1)->text() + g->item(0, 3)->text(), "11S5,00");
        EXPECT_EQ(g->item(1, 0)->text() + g->item(1, 1)->text() + g->item(1, 3)->text(), "12E-2,00");
      }
      return int(mrOk);
    });
    emit f.DBGrid1->cellDoubleClicked(0, 0);
  });
}

// The new-feature notice: once per opening of the screen, however often it
// is activated afterwards (closing the notice or a question activates it
// again), and never over a question waiting for its answer: it comes once
// the question is gone.
TEST_F(TelaAcertoConsignado, NovoRecursoUmaVezPorAberturaENuncaSobreUmaPergunta) {
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("movVenCon.HisMovIteCon.1"),
                 QStringLiteral("NovoRecurso"), QStringLiteral("0"));
  int avisos = 0;
  const auto esperarAviso = [&] {
    dialogos.EsperarModal(QString(), [&](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), " Novo Recurso");
      ++avisos;
      return int(mrOk);
    });
  };
  const auto ativar = [](QWidget& w) {
    for (int i = 0; i < 4; ++i) {
      QEvent ativacao(QEvent::WindowActivate);
      QApplication::sendEvent(&w, &ativacao);
      QCoreApplication::processEvents();
    }
  };
  AbrirAcerto([&](tmovVenCon& f) {
    esperarAviso();
    ativar(f);
    EXPECT_EQ(avisos, 1);
  });
  AbrirAcerto([&](tmovVenCon& f) {
    // A question of the screen is up as it is activated: no notice over it.
    QDialog pergunta(&f);
    pergunta.setWindowModality(Qt::ApplicationModal);
    pergunta.show();
    ativar(f);
    EXPECT_EQ(avisos, 1);
    pergunta.hide();
    esperarAviso();
    ativar(f);
    EXPECT_EQ(avisos, 2);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(TelaAcertoConsignado, SemConsultaNaoEfetiva) {
  AbrirAcerto([&](tmovVenCon& f) {
    dialogos.EsperarMensagem(QStringLiteral("Não existem movimentos para serem efetivados"), 1);
    f.bEfeVen->click();
  });
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
}

}  // namespace
