// test-label: db
// "Comercial > Relatórios > Itens Vendidos por Vendedor": the items of the
// period's sales with each item's share of its sale's net value and the
// sale's difference, the totals per seller name, and the listing with a
// block per seller.
#include <QPushButton>
#include <QTableWidget>

#include "foundation/geral/edit_find.h"
#include "sales/reports/relitevenven.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "testsupport/formulario_na_area.h"

namespace {

const QStringList kMenuIteVenVen = {"Comercial", "Relatórios", "Itens Vendidos por Vendedor"};

// May 2026, apart from the fixture's June sales:
//   201 Bruno (2), company 1: gross 100, net 90, two items of 50 (shares 45);
//   202 Ana (1), company 1: gross 0, two of 30 (factor 1);
//   203 Ana (3, another seller of the same name), company 2: gross 200,
//       exchange 20, net 220, two of 100;
//   204 Bruno, company 1: no items.
class RelIteVenVenTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into categori (cod, cat) values (1, 'Loja Centro'), (2, 'Loja Norte');"
        "insert into vendedor (cod, ven) values (2, 'Bruno'), (3, 'Ana');"
        "insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Verde');"
        "insert into mercador (cod, codbar, mer, codtam, codpad) values "
        "(601, 'REF601', 'Camisa Polo Manga Curta Listrada', 'M', '01'), (602, 'REF602', 'Calça Jeans', 'G', '02');"
        "insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valdestro, valliq) values "
        "(201, '2026-05-05', 1, 2, 1, 100, 0, 90), (202, '2026-05-06', 2, 1, 1, 0, 0, 0), "
        "(203, '2026-05-07', 2, 3, 2, 200, 20, 220), (204, '2026-05-08', 1, 2, 1, 10, 0, 10);"
        "insert into itepedsa (codped, codmer, quaven, valven) values (201, 601, 1, 50), (201, 602, 1, 50), "
        "(202, 601, 2, 30), (203, 602, 2, 100)");
    SemearCatalogoPermissoes(LinhasPermissao());
    MudarDireito(QStringLiteral("relIteVenVen"), 1);
    LayoutEmArquivoTeste(*pasta, QStringLiteral("relIteVenVen.ini"));
  }
  void TearDown() override {
    CategoriaAtual = 0;
    RelatoriosVendaBanco::TearDown();
  }

  void NoForm(const std::function<void(trelIteVenVen&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuIteVenVen, [&](QMdiArea& area) {
      trelIteVenVen* f = FormularioNaArea<trelIteVenVen>(area);
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  static void Filtrar(trelIteVenVen& f, const char* categoria, const char* produto, const char* vendedor) {
    f.eCodCat->SetText(QString::fromUtf8(categoria));
    f.eDatVen->DatIni()->setText(QStringLiteral("01/05/2026"));
    f.eDatVen->DatFin()->setText(QStringLiteral("31/05/2026"));
    f.eCodMer->SetText(QString::fromUtf8(produto));
    f.eCodVen->SetText(QString::fromUtf8(vendedor));
  }
  // Columns 1..11 of a grid row (the visible ones), trimmed, joined by "|".
  static QString Linha(const QTableWidget* g, int linha, int ultima) {
    QStringList t;
    for (int c = 1; c <= ultima; ++c) t << (g->item(linha, c) ? g->item(linha, c)->text().trimmed() : QString());
    return t.join(u'|');
  }
  static QStringList Linhas(const QTableWidget* g, int ultima) {
    QStringList l;
    for (int i = 0; i < g->rowCount(); ++i) l << Linha(g, i, ultima);
    return l;
  }
};

// The shares, the sale's difference repeated on each item, gross 0 as
// factor 1, a sale without items, one totals row for both "Ana"s, and the
// listing with a block per seller code.
TEST_F(RelIteVenVenTeste, ItensTotaisEListagem) {
  NoForm([this](trelIteVenVen& f) {
    Filtrar(f, "", "", "");
    f.Button1->click();
    EXPECT_EQ(Linhas(f.sg, 11),
              (QStringList{
                  "Ana|Camisa Polo Manga Curta Listrada|M|Azul|2,00|30,00|0|0,00|60,00|06/05/26|Loja Lua",
                  "Ana|Calça Jeans|G|Verde|2,00|100,00|22,22|40,00|220,00|07/05/26|Loja Lua",
                  "Bruno|Camisa Polo Manga Curta Listrada|M|Azul|1,00|50,00|-10,00|-10,00|45,00|05/05/26|Mercado Sol",
                  "Bruno|Calça Jeans|G|Verde|1,00|50,00|-10,00|-10,00|45,00|05/05/26|Mercado Sol",
                  "Bruno||||0,00|0,00|0,00|0,00|0,00|08/05/26|Mercado Sol",
              }));
    EXPECT_EQ(Linhas(f.sgSom, 3), (QStringList{"Ana|280,00|4,00", "Bruno|90,00|2,00"}));
    CompararComDourado(TextoImpressoTeste(dialogos, gravadas, [&f] { f.bImp->click(); }),
                       QStringLiteral("sales/reports/tests/dados/relitevenven_maio.txt"));
  });
}

// Each filter narrows the rows: the seller list, the product, the company.
TEST_F(RelIteVenVenTeste, Filtros) {
  struct Caso {
    const char *categoria, *produto, *vendedor;
    int linhas;
  };
  const Caso casos[] = {{"", "", "2", 3}, {"", "", "1,3", 2}, {"", "REF602", "", 2}, {"2", "", "", 1}, {"1", "REF601", "", 2}};
  NoForm([&](trelIteVenVen& f) {
    for (const Caso& c : casos) {
      Filtrar(f, c.categoria, c.produto, c.vendedor);
      f.Button1->click();
      EXPECT_EQ(f.sg->rowCount(), c.linhas) << c.categoria << "/" << c.produto << "/" << c.vendedor;
    }
  });
}

// Without a period, or without a product when the right asks for one, the
// query does not run and the grids keep what they had; nothing consulted
// prints nothing.
TEST_F(RelIteVenVenTeste, Recusas) {
  NoForm([this](trelIteVenVen& f) {
    dialogos.EsperarMensagem(QStringLiteral("Não há dados para imprimir"), 1);
    f.bImp->click();
    Filtrar(f, "", "", "");
    f.Button1->click();
    f.eDatVen->DatIni()->clear();
    f.eDatVen->DatFin()->clear();
    dialogos.EsperarMensagem(QStringLiteral("Não pode consultar"), 1);
    f.Button1->click();
    EXPECT_EQ(f.sg->rowCount(), 5);
  });
  MudarDireito(QStringLiteral("relIteVenVen.ProObr"), 1);
  NoForm([this](trelIteVenVen& f) {
    Filtrar(f, "", "", "");
    dialogos.EsperarMensagem(QStringLiteral("Não pode consultar"), 1);
    f.Button1->click();
    EXPECT_EQ(f.sg->rowCount(), 0);
    Filtrar(f, "", "REF601", "");
    f.Button1->click();
    EXPECT_EQ(f.sg->rowCount(), 2);
  });
}

// With a current company the field starts on it; it is locked only for a
// user who may move that one company alone.
TEST_F(RelIteVenVenTeste, CategoriaDaEmpresaAtual) {
  CategoriaAtual = 2;
  NoForm([](trelIteVenVen& f) {
    EXPECT_EQ(f.eCodCat->Text(), QStringLiteral("2"));
    EXPECT_TRUE(f.eCodCat->isEnabled());
  });
  Preparar("update acesso set lib = 0 where codusu = 2 and codcad = "
           "(select cod from cadastro where cad = 'CadCat.Mov-1')");
  LiberarConsultasPermissao();
  NoForm([](trelIteVenVen& f) {
    EXPECT_EQ(f.eCodCat->Text(), QStringLiteral("2"));
    EXPECT_FALSE(f.eCodCat->isEnabled());
  });
}

// A fresh installation keeps the window from users without the right.
TEST_F(RelIteVenVenTeste, DireitoDeAbrir) {
  MudarDireito(QStringLiteral("relIteVenVen"), 0);
  dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
  AbrirPeloMenuPrincipal(kMenuIteVenVen, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
