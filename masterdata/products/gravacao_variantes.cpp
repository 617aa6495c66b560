#include "masterdata/products/gravacao_variantes.h"

#include <QStringList>

#include "business/custo.h"
#include "business/sql_meu.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/identificador.h"
#include "foundation/db/valor.h"
#include "foundation/geral/transacao.h"
#include "masterdata/prices/tabela_preco.h"
#include "masterdata/products/estoque_referencia.h"

namespace {
// The product's columns a variant copies: those of mercador it has values
// for, but the ones each variant keeps its own.
QStringList ColunasCopiadasVariante(const ProdutoPostado& p) {
  static const QStringList proprias{"cod", "estest", "estatu", "filtro", "codean", "codtam", "gra", "codpad",
                                    "valcus", "pesliq", "ativo"};
  QStringList colunas;
  const std::optional<InfoTabela> info = LerTabela(*Conexao, QStringLiteral("mercador"));
  if (!info) return colunas;
  for (const ColunaCatalogo& c : info->colunas)
    if (!proprias.contains(c.nome) && p.campos.contains(c.nome)) colunas << c.nome;
  return colunas;
}

QVariant OpcionalVariante(const std::optional<Decimal>& v, const QVariant& padrao) {
  return v ? QVariant(v->TextoSimples()) : padrao;
}

QVariant TextoOuNuloVariante(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// The value a column takes, bound as the server's text.
QVariant ValorColunaVariante(const QVariant& v) {
  const Valor texto = ValorDeVariant(v);
  return texto ? QVariant(*texto) : QVariant();
}

// The variant of the stored reference with the loaded colour and size.
std::optional<int> AcharVariante(const QString& referencia, const QString& codPad, const QString& codTam) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from mercador where codbar = $1 and coalesce(codpad, '') = $2 "
                     "and coalesce(codtam, '') = $3 order by cod limit 1"),
      {referencia, codPad, codTam});
  if (!r.Linhas()) return std::nullopt;
  return InteiroEm(r, 0, 0);
}

void EscreverVariante(const ProdutoPostado& p, const QStringList& colunas, std::optional<int> cod,
                      const TamanhoVariante& t, const CorVariante& c) {
  QStringList nomes;
  QVariantList valores;
  for (const QString& col : colunas) {
    nomes << Aspas(col);
    valores << ValorColunaVariante(p.campos.value(col));
  }
  const QVariant ativo = p.campos.value(QStringLiteral("ativo"));
  // A size left without its own cost or weight takes the product's.
  const QVariant custoProduto = ValorColunaVariante(p.campos.value(QStringLiteral("valcus")));
  const QVariant pesoProduto = ValorColunaVariante(p.campos.value(QStringLiteral("pesliq")));
  nomes << QStringLiteral("ativo") << QStringLiteral("codtam") << QStringLiteral("gra") << QStringLiteral("codpad")
        << QStringLiteral("valcus") << QStringLiteral("pesliq") << QStringLiteral("filtro");
  valores << (ativo.isNull() || ativo.toString().isEmpty() ? QVariant(1) : ValorColunaVariante(ativo))
          << TextoOuNuloVariante(t.CodTam) << (t.Gra ? QVariant(*t.Gra) : QVariant())
          << TextoOuNuloVariante(c.CodPad)
          << (p.custoPorTamanho ? OpcionalVariante(t.ValCus, custoProduto) : custoProduto)
          << (p.pesoPorTamanho ? OpcionalVariante(t.PesLiq, pesoProduto) : pesoProduto)
          << 1;
  QStringList marcas;
  for (int i = 1; i <= nomes.size(); ++i) marcas << QStringLiteral("$%1").arg(i);
  if (cod) {
    QStringList sets;
    for (int i = 0; i < nomes.size(); ++i) sets << nomes[i] + QStringLiteral(" = ") + marcas[i];
    valores << *cod;
    ExecutarMeu(QStringLiteral("update mercador set ") + sets.join(QStringLiteral(", ")) +
                    QStringLiteral(" where cod = $%1").arg(valores.size()),
                valores);
  } else {
    ExecutarMeu(QStringLiteral("insert into mercador (") + nomes.join(QStringLiteral(", ")) +
                    QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) + u')',
                valores);
  }
}
}  // namespace

LinhaPropria GravarVariantesProduto(const ProdutoPostado& p) {
  TransacaoProcedimento transacao;
  const QStringList colunas = ColunasCopiadasVariante(p);
  const std::vector<TamanhoVariante> tamanhos = p.tamanhos.empty() ? std::vector<TamanhoVariante>(1) : p.tamanhos;
  const std::vector<CorVariante> cores = p.cores.empty() ? std::vector<CorVariante>(1) : p.cores;
  LinhaPropria propria;
  bool primeira = p.cod == 0;
  for (const TamanhoVariante& t : tamanhos)
    for (const CorVariante& c : cores) {
      auto tomarPropria = [&] {
        propria.CodTam = t.CodTam;
        propria.CodPad = c.CodPad;
        if (p.custoPorTamanho) propria.ValCus = t.ValCus;
      };
      if (primeira) {
        primeira = false;
        tomarPropria();
        propria.Gra = t.Gra;
        if (p.pesoPorTamanho) propria.PesLiq = t.PesLiq;
        propria.filtro = 0;
        continue;
      }
      const std::optional<int> achado = p.cod == 0 && p.referenciaGravada.isEmpty()
                                            ? std::nullopt
                                            : AcharVariante(p.referenciaGravada, c.CodPadCarregado, t.CodTamCarregado);
      if (achado && *achado == p.cod) {
        tomarPropria();
        continue;
      }
      EscreverVariante(p, colunas, achado, t, c);
    }
  transacao.Confirmar();
  return propria;
}

bool ConcluirPostagemProduto(const QString& referencia, int cod, const Decimal& custo, const Decimal& custoAnterior,
                             bool mesmoPrecoDaGrade) {
  TransacaoProcedimento transacao;
  CriarLinhasEstoqueReferencia(referencia);
  const bool margemIncorreta = InserirMercadoriaTabelasPreco(referencia, mesmoPrecoDaGrade).margemIncorreta;
  if (custo != custoAnterior) GravarHistoricoCusto(cod, custo.ParaDouble());
  transacao.Confirmar();
  return margemIncorreta;
}

ResultadoPostagemProduto PostarProduto(const ProdutoPostado& produto,
                                       const std::function<int(const LinhaPropria&)>& gravarPropria,
                                       bool mesmoPrecoDaGrade, const Decimal& custoAnterior) {
  TransacaoGuarda transacao;
  ResultadoPostagemProduto feito;
  const LinhaPropria propria = GravarVariantesProduto(produto);
  feito.cod = gravarPropria(propria);
  const Decimal custo = propria.ValCus.value_or(
      Decimal::LerSimples(produto.campos.value(QStringLiteral("valcus")).toString()).value_or(Decimal()));
  feito.margemIncorreta =
      ConcluirPostagemProduto(produto.campos.value(QStringLiteral("codbar")).toString().trimmed(), feito.cod, custo,
                              custoAnterior, mesmoPrecoDaGrade);
  transacao.Confirmar();
  return feito;
}
