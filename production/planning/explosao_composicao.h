#pragma once
// Walks over the product compositions (ComMer): forward from a product to
// its components, the quantities multiplied level by level, and backward
// from an input to the products that use it.  A product already on the path
// being walked gets its line but is not opened again, so a composition that
// contains itself ends instead of recursing for ever.
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "foundation/decimal.h"

struct LinhaComposicao {
  int mestre = 0;        // CodMerMas: the product made
  int componente = 0;    // CodMerSla
  Decimal qua;           // component quantity per piece of the product
  QString operacao;      // the composition line's production operation
  QString refMestre, nomeMestre, refComponente, nomeComponente;
  bool componenteCadastrado = true;  // the component's product exists
};

// The composition lines, indexed both ways; read once per run.
class Composicoes {
public:
  // Every line of ComMer with the two products' references and names and the
  // operation's name.
  static Composicoes Ler();
  void Adicionar(const LinhaComposicao& l);

  // Lines of the product, by component reference.
  QList<const LinhaComposicao*> Componentes(int produto) const;
  // Lines that use the input, by product reference.
  QList<const LinhaComposicao*> Dependentes(int insumo) const;

private:
  QList<const LinhaComposicao*> Ordenadas(const QList<int>& indices, bool porComponente) const;
  std::vector<LinhaComposicao> linhas_;
  QHash<int, QList<int>> porMestre_, porComponente_;
};

// One visited line: its level (1 = the starting product's own lines), the
// quantity it stands for (forward: per the quantity the walk started with)
// and whether it closes a loop (its product was already on the path).
struct PassoComposicao {
  const LinhaComposicao* linha = nullptr;
  int nivel = 1;
  Decimal quantidade;
  bool repetido = false;
};
using VisitaComposicao = std::function<void(const PassoComposicao&)>;

// Depth first over the components of produto; nivelMaximo 0 = every level.
void ExplodirComponentes(const Composicoes& c, int produto, const Decimal& quantidade, int nivelMaximo,
                         const VisitaComposicao& visita);
// Depth first over the products that use insumo; nivelMaximo 0 = every level.
void ExplodirDependentes(const Composicoes& c, int insumo, int nivelMaximo, const VisitaComposicao& visita);
