// test-label: db
// The report frame's statement made from a template: the conditions'
// values always bound, the where clause in place of every marker (or at
// the end), a chosen order last; each result opened on the server.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "testsupport/banco_teste.h"

namespace {

class QuadroRelatorioTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    for (const char* s : {"create table vendas_quadro (cod integer, dat date, mes character(10))",
                          "insert into vendas_quadro values (1, '2026-01-10', '12'), (2, '2026-02-10', '15'), "
                          "(3, '2026-02-20', '7'), (4, '2026-03-01', null)"})
      conexao->ExecSQL(QString::fromLatin1(s));
  }
  // The codes the statement reads, in its order.
  QString Codigos(const QString& modelo, const CondicoesRelatorio& c, const QString& ordem = {}) {
    Consulta q;
    AbrirConsultaQuadro(&q, modelo, c, ordem);
    QStringList codigos;
    for (q.First(); !q.Eof(); q.Next()) codigos << q.FieldByName(QStringLiteral("cod"))->AsString();
    return codigos.join(u',');
  }
};

const QString kModeloQuadro = QStringLiteral("select cod from vendas_quadro\n/*w*/\n/*o*/");

TEST_F(QuadroRelatorioTeste, ModelosCondicoesEOrdens) {
  struct Caso {
    const char* caso;
    QString modelo;
    std::function<void(CondicoesRelatorio&)> condicoes;
    QString ordem;
    const char* esperado;
  };
  const Caso casos[] = {
      {"sem filtro: o marcador some, todas as linhas", kModeloQuadro, [](CondicoesRelatorio&) {},
       QStringLiteral("order by cod"), "1,2,3,4"},
      {"uma condição: where sem o and", kModeloQuadro,
       [](CondicoesRelatorio& c) { c.Condicao(QStringLiteral("and cod = any(") + c.Inteiros(QStringLiteral("3, 1")) + u')'); },
       QStringLiteral("order by cod"), "1,3"},
      {"período e códigos juntos", kModeloQuadro,
       [](CondicoesRelatorio& c) {
         c.Periodo(QStringLiteral("dat"), QDate(2026, 2, 1), QDate(2026, 2, 28));
         c.Condicao(QStringLiteral("and cod = any(") + c.Inteiros(QStringLiteral("2,3,4")) + u')');
       },
       QStringLiteral("order by cod desc"), "3,2"},
      {"união preenchida duas vezes",
       QStringLiteral("select cod from vendas_quadro /*w*/ union all select cod + 10 from vendas_quadro /*w*/ "
                      "order by 1"),
       [](CondicoesRelatorio& c) { c.Condicao(QStringLiteral("and cod <= ") + c.Valor(2)); }, QString(), "1,2,11,12"},
      {"ordem do combo por último, sem marcador de ordem", QStringLiteral("select cod from vendas_quadro\n/*w*/"),
       [](CondicoesRelatorio& c) { c.Condicao(QStringLiteral("and cod > ") + c.Valor(1)); },
       QStringLiteral("order by dat desc"), "4,3,2"},
      {"modelo sem marcador recebe as condições no fim", QStringLiteral("select cod from vendas_quadro"),
       [](CondicoesRelatorio& c) { c.Condicao(QStringLiteral("and cod = ") + c.Valor(4)); }, QString(), "4"},
      {"comanda digitada: cada número um texto", kModeloQuadro,
       [](CondicoesRelatorio& c) { c.ListaDigitada(QStringLiteral("trim(mes)"), QStringLiteral("12,15")); },
       QStringLiteral("order by cod"), "1,2"},
      {"texto malicioso num código não acha nada", kModeloQuadro,
       [](CondicoesRelatorio& c) {
         c.Condicao(QStringLiteral("and cod = any(") + c.Inteiros(QStringLiteral("x' or '1'='1")) + u')');
       },
       QString(), ""},
      {"texto malicioso na comanda não acha nada", kModeloQuadro,
       [](CondicoesRelatorio& c) { c.ListaDigitada(QStringLiteral("trim(mes)"), QStringLiteral("x' or '1'='1")); },
       QString(), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    CondicoesRelatorio condicoes;
    c.condicoes(condicoes);
    EXPECT_EQ(Codigos(c.modelo, condicoes, c.ordem), QString::fromUtf8(c.esperado));
  }
}

// The text itself: "where" and the first condition without its "and", the
// order after the conditions.
TEST_F(QuadroRelatorioTeste, TextoDaClausula) {
  CondicoesRelatorio c;
  c.Condicao(QStringLiteral("and cod = ") + c.Valor(1));
  c.Condicao(QStringLiteral("and dat is not null"));
  EXPECT_EQ(MontarSqlQuadro(QStringLiteral("select cod from t\n/*w*/"), c, QStringLiteral("order by cod")),
            QStringLiteral("select cod from t\nwhere cod = :p1\nand dat is not null\norder by cod"));
  EXPECT_EQ(MontarSqlQuadro(QStringLiteral("select cod from t\n/*w*/"), CondicoesRelatorio()),
            QStringLiteral("select cod from t\n"));
  // Without markers the conditions go at the end, the order after them.
  EXPECT_EQ(MontarSqlQuadro(QStringLiteral("select cod from t"), c, QStringLiteral("order by cod")),
            QStringLiteral("select cod from t\nwhere cod = :p1\nand dat is not null\norder by cod"));
}

TEST_F(QuadroRelatorioTeste, OrdemEscolhidaNoCombo) {
  QComboBox combo;
  combo.addItems({QStringLiteral("Código"), QStringLiteral("Data")});
  const QStringList clausulas{QStringLiteral("order by cod"), QStringLiteral("order by dat")};
  combo.setCurrentIndex(-1);
  EXPECT_EQ(OrdemEscolhida(&combo, clausulas), QString());
  combo.setCurrentIndex(1);
  EXPECT_EQ(OrdemEscolhida(&combo, clausulas), QStringLiteral("order by dat"));
}

// A line printed in one call reads as its columns printed one by one: a
// text too long for its room is cut where the next column starts, a short
// one is padded up to it.
TEST(LinhaEmColunasTeste, ColunasNumaLinha) {
  struct Caso {
    QList<ColunaRelatorio> colunas;
    const char* esperado;
  };
  const Caso casos[] = {
      {{{1, "   12"}, {10, "Loja"}, {16, "9,50"}}, "   12    Loja  9,50"},
      {{{1, "Mercado Sol Comércio"}, {8, "01/06"}}, "Mercado01/06"},
      {{{3, "x"}}, "  x"},
      {{{1, "abc"}, {5, ""}, {6, "d"}}, "abc  d"},
  };
  for (const Caso& c : casos) EXPECT_EQ(LinhaEmColunas(c.colunas), QString::fromUtf8(c.esperado));
}

}  // namespace
