#include "finance/receivables/eventos_financeiros.h"

#include <QVariantList>
#include <vector>

#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

namespace {

// The first column of the first row; 0 when there is none.
int PrimeiroInteiroEvento(const QString& sql, const QVariantList& valores) {
  const ResultadoPg r = ExecutarMeu(sql, valores);
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}

// The instalment numbers the event goes to, the first as given.
QStringList NumerosDasParcelasEvento(const QString& primeiro, int quantas) {
  QStringList numeros;
  QString n = primeiro.trimmed();
  // A number without digits has no next one: it alone gets the event.
  for (int i = 0; i < quantas && !n.isEmpty(); ++i) {
    numeros << n;
    n = ProximoNumeroParcela(n);
  }
  return numeros;
}

QVariant DataLancamentoEvento(const QString& texto) {
  QDate d;
  return LerData(texto.trimmed(), d) ? QVariant(d) : QVariant();
}

void GravarEventoParcela(const EventoFinanceiro& e, int tipMov, long long parcela, const Decimal& valor) {
  ExecutarMeu(QStringLiteral("insert into movevefin (tipmov, codevefin, valeve, moteve, codmov, datlan) "
                             "values ($1, $2, $3, $4, $5, $6)"),
              {tipMov, e.CodEveFin, QVariant::fromValue(valor), e.MotEve, parcela, DataLancamentoEvento(e.DatLan)});
}

// The movement codes are shared by every origin (a contract and a purchase
// may both be movement 7): the caller that knows its origins restricts the
// documents to them; none given, every origin counts.  The origins are the
// statement's last value.
QString FiltroOrigens(const EventoFinanceiro& e, const QString& tabela, int lugar) {
  return e.Origens.isEmpty() ? QString()
                             : QStringLiteral(" and coalesce(%1.tipcodmov, 0) = any($%2::integer[])").arg(tabela).arg(lugar);
}

QVariantList ComOrigens(const EventoFinanceiro& e, QVariantList valores) {
  if (!e.Origens.isEmpty()) valores << VetorPg(e.Origens);
  return valores;
}

// The receivable of the event; 0 after the message when there is none (told
// once a caller's open transaction has closed, as every refusal here).
int ReceberDoEvento(const EventoFinanceiro& e) {
  if (e.CodRec > 0) return e.CodRec;
  int cliente = e.CodCli;
  if (cliente == 0)
    cliente = PrimeiroInteiroEvento(QStringLiteral("select codcli from receber where codmov = $1") +
                                        FiltroOrigens(e, QStringLiteral("receber"), 2) +
                                        QStringLiteral(" order by cod limit 1"),
                                    ComOrigens(e, {e.CodMov}));
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from receber where codmov = $1 and codcli = $2") +
                                        FiltroOrigens(e, QStringLiteral("receber"), 3) +
                                        QStringLiteral(" order by cod limit 1"),
                                    ComOrigens(e, {e.CodMov, cliente}));
  if (r.Linhas() == 0) {
    AvisarAposTransacao(QStringLiteral("Não Encontrou nenhum Receber"), QStringLiteral("Favor informar outra parcela"), 1);
    return 0;
  }
  return InteiroEm(r, 0, 0);
}

struct PagarDoEvento {
  int cod = 0;
  Decimal valor;
};

// The payables of the event with the value each takes; empty after the
// message when there is none.
std::vector<PagarDoEvento> PagaresDoEvento(const EventoFinanceiro& e) {
  std::vector<PagarDoEvento> pagares;
  if (e.CodMov > 0) {
    const bool comImovel = !e.CodImo.trimmed().isEmpty();
    int dono = e.CodFor;
    if (dono == 0 && !comImovel)
      dono = PrimeiroInteiroEvento(QStringLiteral("select codfor from pagar p where codmov = $1") +
                                       FiltroOrigens(e, QStringLiteral("p"), 2) + QStringLiteral(" order by cod limit 1"),
                                   ComOrigens(e, {e.CodMov}));
    const ResultadoPg r =
        comImovel ? ExecutarMeu(QStringLiteral("select p.cod, coalesce(f.pordir, 0) from pagar p "
                                               "left join forimo f on f.codfor = p.codfor and f.codimo = $2 "
                                               "where p.codmov = $1") +
                                    FiltroOrigens(e, QStringLiteral("p"), 3) + QStringLiteral(" order by p.cod"),
                                ComOrigens(e, {e.CodMov, e.CodImo.trimmed().toInt()}))
                  : ExecutarMeu(QStringLiteral("select cod, 100 from pagar p where codmov = $1 and codfor = $2") +
                                    FiltroOrigens(e, QStringLiteral("p"), 3) + QStringLiteral(" order by cod"),
                                ComOrigens(e, {e.CodMov, dono}));
    // The owner's part of the value keeps four places: the parts of several
    // owners must add up to the whole, which cents would lose.
    for (int i = 0; i < r.Linhas(); ++i)
      pagares.push_back({InteiroEm(r, i, 0), e.ValFor * DecimalEm(r, i, 1) / Decimal(100)});
  }
  if (pagares.empty())
    AvisarAposTransacao(QStringLiteral("Não Encontrou Nenhum Pagar"), QStringLiteral("Selecione Outra Parcela"), 1);
  return pagares;
}

// Each open instalment is locked as it is chosen: one received meanwhile at
// another workstation no longer counts as open and keeps its value.
void LancarEventoReceber(const EventoFinanceiro& e, int receber, const QStringList& numeros) {
  for (const QString& numero : numeros) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod from parrec where codrec = $1 and trim(numpar) = $2 and coalesce(pag, 0) = 0 "
                       "order by cod limit 1 for update"),
        {receber, numero});
    if (r.Linhas() == 0) continue;
    const long long parcela = TextoEm(r, 0, 0).toLongLong();
    GravarEventoParcela(e, 5, parcela, e.ValCli);
    ExecutarMeu(QStringLiteral("update parrec set vlrpag = coalesce(vlrpag, 0) + $2, "
                               "valblopro = case when valblopro is null then null else valblopro + $2 end "
                               "where cod = $1"),
                {parcela, QVariant::fromValue(e.ValCli)});
  }
}

// The same on the owners' side: an instalment paid (here before, or
// meanwhile at another workstation) keeps the value that left the bank.
void LancarEventoPagar(const EventoFinanceiro& e, const std::vector<PagarDoEvento>& pagares, const QStringList& numeros) {
  for (const PagarDoEvento& p : pagares)
    for (const QString& numero : numeros) {
      const ResultadoPg r = ExecutarMeu(
          QStringLiteral("select cod from parpag where codpag = $1 and trim(numpar) = $2 and coalesce(pag, 0) <> 1 "
                         "order by cod limit 1 for update"),
          {p.cod, numero});
      if (r.Linhas() == 0) continue;
      const long long parcela = TextoEm(r, 0, 0).toLongLong();
      GravarEventoParcela(e, 6, parcela, p.valor);
      ExecutarMeu(QStringLiteral("update parpag set vlrpag = coalesce(vlrpag, 0) + $2 where cod = $1"),
                  {parcela, QVariant::fromValue(p.valor)});
    }
}

}  // namespace

QString ProximoNumeroParcela(const QString& NumPar) {
  const QString n = NumPar.trimmed();
  int inicio = 0;
  while (inicio < n.size() && !n.at(inicio).isDigit()) ++inicio;
  int fim = inicio;
  while (fim < n.size() && n.at(fim).isDigit()) ++fim;
  if (fim == inicio) return QString();
  const QString digitos = n.mid(inicio, fim - inicio);
  return n.left(inicio) + QString::number(digitos.toLongLong() + 1).rightJustified(digitos.size(), u'0');
}

bool InserirEventoFinanceiro(const EventoFinanceiro& evento) {
  const bool cliente = evento.ValCli != Decimal();
  const bool dono = evento.ValFor != Decimal();
  int receber = 0;
  if (cliente && (receber = ReceberDoEvento(evento)) == 0) return false;
  std::vector<PagarDoEvento> pagares;
  if (dono && (pagares = PagaresDoEvento(evento)).empty()) return false;
  const QStringList numeros = NumerosDasParcelasEvento(evento.NumPar, evento.Parcelas);
  TransacaoProcedimento t;
  if (cliente) LancarEventoReceber(evento, receber, numeros);
  if (dono) LancarEventoPagar(evento, pagares, numeros);
  t.Confirmar();
  return true;
}
