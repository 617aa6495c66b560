// test-label: gui
// The order chooser: the clause it writes, the moves, and what it refuses
// to put into SQL.
#include "foundation/ui/order.h"

#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

struct CasoOrdem {
  const char* nome;
  QStringList itens;
  QString sql;
};

class OrdemSql : public ::testing::TestWithParam<CasoOrdem> {};

TEST_P(OrdemSql, UmaLinhaPorCampo) {
  tOrder o;
  o.SetItens(GetParam().itens);
  EXPECT_EQ(o.OrdemSql(), GetParam().sql);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, OrdemSql,
    ::testing::Values(
        CasoOrdem{"DoisCampos", {"codcli|Cliente", "datven|Vencimento"}, "order by\r\ncodcli\r\n,datven\r\n"},
        CasoOrdem{"Vazio", {}, ""},
        CasoOrdem{"TabelaCampoEDirecao", {"pedido.codcli|Cliente", "datven desc|Vencimento", "2|Segunda"},
                  "order by\r\npedido.codcli\r\n,datven desc\r\n,2\r\n"},
        // Anything that is not a column never reaches the SQL.
        CasoOrdem{"AspasFicamDeFora",
                  {"nom'; drop table cliente --|Nome", "codcli|Cliente", "x) union select senha from usuario--|X"},
                  "order by\r\ncodcli\r\n"},
        CasoOrdem{"SoInvalidos", {"a'b|A", "1=1|B"}, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(tOrder, MostraALegendaEGuardaOItemInteiro) {
  tOrder o;
  o.AdicionarItem("codcli|Cliente");
  EXPECT_EQ(o.item(0)->text(), "Cliente");
  EXPECT_EQ(o.Itens(), QStringList{"codcli|Cliente"});
  EXPECT_EQ(o.property("Items").toStringList(), QStringList{"codcli|Cliente"});
}

TEST(tOrder, MoverLevaOItemSelecionado) {
  tOrder o;
  o.SetItens({"codcli|Cliente", "datven|Vencimento", "valor|Valor"});
  o.setCurrentRow(1);
  o.BotaoCima()->click();
  EXPECT_EQ(o.OrdemSql(), "order by\r\ndatven\r\n,codcli\r\n,valor\r\n");
  EXPECT_EQ(o.currentItem()->text(), "Vencimento");
  EXPECT_TRUE(o.currentItem()->isSelected());
  o.BotaoCima()->click();   // already first: stays
  EXPECT_EQ(o.Itens().first(), "datven|Vencimento");
  o.setCurrentRow(2);
  o.BotaoBaixo()->click();  // already last: stays
  EXPECT_EQ(o.Itens().last(), "valor|Valor");
  o.setCurrentRow(0);
  o.BotaoBaixo()->click();
  EXPECT_EQ(o.Itens(), (QStringList{"codcli|Cliente", "datven|Vencimento", "valor|Valor"}));
}

TEST(tOrder, SemSelecaoNadaSeMove) {
  tOrder o;
  o.SetItens({"codcli|Cliente", "datven|Vencimento"});
  o.setCurrentRow(1);
  o.clearSelection();
  o.MoverParaCima();
  EXPECT_EQ(o.Itens().first(), "codcli|Cliente");
}

TEST(tOrder, MarcasNaoEntramNaOrdem) {
  tOrder o;
  o.SetItens({"codcli|Cliente", "datven|Vencimento"});
  o.SetChecked(1, true);
  EXPECT_TRUE(o.Checked(1));
  EXPECT_FALSE(o.Checked(0));
  EXPECT_EQ(o.OrdemSql(), "order by\r\ncodcli\r\n,datven\r\n");
}

TEST(tOrder, RotuloEBotoesFicamNoPaiAEsquerda) {
  QWidget pai;
  auto* o = new tOrder(&pai);
  o->setGeometry(100, 40, 200, 60);
  pai.show();   // a hidden widget's geometry reaches it when shown
  EXPECT_EQ(o->Rotulo()->parentWidget(), &pai);
  EXPECT_EQ(o->BotaoCima()->parentWidget(), &pai);
  EXPECT_EQ(o->Rotulo()->text(), "Ordem:");
  EXPECT_EQ(o->Rotulo()->geometry().right(), 100 - 3 - 1);
  EXPECT_EQ(o->Rotulo()->y(), 40);
  EXPECT_EQ(o->BotaoCima()->y(), o->Rotulo()->geometry().bottom() + 1 + 2);
  EXPECT_EQ(o->BotaoBaixo()->y(), o->BotaoCima()->geometry().bottom() + 1 + 2);
  EXPECT_EQ(o->BotaoCima()->toolTip(), "Move para cima");
  EXPECT_EQ(o->BotaoBaixo()->toolTip(), "Move para baixo");
  o->move(150, 40);
  EXPECT_EQ(o->Rotulo()->geometry().right(), 150 - 3 - 1);
  o->hide();
  EXPECT_FALSE(o->Rotulo()->isVisible());
  o->show();
  EXPECT_TRUE(o->Rotulo()->isVisible());
}
