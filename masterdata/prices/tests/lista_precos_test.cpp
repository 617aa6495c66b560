// The lines of the printed price list.
#include <gtest/gtest.h>

#include <QStringList>

#include "masterdata/prices/lista_precos.h"

namespace {

ItemListaPrecos ItemLista(const char* ref, const char* mer, const char* tam, const char* pad, int valVen,
                          int valPro = 0) {
  ItemListaPrecos i;
  i.CodBar = QString::fromUtf8(ref);
  i.Mer = QString::fromUtf8(mer);
  i.CodTam = QString::fromUtf8(tam);
  i.CodPad = QString::fromUtf8(pad);
  i.Pad = i.CodPad.isEmpty() ? QString() : QStringLiteral("Cor ") + i.CodPad;
  i.ValVen = Decimal(valVen);
  i.ValPro = Decimal(valPro);
  i.EstEst = Decimal(1);
  return i;
}

QStringList TextoLista(const std::vector<LinhaListaPrecos>& linhas) {
  QStringList t;
  for (const auto& l : linhas) t << l.item.CodBar + u'/' + l.item.CodTam + u'/' + l.item.CodPad + u'/' + l.preco.trimmed();
  return t;
}

TEST(ListaPrecos, CoresDeUmaReferenciaComMesmoTamanhoEPrecoViramUmaLinha) {
  const std::vector<ItemListaPrecos> itens{ItemLista("CAM1", "Camisa", "M", "AZ", 100),
                                           ItemLista("CAM1", "Camisa", "M", "VM", 100),
                                           ItemLista("CAM1", "Camisa", "G", "AZ", 120),
                                           ItemLista("CAM1", "Camisa", "G", "VM", 125)};
  EXPECT_EQ(TextoLista(MontarLinhasListaPrecos(itens, {})),
            (QStringList{"CAM1/G/AZ/120,00", "CAM1/G/VM/125,00", "CAM1/M//100,00"}));
}

TEST(ListaPrecos, ReferenciasVizinhasDoMesmoGrupoMostramOGrupo) {
  OpcoesListaPrecos o;
  o.caracteresGrupo = 3;
  const std::vector<ItemListaPrecos> itens{ItemLista("CAM1", "Camisa", "M", "", 100),
                                           ItemLista("CAM2", "Camisa", "M", "", 100)};
  EXPECT_EQ(TextoLista(MontarLinhasListaPrecos(itens, o)), (QStringList{"CAM/M//100,00"}));
}

TEST(ListaPrecos, ReajusteEPromocao) {
  OpcoesListaPrecos o;
  o.reajuste = Decimal(10);
  o.trocarPorPromocao = true;
  const std::vector<ItemListaPrecos> itens{ItemLista("A", "Um", "", "", 100),
                                           ItemLista("B", "Dois", "", "", 100, 80)};
  EXPECT_EQ(TextoLista(MontarLinhasListaPrecos(itens, o)), (QStringList{"A///110,00", "B///88,00"}));
  o.trocarPorPromocao = false;
  EXPECT_EQ(TextoLista(MontarLinhasListaPrecos(itens, o)), (QStringList{"A///110,00", "B///110,00"}));
}

TEST(ListaPrecos, SelecaoEOrdemPorSecao) {
  std::vector<ItemListaPrecos> itens{ItemLista("A", "Zebra", "", "", 1), ItemLista("B", "Abacate", "", "", 2),
                                     ItemLista("C", "Manga", "", "", 3)};
  itens[0].CodSecMer = 1, itens[0].SecMer = "Brinquedos";
  itens[1].CodSecMer = 2, itens[1].SecMer = "Alimentos";
  itens[2].CodSecMer = 2, itens[2].SecMer = "Alimentos", itens[2].EstEst = Decimal();
  OpcoesListaPrecos o;
  o.porDescricao = true;
  o.exibirSecao = true;
  o.secaoPorDescricao = true;
  EXPECT_EQ(TextoLista(MontarLinhasListaPrecos(itens, o)), (QStringList{"B///2,00", "C///3,00", "A///1,00"}));
  o.apenasComEstoque = true;
  o.primeira = "B";
  EXPECT_EQ(TextoLista(MontarLinhasListaPrecos(itens, o)), (QStringList{"A///1,00"}));
  o.secao = 2;
  EXPECT_TRUE(MontarLinhasListaPrecos(itens, o).empty());
}

QStringList TamanhosLista(const std::vector<LinhaListaPrecos>& linhas) {
  QStringList t;
  for (const auto& l : linhas) t << l.item.CodBar + u'/' + l.item.CodPad + u'/' + l.preco.trimmed() + u'/' + l.tamanhos;
  return t;
}

// With sizes in use a reference and colour prints once per price, its sizes
// in the size table's order and unregistered sizes after them.
TEST(ListaPrecos, TamanhosViramUmaLinhaPorReferenciaCorEPreco) {
  const std::vector<ItemListaPrecos> itens{
      ItemLista("CAM1", "Camisa", "G", "AZ", 100), ItemLista("CAM1", "Camisa", "P", "AZ", 100),
      ItemLista("CAM1", "Camisa", "M", "AZ", 100), ItemLista("CAM1", "Camisa", "XG", "AZ", 100),
      ItemLista("CAM1", "Camisa", "G", "VM", 100), ItemLista("CAM1", "Camisa", "P", "VM", 100),
      ItemLista("CAM1", "Camisa", "GG", "VM", 110), ItemLista("CAM2", "Camiseta", "M", "", 50)};
  OpcoesListaPrecos o;
  o.tamanhos = QStringList{"P", "M", "G", "GG"};
  // G and P of both colours merge into colourless lines first; sizes of one
  // colour alone keep it.
  EXPECT_EQ(TamanhosLista(MontarLinhasListaPrecos(itens, o)),
            (QStringList{"CAM1//100,00/P G", "CAM1/VM/110,00/GG", "CAM1/AZ/100,00/M XG", "CAM2//50,00/M"}));
  o.tamanhos.reset();
  EXPECT_EQ(MontarLinhasListaPrecos(itens, o).size(), 6u);
}

}  // namespace
