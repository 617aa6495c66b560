#include "business/secoes.h"

#include <initializer_list>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"

ListaSecoes SecoesProdutoAcabado;
ListaSecoes SecoesMateriaPrima;
ListaSecoes SecoesProducao;
ListaSecoes SecoesDespesaAdicional;
ListaSecoes SecoesServico;

namespace {
struct DestinoSecao {
  ListaSecoes* lista;
  std::initializer_list<int> tipos;
  std::size_t livre = 0;   // the next free place
};

void Acrescentar(DestinoSecao& d, int tipo, int codigo) {
  for (int t : d.tipos)
    if (t == tipo) {
      if (d.livre < d.lista->size()) (*d.lista)[d.livre++] = codigo;
      return;
    }
}
}  // namespace

void CarregarTiposSecao() {
  if (!RegCli.Cadastro[EmpresaAtual].Vendas) return;
  DestinoSecao destinos[] = {{&SecoesProdutoAcabado, {0, 4, 6, 8, 9, 10}},
                        {&SecoesMateriaPrima, {1}},
                        {&SecoesProducao, {0, 6, 10}},
                        {&SecoesDespesaAdicional, {11}},
                        {&SecoesServico, {9}}};
  for (DestinoSecao& d : destinos) d.lista->fill(-1);

  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod, tip from secmer order by cod");
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const int codigo = q.FieldByName(QStringLiteral("cod"))->AsInteger();
    const int tipo = q.FieldByName(QStringLiteral("tip"))->AsInteger();
    for (DestinoSecao& d : destinos) Acrescentar(d, tipo, codigo);
  }
}
