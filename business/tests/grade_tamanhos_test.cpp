// test-label: db
// Size grids and cross tables on string grids, sizes from table tamanho.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/tests/banco_meu.h"

namespace {

// The usual call of the sales documents: reference 3, colour 16, 30 fixed
// columns, size 15, quantity 6, value 7, total 8, description 4.
constexpr int Ref = 3, ColCor = 16, Fixas = 30, Tam = 15, Qtd = 6, Val = 7, Tot = 8, Des = 4;

struct Item {
  QString ref, cor, tam, qtd, valor, descricao = "Camiseta";
};

class GradeTamanhos : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("insert into tamanho values ('G', 3), ('P', 1), ('GG', 4), ('M', 2)");
  }

  void Itens(const std::vector<Item>& itens) {
    origem.setColumnCount(Fixas);
    origem.setRowCount(static_cast<int>(itens.size()));
    for (int l = 0; l < origem.rowCount(); ++l) {
      const Item& i = itens[static_cast<std::size_t>(l)];
      DefinirCelula(&origem, l, Ref, i.ref);
      DefinirCelula(&origem, l, ColCor, i.cor);
      DefinirCelula(&origem, l, Tam, i.tam);
      DefinirCelula(&origem, l, Qtd, i.qtd);
      DefinirCelula(&origem, l, Val, i.valor);
      DefinirCelula(&origem, l, Tot, "lixo");
      DefinirCelula(&origem, l, Des, i.descricao);
    }
  }
  void Gerar(bool continuar = false) {
    GerarGradeTamanhos(&origem, &destino, continuar, Ref, ColCor, Fixas, Tam, Qtd, Val, -1, Tot, -1);
  }
  QStringList Tamanhos() {
    QStringList t;
    for (int c = Fixas; c < destino.columnCount(); ++c) t << Titulo(&destino, c);
    return t;
  }
  QString C(int l, int c) { return Celula(&destino, l, c); }

  QTableWidget origem, destino;
};

TEST_F(GradeTamanhos, MesmaReferenciaECorSomamNumaLinha) {
  Itens({{"R1", "AZ", "P", "1", "10,00"}, {"R1", "AZ", "M", "2", "10,00"}, {"R1", "AZ", "P", "3", "10"}});
  Gerar();
  ASSERT_EQ(destino.rowCount(), 1);
  EXPECT_EQ(Tamanhos(), QStringList({"P", "M"}));
  EXPECT_EQ(C(0, Fixas), "    4");
  EXPECT_EQ(C(0, Fixas + 1), "    2");
  EXPECT_EQ(C(0, Qtd), "6,000");
  EXPECT_EQ(C(0, Tot), "60,00");
  EXPECT_EQ(C(0, Ref), "R1");
  EXPECT_EQ(C(0, Des), "Camiseta");
  EXPECT_EQ(Titulo(&destino, 0), "3");   // the number of the last row read
}

TEST_F(GradeTamanhos, ValoresDiferentesDaoDuasLinhas) {
  Itens({{"R1", "AZ", "P", "100", "15,50"}, {"R1", "AZ", "P", "1", "16"}, {"R1", "AZ", "G", "100", "15,5"}});
  Gerar();
  ASSERT_EQ(destino.rowCount(), 2);
  EXPECT_EQ(Tamanhos(), QStringList({"P", "G"}));
  EXPECT_EQ(C(0, Tot), "3.100,00");
  EXPECT_EQ(C(0, Qtd), "200,000");
  EXPECT_EQ(C(1, Val), "16");
  EXPECT_EQ(C(1, Fixas), "    1");
  EXPECT_EQ(C(1, Fixas + 1), "");
}

TEST_F(GradeTamanhos, DescricaoDeDuasLinhasTemLinhaPropria) {
  Itens({{"R1", "AZ", "P", "1", "10"},
         {"R1", "AZ", "P", "1", "10", "Camiseta\nbordada"},
         {"R1", "AZ", "M", "1", "10"},
         {"R1", "AZ", "G", "1", "10", "Camiseta\n"}});   // a break with nothing after it
  Gerar();
  ASSERT_EQ(destino.rowCount(), 2);
  EXPECT_EQ(C(0, Qtd), "3,000");
  EXPECT_EQ(C(1, Qtd), "1,000");
  EXPECT_EQ(C(1, Des), "Camiseta\nbordada");
}

TEST_F(GradeTamanhos, TamanhoForaDaTabelaGanhaColunaNoFim) {
  Itens({{"R1", "AZ", "XG", "2", "10"}, {"R2", "VD", "P", "1", "10"}, {"R3", "VD", "GG", "1", "10"}});
  Gerar();
  EXPECT_EQ(Tamanhos(), QStringList({"P", "GG", "XG"}));
  ASSERT_EQ(destino.rowCount(), 3);
  EXPECT_EQ(C(0, Fixas + 2), "    2");
}

TEST_F(GradeTamanhos, ContinuarBuscaNaoVoltaAReferenciaAnterior) {
  const std::vector<Item> itens{{"R1", "AZ", "P", "1", "10"}, {"R2", "AZ", "P", "1", "10"}, {"R1", "AZ", "M", "1", "10"}};
  Itens(itens);
  Gerar(false);
  EXPECT_EQ(destino.rowCount(), 2);
  Gerar(true);
  ASSERT_EQ(destino.rowCount(), 3);
  EXPECT_EQ(C(2, Ref), "R1");
}

TEST_F(GradeTamanhos, OrigemEDestinoPodemSerAMesmaGrade) {
  Itens({{"R1", "AZ", "P", "1", "10"}, {"R1", "AZ", "P", "2", "10"}});
  GerarGradeTamanhos(&origem, &origem, false, Ref, ColCor, Fixas, Tam, Qtd, Val, -1, Tot, -1);
  ASSERT_EQ(origem.rowCount(), 1);
  EXPECT_EQ(Celula(&origem, 0, Fixas), "    3");
}

TEST_F(GradeTamanhos, SegundoValorESegundoTotal) {
  Itens({{"R1", "AZ", "P", "2", "10"}, {"R1", "AZ", "M", "1", "10"}});
  for (int l = 0; l < 2; ++l) DefinirCelula(&origem, l, 9, "3,5");
  GerarGradeTamanhos(&origem, &destino, false, Ref, ColCor, Fixas, Tam, Qtd, Val, 9, Tot, 10);
  ASSERT_EQ(destino.rowCount(), 1);
  EXPECT_EQ(C(0, 10), "10,50");
  EXPECT_EQ(C(0, 9), "3,5");
}

// A document that shows its unit values rounded to cents charges the
// quantity times the whole value: 6 x 1,5750 = 9,45 and 2 x 1,58 = 3,16
// (not 8 x 1,58 = 12,64); both show 1,58 and share a line, the value
// columns print what the document shows.  A row past the list of whole
// values adds what its text says; the second value works the same way.
TEST_F(GradeTamanhos, TotaisMultiplicamOValorInteiro) {
  Itens({{"R1", "AZ", "P", "6", "1,58"}, {"R1", "AZ", "M", "2", "1,58"}, {"R2", "AZ", "P", "3", "0,34"}});
  for (int l = 0; l < 3; ++l) DefinirCelula(&origem, l, 9, l < 2 ? "0,34" : "0,33");
  const auto d = [](const char* t) { return *Decimal::LerSimples(QString::fromLatin1(t)); };
  GerarGradeTamanhosValoresInteiros(&origem, {d("1.575"), d("1.58")}, {d("0.335"), d("0.335"), d("0.3333")}, &destino,
                                    false, Ref, ColCor, Fixas, Tam, Qtd, Val, 9, Tot, 10);
  ASSERT_EQ(destino.rowCount(), 2);
  EXPECT_EQ(QStringList({C(0, Ref), C(0, Val), C(0, Tot), C(0, 9), C(0, 10)}),
            QStringList({"R1", "1,58", "12,61", "0,34", "2,68"}));
  EXPECT_EQ(QStringList({C(1, Ref), C(1, Val), C(1, Tot), C(1, 9), C(1, 10)}),
            QStringList({"R2", "0,34", "1,02", "0,33", "1,00"}));
  // Without the whole values the totals are those of the rounded ones.
  GerarGradeTamanhos(&origem, &destino, false, Ref, ColCor, Fixas, Tam, Qtd, Val, 9, Tot, 10);
  EXPECT_EQ(C(0, Tot), "12,64");
}

// Every running sum is rounded as its text shows it before the next item
// adds to it: sizes to units, the quantity to three places, the totals to
// cents; fractions, a sum that returns to zero, a whole sum that turns
// fractional and back, and figures too long to keep whole.
TEST_F(GradeTamanhos, SomasArredondamComoOTextoMostra) {
  struct Parcela {
    QString ref, qtd, valor;
  };
  const std::vector<Parcela> parcelas{
      {"R1", "0,5", "0,1"},         {"R1", "0,5", "0,1"},         {"R1", "0,5", "0,1"},
      {"R2", "60000000000", "1"},   {"R2", "60000000000", "1"},   {"R3", "3", "2"},
      {"R3", "-3", "2"},            {"R4", "-0,4", "1"},          {"R4", "0,4", "1"},
      {"R5", "0,0004", "7"},        {"R5", "0,0004", "7"},        {"R6", "1", "0,335"},
      {"R6", "1", "0,335"},         {"R6", "1", "0,335"},         {"R7", "2", "0,1"},
      {"R7", "2,5", "0,1"},         {"R7", "1", "0,1"},           {"R8", "-2", "1.234,56"},
      {"R8", "-0,75", "1.234,56"},  {"R8", "3", "1.234,56"}};
  std::vector<Item> itens;
  for (const Parcela& p : parcelas) itens.push_back({p.ref, "AZ", "P", p.qtd, p.valor});
  Itens(itens);
  for (int l = 0; l < origem.rowCount(); ++l) DefinirCelula(&origem, l, 9, parcelas[std::size_t(l)].valor);
  GerarGradeTamanhos(&origem, &destino, false, Ref, ColCor, Fixas, Tam, Qtd, Val, 9, Tot, 10);
  // Reference, size P, quantity, total, second total.
  const std::vector<QStringList> esperadas{
      {"R1", "    3", "1,500", "0,15", "0,15"},
      {"R2", "120000000000", "120000000000,000", "120.000.000.000,00", "120.000.000.000,00"},
      {"R3", "    0", "0,000", "0,00", "0,00"},
      {"R4", "    0", "0,000", "0,00", "0,00"},
      {"R5", "    0", "0,000", "0,00", "0,00"},
      {"R6", "    3", "3,000", "1,02", "1,02"},
      {"R7", "    6", "5,500", "0,55", "0,55"},
      {"R8", "    0", "0,250", "308,64", "308,64"}};
  ASSERT_EQ(destino.rowCount(), int(esperadas.size()));
  for (int l = 0; l < destino.rowCount(); ++l)
    EXPECT_EQ(QStringList({C(l, Ref), C(l, Fixas), C(l, Qtd), C(l, Tot), C(l, 10)}), esperadas[std::size_t(l)])
        << "linha " << l;
}

TEST(GradeCruzada, UltimoValorDoParVence) {
  QTableWidget origem(4, 4), destino;
  const char* linhas[4][4] = {{"x", "1", "jan", "10"}, {"x", "1", "fev", "20"}, {"y", "2", "jan", "30"},
                              {"x", "1", "jan", "40"}};
  for (int l = 0; l < 4; ++l)
    for (int c = 0; c < 4; ++c) DefinirCelula(&origem, l, c, linhas[l][c]);
  DefinirTitulo(&destino, 0, "velho");
  GerarGradeCruzada(&origem, &destino);
  ASSERT_EQ(destino.rowCount(), 2);
  ASSERT_EQ(destino.columnCount(), 4);
  EXPECT_EQ(Titulo(&destino, 0), "");
  EXPECT_EQ(Titulo(&destino, 2), "jan");
  EXPECT_EQ(Titulo(&destino, 3), "fev");
  EXPECT_EQ(Celula(&destino, 0, 2), "40");
  EXPECT_EQ(Celula(&destino, 0, 3), "20");
  EXPECT_EQ(Celula(&destino, 1, 1), "2");
  EXPECT_EQ(Celula(&destino, 1, 2), "30");
  EXPECT_EQ(Celula(&destino, 1, 3), "");
}

}  // namespace
