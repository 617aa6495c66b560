// test-label: db
// "Comercial > Relatórios > Cliente Consignado" and "Consignado de
// Fornecedor": per party the pieces still out on consignment and their
// value, totals by category; parties whose balance came to nothing and
// pending movements left without items before today are closed.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "foundation/geral/edit_find.h"
#include "sales/reports/relclicon.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/menu_teste.h"

namespace {

const QStringList kMenuCliCon = {"Comercial", "Relatórios", "Cliente Consignado"};
const QStringList kMenuForCon = {"Comercial", "Relatórios", "Consignado de Fornecedor"};

// Customers (today 16/06/2026): 1 keeps 3 of REF1 at 10 and 2 of REF2 at 4
// out (21, 22), with an empty movement of yesterday (26) and one of today
// (27); 2 brought everything back (23, 24), as did 3 (25, 30); 4 brought back more REF1 than it took of it while REF2
// stays out (28, 29), in company 2.  Supplier 1: 6 received, 1 sent back.
class RelCliConTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelCliCon.ini"));
    MudarDireito(QStringLiteral("movVenCon"), 1);
    Preparar(
        "insert into categori (cod, cat) values (1, 'Matriz'), (2, 'Filial');"
        "insert into mercador (cod, codbar, mer) values (51, 'REF1', 'Blusa'), (52, 'REF2', 'Saia');"
        "insert into cliente (cod, fan, codcid, fon) values (3, 'Casa Três', 1, '555-3'), (4, 'Quatro Modas', 1, '555-4');"
        "insert into forneced (cod, fan, codcid) values (1, 'Fábrica Fio', 1);"
        "insert into vencon (cod, entsai, codcli, pen, dat, codven, codcat, clifor, exportou) values "
        "(21, 'S', 1, 1, '2026-06-01', 1, 1, 'C', 1), (22, 'E', 1, 1, '2026-06-05', 1, 1, 'C', 1), "
        "(23, 'S', 2, 1, '2026-06-02', 1, 1, 'C', 1), (24, 'E', 2, 1, '2026-06-06', 1, 1, 'C', 1), "
        "(25, 'S', 3, 1, '2026-06-10', 1, 1, 'C', 1), (30, 'E', 3, 1, '2026-06-11', 1, 1, 'C', 1), (26, 'S', 1, 1, '2026-06-15', 1, 1, 'C', 1), "
        "(27, 'S', 1, 1, '2026-06-16', 1, 1, 'C', 1), (28, 'S', 4, 1, '2026-06-03', 1, 2, 'C', 1), "
        "(29, 'E', 4, 1, '2026-06-04', 1, 2, 'C', 1), "
        "(31, 'E', 1, 1, '2026-06-03', 1, 1, 'F', 1), (32, 'S', 1, 1, '2026-06-04', 1, 1, 'F', 1);"
        "insert into itevenco (codvencon, codmer, qua, val) values (21, 51, 5, 10), (21, 52, 2, 4), (22, 51, 2, 10), "
        "(23, 51, 4, 10), (24, 51, 4, 10), (25, 51, 1, 10), (30, 51, 1, 10), (28, 51, 1, 10), (28, 52, 3, 4), (29, 51, 2, 10), "
        "(31, 51, 6, 10), (32, 51, 1, 10)");
    // The next start-up grants the user the companies registered since.
    SemearCatalogoPermissoes(LinhasPermissao());
  }

  // Opens the menu row (a modal form), lets ajustar fill it and presses
  // "Consultar"; the printed text.
  QByteArray Consultar(const QStringList& menu, const std::function<void(TRelCliCon&)>& ajustar = {},
                       bool detalhado = false) {
    QByteArray texto;
    QMainWindow janela;
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    QAction* item = AcaoDoMenu(janela, menu);
    EXPECT_NE(item, nullptr);
    if (!item) return {};
    EXPECT_TRUE(item->isVisible());
    dialogos.EsperarModal(QStringLiteral("RelCliCon"), [&](QWidget& w) {
      auto* f = qobject_cast<TRelCliCon*>(&w);
      EXPECT_NE(f, nullptr);
      if (!f) return int(mrCancel);
      f->pcRel->setCurrentIndex(detalhado ? 1 : 0);
      if (ajustar) ajustar(*f);
      texto = TextoImpressoTeste(dialogos, gravadas, [f, detalhado] { (detalhado ? f->BitBtn2 : f->bPes)->click(); });
      return int(mrCancel);
    });
    item->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return texto;
  }
  // The printed party codes, in order.
  static QString Partes(const QByteArray& texto) {
    QStringList codigos;
    bool corpo = false;
    for (const QByteArray& l : texto.split('\n')) {
      if (l.startsWith("-----")) corpo = !corpo;
      else if (corpo && l.left(6).trimmed().toInt() > 0) codigos << QString::fromLatin1(l.left(6).trimmed());
    }
    return codigos.join(u',');
  }
  // The listed movements (type at column 64, situation at 66), in order.
  static QString Movimentos(const QByteArray& texto) {
    QStringList codigos;
    for (const QByteArray& l : texto.split('\n')) {
      if (l.size() < 66 || l.left(6).trimmed().toInt() == 0) continue;
      if ((l[63] == 'S' || l[63] == 'E') && (l[65] == 'P' || l[65] == 'C'))
        codigos << QString::fromLatin1(l.left(6).trimmed()) + QLatin1Char(l[65]);
    }
    return codigos.join(u',');
  }
  QByteArray Detalhado(const std::function<void(TRelCliCon&)>& ajustar) {
    return Consultar(kMenuCliCon, [&](TRelCliCon& f) {
      for (QCheckBox* c : {f.cbSitPen, f.cbSitCon, f.cbExiPro}) c->setChecked(false);
      for (tEditFind* e : {f.eCodCat_Det, f.eCodVen_Det, f.eCodCliFor}) e->SetText({});
      ajustar(f);
    }, true);
  }
  QString Pendentes() { return Texto("select string_agg(cod::text, ',' order by cod) from vencon where pen = 1"); }
};

TEST_F(RelCliConTeste, SaldoDosClientes) {
  const QByteArray texto = Consultar(kMenuCliCon);
  CompararComDourado(texto, QStringLiteral("sales/reports/tests/dados/relclicon_clientes.txt"));
  EXPECT_EQ(Partes(texto), QStringLiteral("1,4"));
  // 2 and 3 closed (nothing out), 26 empty before today; 27 is of today.
  EXPECT_EQ(Pendentes(), QStringLiteral("21,22,27,28,29,31,32"));
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 0 and exportou = 0"), 5);
  // Read for a report, not for a settlement: nothing marked in use.
  EXPECT_EQ(Contar("select count(*) from vencon where acecon = 1"), 0);
}

TEST_F(RelCliConTeste, SaldoDosFornecedores) {
  const QByteArray texto = Consultar(kMenuForCon);
  EXPECT_TRUE(texto.contains("Relatorio de Consignado de Fornecedor - Resumido"));
  EXPECT_TRUE(texto.contains("Fornecedor"));
  EXPECT_EQ(Partes(texto), QStringLiteral("1"));
  EXPECT_TRUE(texto.contains("Fabrica Fio"));
  EXPECT_TRUE(texto.contains("      5,00"));
}

// The product filter sums that product's rows only; a party whose rows of
// it are all back (customer 4's REF1) is left out, and nobody is closed.
TEST_F(RelCliConTeste, FiltroDeProdutoNaoFecha) {
  struct Caso {
    const char* referencia;
    const char* partes;
  };
  for (const Caso& c : {Caso{"REF1", "1"}, Caso{"REF2", "1,4"}}) {
    Preparar("update vencon set pen = 1");
    const QByteArray texto = Consultar(kMenuCliCon, [&c](TRelCliCon& f) { f.eCodMer->SetText(QString::fromLatin1(c.referencia)); });
    EXPECT_EQ(Partes(texto), QString::fromLatin1(c.partes)) << c.referencia;
    EXPECT_EQ(Contar("select count(*) from vencon where pen = 0 and cod <> 26"), 0) << c.referencia;
  }
}

TEST_F(RelCliConTeste, OrdemEscolhida) {
  struct Caso {
    int ordem;
    const char* partes;
  };
  // Customer 1: 38,00 out; customer 4: 3 REF2 at 4 (the REF1 brought back
  // beyond what it took belongs to the next settlement) = 12,00.
  for (const Caso& c : {Caso{0, "1,4"}, Caso{1, "1,4"}, Caso{2, "4,1"}, Caso{3, "1,4"}}) {
    const QByteArray texto = Consultar(kMenuCliCon, [&c](TRelCliCon& f) { f.eOrd->setCurrentIndex(c.ordem); });
    EXPECT_EQ(Partes(texto), QString::fromLatin1(c.partes)) << c.ordem;
  }
}

// Movements without a company all fall under the empty code: printed
// first, no block of category totals.
TEST_F(RelCliConTeste, SemCategoriaNaoHaBlocoDeCategorias) {
  Preparar("update vencon set codcat = null where codcli = 1");
  const QByteArray texto = Consultar(kMenuCliCon);
  EXPECT_EQ(Partes(texto), QStringLiteral("1,4"));
  EXPECT_FALSE(texto.contains("Totais por Categoria"));
}

// "Cancelar" pressed after the second party: the lines and closings of the
// parties walked (1, 2), nothing of the rest (3, 4), and "Cancelado...".
TEST_F(RelCliConTeste, CancelarDepoisDeDuasPartes) {
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != u"fCon" || !w->isVisible()) continue;
      auto* barra = w->findChild<QProgressBar*>();
      if (barra && barra->value() >= 2)
        for (QPushButton* b : w->findChildren<QPushButton*>())
          if (b->text() == u"Cancelar") b->click();
    }
  });
  vigia.start(0);
  const QByteArray texto = Consultar(kMenuCliCon);
  EXPECT_EQ(Partes(texto), QStringLiteral("1"));
  EXPECT_TRUE(texto.contains("Cancelado..."));
  EXPECT_EQ(Pendentes(), QStringLiteral("21,22,25,27,28,29,30,31,32"));
}

// Neither situation ticked lists both; a movement with no "pen" counts as
// concluded; the listing writes nothing.
TEST_F(RelCliConTeste, DetalhadoSituacoes) {
  Preparar("update vencon set pen = 0 where cod = 23; update vencon set pen = null where cod = 24");
  struct Caso {
    bool pendente, concluido;
    const char* movimentos;
  };
  const Caso casos[] = {
      {false, false, "21P,22P,23C,24C,25P,26P,27P,28P,29P,30P"},
      {true, false, "21P,22P,25P,26P,27P,28P,29P,30P"},
      {false, true, "23C,24C"},
  };
  for (const Caso& c : casos) {
    const QByteArray texto = Detalhado([&c](TRelCliCon& f) {
      f.cbSitPen->setChecked(c.pendente);
      f.cbSitCon->setChecked(c.concluido);
    });
    EXPECT_EQ(Movimentos(texto), QString::fromLatin1(c.movimentos)) << c.pendente << c.concluido;
  }
  EXPECT_EQ(Pendentes(), QStringLiteral("21,22,25,26,27,28,29,30,31,32"));
}

// One code or a list of codes, for the company and for the seller.
TEST_F(RelCliConTeste, DetalhadoCategoriaEVendedor) {
  Preparar("insert into vendedor (cod, ven) values (2, 'Beto'); update vencon set codven = 2 where cod in (28, 29)");
  struct Caso {
    const char *categoria, *vendedor, *movimentos;
  };
  const Caso casos[] = {
      {"2", "", "28P,29P"},
      {"1,2", "", "21P,22P,23P,24P,25P,26P,27P,28P,29P,30P"},
      {"", "2", "28P,29P"},
      {"", "1,2", "21P,22P,23P,24P,25P,26P,27P,28P,29P,30P"},
      {"1", "2", ""},
  };
  for (const Caso& c : casos) {
    const QByteArray texto = Detalhado([&c](TRelCliCon& f) {
      f.eCodCat_Det->SetText(QString::fromLatin1(c.categoria));
      f.eCodVen_Det->SetText(QString::fromLatin1(c.vendedor));
    });
    EXPECT_EQ(Movimentos(texto), QString::fromLatin1(c.movimentos)) << c.categoria << "/" << c.vendedor;
  }
}

// Customer 1 and 4: returns printed negative, movements without items at
// zero; with and without the products.
TEST_F(RelCliConTeste, DetalhadoComESemProdutos) {
  for (const bool produtos : {false, true}) {
    const QByteArray texto = Detalhado([produtos](TRelCliCon& f) {
      f.eCodCat_Det->SetText(QStringLiteral("1,2"));
      f.eCodCliFor->SetText(produtos ? QStringLiteral("1") : QStringLiteral("4"));
      f.cbExiPro->setChecked(produtos);
    });
    CompararComDourado(texto, produtos ? QStringLiteral("sales/reports/tests/dados/relclicon_detalhado_produtos.txt")
                                       : QStringLiteral("sales/reports/tests/dados/relclicon_detalhado.txt"));
  }
}

TEST_F(RelCliConTeste, SemDireitoNaoAbre) {
  MudarDireito(QStringLiteral("movVenCon"), 0);
  dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
  QMainWindow janela;
  Despachante despachante(janela);
  CriarMenuPrincipal(janela);
  QAction* item = AcaoDoMenu(janela, kMenuCliCon);
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
