// test-label: db
// "Comercial > Relatórios > Clientes por Movimentação": the customers found
// by when they last bought, printed or handed to the label form.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>

#include "business/configuracao.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/radiogroup.h"
#include "masterdata/parties/registro.h"
#include "masterdata/parties/releticli.h"
#include "sales/reports/relclina.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "testsupport/formulario_na_area.h"

namespace {

const QStringList kMenuRelCliIna = {"Comercial", "Relatórios", "Clientes por Movimentação"};

// Today is 16/06/2026: 90 days back is 18/03/2026, 360 days back 21/06/2025.
// Customers 3 and 4 last bought on those two days, 5 and 6 one day inside
// the recent and outside the old end; 7 never bought.  Customers 1 and 2
// bought in June (101..104).
class RelCliInaTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tRelEtiCli"))) RegistrarFormulariosParceiros();
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelCliIna.ini"));
    MudarDireito(QStringLiteral("RelCliIna"), 1);
    Preparar(
        "insert into cliente (cod, fan, raz, codcid) values (3, 'Bar Tres', 'Tres Ltda', 1), "
        "(4, 'Casa Quatro', 'Quatro Ltda', 1), (5, 'Cinco Modas', 'Cinco ME', 1), (6, 'Seis Lar', 'Seis ME', 1), "
        "(7, 'Sete Novo', 'Sete ME', 1);"
        "insert into pedsai (cod, dat, codcli, codven, valliq) values (301, '2026-03-18', 3, 1, 10), "
        "(302, '2025-01-10', 3, 1, 5), (401, '2025-06-21', 4, 1, 20), (501, '2026-03-19', 5, 1, 30), "
        "(601, '2025-06-20', 6, 1, 40);");
  }
  void TearDown() override {
    DiasCarenciaBloqueio = 0;
    RelatoriosVendaBanco::TearDown();
  }
  void NoForm(const std::function<void(TRelCliIna&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuRelCliIna, [&](QMdiArea& area) {
      TRelCliIna* f = FormularioNaArea<TRelCliIna>(area);
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  // The printed customer lines: code and what follows at the value column.
  static QMap<int, QString> Clientes(const QByteArray& texto) {
    static const QRegularExpression linha(QStringLiteral("^ {0,5}(\\d+) \\S"));
    QMap<int, QString> r;
    for (const QByteArray& bruta : texto.split('\n')) {
      const QString l = QString::fromUtf8(bruta);
      const auto m = linha.match(l);
      if (m.hasMatch()) r.insert(m.captured(1).toInt(), l.mid(71, 10).trimmed());
    }
    return r;
  }
};

struct CasoHistorico {
  const char* nome;
  int aba;
  const char *a, *b;   // the tab's two fields: months or dates
  QList<int> esperados;
};

TEST_F(RelCliInaTeste, JanelaDaUltimaCompraPorAba) {
  const CasoHistorico casos[] = {
      // Between today - 360 and today - 90, both ends in.
      {"meses", 0, "3", "12", {3, 4}},
      // Only the end: never-buyers stand at the zero date and come in.
      {"data so fim", 1, "18/03/2026", "", {3, 4, 6, 7}},
      {"ignorar", 2, "", "", {1, 2, 3, 4, 5, 6, 7}},
      {"intervalo", 3, "01/06/2026", "02/06/2026", {1, 2}},
  };
  for (const CasoHistorico& c : casos) {
    QByteArray texto;
    NoForm([&](TRelCliIna& f) {
      f.pcHis->setCurrentIndex(c.aba);
      if (c.aba == 0) f.eMesFin->setText(c.a), f.eMesIni->setText(c.b);
      if (c.aba == 1) f.eDatComFin->setText(c.a), f.eDatComIni->setText(c.b);
      if (c.aba == 3) f.eDatVenIni->setText(c.a), f.eDatVenFin->setText(c.b);
      texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.bCon->click(); });
    });
    const QList<int> achados = Clientes(texto).keys();
    EXPECT_EQ(achados, c.esperados) << c.nome;
    // The count stands at column 21.
    const auto total = QRegularExpression(QStringLiteral("Total de Clientes:  (\\d+)")).match(QString::fromUtf8(texto));
    EXPECT_EQ(total.captured(1).toInt(), c.esperados.size()) << c.nome;
  }
}

TEST_F(RelCliInaTeste, IntervaloSomaSoAsVendasDoIntervalo) {
  QByteArray texto;
  NoForm([&](TRelCliIna& f) {
    f.pcHis->setCurrentIndex(3);
    f.eDatVenIni->setText("01/03/2026");
    f.eDatVenFin->setText("30/03/2026");
    f.cbDadVen->setChecked(true);
    texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.bCon->click(); });
  });
  const QMap<int, QString> linhas = Clientes(texto);
  ASSERT_EQ(linhas.keys(), (QList<int>{3, 5}));
  EXPECT_EQ(linhas[3], "10,00");   // 302 of 2025 left out
  EXPECT_EQ(linhas[5], "30,00");
  EXPECT_TRUE(texto.contains("Total:")) << texto.toStdString();
}

TEST_F(RelCliInaTeste, AvisosParamSemImprimir) {
  struct Caso {
    int aba;
    const char *a, *b, *mensagem;
  };
  const Caso casos[] = {{0, "x", "", "Insira um número de meses válido"},
                        {0, "3", "y", "Insira um número de meses válido"},
                        {1, "", "", "Insira uma data válida"},
                        {3, "", "", "Insira uma data válida"},
                        {3, "10/06/2026", "01/06/2026", "Insira um período válido"},
                        {0, "12", "3", "Insira um período válido"}};
  for (const Caso& c : casos) {
    NoForm([&](TRelCliIna& f) {
      f.pcHis->setCurrentIndex(c.aba);
      if (c.aba == 0) f.eMesFin->setText(c.a), f.eMesIni->setText(c.b);
      if (c.aba == 1) f.eDatComFin->setText(c.a), f.eDatComIni->setText(c.b);
      if (c.aba == 3) f.eDatVenIni->setText(c.a), f.eDatVenFin->setText(c.b);
      dialogos.EsperarMensagem(QStringLiteral("Aviso"), 1);
      gravadas.Limpar();
      const size_t antes = dialogos.Pedidos().size();
      f.bCon->click();
      ASSERT_EQ(dialogos.Pedidos().size(), antes + 1) << c.mensagem;
      EXPECT_EQ(dialogos.Pedidos().back().texto, QString::fromUtf8(c.mensagem));
      EXPECT_TRUE(gravadas.Trabalhos().empty());
    });
  }
}

TEST_F(RelCliInaTeste, DevedoresComCarenciaDeDezDias) {
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"), QStringLiteral("CarenciaBloqueio"),
                 QStringLiteral("10"));
  CarregarConfiguracao();
  Preparar(
      "insert into receber (cod, codcli) values (30, 3), (40, 4);"
      "insert into parrec (codrec, datven, pag) values (30, '2026-06-05', 0), (40, '2026-06-06', 0)");
  QByteArray texto;
  NoForm([&](TRelCliIna& f) {
    f.pcHis->setCurrentIndex(2);
    f.cbCliDev->setChecked(true);
    texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.bCon->click(); });
  });
  const QList<int> achados = Clientes(texto).keys();
  EXPECT_FALSE(achados.contains(3));   // due eleven days ago
  EXPECT_TRUE(achados.contains(4));    // due ten days ago
}

TEST_F(RelCliInaTeste, EtiquetaRecebeExatamenteOsClientesQuePassam) {
  Preparar(
      "insert into cidade (cod, cid, uf) values (2, 'Rio Grande', 'RS');"
      "insert into cliente (cod, fan, raz, codcid) select 1000 + g, 'Cli ' || g, 'Cli ' || g, 2 "
      "from generate_series(1, 600) g");
  int linhas = -1;
  NoForm([&](TRelCliIna& f) {
    f.pcHis->setCurrentIndex(2);
    f.eCodCid->SetText("2");
    dialogos.EsperarModal("relEtiCli", [&linhas](QWidget& w) {
      linhas = static_cast<tRelEtiCli&>(w).grClientes->rowCount();
      return int(mrCancel);
    });
    f.bEti->click();
  });
  EXPECT_EQ(linhas, 600);
}

}  // namespace

namespace {
TEST_F(RelCliInaTeste, BlocoDoCadastroComVendedorEGuia) {
  Preparar(
      "update cliente set cgc = '12.345.678/0001-90', rua = 'Rua A 10', bai = 'Centro', codven = 1, codgui = 1 "
      "where cod = 3");
  QByteArray texto;
  NoForm([&](TRelCliIna& f) {
    f.pcHis->setCurrentIndex(0);
    f.eMesFin->setText("3");
    f.eMesIni->setText("12");
    f.cbCadCli->setChecked(true);
    texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.bCon->click(); });
  });
  // Customer 3's block: the name line, then address, then e-mail (other
  // customers listed before it have their own blocks).
  const QStringList linhas = QString::fromUtf8(texto).split(u'\n');
  qsizetype i = 0;
  while (i < linhas.size() && !linhas[i].startsWith(QStringLiteral("Fantasia: Bar Tres"))) ++i;
  ASSERT_LT(i + 2, linhas.size());
  // The list names by "raz", so the block shows the trade name.
  EXPECT_EQ(linhas[i].mid(69).simplified(), QStringLiteral("CPF/CNPJ: 12.345.678/0001-90 RG/INSCR:"));
  EXPECT_TRUE(linhas[i + 1].startsWith(QStringLiteral("Endereco: Rua A 10")));
  EXPECT_EQ(linhas[i + 1].mid(69, 18), QStringLiteral("Bairro..: Centro  "));
  EXPECT_TRUE(linhas[i + 2].startsWith(QStringLiteral("Email...: ")));
  EXPECT_EQ(linhas[i + 2].mid(69).simplified(), QStringLiteral("Vendedor: 1 - Ana Guia: Rui"));
}
// Every filter in the heading and the last sale's value, printed from each
// of the three filter tabs: customer 3 (seller Ana, guide Rui) whose last
// sale, 302, is worth 5,00 of its 15,00.
TEST_F(RelCliInaTeste, CabecalhoEUltimaMovimentacaoDeQualquerAba) {
  Preparar("update cliente set codven = 1, codgui = 1 where cod = 3");
  TIni(QStringLiteral("\\ini\\config.ini"))
      .WriteString(QStringLiteral("Instalacao.") + QString::number(EmpresaAtual), QStringLiteral("ListarValorUltimaVenda"),
                   QStringLiteral("1"));
  for (int aba = 0; aba < 3; ++aba) {
    SCOPED_TRACE(aba);
    QByteArray texto;
    NoForm([&](TRelCliIna& f) {
      f.pcHis->setCurrentIndex(2);
      f.eCodVen->SetText(QStringLiteral("1"));
      f.eCodGui->SetText(QStringLiteral("1"));
      f.rgLisVal->SetItemIndex(1);
      f.cbDadVen->setChecked(true);
      f.pcFil->setCurrentIndex(aba);
      texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.bCon->click(); });
    });
    const QString impresso = QString::fromUtf8(texto);
    EXPECT_TRUE(impresso.contains(QStringLiteral("Vendedor.: 1 - Ana"))) << texto.toStdString();
    EXPECT_TRUE(impresso.contains(QStringLiteral("Guia.....: 1 - Rui"))) << texto.toStdString();
    const QMap<int, QString> linhas = Clientes(texto);
    ASSERT_EQ(linhas.keys(), QList<int>{3});
    EXPECT_EQ(linhas[3], QStringLiteral("5,00"));
    const auto total = QRegularExpression(QStringLiteral("\nTotal: +(\\S+)")).match(impresso);
    EXPECT_EQ(total.captured(1), QStringLiteral("5,00"));
  }
}
}  // namespace
