// test-label: db
// "Comercial > Relatórios > Vendas": the items of the selected sale listed
// on the next timer tick, folded by reference, colour and price with a
// quantity per size, printed as the sale's order sheet, and "Enviar"
// leaving each marked sale's sheet as an image named by the sale.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPushButton>
#include <QLineEdit>
#include <QComboBox>
#include <QTableWidget>
#include <QTimer>

#include "business/grade_celulas.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "sales/reports/itens_venda_relatorio.h"
#include "sales/reports/relpedsai.h"
#include "sales/reports/tests/banco_relatorios_venda.h"

namespace {

const std::vector<std::pair<QString, QStringList>> kBandasFolhaRPI = {
    {"pIniRel", {}},
    {"pCabPag", {"Tamanhos"}},
    {"pNiv1",
     {"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom", "ValCus", "ValTotCus", "PesLiq", "PesBru",
      "CodPad", "Pad", "tamanhos"}},
    {"pNiv3", {}},
    {"pFinRel", {"ValBru", "ValLiq"}}};

class RelPedSaiItensTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    // Sale 103: two sizes of one reference and colour at 100 and a third
    // size at 120; a size name as long as the table holds.
    Preparar(
        "insert into padmer (cod, padmer) values ('01', 'Azul');"
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('GGGG', 3);"
        "insert into mercador (cod, codbar, mer, uni, codtam, codpad) values (1, 'CAM', 'Camisa', 'PC', 'P', '01'), "
        "(2, 'CAM', 'Camisa', 'PC', 'GGGG', '01'), (3, 'CAM', 'Camisa', 'PC', 'M', '01');"
        "insert into itepedsa (codped, codmer, quaven, valven, valcus) values (103, 3, 2, 120, 50)");
  }
  void Layout(bool texto) {
    QByteArray layout = LayoutPedidoTeste(kBandasFolhaRPI, QStringLiteral("folha.txt"));
    if (!texto) layout.replace("Arquivo=1\r\nSaida=folha.txt\r\n", "");
    QFile f(pasta->Arquivo(QStringLiteral("ini/EnvFab.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(layout);
  }
  static void Buscar(tRelPedSai& f) {
    f.eDatIni->setText(QStringLiteral("01/06/2026"));
    f.eDatFin->setText(QStringLiteral("30/06/2026"));
    f.cbOrd->setCurrentIndex(1);
    f.Button1->click();
  }
  static int LinhaDaVenda(const tRelPedSai& f, const QString& venda) {
    for (int l = 1; l < f.sg->rowCount(); ++l)
      if (Celula(f.sg, l, 3) == venda) return l;
    return -1;
  }
  static void Tique(tRelPedSai& f) { QMetaObject::invokeMethod(f.itens->Timer1, "timeout"); }
  static QStringList Linhas(const QTableWidget* g, const QList<int>& colunas) {
    QStringList linhas;
    for (int l = 0; l < g->rowCount(); ++l) {
      QStringList c;
      for (int coluna : colunas) c << Celula(g, l, coluna).trimmed();
      linhas << c.join(u'|');
    }
    return linhas;
  }
};

// Moving the selection lists the new sale's items on the next tick; the
// totals row lists none.
TEST_F(RelPedSaiItensTeste, ItensDaVendaSelecionada) {
  NoRelPedSai([&](tRelPedSai& f) {
    EXPECT_TRUE(f.itens->Timer1->isActive());
    EXPECT_EQ(f.itens->Timer1->interval(), 300);
    EXPECT_FALSE(f.Button2->isVisibleTo(&f));
    EXPECT_FALSE(f.Button3->isVisibleTo(&f));
    Buscar(f);
    const struct {
      const char* venda;
      QStringList itens;   // reference, quantity, price, total, cost, size, colour name
    } casos[] = {{"102", {"CAM|2,00|100,00|200,00|20,00|P|Azul"}},
                 {"103", {"CAM|1,40|100,00|140,00|50,00|P|Azul", "CAM|1,60|100,00|160,00|50,00|GGGG|Azul",
                          "CAM|2,00|120,00|240,00|50,00|M|Azul"}}};
    for (const auto& c : casos) {
      SCOPED_TRACE(c.venda);
      f.sg->setCurrentCell(LinhaDaVenda(f, QString::fromLatin1(c.venda)), 3);
      Tique(f);
      EXPECT_EQ(f.itens->CodPedAtu, QString::fromLatin1(c.venda));
      EXPECT_EQ(Linhas(f.itens->sgIte, {3, 6, 7, 8, 10, 15, 17}), c.itens);
    }
    // Two prices of one reference and colour: two rows of the size grid.
    EXPECT_EQ(Linhas(f.itens->sgIteT, {3, 7}), QStringList({"CAM|100,00", "CAM|120,00"}));
    f.sg->setCurrentCell(f.sg->rowCount() - 1, 3);
    Tique(f);
    EXPECT_EQ(f.itens->sgIte->rowCount(), 3);
  });
}

// A user without the cost right: the item grid's cost stays empty.
TEST_F(RelPedSaiItensTeste, CustoSoComODireito) {
  MudarDireito(QStringLiteral("VisValCus"), 0);
  NoRelPedSai([&](tRelPedSai& f) {
    Buscar(f);
    f.sg->setCurrentCell(LinhaDaVenda(f, QStringLiteral("103")), 3);
    Tique(f);
    EXPECT_EQ(Linhas(f.itens->sgIte, {10, 11}), QStringList({"|", "|", "|"}));
  });
}

// The order sheet of sale 103 through its bands: the size heading (the
// sizes right-aligned to five), one row per reference, colour and price with
// its sizes, the sale's gross and net values.  The socks' unit value
// 1,5750 and cost 0,3333 print 1,58 and 0,33; their totals are 6 x 1,5750 =
// 9,45 and 6 x 0,3333 = 2,00, what the sale charges and costs, not 9,48 and
// 1,98.
TEST_F(RelPedSaiItensTeste, FolhaDoPedido) {
  Preparar("insert into mercador (cod, codbar, mer, uni, codtam, codpad) values (4, 'MEI', 'Meia', 'PR', 'P', '01');"
           "insert into itepedsa (codped, codmer, quaven, valven, valcus) values (103, 4, 6, 1.575, 0.3333)");
  Layout(true);
  NoRelPedSai([&](tRelPedSai& f) {
    Buscar(f);
    f.sg->setCurrentCell(LinhaDaVenda(f, QStringLiteral("103")), 3);
    const QByteArray texto = TextoImpressoTeste(dialogos, gravadas, [&] { f.Button3->click(); });
    EXPECT_TRUE(texto.contains("    P    M GGGG")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("MEI")) << texto.toStdString();
    CompararComDourado(texto, QStringLiteral("sales/reports/tests/dados/relpedsai_folha_103.txt"));
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// "Enviar": the folder emptied, one image per marked sale at the page's
// size, named by the sale; an unmarked sale leaves none.
TEST_F(RelPedSaiItensTeste, EnviarGravaUmaImagemPorVendaMarcada) {
  Layout(false);
  const QString envio = pasta->Arquivo(QStringLiteral("envio"));
  ASSERT_TRUE(QDir().mkpath(envio));
  QFile velho(envio + QStringLiteral("/velho.txt"));
  ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
  velho.close();
  NoRelPedSai([&](tRelPedSai& f) {
    Buscar(f);
    for (const char* venda : {"101", "104"}) DefinirCelula(f.sg, LinhaDaVenda(f, QString::fromLatin1(venda)), 0, {});
    f.Button2->click();
  });
  EXPECT_FALSE(QFile::exists(envio + QStringLiteral("/velho.txt")));
  EXPECT_FALSE(QFile::exists(envio + QStringLiteral("/pag001.bmp")));
  tRelSof1 pagina;
  pagina.Arquivo = pasta->Arquivo(QStringLiteral("ini/EnvFab.ini"));
  pagina.Carregar();
  pagina.ImprimeCabecalho(true, {}, {QString()}, {QString()});
  pagina.finalizar(true);
  const QSize tamanho(pagina.LarguraPagina(), pagina.AlturaPagina());
  ASSERT_FALSE(tamanho.isEmpty());
  const struct {
    const char* venda;
    bool imagem;
  } casos[] = {{"101", false}, {"102", true}, {"103", true}, {"104", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.venda);
    const QString arquivo = pasta->Arquivo(QString::fromLatin1(c.venda) + QStringLiteral(".bmp"));
    ASSERT_EQ(QFile::exists(arquivo), c.imagem);
    if (!c.imagem) continue;
    QImageReader leitor(arquivo);
    EXPECT_EQ(leitor.format(), QByteArray("bmp"));
    EXPECT_EQ(leitor.size(), tamanho);
    EXPECT_FALSE(leitor.read().isNull());
  }
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// An image that cannot take its place is told, and the sending stops there.
TEST_F(RelPedSaiItensTeste, EnviarSemGravarAvisa) {
  Layout(false);
  ASSERT_TRUE(QDir().mkpath(pasta->Arquivo(QStringLiteral("102.bmp/ocupado"))));
  NoRelPedSai([&](tRelPedSai& f) {
    Buscar(f);
    dialogos.EsperarMensagem(QStringLiteral("Não foi possível gravar a imagem da venda 102."), 1);
    EXPECT_FALSE(f.itens->Button2Click());
  });
  EXPECT_FALSE(QFile::exists(pasta->Arquivo(QStringLiteral("103.bmp"))));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
