#include "inventory/queries/grade_relmer.h"

#include <QHash>
#include <algorithm>

#include "business/grade_tamanhos.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/grades.h"

namespace {

// What makes two products one print row.
struct ChaveLinhaRelMer {
  QString chave, referencia, cor;  // chave empty unless the key is part of the reference
  Decimal custo, venda;            // at two decimals
  bool operator==(const ChaveLinhaRelMer&) const = default;
};

size_t qHash(const ChaveLinhaRelMer& k, size_t semente = 0) {
  return qHashMulti(semente, k.chave, k.referencia, k.cor, k.custo.Bruto(), k.venda.Bruto());
}

// The size columns, found by title without scanning.
struct ColunasTamanhoRelMer {
  QStringList titulos;
  QHash<QString, int> porTitulo;
  int Coluna(const QString& titulo) {
    const auto achada = porTitulo.constFind(titulo);
    if (achada != porTitulo.cend()) return *achada;
    titulos << titulo;
    return *porTitulo.insert(titulo, int(titulos.size()) - 1);
  }
};

// The merge-key rows of each key, in order, and the Destino row where the
// search for a product starts.
struct BuscaLinhasRelMer {
  QHash<ChaveLinhaRelMer, std::vector<int>> porChave;
  int ultima = -1;

  int Linha(const GradeImpressaoRelMer& g, const ChaveLinhaRelMer& k) const {
    const auto achadas = porChave.constFind(k);
    if (achadas == porChave.cend()) return -1;
    const int inicio = Inicio(g, k);
    const auto l = std::lower_bound(achadas->begin(), achadas->end(), inicio);
    return l == achadas->end() ? -1 : *l;
  }
  int Inicio(const GradeImpressaoRelMer& g, const ChaveLinhaRelMer& k) const {
    const auto mesma = [&](int l) {
      const LinhaImpressaoRelMer& linha = g.linhas[std::size_t(l)];
      return linha.referencia == k.referencia && (k.chave.isEmpty() || linha.chave == k.chave);
    };
    if (ultima < 0 || (k.referencia.isEmpty() && k.chave.isEmpty()) || !mesma(ultima)) return 0;
    int inicio = ultima;
    while (inicio > 0 && mesma(inicio - 1)) --inicio;
    return inicio;
  }
};

LinhaImpressaoRelMer NovaLinha(const ProdutoRelMer& p) {
  LinhaImpressaoRelMer linha;
  linha.cod = p.cod, linha.chave = p.chave, linha.referencia = p.referencia, linha.descricao = p.descricao;
  linha.cor = p.cor, linha.custo = p.custo, linha.venda = p.venda.value_or(Decimal());
  return linha;
}

void Somar(LinhaImpressaoRelMer& linha, int coluna, const ProdutoRelMer& p) {
  if (linha.tamanhos.size() <= std::size_t(coluna)) linha.tamanhos.resize(std::size_t(coluna) + 1);
  std::optional<Decimal>& tamanho = linha.tamanhos[std::size_t(coluna)];
  tamanho = tamanho.value_or(Decimal()) + p.estoque;
  linha.estoque += p.estoque;
  linha.totalCusto = ArredondarValor(linha.totalCusto + p.estoque * p.custo);
  linha.totalVenda = ArredondarValor(linha.totalVenda + p.estoque * p.venda.value_or(Decimal()));
}

void RemoverTamanhosVazios(GradeImpressaoRelMer& g) {
  std::vector<bool> usada(std::size_t(g.tamanhos.size()), false);
  for (const LinhaImpressaoRelMer& l : g.linhas)
    for (std::size_t c = 0; c < l.tamanhos.size(); ++c) usada[c] = usada[c] || l.tamanhos[c].has_value();
  QStringList titulos;
  for (std::size_t c = 0; c < usada.size(); ++c)
    if (usada[c]) titulos << g.tamanhos[qsizetype(c)];
  for (LinhaImpressaoRelMer& l : g.linhas) {
    l.tamanhos.resize(usada.size());
    std::size_t destino = 0;
    for (std::size_t c = 0; c < usada.size(); ++c)
      if (usada[c]) l.tamanhos[destino++] = l.tamanhos[c];
    l.tamanhos.resize(destino);
  }
  g.tamanhos = titulos;
}

}  // namespace

GradeImpressaoRelMer GerarGradeRelMer(const std::vector<ProdutoRelMer>& produtos, bool chaveNaReferencia) {
  GradeImpressaoRelMer g;
  ColunasTamanhoRelMer colunas;
  for (const QString& tam : TamanhosCadastrados()) colunas.Coluna(tam);
  BuscaLinhasRelMer busca;
  for (const ProdutoRelMer& p : produtos) {
    const ChaveLinhaRelMer k{chaveNaReferencia ? p.chave : QString(), p.referencia, p.cor, p.custo.Arredondar(2),
                             p.venda.value_or(Decimal()).Arredondar(2)};
    int l = busca.Linha(g, k);
    if (l < 0) {
      l = int(g.linhas.size());
      g.linhas.push_back(NovaLinha(p));
      busca.porChave[k].push_back(l);
    }
    Somar(g.linhas[std::size_t(l)], colunas.Coluna(p.tamanho), p);
    busca.ultima = l;
  }
  g.tamanhos = colunas.titulos;
  RemoverTamanhosVazios(g);
  return g;
}

void OrdenarGradeRelMer(GradeImpressaoRelMer& grade, bool porDescricao) {
  // The product code is unique per row: the order never reads further.
  std::vector<std::pair<QString, std::size_t>> chaves;
  chaves.reserve(grade.linhas.size());
  for (std::size_t l = 0; l < grade.linhas.size(); ++l) {
    const LinhaImpressaoRelMer& linha = grade.linhas[l];
    const QString coluna = linha.chave + (porDescricao ? linha.descricao : linha.referencia);
    chaves.push_back({ParteDaChave(coluna) + u'|' + QString::number(linha.cod) + u'|', l});
  }
  std::stable_sort(chaves.begin(), chaves.end(), [](const auto& a, const auto& b) {
    return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
  });
  std::vector<LinhaImpressaoRelMer> ordenadas;
  ordenadas.reserve(grade.linhas.size());
  for (const auto& c : chaves) ordenadas.push_back(std::move(grade.linhas[c.second]));
  grade.linhas = std::move(ordenadas);
}

Decimal UnidadesTamanho(const std::optional<Decimal>& quantidade) {
  return quantidade ? quantidade->Arredondar(0) : Decimal();
}
