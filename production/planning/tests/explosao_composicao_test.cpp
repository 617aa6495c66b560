// The composition walks: forward with the quantities multiplied level by
// level, backward over the products that use an input, the level limit, and
// a composition that contains itself ending instead of recursing for ever.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "production/planning/explosao_composicao.h"

namespace {

// "mestre>componente:qua" lines; references are "R" + the code.
Composicoes Grafo(const QStringList& arestas) {
  Composicoes c;
  for (const QString& a : arestas) {
    const QStringList p = a.split(QRegularExpression(QStringLiteral("[>:]")));
    LinhaComposicao l;
    l.mestre = p[0].toInt(), l.componente = p[1].toInt(), l.qua = *Decimal::LerSimples(p[2]);
    l.refMestre = QStringLiteral("R") + p[0], l.refComponente = QStringLiteral("R") + p[1];
    c.Adicionar(l);
  }
  return c;
}

// "produto@nivel=quantidade" per visited line, "!" when it closes a loop.
QStringList Frente(const Composicoes& c, int produto, int nivelMaximo, const Decimal& q = Decimal(1)) {
  QStringList s;
  ExplodirComponentes(c, produto, q, nivelMaximo, [&s](const PassoComposicao& p) {
    s << QStringLiteral("%1@%2=%3%4")
             .arg(p.linha->componente)
             .arg(p.nivel)
             .arg(p.quantidade.TextoSimples(), p.repetido ? QStringLiteral("!") : QString());
  });
  return s;
}

QStringList Tras(const Composicoes& c, int insumo, int nivelMaximo) {
  QStringList s;
  ExplodirDependentes(c, insumo, nivelMaximo, [&s](const PassoComposicao& p) {
    s << QStringLiteral("%1@%2%3").arg(p.linha->mestre).arg(p.nivel).arg(p.repetido ? QStringLiteral("!") : QString());
  });
  return s;
}

TEST(ExplosaoComposicao, ForwardWalks) {
  struct Caso {
    const char* nome;
    QStringList arestas;
    int produto, nivelMaximo;
    Decimal quantidade;
    QStringList esperado;
  };
  const Caso casos[] = {
      {"two levels, quantities multiplied", {"1>2:2", "2>3:0.5"}, 1, 0, Decimal(3), {"2@1=6", "3@2=3"}},
      {"components in reference order", {"1>3:1", "1>2:1"}, 1, 0, Decimal(1), {"2@1=1", "3@1=1"}},
      {"a component used twice keeps both lines", {"1>2:1", "1>3:2", "3>2:4"}, 1, 0, Decimal(1),
       {"2@1=1", "3@1=2", "2@2=8"}},
      {"level limit 1: direct components only", {"1>2:2", "2>3:0.5"}, 1, 1, Decimal(1), {"2@1=2"}},
      {"a self-containing composition ends", {"1>2:1", "2>1:1"}, 1, 0, Decimal(1), {"2@1=1", "1@2=1!"}},
      {"a product containing itself directly", {"1>1:2"}, 1, 0, Decimal(1), {"1@1=2!"}},
      {"a product without composition", {"1>2:1"}, 2, 0, Decimal(1), {}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Frente(Grafo(c.arestas), c.produto, c.nivelMaximo, c.quantidade), c.esperado) << c.nome;
}

TEST(ExplosaoComposicao, BackwardWalks) {
  struct Caso {
    const char* nome;
    QStringList arestas;
    int insumo, nivelMaximo;
    QStringList esperado;
  };
  const Caso casos[] = {
      {"users and their users, depth first", {"2>9:1", "3>2:1", "4>9:1"}, 9, 0, {"2@1", "3@2", "4@1"}},
      {"level limit 1: direct users only", {"2>9:1", "3>2:1"}, 9, 1, {"2@1"}},
      {"a loop is printed once and not opened", {"2>9:1", "9>2:1"}, 9, 0, {"2@1", "9@2!"}},
      {"an unused input", {"2>9:1"}, 5, 0, {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(Tras(Grafo(c.arestas), c.insumo, c.nivelMaximo), c.esperado) << c.nome;
}

}  // namespace
