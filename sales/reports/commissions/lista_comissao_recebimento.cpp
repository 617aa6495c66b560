#include <QHash>
#include <QMap>
#include <QSet>

#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "sales/reports/commissions/calculo_comissao.h"
#include "sales/reports/commissions/lista_comissao.h"

// Every statement reads the whole period at once: their number does not
// grow with the instalments or sales.
namespace {
struct ParcelaGrupo {
  int cod = 0, grupo = 0;
  Decimal vlrPag;
  QDate datVen;
  QString numPar;
};

struct VendaGrupo {
  VendaComissao valores;
  int codVen = 0;
  QDate dat;
  QString cli;
  Decimal valLiq;
};

struct AuxiliarGrupo {
  int codVen = 0;
  Decimal porCom;
};

QDate DataGrupo(const ResultadoPg& r, int l, int c) { return QDate::fromString(TextoEm(r, l, c), Qt::ISODate); }

QList<ParcelaGrupo> ParcelasDoPeriodo(const FiltroComissao& f) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select parrec.cod, receber.codpedsairec, parrec.vlrpag, parrec.datven, parrec.numpar from parrec "
                     "left join receber on receber.cod = parrec.codrec "
                     "where parrec.pag = 1 and parrec.datpag between $1 and $2 order by parrec.datpag, parrec.cod"),
      {f.inicio, f.fim});
  QList<ParcelaGrupo> parcelas;
  for (int i = 0; i < r.Linhas(); ++i) {
    // An instalment whose receivable names no group of sales pays no one.
    if (r.Nulo(i, 1) || InteiroEm(r, i, 1) == 0) continue;
    parcelas << ParcelaGrupo{InteiroEm(r, i, 0), InteiroEm(r, i, 1), DecimalEm(r, i, 2), DataGrupo(r, i, 3),
                             TextoEm(r, i, 4)};
  }
  return parcelas;
}

QMap<int, QList<VendaGrupo>> VendasDosGrupos(const QString& grupos) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select pedsai.cod, pedsai.codpedsairec, pedsai.codven, pedsai.porcom, pedsai.valliq, pedsai.valbru, "
                     "pedsai.dat, cliente.fan from pedsai left join cliente on cliente.cod = pedsai.codcli "
                     "where pedsai.codpedsairec = any($1::integer[]) order by pedsai.cod"),
      {grupos});
  QMap<int, QList<VendaGrupo>> vendas;
  for (int i = 0; i < r.Linhas(); ++i) {
    VendaGrupo v;
    v.valores.Cod = InteiroEm(r, i, 0);
    v.codVen = InteiroEm(r, i, 2);
    v.valores.PorCom = DecimalEm(r, i, 3);
    v.valLiq = DecimalEm(r, i, 4);
    v.valores.ValBru = DecimalEm(r, i, 5);
    v.dat = DataGrupo(r, i, 6);
    v.cli = TextoEm(r, i, 7);
    vendas[InteiroEm(r, i, 1)] << v;
  }
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select itepedsa.codped, itepedsa.porcom, itepedsa.valven, itepedsa.quaven, itepedsa.valcus "
                     "from itepedsa join pedsai on pedsai.cod = itepedsa.codped "
                     "where pedsai.codpedsairec = any($1::integer[]) order by itepedsa.codped, itepedsa.cod"),
      {grupos});
  QHash<int, VendaGrupo*> porCodigo;
  for (QList<VendaGrupo>& g : vendas)
    for (VendaGrupo& v : g) porCodigo.insert(v.valores.Cod, &v);
  for (int i = 0; i < itens.Linhas(); ++i)
    if (VendaGrupo* v = porCodigo.value(InteiroEm(itens, i, 0)))
      v->valores.Itens << ItemComissao{DecimalEm(itens, i, 1), DecimalEm(itens, i, 2), DecimalEm(itens, i, 3),
                                       DecimalEm(itens, i, 4)};
  return vendas;
}

QMultiMap<int, AuxiliarGrupo> AuxiliaresDosGrupos(const QString& grupos) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select venven.codpedsai, venven.codven, venven.porcom from venven "
                     "join pedsai on pedsai.cod = venven.codpedsai where pedsai.codpedsairec = any($1::integer[]) "
                     "order by venven.cod desc"),
      {grupos});
  QMultiMap<int, AuxiliarGrupo> a;
  for (int i = 0; i < r.Linhas(); ++i) a.insert(InteiroEm(r, i, 0), {InteiroEm(r, i, 1), DecimalEm(r, i, 2)});
  return a;
}

using ChaveMarca = QPair<int, int>;   // instalment, seller

// The commission that settled each instalment for each seller: this form's
// links, the older form's own-seller mark and its auxiliary sellers' rows.
QHash<ChaveMarca, int> MarcasDasParcelas(const QString& parcelas) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codparrec, codven, max(codcom) from ("
                     "select codparrec, codven, codcom from comparrec where codparrec = any($1::integer[]) "
                     "union all select codparrec, codven, codcom from comvenparrec where codparrec = any($1::integer[]) "
                     "union all select parrec.cod, pedsai.codven, parrec.codcom from parrec "
                     "join receber on receber.cod = parrec.codrec join pedsai on pedsai.cod = receber.codped "
                     "where parrec.cod = any($1::integer[]) and parrec.codcom >= 1) m "
                     "where codcom >= 1 group by codparrec, codven"),
      {parcelas});
  QHash<ChaveMarca, int> marcas;
  for (int i = 0; i < r.Linhas(); ++i) marcas.insert({InteiroEm(r, i, 0), InteiroEm(r, i, 1)}, InteiroEm(r, i, 2));
  return marcas;
}

QHash<int, QString> NomesVendedoresGrupo() {
  QHash<int, QString> nomes;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, ven from vendedor"));
  for (int i = 0; i < r.Linhas(); ++i) nomes.insert(InteiroEm(r, i, 0), TextoEm(r, i, 1));
  return nomes;
}

struct ContextoGrupo {
  const FiltroComissao& filtro;
  QHash<ChaveMarca, int> marcas;
  QHash<int, QString> nomes;
  ListaComissao lista;
};

void IncluirComissaoParcela(ContextoGrupo& c, const ParcelaGrupo& p, const VendaGrupo& v, int vendedor,
                            const Decimal& porCom, const Decimal& itens, const Decimal& totalGrupo) {
  const QString digitado = c.filtro.vendedorTexto.trimmed();
  if (!digitado.isEmpty() && digitado != QString::number(vendedor)) return;
  const int codCom = c.marcas.value({p.cod, vendedor});
  if (c.filtro.situacao == SituacaoComissao::APagar && codCom) return;
  if (c.filtro.situacao == SituacaoComissao::Paga && !codCom) return;
  LinhaComissao l;
  l.CodVen = vendedor;
  l.Ven = c.nomes.value(vendedor);
  l.Cli = v.cli;
  l.CodPedSai = v.valores.Cod;
  l.DatPedSai = v.dat;
  l.ValLiqPedSai = p.vlrPag;
  l.PorCom = porCom;
  l.ValCom = ComissaoParcelaRecebida(porCom, itens, p.vlrPag, totalGrupo);
  l.CodParRec = p.cod;
  l.DatVen = p.datVen;
  l.NumPar = p.numPar;
  l.CodCom = codCom;
  c.lista.linhas << l;
}
}  // namespace

ListaComissao CalcularComissaoPorRecebimentoGrupo(const FiltroComissao& f, const OpcoesComissao& o) {
  const QList<ParcelaGrupo> parcelas = ParcelasDoPeriodo(f);
  if (parcelas.isEmpty()) return {};
  QSet<int> codigosGrupos;
  QList<int> codigosParcelas;
  for (const ParcelaGrupo& p : parcelas) {
    codigosGrupos.insert(p.grupo);
    codigosParcelas << p.cod;
  }
  const QString grupos = VetorPg(QList<int>(codigosGrupos.begin(), codigosGrupos.end()));
  const QMap<int, QList<VendaGrupo>> vendas = VendasDosGrupos(grupos);
  const QMultiMap<int, AuxiliarGrupo> auxiliares = AuxiliaresDosGrupos(grupos);
  ContextoGrupo c{f, MarcasDasParcelas(VetorPg(codigosParcelas)), NomesVendedoresGrupo(), {}};
  for (const ParcelaGrupo& p : parcelas) {
    const QList<VendaGrupo> doGrupo = vendas.value(p.grupo);
    Decimal total;
    for (const VendaGrupo& v : doGrupo) total += v.valLiq;
    for (const VendaGrupo& v : doGrupo) {
      const Decimal itens = ComissaoItensVenda(v.valores, v.valLiq, o);
      IncluirComissaoParcela(c, p, v, v.codVen, v.valores.PorCom, itens, total);
      const QList<AuxiliarGrupo> desta = auxiliares.values(v.valores.Cod);
      for (const AuxiliarGrupo& a : desta) IncluirComissaoParcela(c, p, v, a.codVen, a.porCom, itens, total);
    }
  }
  return c.lista;
}
