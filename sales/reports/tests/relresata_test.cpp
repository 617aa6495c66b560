// test-label: db
// "Comercial > Relatórios > Resumo Loja de Atacado": one printed line per
// sale of the period with its guide, pieces and net value; the sales report
// opening beside it only for a user who may open it.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "sales/reports/relpedsai.h"
#include "sales/reports/relresata.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "testsupport/formulario_na_area.h"

namespace {

class RelResAtaTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    MudarDireito(QStringLiteral("RelResAta"), 1);
  }
  QByteArray Imprimir(const QString& inicio, const QString& fim) {
    QByteArray texto;
    AbrirPeloMenuPrincipal(kMenuRelResAta, [&](QMdiArea& area) {
      TRelResAta* f = FormularioNaArea<TRelResAta>(area);
      ASSERT_NE(f, nullptr);
      f->eDatIni->setText(inicio);
      f->eDatFin->setText(fim);
      texto = TextoImpressoTeste(dialogos, gravadas, [f] { f->BitBtn1->click(); });
      EXPECT_TRUE(f->timer1->isActive());
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return texto;
  }
  static QString Dourado(const char* nome) { return QStringLiteral("sales/reports/tests/dados/") + QLatin1String(nome); }
};

// Pieces printed whole (104's 0.6 as 1); a sale without guide prints empty
// guide columns; the preview's print button gives these pages.
TEST_F(RelResAtaTeste, ResumoDoPeriodo) {
  CompararComDourado(Imprimir(QStringLiteral("01/06/2026"), QStringLiteral("30/06/2026")),
                     Dourado("relresata_junho.txt"));
}

// A period without sales: the page header alone.
TEST_F(RelResAtaTeste, PeriodoVazioSoCabecalho) {
  CompararComDourado(Imprimir(QStringLiteral("01/01/2026"), QStringLiteral("31/01/2026")),
                     Dourado("relresata_vazio.txt"));
}

// The page holds six header lines and 55 sales: a period of exactly 55
// ends on its one page, with no empty page and no second header; one sale
// more starts page 2 with its header.
TEST_F(RelResAtaTeste, PaginaCheiaNaUltimaVenda) {
  Preparar("insert into pedsai (cod, dat, codcli, valliq) select g, '2026-06-10', 1, 1 "
           "from generate_series(105, 155) g");
  const QByteArray uma = Imprimir(QStringLiteral("01/06/2026"), QStringLiteral("30/06/2026"));
  EXPECT_EQ(uma.count("Pag: "), 1);
  EXPECT_EQ(uma.count('\f'), 1);
  EXPECT_TRUE(uma.trimmed().endsWith("1,00"));
  Preparar("insert into pedsai (cod, dat, codcli, valliq) values (156, '2026-06-11', 1, 2)");
  const QByteArray duas = Imprimir(QStringLiteral("01/06/2026"), QStringLiteral("30/06/2026"));
  EXPECT_EQ(duas.count("Pag: 01"), 1);
  EXPECT_EQ(duas.count("Pag: 02"), 1);
  EXPECT_EQ(duas.count('\f'), 2);
}

// The sales report opens beside the summary for a user who may open it,
// and not for one who may not.
TEST_F(RelResAtaTeste, RelatorioDeVendasAoLadoSoComODireito) {
  const auto abertos = [] {
    QStringList nomes;
    AbrirPeloMenuPrincipal(kMenuRelResAta, [&](QMdiArea& area) {
      for (QMdiSubWindow* s : area.subWindowList()) nomes << s->widget()->metaObject()->className();
    });
    nomes.sort();
    return nomes.join(u',');
  };
  EXPECT_EQ(abertos(), QStringLiteral("TRelResAta,tRelPedSai"));
  MudarDireito(QStringLiteral("RelPedSai"), 0);
  EXPECT_EQ(abertos(), QStringLiteral("TRelResAta"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
