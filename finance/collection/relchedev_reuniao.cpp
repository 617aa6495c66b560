// The gathering of the exchanged-cheques mode of the returned cheques report.
#include <QSet>

#include "finance/collection/relchedev.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"

namespace {
// The customer, contract and property of a return record's or a link's
// instalment.
const QStringList JuncoesImovelTroca = {
    QStringLiteral("left join receber on receber.Cod = ParRec.CodRec"),
    QStringLiteral("left join cliente on cliente.Cod = receber.CodCli"),
    QStringLiteral("left join Contrato on Contrato.Cod = receber.CodMov"),
    QStringLiteral("left join imovel on imovel.Cod = Contrato.CodImo"),
};

const QString CamposChequeTroca = QStringLiteral("ChRec.Ch, ChRec.Vlr as ValCh, ChRec.CodBan, ChRec.Cod, ChRec.Con, "
                                                 "ChRec.Cod as CodChRec, cliente.Fan, cliente.Fon, imovel.DesImo, "
                                                 "imovel.CodLot");

// Exchange records dated in the period, one line each.
const QStringList SqlTrocasNoPeriodo = QStringList{
    QStringLiteral("select ") + CamposChequeTroca + QStringLiteral(", ChDevRec.ValPag as ValNaoPag, ChDevRec.ValTotCh,"),
    QStringLiteral("       ChRec.DatDev as DatLan, ChDevRec.DatDev"),
    QStringLiteral("from ChDevRec join ChRec on ChRec.Cod = ChDevRec.CodChRec"),
    QStringLiteral("left join ParRec on ParRec.Cod = ChDevRec.CodParRec")} +
    JuncoesImovelTroca +
    QStringList{QStringLiteral("where ChDevRec.OriDes = 'O' and ChDevRec.DatDev between :DatIni and :DatFin"),
                QStringLiteral("order by ChDevRec.Cod")};

// Returned cheques linked to instalments: what the instalments paid, per
// property.
const QStringList SqlDevolvidosLigados = QStringList{
    QStringLiteral("select ") + CamposChequeTroca + QStringLiteral(", null::numeric as ValTotCh,"),
    QStringLiteral("       (select sum(p.VlrPag) from ChxRec x join ParRec p on p.Cod = x.CodParRec"),
    QStringLiteral("         where x.CodChRec = ChRec.Cod) as ValNaoPag,"),
    QStringLiteral("       ChRec.DatDev as DatLan, ChRec.DatDev"),
    QStringLiteral("from ChRec join ChxRec on ChxRec.CodChRec = ChRec.Cod"),
    QStringLiteral("join ParRec on ParRec.Cod = ChxRec.CodParRec")} +
    JuncoesImovelTroca +
    QStringList{QStringLiteral("where ChRec.Con = -1 and ChRec.DatDev between :Inicio and :DatFin"),
                QStringLiteral("group by ChRec.Cod, cliente.Fan, cliente.Fon, imovel.DesImo, imovel.CodLot"),
                QStringLiteral("order by imovel.DesImo desc")};

// Returned cheques without links: their latest return record.  A cheque
// without any record still gives its own line.
const QStringList SqlDevolvidosSemLigacao = QStringList{
    QStringLiteral("select ") + CamposChequeTroca + QStringLiteral(", r.ValPag as ValNaoPag, r.ValTotCh,"),
    QStringLiteral("       ChRec.DatDev as DatLan, ChRec.DatDev"),
    QStringLiteral("from ChRec"),
    QStringLiteral("left join lateral (select * from ChDevRec d where d.CodChRec = ChRec.Cod"),
    QStringLiteral("                   order by d.DatDev desc nulls last, d.Cod desc limit 1) r on true"),
    QStringLiteral("left join ParRec on ParRec.Cod = r.CodParRec")} +
    JuncoesImovelTroca +
    QStringList{QStringLiteral("where ChRec.Con = -1 and ChRec.DatDev between :Inicio and :DatFin"),
                QStringLiteral("  and not exists (select 1 from ChxRec x where x.CodChRec = ChRec.Cod)"),
                QStringLiteral("order by imovel.DesImo desc")};

// Exchanged cheques first exchanged from the end of the period on: each of
// their records, dated by the cheque's return when it falls after the end.
const QStringList SqlTrocadosDepois = QStringList{
    QStringLiteral("select ") + CamposChequeTroca + QStringLiteral(", r.ValPag as ValNaoPag, r.ValTotCh,"),
    QStringLiteral("       case when r.DatDev > :DatFin then ChRec.DatDev else r.DatDev end as DatLan, r.DatDev"),
    QStringLiteral("from ChRec join ChDevRec r on r.CodChRec = ChRec.Cod"),
    QStringLiteral("left join ParRec on ParRec.Cod = r.CodParRec")} +
    JuncoesImovelTroca +
    QStringList{QStringLiteral("where ChRec.Con = 3 and (ChRec.DatDev is null or ChRec.DatDev <= :DatFin)"),
                QStringLiteral("  and (select d.DatDev from ChDevRec d where d.CodChRec = ChRec.Cod"),
                QStringLiteral("       order by d.Cod limit 1) >= :DatFin"),
                QStringLiteral("order by ChRec.Cod, r.Cod")};

void LerTrocas(const QStringList& sql, const QDate& inicio, const QDate& fim, std::vector<LinhaCheDev>& linhas) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL = sql;
  for (const QString& nome : q.ParamNames()) {
    if (nome.compare(QLatin1String("DatIni"), Qt::CaseInsensitive) == 0) q.SetParam(nome, inicio);
    if (nome.compare(QLatin1String("DatFin"), Qt::CaseInsensitive) == 0) q.SetParam(nome, fim);
    if (nome.compare(QLatin1String("Inicio"), Qt::CaseInsensitive) == 0) q.SetParam(nome, QDate(2000, 1, 1));
  }
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) linhas.push_back(LerLinhaCheDev(q));
}
}  // namespace

std::vector<LinhaCheDev> ReunirChequesTrocados(const QDate& inicio, const QDate& fim) {
  std::vector<LinhaCheDev> linhas;
  LerTrocas(SqlTrocasNoPeriodo, inicio, fim, linhas);
  LerTrocas(SqlDevolvidosLigados, inicio, fim, linhas);
  LerTrocas(SqlDevolvidosSemLigacao, inicio, fim, linhas);
  QSet<QString> listados;
  for (const LinhaCheDev& l : linhas) listados.insert(l.ch + u'/' + QString::number(l.CodBan));
  std::vector<LinhaCheDev> depois;
  LerTrocas(SqlTrocadosDepois, inicio, fim, depois);
  for (LinhaCheDev& l : depois)
    if (!listados.contains(l.ch + u'/' + QString::number(l.CodBan))) linhas.push_back(std::move(l));
  return linhas;
}
