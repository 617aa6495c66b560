#include "masterdata/prices/custo_recalculo.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"

namespace {
// Each product's write (its row or its variants) is one transaction of the
// given connection.
class TransacaoRecalculo {
public:
  explicit TransacaoRecalculo(TConexao& c) : c_(c) { c_.StartTransaction(); }
  ~TransacaoRecalculo() {
    if (!feita_) c_.Rollback();
  }
  void Confirmar() {
    c_.Commit();
    feita_ = true;
  }

private:
  TConexao& c_;
  bool feita_ = false;
};

Decimal DecimalRecalculo(const ResultadoPg& r, int l, int col) {
  if (r.Nulo(l, col)) return Decimal();
  return Decimal::LerSimples(r.Texto(l, col).trimmed()).value_or(Decimal());
}

Valor TextoRecalculo(int v) { return QString::number(v); }

// numerador / denominador in units of the fourth decimal, a tie going to
// the even unit: a cost is a sum of many such products, and rounding every
// tie up would push the total up.
Decimal ArredondadoParRecalculo(__int128 numerador, __int128 denominador) {
  if (denominador < 0) numerador = -numerador, denominador = -denominador;
  __int128 inteiro = numerador / denominador;
  const __int128 resto = numerador % denominador;
  const __int128 dobro = 2 * (resto < 0 ? -resto : resto);
  if (dobro > denominador || (dobro == denominador && inteiro % 2 != 0)) inteiro += numerador < 0 ? -1 : 1;
  if (inteiro > std::numeric_limits<std::int64_t>::max() || inteiro < std::numeric_limits<std::int64_t>::min())
    throw std::overflow_error("valor fora do limite no recálculo de custo");
  return Decimal::DeBruto(static_cast<std::int64_t>(inteiro));
}

Decimal ProdutoRecalculo(const Decimal& a, const Decimal& b) {
  return ArredondadoParRecalculo(static_cast<__int128>(a.Bruto()) * b.Bruto(), Decimal::Escala);
}

// b is never zero here (an efficiency of zero counts as one).
Decimal QuocienteRecalculo(const Decimal& a, const Decimal& b) {
  return ArredondadoParRecalculo(static_cast<__int128>(a.Bruto()) * Decimal::Escala, b.Bruto());
}
}  // namespace

RecalculoCusto::RecalculoCusto(TConexao& conexao, bool variantes) : c_(conexao), variantes_(variantes) {}

void RecalculoCusto::Processar(int codMer) {
  const ResultadoPg usuarios = ExecutarPg(
      c_, QStringLiteral("select codmermas from commer where codmersla = $1 order by cod"), {TextoRecalculo(codMer)});
  std::vector<int> caminho;
  Recalcular(codMer, caminho);
  for (int l = 0; l < usuarios.Linhas(); ++l) {
    caminho.clear();
    Recalcular(usuarios.Texto(l, 0).toInt(), caminho);
  }
}

bool RecalculoCusto::Recalcular(int codMer, std::vector<int>& caminho) {
  if (std::find(caminho.begin(), caminho.end(), codMer) != caminho.end()) {
    // One text per cycle whichever product it was entered by: it starts at
    // its smallest code.
    std::vector<int> ciclo(std::find(caminho.begin(), caminho.end(), codMer), caminho.end());
    std::rotate(ciclo.begin(), std::min_element(ciclo.begin(), ciclo.end()), ciclo.end());
    ciclo.push_back(ciclo.front());
    QStringList texto;
    for (int c : ciclo) texto << QString::number(c);
    const QString chave = texto.join(QStringLiteral(" > "));
    if (!ciclos_.contains(chave)) ciclos_ << chave;
    return false;
  }
  caminho.push_back(codMer);
  bool semCiclo = true;
  const ResultadoPg componentes = ExecutarPg(
      c_, QStringLiteral("select codmersla from commer where codmermas = $1 order by cod"), {TextoRecalculo(codMer)});
  for (int l = 0; l < componentes.Linhas(); ++l) {
    if (componentes.Nulo(l, 0)) continue;
    semCiclo = Recalcular(componentes.Texto(l, 0).toInt(), caminho) && semCiclo;
  }
  caminho.pop_back();

  const ResultadoPg produto =
      ExecutarPg(c_, QStringLiteral("select codbar from mercador where cod = $1"), {TextoRecalculo(codMer)});
  if (produto.Linhas() == 0) return semCiclo;
  int linhasMaterial = 0, linhasOperacao = 0;
  Decimal total = Material(codMer, linhasMaterial);
  total += Operacoes(codMer, linhasOperacao);
  const bool composto = linhasMaterial > 0 || linhasOperacao > 0;
  if (variantes_) {
    GravarVariantes(produto.Texto(0, 0), total, composto);
  } else if (GravarProduto(codMer, total, composto) && semCiclo) {
    enfileirados_.push_back(codMer);
  }
  return semCiclo;
}

// A component with a composition of its own counts with its calculated
// cost, any other with its cost.
Decimal RecalculoCusto::Material(int codMer, int& linhas) {
  const ResultadoPg r = ExecutarPg(
      c_,
      QStringLiteral("select c.qua, case when exists (select 1 from commer x where x.codmermas = c.codmersla) "
                     "then m.valcuscal else m.valcus end from commer c left join mercador m on m.cod = c.codmersla "
                     "where c.codmermas = $1 order by c.cod"),
      {TextoRecalculo(codMer)});
  linhas = r.Linhas();
  Decimal total;
  for (int l = 0; l < r.Linhas(); ++l) total += ProdutoRecalculo(DecimalRecalculo(r, l, 0), DecimalRecalculo(r, l, 1));
  return total;
}

// An hourly value counts for its time over the efficiency (0 or none read
// as 1); a unit value counts as it is.
Decimal RecalculoCusto::Operacoes(int codMer, int& linhas) {
  const ResultadoPg r = ExecutarPg(
      c_,
      QStringLiteral("select opeprome.tem, cencus.valhor, cencus.efi, opeprome.valuni from opeprome "
                     "left join cencus on cencus.cod = opeprome.codcencus where opeprome.codmerpro = $1 "
                     "order by opeprome.cod"),
      {TextoRecalculo(codMer)});
  linhas = r.Linhas();
  Decimal total;
  for (int l = 0; l < r.Linhas(); ++l) {
    if (!r.Nulo(l, 1)) {
      Decimal efi = DecimalRecalculo(r, l, 2);
      if (efi == Decimal()) efi = Decimal(1);
      total += QuocienteRecalculo(ProdutoRecalculo(DecimalRecalculo(r, l, 1), DecimalRecalculo(r, l, 0)), efi);
    }
    if (!r.Nulo(l, 3)) total += DecimalRecalculo(r, l, 3);
  }
  return total;
}

Decimal RecalculoCusto::ParteVariante(const QString& tabela, const QString& campo, const QString& valor,
                                      const QString& referencia) {
  // tabela and campo are the program's own names (commertam/codtam,
  // commerpad/codpad); the values are bound.
  const QString condicao = valor.isEmpty() ? QStringLiteral("mercador.") + campo + QStringLiteral(" is null")
                                           : QStringLiteral("trim(mercador.") + campo + QStringLiteral(") = $2");
  const QString sql = QStringLiteral("select p.qua, componente.valcus from ") + tabela +
                      QStringLiteral(" p left join mercador on mercador.cod = p.codmermas "
                                     "left join mercador componente on componente.cod = p.codmersla "
                                     "where trim(mercador.codbar) = $1 and ") +
                      condicao;
  std::vector<Valor> parametros{referencia.trimmed()};
  if (!valor.isEmpty()) parametros.push_back(valor.trimmed());
  const ResultadoPg r = ExecutarPg(c_, sql, parametros);
  Decimal soma;
  for (int l = 0; l < r.Linhas(); ++l) soma += ProdutoRecalculo(DecimalRecalculo(r, l, 0), DecimalRecalculo(r, l, 1));
  return soma;
}

// True when the row was written.
bool RecalculoCusto::GravarProduto(int codMer, const Decimal& total, bool composto) {
  const ResultadoPg r = ExecutarPg(
      c_, QStringLiteral("select round(valcuscal, 4), round(valcus, 4) from mercador where cod = $1"),
      {TextoRecalculo(codMer)});
  if (r.Linhas() == 0) return false;
  const bool igual = !r.Nulo(0, 0) && !r.Nulo(0, 1) && DecimalRecalculo(r, 0, 0) == total &&
                     DecimalRecalculo(r, 0, 1) == total;
  if (igual || !composto) return false;
  TransacaoRecalculo t(c_);
  ExecutarPg(c_, QStringLiteral("update mercador set valcuscal = $1, valcus = $1 where cod = $2"),
             {total.TextoSimples(), TextoRecalculo(codMer)});
  t.Confirmar();
  return true;
}

void RecalculoCusto::GravarVariantes(const QString& referencia, const Decimal& total, bool composto) {
  if (!composto) return;
  const ResultadoPg r = ExecutarPg(
      c_,
      QStringLiteral("select cod, codtam, codpad, round(valcuscal, 4), round(valcus, 4) from mercador "
                     "where trim(codbar) = $1 order by cod"),
      {referencia.trimmed()});
  TransacaoRecalculo t(c_);
  for (int l = 0; l < r.Linhas(); ++l) {
    const Decimal variante = total +
                             ParteVariante(QStringLiteral("commertam"), QStringLiteral("codtam"),
                                           r.Texto(l, 1).trimmed(), referencia) +
                             ParteVariante(QStringLiteral("commerpad"), QStringLiteral("codpad"),
                                           r.Texto(l, 2).trimmed(), referencia);
    if (!r.Nulo(l, 3) && !r.Nulo(l, 4) && DecimalRecalculo(r, l, 3) == variante &&
        DecimalRecalculo(r, l, 4) == variante)
      continue;
    ExecutarPg(c_, QStringLiteral("update mercador set valcuscal = $1, valcus = $1 where cod = $2"),
               {variante.TextoSimples(), r.Texto(l, 0)});
  }
  t.Confirmar();
}
