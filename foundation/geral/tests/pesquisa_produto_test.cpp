// test-label: db
// The product lookup: the product select with price table and stock, the
// cost panel, the photo and the stock by size, each only when the tables
// of the later subsystems are there.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "foundation/db/consulta_cursor.h"
#include "foundation/geral/tests/pesquisa_fixture.h"
#include "testsupport/modulos_teste.h"

namespace {

const QString DicionarioProdutos = QStringLiteral(
    "[tabelas]\r\nmercador=Mercadorias\r\n"
    "[mercador.campos]\r\ncod=integer*\r\nmer=character(40)\r\ncodbar=character(13)\r\nuni=character(3)\r\n"
    "ativo=integer\r\nvalcus=numeric\r\nmarluc=numeric\r\ndesfor=character(20)\r\nvalven=numeric\r\n"
    "codmar=integer\r\nfiltro=integer\r\ncodpad=integer\r\n");

const QString FindProdutos = QStringLiteral(
    "[Mercadoria]\r\nTabela=mercador\r\nCaption=Produtos\r\n"
    "SQL=select mercador.codbar, mercador.mer, mercador.ativo from mercador\r\n"
    "Indice=mercador.mer,mercador.codbar\r\nIndicef3=mercador.mer\r\nAbrirDireto=1\r\n"
    "Campo0=mercador.codbar|13|Referência\r\nCampo1=mercador.mer|30|Descrição\r\nCampo2=mercador.ativo|0\r\n");

class PesquisaProdutoTeste : public PesquisaTeste {
protected:
  void SetUp() override {
    PesquisaTeste::SetUp();
    if (HasFatalFailure()) return;
    Escrever("ini/tabelas.ini", DicionarioProdutos);
    Escrever("ini/find.ini", FindProdutos);
    conexao->ExecSQL(
        "create table mercador (cod integer primary key, mer character(40), codbar character(13), uni character(3),"
        " ativo integer, valcus numeric, marluc numeric, desfor character(20), valven numeric, codmar integer,"
        " filtro integer, codpad integer)");
    conexao->ExecSQL(
        "insert into mercador values (1, 'CAMISA', '789', 'UN', 1, 10, 50, '', 20, 1, 0, 1),"
        " (2, 'CALCA', '790', 'UN', 1, 30, 40, '', 60, 1, null, 1), (3, 'BONE', '791', 'UN', 0, 5, 10, '', 9, 1, 0, 1)");
  }
  void CriarTabelasPosteriores() {
    conexao->ExecSQL("create table marca (cod integer primary key, mar character(20))");
    conexao->ExecSQL("insert into marca values (1, 'NORTE')");
    conexao->ExecSQL("create table itetabpr (codmer integer, codtabpre integer, valpro numeric, valven numeric)");
    conexao->ExecSQL("insert into itetabpr values (1, 2, 0, 25)");
    conexao->ExecSQL("create table iteest (codest integer, codmer integer, codtam character(4), estest numeric)");
    conexao->ExecSQL("insert into iteest values (1, 1, 'P', 4), (1, 1, 'M', 6), (2, 1, 'P', 100)");
    conexao->ExecSQL("create table padmer (cod integer primary key, padmer character(20))");
    conexao->ExecSQL("insert into padmer values (1, 'LISO')");
    conexao->ExecSQL(
        "create table iteordcom (codmer integer, codtam character(4), quaped numeric, quaent numeric, ordenc integer)");
    conexao->ExecSQL("insert into iteordcom values (1, 'M', 10, 3, 0)");
    conexao->ExecSQL(
        "create table iteresmer (codmer integer, codtam character(4), quaped numeric, quaent numeric, resenc integer)");
    conexao->ExecSQL("insert into iteresmer values (1, 'P', 2, 0, null)");
    CodEstoqueAtual = 1;
    TabelaPrecoPadrao = 2;
  }
  static QString Celula(const QTableWidget& g, int linha, int coluna) {
    return g.item(linha, coluna) ? g.item(linha, coluna)->text() : QString();
  }
};

// Without the tables of the later subsystems the section's own select
// stands and the stock box stays hidden.
TEST_F(PesquisaProdutoTeste, SemTabelasPosterioresUsaOSelectDaSecao) {
  Pesquisar(Edicao("eCodMer"), [](TFinGer& f) {
    EXPECT_TRUE(f.q->Active());   // AbrirDireto
    EXPECT_EQ(f.q->FieldCount(), 3);
    EXPECT_EQ(f.q->RecordCount(), 2);   // the inactive one left out
    EXPECT_TRUE(f.cbEst->isHidden());
    EXPECT_FALSE(f.cbCus->isHidden());
    return int(mrCancel);
  });
}

TEST_F(PesquisaProdutoTeste, SelectDeProdutosComPrecoEEstoque) {
  CriarTabelasPosteriores();
  const QString r = Pesquisar(Edicao("eCodMer"), [](TFinGer& f) {
    EXPECT_EQ(f.Caption(), "Produtos");
    EXPECT_EQ(Colunas(f), (QStringList{"Referência", "Descrição"}));
    f.eFind->setText("CAM");
    EXPECT_EQ(f.q->RecordCount(), 2);       // C%: CALCA and CAMISA
    EXPECT_EQ(Atual(f, "mer"), "CAMISA");
    EXPECT_EQ(Atual(f, "estest"), "10");    // this location only
    EXPECT_EQ(Atual(f, "valven"), "25");    // the default price table
    f.cbCus->setChecked(true);
    EXPECT_FALSE(f.pDadProVal->isHidden());
    EXPECT_EQ(f.DBText2->text(), "10,00");
    EXPECT_EQ(f.DBText3->text(), "50,00");
    return int(mrOk);
  });
  EXPECT_EQ(r, "789");
}

// The reservations are the production module's: without it (its table
// there or not) the stock and the purchase orders still show and nothing
// is reserved.
TEST_F(PesquisaProdutoTeste, EstoquePorTamanho) {
  CriarTabelasPosteriores();
  const struct {
    bool producao, semTabela;
    const char *reservadoP, *saldoP;
  } casos[] = {{true, false, "     2,00", "     2,00"},
               {false, false, "     0,00", "     4,00"},
               {false, true, "     0,00", "     4,00"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.producao << c.semTabela);
    ModulosTeste modulos;
    modulos->Producao = c.producao;
    if (c.semTabela) conexao->ExecSQL("drop table iteresmer");
    Pesquisar(Edicao("eCodMer"), [&c](TFinGer& f) {
      EXPECT_FALSE(f.cbEst->isHidden());
      f.eFind->setText("CAMISA");
      // The box comes back as the user left it in the earlier case.
      f.cbEst->setChecked(false);
      f.cbEst->setChecked(true);
      EXPECT_FALSE(f.pcEst->isHidden());
      EXPECT_EQ(f.pcEst->tabText(0), "LISO");
      const QTableWidget& g = *f.sgEst1;
      EXPECT_EQ(g.columnCount(), 3);
      EXPECT_EQ(g.horizontalHeaderItem(1)->text(), "        M");
      EXPECT_EQ(g.horizontalHeaderItem(2)->text(), "        P");
      EXPECT_EQ(Celula(g, 0, 0), "Estoque    +");
      // M: stock 6, ordered 10 - 3 received, nothing reserved.
      EXPECT_EQ(Celula(g, 0, 1), "     6,00");
      EXPECT_EQ(Celula(g, 1, 1), "     7,00");
      EXPECT_EQ(Celula(g, 2, 1), "     0,00");
      EXPECT_EQ(Celula(g, 3, 1), "    13,00");
      // P: stock 4, 2 reserved by production.
      EXPECT_EQ(Celula(g, 2, 2), c.reservadoP);
      EXPECT_EQ(Celula(g, 3, 2), c.saldoP);
      return int(mrCancel);
    });
  }
}

TEST_F(PesquisaProdutoTeste, FotoDoProduto) {
  const QString anterior = PastaImagens;
  PastaImagens = pasta->Arquivo("imagens");
  QDir().mkpath(PastaImagens);
  QImage foto(40, 30, QImage::Format_RGB32);
  foto.fill(Qt::red);
  ASSERT_TRUE(foto.save(PastaImagens + "/790_a.jpg", "PNG"));
  Pesquisar(Edicao("eCodMer"), [](TFinGer& f) {
    f.eFind->setText("CAL");
    EXPECT_FALSE(f.Image1->isHidden());
    EXPECT_EQ(f.Image1->x(), f.DBGrid2->x() + f.DBGrid2->width() + 15);
    f.eFind->setText("CAM");
    EXPECT_TRUE(f.Image1->isHidden());
    return int(mrCancel);
  });
  PastaImagens = anterior;
}

}  // namespace
