// test-label: db
// "Comercial > Relatórios > Vendas": the period's sales with their
// discounts, exchanges, net quantities, costs and profits, cash or credit,
// the totals row, the billing-date filter under its right, the columns a
// user without the cost and profit rights never sees, and the sale opened
// only with its right.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/radiogroup.h"
#include "sales/order/cadpedsai.h"
#include "sales/reports/relpedsai.h"
#include "sales/reports/tests/banco_relatorios_venda.h"

namespace {

class RelPedSaiTeste : public RelatoriosVendaBanco {
protected:
  // The report opened from its menu row; acao gets it.
  void NoRelatorio(const std::function<void(tRelPedSai&)>& acao) { NoRelPedSai(acao); }
  static void Junho(tRelPedSai& f) {
    f.eDatIni->setText(QStringLiteral("01/06/2026"));
    f.eDatFin->setText(QStringLiteral("30/06/2026"));
  }
  // The cells of the columns shown, trimmed, "|" between them; one line per
  // row below the titles.
  static QStringList Linhas(const tRelPedSai& f, const QList<int>& colunas) {
    QStringList linhas;
    for (int l = 1; l < f.sg->rowCount(); ++l) {
      QStringList celulas;
      for (int c : colunas) celulas << (f.sg->item(l, c) ? f.sg->item(l, c)->text().trimmed() : QString());
      linhas << celulas.join(u'|');
    }
    return linhas;
  }
};

// Sale, %Dif, Desc/Acre, net quantity, type, cost, %Luc, profit.
const QList<int> kValoresRPS = {3, 9, 10, 12, 13, 15, 16, 17};

TEST_F(RelPedSaiTeste, ListaDoPeriodoComTotais) {
  NoRelatorio([&](tRelPedSai& f) {
    EXPECT_TRUE(f.isMaximized());
    EXPECT_FALSE(f.bImpTud->isVisible());
    Junho(f);
    f.cbTip->setChecked(true);
    f.cbOrd->setCurrentIndex(1);
    f.Button1->click();
    EXPECT_EQ(Linhas(f, kValoresRPS), QStringList({
                                          "101|0|0,00|0|Vista|0,00|0|0,00",
                                          "102|-7|-10,00|-3|Prazo|-60,00|-333|200,00",
                                          "103|10|30,00|3|Prazo|150,00|120|180,00",
                                          "104|-10|-5,00|1|Vista|0,00|0|45,00",
                                          "|3|15,00|1||90,00||425,00",
                                      }));
    const int totais = f.sg->rowCount() - 1;
    EXPECT_EQ(f.sg->item(totais, 0)->text(), QStringLiteral("XXX"));
    EXPECT_EQ(f.sg->item(totais, 2)->text(), QStringLiteral("Soma"));
    EXPECT_EQ(f.sg->item(totais, 7)->text().trimmed(), QStringLiteral("650,00"));
    EXPECT_EQ(f.sg->item(1, 0)->text(), QStringLiteral(">"));
    EXPECT_EQ(f.sg->item(1, 6)->text(), QStringLiteral("Mercado Sol"));
    EXPECT_EQ(f.sg->item(1, 4)->text(), QStringLiteral("01/06/26"));
    EXPECT_EQ(f.sg->item(1, 18)->text(), QStringLiteral("Rui"));
    // A changed filter empties the list.
    f.eDatFin->setText(QStringLiteral("29/06/2026"));
    EXPECT_EQ(f.sg->rowCount(), 1);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Without "Exibir: Vista/Prazo" the type stays empty; the profit on the
// sale's value.
TEST_F(RelPedSaiTeste, LucroSobreAVendaSemTipo) {
  NoRelatorio([&](tRelPedSai& f) {
    Junho(f);
    f.rgCalLuc->SetItemIndex(1);
    f.cbOrd->setCurrentIndex(1);
    f.Button1->click();
    EXPECT_EQ(Linhas(f, {3, 13, 16}), QStringList({"101||0", "102||143", "103||55", "104||100", "||"}));
  });
}

// "Faturamento:" under its right: the period and the order by billing date.
TEST_F(RelPedSaiTeste, DataDeFaturamentoSoComODireito) {
  NoRelatorio([&](tRelPedSai& f) { EXPECT_FALSE(f.cbDatPreFat->isVisibleTo(&f)); });
  MudarDireito(QStringLiteral("CadPedSai.VisDatPreFat"), 1);
  NoRelatorio([&](tRelPedSai& f) {
    EXPECT_TRUE(f.cbDatPreFat->isVisibleTo(&f));
    Junho(f);
    f.cbDatPreFat->setChecked(true);
    f.cbOrd->setCurrentIndex(3);
    f.Button1->click();
    EXPECT_EQ(Linhas(f, {3}), QStringList({"104", "101", ""}));
  });
}

// A user without the cost and profit rights: the columns hidden and empty.
TEST_F(RelPedSaiTeste, SemCustoELucroAsColunasSomem) {
  MudarDireito(QStringLiteral("VisValCus"), 0);
  MudarDireito(QStringLiteral("VisLuc"), 0);
  NoRelatorio([&](tRelPedSai& f) {
    Junho(f);
    f.Button1->click();
    for (int c : {15, 16, 17}) {
      SCOPED_TRACE(c);
      EXPECT_TRUE(f.sg->isColumnHidden(c));
      for (int l = 1; l < f.sg->rowCount(); ++l) EXPECT_TRUE(f.sg->item(l, c)->text().trimmed().isEmpty());
    }
  });
}

// Tab numbers typed with a comma: each one a value, never SQL.
TEST_F(RelPedSaiTeste, ComandasDigitadas) {
  const struct {
    const char* digitado;
    QStringList vendas;
  } casos[] = {{"12,15", {"101", "102", ""}}, {"x' or '1'='1", {""}}, {"7", {"103", ""}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digitado);
    NoRelatorio([&](tRelPedSai& f) {
      f.PageControl2->setCurrentIndex(1);
      f.eNumMes->setText(QString::fromUtf8(c.digitado));
      f.cbOrd->setCurrentIndex(1);
      f.Button4->click();
      EXPECT_EQ(Linhas(f, {3}), c.vendas);
    });
  }
}

// "Cliente:" lists that customer's sales, with the customer's name.
TEST_F(RelPedSaiTeste, ClienteFiltra) {
  NoRelatorio([&](tRelPedSai& f) {
    f.eCodCli->EditCodigo()->setText(QStringLiteral("2"));
    f.cbOrd->setCurrentIndex(1);
    f.Button1->click();
    EXPECT_EQ(Linhas(f, {3, 6}), QStringList({"102|Loja Lua", "104|Loja Lua", "|"}));
  });
}

// A fresh installation does not grant the sale form: a double click shows
// the permission message and opens nothing.
TEST_F(RelPedSaiTeste, VendaSoAbreComODireito) {
  NoRelatorio([&](tRelPedSai& f) {
    Junho(f);
    f.Button1->click();
    f.sg->setCurrentCell(2, 3);
    dialogos.EsperarMensagem(QStringLiteral("não tem permissão"), 1);
    f.sgDblClick();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    ASSERT_NE(f.FormularioVenda(), nullptr);
    EXPECT_FALSE(f.FormularioVenda()->isVisible());
    EXPECT_TRUE(f.FormularioVenda()->NaoFechar);
  });
}

// Remembered filters: a date of the wrong length is not restored; the
// others come back for the same user.
TEST_F(RelPedSaiTeste, FiltrosLembradosPorUsuario) {
  NoRelatorio([&](tRelPedSai& f) {
    f.eDatIni->setText(QStringLiteral("01/06/2026"));
    f.cbTip->setChecked(true);
    f.rgCalLuc->SetItemIndex(1);
    f.cbOrd->setCurrentIndex(2);
    f.Close();
  });
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("RelPedSai.2"), QStringLiteral("eDatFin"),
                 QStringLiteral("30/06/26"));
  NoRelatorio([&](tRelPedSai& f) {
    EXPECT_EQ(f.eDatIni->text(), QStringLiteral("01/06/2026"));
    EXPECT_NE(f.eDatFin->text(), QStringLiteral("30/06/26"));
    EXPECT_TRUE(f.cbTip->isChecked());
    EXPECT_EQ(f.rgCalLuc->ItemIndex(), 1);
    EXPECT_EQ(f.cbOrd->currentIndex(), 2);
  });
}

// Without the report's right the row stays but the report does not open.
TEST_F(RelPedSaiTeste, SemODireitoNaoAbre) {
  MudarDireito(QStringLiteral("RelPedSai"), 0);
  dialogos.EsperarMensagem(QStringLiteral("não tem permissão"), 1);
  AbrirPeloMenuPrincipal(kMenuRelPedSai, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// An installation with the production module and both columns: sale 101
// done, 102 to be delivered.  "Produção:" and "Para Entregar:" sit on
// "Outros Filtros" and filter whichever tab "Consultar" is pressed on.
class RelPedSaiProducaoTeste : public RelPedSaiTeste {
protected:
  void SetUp() override {
    RelPedSaiTeste::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "alter table pedsai add column if not exists procon smallint, add column if not exists parent smallint;"
        "update pedsai set procon = (cod = 101)::int, parent = (cod = 102)::int");
    (*modulos)->Producao = true;
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelPedSai.ini"));
  }
  static void Consultar(tRelPedSai& f, int aba) {
    f.PageControl2->setCurrentIndex(aba);
    f.cbOrd->setCurrentIndex(1);
    (aba == 0 ? f.Button1 : f.Button4)->click();
  }
};

// The heading names both choices whichever tab the printout starts from.
TEST_F(RelPedSaiProducaoTeste, CabecalhoDizOsFiltrosDeQualquerAba) {
  for (int aba : {0, 1}) {
    SCOPED_TRACE(aba);
    NoRelatorio([&](tRelPedSai& f) {
      f.rgPro->SetItemIndex(1);
      f.rgParEnt->SetItemIndex(0);
      Consultar(f, aba);
      f.PageControl2->setCurrentIndex(aba);
      const QByteArray texto = TextoImpressoTeste(dialogos, gravadas, [&] { f.bImpTud->click(); });
      EXPECT_TRUE(texto.contains("Producao.: Conclu")) << texto.toStdString();
      EXPECT_TRUE(texto.contains("Entrega..: N")) << texto.toStdString();
    });
  }
}

// Both choices come back on reopening; without the module the production
// choice is hidden and filters nothing though remembered.
TEST_F(RelPedSaiProducaoTeste, EscolhasVoltamEOModuloDecide) {
  NoRelatorio([&](tRelPedSai& f) {
    f.rgPro->SetItemIndex(1);
    f.rgParEnt->SetItemIndex(0);
    f.Close();
  });
  NoRelatorio([&](tRelPedSai& f) {
    EXPECT_EQ(f.rgPro->ItemIndex(), 1);
    EXPECT_EQ(f.rgParEnt->ItemIndex(), 0);
    Consultar(f, 0);
    EXPECT_EQ(Linhas(f, {3}), QStringList({"101", ""}));
    f.rgParEnt->SetItemIndex(2);
    f.Close();
  });
  (*modulos)->Producao = false;
  NoRelatorio([&](tRelPedSai& f) {
    EXPECT_TRUE(f.rgPro->isHidden());
    EXPECT_FALSE(f.rgParEnt->isHidden());
    Consultar(f, 1);
    EXPECT_EQ(Linhas(f, {3}), QStringList({"101", "102", "103", "104", ""}));
  });
}

}  // namespace
