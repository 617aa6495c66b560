#include "realestate/contracts/movimento_contrato.h"

#include "business/juros.h"
#include "business/configuracao.h"
#include "business/sql_meu.h"
#include "finance/receivables/eventos_financeiros.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/texto/numeros.h"
#include "realestate/contracts/distrato_contrato.h"

namespace {

QDate DataMovimento(const ResultadoPg& r, int linha, int coluna) {
  return r.Nulo(linha, coluna) ? QDate() : QDate::fromString(TextoEm(r, linha, coluna), Qt::ISODate);
}

// The instalments of one side; open ones with what lateness adds as of
// hoje (the receivable side also corrected by the IGPM).
QVector<LadoParcela> LerLadoMovimento(const ResultadoPg& r, const QDate& hoje, bool corrigir) {
  QVector<LadoParcela> lados;
  for (int i = 0; i < r.Linhas(); ++i) {
    if (r.Nulo(i, 0)) continue;
    LadoParcela l;
    l.cod = TextoEm(r, i, 0).toLongLong();
    l.datVen = DataMovimento(r, i, 1);
    l.vlrPar = DecimalEm(r, i, 2);
    l.paga = InteiroEm(r, i, 4) == 1;
    l.datPag = DataMovimento(r, i, 5);
    l.numPar = TextoEm(r, i, 6);
    l.obs = TextoEm(r, i, 7);
    l.codDoc = InteiroEm(r, i, 8);
    if (l.paga) {
      l.vlrDif = DecimalEm(r, i, 3);
    } else {
      l.vlrDif = CalcularJuros(DiasCarencia[0], l.datVen, hoje, l.vlrPar, TaxaJuroMesConfigurada(),
                               TaxaMultaConfigurada(), Decimal());
      if (corrigir) l.vlrDif += CalcularCorrecaoIGPM(DiasCarencia[0], l.datVen, hoje, l.vlrPar);
    }
    l.vlrPag = l.vlrPar + l.vlrDif;
    lados << l;
  }
  return lados;
}

const QString kCamposParcelaMovimento = QStringLiteral(
    "p.cod, p.datven, p.vlrpag, p.vlrdif, coalesce(p.pag, 0), p.datpag, trim(p.numpar), p.obs, d.cod ");

}  // namespace

QString TextoTipoContrato(int tipCon) {
  switch (tipCon) {
    case 0: return QStringLiteral("Proposta");
    case 1: return QStringLiteral("Venda");
    case 2: return QStringLiteral("Distrato");
    case 3: return QStringLiteral("Transferência");
    case 4: return QStringLiteral("Locação");
    case 5: return QStringLiteral("Cessão Direito");
    case 11: return QStringLiteral("Venda a Vulso");
    case 41: return QStringLiteral("Adita. Locação");
    default: return QString();
  }
}

QVector<ContratoMovimento> BuscarContratosMovimento(BuscaMovimento tipo, int codigo, bool todos) {
  const QString coluna = tipo == BuscaMovimento::Imovel    ? QStringLiteral("contrato.codimo")
                         : tipo == BuscaMovimento::Cliente ? QStringLiteral("concli.codcli")
                                                           : QStringLiteral("forimo.codfor");
  // Guarantors are kept only where the contracts that have them are
  // written.
  const bool fiadores = ExisteTabela(QStringLiteral("ConFia"));
  const QString fiador = fiadores ? QStringLiteral("confia.codfia, cliente.cod, trim(cliente.fan), trim(fiador.fan) ")
                                  : QStringLiteral("null, cliente.cod, trim(cliente.fan), null ");
  const QString juntarFiador = fiadores ? QStringLiteral("left join confia on confia.codcon = contrato.cod "
                                                         "left join cliente fiador on fiador.cod = confia.codfia ")
                                        : QString();
  const QString sql =
      QStringLiteral("select contrato.cod, contrato.codimo, contrato.coddis, contrato.teraut, contrato.tipcon, "
                     "contrato.ativo, forneced.cod, trim(forneced.fan), trim(imovel.desimo), imovel.taxadm, ") +
      fiador +
      QStringLiteral("from contrato left join concli on concli.codcon = contrato.cod "
                     "left join cliente on cliente.cod = concli.codcli "
                     "left join imovel on imovel.cod = contrato.codimo "
                     "left join forimo on forimo.codimo = imovel.cod "
                     "left join forneced on forneced.cod = forimo.codfor ") +
      juntarFiador +
      QStringLiteral("where %1 = $1 and ($2 or contrato.ativo = 1) order by contrato.cod, cliente.cod, forneced.cod")
          .arg(coluna);
  const ResultadoPg r = ExecutarMeu(sql,
      {codigo, todos});
  QVector<ContratoMovimento> contratos;
  for (int i = 0; i < r.Linhas(); ++i) {
    ContratoMovimento c;
    c.cod = InteiroEm(r, i, 0), c.codImo = InteiroEm(r, i, 1), c.codDis = InteiroEm(r, i, 2);
    c.terAut = InteiroEm(r, i, 3), c.tipCon = InteiroEm(r, i, 4), c.ativo = InteiroEm(r, i, 5);
    c.codFor = InteiroEm(r, i, 6), c.fanFor = TextoEm(r, i, 7), c.desImo = TextoEm(r, i, 8);
    c.taxAdm = DecimalEm(r, i, 9), c.codFia = InteiroEm(r, i, 10), c.codCli = InteiroEm(r, i, 11);
    c.fanCli = TextoEm(r, i, 12), c.fanFia = TextoEm(r, i, 13);
    contratos << c;
  }
  return contratos;
}

bool MesmaParcelaMovimento(const QString& numRec, const QString& numPag) {
  const QString rec = numRec.trimmed(), pag = numPag.trimmed();
  if (rec == pag) return true;
  if (!rec.endsWith(u'a')) return false;
  const QString resto = rec.chopped(1);
  return VerificarInteiro(resto) && resto == pag;
}

MovimentoContrato LerMovimentoContrato(int codCon, int codFor, const QDate& hoje) {
  const ResultadoPg rr = ExecutarMeu(
      QStringLiteral("select ") + kCamposParcelaMovimento +
          QStringLiteral("from receber d join parrec p on p.codrec = d.cod where d.codmov = $1 "
                         "and d.tipcodmov between $2 and $3 order by p.datven, p.cod"),
      {codCon, kOrigemContratoPrimeira, kOrigemContratoUltima});
  const ResultadoPg rp = ExecutarMeu(
      QStringLiteral("select ") + kCamposParcelaMovimento +
          QStringLiteral("from pagar d join parpag p on p.codpag = d.cod where d.codmov = $1 and d.codfor = $2 "
                         "and d.tipcodmov = $3 order by p.datven, p.cod"),
      {codCon, codFor, kOrigemRepasseLocacao});
  const QVector<LadoParcela> recs = LerLadoMovimento(rr, hoje, true);
  const QVector<LadoParcela> pags = LerLadoMovimento(rp, hoje, false);
  MovimentoContrato m;
  for (const LadoParcela& rec : recs) {
    ParcelaMovimento p;
    p.rec = rec;
    p.codMov = codCon;
    if (!rec.paga) m.totRec += rec.vlrPag;
    for (const LadoParcela& pag : pags)
      if (MesmaParcelaMovimento(rec.numPar, pag.numPar)) {
        p.pag = pag;
        if (!pag.paga) m.totRep += pag.vlrPag;
        break;
      }
    m.parcelas << p;
  }
  return m;
}

bool ParcelaTemEvento(int tipMov, long long parcela) {
  return ExecutarMeu(QStringLiteral("select 1 from movevefin where codmov = $1 and tipmov = $2 limit 1"),
                     {parcela, tipMov})
             .Linhas() > 0;
}

EventosRepasse CalcularEventosRepasse(Decimal taxa, Decimal vlrPar, Decimal vlrParPag) {
  EventosRepasse e;
  e.taxa = ArredondarValor(taxa * vlrPar / Decimal(100));
  if (vlrParPag + e.taxa == vlrPar) {
    e.aluguel = vlrPar;
  } else {
    e.aluguel = ArredondarValor(vlrParPag * Decimal(100) / (Decimal(100) - taxa));
    e.taxa = ArredondarValor(taxa * e.aluguel / Decimal(100));
  }
  e.taxa = -e.taxa;
  return e;
}

namespace {

QString TabelaDoLado(int tipMov) { return tipMov == 5 ? QStringLiteral("parrec") : QStringLiteral("parpag"); }

// The instalment locked: whether it is still open.
bool ParcelaAbertaTravada(int tipMov, long long parcela) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(pag, 0) from %1 where cod = $1 for update").arg(TabelaDoLado(tipMov)), {parcela});
  return r.Linhas() && InteiroEm(r, 0, 0) != 1;
}

void GravarEventoMovimento(int tipMov, long long parcela, int codEveFin, Decimal valor) {
  ExecutarMeu(QStringLiteral("insert into movevefin (codmov, tipmov, codevefin, valeve, moteve, datlan) "
                             "values ($1, $2, $3, $4, 'Movimento Automático', current_date)"),
              {parcela, tipMov, codEveFin, QVariant::fromValue(valor)});
}

}  // namespace

bool GravarEventosAutomaticos(int tipMov, long long parcela, const EventosRepasse& e) {
  TransacaoGuarda t;
  if (!ParcelaAbertaTravada(tipMov, parcela) || ParcelaTemEvento(tipMov, parcela)) return false;
  GravarEventoMovimento(tipMov, parcela, 10, e.aluguel);
  if (e.taxa < Decimal()) GravarEventoMovimento(tipMov, parcela, 25, e.taxa);
  t.Confirmar();
  return true;
}

bool ExcluirEventoParcela(long long evento) {
  TransacaoGuarda t;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select tipmov, codmov, valeve from movevefin where cod = $1 for update"), {evento});
  if (r.Linhas() == 0) return true;   // gone already
  const int tipMov = InteiroEm(r, 0, 0);
  const long long parcela = TextoEm(r, 0, 1).toLongLong();
  if (!ParcelaAbertaTravada(tipMov, parcela)) return false;
  const QVariant valor = QVariant::fromValue(DecimalEm(r, 0, 2));
  if (tipMov == 5)
    ExecutarMeu(QStringLiteral("update parrec set vlrpag = coalesce(vlrpag, 0) - $2, valblopro = "
                               "case when valblopro is null then null else valblopro - $2 end where cod = $1"),
                {parcela, valor});
  else
    ExecutarMeu(QStringLiteral("update parpag set vlrpag = coalesce(vlrpag, 0) - $2 where cod = $1"), {parcela, valor});
  ExecutarMeu(QStringLiteral("delete from movevefin where cod = $1"), {evento});
  t.Confirmar();
  return true;
}

bool ParcelaPagaMovimento(int tipMov, long long parcela) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(pag, 0) from %1 where cod = $1").arg(TabelaDoLado(tipMov)), {parcela});
  return r.Linhas() && InteiroEm(r, 0, 0) == 1;
}

void RecalcularValorParcela(int tipMov, long long parcela) {
  ExecutarMeu(QStringLiteral("update %1 set vlrpag = coalesce((select sum(valeve) from movevefin where codmov = $1 "
                             "and tipmov = $2), 0) where cod = $1")
                  .arg(TabelaDoLado(tipMov)),
              {parcela, tipMov});
}

void AjustarParcelasAoEvento(int codRec, int codCon, const QString& numPar, int quantas) {
  QStringList numeros;
  for (QString n = numPar.trimmed(); numeros.size() < quantas && !n.isEmpty(); n = ProximoNumeroParcela(n)) numeros << n;
  if (numeros.isEmpty()) return;
  TransacaoGuarda t;
  ExecutarMeu(QStringLiteral("update parrec p set vlrpag = (select sum(valeve) from movevefin e where e.codmov = p.cod "
                             "and e.tipmov = 5) where codrec = $1 and trim(numpar) = any($2::text[]) "
                             "and coalesce(pag, 0) = 0 and exists (select 1 from movevefin e where e.codmov = p.cod "
                             "and e.tipmov = 5)"),
              {codRec, VetorPg(numeros)});
  ExecutarMeu(QStringLiteral("update parpag p set vlrpag = (select sum(valeve) from movevefin e where e.codmov = p.cod "
                             "and e.tipmov = 6) where codpag in (select cod from pagar where codmov = $1 and tipcodmov = $3) "
                             "and trim(numpar) = any($2::text[]) and coalesce(pag, 0) <> 1 and exists (select 1 from "
                             "movevefin e where e.codmov = p.cod and e.tipmov = 6)"),
              {codCon, VetorPg(numeros), kOrigemRepasseLocacao});
  t.Confirmar();
}
