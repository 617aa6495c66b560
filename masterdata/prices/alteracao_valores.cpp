#include "masterdata/prices/alteracao_valores.h"

#include <QStringList>
#include <QVariantList>

#include "business/linha_etiqueta.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"

namespace {
struct SqlAltValores {
  QString texto;
  QVariantList valores;
  QString Parametro(const QVariant& v) {
    valores << v;
    return QStringLiteral("$%1").arg(valores.size());
  }
};

bool UsaTabelaBaseAltValores(const OpcoesAlteracaoValores& o) {
  return o.regra == RegraReajuste::OutraTabela && o.codTabBase > 0;
}

// The products with what the rules need: cost, margin, the product's and
// the table item's sale value, the chosen field and the base table's
// value.  A product outside the chosen table reads 0 there.
SqlAltValores SelecaoAltValores(const OpcoesAlteracaoValores& o) {
  SqlAltValores s;
  const QString campo = CampoAlteracaoValor(o.campo).toLower();
  QString selecao = QStringLiteral(
      "select m.cod, m.codbar, m.gra, m.mer, m.valcus, m.marluc, m.valven");
  QString origem = QStringLiteral(" from mercador m");
  if (o.codTabPre > 0) {
    selecao += QStringLiteral(", i.%1, i.valven, i.codmer is not null").arg(campo);
    origem += QStringLiteral(" left join itetabpr i on i.codmer = m.cod and i.codtabpre = ") + s.Parametro(o.codTabPre);
  } else {
    // A product has only its sale price.
    selecao += QStringLiteral(", m.valven, m.valven, true");
  }
  if (UsaTabelaBaseAltValores(o)) {
    selecao += QStringLiteral(", b.valven, b.codmer is not null");
    origem += QStringLiteral(" left join itetabpr b on b.codmer = m.cod and b.codtabpre = ") +
              s.Parametro(o.codTabBase);
  }
  s.texto = selecao + origem;
  return s;
}

LinhaAlteracaoValor LinhaDoResultadoAltValores(const ResultadoPg& r, int n, const OpcoesAlteracaoValores& o) {
  LinhaAlteracaoValor l;
  l.codMer = InteiroEm(r, n, 0);
  l.referencia = TextoEm(r, n, 1);
  l.grade = TextoEm(r, n, 2);
  l.descricao = TextoEm(r, n, 3);
  l.atual = DecimalEm(r, n, 7);
  ProdutoReajuste p;
  p.ValCus = DecimalEm(r, n, 4);
  p.MarLuc = DecimalEm(r, n, 5);
  p.vendaProduto = DecimalEm(r, n, 6);
  p.vendaAtual = DecimalEm(r, n, 8);
  p.temTabelaBase = UsaTabelaBaseAltValores(o);
  if (p.temTabelaBase) {
    p.vendaBase = DecimalEm(r, n, 10);
    p.naTabelaBase = TextoEm(r, n, 11) == QLatin1String("t");
    if (!p.naTabelaBase)
      ExibirMensagem(QStringLiteral("Itens não encontrados"),
                     QStringLiteral("Existem itens na tabela a ser alterada que não consta na tabela de base. Para "
                                    "esses itens o valor de venda ficará 0.00"),
                     3, 1);
  }
  l.novo = NovoValorReajuste(o.regra, o.percentual, o.fixo, p);
  return l;
}

ResultadoPg LerAltValores(const OpcoesAlteracaoValores& o, const QString& condicaoExtra, const QVariantList& extra) {
  SqlAltValores s = SelecaoAltValores(o);
  QStringList cond;
  auto adicionar = [&](const QString& modelo, const QVariant& v) { cond << modelo.arg(s.Parametro(v)); };
  for (int i = 0; i < extra.size(); ++i) adicionar(condicaoExtra, extra.at(i));
  if (condicaoExtra.isEmpty()) {
    if (o.codTabPre > 0) {
      cond << QStringLiteral("i.codmer is not null");
      if (o.dataLimite) adicionar(QStringLiteral("(i.datpro <= %1 or i.datpro is null)"), *o.dataLimite);
    }
    if (o.produtos) {
      QStringList codigos;
      for (int c : *o.produtos) codigos << QString::number(c);
      adicionar(QStringLiteral("m.cod = any(%1::int[])"), QStringLiteral("{%1}").arg(codigos.join(QLatin1Char(','))));
    }
    if (o.codSecMer) adicionar(QStringLiteral("m.codsecmer = %1"), *o.codSecMer);
    if (o.codSubSecMer) adicionar(QStringLiteral("m.codsubsecmer = %1"), *o.codSubSecMer);
    if (o.codMar) adicionar(QStringLiteral("m.codmar = %1"), *o.codMar);
  }
  if (!cond.isEmpty()) s.texto += QStringLiteral(" where ") + cond.join(QStringLiteral(" and "));
  s.texto += QStringLiteral(" order by m.codbar, m.gra, m.cod");
  return ExecutarMeu(s.texto, s.valores);
}

bool ExisteLinhaAltValores(const LinhaAlteracaoValor& l, const OpcoesAlteracaoValores& o) {
  const ResultadoPg r =
      o.codTabPre > 0
          ? ExecutarMeu(QStringLiteral("select 1 from itetabpr where codtabpre = $1 and codmer = $2"),
                        {o.codTabPre, l.codMer})
          : ExecutarMeu(QStringLiteral("select 1 from mercador where cod = $1"), {l.codMer});
  return r.Linhas() > 0;
}

// Quantity 0: the line's own row.  With a quantity: every variant of the
// same reference and grade, in one statement.
void GravarLinhaAltValores(const LinhaAlteracaoValor& l, const OpcoesAlteracaoValores& o) {
  const QString campo = CampoAlteracaoValor(o.campo).toLower();
  const bool promocao = campo == QLatin1String("valpro");
  SqlAltValores s;
  QString sql = o.codTabPre > 0 ? QStringLiteral("update itetabpr set ") : QStringLiteral("update mercador set ");
  sql += campo + QStringLiteral(" = ") + s.Parametro(ValorGravadoReajuste(l.novo));
  if (promocao) sql += QStringLiteral(", datpro = ") + s.Parametro(Relogio::Hoje());
  const QString chave = o.codTabPre > 0 ? QStringLiteral("codmer") : QStringLiteral("cod");
  if (l.quantidade > Decimal()) {
    const QString grade = l.grade.isEmpty() ? QStringLiteral("gra is null")
                                            : QStringLiteral("gra = ") + s.Parametro(l.grade.toInt());
    sql += QStringLiteral(" where ") + chave +
           QStringLiteral(" in (select cod from mercador where codbar = %1 and %2)").arg(s.Parametro(l.referencia), grade);
  } else {
    sql += QStringLiteral(" where ") + chave + QStringLiteral(" = ") + s.Parametro(l.codMer);
  }
  if (o.codTabPre > 0) sql += QStringLiteral(" and codtabpre = ") + s.Parametro(o.codTabPre);
  ExecutarMeu(sql, s.valores);
}
}  // namespace

QString CampoAlteracaoValor(const QString& campo) {
  return campo.compare(QLatin1String("ValPro"), Qt::CaseInsensitive) == 0 ? QStringLiteral("ValPro")
                                                                           : QStringLiteral("ValVen");
}

QString TextoLinhaAlteracaoValor(const LinhaAlteracaoValor& l) {
  return QStringList{QString::number(l.codMer), l.referencia, l.grade, l.descricao,
                     FormatoN(l.atual.ParaDouble(), 10), FormatoN(l.novo.ParaDouble(), 10),
                     l.quantidade.TextoSimples()}
      .join(QLatin1Char('\t'));
}

QList<LinhaAlteracaoValor> ConsultarAlteracaoValores(const OpcoesAlteracaoValores& o) {
  const ResultadoPg r = LerAltValores(o, QString(), {});
  QList<LinhaAlteracaoValor> lista;
  for (int n = 0; n < r.Linhas(); ++n) lista << LinhaDoResultadoAltValores(r, n, o);
  return lista;
}

void InserirItemAlteracaoValor(QList<LinhaAlteracaoValor>& lista, int codMer, const Decimal& quantidade,
                               const OpcoesAlteracaoValores& o) {
  for (LinhaAlteracaoValor& l : lista)
    if (l.codMer == codMer) {
      l.quantidade += quantidade;
      return;
    }
  const ResultadoPg r = LerAltValores(o, QStringLiteral("m.cod = %1"), {codMer});
  if (r.Linhas() == 0) return;
  LinhaAlteracaoValor l = LinhaDoResultadoAltValores(r, 0, o);
  l.quantidade = quantidade;
  lista << l;
}

bool ExecutarAlteracaoValores(const QList<LinhaAlteracaoValor>& lista, const OpcoesAlteracaoValores& o) {
  try {
    TransacaoGuarda transacao;
    for (const LinhaAlteracaoValor& l : lista) {
      if (!l.marcada) continue;
      // A row gone is told once the series is written; the others go on.
      if (!ExisteLinhaAltValores(l, o)) {
        AvisarAposTransacao(QStringLiteral("Erro ao alterar Valor"),
                            QStringLiteral("Código de Barras nº:") + l.referencia + QStringLiteral("||não encontrado."));
        continue;
      }
      GravarLinhaAltValores(l, o);
    }
    transacao.Confirmar();
    return true;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível alterar|Mensagem:|") + TextoDaFalha(e), 1, 1);
  }
  return false;
}

QStringList LinhasEtiquetasAlteracaoValores(const QList<LinhaAlteracaoValor>& lista) {
  QStringList codigos;
  QList<const LinhaAlteracaoValor*> linhas;
  for (const LinhaAlteracaoValor& l : lista)
    if (l.marcada && l.quantidade > Decimal()) {
      codigos << QString::number(l.codMer);
      linhas << &l;
    }
  if (linhas.isEmpty()) return {};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.cod, m.codbar, m.mer, m.uni, coalesce(m.codsecmer, 0), s.secmer, m.codpad, p.padmer, "
                     "m.codtam, ma.mar, m.codean, m.desfor from mercador m "
                     "left join secmer s on s.cod = m.codsecmer left join padmer p on p.cod = m.codpad "
                     "left join marca ma on ma.cod = m.codmar where m.cod = any($1::int[])"),
      {QStringLiteral("{%1}").arg(codigos.join(QLatin1Char(',')))});
  QStringList saida;
  for (const LinhaAlteracaoValor* l : linhas)
    for (int n = 0; n < r.Linhas(); ++n) {
      if (InteiroEm(r, n, 0) != l->codMer) continue;
      ValoresLinhaProduto v;
      v.cod = QString::number(l->codMer);
      v.quantidade = l->quantidade.TextoSimples();
      v.CodBar = TextoEm(r, n, 1);
      v.Mer = TextoEm(r, n, 2);
      v.Uni = TextoEm(r, n, 3);
      v.ValVen = FormatoN(0, 10);
      v.CodSecMer = QStringLiteral("%1").arg(InteiroEm(r, n, 4), 3, 10, QLatin1Char('0'));
      v.SecMer = TextoEm(r, n, 5);
      v.CodPad = TextoEm(r, n, 6);
      v.PadMer = TextoEm(r, n, 7);
      v.CodTam = TextoEm(r, n, 8);
      v.Mar = TextoEm(r, n, 9);
      v.CodEan = TextoEm(r, n, 10);
      v.DesFor = TextoEm(r, n, 11);
      saida << MontarLinhaProduto(v);
    }
  return saida;
}
