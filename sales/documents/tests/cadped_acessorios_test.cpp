// test-label: db
// The customer order's accessories as a person meets them: with the right
// InsAceAut a new line offers its accessories at once; the chosen ones
// become lines linked to it, with their combined accessories, and the
// order's value follows.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "sales/documents/cadped.h"
#include "sales/documents/escace.h"
#include "sales/documents/tests/form_pedido_teste.h"

namespace {

// Product 1 (R1) has the group "Cor" (quantity 2, names shown) with the
// items 20 "Preto" (its default, a component of 1) and 21 "Branco"; Branco
// comes with two of product 3 per unit (AceCon).  The composition is the
// production module's: the installation has it on.
class AcessoriosPedido : public FormPedido {
protected:
  void SetUp() override {
    FormPedido::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Producao = true;
    MudarDireito("CadPedSai.InsAceAut", 1);
    ExecutarVariosPedido(*conexao,
        "insert into mercador (cod, codbar, mer, uni, valven) values (20, 'PRE', 'Preto', 'UN', 20), "
        "(21, 'BRA', 'Branco', 'UN', 30);"
        "insert into acemer (cod, acemer, mosdes) values (1, 'Cor', 1);"
        "insert into iteacemer (codacemer, codmer) values (1, 20), (1, 21);"
        "insert into merace (codmer, codacemer, qua) values (1, 1, 2);"
        "insert into commer (codmermas, codmersla, qua) values (1, 20, 1);"
        "insert into acecon (codacepri, codacesec, qua) values (21, 3, 2)");
  }
  // One pass of the item dialog (R1, 3 at 12,50), the accessories answered
  // by escolha, then the item dialog cancelled.
  void PassoComAcessorios(const std::function<int(TmovEscAce&)>& escolha, const char* mensagem = nullptr) {
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, "R1");
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      d.eQua->setText("3");
      d.eVal->setText("12,50");
      d.bAdi->click();
      return d.ModalResult();
    });
    dialogos.EsperarModal("TmovEscAce", [escolha](QWidget& w) { return escolha(static_cast<TmovEscAce&>(w)); });
    if (mensagem) dialogos.EsperarMensagem(mensagem, 1);
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
};

int EscolherBranco(TmovEscAce& d) {
  EXPECT_EQ(d.lMer->text(), "Mercadoria: R1 - Produto 1");
  EXPECT_EQ(d.tv1->topLevelItem(0)->text(0), "*Cor -> Preto R$     20,00");
  const QList<QListWidgetItem*> branco = d.lb2->findItems("Branco", Qt::MatchExactly);
  if (branco.size() != 1) return int(mrCancel);
  QTest::mouseClick(d.lb2->viewport(), Qt::LeftButton, {}, d.lb2->visualItemRect(branco.first()).center());
  return int(mrOk);
}

TEST_F(AcessoriosPedido, EscolhidosViramLinhasLigadasEValorDoPedido) {
  AbrirPeloMenu([&](tcadPed& f) {
    PassoComAcessorios(EscolherBranco);
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    const QString principal = Texto("select cod from iteped where codmer = 1");
    EXPECT_EQ(Texto("select coditeped || '|' || trim(obs) from iteped where cod = " + principal), "-1|Branco");
    EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaped::float8 || '@' || val::float8 || '>' || coditeped, ' ' "
                    "order by cod) from iteped where cod <> " + principal),
              "21x2@30>" + principal + " 3x4@0>" + principal);
    EXPECT_EQ(Texto("select valbru::float8::text from ped where cod = 4"), "97.5");
    // The accessory lines stay out of the grid; their names show in the line's text.
    ASSERT_EQ(f.sgIte->rowCount(), 1);
    EXPECT_TRUE(f.sgIte->item(0, 4)->text().contains("Branco")) << f.sgIte->item(0, 4)->text().toStdString();
    EXPECT_FALSE(conexao->InTransaction());
  });
}

TEST_F(AcessoriosPedido, CanceladoOuFalhaNaoMudaALinha) {
  ExecutarVariosPedido(*conexao,
      "create function falha_acessorio_ped() returns trigger language plpgsql as $$ begin raise exception "
      "'acessorio travado'; end $$;"
      "create trigger falha_acessorio_ped before insert on iteped for each row when (new.codmer = 3) "
      "execute function falha_acessorio_ped()");
  struct Caso {
    const char* nome;
    bool confirmar;
  };
  for (const Caso& c : {Caso{"cancelado", false}, Caso{"falha no conjugado", true}}) {
    ExecutarVariosPedido(*conexao, "delete from iteped; update ped set valbru = 0 where cod = 4");
    AbrirPeloMenu([&](tcadPed& f) {
      PassoComAcessorios([&](TmovEscAce& d) { return c.confirmar ? EscolherBranco(d) : int(mrCancel); },
                         c.confirmar ? "acessorio travado" : nullptr);
      f.BitBtn1->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u) << c.nome;
      EXPECT_EQ(Texto("select string_agg(codmer || '/' || coalesce(coditeped, 0), ' ') from iteped"), "1/0") << c.nome;
      EXPECT_EQ(Texto("select valbru::float8::text from ped where cod = 4"), "37.5") << c.nome;
    });
  }
}

}  // namespace
