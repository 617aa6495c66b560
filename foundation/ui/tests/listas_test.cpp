// test-label: gui
#include <gtest/gtest.h>

#include <QListWidget>

#include "foundation/ui/listas.h"

namespace {
QStringList ItensDaLista(const QListWidget& l) {
  QStringList r;
  for (int i = 0; i < l.count(); ++i) r << l.item(i)->text();
  return r;
}

class Lista : public ::testing::Test {
protected:
  void SetUp() override { lista.addItems({"a", "b", "c"}); }
  QListWidget lista;
};

TEST_F(Lista, SelecionarLimitaOIndice) {
  SelecionarItemLista(&lista, -1);
  EXPECT_EQ(lista.currentRow(), 0);
  SelecionarItemLista(&lista, 1);
  EXPECT_EQ(lista.currentRow(), 1);
  SelecionarItemLista(&lista, 10);
  EXPECT_EQ(lista.currentRow(), 2);
  QListWidget vazia;
  SelecionarItemLista(&vazia, 0);
  EXPECT_EQ(vazia.currentRow(), -1);
}

TEST_F(Lista, MoverSobeEDesceMantendoASelecao) {
  lista.setCurrentRow(1);
  EXPECT_EQ(MoverItemLista(&lista, 1), 0);
  EXPECT_EQ(ItensDaLista(lista), (QStringList{"b", "a", "c"}));
  EXPECT_EQ(lista.currentRow(), 0);
  EXPECT_TRUE(lista.item(0)->isSelected());
  EXPECT_EQ(MoverItemLista(&lista, 1), 0);   // the first does not go up
  EXPECT_EQ(ItensDaLista(lista), (QStringList{"b", "a", "c"}));
  EXPECT_EQ(MoverItemLista(&lista, 2), 1);
  EXPECT_EQ(MoverItemLista(&lista, 2), 2);
  EXPECT_EQ(MoverItemLista(&lista, 2), 2);   // the last does not go down
  EXPECT_EQ(ItensDaLista(lista), (QStringList{"a", "c", "b"}));
}

TEST_F(Lista, SemSelecaoNadaSeMove) {
  lista.setCurrentRow(-1);
  EXPECT_EQ(MoverItemLista(&lista, 2), -1);
  EXPECT_EQ(ItensDaLista(lista), (QStringList{"a", "b", "c"}));
}
}  // namespace
