#include "production/planning/explosao_composicao.h"

#include <QSet>
#include <algorithm>

#include "business/sql_meu.h"

Composicoes Composicoes::Ler() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select commer.codmermas, commer.codmersla, commer.qua, opepro.opepro, mas.codbar, mas.mer, sla.codbar, sla.mer, sla.cod is not null "
      "from commer left join mercador mas on mas.cod = commer.codmermas "
      "left join mercador sla on sla.cod = commer.codmersla "
      "left join opepro on opepro.cod = commer.codopepromer order by commer.cod"));
  Composicoes c;
  for (int i = 0; i < r.Linhas(); ++i)
    c.Adicionar({InteiroEm(r, i, 0), InteiroEm(r, i, 1), DecimalEm(r, i, 2), TextoEm(r, i, 3), TextoEm(r, i, 4),
                 TextoEm(r, i, 5), TextoEm(r, i, 6), TextoEm(r, i, 7), TextoEm(r, i, 8) == QLatin1String("t")});
  return c;
}

void Composicoes::Adicionar(const LinhaComposicao& l) {
  porMestre_[l.mestre].append(int(linhas_.size()));
  porComponente_[l.componente].append(int(linhas_.size()));
  linhas_.push_back(l);
}

QList<const LinhaComposicao*> Composicoes::Ordenadas(const QList<int>& indices, bool porComponente) const {
  QList<const LinhaComposicao*> l;
  for (int i : indices) l << &linhas_[size_t(i)];
  std::stable_sort(l.begin(), l.end(), [porComponente](auto* a, auto* b) {
    return porComponente ? a->refComponente < b->refComponente : a->refMestre < b->refMestre;
  });
  return l;
}

QList<const LinhaComposicao*> Composicoes::Componentes(int produto) const {
  return Ordenadas(porMestre_.value(produto), true);
}

QList<const LinhaComposicao*> Composicoes::Dependentes(int insumo) const {
  return Ordenadas(porComponente_.value(insumo), false);
}
namespace {

struct CaminhoComposicao {
  const Composicoes& c;
  int nivelMaximo;
  const VisitaComposicao& visita;
  bool paraFrente;
  QSet<int> caminho;

  void Andar(int produto, const Decimal& quantidade, int nivel) {
    if (nivelMaximo > 0 && nivel > nivelMaximo) return;
    caminho.insert(produto);
    const auto linhas = paraFrente ? c.Componentes(produto) : c.Dependentes(produto);
    for (const LinhaComposicao* l : linhas) {
      const int proximo = paraFrente ? l->componente : l->mestre;
      const Decimal q = paraFrente ? quantidade * l->qua : quantidade;
      const bool repetido = caminho.contains(proximo);
      visita({l, nivel, q, repetido});
      if (!repetido) Andar(proximo, q, nivel + 1);
    }
    caminho.remove(produto);
  }
};

}  // namespace

void ExplodirComponentes(const Composicoes& c, int produto, const Decimal& quantidade, int nivelMaximo,
                         const VisitaComposicao& visita) {
  CaminhoComposicao{c, nivelMaximo, visita, true, {}}.Andar(produto, quantidade, 1);
}

void ExplodirDependentes(const Composicoes& c, int insumo, int nivelMaximo, const VisitaComposicao& visita) {
  CaminhoComposicao{c, nivelMaximo, visita, false, {}}.Andar(insumo, Decimal(1), 1);
}
