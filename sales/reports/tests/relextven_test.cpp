// test-label: db
// "Financeiro > Relatórios > Extrato de Vendedor": the seller's running
// account from his statement start to today: the commission of each sale he
// took part in (main or auxiliary seller) and each payment to his supplier
// record, ending with what is still owed to him.
#include <QLineEdit>
#include <QPushButton>

#include "foundation/geral/edit_find.h"
#include "sales/reports/relextven.h"
#include "sales/reports/tests/banco_relatorios_venda.h"

namespace {

const QStringList kMenuRelExtVen = {"Financeiro", "Relatórios", "Extrato de Vendedor"};

// Seller 1 "Ana" starts her statement on 02/06/2026 owed 10,00 and is
// supplier 5.  The fixture's sales of June: 101 (01/06, before the start),
// 102 (140,00), 103 (330,00), 104 (45,00) as main seller at 5 %; she is
// also auxiliary seller of 103 at 5 % (the same rate) and of 104 at 2 %,
// and of 105, Bia's sale (50,00) at 3 %.  Sale 106 (20/06) is after today.
// Paid: 4,00 on 03/06; not counted: one before the start, one unpaid, one
// after today and one to another supplier.
class RelExtVenTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    MudarDireito(QStringLiteral("RelExtVen"), 1);
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelExtVen.ini"));
    Preparar(
        "update vendedor set datiniext = '2026-06-02', saliniext = 10, codfor = 5 where cod = 1;"
        "insert into vendedor (cod, ven, porcom) values (2, 'Bia', 4);"
        "update pedsai set porcom = 5;"
        "insert into pedsai (cod, dat, codcli, codven, valliq, porcom) values "
        "(105, '2026-06-05', 2, 2, 50, 4), (106, '2026-06-20', 1, 1, 1000, 5);"
        "insert into venven (codpedsai, codven, porcom) values (103, 1, 5), (104, 1, 2), (105, 1, 3);"
        "insert into pagar (cod, codfor) values (1, 5), (2, 6);"
        "insert into parpag (codpag, vlrpag, pag, datpag) values (1, 4, 1, '2026-06-03'), "
        "(1, 7, 1, '2026-06-01'), (1, 8, 0, null), (1, 9, 1, '2026-06-17'), (2, 11, 1, '2026-06-03')");
  }
  // The statement of the seller typed, or the dialogs it showed.
  QByteArray Imprimir(const QString& vendedor) {
    QByteArray texto;
    AbrirPeloMenuPrincipal(kMenuRelExtVen, [&](QMdiArea& area) {
      ASSERT_FALSE(area.subWindowList().isEmpty());
      auto* f = qobject_cast<TRelExtVen*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      f->eCodVen->SetText(vendedor);
      if (vendedor.isEmpty()) {
        f->BitBtn1->click();
        return;
      }
      texto = TextoImpressoTeste(dialogos, gravadas, [f] { f->BitBtn1->click(); });
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return texto;
  }
  static QString Dourado(const char* nome) { return QStringLiteral("sales/reports/tests/dados/") + QLatin1String(nome); }
};

TEST_F(RelExtVenTeste, ExtratoDoInicioAteHoje) {
  CompararComDourado(Imprimir(QStringLiteral("1")), Dourado("relextven_ana.txt"));
}

// The line of a sale and the total: 103 once when both rates are equal and
// twice when they differ; total = commissions - payments + opening balance.
TEST_F(RelExtVenTeste, MesmaTaxaUmaLinhaTaxasDiferentesDuas) {
  struct Caso {
    const char* taxaAuxiliar;
    int linhas103;
    const char* total;
  };
  // Commissions 7 + 16,50 + 2,25 + 0,90 + 1,50 (+ 9,90 for 103 at 3 %).
  for (const Caso& c : {Caso{"5", 1, "34,15"}, Caso{"3", 2, "44,05"}}) {
    SCOPED_TRACE(c.taxaAuxiliar);
    Preparar(QStringLiteral("update venven set porcom = %1 where codpedsai = 103").arg(QLatin1String(c.taxaAuxiliar)));
    const QByteArray texto = Imprimir(QStringLiteral("1"));
    EXPECT_EQ(texto.count("   103 "), c.linhas103);
    const QList<QByteArray> linhas = texto.split('\n');
    QByteArray total;
    for (const QByteArray& l : linhas)
      if (l.contains("Total a Receber")) total = l.trimmed();
    EXPECT_TRUE(total.endsWith(c.total)) << total.constData();
  }
}

// Without a statement start every sale and payment up to today counts
// (101 of 01/06 and the payment of 7,00 of 01/06 too).
TEST_F(RelExtVenTeste, VendedorSemDataInicial) {
  Preparar("update vendedor set datiniext = null where cod = 1");
  const QByteArray texto = Imprimir(QStringLiteral("1"));
  EXPECT_TRUE(texto.contains("   101 "));
  EXPECT_TRUE(texto.contains("-7,00"));
  EXPECT_FALSE(texto.contains("   106 "));
  EXPECT_FALSE(texto.contains("-9,00"));
}

TEST_F(RelExtVenTeste, SemVendedorRecusa) {
  dialogos.EsperarMensagem(QStringLiteral("É obrigatório informar um vendedor"), 1);
  Imprimir(QString());
  EXPECT_TRUE(gravadas.Trabalhos().empty());
}

// The seller's register shows and keeps the statement start and balance;
// the report's form shows them for the seller typed.
TEST_F(RelExtVenTeste, FormularioMostraInicioESaldo) {
  AbrirPeloMenuPrincipal(kMenuRelExtVen, [&](QMdiArea& area) {
    ASSERT_FALSE(area.subWindowList().isEmpty());
    auto* f = qobject_cast<TRelExtVen*>(area.subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    f->eCodVen->SetText(QStringLiteral("1"));
    EXPECT_EQ(f->eDatIniExt->text(), QStringLiteral("02/06/2026"));
    EXPECT_EQ(f->eSalIniExt->text().trimmed(), QStringLiteral("10,00"));
    EXPECT_EQ(f->eSalIniExt->text().size(), 10);
    f->eCodVen->SetText(QString());
    EXPECT_TRUE(f->eDatIniExt->text().isEmpty());
    EXPECT_TRUE(f->eSalIniExt->text().isEmpty());
  });
}

}  // namespace
