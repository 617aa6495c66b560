// test-label: db
// "Financeiro > Relatórios > Comissão pelo Financeiro": per seller, the
// commission on the instalments received (or falling due) in a period, a
// line for the main seller and one per auxiliary seller; for one seller,
// the payments made to him interleaved by date and what is still owed.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/geral/edit_find.h"
#include "sales/reports/relcomdatrec.h"
#include "sales/reports/tests/banco_relatorios_venda.h"

namespace {

const QStringList kMenuRelComDatRec = {"Financeiro", "Relatórios", "Comissão pelo Financeiro"};

struct FiltrosComDatRec {
  QString recIni, recFin, venIni, venFin, vendedor;
  bool visPag = false;
  int ordem = 0;
};

// Ana (seller 1, 5 % on every sale) starts her statement on 02/06/2026 owed
// 10,00 and is supplier 5; Bia (3 %) and Caio (2 %) are auxiliary sellers
// of sale 102.  Instalments: 101 paid 01/06 (100,00); 102 paid 05/06
// (70,00) and 102/2 due 02/07 open (70,00); 103 paid 12/06 (330,00); 104
// paid 14/06 (45,00).  Paid to supplier 5: 7,00 on 01/06 (before the
// start), 4,00 on 03/06, 8,00 on 11/06, 6,00 on 13/06; one unpaid and one
// to another supplier do not count.
class RelComDatRecTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    MudarDireito(QStringLiteral("RelComDatRec"), 1);
    LayoutEmArquivoTeste(*pasta, QStringLiteral("relComDatRec.ini"));
    Preparar(
        "update vendedor set datiniext = '2026-06-02', saliniext = 10, codfor = 5 where cod = 1;"
        "insert into vendedor (cod, ven, porcom) values (2, 'Bia', 3), (3, 'Caio', 2);"
        "update pedsai set porcom = 5;"
        "insert into venven (codpedsai, codven, porcom) values (102, 2, 3), (102, 3, 2);"
        "insert into receber (cod, codped, codcli) values (3, 103, 1), (4, 104, 2);"
        "delete from parrec;"
        "insert into parrec (codrec, numpar, datven, vlrpag, pag, datpag) values "
        "(1, '1', '2026-06-01', 100, 1, '2026-06-01'), (2, '1', '2026-06-05', 70, 1, '2026-06-05'), "
        "(2, '2', '2026-07-02', 70, 0, null), (3, '1', '2026-06-10', 330, 1, '2026-06-12'), "
        "(4, '1', '2026-06-14', 45, 1, '2026-06-14');"
        "insert into pagar (cod, codfor) values (1, 5), (2, 6);"
        "insert into parpag (codpag, vlrpag, pag, datpag) values (1, 7, 1, '2026-06-01'), "
        "(1, 4, 1, '2026-06-03'), (1, 8, 1, '2026-06-11'), (1, 6, 1, '2026-06-13'), (1, 9, 0, null), "
        "(2, 11, 1, '2026-06-11')");
  }
  void NoForm(const std::function<void(trelComDatRec&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuRelComDatRec, [&](QMdiArea& area) {
      ASSERT_FALSE(area.subWindowList().isEmpty());
      auto* f = qobject_cast<trelComDatRec*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  static void Preencher(trelComDatRec& f, const FiltrosComDatRec& filtros) {
    f.eDatRecIni->setText(filtros.recIni);
    f.eDatRecFin->setText(filtros.recFin);
    f.eDatVenIni->setText(filtros.venIni);
    f.eDatVenFin->setText(filtros.venFin);
    f.eCodVen->SetText(filtros.vendedor);
    f.cbVisPag->setChecked(filtros.visPag);
    f.cbOrd->setCurrentIndex(filtros.ordem);
  }
  QByteArray Imprimir(const FiltrosComDatRec& filtros) {
    QByteArray texto;
    NoForm([&](trelComDatRec& f) {
      Preencher(f, filtros);
      texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.bImp->click(); });
    });
    return texto;
  }
  // The lines of the sale, by their code at column 1.
  static QList<QByteArray> LinhasDaVenda(const QByteArray& texto, const QByteArray& venda) {
    QList<QByteArray> r;
    for (const QByteArray& l : texto.split('\n'))
      if (l.startsWith(venda + ' ')) r << l;
    return r;
  }
  static QByteArray Linha(const QByteArray& texto, const QByteArray& contendo) {
    for (const QByteArray& l : texto.split('\n'))
      if (l.contains(contendo)) return l.trimmed();
    return {};
  }
  static QString Dourado(const char* nome) { return QStringLiteral("sales/reports/tests/dados/") + QLatin1String(nome); }
};

// One seller with his payments: the lines before the receipt start (the
// receipt of 05/06 and the payment of 03/06) make the previous balance;
// what is owed = commissions + advances + previous balance.
TEST_F(RelComDatRecTeste, VendedorComPagamentos) {
  const QByteArray texto = Imprimir({"10/06/2026", "16/06/2026", {}, {}, "1", true, 0});
  CompararComDourado(texto, Dourado("relcomdatrec_ana.txt"));
  EXPECT_TRUE(Linha(texto, "Saldo Anterior").endsWith("-0,50"));
  EXPECT_TRUE(Linha(texto, "Totais").endsWith("Vlr a Receber: 4,25")) << Linha(texto, "Totais").constData();
  EXPECT_TRUE(LinhasDaVenda(texto, "102").isEmpty());
}

TEST_F(RelComDatRecTeste, UmaFaixaDeDatasExatamente) {
  struct Caso {
    FiltrosComDatRec filtros;
    const char* mensagem;
  };
  const Caso casos[] = {
      {{"01/06/2026", "16/06/2026", "01/06/2026", "30/06/2026", {}, false, 0},
       "Informe ou data de recebimento ou data de vencimento, não pode usar as duas ao mesmo tempo"},
      {{{}, {}, {}, {}, "1", false, 0}, "Informe ou data de recebimento ou data de vencimento"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    NoForm([&](trelComDatRec& f) {
      Preencher(f, c.filtros);
      f.bImp->click();
    });
    EXPECT_TRUE(gravadas.Trabalhos().empty());
  }
}

// Each instalment of a sale with two auxiliary sellers: one line for the
// main seller and one for each auxiliary seller, at his own rate.
TEST_F(RelComDatRecTeste, VendedorPrincipalEAuxiliares) {
  const QByteArray texto = Imprimir({"01/06/2026", "16/06/2026", {}, {}, {}, false, 0});
  const QList<QByteArray> linhas = LinhasDaVenda(texto, "102");
  ASSERT_EQ(linhas.size(), 3) << texto.constData();
  QByteArrayList tipos;
  for (const QByteArray& l : linhas) tipos << l.mid(128, 1);
  std::sort(tipos.begin(), tipos.end());
  EXPECT_EQ(tipos, (QByteArrayList{"A", "A", "P"}));
  EXPECT_TRUE(texto.contains("Comissao: 1,40")) << texto.constData();
  EXPECT_TRUE(texto.contains("Comissao: 2,10")) << texto.constData();
}

// By due date the open instalment is listed, with no receipt date, and
// its commission counts.
TEST_F(RelComDatRecTeste, VencimentoListaParcelasEmAberto) {
  const QByteArray texto = Imprimir({{}, {}, "01/07/2026", "31/07/2026", "1", false, 1});
  const QList<QByteArray> linhas = LinhasDaVenda(texto, "102");
  ASSERT_EQ(linhas.size(), 1) << texto.constData();
  EXPECT_EQ(linhas[0].mid(10, 8).trimmed(), QByteArray());
  EXPECT_EQ(linhas[0].mid(78, 8), QByteArray("02/07/26"));
  EXPECT_TRUE(Linha(texto, "Totais").contains("Comissao: 3,50")) << texto.constData();
}

// Without the payments (not ticked, or a seller without supplier record)
// a seller's statement start widens the receipt range: the receipt of
// 05/06 is printed, the one of 01/06 is not, and the previous balance is
// printed once, at 0.
TEST_F(RelComDatRecTeste, SemPagamentosInicioDoExtratoAlargaPeriodo) {
  struct Caso {
    bool visPag;
    const char* fornecedor;
  };
  for (const Caso& c : {Caso{false, "5"}, Caso{true, "null"}}) {
    SCOPED_TRACE(c.fornecedor);
    Preparar(QStringLiteral("update vendedor set codfor = %1 where cod = 1").arg(QLatin1String(c.fornecedor)));
    const QByteArray texto = Imprimir({"10/06/2026", "16/06/2026", {}, {}, "1", c.visPag, 0});
    EXPECT_EQ(LinhasDaVenda(texto, "102").size(), 1);
    EXPECT_TRUE(LinhasDaVenda(texto, "101").isEmpty());
    EXPECT_EQ(texto.count("Saldo Anterior"), 1);
    EXPECT_TRUE(Linha(texto, "Saldo Anterior").endsWith("0,00"));
    EXPECT_FALSE(texto.contains("Saldo Inicial:"));
    EXPECT_FALSE(texto.contains("-8,00"));
  }
}

// Ordered by customer, the receipts keep that order and the payments still
// come by date: 8,00 and 6,00 before Loja Lua's receipt of 14/06, which
// comes before Sol's of 12/06.
TEST_F(RelComDatRecTeste, OrdemPorClienteIntercalaPagamentosPorData) {
  const QByteArray texto = Imprimir({"10/06/2026", "16/06/2026", {}, {}, "1", true, 2});
  const qsizetype pago6 = texto.indexOf("-6,00");
  const qsizetype venda104 = texto.indexOf("\n104 ");
  const qsizetype venda103 = texto.indexOf("\n103 ");
  ASSERT_GE(pago6, 0);
  EXPECT_LT(texto.indexOf("-8,00"), pago6);
  EXPECT_LT(pago6, venda104);
  EXPECT_LT(venda104, venda103);
  EXPECT_TRUE(Linha(texto, "Totais").endsWith("Vlr a Receber: 4,25"));
}

// A seller's lines running over a page: the next page starts with the page
// header and the seller's heading again; the totals come once, at the end.
TEST_F(RelComDatRecTeste, QuebraDePaginaRepeteCabecalhoDoVendedor) {
  Preparar(
      "insert into parrec (codrec, numpar, datven, vlrpag, pag, datpag) "
      "select 4, g::text, '2026-06-15', 1, 1, '2026-06-15' from generate_series(2, 81) g");
  const QByteArray texto = Imprimir({"10/06/2026", "16/06/2026", {}, {}, "1", false, 0});
  EXPECT_TRUE(texto.contains("Pag: 02"));
  EXPECT_EQ(texto.count("Vendedor: 1"), 2);
  EXPECT_EQ(texto.count("Totais"), 1);
  EXPECT_EQ(LinhasDaVenda(texto, "104").size(), 81);
  EXPECT_TRUE(Linha(texto, "Totais").contains("Comissao: 26,25")) << Linha(texto, "Totais").constData();
}

// The seller's statement fields follow the code typed.
TEST_F(RelComDatRecTeste, VendedorMostraInicioESaldo) {
  NoForm([&](trelComDatRec& f) {
    f.eCodVen->SetText(QStringLiteral("1"));
    EXPECT_EQ(f.eDatIniExt->text(), QStringLiteral("02/06/2026"));
    EXPECT_EQ(f.eSalIniExt->text(), QStringLiteral("     10,00"));
    EXPECT_EQ(f.eCodFor->text(), QStringLiteral("5"));
    f.eCodVen->SetText(QStringLiteral("2"));
    EXPECT_TRUE(f.eDatIniExt->text().isEmpty());
    EXPECT_TRUE(f.eCodFor->text().isEmpty());
  });
}

}  // namespace
