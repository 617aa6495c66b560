// test-label: unit
// The dotted codes of the chart of accounts (level, parent, top entry) and
// the two register trees: the strict walk of the chart's codes and the
// cost-centre tree, with a deleted parent and a loop of parents.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "finance/treasury/centros/arvore_centros.h"
#include "business/plano_contas.h"

namespace {

TEST(CodigoPlanoContas, NivelPaiERaiz) {
  struct Caso {
    const char* codigo;
    int nivel;
    const char* pai;
    const char* raiz;
  };
  const Caso casos[] = {
      {"1", 1, "", "1"},
      {"1.2.05", 3, "1.2", "1"},
      {"", 0, "", ""},
      {"1.", 1, "1", "1"},
      {"2.10 ", 2, "2", "2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(NivelPlanoContas(QString::fromUtf8(c.codigo)), c.nivel);
    EXPECT_EQ(CodigoPaiPlanoContas(QString::fromUtf8(c.codigo)), QString::fromUtf8(c.pai));
    EXPECT_EQ(RaizCodigoPlano(QString::fromUtf8(c.codigo)), QString::fromUtf8(c.raiz));
  }
}

// The tree as text: each node's label, its children in brackets.
QString TextoArvore(const std::vector<NoArvore>& nos, const std::function<QString(int)>& rotulo) {
  std::function<QString(int)> ramo = [&](int pai) {
    QStringList partes;
    for (size_t i = 0; i < nos.size(); ++i) {
      if (nos[i].pai != pai) continue;
      const QString filhos = ramo(static_cast<int>(i));
      partes << rotulo(nos[i].linha) + (filhos.isEmpty() ? QString() : u'(' + filhos + u')');
    }
    return partes.join(u' ');
  };
  return ramo(-1);
}

TEST(ArvorePlanoContas, PercursoEstritoDosCodigos) {
  struct Linha {
    const char* codigo;
    bool ativo;
  };
  struct Caso {
    const char* nome;
    std::vector<Linha> linhas;   // in code order
    const char* arvore;
  };
  const Caso casos[] = {
      {"niveis seguidos", {{"1", true}, {"1.1", true}, {"1.1.01", true}, {"1.2", true}, {"2", true}}, "1(1.1(1.1.01) 1.2) 2"},
      {"um nivel pulado encerra o ramo", {{"1", true}, {"1.1.1", true}, {"1.2", true}}, "1(1.1.1)"},
      {"filho de excluido vai ao anterior do nivel", {{"1", true}, {"1.0", true}, {"1.1", false}, {"1.1.1", true}}, "1(1.0(1.1.1))"},
      {"filho de excluido sem anterior vai ao topo", {{"1", true}, {"1.1", false}, {"1.1.1", true}, {"1.2", true}}, "1(1.2) 1.1.1"},
      {"raiz excluida", {{"1", false}, {"1.1", true}, {"2", true}}, "1.1 2"},
      {"ponto final no nivel um", {{"1", true}, {"1.", true}}, "1 1."},
      {"vazio", {}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<LinhaArvorePlano> linhas;
    for (const Linha& l : c.linhas) linhas.push_back({QString::fromUtf8(l.codigo), 0, l.ativo});
    EXPECT_EQ(TextoArvore(ArvorePlanoContas(linhas), [&](int i) { return linhas[i].codSeq; }), QString::fromUtf8(c.arvore));
  }
}

TEST(ArvoreCentrosCusto, RamosAtivosAteUmaRaiz) {
  struct Caso {
    const char* nome;
    std::vector<LinhaCentroCusto> linhas;   // in code order
    const char* arvore;
  };
  const Caso casos[] = {
      {"vazia", {}, ""},
      {"ordem da tabela, em profundidade", {{1, 0, true}, {2, 1, true}, {3, 0, true}, {4, 2, true}, {5, 1, true}}, "1(2(4) 5) 3"},
      {"pai excluido esconde o ramo", {{1, 0, true}, {2, 1, false}, {3, 2, true}, {4, 3, true}, {5, 1, true}}, "1(5)"},
      {"laço de pais fica de fora", {{1, 0, true}, {2, 3, true}, {3, 2, true}, {4, 4, true}}, "1"},
      {"raiz excluida", {{1, 0, false}, {2, 1, true}, {3, 0, true}}, "3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(TextoArvore(ArvoreCentrosCusto(c.linhas), [&](int i) { return QString::number(c.linhas[i].cod); }),
              QString::fromUtf8(c.arvore));
  }
}
}  // namespace
