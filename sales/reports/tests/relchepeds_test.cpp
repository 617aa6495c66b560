// test-label: db
// "Comercial > Relatórios > Cheques das Vendas": each sale of a period
// with its cheques, cards, other payment forms and open instalments, the
// totals per payment type and per category, the sales with a discount of
// 3 % or more, the exchanges not attached to a sale and the consignment
// outputs; old periods only with their right.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "foundation/geral/edit_find.h"
#include "sales/reports/relchepeds.h"
#include "sales/reports/tests/banco_relatorios_venda.h"

namespace {

inline const QStringList kMenuRelChePedS = {"Comercial", "Relatórios", "Cheques das Vendas"};

// The report's options as the user ticks them.
struct Opcoes {
  bool descontos = true, consignados = true, categorias = true, resumido = false;
  QString categoria;
};

// May sales over the shared June ones (the latest sale stays 04/06):
//   201 cat 1: a cheque of bank 899 (50,00) and "dinheiro" (46,00); 4 % off;
//   202 cat 3: a card of bank 900 (38,50) and "dinheiro" (38,50); 3,75 % off
//       over the exchange;
//   203 cat 1: an open instalment (98,00) and one without payment form
//       (0,00); 2 % off;
//   204 cat 1: cheque 35 (20,00), which also pays an instalment of 205;
//   205 cat 1: cheque 35 again, then cheque 36 (70,00, later);
//   206 cat 1: no receivable generated; gross equal to the exchange;
//   207 cat 1: "dinheiro" 97,00, exactly 3 % off.
// Exchanges 51 and 53 are not attached to a sale, 52 is; consignment 61 is
// an output, 62 a return.
class RelChePedSTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into categori (cod, cat) values (1, 'Loja'), (3, 'Atacado');"
        "insert into banco (cod, ban) values (1, 'Banco Um'), (899, 'Banco Oito'), (900, 'Cartao Azul');"
        "update cliente set codgui = 1, numficgui = 'F-9', fon = '5332221111' where cod = 1;"
        "insert into pedsai (cod, dat, codcat, codcli, conrec, valbru, valdestro, valliq) values "
        "(201, '2026-05-04', 1, 1, 1, 100, 0, 96), (202, '2026-05-05', 3, 2, 1, 100, 20, 77), "
        "(203, '2026-05-06', 1, 1, 1, 100, 0, 98), (204, '2026-05-06', 1, 2, 1, 20, 0, 20), "
        "(205, '2026-05-07', 1, 1, 1, 90, 0, 90), (206, '2026-05-07', 1, 2, 0, 50, 50, 0), "
        "(207, '2026-05-08', 1, 2, 1, 100, 0, 97);"
        "insert into receber (cod, codped, codcli) values (11, 201, 1), (12, 202, 2), (13, 203, 1), (14, 204, 2), "
        "(15, 205, 1), (17, 207, 2);"
        "insert into parrec (cod, codrec, codforpag, vlrpag) values (21, 11, 1, 50), (22, 11, 2, 46), "
        "(23, 12, 1, 38.5), (24, 12, 3, 38.5), (25, 13, 0, 98), (26, 13, null, null), (27, 14, 1, 20), "
        "(28, 15, 1, 20), (29, 15, 1, 70), (30, 17, 2, 97);"
        "insert into chrec (cod, codban, ch, datpre, vlr) values (31, 899, '000123', '2026-06-10', 50), "
        "(32, 900, '4455', null, 38.5), (35, 1, '777', '2026-05-20', 20), (36, 1, '778', '2026-06-20', 70);"
        "insert into chxrec (codparrec, codchrec) values (21, 31), (23, 32), (27, 35), (28, 35), (29, 36);"
        "insert into trodev (cod, dat, codcli, codven, codcat, codpedsai, valliq) values "
        "(51, '2026-05-07', 1, 1, 1, null, 15), (52, '2026-05-07', 2, 1, 1, 201, 9), "
        "(53, '2026-05-08', 2, 1, 1, 0, 12.5);"
        "insert into vencon (cod, entsai, codcli, dat, codcat) values (61, 'S', 1, '2026-05-08', 1), "
        "(62, 'E', 2, '2026-05-08', 1);"
        "insert into itevenco (codvencon, codmer, qua, val) values (61, 1, 2, 10.5), (61, 2, 1, 3), (62, 1, 4, 1)");
    LayoutEmArquivoTeste(*pasta, QStringLiteral("ChePedSai.ini"));
    // The administrator grants the report; its old-period right comes with
    // a fresh installation.
    MudarDireito(QStringLiteral("relChePedS"), 1);
  }

  // The report opened from its menu, the interval and options typed;
  // "Consultar" pressed and the preview printed.
  QByteArray Imprimir(const QString& inicio, const QString& fim, const Opcoes& o) {
    QByteArray texto;
    NoRelatorio([&](trelChePedS& f) {
      Preencher(f, inicio, fim, o);
      texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.Button1->click(); });
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return texto;
  }
  void NoRelatorio(const std::function<void(trelChePedS&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuRelChePedS, [&](QMdiArea& area) {
      ASSERT_FALSE(area.subWindowList().isEmpty());
      auto* f = qobject_cast<trelChePedS*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
  static void Preencher(trelChePedS& f, const QString& inicio, const QString& fim, const Opcoes& o) {
    f.eDatSai->DatIni()->setText(inicio);
    f.eDatSai->DatFin()->setText(fim);
    f.eCodCat->EditCodigo()->setText(o.categoria);
    f.cbVenDes->setChecked(o.descontos);
    f.cbVenCon->setChecked(o.consignados);
    f.cbLisTotVenCat->setChecked(o.categorias);
    f.cbRelRes->setChecked(o.resumido);
  }
  QByteArray Maio(const Opcoes& o = {}) { return Imprimir(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), o); }

  static QList<QByteArray> Linhas(const QByteArray& texto) {
    QList<QByteArray> linhas;
    for (const QByteArray& l : texto.split('\n')) linhas << l.trimmed();
    return linhas;
  }
  // The first line that begins with inicio (trimmed), or empty.
  static QByteArray Linha(const QByteArray& texto, const QByteArray& inicio) {
    for (const QByteArray& l : Linhas(texto))
      if (l.startsWith(inicio)) return l;
    return {};
  }
  static QString Dourado(const char* nome) { return QStringLiteral("sales/reports/tests/dados/") + QLatin1String(nome); }
};

// The whole May run with every list.
TEST_F(RelChePedSTeste, PeriodoDetalhadoComTodasAsListas) {
  CompararComDourado(Maio(), Dourado("relchepeds_maio.txt"));
}

// How each instalment is classed: line of the sale and the totals it feeds.
TEST_F(RelChePedSTeste, ClassificacaoDosPagamentos) {
  struct Caso {
    const char* nome;
    const char* forma;      // parrec.codforpag
    int banco;              // the cheque's bank, 0 without a cheque
    int conrec;
    const char* detalhe;    // what the sale's line shows from column 74
    const char* totais;
  };
  const Caso casos[] = {
      {"banco 899 é cheque com pré-data", "1", 899, 1, "899  0001   25/04/2026      12,00",
       "Cheque: 12,00     Cartao: 0,00     Dinheiro: 0,00     aReceber: 0,00     Soma Geral: 12,00"},
      {"banco 900 é cartão sem data", "1", 900, 1, "900  0001                   12,00",
       "Cheque: 0,00     Cartao: 12,00     Dinheiro: 0,00     aReceber: 0,00     Soma Geral: 12,00"},
      {"forma 2 é dinheiro", "2", 0, 1, "dinheiro--------------      12,00",
       "Cheque: 0,00     Cartao: 0,00     Dinheiro: 12,00     aReceber: 0,00     Soma Geral: 12,00"},
      {"forma 3 é dinheiro", "3", 0, 1, "dinheiro--------------      12,00",
       "Cheque: 0,00     Cartao: 0,00     Dinheiro: 12,00     aReceber: 0,00     Soma Geral: 12,00"},
      {"forma 0 não pago", "0", 0, 1, "nao pago--------------      12,00",
       "Cheque: 0,00     Cartao: 0,00     Dinheiro: 0,00     aReceber: 12,00     Soma Geral: 12,00"},
      {"sem forma não pago", "null", 0, 1, "nao pago--------------      12,00",
       "Cheque: 0,00     Cartao: 0,00     Dinheiro: 0,00     aReceber: 12,00     Soma Geral: 12,00"},
      {"sem receber gerado", nullptr, 0, 0, "nao gerou receber-----",
       "Cheque: 0,00     Cartao: 0,00     Dinheiro: 0,00     aReceber: 0,00     Soma Geral: 0,00"},
  };
  int dia = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const QString data = QStringLiteral("2026-04-%1").arg(++dia, 2, 10, QLatin1Char('0'));
    const int venda = 300 + dia;
    Preparar(QStringLiteral("insert into pedsai (cod, dat, codcli, conrec, valbru, valliq) values (%1, '%2', 2, %3, 12, 12)")
                 .arg(venda).arg(data).arg(c.conrec));
    if (c.forma) {
      Preparar(QStringLiteral("insert into receber (cod, codped, codcli) values (%1, %1, 2);"
                              "insert into parrec (cod, codrec, codforpag, vlrpag) values (%1, %1, %2, 12)")
                   .arg(venda).arg(QLatin1String(c.forma)));
    }
    if (c.banco) {
      Preparar(QStringLiteral("insert into chrec (cod, codban, ch, datpre, vlr) values (%1, %2, '0001', '2026-04-25', 12);"
                              "insert into chxrec (codparrec, codchrec) values (%1, %1)")
                   .arg(venda).arg(c.banco));
    }
    const QString dataTela = QDate::fromString(data, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
    const QByteArray texto = Imprimir(dataTela, dataTela, {false, false, false, false, {}});
    const QByteArray linha = Linha(texto, QByteArray::number(venda));
    EXPECT_EQ(linha.mid(73).trimmed().left(qstrlen(c.detalhe)), QByteArray(c.detalhe)) << linha.constData();
    EXPECT_EQ(Linha(texto, "Cheque: "), QByteArray(c.totais));
  }
}

// A cheque paying two sales: listed and totalled under the lower sale; the
// other sale points at it and its later cheque is never read.
TEST_F(RelChePedSTeste, ChequeDeDuasVendasFicaNaPrimeira) {
  const QByteArray texto = Maio();
  EXPECT_TRUE(Linha(texto, "204").contains("1    777    20/05/2026      20,00")) << texto.constData();
  EXPECT_TRUE(Linha(texto, "205").endsWith("igual a: 204"));
  EXPECT_FALSE(texto.contains("778"));
  EXPECT_EQ(Linha(texto, "Cheque: "),
            "Cheque: 70,00     Cartao: 38,50     Dinheiro: 181,50     aReceber: 98,00     Soma Geral: 388,00");
}

// The summary prints nothing between the header and the totals, with the
// totals of the detailed run; the category totals add up per category.
TEST_F(RelChePedSTeste, ResumoTemOsTotaisDoDetalhado) {
  const QByteArray detalhado = Maio();
  const QByteArray resumido = Maio({true, true, true, true, {}});
  const QList<QByteArray> linhas = Linhas(resumido);
  const qsizetype regua = linhas.indexOf(QByteArray(132, '='));
  ASSERT_GE(regua, 0);
  EXPECT_EQ(linhas[regua + 1], QByteArray());
  EXPECT_TRUE(linhas[regua + 2].startsWith("Cheque: ")) << resumido.constData();
  EXPECT_EQ(Linha(resumido, "Cheque: "), Linha(detalhado, "Cheque: "));
  EXPECT_FALSE(resumido.contains("Pre-Datado"));
  EXPECT_EQ(Linha(resumido, "3 "), "3             0,00         38,50         38,50          0,00         77,00");
  EXPECT_EQ(Linha(resumido, "1 "), Linha(detalhado, "1 "));
}

// Listed from 3 % off over the gross less the exchange; never when the
// exchange takes the whole gross.
TEST_F(RelChePedSTeste, ListaDeDescontos) {
  const QByteArray texto = Maio();
  const qsizetype inicio = texto.indexOf("Pedidos com Desconto Acima de 3%");
  ASSERT_GE(inicio, 0);
  const QByteArray lista = texto.mid(inicio, texto.indexOf("Trocas n", inicio) - inicio);
  const struct {
    const char* venda;
    const char* linha;   // empty: not listed
  } casos[] = {
      {"201", "201    Mercado Sol                              100,00       0,00    4       4,00      96,00"},
      {"202", "202    Loja Lua                                 100,00      20,00    4       3,00      77,00"},
      {"203", ""},
      {"206", ""},
      {"207", "207    Loja Lua                                 100,00       0,00    3       3,00      97,00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.venda);
    EXPECT_EQ(Linha(lista, c.venda), QByteArray(c.linha));
  }
  EXPECT_EQ(Linha(lista, "Soma Geral: "),
            "Soma Geral:                                     300,00      20,00    3      10,00     270,00");
}

// A period without sales: the header, zero totals, no exchange list and
// the consignment total line.
TEST_F(RelChePedSTeste, PeriodoSemVendas) {
  CompararComDourado(Imprimir(QStringLiteral("01/01/2026"), QStringLiteral("31/01/2026"), {}),
                     Dourado("relchepeds_vazio.txt"));
}

// A category keeps the other categories' sales, exchanges and consignments
// out, and names itself in the header.
TEST_F(RelChePedSTeste, SoDaCategoria) {
  // The administrator lets the user work with the category.
  Preparar("insert into cadastro (cod, cad) values (900, 'CadCat.Mov-3');"
           "insert into acesso (codusu, codcad, lib) values (2, 900, 1)");
  const QByteArray texto = Maio({.categoria = QStringLiteral("3")});
  EXPECT_TRUE(texto.contains("Categoria: Atacado"));
  EXPECT_EQ(Linha(texto, "Cheque: "),
            "Cheque: 0,00     Cartao: 38,50     Dinheiro: 38,50     aReceber: 0,00     Soma Geral: 77,00");
  EXPECT_FALSE(texto.contains("Trocas n"));
  EXPECT_EQ(Linha(texto, "Total Geral:"), "Total Geral:" + QByteArray(101, ' ') + "0,00           0,00");
}

// Without the right to old periods, an interval starting more than three
// days before the latest sale (04/06) is refused; from 01/06 it runs.
TEST_F(RelChePedSTeste, MovimentosAntigosSoComODireito) {
  MudarDireito(QStringLiteral("relChePedS.ConMovAnt"), 0);
  NoRelatorio([&](trelChePedS& f) {
    Preencher(f, QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), {});
    gravadas.Limpar();
    dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão para consultar movimentos antigos"), 1);
    f.Button1->click();
    EXPECT_TRUE(gravadas.Trabalhos().empty());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Imprimir(QStringLiteral("01/06/2026"), QStringLiteral("30/06/2026"), {}).contains("Soma Geral"));
}

// Without an interval the field says so and nothing is printed.
TEST_F(RelChePedSTeste, SemIntervaloNadaImpresso) {
  NoRelatorio([&](trelChePedS& f) {
    Preencher(f, {}, {}, {});
    gravadas.Limpar();
    dialogos.EsperarMensagem(QStringLiteral("é um campo obrigatório"), 1);
    // The field stops the click; the program goes on.
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_TRUE(gravadas.Trabalhos().empty());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
