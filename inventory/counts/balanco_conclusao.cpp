// The conclusion of a count and its reversal.  Both post set-based: the
// stock rows move as BaixarEstoqueItem moves them (a missing row starts at
// zero, then takes the movement), so the number of statements does not grow
// with the products.  A missing row made meanwhile by a sale at another
// workstation is taken as it is (the insert gives way, the update reads it
// again).  Rows are taken in product order, as a sale takes them, and a
// transaction the server still aborts for a deadlock runs once more.
#include <QStringList>

#include "business/conflito_estacoes.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "inventory/counts/balanco.h"
#include "masterdata/products/conferencia_estoque.h"

namespace {

const QString kNaoEstornar = QStringLiteral("Não pode estornar último balanço");

// The order in which the conclusion checks a partial count's readings.
constexpr CampoFiltro kOrdemConclusao[] = {CampoFiltro::Estacao, CampoFiltro::Genero, CampoFiltro::SubSecao,
                                           CampoFiltro::Secao, CampoFiltro::Colecao};

// "m.<column> = any($n)" for each filter given (columns from the fixed
// table of filters, values bound); "true" for the whole shop.
QString CondicaoProdutos(const FiltroBalanco& filtro, QVariantList& valores) {
  QStringList partes;
  for (CampoFiltro c : kOrdemConclusao) {
    const QString texto = TextoFiltro(filtro, c).trimmed();
    if (texto.isEmpty() || !CampoFiltroExiste(c)) continue;
    valores << VetorInteirosDigitados(texto);
    partes << QStringLiteral("m.") + ColunaFiltro(c) + QStringLiteral(" = any($") + QString::number(valores.size()) +
                  QStringLiteral("::integer[])");
  }
  return partes.isEmpty() ? QStringLiteral("true") : partes.join(QStringLiteral(" and "));
}

// The first reading (by its order) whose product exists and is outside
// the partial filter: its product and the field it fails; 0 when none.
int PrimeiraLeituraForaDoFiltro(int codBal, const FiltroBalanco& filtro, CampoFiltro& campo) {
  if (!filtro.Parcial()) return 0;
  for (CampoFiltro c : kOrdemConclusao) {
    const QString texto = TextoFiltro(filtro, c).trimmed();
    if (texto.isEmpty() || !CampoFiltroExiste(c)) continue;
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select i.codmer from itebal i join mercador m on m.cod = i.codmer where i.codbal = $1 "
                       "and not coalesce(m.") +
            ColunaFiltro(c) + QStringLiteral(" = any($2::integer[]), false) order by i.cod limit 1"),
        {codBal, VetorInteirosDigitados(texto)});
    if (r.Linhas() > 0) {
      campo = c;
      return InteiroEm(r, 0, 0);
    }
  }
  return 0;
}

int InserirDocumentoBalanco(int codBal, const QString& entSai, const QString& obs) {
  return InteiroEm(ExecutarMeu(QStringLiteral("insert into difest (dat, entsai, oribal, obs, codbal, codcat) "
                                              "values ($1, $2, 1, $3, $4, $5) returning cod"),
                               {Relogio::Hoje(), entSai, obs, codBal,
                                CategoriaAtual > 0 ? QVariant(CategoriaAtual) : QVariant()}),
                   0, 0);
}

// A product with two stock rows at the location (left by an older version
// that let two workstations make its first row at once) is folded into its
// oldest row before the count is posted: every movement since went to each
// row, so the oldest one has seen them all and is the estimate, and the
// count then sets the one row left, so the product's stock is what was
// counted.  Only the products the count examines.
void FundirEstoqueDuplicado(const FiltroBalanco& filtro) {
  QVariantList valores;
  const QString condicao = CondicaoProdutos(filtro, valores);
  valores << CodEstoqueAtual;
  const QString pEst = QStringLiteral("$") + QString::number(valores.size()) + QStringLiteral("::integer");
  ExecutarMeu(QStringLiteral("delete from iteest i using (select e.codmer, min(e.cod) as fica from iteest e "
                             "join mercador m on m.cod = e.codmer where e.codest = ") +
                  pEst + QStringLiteral(" and ") + condicao +
                  QStringLiteral(" group by e.codmer having count(*) > 1) d where i.codest = ") + pEst +
                  QStringLiteral(" and i.codmer = d.codmer and i.cod <> d.fica"),
              valores);
}

// The differences of the products examined into a temporary table:
// estimated stock before, and estimated minus counted at four places.
int CalcularDiferencas(int codBal, const FiltroBalanco& filtro) {
  ExecutarMeu(QStringLiteral("create temp table difbal (codmer integer, antes numeric, dif numeric, lido boolean) "
                             "on commit drop"));
  QVariantList valores;
  const QString condicao = CondicaoProdutos(filtro, valores);
  const int base = valores.size();
  valores << codBal << CodEstoqueAtual;
  const QString pBal = QStringLiteral("$") + QString::number(base + 1);
  const QString pEst = QStringLiteral("$") + QString::number(base + 2);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into difbal select m.cod, coalesce(e.est, 0), round(coalesce(e.est, 0) - "
                     "coalesce(l.q, 0), 4), l.codmer is not null from mercador m "
                     "left join (select codmer, sum(qua) as q from itebal where codbal = ") +
          pBal +
          QStringLiteral(" and codmer is not null group by codmer) l on l.codmer = m.cod "
                         "left join (select codmer, sum(estest) as est from iteest where codest = ") +
          pEst + QStringLiteral(" group by codmer) e on e.codmer = m.cod where ") + condicao,
      valores);
  return static_cast<int>(r.Afetadas());
}

// Moves the stock rows of the products of movimento (a select of codmer and
// q, the quantity to add; its parameters first, the location last) at the
// location.  With the unique pair of the stock rows in place, one statement
// takes the rows one product after the other in product order, making a
// missing row (at zero, then the movement) or locking the existing one, as
// a sale takes its rows: two workstations wait for each other instead of
// deadlocking.  Without it (doubled rows still waiting for a count) the
// missing rows are made first and the rows then moved.
void MoverEstoqueOrdenado(const QString& movimento, QVariantList valores) {
  valores << CodEstoqueAtual;
  const QString pEst = QStringLiteral("$") + QString::number(valores.size()) + QStringLiteral("::integer");
  if (ExecutarMeu(QStringLiteral("select 1 from pg_indexes where indexname = 'iteest_local_produto'")).Linhas() > 0) {
    ExecutarMeu(QStringLiteral("insert into iteest (codest, codmer, estest, estatu) select ") + pEst +
                    QStringLiteral(", s.codmer, s.q, s.q from ") + movimento +
                    QStringLiteral(" s order by s.codmer on conflict (codest, codmer) do update set "
                                   "estest = coalesce(iteest.estest, 0) + excluded.estest, "
                                   "estatu = coalesce(iteest.estatu, 0) + excluded.estatu"),
                valores);
    return;
  }
  ExecutarMeu(QStringLiteral("insert into iteest (codest, codmer, estest, estatu) select ") + pEst +
                  QStringLiteral(", s.codmer, 0, 0 from ") + movimento +
                  QStringLiteral(" s where not exists (select 1 from iteest i where i.codest = ") + pEst +
                  QStringLiteral(" and i.codmer = s.codmer) order by s.codmer on conflict do nothing"),
              valores);
  ExecutarMeu(QStringLiteral("update iteest i set estest = coalesce(i.estest, 0) + s.q, "
                             "estatu = coalesce(i.estatu, 0) + s.q from ") +
                  movimento + QStringLiteral(" s where i.codest = ") + pEst + QStringLiteral(" and i.codmer = s.codmer"),
              valores);
}

void PostarDiferencas(int codS, int codE) {
  MoverEstoqueOrdenado(QStringLiteral("(select codmer, -dif as q from difbal where dif <> 0)"), {});
  ExecutarMeu(QStringLiteral("insert into itedifes (coddifest, codmer, qua, estantbal, val) "
                             "select case when d.dif > 0 then $1::integer else $2::integer end, d.codmer, abs(d.dif), d.antes, "
                             "(select t.valven from itetabpr t where t.codtabpre = $3::integer and t.codmer = d.codmer) "
                             "from difbal d where d.dif <> 0 order by d.codmer"),
              {codS, codE, TabelaPrecoPadrao});
  // A product that was read is on the shelves: it is active again.
  ExecutarMeu(QStringLiteral("update mercador m set ativo = 1, filtro = 0 from difbal d "
                             "where d.lido and m.cod = d.codmer and coalesce(m.ativo, 0) = 0"));
}

QString AgoraTexto() { return Relogio::Agora().toString(QStringLiteral("dd/MM/yyyy HH:mm")); }

}  // namespace

bool ConcluirBalanco(int codBal, const std::function<void(int)>& progresso) {
  const FiltroBalanco filtro = FiltroBalanco::Lido();
  CampoFiltro campo{};
  if (const int fora = PrimeiraLeituraForaDoFiltro(codBal, filtro, campo)) {
    ValidaFiltro(fora, campo, TextoFiltro(filtro, campo));
    return false;
  }
  QString titulo, texto;
  int foraSobBloqueio = 0;
  try {
    ConferirEstoqueTodo(OpcoesConferenciaAtual());
    RepetirSeConflito([&] {
      titulo.clear(), texto.clear(), foraSobBloqueio = 0;
      TransacaoGuarda t;
      const ResultadoPg b =
          ExecutarMeu(QStringLiteral("select coalesce(con, 0), datcon from bal where cod = $1 for update"), {codBal});
      if (b.Linhas() == 0 || InteiroEm(b, 0, 0) == 1) {
        titulo = QStringLiteral("Não pode concluir!");
        texto = TextoConcluidoNovamente(b.Linhas() == 0 || b.Nulo(0, 1) ? QDate()
                                                                        : QDate::fromString(b.Texto(0, 1), Qt::ISODate));
      } else if ((foraSobBloqueio = PrimeiraLeituraForaDoFiltro(codBal, filtro, campo)) == 0) {
        FundirEstoqueDuplicado(filtro);
        const int produtos = CalcularDiferencas(codBal, filtro);
        if (progresso) progresso(produtos);
        const int codS = InserirDocumentoBalanco(codBal, QStringLiteral("S"),
                                                 QStringLiteral("Tinha no sistema mas não tinha na loja."));
        const int codE = InserirDocumentoBalanco(codBal, QStringLiteral("E"),
                                                 QStringLiteral("Não tinha no sistema mas tinha na loja."));
        PostarDiferencas(codS, codE);
        ExecutarMeu(QStringLiteral("update bal set con = 1, datcon = $2, balpar = $3 where cod = $1"),
                    {codBal, Relogio::Hoje(), filtro.Parcial() ? 1 : 0});
        GravarTabelaConfig(QStringLiteral("ConBal"), AgoraTexto());
        t.Confirmar();
      }
    });
  } catch (const std::exception& e) {
    titulo = QStringLiteral("Erro");
    texto = UltimaMensagemErro.isEmpty() || ConflitoEntreEstacoes(e) ? TextoDaFalha(e)
                                                                    : UltimaMensagemErro + u'|' + TextoDaFalha(e);
  }
  if (foraSobBloqueio) {
    ValidaFiltro(foraSobBloqueio, campo, TextoFiltro(filtro, campo));
    return false;
  }
  if (!texto.isEmpty()) {
    ExibirMensagem(titulo, texto, 1, 1);
    return false;
  }
  ExibirMensagem(QStringLiteral("Balanço concluído com Sucesso!"),
                 QStringLiteral("O balanço foi concluído, recomenda-se tirar um relatório de estoque para arquivar."),
                 4, 1);
  return true;
}

QString TextoConcluidoNovamente(const QDate& datCon) {
  return QStringLiteral("Esse balanço já foi concluído dia ") + datCon.toString(QStringLiteral("dd/MM/yyyy")) +
         QStringLiteral(". Não pode concluir novamente.");
}

bool PodeEstornarBalanco(const BalancoAtual& balanco) {
  if (!VerificarPermissao(QStringLiteral("Est"), QStringLiteral("MovBal"),
                          QStringLiteral("Você não tem permissão para estornar.")))
    return false;
  if (!balanco.concluido) {
    ExibirMensagem(kNaoEstornar, QStringLiteral("O balanço ainda não está concluído."), 1, 1);
    return false;
  }
  if (balanco.datCon < Relogio::Hoje().addDays(-2)) {
    ExibirMensagem(kNaoEstornar,
                   QStringLiteral("Já faz muitos dias que o balanço foi concluído, não é confiável estorná-lo."), 1, 1);
    return false;
  }
  return true;
}

bool EstornarBalanco(int codBal) {
  if (!TemLeituras(codBal)) {
    ExibirMensagem(kNaoEstornar,
                   QStringLiteral("Um novo balanço já foi iniciado, por isso o anterior não pode ser alterado."), 1, 1);
    return false;
  }
  QString titulo = kNaoEstornar, texto;
  try {
    RepetirSeConflito([&] {
      texto.clear();
      TransacaoGuarda t;
      const ResultadoPg b =
          ExecutarMeu(QStringLiteral("select coalesce(con, 0), datcon >= $2 from bal where cod = $1 for update"),
                      {codBal, Relogio::Hoje().addDays(-2)});
      if (b.Linhas() == 0 || InteiroEm(b, 0, 0) != 1) {
        texto = QStringLiteral("O balanço ainda não está concluído.");
      } else if (b.Texto(0, 1) != QLatin1String("t")) {
        texto = QStringLiteral("Já faz muitos dias que o balanço foi concluído, não é confiável estorná-lo.");
      } else {
        // The stock of the products that still exist goes back: "S" items in,
        // "E" items out.
        const QString movimento = QStringLiteral(
            "(select it.codmer, sum(case when d.entsai = 'S' then it.qua else -it.qua end) as q "
            "from itedifes it join difest d on d.cod = it.coddifest join mercador m on m.cod = it.codmer "
            "where d.codbal = $1 and d.oribal = 1 group by it.codmer)");
        MoverEstoqueOrdenado(movimento, {codBal});
        ExecutarMeu(QStringLiteral("delete from itedifes where coddifest in (select cod from difest where codbal = $1 "
                                   "and oribal = 1)"),
                    {codBal});
        ExecutarMeu(QStringLiteral("delete from difest where codbal = $1 and oribal = 1"), {codBal});
        ExecutarMeu(QStringLiteral("update bal set con = 0, datcon = null where cod = $1"), {codBal});
        EsvaziarConBal();
        t.Confirmar();
      }
    });
  } catch (const std::exception& e) {
    titulo = QStringLiteral("Erro");
    texto = TextoDaFalha(e);
  }
  if (!texto.isEmpty()) {
    ExibirMensagem(titulo, texto, 1, 1);
    return false;
  }
  ExibirMensagem(QStringLiteral("Estorno de Balanço!"), QStringLiteral("O último balanço foi estornado com sucesso!"),
                 4, 1);
  return true;
}
