// test-label: db
// "Comercial > Relatórios > Estatística de Itens Vendidos": sold items
// side by side by month, day or interval, net of the exchanges, with the
// stock, the size view, each row's sales, the printed list and the export.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include "foundation/db/dataset.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/radiogroup.h"
#include "sales/reports/relestiteven.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "testsupport/formulario_na_area.h"

namespace {

const QStringList kMenuRelEstIteVen = {"Comercial", "Relatórios", "Estatística de Itens Vendidos"};

// November 2023 to February 2024:
//   CAM01 (size P) 2 sold in November at 50 (cost 20) in a sale with 10 %
//     discount, 1 taken back by exchange 2 that belongs to no sale;
//   CAM02 (size M) 4 sold in December at 50 (cost 30);
//   SAP01 (size 40) 1 sold in November at 60 (cost 25) and taken back by
//     exchange 1 of that sale; 1 sold in February at 100 (cost 60).
// Stock: CAM01 5 + 2 (two locations), CAM02 3, SAP01 0.
class RelEstIteVenTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into categori (cod, cat) values (1, 'Varejo'), (2, 'Atacado');"
        "insert into secmer (cod, secmer) values (1, 'Camisaria'), (2, 'Calçados');"
        "insert into mercador (cod, codbar, mer, codtam, codsecmer) values (10, 'CAM01', 'Camisa Azul', 'P', 1), "
        "(11, 'CAM02', 'Camisa Verde', 'M', 1), (12, 'SAP01', 'Sapato', '40', 2);"
        "insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valdestro, valliq) values "
        "(201, '2023-11-10', 1, 1, 1, 100, 0, 90), (204, '2023-11-15', 2, 1, 1, 60, 0, 60), "
        "(202, '2023-12-05', 2, 1, 2, 200, 0, 200), (203, '2024-02-20', 1, 1, 1, 100, 0, 100);"
        "insert into itepedsa (codped, codmer, quaven, valven, valcus) values (201, 10, 2, 50, 20), "
        "(204, 12, 1, 60, 25), (202, 11, 4, 50, 30), (203, 12, 1, 100, 60);"
        "insert into trodev (cod, dat, codcli, codcat, codpedsai) values (11, '2023-11-20', 2, 1, 204), "
        "(12, '2023-11-25', 1, 1, null);"
        "insert into itetrode (codtrodev, codmer, qua, val, valcus) values (11, 12, 1, 60, 25), (12, 10, 1, 50, 20);"
        "insert into iteest (codest, codmer, estest) values (3, 10, 5), (4, 10, 2), (3, 11, 3), (3, 12, 0)");
    MudarDireito(QStringLiteral("RelEstIteVen"), 1);
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelEstIteVen.ini"));
  }

  void NoForm(const std::function<void(TRelEstIteVen&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuRelEstIteVen, [&](QMdiArea& area) {
      TRelEstIteVen* f = FormularioNaArea<TRelEstIteVen>(area);
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }

  // A run over the dates with the grouping (0 whole, 1 by day, 2 by month).
  static void Aplicar(TRelEstIteVen& f, int grupo, const QString& ini, const QString& fim, const QString& ini2 = {},
                      const QString& fim2 = {}) {
    f.rg->Botao(grupo)->click();
    f.eDatIni->setText(ini);
    f.eDatFin->setText(fim);
    f.eDatIni2->setText(ini2);
    f.eDatFin2->setText(fim2);
    f.bApl->click();
  }

  static QString Celula(const TRelEstIteVen& f, int linha, int coluna) {
    const QTableWidgetItem* it = f.sg->item(linha, coluna);
    return it ? it->text().trimmed() : QString();
  }
  static int Linha(const TRelEstIteVen& f, const QString& chave) {
    for (int l = 2; l < f.sg->rowCount(); ++l)
      if (Celula(f, l, 2) == chave) return l;
    return -1;
  }
  // The value of the row's block column, by its title in row 1.
  static QString Valor(const TRelEstIteVen& f, const QString& chave, const QString& titulo, int bloco = 0) {
    const int l = Linha(f, chave);
    if (l < 0) return QStringLiteral("<sem linha>");
    return Celula(f, l, 5 + bloco * TRelEstIteVen::kColunasBloco + QStringList{"Quantidade", "CustoMédio", "CustoTotal",
        "VendaMédio", "VendaTotal", "%Vend", "LucroMédio", "LucroTotal", "Marg Contr", "Mark-Up", "", "", "%Lucro"}
                                                                         .indexOf(titulo));
  }
  static int Blocos(const TRelEstIteVen& f) { return (f.sg->columnCount() - 5) / TRelEstIteVen::kColunasBloco; }
};

// Periods: one block per month or day, labelled in row 0 at the block's
// label columns; the whole range with a second interval gives two
// unlabelled blocks unless the second starts on the same day.
TEST_F(RelEstIteVenTeste, PeriodosPorAgrupamento) {
  struct Caso {
    int grupo;
    const char *ini, *fim, *ini2, *fim2;
    QStringList rotulos;
    bool trocaSemVenda;
  };
  const Caso casos[] = {
      {2, "11/2023", "02/2024", "", "", {"nov/23", "dez/23", "jan/24", "fev/24"}, true},
      {0, "01/11/2023", "30/11/2023", "01/12/2023", "31/12/2023", {"", ""}, true},
      {0, "01/11/2023", "30/11/2023", "01/11/2023", "31/12/2023", {""}, true},
      {1, "09/11/2023", "11/11/2023", "", "", {"09/11", "10/11", "11/11"}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ini);
    if (c.trocaSemVenda) dialogos.EsperarMensagem(QStringLiteral("Trocas sem venda"), 1);
    NoForm([&](TRelEstIteVen& f) {
      Aplicar(f, c.grupo, QString::fromLatin1(c.ini), QString::fromLatin1(c.fim), QString::fromLatin1(c.ini2),
              QString::fromLatin1(c.fim2));
      ASSERT_EQ(Blocos(f), c.rotulos.size());
      for (int b = 0; b < Blocos(f); ++b)
        for (int o : {0, 2, 4, 7, 12}) {
          const QTableWidgetItem* it = f.sg->item(0, 5 + b * 13 + o);
          EXPECT_EQ(it ? it->text() : QString(), c.rotulos[b].isEmpty() ? QString() : QStringLiteral("   ") + c.rotulos[b]);
        }
      EXPECT_EQ(Celula(f, 1, 5), QStringLiteral("Quantidade"));
    });
  }
}

// November alone: the exchange without sale nets CAM01 and is told; the
// sapato sold and taken back nets to 0 with empty averages, its cost
// netted out and a mark-up of 0 (the last row is the return).
TEST_F(RelEstIteVenTeste, ValoresLiquidosDasTrocas) {
  dialogos.EsperarMensagem(QStringLiteral("Trocas sem venda"), 1);
  NoForm([&](TRelEstIteVen& f) {
    Aplicar(f, 0, QStringLiteral("01/11/2023"), QStringLiteral("30/11/2023"));
    struct Esperado {
      const char *chave, *titulo, *valor;
    };
    const Esperado esperados[] = {
        {"CAM01", "Quantidade", "1,00"}, {"CAM01", "CustoTotal", "20,00"},  {"CAM01", "VendaTotal", "40,00"},
        {"CAM01", "VendaMédio", "40,00"}, {"CAM01", "LucroTotal", "20,00"}, {"CAM01", "%Lucro", "100,00"},
        {"SAP01", "Quantidade", "0,00"}, {"SAP01", "CustoTotal", "0,00"},   {"SAP01", "VendaTotal", "0,00"},
        {"SAP01", "VendaMédio", ""},     {"SAP01", "CustoMédio", ""},       {"SAP01", "%Lucro", ""},
        {"SAP01", "Mark-Up", "0,00"},    {"CAM01", "%Vend", "100,00"},      {"CAM01", "Marg Contr", "100,00"},
    };
    for (const Esperado& e : esperados)
      EXPECT_EQ(Valor(f, QLatin1String(e.chave), QString::fromUtf8(e.titulo)), QString::fromUtf8(e.valor))
          << e.chave << " " << e.titulo;
    EXPECT_EQ(Celula(f, Linha(f, "CAM01"), 3), QStringLiteral("Camisa Azul"));
    EXPECT_EQ(Celula(f, Linha(f, "CAM01"), 4), QStringLiteral("7,00"));
    // An empty row and the total row close the grid.
    EXPECT_EQ(f.sg->rowCount(), 2 + 2 + 2);
    EXPECT_EQ(Celula(f, 4, 5), QString());
    EXPECT_EQ(Celula(f, 5, 5), QStringLiteral("1,00"));
  });
  ASSERT_FALSE(dialogos.Pedidos().empty());
  EXPECT_EQ(dialogos.Pedidos().back().texto, QStringLiteral("Trocas codigo :  12 no valor total de:    50,00"));
}

// The orders of the combo over November and December by month: keys and
// descriptions as text; the sold quantity by its value in the first block
// (November), largest first, so a row sold only later (CAM02) comes last.
TEST_F(RelEstIteVenTeste, OrdensDaGrade) {
  const std::pair<int, QStringList> casos[] = {
      {0, {"CAM01", "CAM02", "SAP01"}},
      {1, {"CAM01", "CAM02", "SAP01"}},
      {3, {"CAM01", "SAP01", "CAM02"}},
  };
  for (const auto& [ordem, chaves] : casos) {
    SCOPED_TRACE(ordem);
    dialogos.EsperarMensagem(QStringLiteral("Trocas sem venda"), 1);
    NoForm([&](TRelEstIteVen& f) {
      f.cbOrd->setCurrentIndex(ordem);
      Aplicar(f, 2, QStringLiteral("11/2023"), QStringLiteral("12/2023"));
      QStringList lidas;
      for (int l = 2; l < f.sg->rowCount() - 2; ++l) lidas << Celula(f, l, 2);
      EXPECT_EQ(lidas, chaves);
      EXPECT_EQ(Celula(f, f.sg->rowCount() - 1, 5), QStringLiteral("1,00"));
      EXPECT_EQ(Celula(f, f.sg->rowCount() - 1, 5 + 13), QStringLiteral("4,00"));
    });
  }
}

// With three characters the two shirts share the row "CAM", described by
// the first product met, and that row has no stock.
TEST_F(RelEstIteVenTeste, AgrupaPelosPrimeirosCaracteres) {
  dialogos.EsperarMensagem(QStringLiteral("Trocas sem venda"), 1);
  NoForm([&](TRelEstIteVen& f) {
    f.eAgrDig->setText(QStringLiteral("3"));
    Aplicar(f, 0, QStringLiteral("01/11/2023"), QStringLiteral("31/12/2023"));
    EXPECT_EQ(Valor(f, "CAM", "Quantidade"), QStringLiteral("5,00"));
    EXPECT_EQ(Celula(f, Linha(f, "CAM"), 3), QStringLiteral("Camisa Azul"));
    EXPECT_EQ(Celula(f, Linha(f, "CAM"), 4), QString());
    EXPECT_EQ(Linha(f, "CAM01"), -1);
  });
}

// Without the right to see costs the cost boxes are off and locked, yet
// the profit and its percentage are filled; with it they can be shown.
TEST_F(RelEstIteVenTeste, CustosSoComODireito) {
  for (int direito : {1, 0}) {
    SCOPED_TRACE(direito);
    MudarDireito(QStringLiteral("VisValCus"), direito);
    NoForm([&](TRelEstIteVen& f) {
      EXPECT_EQ(f.cbCusTot->isEnabled(), direito == 1);
      EXPECT_EQ(f.cbCusMed->isEnabled(), direito == 1);
      Aplicar(f, 0, QStringLiteral("01/12/2023"), QStringLiteral("31/12/2023"));
      EXPECT_EQ(Valor(f, "CAM02", "LucroTotal"), QStringLiteral("80,00"));
      EXPECT_EQ(Valor(f, "CAM02", "%Lucro"), QStringLiteral("66,67"));
      f.cbCusTot->click();
      EXPECT_EQ(f.sg->isColumnHidden(5 + 2), direito == 0);
    });
  }
}

// The boxes decide the columns of every block; "Seções" locks the stock.
TEST_F(RelEstIteVenTeste, ColunasSeguemAsCaixas) {
  NoForm([&](TRelEstIteVen& f) {
    Aplicar(f, 2, QStringLiteral("12/2023"), QStringLiteral("01/2024"));
    ASSERT_EQ(Blocos(f), 2);
    for (int b : {0, 1}) {
      EXPECT_FALSE(f.sg->isColumnHidden(5 + b * 13));
      EXPECT_TRUE(f.sg->isColumnHidden(5 + b * 13 + 4));
    }
    f.cbVenTot->setChecked(true);
    f.cbQua->setChecked(false);
    f.cbEst->setChecked(true);
    for (int b : {0, 1}) {
      EXPECT_TRUE(f.sg->isColumnHidden(5 + b * 13));
      EXPECT_FALSE(f.sg->isColumnHidden(5 + b * 13 + 4));
      EXPECT_TRUE(f.sg->isColumnHidden(5 + b * 13 + 10));
    }
    EXPECT_FALSE(f.sg->isColumnHidden(4));
    f.rgGru->Botao(1)->click();
    EXPECT_FALSE(f.cbEst->isChecked());
    EXPECT_FALSE(f.cbEst->isEnabled());
  });
}

// The size view: columns in descending order of the sold quantity or of
// the stock, a size with neither hidden.
TEST_F(RelEstIteVenTeste, TamanhosPorVendidoEEstoque) {
  dialogos.EsperarMensagem(QStringLiteral("Trocas sem venda"), 1);
  NoForm([&](TRelEstIteVen& f) {
    Aplicar(f, 0, QStringLiteral("01/11/2023"), QStringLiteral("31/12/2023"));
    const auto colunas = [&f] {
      QStringList c;
      for (int i = 0; i < f.gTam->columnCount(); ++i)
        if (!f.gTam->isColumnHidden(i))
          c << f.gTam->horizontalHeaderItem(i)->text() + u'=' + f.gTam->item(0, i)->text() + u'/' + f.gTam->item(1, i)->text();
      return c.join(u' ');
    };
    EXPECT_EQ(colunas(), QStringLiteral("Movimento=Vendido/Estoque M=4/3 P=1/7"));
    f.rgOrdTam->Botao(1)->click();
    EXPECT_EQ(colunas(), QStringLiteral("Movimento=Vendido/Estoque P=1/7 M=4/3"));
  });
}

// The tab "Vendas" shows the sales items of the chosen row.
TEST_F(RelEstIteVenTeste, VendasDaLinhaEscolhida) {
  NoForm([&](TRelEstIteVen& f) {
    Aplicar(f, 0, QStringLiteral("01/12/2023"), QStringLiteral("28/02/2024"));
    f.sg->setCurrentCell(Linha(f, "SAP01"), 2);
    ASSERT_FALSE(f.qPedSai->Eof());
    EXPECT_EQ(f.qPedSai->RecordCount(), 1);
    EXPECT_EQ(f.qPedSai->FieldByName(QStringLiteral("codped"))->AsInteger(), 203);
    EXPECT_EQ(f.qPedSai->FieldByName(QStringLiteral("valliqite"))->AsCurrency(), Decimal(100));
    EXPECT_EQ(f.qPedSai->FieldByName(QStringLiteral("codped"))->DisplayLabel, QStringLiteral("Venda"));
  });
}

// "Cancelar" pressed while the second of four months loads keeps two blocks.
TEST_F(RelEstIteVenTeste, CancelarNoSegundoMes) {
  dialogos.EsperarMensagem(QStringLiteral("Trocas sem venda"), 1);
  NoForm([&](TRelEstIteVen& f) {
    QObject::connect(f.sg->model(), &QAbstractItemModel::columnsInserted, &f, [&f] {
      if (f.sg->columnCount() == 5 + 2 * 13 && f.vProcessando) {
        EXPECT_EQ(f.bApl->text(), QStringLiteral("Cancelar"));
        f.bApl->click();
      }
    });
    Aplicar(f, 2, QStringLiteral("11/2023"), QStringLiteral("02/2024"));
    EXPECT_EQ(Blocos(f), 2);
    EXPECT_EQ(Valor(f, "CAM02", "Quantidade", 1), QStringLiteral("4,00"));
    EXPECT_TRUE(f.bApl->isEnabled());
    EXPECT_EQ(f.bApl->text(), QStringLiteral("&Aplicar"));
  });
}

// The export of a two-month run: every row a line, every cell followed by
// a tab; the empty row only tabs.  A cancelled save writes nothing.
TEST_F(RelEstIteVenTeste, ExportaAGradeSeparadaPorTabulacoes) {
  QTemporaryDir dir;
  const QString arquivo = dir.filePath(QStringLiteral("estatistica.txt"));
  dialogos.EsperarArquivo({}, {}).EsperarArquivo({}, {arquivo}).EsperarMensagem(QStringLiteral("Exportação Concluída"), 1);
  NoForm([&](TRelEstIteVen& f) {
    Aplicar(f, 2, QStringLiteral("12/2023"), QStringLiteral("01/2024"));
    f.bExp->click();
    EXPECT_FALSE(QFile::exists(arquivo));
    f.bExp->click();
    QFile a(arquivo);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = a.readAll().split('\n');
    ASSERT_EQ(linhas.size(), f.sg->rowCount() + 1);
    EXPECT_TRUE(linhas.last().isEmpty());
    for (int l = 0; l < f.sg->rowCount(); ++l) {
      QByteArray linha = linhas[l];
      ASSERT_TRUE(linha.endsWith("\t\r")) << l;
      const QList<QByteArray> campos = linha.chopped(1).split('\t');
      EXPECT_EQ(campos.size(), f.sg->columnCount() + 1) << l;
    }
    EXPECT_EQ(linhas[f.sg->rowCount() - 2], QByteArray(f.sg->columnCount(), '\t') + '\r');
    // The titles row, the kind's code and name columns titled too.
    const QList<QByteArray> titulos = linhas[1].split('\t');
    EXPECT_EQ(titulos.value(1), QByteArray("Tipo"));
    EXPECT_TRUE(titulos.value(2).startsWith("C"));
    EXPECT_TRUE(linhas[2].startsWith("\t\tCAM02\tCamisa Verde\t"));
  });
}

// The printed list of a two-month run with the sale value shown: the
// shown columns one after another from column 58, with or without each
// row's sales of the last month, then the last month's category totals.
TEST_F(RelEstIteVenTeste, ImprimeComESemDetalhes) {
  for (bool detalhes : {false, true}) {
    SCOPED_TRACE(detalhes);
    dialogos.EsperarMensagem(QStringLiteral("Trocas sem venda"), 1);
    NoForm([&](TRelEstIteVen& f) {
      f.cbVenTot->setChecked(true);
      f.cbImpDet->setChecked(detalhes);
      Aplicar(f, 2, QStringLiteral("11/2023"), QStringLiteral("12/2023"));
      CompararComDourado(TextoImpressoTeste(dialogos, gravadas, [&f] { f.bImp->click(); }),
                         QStringLiteral("sales/reports/tests/dados/") +
                             (detalhes ? QStringLiteral("relestiteven_detalhes.txt") : QStringLiteral("relestiteven.txt")));
    });
  }
}

// Both chart kinds say they are not ready; no chart is drawn.
TEST_F(RelEstIteVenTeste, GraficosEmDesenvolvimento) {
  dialogos.EsperarMensagem(QStringLiteral("Em desenvolvimento"), 1).EsperarMensagem(QStringLiteral("Em desenvolvimento"), 1);
  NoForm([&](TRelEstIteVen& f) {
    const QList<QAction*> acoes = f.pmGra->actions();
    ASSERT_EQ(acoes.size(), 4);
    EXPECT_EQ(acoes[0]->text(), QStringLiteral("Tipos de Gráfico"));
    EXPECT_FALSE(acoes[0]->isEnabled());
    EXPECT_TRUE(acoes[1]->isSeparator());
    acoes[2]->trigger();
    acoes[3]->trigger();
  });
}

}  // namespace
