// test-label: db
// "Comercial > Relatórios > Eficiência do Consignado": per settlement sale
// the share of pieces and value kept of what the customer took out on
// consignment, and the report's totals.
#include "foundation/geral/edit_find.h"
#include "sales/reports/relefivencon.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "testsupport/formulario_na_area.h"

namespace {

const QStringList kMenuRelEfiVenCon = {"Comercial", "Relatórios", "Eficiência do Consignado"};

// Settlement sales of 10/06 with their customer consignments: out and back
// pieces 10/3 at 20 (201), 2/1 (202), 8/1 (203), 8/3 (204), 16/1 (205) and
// 5/0 (206) at 10; 207 only brought back; a supplier settlement bearing
// code 201 (a purchase) must not count.
class RelEfiVenConTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelEfiVenCon.ini"));
    MudarDireito(QStringLiteral("RelEfiVenCon"), 1);
    Preparar(
        "insert into pedsai (cod, dat, codcli, codven) values (201, '2026-06-10', 1, 1), (202, '2026-06-10', 2, 1), "
        "(203, '2026-06-10', 1, 1), (204, '2026-06-10', 1, 1), (205, '2026-06-10', 2, 1), "
        "(206, '2026-06-10', 2, 1), (207, '2026-06-10', 1, 1);"
        "insert into vencon (cod, entsai, codcli, pen, dat, clifor, codpedsai) values "
        "(1, 'S', 1, 0, '2026-06-01', 'C', 201), (2, 'E', 1, 0, '2026-06-10', 'C', 201), "
        "(3, 'S', 2, 0, '2026-06-01', 'C', 202), (4, 'E', 2, 0, '2026-06-10', 'C', 202), "
        "(5, 'S', 1, 0, '2026-06-01', 'C', 203), (6, 'E', 1, 0, '2026-06-10', 'C', 203), "
        "(7, 'S', 1, 0, '2026-06-01', 'C', 204), (8, 'E', 1, 0, '2026-06-10', 'C', 204), "
        "(9, 'S', 2, 0, '2026-06-01', 'C', 205), (10, 'E', 2, 0, '2026-06-10', 'C', 205), "
        "(11, 'S', 2, 0, '2026-06-01', 'C', 206), (12, 'E', 1, 0, '2026-06-10', 'C', 207), "
        "(13, 'E', 1, 0, '2026-06-01', 'F', 201);"
        "insert into itevenco (codvencon, codmer, qua, val) values (1, 1, 6, 20), (1, 2, 4, 20), (2, 1, 3, 20), "
        "(3, 1, 2, 10), (4, 1, 1, 10), (5, 1, 8, 10), (6, 1, 1, 10), (7, 1, 8, 10), (8, 1, 3, 10), "
        "(9, 1, 16, 10), (10, 1, 1, 10), (11, 1, 5, 10), (12, 1, 2, 10), (13, 1, 50, 10)");
  }
  QByteArray Consultar(const QString& de, const QString& ate, const QString& cliente = {}) {
    QByteArray texto;
    AbrirPeloMenuPrincipal(kMenuRelEfiVenCon, [&](QMdiArea& area) {
      TRelEfiVenCon* f = FormularioNaArea<TRelEfiVenCon>(area);
      ASSERT_NE(f, nullptr);
      f->eDatAce->DatIni()->setText(de);
      f->eDatAce->DatFin()->setText(ate);
      f->eCodCli->SetText(cliente);
      texto = TextoImpressoTeste(dialogos, gravadas, [f] { f->bCon->click(); });
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return texto;
  }
  // The printed line of a sale (or "Total"): its two percentages and the value kept.
  static QString Linha(const QByteArray& texto, const QString& inicio) {
    for (const QByteArray& bruta : texto.split('\n')) {
      const QString l = QString::fromUtf8(bruta);
      if (l.left(6).trimmed() == inicio || (inicio == u"Total" && l.startsWith(inicio)))
        return l.mid(57, 5).trimmed() + u'|' + l.mid(64, 5).trimmed() + u'|' + l.mid(70).trimmed();
    }
    return {};
  }
};

TEST_F(RelEfiVenConTeste, PercentuaisPorAcerto) {
  const QByteArray texto = Consultar(QStringLiteral("10/06/2026"), QStringLiteral("10/06/2026"));
  struct Caso {
    const char* venda;
    const char* esperado;
  };
  const Caso casos[] = {
      {"201", "70|70|140,00"}, {"202", "50|50|10,00"},  {"203", "88|88|70,00"},   {"204", "62|62|50,00"},
      {"205", "94|94|150,00"}, {"206", "100|100|50,00"}, {"207", ""},
      // Out 49 pieces (590,00), back 11 with sale 207's two (140,00); kept
      // only what the printed lines kept.
      {"Total", "78|76|470,00"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Linha(texto, QString::fromLatin1(c.venda)), QString::fromLatin1(c.esperado)) << c.venda;
}

TEST_F(RelEfiVenConTeste, FiltroDoCliente) {
  const QByteArray texto = Consultar(QStringLiteral("10/06/2026"), QStringLiteral("10/06/2026"), QStringLiteral("2"));
  EXPECT_EQ(Linha(texto, QStringLiteral("201")), QString());
  EXPECT_EQ(Linha(texto, QStringLiteral("202")), QStringLiteral("50|50|10,00"));
  EXPECT_TRUE(texto.contains("Cliente: 2 - Loja Lua"));
}

TEST_F(RelEfiVenConTeste, SemVendaNoPeriodo) {
  const QByteArray texto = Consultar(QStringLiteral("11/06/2026"), QStringLiteral("12/06/2026"));
  EXPECT_TRUE(texto.contains("Nao existem informacoes que satisfacam a filtragem informada."));
  EXPECT_FALSE(texto.contains("Total"));
}

TEST_F(RelEfiVenConTeste, SemDireitoNaoAbre) {
  MudarDireito(QStringLiteral("RelEfiVenCon"), 0);
  dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
  AbrirPeloMenuPrincipal(kMenuRelEfiVenCon, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
}

}  // namespace
