#include "production/planning/planejamento_producao.h"

#include "production/planning/explosao_composicao.h"

QList<QDate> SemanasPlanejamento(const QDate& inicio, const QDate& fim) {
  QList<QDate> semanas;
  if (!inicio.isValid() || !fim.isValid()) return semanas;
  for (QDate d = inicio; d <= fim; d = d.addDays(7)) semanas << d;
  return semanas;
}

QStringList TitulosSugestao(const QDate& inicio, const QDate& fim, const QString& formatoData) {
  QStringList titulos;
  if (!inicio.isValid() || !fim.isValid()) return titulos;
  for (QDate d = inicio.addDays(-7 * kSemanasAntesSugestao); d < fim; d = d.addDays(7))
    titulos << d.toString(formatoData);
  titulos << QString();
  return titulos;
}

int SemanasPrazo(int dias) { return dias <= 0 ? 0 : (dias + 6) / 7; }

namespace {

// The row of a code in a grid of rows in order of first appearance.
class LinhasPorCodigo {
public:
  LinhasPorCodigo(std::vector<LinhaPlanejamento>& linhas, size_t colunas) : linhas_(linhas), colunas_(colunas) {}
  LinhaPlanejamento& Linha(int cod, const QString& codBar, const QString& nome) {
    auto achada = indice_.constFind(cod);
    if (achada != indice_.cend()) return linhas_[*achada];
    indice_.insert(cod, linhas_.size());
    linhas_.push_back({cod, codBar, nome, std::vector<std::optional<Decimal>>(colunas_)});
    return linhas_.back();
  }

private:
  std::vector<LinhaPlanejamento>& linhas_;
  size_t colunas_;
  QHash<int, size_t> indice_;
};

void SomarCelulaPlano(std::optional<Decimal>& celula, const Decimal& v) { celula = celula.value_or(Decimal()) + v; }

Decimal EficienciaCentroPlano(const DadosPlanejamento& d, int codCenCus) {
  const Decimal efi = d.centros.value(codCenCus).efi;
  return efi == Decimal() ? Decimal(1) : efi;
}

void SomarHorasPlano(const DadosPlanejamento& d, LinhasPorCodigo& horas, int produto, size_t semana, const Decimal& q) {
  for (const OperacaoPlanejamento& o : d.operacoes.value(produto)) {
    LinhaPlanejamento& l = horas.Linha(o.codCenCus, QString::number(o.codCenCus), d.centros.value(o.codCenCus).nome);
    SomarCelulaPlano(l.celulas[semana], o.tem * q / EficienciaCentroPlano(d, o.codCenCus));
  }
}

void ProjetarEstoquePlano(const DadosPlanejamento& d, ResultadoPlanejamento& r) {
  for (const LinhaPlanejamento& n : r.necessidade) {
    LinhaPlanejamento e{n.cod, n.codBar, n.nome, std::vector<std::optional<Decimal>>(n.celulas.size())};
    const auto material = d.materiais.constFind(n.cod);
    for (size_t w = 0; w < n.celulas.size(); ++w) {
      const Decimal necessidade = n.celulas[w].value_or(Decimal());
      if (w > 0) e.celulas[w] = e.celulas[w - 1].value_or(Decimal()) - necessidade;
      else if (material != d.materiais.cend()) e.celulas[w] = material->estEst - necessidade;
    }
    r.estoque.push_back(std::move(e));
  }
}

void SugerirComprasPlano(const DadosPlanejamento& d, ResultadoPlanejamento& r) {
  const size_t colunas = std::max<size_t>(r.titulosSugestao.size(), kSemanasAntesSugestao + d.semanas.size());
  for (const LinhaPlanejamento& e : r.estoque) {
    LinhaPlanejamento s{e.cod, e.codBar, e.nome, std::vector<std::optional<Decimal>>(colunas)};
    const auto material = d.materiais.constFind(e.cod);
    if (material != d.materiais.cend() && material->temChe) {
      const int prazo = SemanasPrazo(*material->temChe);
      Decimal sugerido;
      for (size_t w = 0; w < e.celulas.size(); ++w) {
        const Decimal falta = material->estMin - e.celulas[w].value_or(Decimal()) - sugerido;
        if (falta <= Decimal()) continue;
        // A lead time longer than the columns before the plan lands in the first one.
        const int coluna = std::max(0, kSemanasAntesSugestao + int(w) - prazo);
        s.celulas[size_t(coluna)] = falta;
        sugerido += falta;
      }
    }
    r.sugestao.push_back(std::move(s));
  }
}

}  // namespace

ResultadoPlanejamento CalcularPlanejamento(const DadosPlanejamento& d, const QString& formatoData) {
  ResultadoPlanejamento r;
  const size_t semanas = size_t(d.semanas.size());
  LinhasPorCodigo necessidade(r.necessidade, semanas), horas(r.horas, semanas);
  for (size_t w = 0; w < semanas; ++w) {
    for (const ProdutoPlanejado& p : d.produtos) {
      const auto plano = d.planejado.constFind({p.cod, d.semanas[int(w)]});
      if (plano == d.planejado.cend()) continue;
      const Decimal q(*plano);
      SomarHorasPlano(d, horas, p.cod, w, q);
      if (!d.composicoes) continue;
      ExplodirComponentes(*d.composicoes, p.cod, q, 0, [&](const PassoComposicao& passo) {
        const LinhaComposicao& c = *passo.linha;
        SomarCelulaPlano(necessidade.Linha(c.componente, c.refComponente, c.nomeComponente).celulas[w], passo.quantidade);
        SomarHorasPlano(d, horas, c.componente, w, passo.quantidade);
      });
    }
  }
  if (!d.semanas.isEmpty()) r.titulosSugestao = TitulosSugestao(d.semanas.first(), d.fim, formatoData);
  ProjetarEstoquePlano(d, r);
  SugerirComprasPlano(d, r);
  return r;
}
