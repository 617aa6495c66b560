#include "masterdata/prices/lista_precos.h"

#include <QHash>
#include <algorithm>

#include "foundation/texto/formato_n.h"
#include "masterdata/prices/preco.h"

namespace {
bool SelecionadoListaPrecos(const ItemListaPrecos& i, const OpcoesListaPrecos& o) {
  if (!o.primeira.isEmpty()) {
    if (i.Mer < o.primeira) return false;
    if (!o.ultima.isEmpty() && i.Mer > o.ultima) return false;
  }
  if (o.secao && *o.secao != i.CodSecMer) return false;
  return !o.apenasComEstoque || i.EstEst > Decimal();
}

QString PrecoListaPrecos(const ItemListaPrecos& i, const OpcoesListaPrecos& o) {
  const Decimal promocao = o.trocarPorPromocao ? i.ValPro : Decimal();
  const Decimal preco = PrecoEfetivoTabela(i.ValVen, promocao, o.reajuste);
  return FormatoF2(static_cast<long double>(preco.Bruto()) / Decimal::Escala).rightJustified(15);
}

// The section part (30 characters of the name or 5 digits of the code)
// and the sub-section's 5 digits, zeros when not shown.
QString PrefixoListaPrecos(const ItemListaPrecos& i, const OpcoesListaPrecos& o) {
  QString secao = QStringLiteral("00000");
  if (o.exibirSecao)
    secao = o.secaoPorDescricao ? i.SecMer.left(30).leftJustified(30, u'0')
                                : QString::number(i.CodSecMer).rightJustified(5, u'0');
  const QString subSecao =
      o.exibirSubSecao ? QString::number(i.CodSubSecMer).rightJustified(5, u'0') : QStringLiteral("00000");
  return secao + subSecao;
}

// A line whose group key, size and price equal the line above's joins it:
// the one above loses its colour and, between two references, shows the
// group key.
void JuntarListaPrecos(std::vector<LinhaListaPrecos>& linhas) {
  std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaListaPrecos& a, const LinhaListaPrecos& b) {
    return std::tie(a.grupo, a.item.CodTam, a.preco) < std::tie(b.grupo, b.item.CodTam, b.preco);
  });
  std::vector<LinhaListaPrecos> juntas;
  for (LinhaListaPrecos& l : linhas) {
    if (!juntas.empty()) {
      LinhaListaPrecos& acima = juntas.back();
      if (acima.grupo == l.grupo && acima.item.CodTam == l.item.CodTam && acima.preco == l.preco) {
        acima.item.CodPad.clear();
        acima.item.Pad.clear();
        if (acima.item.CodBar != l.item.CodBar) acima.item.CodBar = acima.grupo;
        continue;
      }
    }
    juntas.push_back(std::move(l));
  }
  linhas = std::move(juntas);
}
// The lines of one reference, colour and price become the first of them,
// listing the sizes of all in the size order (at most 100 characters).
void PivotarTamanhosListaPrecos(std::vector<LinhaListaPrecos>& linhas, const QStringList& ordem) {
  QHash<QString, int> posicao;
  for (const QString& t : ordem) posicao.insert(t, static_cast<int>(posicao.size()));
  QHash<QString, std::size_t> linhaDaChave;
  std::vector<LinhaListaPrecos> pivotadas;
  std::vector<QStringList> tamanhos;
  for (LinhaListaPrecos& l : linhas) {
    const QString chave = l.item.CodBar + u'|' + l.item.CodPad + u'|' + l.preco;
    auto it = linhaDaChave.constFind(chave);
    if (it == linhaDaChave.cend()) {
      it = linhaDaChave.insert(chave, pivotadas.size());
      pivotadas.push_back(l);
      tamanhos.emplace_back();
    }
    const QString& tam = l.item.CodTam;
    if (tam.isEmpty() || tamanhos[*it].contains(tam)) continue;
    if (!posicao.contains(tam)) posicao.insert(tam, static_cast<int>(posicao.size()));
    tamanhos[*it] << tam;
  }
  for (std::size_t i = 0; i < pivotadas.size(); ++i) {
    QStringList& t = tamanhos[i];
    std::sort(t.begin(), t.end(), [&](const QString& a, const QString& b) { return posicao[a] < posicao[b]; });
    pivotadas[i].tamanhos = t.join(u' ').left(100);
  }
  linhas = std::move(pivotadas);
}
}  // namespace

std::vector<LinhaListaPrecos> MontarLinhasListaPrecos(const std::vector<ItemListaPrecos>& itens,
                                                      const OpcoesListaPrecos& opcoes) {
  std::vector<LinhaListaPrecos> linhas;
  for (const ItemListaPrecos& i : itens) {
    if (!SelecionadoListaPrecos(i, opcoes)) continue;
    LinhaListaPrecos l{i, opcoes.caracteresGrupo > 0 ? i.CodBar.left(opcoes.caracteresGrupo) : i.CodBar,
                       PrecoListaPrecos(i, opcoes), QString()};
    linhas.push_back(std::move(l));
  }
  JuntarListaPrecos(linhas);
  if (opcoes.tamanhos) PivotarTamanhosListaPrecos(linhas, *opcoes.tamanhos);
  auto chave = [&](const LinhaListaPrecos& l) {
    return PrefixoListaPrecos(l.item, opcoes) + (opcoes.porDescricao ? l.item.Mer : l.item.CodBar);
  };
  std::stable_sort(linhas.begin(), linhas.end(),
                   [&](const LinhaListaPrecos& a, const LinhaListaPrecos& b) { return chave(a) < chave(b); });
  return linhas;
}
