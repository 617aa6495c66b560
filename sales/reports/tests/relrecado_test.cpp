// test-label: db
// "Comercial > Relatórios > Recados": the notes left for customers,
// filtered by customer, product reference, the products of a purchase
// entry or of a supplier, printed and listed in a grid from which a note
// is deleted; the purchase entry's "Exibir os Recados" opens it on the
// entry.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/registro.h"
#include "sales/reports/relrecado.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "testsupport/formulario_na_area.h"

namespace {

inline const QStringList kMenuRelRecado = {"Comercial", "Relatórios", "Recados"};

// Products 11 and 15 share a reference; supplier 7 is linked to 11, 12 and
// 15, supplier 8 to nothing.  Purchase entry 40 (of supplier 9) brought 11
// and 13, entry 41 nothing.  Notes: 1 Sol/11, 2 Lua/12, 3 Sol/13, 4 Lua/15, 5 Lua/14.
class RelRecadoTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TMovComRep"))) RegistrarComprasFormularios();
    Preparar(
        "update cliente set fon = '5332221111' where cod = 1;"
        "insert into padmer (cod, padmer) values ('AZ', 'Azul Marinho Escuro');"
        "insert into mercador (cod, codbar, mer, codpad, codtam) values "
        "(11, '7891000000011', 'Camisa Polo', 'AZ', 'M'), (12, '7891000000028', 'Calça Jeans', null, '42'), "
        "(13, '7891000000035', 'Meia Social', null, null), (14, '7891000000042', 'Boné', null, null), "
        "(15, '7891000000011', 'Camisa Polo Gola V', 'AZ', 'G');"
        "insert into forneced (cod, fan) values (7, 'Malhas Sul'), (8, 'Sem Produtos'), (9, 'Meias Norte');"
        "insert into merfor (codfor, codmer) values (7, 11), (7, 12), (7, 15);"
        "insert into pedent (cod, codfor, dat) values (40, 9, '2026-06-10'), (41, 9, '2026-06-11');"
        "insert into itepeden (codped, codmer, qua, val) values (40, 11, 5, 20), (40, 13, 10, 3);"
        "insert into recado (cod, codpes, codmer, dat, obs) values "
        "(1, 1, 11, '2026-06-01', 'Ligar quando chegar o tamanho M'), (2, 2, 12, '2026-06-02', 'Quer dois'), "
        "(3, 1, 13, '2026-06-03', 'Avisar'), (4, 2, 15, '2026-05-20', 'Gola V azul'), "
        "(5, 2, 14, '2026-06-05', 'Boné preto')");
    LayoutEmArquivoTeste(*pasta, QStringLiteral("ChePedSai.ini"));
    MudarDireito(QStringLiteral("relRecado"), 1);
  }

  struct Filtros {
    QString cliente, referencia, compra, fornecedor;
    int ordem = 0;
  };

  void NoRelatorio(const std::function<void(trelRecado&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuRelRecado, [&](QMdiArea& area) {
      ASSERT_FALSE(area.subWindowList().isEmpty());
      auto* f = qobject_cast<trelRecado*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
  static void Preencher(trelRecado& f, const Filtros& filtros) {
    f.eCodCli->setText(filtros.cliente);
    f.eCodMer->setText(filtros.referencia);
    f.eCodPedEnt->setText(filtros.compra);
    f.eCodFor->setText(filtros.fornecedor);
    f.ComboBoxOrd->setCurrentIndex(filtros.ordem);
  }
  QByteArray Consultar(trelRecado& f) {
    return TextoImpressoTeste(dialogos, gravadas, [&f] { f.Button1->click(); });
  }
  // The notes in the grid, by their code.
  static QList<int> Grade(trelRecado& f) {
    QList<int> cods;
    TDataSet& t = *f.tRec;
    for (t.First(); !t.Eof(); t.Next()) cods << t.FieldByName(QStringLiteral("CodRec"))->AsInteger();
    return cods;
  }
  int Contar(const char* sql) { return Texto(QLatin1String(sql)).toInt(); }
  static QString Dourado(const char* nome) { return QStringLiteral("sales/reports/tests/dados/") + QLatin1String(nome); }
};

// Without a filter every note, by the customer's name; the grid holds
// what was printed.
TEST_F(RelRecadoTeste, TodosPorNomeDoCliente) {
  NoRelatorio([&](trelRecado& f) {
    CompararComDourado(Consultar(f), Dourado("relrecado_todos.txt"));
    EXPECT_EQ(Grade(f), QList<int>({2, 4, 5, 1, 3}));
    f.tRec->First();
    EXPECT_EQ(f.tRec->FieldByName(QStringLiteral("Mer"))->AsString(), QStringLiteral("Calça Jeans"));
    EXPECT_EQ(f.tRec->FieldByName(QStringLiteral("Pad"))->AsString(), QString());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(RelRecadoTeste, Filtros) {
  const struct {
    const char* nome;
    Filtros filtros;
    QList<int> notas;
  } casos[] = {
      {"cliente", {"2", "", "", "", 0}, {2, 4, 5}},
      {"referência exata", {"", "7891000000028", "", "", 0}, {2}},
      {"referência de dois produtos", {"", "7891000000011", "", "", 0}, {4, 1}},
      {"referência com aspas não casa nada", {"", "x' or '1'='1", "", "", 0}, {}},
      {"produtos da compra", {"", "", "40", "", 0}, {1, 3}},
      {"compra sem produtos não lista nada", {"", "", "41", "", 0}, {}},
      {"referências do fornecedor", {"", "", "", "7", 0}, {2, 4, 1}},
      {"fornecedor sem produtos não lista nada", {"", "", "", "8", 0}, {}},
      {"fornecedor e cliente", {"1", "", "", "7", 0}, {1}},
      {"ordem da data", {"", "", "", "", 3}, {4, 1, 2, 3, 5}},
      {"ordem da mercadoria", {"", "", "", "", 1}, {5, 2, 1, 4, 3}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    NoRelatorio([&](trelRecado& f) {
      Preencher(f, c.filtros);
      Consultar(f);
      EXPECT_EQ(Grade(f), c.notas);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

// A code that does not exist, or a supplier that is no whole number: the
// warning and nothing printed.
TEST_F(RelRecadoTeste, CodigosInvalidos) {
  const struct {
    const char* nome;
    Filtros filtros;
  } casos[] = {
      {"cliente", {"99", "", "", "", 0}},
      {"compra", {"", "", "99", "", 0}},
      {"fornecedor", {"", "", "", "abc", 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    NoRelatorio([&](trelRecado& f) {
      Preencher(f, c.filtros);
      gravadas.Limpar();
      dialogos.EsperarMensagem(QStringLiteral("Dados invalidos"), 1);
      f.Button1->click();
      EXPECT_TRUE(gravadas.Trabalhos().empty());
      EXPECT_TRUE(Grade(f).isEmpty());
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

// The descriptions follow the codes; only the supplier comes back on the
// next opening.
TEST_F(RelRecadoTeste, DescricoesESoOFornecedorLembrado) {
  NoRelatorio([&](trelRecado& f) {
    Preencher(f, {"1", "7891000000011", "40", "7", 2});
    EXPECT_EQ(f.eCli->text(), QStringLiteral("Mercado Sol"));
    EXPECT_EQ(f.eMer->text(), QStringLiteral("Camisa Polo"));
    EXPECT_EQ(f.ePedEnt->text(), QStringLiteral("10/06/2026"));
    EXPECT_EQ(f.eFor->text(), QStringLiteral("Malhas Sul"));
    f.close();
  });
  NoRelatorio([&](trelRecado& f) {
    EXPECT_EQ(f.eCodCli->text() + f.eCodMer->text() + f.eCodPedEnt->text(), QString());
    EXPECT_EQ(f.eCli->text(), QString());
    EXPECT_EQ(f.eCodFor->text(), QStringLiteral("7"));
    EXPECT_EQ(f.ComboBoxOrd->currentIndex(), 0);
  });
}

// The second row's note is deleted after "Sim" and gone from the next
// run; a note deleted elsewhere stays in the grid and nothing is deleted.
TEST_F(RelRecadoTeste, ApagarRecado) {
  NoRelatorio([&](trelRecado& f) {
    Consultar(f);
    f.tRec->SetRecNo(2);
    dialogos.EsperarMensagem(QStringLiteral("Confirma apagar o recado selecionado?"), 1);
    f.Button2->click();
    EXPECT_EQ(Contar("select count(*) from recado where cod = 4"), 0);
    EXPECT_EQ(Grade(f), QList<int>({2, 5, 1, 3}));
    Consultar(f);
    EXPECT_EQ(Grade(f), QList<int>({2, 5, 1, 3}));

    f.tRec->SetRecNo(1);
    dialogos.EsperarMensagem(QStringLiteral("Apagando Recado"), 2);
    f.Button2->click();
    EXPECT_EQ(Contar("select count(*) from recado"), 4);

    Preparar("delete from recado where cod = 5");
    f.tRec->SetRecNo(2);
    dialogos.EsperarMensagem(QStringLiteral("Apagando Recado"), 1);
    f.Button2->click();
    EXPECT_EQ(Grade(f), QList<int>({2, 5, 1, 3}));
    EXPECT_EQ(Contar("select count(*) from recado"), 3);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// "Exibir os Recados" of the purchase entry: the notes waiting for the
// entry's products.
TEST_F(RelRecadoTeste, RecadosDaCompra) {
  MudarDireito(QStringLiteral("CadPedEnt"), 1);
  AbrirPeloMenuPrincipal({"Comercial", "Compras"}, [&](QMdiArea& area) {
    tcadPedEnt* compra = FormularioNaArea<tcadPedEnt>(area);
    ASSERT_NE(compra, nullptr);
    ASSERT_TRUE(compra->p->Locate(QStringLiteral("cod"), 40));
    ASSERT_TRUE(compra->ExibirRecados1->isVisible());
    QList<int> notas;
    dialogos.EsperarModal(QStringLiteral("relRecado"), [&](QWidget& w) {
      auto& f = dynamic_cast<trelRecado&>(w);
      EXPECT_EQ(f.eCodPedEnt->text(), QStringLiteral("40"));
      Consultar(f);
      notas = Grade(f);
      return 0;
    });
    compra->ExibirRecados1->trigger();
    EXPECT_EQ(notas, QList<int>({1, 3}));
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
