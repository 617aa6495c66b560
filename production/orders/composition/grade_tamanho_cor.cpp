#include "production/orders/composition/grade_tamanho_cor.h"

#include <stdexcept>

#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/texto/numeros.h"

namespace composicao {

namespace {
const QString Separador = QStringLiteral(" - ");

// The variant of a reference with the size and colour code; 0 when none.
int Variante(const QString& referencia, const QString& tamanho, const QString& cor) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from mercador where codbar = $1 and coalesce(codtam, '') = $2"
                     " and coalesce(codpad, '') = $3 order by cod limit 1"),
      {referencia, tamanho, cor});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}

const QString ApagarLinhas = QStringLiteral(
    "delete from commertampad where codmermas in (select cod from mercador where codbar = $1)"
    " and codmersla in (select cod from mercador where codbar = $2)");
}  // namespace

VariantesReferencia LerVariantesReferencia(const QString& referencia) {
  VariantesReferencia v;
  const ResultadoPg t = ExecutarMeu(
      QStringLiteral("select distinct coalesce(codtam, '') from mercador where codbar = $1 order by 1"), {referencia});
  for (int i = 0; i < t.Linhas(); ++i) v.tamanhos << TextoEm(t, i, 0);
  const ResultadoPg c = ExecutarMeu(
      QStringLiteral("select distinct coalesce(m.codpad, ''), coalesce(p.padmer, '') from mercador m"
                     " left join padmer p on p.cod = m.codpad where m.codbar = $1 order by 2, 1"),
      {referencia});
  for (int i = 0; i < c.Linhas(); ++i) v.cores.push_back({TextoEm(c, i, 0), TextoEm(c, i, 1)});
  return v;
}

QStringList InsumosDaGrade(const QString& referenciaProduto) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.codbar, min(i.mer) from commertampad t join mercador p on p.cod = t.codmermas"
                     " join mercador i on i.cod = t.codmersla where p.codbar = $1 group by i.codbar order by 1"),
      {referenciaProduto});
  QStringList entradas;
  for (int i = 0; i < r.Linhas(); ++i) entradas << TextoEm(r, i, 0) + Separador + TextoEm(r, i, 1);
  return entradas;
}

QString ReferenciaDoInsumo(const QString& entrada) { return entrada.section(Separador, 0, 0).trimmed(); }

QString EntradaDoInsumo(const QString& referencia) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select codbar, mer from mercador where codbar = $1 order by cod limit 1"),
                                    {referencia.trimmed()});
  return r.Linhas() ? TextoEm(r, 0, 0) + Separador + TextoEm(r, 0, 1) : QString();
}

GradeTamanhoCor LerGradeTamanhoCor(const QString& referenciaProduto, const QString& referenciaInsumo) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(p.codtam, ''), coalesce(i.codtam, ''), coalesce(p.codpad, ''),"
                     " coalesce(i.codpad, ''), t.qua from commertampad t join mercador p on p.cod = t.codmermas"
                     " join mercador i on i.cod = t.codmersla where p.codbar = $1 and i.codbar = $2 order by t.cod"),
      {referenciaProduto, referenciaInsumo});
  GradeTamanhoCor g;
  for (int l = 0; l < r.Linhas(); ++l) {
    const QString qua = DecimalEm(r, l, 4).Formatar(4, false);
    g.tamanhos[{TextoEm(r, l, 0), TextoEm(r, l, 1)}] = qua;
    g.cores[{TextoEm(r, l, 2), TextoEm(r, l, 3)}] = qua;
  }
  return g;
}

int SalvarGradeTamanhoCor(const QString& referenciaProduto, const QString& referenciaInsumo,
                          const CelulasGrade& tamanhos, const std::set<std::pair<QString, QString>>& cores) {
  for (const auto& [par, texto] : tamanhos)
    if (!texto.trimmed().isEmpty() && !VerificarNumero(texto.trimmed()))
      throw std::invalid_argument("Quantidade inválida na grade de tamanhos: " + texto.toStdString());
  TransacaoGuarda transacao;
  ExecutarMeu(ApagarLinhas, {referenciaProduto, referenciaInsumo});
  int linhas = 0;
  for (const auto& [par, texto] : tamanhos) {
    if (texto.trimmed().isEmpty()) continue;
    for (const auto& [corProduto, corInsumo] : cores) {
      const int produto = Variante(referenciaProduto, par.first, corProduto);
      const int insumo = Variante(referenciaInsumo, par.second, corInsumo);
      if (!produto || !insumo) continue;
      ExecutarMeu(QStringLiteral("insert into commertampad (codmermas, codmersla, qua) values ($1, $2, $3)"),
                  {produto, insumo, QVariant::fromValue(ConverterMoeda(texto))});
      ++linhas;
    }
  }
  transacao.Confirmar();
  return linhas;
}

void ExcluirGradeTamanhoCor(const QString& referenciaProduto, const QString& referenciaInsumo) {
  ExecutarMeu(ApagarLinhas, {referenciaProduto, referenciaInsumo});
}

}  // namespace composicao
