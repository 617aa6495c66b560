#include "masterdata/prices/tabela_preco.h"

#include <QStringList>
#include <QVariantList>

#include "business/filtro_faixa.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "masterdata/prices/preco.h"

namespace {
QVariant ValorItemTabPre(const std::optional<Decimal>& v) { return v ? QVariant(v->TextoSimples()) : QVariant(); }

// The conditions of the selection, their values bound from $2 on.
QString CondicoesTabPre(const FiltroProdutosTabela& filtro, QVariantList& valores) {
  QStringList condicoes;
  const QString faixa = MontarFiltroFaixa(QStringLiteral("Upper(mercador.codbar)"), filtro.referencias.toUpper());
  if (!faixa.isEmpty()) condicoes << faixa;
  auto codigo = [&](const char* coluna, const std::optional<int>& valor) {
    if (!valor) return;
    valores << *valor;
    condicoes << QStringLiteral("mercador.%1 = $%2").arg(QLatin1String(coluna)).arg(valores.size());
  };
  codigo("codsecmer", filtro.codSecMer);
  codigo("codsubsecmer", filtro.codSubSecMer);
  codigo("codmar", filtro.codMar);
  return condicoes.isEmpty() ? QString() : QStringLiteral(" and ") + condicoes.join(QStringLiteral(" and "));
}
}  // namespace

int AdicionarProdutosTabela(int codTabPre, const FiltroProdutosTabela& filtro) {
  QVariantList valores{codTabPre};
  const QString condicoes = CondicoesTabPre(filtro, valores);
  const ResultadoPg tabela = ExecutarMeu(QStringLiteral("select porluc from tabpre where cod = $1"), {codTabPre});
  const Decimal porLuc = tabela.Linhas() ? DecimalEm(tabela, 0, 0) : Decimal();
  const int modo = ModoLucroSobreVenda();
  const ResultadoPg novos = ExecutarMeu(
      QStringLiteral("select mercador.cod, mercador.valcus from mercador where not exists (select 1 from itetabpr i "
                     "where i.codtabpre = $1 and i.codmer = mercador.cod)") +
          condicoes + QStringLiteral(" order by mercador.cod"),
      valores);
  TransacaoGuarda transacao;
  for (int l = 0; l < novos.Linhas(); ++l) {
    const std::optional<Decimal> preco = PrecoPeloCusto(DecimalEm(novos, l, 1), porLuc, modo);
    ExecutarMeu(QStringLiteral("insert into itetabpr (codtabpre, codmer, valven) values ($1, $2, $3)"),
                {codTabPre, InteiroEm(novos, l, 0), ValorItemTabPre(preco)});
  }
  transacao.Confirmar();
  return novos.Linhas();
}

int GravarPrecoItemTabela(int codTabPre, int codMer, const PrecoItemTabela& preco, bool mesmaReferenciaEGrade) {
  const QVariantList valores{codTabPre,
                             codMer,
                             ValorItemTabPre(preco.ValVen),
                             ValorItemTabPre(preco.PorCom),
                             ValorItemTabPre(preco.ValPro)};
  const QString itens =
      mesmaReferenciaEGrade
          ? QStringLiteral("codmer in (select v.cod from mercador v join mercador m on m.cod = $2 "
                           "where v.codbar is not distinct from m.codbar and v.gra is not distinct from m.gra)")
          : QStringLiteral("codmer = $2");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("update itetabpr set valven = $3, porcom = $4, valpro = $5 where codtabpre = $1 and ") + itens,
      valores);
  return static_cast<int>(r.Afetadas());
}

void ExcluirItemTabela(int codTabPre, int codMer) {
  ExecutarMeu(QStringLiteral("delete from itetabpr where codtabpre = $1 and codmer = $2"), {codTabPre, codMer});
}

namespace {
// The one price the reference's variants of the grade have in the table; 0
// for several or none.
Decimal PrecoUnicoDaGradeTabPre(const QString& referencia, int tabela, const QString& gra) {
  QVariantList valores{referencia, tabela};
  QString sql = QStringLiteral(
      "select distinct i.valven from mercador m join itetabpr i on i.codmer = m.cod "
      "where m.codbar = $1 and i.codtabpre = $2");
  if (!gra.isEmpty()) {
    valores << gra.toInt();
    sql += QStringLiteral(" and m.gra = $3");
  }
  const ResultadoPg r = ExecutarMeu(sql, valores);
  return r.Linhas() == 1 ? DecimalEm(r, 0, 0) : Decimal();
}
}  // namespace

EntradaTabelasPreco InserirMercadoriaTabelasPreco(const QString& referencia, bool mesmoPrecoDaGrade) {
  EntradaTabelasPreco feito;
  const int modo = ModoLucroSobreVenda();
  TransacaoProcedimento transacao;
  const ResultadoPg tabelas =
      ExecutarMeu(QStringLiteral("select cod, porluc from tabpre where insnovmer = 1 order by cod"));
  for (int t = 0; t < tabelas.Linhas(); ++t) {
    const int tabela = InteiroEm(tabelas, t, 0);
    const Decimal porLuc = DecimalEm(tabelas, t, 1);
    const ResultadoPg novos = ExecutarMeu(
        QStringLiteral("select m.cod, m.gra, m.valcus from mercador m where m.codbar = $1 and not exists "
                       "(select 1 from itetabpr i where i.codtabpre = $2 and i.codmer = m.cod) order by m.cod"),
        {referencia, tabela});
    for (int l = 0; l < novos.Linhas(); ++l) {
      Decimal preco;
      const Decimal custo = DecimalEm(novos, l, 2);
      if (mesmoPrecoDaGrade) {
        preco = PrecoUnicoDaGradeTabPre(referencia, tabela, TextoEm(novos, l, 1));
      } else if (porLuc != Decimal() && custo > Decimal()) {
        if (modo == 1 && porLuc >= Decimal(100)) feito.margemIncorreta = true;
        preco = PrecoPeloCusto(custo, porLuc, modo).value_or(Decimal());
      }
      ExecutarMeu(QStringLiteral("insert into itetabpr (codtabpre, codmer, valven) values ($1, $2, $3)"),
                  {tabela, InteiroEm(novos, l, 0), preco.TextoSimples()});
      ++feito.inseridos;
    }
  }
  transacao.Confirmar();
  return feito;
}

void AvisarMargemTabelaIncorreta() {
  ExibirMensagem(QStringLiteral("Margem Lucro: incorreto"),
                 QStringLiteral("Esse valor tem que ser menor que 100, caso tenha dúvidas sobre esse entre em contato "
                                "com um consultor"),
                 1, 1);
}

int AdicionarReferenciaTabela(int codTabPre, const QString& referencia) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into itetabpr (codtabpre, codmer) select $1, m.cod from mercador m where m.codbar = $2 "
                     "and not exists (select 1 from itetabpr i where i.codtabpre = $1 and i.codmer = m.cod)"),
      {codTabPre, referencia});
  return static_cast<int>(r.Afetadas());
}
