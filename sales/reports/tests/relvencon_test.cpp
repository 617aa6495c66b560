// test-label: db
// "Comercial > Relatórios > Vendas por Convênio": after its notice, the
// sales of a period with their agreement, cash or credit, the totals per
// agreement name, the plain-text printouts and the selected sale's items.
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "foundation/ui/radiogroup.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "sales/reports/itens_venda_relatorio.h"
#include "sales/reports/relvencon.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "testsupport/formulario_na_area.h"

namespace {

const QStringList kMenuVenCon = {"Comercial", "Relatórios", "Vendas por Convênio"};
const QString kAvisoVenCon = QStringLiteral("Esse recurso será desativado");

// May 2026, apart from the fixture's June sales (seller 1 Ana, customers 1
// Mercado Sol and 2 Loja Lua); agreements 1 and 3 share the name "Unimed":
//   301 no agreement, 50,00, nothing to pay later (cash);
//   302 Unimed (1), 100,00, its receivable due after the sale (credit);
//   303 Unimed (1), 40,00, its receivable due on the sale's day (cash);
//   304 Sesc (2), 70,00, only a planned instalment later (credit);
//   305 Unimed (3), 30,00, seller 2 Bruno, company 2 (cash);
//   306 Sesc (2), 20,00, a later receivable of another customer (cash).
class RelVenConTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into categori (cod, cat) values (1, 'Loja Centro'), (2, 'Loja Norte');"
        "insert into vendedor (cod, ven) values (2, 'Bruno');"
        "insert into convenio (cod, nom) values (1, 'Unimed'), (2, 'Sesc'), (3, 'Unimed');"
        "insert into pedsai (cod, dat, codcli, codven, codcat, codcon, valbru, valliq) values "
        "(301, '2026-05-04', 1, 1, 1, null, 50, 50), (302, '2026-05-05', 1, 1, 1, 1, 100, 100), "
        "(303, '2026-05-06', 2, 1, 1, 1, 40, 40), (304, '2026-05-07', 2, 1, 1, 2, 70, 70), "
        "(305, '2026-05-08', 1, 2, 2, 3, 30, 30), (306, '2026-05-09', 2, 1, 1, 2, 20, 20);"
        "insert into receber (cod, codped, codcli) values (11, 302, 1), (12, 303, 2), (13, 306, 1);"
        "insert into parrec (codrec, datven) values (11, '2026-06-05'), (12, '2026-05-06'), (13, '2026-06-09');"
        "insert into parped (codped, tip, dat) values (304, 'V', '2026-06-07');"
        "insert into padmer (cod, padmer) values ('01', 'Azul');"
        "insert into mercador (cod, codbar, mer, uni, codtam, codpad) values "
        "(701, 'REF7', 'Camisa', 'UN', 'P', '01'), (702, 'REF7', 'Camisa', 'UN', 'M', '01');"
        "insert into itepedsa (codped, codmer, quaven, valven, valcus) values "
        "(302, 701, 2, 25, 10), (302, 702, 2, 25, 12)");
    SemearCatalogoPermissoes(LinhasPermissao());
    MudarDireito(QStringLiteral("RelVenCon"), 1);
    // The branch the form reads again as it opens; the printouts' page.
    QFile config(pasta->Arquivo(QStringLiteral("ini/config.ini")));
    ASSERT_TRUE(config.open(QIODevice::Append));
    config.write("\r\n[geral]\r\nFilial=Matriz\r\n[RelVenCon]\r\nrgSai=0\r\neArq=\\saida.txt\r\n"
                 "eNumColArq=80\r\neNumLinArq=20\r\n");
  }

  void NoForm(const std::function<void(tRelVenCon&)>& acao) {
    dialogos.EsperarMensagem(kAvisoVenCon, 1);
    AbrirPeloMenuPrincipal(kMenuVenCon, [&](QMdiArea& area) {
      tRelVenCon* f = FormularioNaArea<tRelVenCon>(area);
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  static void Filtrar(tRelVenCon& f, bool tipo, int ordem = 0, const char* categoria = "",
                      const char* vendedor = "", const char* convenio = "") {
    f.eDatIni->setText(QStringLiteral("01/05/2026"));
    f.eDatFin->setText(QStringLiteral("31/05/2026"));
    f.eCodCat->setText(QString::fromUtf8(categoria));
    f.eCodVen->setText(QString::fromUtf8(vendedor));
    f.eCodCon->setText(QString::fromUtf8(convenio));
    f.rgOrd->SetItemIndex(ordem);
    f.cbTip->setChecked(tipo);
    f.Button1->click();
  }
  static QStringList Linhas(const QTableWidget* g, const QList<int>& colunas) {
    QStringList linhas;
    for (int l = 1; l < g->rowCount(); ++l) {
      QStringList t;
      for (int c : colunas) t << (g->item(l, c) ? g->item(l, c)->text().trimmed() : QString());
      linhas << t.join(u'|');
    }
    return linhas;
  }
  QByteArray Impresso(QPushButton* botao) {
    gravadas.Limpar();
    botao->click();
    EXPECT_EQ(gravadas.Trabalhos().size(), 1u);
    return gravadas.Trabalhos().empty() ? QByteArray() : gravadas.Trabalhos()[0].bytes;
  }
};

// Ordered by agreement with cash and credit: a block per agreement code,
// the sales without one first, cash before credit; the totals by name put
// agreements 1 and 3 in one row under the first code.  Both printouts on
// pages of 20 lines and 80 columns.
TEST_F(RelVenConTeste, PorConvenioComVistaEPrazo) {
  NoForm([this](tRelVenCon& f) {
    Filtrar(f, true);
    EXPECT_EQ(Linhas(f.sg, {0, 2, 3, 4, 5, 6, 7, 8, 9}),
              (QStringList{">|Ana|301|04/05/2026|1|Mercado Sol|50,00||Vista",
                           ">|Ana|303|06/05/2026|2|Loja Lua|40,00|1|Vista",
                           ">|Ana|302|05/05/2026|1|Mercado Sol|100,00|1|Prazo",
                           ">|Ana|306|09/05/2026|2|Loja Lua|20,00|2|Vista",
                           ">|Ana|304|07/05/2026|2|Loja Lua|70,00|2|Prazo",
                           ">|Bruno|305|08/05/2026|1|Mercado Sol|30,00|3|Vista"}));
    EXPECT_EQ(Linhas(f.sgSom, {0, 1, 2, 3, 4, 5, 6, 7}),
              (QStringList{"||50,00|1|50,00|1|0,00|0", "1|Unimed|170,00|3|70,00|2|100,00|1",
                           "2|Sesc|90,00|2|20,00|1|70,00|1", "XXX|Soma|310,00|6||||"}));
    // The totals are headed in words on screen; the printout keeps its headings.
    QStringList cabecalho;
    for (int c = 0; c < f.sgSom->columnCount(); ++c) cabecalho << f.sgSom->horizontalHeaderItem(c)->text();
    EXPECT_EQ(cabecalho.join(u'|'), "Cód|Convênio|Total Vendas|Nº Vendas|Total à Vista|Nº à Vista|Total a Prazo|Nº a Prazo");
    EXPECT_FALSE(f.sgSom->horizontalHeader()->isHidden());
    const QByteArray tudo = Impresso(f.bImp);
    CompararComDourado(tudo, QStringLiteral("sales/reports/tests/dados/relvencon_tudo.txt"));
    // Pages of 20 lines repeat the header; agreement 3, totalled in the
    // row of agreement 1, closes its block without totals.
    EXPECT_EQ(tudo.count('\f'), 4);
    EXPECT_EQ(tudo.count("Total=>"), 3);
    EXPECT_TRUE(tudo.contains("Totaliza\xe7\xe3o"));   // a file gets the Windows code page
    CompararComDourado(Impresso(f.BitBtn1), QStringLiteral("sales/reports/tests/dados/relvencon_resumo.txt"));
  });
}

// Without cash and credit every sale counts as credit; ordered by sale the
// list keeps sale order and prints no agreement subtotals.
TEST_F(RelVenConTeste, PorPedidoSemSubtotais) {
  NoForm([this](tRelVenCon& f) {
    Filtrar(f, false, 1);
    EXPECT_EQ(Linhas(f.sg, {3, 9}), (QStringList{"301|", "302|", "303|", "304|", "305|", "306|"}));
    EXPECT_EQ(Linhas(f.sgSom, {0, 1, 2, 3, 4, 5, 6, 7}),
              (QStringList{"||50,00|1|0,00|0|50,00|1", "1|Unimed|170,00|3|0,00|0|170,00|3",
                           "2|Sesc|90,00|2|0,00|0|90,00|2", "XXX|Soma|310,00|6||||"}));
    const QByteArray tudo = Impresso(f.bImp);
    EXPECT_FALSE(tudo.contains("Total=>"));
    EXPECT_TRUE(tudo.contains("Totaliza"));
  });
}

// Each code narrows the sales; every sale with an agreement leaves the first
// totals row empty; a code that is not a number matches nothing.
TEST_F(RelVenConTeste, Filtros) {
  struct Caso {
    const char *categoria, *vendedor, *convenio;
    QStringList vendas;
    bool primeiraVazia;
  };
  const Caso casos[] = {
      {"2", "", "", {"305"}, true},
      {"", "1", "", {"301", "303", "302", "306", "304"}, false},
      {"", "", "2", {"306", "304"}, true},
      {"", "", "3", {"305"}, true},
      {"", "x", "", {}, true},
  };
  NoForm([&](tRelVenCon& f) {
    for (const Caso& c : casos) {
      Filtrar(f, true, 0, c.categoria, c.vendedor, c.convenio);
      EXPECT_EQ(Linhas(f.sg, {3}), c.vendas) << c.categoria << "/" << c.vendedor << "/" << c.convenio;
      ASSERT_GE(f.sgSom->rowCount(), 3);
      EXPECT_EQ(Linhas(f.sgSom, {2}).first().isEmpty(), c.primeiraVazia) << c.convenio;
    }
  });
}

// The descriptions follow the codes; an unknown code shows none.
TEST_F(RelVenConTeste, DescricoesDosCodigos) {
  NoForm([](tRelVenCon& f) {
    f.eCodCat->setText(QStringLiteral("2"));
    f.eCodVen->setText(QStringLiteral("2"));
    f.eCodCon->setText(QStringLiteral("2"));
    EXPECT_EQ(f.eDesCat->text(), QStringLiteral("Loja Norte"));
    EXPECT_EQ(f.eDesVen->text(), QStringLiteral("Bruno"));
    EXPECT_EQ(f.eDesCon->text(), QStringLiteral("Sesc"));
    f.eCodCon->setText(QStringLiteral("99"));
    EXPECT_EQ(f.eDesCon->text(), QString());
  });
}

// "Configurar" opens the output settings of the report's printouts.
TEST_F(RelVenConTeste, ConfigurarSaida) {
  NoForm([this](tRelVenCon& f) {
    bool abriu = false;
    dialogos.EsperarModal(QStringLiteral("ConfigurarImpressao"), [&abriu](QWidget&) {
      abriu = true;
      return int(mrCancel);
    });
    f.BitBtn3->click();
    EXPECT_TRUE(abriu);
  });
}

// The period is required: an empty date stops the search with the date's
// own message and the grids stay cleared; a changed filter clears them too.
TEST_F(RelVenConTeste, PeriodoObrigatorio) {
  NoForm([this](tRelVenCon& f) {
    Filtrar(f, true);
    ASSERT_EQ(f.sg->rowCount(), 7);
    f.cbTip->setChecked(false);
    EXPECT_EQ(f.sg->rowCount(), 1);
    f.eDatFin->clear();
    dialogos.EsperarMensagem(QStringLiteral("Data não é válida"), 1);
    f.Button1->click();
    EXPECT_EQ(f.sg->rowCount(), 1);
    EXPECT_EQ(f.sgSom->rowCount(), 2);
  });
}

// The selected sale's items: cost filled, and the size grid folds one
// reference, colour and price into one row whatever the cost.
TEST_F(RelVenConTeste, ItensDaVendaSelecionada) {
  NoForm([](tRelVenCon& f) {
    Filtrar(f, true);
    f.sg->setCurrentCell(3, 3);
    ASSERT_EQ(f.sg->item(3, 3)->text(), QStringLiteral("302"));
    f.itens->ListarItems();
    ASSERT_EQ(f.itens->sgIte->rowCount(), 2);
    EXPECT_EQ(f.itens->sgIte->item(0, 10)->text().trimmed(), QStringLiteral("10,00"));
    // Two sizes of one reference, colour and price, at different costs.
    ASSERT_EQ(f.itens->sgIteT->rowCount(), 1);
    EXPECT_EQ(f.itens->sgIteT->item(0, 6)->text().trimmed(), QStringLiteral("4,000"));
    EXPECT_TRUE(f.Button2->isVisible());
    EXPECT_TRUE(f.Button3->isVisible());
  });
}

// The order sheet of the selected sale, from the visible button: one row
// for the reference whatever its items' costs, the sale's values at the
// end; "Enviar" leaves one image per marked sale.
TEST_F(RelVenConTeste, FolhaDoPedidoEEnviar) {
  const std::vector<std::pair<QString, QStringList>> bandas = {
      {"pIniRel", {}},
      {"pCabPag", {"Tamanhos"}},
      {"pNiv1", {"codBar", "QuaVen", "ValTot", "ValCus", "tamanhos"}},
      {"pNiv3", {}},
      {"pFinRel", {"ValBru", "ValLiq"}}};
  QFile layout(pasta->Arquivo(QStringLiteral("ini/EnvFab.ini")));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write(LayoutPedidoTeste(bandas, QStringLiteral("folha.txt")));
  layout.close();
  NoForm([this](tRelVenCon& f) {
    Filtrar(f, true, 1);
    f.sg->setCurrentCell(2, 3);
    ASSERT_EQ(f.sg->item(2, 3)->text(), QStringLiteral("302"));
    const QByteArray folha = TextoImpressoTeste(dialogos, gravadas, [&f] { f.Button3->click(); });
    EXPECT_EQ(folha.count("REF7"), 1) << folha.toStdString();
    EXPECT_EQ(folha.count("100,00"), 3) << folha.toStdString();   // the row's total, gross and net
  });
  // The sheet drawn as a page; sales 301 and 302 only stay marked.
  QByteArray pagina = LayoutPedidoTeste(bandas, QStringLiteral("folha.txt"));
  pagina.replace("Arquivo=1\r\nSaida=folha.txt\r\n", "");
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly | QIODevice::Truncate));
  layout.write(pagina);
  layout.close();
  NoForm([this](tRelVenCon& f) {
    Filtrar(f, true, 1);
    for (int l = 3; l < f.sg->rowCount(); ++l) DefinirCelula(f.sg, l, 0, {});
    f.Button2->click();
  });
  for (const char* venda : {"301", "302"})
    EXPECT_TRUE(QFile::exists(pasta->Arquivo(QString::fromLatin1(venda) + QStringLiteral(".bmp")))) << venda;
  EXPECT_FALSE(QFile::exists(pasta->Arquivo(QStringLiteral("303.bmp"))));
}

// A fresh installation keeps the report from users without its right: the
// notice comes, then the refusal.
TEST_F(RelVenConTeste, DireitoDeAbrir) {
  MudarDireito(QStringLiteral("RelVenCon"), 0);
  dialogos.EsperarMensagem(kAvisoVenCon, 1);
  dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
  AbrirPeloMenuPrincipal(kMenuVenCon, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
