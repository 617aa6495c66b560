#include "production/orders/composition/ficha_tecnica.h"

#include <cmath>
#include <map>

#include "business/sql_meu.h"

namespace composicao {

std::vector<ProdutoMestre> MestresDeComposicao(const QString& referencia) {
  const ResultadoPg r =
      referencia.trimmed().isEmpty()
          ? ExecutarMeu(QStringLiteral("select distinct m.mer, m.codbar, m.cod from mercador m where exists"
                                       " (select 1 from commer c where c.codmermas = m.cod and c.codmersla is not null)"
                                       " order by m.mer, m.codbar, m.cod"))
          : ExecutarMeu(QStringLiteral("select m.mer, m.codbar, m.cod from mercador m where m.cod ="
                                       " (select c.codmermas from commer c join mercador p on p.cod = c.codmermas"
                                       " where p.codbar = $1 order by c.cod limit 1)"),
                        {referencia.trimmed()});
  std::vector<ProdutoMestre> produtos;
  for (int i = 0; i < r.Linhas(); ++i) produtos.push_back({InteiroEm(r, i, 2), TextoEm(r, i, 1), TextoEm(r, i, 0)});
  return produtos;
}

double FatorFoto(int largura, int altura) {
  const long long maior = std::max(largura, altura);
  if (maior <= 0 || largura <= 0) return 0;
  // Steps k of 0.01 such that largura × (500 / maior − k / 100) ≤ 350, in integers.
  const long long excesso = 50000LL * largura - 35000LL * maior;
  const long long passo = static_cast<long long>(largura) * maior;
  const long long k = excesso <= 0 ? 0 : (excesso + passo - 1) / passo;
  return 500.0 / static_cast<double>(maior) - static_cast<double>(k) / 100.0;
}

std::vector<int> OrdensDoProduto(int produto) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select distinct t.codpedpro from transfer t join itetra i on"
                                                   " i.codtra = t.cod where i.codmer = $1 and t.codpedpro is not null"
                                                   " order by 1"),
                                    {produto});
  std::vector<int> ordens;
  for (int i = 0; i < r.Linhas(); ++i) ordens.push_back(InteiroEm(r, i, 0));
  return ordens;
}

std::vector<EntradaCentroCusto> EntradasProducao(const std::vector<int>& ordens) {
  const QString codigos = [&] {
    QStringList s;
    for (int o : ordens) s << QString::number(o);
    return s.join(u',');
  }();
  std::map<std::pair<int, QString>, EntradaCentroCusto> entradas;
  // Destination summary: per order, destination cost centre, operation and
  // situation, the earliest transfer.
  const ResultadoPg destino = ExecutarMeu(
      QStringLiteral("select t.codpedpro, coalesce(c.cencus, ''), coalesce(o.opepro, ''), coalesce(t.sitdes, 0),"
                     " min(t.dat) from transfer t join itetra i on i.codtra = t.cod"
                     " left join cencus c on c.cod = t.codceldes left join opepro o on o.cod = t.codetades"
                     " where t.codpedpro = any(string_to_array($1, ',')::integer[])"
                     " group by t.codpedpro, t.codceldes, c.cencus, o.opepro, o.cod, o.ord, t.numpedcli, t.prater,"
                     " t.sitdes, i.codmer order by t.codpedpro, o.ord, min(t.dat)"),
      {codigos});
  for (int i = 0; i < destino.Linhas(); ++i) {
    const std::pair<int, QString> chave{InteiroEm(destino, i, 0), TextoEm(destino, i, 1)};
    if (entradas.count(chave)) continue;
    EntradaCentroCusto& e = entradas[chave];
    e.pedido = chave.first, e.centroCusto = chave.second, e.operacao = TextoEm(destino, i, 2);
    e.sitDes = InteiroEm(destino, i, 3);
    e.inicio = QDate::fromString(TextoEm(destino, i, 4), Qt::ISODate);
  }
  // Origin summary: per order and origin cost centre, the latest transfer.
  const ResultadoPg origem = ExecutarMeu(
      QStringLiteral("select t.codpedpro, coalesce(c.cencus, ''), max(t.dat) from transfer t join itetra i"
                     " on i.codtra = t.cod left join cencus c on c.cod = t.codcelori"
                     " where t.codpedpro = any(string_to_array($1, ',')::integer[])"
                     " group by t.codpedpro, t.codcelori, c.cencus, t.numpedcli, t.prater, i.codmer"
                     " order by t.codpedpro, max(t.dat)"),
      {codigos});
  for (int i = 0; i < origem.Linhas(); ++i) {
    const std::pair<int, QString> chave{InteiroEm(origem, i, 0), TextoEm(origem, i, 1)};
    EntradaCentroCusto& e = entradas[chave];
    e.pedido = chave.first, e.centroCusto = chave.second;
    e.fim = QDate::fromString(TextoEm(origem, i, 2), Qt::ISODate);
  }
  std::vector<EntradaCentroCusto> resultado;
  for (auto& [chave, e] : entradas) resultado.push_back(e);
  return resultado;
}

int PecasDaOrdem(int ordem) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(sum(i.qua), 0) from itetra i join transfer t on"
                                                   " t.cod = i.codtra where t.codpedpro = $1 and t.sitdes = 0"),
                                    {ordem});
  return static_cast<int>(std::llround(DecimalEm(r, 0, 0).ParaDouble()));
}

int DiasDaEntrada(const EntradaCentroCusto& e, const QDate& hoje) {
  if (!e.inicio.isValid()) return 0;
  if (e.fim.isValid()) return static_cast<int>(e.inicio.daysTo(e.fim));
  if (e.sitDes == 2) return 0;
  return static_cast<int>(e.inicio.daysTo(hoje));
}

double MediaAritmetica(const std::vector<MediaOrdem>& ordens) {
  if (ordens.empty()) return 0;
  long long soma = 0;
  for (const MediaOrdem& o : ordens) soma += o.dias;
  return std::round(static_cast<double>(soma) / static_cast<double>(ordens.size()) * 10000.0) / 10000.0;
}

int MediaPonderada(const std::vector<MediaOrdem>& ordens) {
  long long pecas = 0;
  for (const MediaOrdem& o : ordens) pecas += o.pecas;
  if (pecas <= 0) return 0;
  // Each weight in whole ten-thousandths, so the sum is exact.
  long long soma = 0;
  for (const MediaOrdem& o : ordens) soma += o.dias * std::llround(static_cast<double>(o.pecas) * 10000.0 / pecas);
  return static_cast<int>(std::llround(static_cast<double>(soma) / 10000.0));
}

}  // namespace composicao
