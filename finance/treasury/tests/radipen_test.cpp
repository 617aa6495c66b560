// test-label: gui
// The pending advances of suppliers and of customers, from the finance
// reports menu: one form, two twins; balances used up are left out, a
// negative one lowers the total, and the period narrows the list.
#include <QPushButton>

#include "finance/treasury/reports/radipen.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/order.h"

namespace {

class RelAdiPenTeste : public RelatoriosTesouraria {
protected:
  void SetUp() override {
    RelatoriosTesouraria::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivo(QStringLiteral("RelAdiPen.ini"));
    LayoutEmArquivo(QStringLiteral("RelAdiPenRec.ini"));
    Preparar(QStringLiteral(
        "insert into forneced (cod, raz, fan) values (3, 'Distribuidora Norte Comércio de Alimentos e Bebidas Ltda', "
        "'Norte'), (5, 'Atacado Sul', 'Sul');"
        "insert into pagar (cod, codfor) values (10, 3), (11, 5), (12, 5);"
        "insert into parpag (cod, codpag, numpar, datpag, datven, vlrpag, vlrdif, pag) values "
        "(20, 10, '1', '2026-11-03', '2026-11-03', 500, 0, 1), (21, 11, '1', '2026-12-01', '2026-12-01', 300, 0, 1),"
        "(22, 12, '1', '2026-12-09', '2026-12-09', 80, 0, 1);"
        "insert into saladipag (codparpag, sal) values (20, 250.5), (21, 0), (22, -30);"
        "insert into cliente (cod, raz, fan) values (7, 'Padaria Estrela', 'Estrela'), (8, 'Mercado Boa Vista', 'Boa Vista');"
        "insert into receber (cod, codcli) values (40, 7), (41, 8);"
        "insert into parrec (cod, codrec, numpar, datpag, datven, vlrpag, vlrdif, pag) values "
        "(50, 40, '1', '2026-12-02', '2026-12-02', 120, 0, 1), (51, 41, '1', '2026-10-15', '2026-10-15', 60, 0, 1);"
        "insert into saladirec (codparrec, sal) values (50, 120), (51, 15.25)"));
  }
  TRelAdiPen* Abrir(const char* legenda) {
    return AbrirPeloMenu<TRelAdiPen>(QStringLiteral("Re&latórios"), QString::fromUtf8(legenda));
  }
};

TEST_F(RelAdiPenTeste, FornecedoresEClientes) {
  struct Caso {
    const char* legenda;
    const char* nome;
    const char* dourado;
  };
  const Caso casos[] = {
      {"Adiantamentos Pendentes - Fornecedores", "RelAdiPen", "reladipen_fornecedores.txt"},
      {"Adiantamentos Pendentes - Clientes", "RelAdiPenRec", "reladipen_clientes.txt"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.legenda);
    TRelAdiPen* f = Abrir(c.legenda);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), QString::fromLatin1(c.nome));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Relatório de Adiantamentos Pendentes"));
    CompararComDourado(Imprimir([&] { f->bConsultar->click(); }), Dourado(c.dourado));
    area->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A period and a party, with the order moved to the date first.
TEST_F(RelAdiPenTeste, PeriodoEFornecedorNoCabecalho) {
  TRelAdiPen* f = Abrir("Adiantamentos Pendentes - Fornecedores");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->eParte->Caption(), QStringLiteral("Fornecedor:"));
  f->eParte->EditCodigo()->setText(QStringLiteral("3,5"));
  f->eDatPag->DatIni()->setText(QStringLiteral("01/11/2026"));
  f->eDatPag->DatFin()->setText(QStringLiteral("30/11/2026"));
  f->lbOrd->setCurrentRow(1);
  f->lbOrd->MoverParaCima();
  EXPECT_EQ(f->lbOrd->item(0)->text(), QStringLiteral("Pagamento"));
  CompararComDourado(Imprimir([&] { f->bConsultar->click(); }), Dourado("reladipen_periodo.txt"));
}
}  // namespace
