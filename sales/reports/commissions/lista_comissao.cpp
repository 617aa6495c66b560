#include "sales/reports/commissions/lista_comissao.h"

#include <QHash>
#include <QMap>

#include "business/sql_meu.h"
#include "sales/reports/commissions/calculo_comissao.h"

namespace {
struct VendedorLista {
  QString ven;
  Decimal porCom;
};

struct AuxiliarLista {
  int cod = 0, codVen = 0, codCom = 0;
  Decimal porCom;
};

struct VendaLista {
  VendaComissao valores;
  QDate dat;
  QString cli, plaVei;
  int codVen = 0, codCom = 0, conRec = 0;
  Decimal valLiq;
};

// The sales of the filter, as a condition on pedsai with its values bound
// from $1 on.
QString CondicaoVendasLista(const FiltroComissao& f, QVariantList& valores) {
  valores = {f.inicio, f.fim};
  QString w = QStringLiteral("pedsai.dat between $1 and $2");
  if (f.politica == PoliticaComissao::Vendedor3) w += QStringLiteral(" and pedsai.vencon = 1");
  if (!f.romaneio.trimmed().isEmpty()) {
    valores << f.romaneio.trimmed();
    w += QStringLiteral(" and trim(pedsai.rom) = $%1").arg(valores.size());
  }
  if (f.categoria) {
    valores << f.categoria;
    w += QStringLiteral(" and pedsai.codcat = $%1").arg(valores.size());
  }
  return w;
}

bool SituacaoAceita(SituacaoComissao s, int codCom) {
  if (s == SituacaoComissao::Paga) return codCom != 0;
  if (s == SituacaoComissao::APagar) return codCom <= 0;
  return true;
}

QDate DataLista(const ResultadoPg& r, int l, int c) { return QDate::fromString(TextoEm(r, l, c), Qt::ISODate); }

QString CampoClienteLista(const QString& campo) {
  // Only a column of the customer the query reads: the setting names a
  // field, never a piece of SQL.
  return campo.trimmed().compare(QLatin1String("raz"), Qt::CaseInsensitive) == 0 ? QStringLiteral("raz")
                                                                                  : QStringLiteral("fan");
}

QHash<int, VendedorLista> VendedoresLista() {
  QHash<int, VendedorLista> v;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, ven, porcom from vendedor"));
  for (int i = 0; i < r.Linhas(); ++i) v.insert(InteiroEm(r, i, 0), {TextoEm(r, i, 1), DecimalEm(r, i, 2)});
  return v;
}

bool PedidoTemPlaca() {
  return ExecutarMeu(QStringLiteral("select 1 from information_schema.columns where table_schema = current_schema() "
                                    "and table_name = 'pedsai' and column_name = 'plavei'"))
             .Linhas() > 0;
}

QList<VendaLista> VendasLista(const FiltroComissao& f, const QString& w, const QVariantList& valores) {
  const QString placa = PedidoTemPlaca() ? QStringLiteral("pedsai.plavei") : QStringLiteral("null");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select pedsai.cod, pedsai.bai, pedsai.codcom, pedsai.codven, pedsai.conrec, pedsai.valliq, "
                     "pedsai.dat, pedsai.valbru, pedsai.pordesata, pedsai.pordesvis, pedsai.valdes, pedsai.porjurpra, "
                     "pedsai.valjur, pedsai.valdestro, pedsai.porcom, cliente.%1, %2 from pedsai "
                     "left join cliente on cliente.cod = pedsai.codcli where %3 "
                     "order by pedsai.codven, pedsai.dat, pedsai.cod")
          .arg(CampoClienteLista(f.campoCliente), placa, w),
      valores);
  QList<VendaLista> vendas;
  vendas.reserve(r.Linhas());
  for (int i = 0; i < r.Linhas(); ++i) {
    VendaLista v;
    v.valores.Cod = InteiroEm(r, i, 0);
    v.valores.Bai = InteiroEm(r, i, 1);
    v.codCom = InteiroEm(r, i, 2);
    v.codVen = InteiroEm(r, i, 3);
    v.conRec = InteiroEm(r, i, 4);
    v.valLiq = DecimalEm(r, i, 5);
    v.dat = DataLista(r, i, 6);
    v.valores.ValBru = DecimalEm(r, i, 7);
    v.valores.PorDesAta = DecimalEm(r, i, 8);
    v.valores.PorDesVis = DecimalEm(r, i, 9);
    v.valores.ValDes = DecimalEm(r, i, 10);
    v.valores.PorJurPra = DecimalEm(r, i, 11);
    v.valores.ValJur = DecimalEm(r, i, 12);
    v.valores.ValDesTro = DecimalEm(r, i, 13);
    v.valores.PorCom = DecimalEm(r, i, 14);
    v.cli = TextoEm(r, i, 15);
    v.plaVei = TextoEm(r, i, 16);
    vendas << v;
  }
  return vendas;
}

void ItensLista(QList<VendaLista>& vendas, const QString& w, const QVariantList& valores) {
  QHash<int, int> indice;
  for (int i = 0; i < vendas.size(); ++i) indice.insert(vendas[i].valores.Cod, i);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select itepedsa.codped, itepedsa.porcom, itepedsa.valven, itepedsa.quaven, itepedsa.valcus "
                     "from itepedsa join pedsai on pedsai.cod = itepedsa.codped where %1 order by itepedsa.codped, itepedsa.cod")
          .arg(w),
      valores);
  for (int i = 0; i < r.Linhas(); ++i) {
    const auto v = indice.constFind(InteiroEm(r, i, 0));
    if (v == indice.constEnd()) continue;
    vendas[*v].valores.Itens << ItemComissao{DecimalEm(r, i, 1), DecimalEm(r, i, 2), DecimalEm(r, i, 3), DecimalEm(r, i, 4)};
  }
}

QMultiHash<int, AuxiliarLista> AuxiliaresLista(const QString& w, const QVariantList& valores) {
  QMultiHash<int, AuxiliarLista> a;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select venven.codpedsai, venven.cod, venven.codven, venven.codcom, venven.porcom from venven "
                     "join pedsai on pedsai.cod = venven.codpedsai where %1 order by venven.cod desc")
          .arg(w),
      valores);
  for (int i = 0; i < r.Linhas(); ++i)
    a.insert(InteiroEm(r, i, 0), {InteiroEm(r, i, 1), InteiroEm(r, i, 2), InteiroEm(r, i, 3), DecimalEm(r, i, 4)});
  return a;
}

// Term sales: a due date after the period's end.  A sale on account looks
// at its receivable's instalments and at the pre-dated cheques that paid
// them; any other at its instalment plan.
struct PrazosLista {
  QHash<int, QDate> receber;   // latest of due dates and cheque dates, per sale with a receivable
  QHash<int, QDate> plano;     // latest date of the instalment plan
};

PrazosLista PrazosDasVendas(const QString& w, const QVariantList& valores) {
  PrazosLista p;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select receber.codped, greatest(max(parrec.datven), max(chrec.datpre)) from receber "
                     "join pedsai on pedsai.cod = receber.codped "
                     "left join parrec on parrec.codrec = receber.cod "
                     "left join chxrec on chxrec.codparrec = parrec.cod and parrec.pag > 0 and parrec.codforpag = 1 "
                     "left join chrec on chrec.cod = chxrec.codchrec where %1 group by receber.codped")
          .arg(w),
      valores);
  for (int i = 0; i < r.Linhas(); ++i) p.receber.insert(InteiroEm(r, i, 0), DataLista(r, i, 1));
  const ResultadoPg q = ExecutarMeu(
      QStringLiteral("select parped.codped, max(parped.dat) from parped join pedsai on pedsai.cod = parped.codped "
                     "where %1 group by parped.codped")
          .arg(w),
      valores);
  for (int i = 0; i < q.Linhas(); ++i) p.plano.insert(InteiroEm(q, i, 0), DataLista(q, i, 1));
  return p;
}

bool VendaAPrazoLista(const VendaLista& v, const PrazosLista& p, const QDate& fim, QList<int>& semReceber) {
  if (v.conRec == 1) {
    const auto r = p.receber.constFind(v.valores.Cod);
    if (r == p.receber.constEnd()) {
      semReceber << v.valores.Cod;
      return false;
    }
    return r->isValid() && *r > fim;
  }
  const QDate d = p.plano.value(v.valores.Cod);
  return d.isValid() && d > fim;
}

Decimal PorcentagemEfetiva(const Decimal& valor, const Decimal& base, const Decimal& passada) {
  return base > Decimal() ? valor / base * Decimal(100) : passada;
}

bool PoliticaVendedor3(const FiltroComissao& f) { return f.politica == PoliticaComissao::Vendedor3; }

// The percentage handed to VlrComissao for the sale's own seller: "v2.1"
// passes none, so the sale's and then the index decide.
Decimal PassadaVendaLista(const FiltroComissao& f, const VendaLista& v, const VendedorLista* vendedor) {
  if (PoliticaVendedor3(f)) return {};
  return v.valores.PorCom != Decimal() ? v.valores.PorCom : vendedor ? vendedor->porCom : Decimal();
}
}  // namespace

ListaComissao CalcularComissaoPorVenda(const FiltroComissao& f, const OpcoesComissao& o, const ProgressoComissao& progresso) {
  ListaComissao lista;
  QVariantList valores;
  const QString w = CondicaoVendasLista(f, valores);
  QList<VendaLista> vendas = VendasLista(f, w, valores);
  ItensLista(vendas, w, valores);
  const QMultiHash<int, AuxiliarLista> auxiliares = AuxiliaresLista(w, valores);
  const QHash<int, VendedorLista> vendedores = VendedoresLista();
  const PrazosLista prazos = o.ForCal == 1 ? PrazosDasVendas(w, valores) : PrazosLista();
  for (int n = 0; n < vendas.size(); ++n) {
    const VendaLista& v = vendas[n];
    const bool prazo = o.ForCal == 1 && VendaAPrazoLista(v, prazos, f.fim, lista.semReceber);
    const Decimal padrao = PoliticaVendedor3(f) ? IndiceComissaoVendedor3(o, prazo) : PercentualPadraoComissao(o, prazo);
    // "v2.1" shows no rate for a sale of no net value.
    const Decimal semBase = Decimal();
    LinhaComissao base;
    base.CodPedSai = v.valores.Cod;
    base.DatPedSai = v.dat;
    base.Cli = v.cli;
    base.Bai = v.valores.Bai;
    base.VisPra = prazo ? QStringLiteral("Prazo") : QStringLiteral("Vista");
    if ((!f.vendedor || f.vendedor == v.codVen) && SituacaoAceita(f.situacao, v.codCom)) {
      const auto vendedor = vendedores.constFind(v.codVen);
      const Decimal passada = PassadaVendaLista(f, v, vendedor != vendedores.constEnd() ? &*vendedor : nullptr);
      const Decimal valor = VlrComissao(v.valores, o, passada, padrao);
      if (valor != Decimal()) {
        LinhaComissao l = base;
        if (vendedor != vendedores.constEnd()) {
          l.CodVen = v.codVen;
          l.Ven = vendedor->ven;
        } else {
          l.Ven = QStringLiteral("NãoEncontrado");
        }
        l.ValCom = valor;
        l.CodCom = v.codCom;
        l.ValLiqPedSai = v.valLiq;
        l.PorCom = PorcentagemEfetiva(valor, v.valLiq, PoliticaVendedor3(f) ? semBase : passada);
        l.PlaVei = v.plaVei;
        l.ValCusPed = CustoVendaComissao(v.valores);
        lista.linhas << l;
      }
    }
    QList<AuxiliarLista> desta = auxiliares.values(v.valores.Cod);
    for (const AuxiliarLista& a : desta) {
      if ((f.vendedor && f.vendedor != a.codVen) || !SituacaoAceita(f.situacao, a.codCom)) continue;
      const Decimal valor = VlrComissao(v.valores, o, a.porCom, padrao);
      if (valor <= Decimal()) continue;
      LinhaComissao l = base;
      const auto vendedor = vendedores.constFind(a.codVen);
      if (vendedor != vendedores.constEnd()) {
        l.CodVen = a.codVen;
        l.Ven = vendedor->ven;
      } else {
        l.Ven = QStringLiteral("NãoEncontrado");
      }
      l.ValCom = valor;
      l.CodCom = a.codCom;
      l.CodVenVen = a.cod;
      l.PorCom = PorcentagemEfetiva(valor, v.valLiq, PoliticaVendedor3(f) ? semBase : a.porCom);
      lista.linhas << l;
    }
    if (progresso) progresso(v.valores.Cod, n + 1, int(vendas.size()));
  }
  return lista;
}

ListaComissao CalcularComissaoPorRecebimento(const FiltroComissao& f) {
  QVariantList valores{f.inicio, f.fim};
  QString w = QStringLiteral("where parrec.pag = 1 and receber.codped > 0 and parrec.datpag between $1 and $2");
  if (f.vendedor) {
    valores << f.vendedor;
    w += QStringLiteral(" and vendedor.cod = $3");
  }
  const QString colunas = QStringLiteral(
      "pedsai.cod, pedsai.dat, cliente.%1, parrec.cod codparrec, parrec.datpag, %2 codcom, parrec.datven, "
      "parrec.vlrpag, parrec.numpar, vendedor.ven, vendedor.cod codven, %3 porcom, %4 codvenven, %5 tip "
      "from parrec left join receber on receber.cod = parrec.codrec left join cliente on cliente.cod = receber.codcli "
      "left join pedsai on pedsai.cod = receber.codped ");
  const QString cliente = CampoClienteLista(f.campoCliente);
  // A share is settled by this form's marks or by those of the form that
  // pays on receipts alike, so no commission is paid twice.
  const QString proprio =
      colunas.arg(cliente,
                  QStringLiteral("greatest(coalesce(parrec.codcom, 0), coalesce((select max(c.codcom) from comparrec c "
                                 "where c.codparrec = parrec.cod and c.codven = pedsai.codven), 0))"),
                  QStringLiteral("pedsai.porcom"), QStringLiteral("0"), QStringLiteral("'P'")) +
      QStringLiteral("left join vendedor on vendedor.cod = pedsai.codven ") + w;
  const QString auxiliar =
      colunas.arg(cliente,
                  QStringLiteral("coalesce((select max(c.codcom) from comvenparrec c where c.codparrec = parrec.cod "
                                 "and c.codven = venven.codven), (select max(c.codcom) from comparrec c "
                                 "where c.codparrec = parrec.cod and c.codven = venven.codven), 0)"),
                  QStringLiteral("venven.porcom"), QStringLiteral("venven.cod"), QStringLiteral("'A'")) +
      QStringLiteral("left join venven on venven.codpedsai = pedsai.cod left join vendedor on vendedor.cod = venven.codven ") +
      w + QStringLiteral(" and venven.cod is not null");
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select ") + proprio + QStringLiteral(" union all select ") + auxiliar +
                                        QStringLiteral(" order by codven, codparrec, tip desc, codvenven"),
                                    valores);
  QHash<int, Decimal> custos;
  if (f.verCusto) {
    const ResultadoPg c = ExecutarMeu(
        QStringLiteral("select itepedsa.codped, itepedsa.valcus, itepedsa.quaven from itepedsa where itepedsa.codped in "
                       "(select receber.codped from parrec join receber on receber.cod = parrec.codrec "
                       "where parrec.pag = 1 and parrec.datpag between $1 and $2)"),
        {f.inicio, f.fim});
    for (int i = 0; i < c.Linhas(); ++i) custos[InteiroEm(c, i, 0)] += DecimalEm(c, i, 1) * DecimalEm(c, i, 2);
  }
  ListaComissao lista;
  for (int i = 0; i < r.Linhas(); ++i) {
    const int codCom = InteiroEm(r, i, 5);
    if (!SituacaoAceita(f.situacao, codCom)) continue;
    LinhaComissao l;
    l.CodPedSai = InteiroEm(r, i, 0);
    l.DatPedSai = DataLista(r, i, 1);
    l.Cli = TextoEm(r, i, 2);
    l.CodParRec = InteiroEm(r, i, 3);
    l.DatPag = DataLista(r, i, 4);
    l.CodCom = codCom;
    l.DatVen = DataLista(r, i, 6);
    l.ValLiqPedSai = DecimalEm(r, i, 7);
    l.NumPar = TextoEm(r, i, 8);
    l.Ven = TextoEm(r, i, 9);
    if (!r.Nulo(i, 10)) l.CodVen = InteiroEm(r, i, 10);
    l.PorCom = DecimalEm(r, i, 11);
    l.CodVenVen = TextoEm(r, i, 13) == QLatin1String("A") ? InteiroEm(r, i, 12) : 0;
    l.ValCom = l.ValLiqPedSai * l.PorCom / Decimal(100);
    if (f.verCusto) l.ValCusPed = custos.value(l.CodPedSai);
    lista.linhas << l;
  }
  return lista;
}
