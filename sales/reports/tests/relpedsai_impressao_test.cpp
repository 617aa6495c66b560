// test-label: db
// "Comercial > Relatórios > Vendas" printed: "&Imp Tudo" gives the list
// (with each seller's subtotal when listed by seller) and the seller
// totals; "&Imp Totais" the summary of the open tab, the seller totals when
// "Vendas" is open; no cost or profit for a user without those rights.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "foundation/ui/radiogroup.h"
#include "sales/reports/relpedsai.h"
#include "sales/reports/tests/banco_relatorios_venda.h"

namespace {

class RelPedSaiImpressaoTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelPedSai.ini"));
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelEnvFabTot.ini"));
    // A second seller, so the list by seller has two subtotals; a sale in
    // another state, at another hour and of a category.
    Preparar(
        "insert into vendedor (cod, ven, porcom) values (2, 'Bruno', 10);"
        "insert into cidade (cod, cid, uf) values (2, 'Santos', 'SP');"
        "insert into cliente (cod, fan, raz, codcid) values (3, 'Casa Mar', 'Mar SA', 2);"
        "insert into categori (cod, cat) values (1, 'Loja Centro');"
        "insert into pedsai (cod, dat, hor, codcli, codven, codcat, valbru, valdestro, valliq, nummes) values "
        "(105, '2026-06-05', '14:20:00', 3, 2, 1, 80, 0, 80, '3')");
  }
  static void Junho(tRelPedSai& f) {
    f.eDatIni->setText(QStringLiteral("01/06/2026"));
    f.eDatFin->setText(QStringLiteral("30/06/2026"));
  }
  static void AbrirAba(tRelPedSai& f, const QString& legenda) {
    for (int i = 0; i < f.PageControl1->count(); ++i)
      if (f.PageControl1->tabText(i) == legenda) f.PageControl1->setCurrentIndex(i);
  }
  static QString Dourado(const QString& nome) { return QStringLiteral("sales/reports/tests/dados/") + nome; }
};

// "&Imp Tudo" by seller with cash and credit: the list with a subtotal
// after each seller, then on a new page the seller totals.
TEST_F(RelPedSaiImpressaoTeste, TudoPorVendedor) {
  NoRelPedSai([&](tRelPedSai& f) {
    Junho(f);
    f.cbTip->setChecked(true);
    f.cbOrd->setCurrentIndex(0);
    f.Button1->click();
    CompararComDourado(TextoImpressoTeste(dialogos, gravadas, [&] { f.bImpTud->click(); }),
                       Dourado(QStringLiteral("relpedsai_tudo.txt")));
    EXPECT_EQ(f.PageControl1->currentIndex(), 1);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A user without the profit right: no profit in the list or the totals.
TEST_F(RelPedSaiImpressaoTeste, TudoSemLucro) {
  MudarDireito(QStringLiteral("VisLuc"), 0);
  NoRelPedSai([&](tRelPedSai& f) {
    Junho(f);
    f.cbOrd->setCurrentIndex(1);
    f.Button1->click();
    const QByteArray texto = TextoImpressoTeste(dialogos, gravadas, [&] { f.bImpTud->click(); });
    EXPECT_FALSE(texto.contains("VlrLucro"));
    EXPECT_FALSE(texto.contains("TotLucro"));
    CompararComDourado(texto, Dourado(QStringLiteral("relpedsai_sem_lucro.txt")));
  });
}

// "&Imp Totais" on each tab: the seller totals when "Vendas" is open, else
// the open tab's summary.
TEST_F(RelPedSaiImpressaoTeste, TotaisDaAbaAberta) {
  const struct {
    const char* aba;
    const char* dourado;
  } casos[] = {{"Vendas", "relpedsai_totais_vendedor.txt"},
               {"Total por Estado", "relpedsai_totais_estado.txt"},
               {"Total por Cidade", "relpedsai_totais_cidade.txt"},
               {"Total por mês/ano", "relpedsai_totais_mesano.txt"},
               {"Horário das Vendas", "relpedsai_totais_horario.txt"},
               {"Total por Categoria", "relpedsai_totais_categoria.txt"},
               {"Resumo por Forma de Pagamento", "relpedsai_totais_forpag.txt"}};
  NoRelPedSai([&](tRelPedSai& f) {
    Junho(f);
    f.cbOrd->setCurrentIndex(1);
    f.cbForPag->setChecked(true);
    f.Button1->click();
    for (const auto& c : casos) {
      SCOPED_TRACE(c.aba);
      AbrirAba(f, QString::fromUtf8(c.aba));
      CompararComDourado(TextoImpressoTeste(dialogos, gravadas, [&] { f.bImpTot->click(); }),
                         Dourado(QString::fromUtf8(c.dourado)));
    }
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A list longer than a page: the next page repeats the header and the
// column titles; the seller totals start on a page of their own.
TEST_F(RelPedSaiImpressaoTeste, ListaDeVariasPaginas) {
  Preparar("insert into pedsai (cod, dat, codcli, codven, valbru, valdestro, valliq) select g, '2026-06-10', 1, 1, 1, 0, 1 "
           "from generate_series(200, 279) g");
  NoRelPedSai([&](tRelPedSai& f) {
    Junho(f);
    f.cbOrd->setCurrentIndex(1);
    f.Button1->click();
    const QList<QByteArray> paginas = TextoImpressoTeste(dialogos, gravadas, [&] { f.bImpTud->click(); }).split('\f');
    ASSERT_GE(paginas.size(), 3);
    for (int p = 0; p + 1 < paginas.size(); ++p) {
      SCOPED_TRACE(p);
      EXPECT_TRUE(paginas[p].contains(QStringLiteral("Pag: %1").arg(p + 1, 2, 10, QChar(u'0')).toLatin1()));
      EXPECT_EQ(paginas[p].contains("VlrBruto"), p + 2 < paginas.size());
    }
    EXPECT_TRUE(paginas[paginas.size() - 2].contains("Totalizacao"));
    EXPECT_TRUE(paginas[paginas.size() - 3].contains("Soma"));
  });
}

}  // namespace
