// test-label: gui
// The quote's item grid as "Comercial > Orçamento" opens it in the main
// window on the screen: the columns
// fitted to the grid's width (the font grows while they fit and steps back
// at the first overflow, or shrinks down to 7 when nothing fits), the
// quantity and unit value columns as wide as their formats, the saved
// widths of the other documents not read, and the cost in "%8n".
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QTableWidget>

#include "foundation/ini/ini.h"
#include "sales/documents/cadorc.h"
#include "sales/documents/grade_orcamento.h"
#include "sales/documents/tests/form_orcamento_teste.h"

namespace {

class GradeOrcamento : public FormOrcamento {
protected:
  void SetUp() override {
    FormOrcamento::SetUp();
    if (HasFatalFailure()) return;
    MudarDireito("CadPedSai.MudValCus", 1);
    // Widths saved for the form: the quote fits its own.
    TIni("\\ini\\telas.ini").WriteString("cadOrc.layout", "sgIte.ColWidths", "50,50,50,50,50,50,50,50,50,50,50,50");
    ExecutarVariosPedido(*conexao,
        "insert into config (con, val) values ('ForValUniCus', '8.4');"
        "insert into iteorc (cod, codorc, codmer, qua, val, valcus) values (1, 5, 1, 2, 10, 1234.5);"
        "update orc set valpro = 20 where cod = 5");
  }
  // The columns the quote shows in this fixture, as the grid holds them.
  static ColunasGradeOrcamento Colunas(const QTableWidget& g) {
    const int m = QFontMetrics(g.font()).horizontalAdvance(QLatin1Char('M'));
    ColunasGradeOrcamento c;
    c.Descricao = (g.columnWidth(4) - 4) / m;
    c.Quantidade = (g.columnWidth(6) - 4) / m;
    c.Valor = (g.columnWidth(7) - 4) / m;
    c.Custo = true;
    return c;
  }
  static int Espaco(const QTableWidget& g, int tamanho) {
    QFont fonte = g.font();
    fonte.setPointSize(tamanho);
    return EspacoGradeOrcamento(LargurasGradeOrcamento(fonte, Colunas(g)));
  }
};

TEST_F(GradeOrcamento, ColunasCabemNaLarguraDaGrade) {
  struct Caso {
    const char* forQua;  // ForQuaVen
    int quantidade;      // characters of column 6
    bool cabe;           // the columns fit some font of 7 or more
  };
  const Caso casos[] = {{"6.2", 6, true}, {"300.2", 300, false}};
  for (const Caso& c : casos) {
    ExecutarVariosPedido(*conexao, QString("delete from config where con = 'ForQuaVen';"
                                           "insert into config (con, val) values ('ForQuaVen', '%1')")
                                       .arg(c.forQua));
    AbrirPeloMenu([&](tcadOrc& f) {
      f.window()->show();
      const QTableWidget& g = *f.sgIte;
      const int m = QFontMetrics(g.font()).horizontalAdvance(QLatin1Char('M'));
      EXPECT_EQ(g.columnWidth(3), 13 * m + 4) << c.forQua;
      EXPECT_EQ(g.columnWidth(6), c.quantidade * m + 4) << c.forQua;
      EXPECT_EQ(g.columnWidth(7), 8 * m + 4) << c.forQua;
      for (int col : {0, 1, 2, 9, 12, 13, 14, 15, 16, 17}) EXPECT_TRUE(g.isColumnHidden(col)) << col;
      EXPECT_FALSE(g.isColumnHidden(10));
      const int largura = g.contentsRect().width();
      const int tamanho = g.font().pointSize();
      if (c.cabe) {
        EXPECT_LE(Espaco(g, tamanho), largura) << tamanho;
        EXPECT_GT(Espaco(g, tamanho + 1), largura) << tamanho;
      } else {
        EXPECT_EQ(tamanho, 7);
        EXPECT_GT(Espaco(g, tamanho), largura);
      }
      EXPECT_EQ(f.sgTot->font().pointSize(), tamanho);
      EXPECT_EQ(f.sgTot->columnWidth(6), g.columnWidth(6));
      EXPECT_EQ(Celula(f.sgIte, 0, 10), "1.234,50");
    });
  }
}

// A grid made wider (the window resized) fits again: the fit ends on the
// largest font whose columns take no more than the grid's width.
TEST_F(GradeOrcamento, FonteSegueALarguraDaGrade) {
  AbrirPeloMenu([&](tcadOrc& f) {
    f.window()->show();
    int anterior = 0;
    for (int largura : {1000, 2000, 4000}) {
      f.sgIte->resize(largura, 300);
      const QTableWidget& g = *f.sgIte;
      const int tamanho = g.font().pointSize();
      const int espaco = g.contentsRect().width();
      EXPECT_LE(Espaco(g, tamanho), espaco) << largura;
      EXPECT_GT(Espaco(g, tamanho + 1), espaco) << largura;
      EXPECT_GT(tamanho, anterior) << largura;
      anterior = tamanho;
    }
  });
}

}  // namespace
