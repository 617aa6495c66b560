#include "finance/collection/troca_cheques.h"

#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "business/codigos_meu.h"
#include "business/configuracao.h"
#include "business/juros.h"
#include "business/saldo_conta.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"

const char* const kObsDiferencaTroca = "Diferença de troca de cheque devolvido";

namespace {

// Bank-entry type of a replacing deposit taken back by the reversal.
constexpr int kTipoChDevolvidoTroca = 5;
constexpr int kBancoDinheiro = 1000;

QString ObsDiferencaTroca() { return QString::fromUtf8(kObsDiferencaTroca); }

const QString kColunasTroca = QStringLiteral("select c.cod, coalesce(c.codban, 0), trim(c.age), trim(c.numcon), trim(c.ch), "
                                             "c.datpre, coalesce(c.vlr, 0), "
                                             "(select d.valtotch - d.valpag from chdevrec d where d.codchrec = c.cod "
                                             " order by d.cod limit 1) from chrec c ");

LinhaTroca LinhaDaTroca(const ResultadoPg& r, int i, const QDate& hoje) {
  LinhaTroca l;
  l.cod = InteiroEm(r, i, 0);
  l.codBan = InteiroEm(r, i, 1);
  l.age = TextoEm(r, i, 2);
  l.numCon = TextoEm(r, i, 3);
  l.ch = TextoEm(r, i, 4);
  l.datPre = QDate::fromString(TextoEm(r, i, 5), Qt::ISODate);
  l.vlr = r.Nulo(i, 7) ? DecimalEm(r, i, 6) : DecimalEm(r, i, 7);
  if (l.datPre.isValid()) {
    const Decimal correcao = CalcularCorrecaoIGPM(30, l.datPre, hoje, l.vlr);
    const Decimal juros =
        CalcularJuros(DiasCarencia[0], l.datPre, hoje, l.vlr + correcao, TaxaJuroMesConfigurada(), Decimal(), Decimal());
    l.vlrAcr = (juros + correcao).Arredondar(2);
  }
  return l;
}

QVariant DataOuNulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Each selected cheque leaves the instalments it paid: every link becomes
// a returned-cheque record (a cheque already returned has its record
// updated), and its charges are added up.  The first cheque's instalments
// are the exchange's.
QList<int> DesligarSelecionadosTroca(const EscolhaTroca& e, Decimal novos, Decimal atual, Decimal& acrescimos) {
  QList<int> parcelas;
  bool primeiro = true;
  for (const LinhaTroca& l : e.lista.linhas) {
    if (!l.sel) continue;
    acrescimos += l.vlrAcr;
    const ResultadoPg links = ExecutarMeu(
        QStringLiteral("delete from chxrec where codchrec = $1 returning codparrec, cod"), {l.cod});
    QList<std::pair<int, int>> ordem;
    for (int i = 0; i < links.Linhas(); ++i) ordem.append({InteiroEm(links, i, 1), InteiroEm(links, i, 0)});
    std::sort(ordem.begin(), ordem.end());
    for (const auto& [cod, parcela] : ordem) {
      ExecutarMeu(QStringLiteral("insert into chdevrec (codparrec, codchrec, orides, datdev, valpag, valtotch) "
                                 "values ($1, $2, 'O', $3, $4, $5)"),
                  {parcela, l.cod, e.dataRecebimento, QVariant::fromValue(l.VlrPag()), QVariant::fromValue(l.vlr)});
      if (primeiro) parcelas << parcela;
    }
    if (e.lista.repetida) {
      const ResultadoPg d = ExecutarMeu(
          QStringLiteral("update chdevrec set orides = 'O', datdev = $2, valpag = $3, valtotch = $4 where cod = "
                         "(select cod from chdevrec where codchrec = $1 order by cod limit 1) returning codparrec"),
          {l.cod, e.dataRecebimento, QVariant::fromValue(novos), QVariant::fromValue(atual)});
      if (primeiro && d.Linhas() > 0) parcelas << InteiroEm(d, 0, 0);
    }
    primeiro = false;
  }
  return parcelas;
}

// The charges and any over- or under-payment as a small
// receivable of the customer.  Its category, or nullopt when its first
// instalment or receivable is missing.
std::optional<QVariant> LancarDiferencaTroca(Decimal d, QList<int>& parcelas, const QList<int>& outros, bool repetida) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select receber.codcli, receber.codcat from parrec join receber on receber.cod = parrec.codrec "
                     "where parrec.cod = $1"),
      {parcelas.first()});
  if (r.Linhas() == 0) return std::nullopt;
  const QDate hoje = Relogio::Hoje();
  const QVariant categoria = r.Nulo(0, 1) ? QVariant() : QVariant(InteiroEm(r, 0, 1));
  const int receber = InteiroEm(
      ExecutarMeu(QStringLiteral("insert into receber (codcli, codcat, datemi, datlan, obs) values ($1, $2, $3, $3, $4) "
                                 "returning cod"),
                  {r.Nulo(0, 0) ? QVariant() : QVariant(InteiroEm(r, 0, 0)), categoria, hoje, ObsDiferencaTroca()}),
      0, 0);
  QStringList codigos;
  for (int k : outros) codigos << QString::number(k);
  const bool recebida = d > Decimal();
  const int parcela = InteiroEm(
      ExecutarMeu(QStringLiteral("insert into parrec (codrec, datven, datpag, numpar, vlrdif, vlrpag, pag, codforpag, obs) "
                                 "values ($1, $2, $2, '1', 0, $3, $4, $5, $6) returning cod"),
                  {receber, hoje, QVariant::fromValue(recebida ? d : -d), recebida ? 1 : 0,
                   recebida ? QVariant(1) : QVariant(),
                   recebida ? QVariant() : QVariant(QStringLiteral("Cheques \n") + codigos.join(u'\n'))}),
      0, 0);
  if (recebida) parcelas << parcela;
  if (!repetida)
    for (int k : outros)
      ExecutarMeu(QStringLiteral("insert into chxrec (codparrec, codchrec) values ($1, $2)"), {parcela, k});
  return categoria;
}

// One received row per new means, linked to the exchange's
// instalments; money into an account is deposited at once.  The history.
QString GravarNovosMeiosTroca(const EscolhaTroca& e, const QList<NovoMeioTroca>& meios, const QList<int>& parcelas,
                              const QVariant& categoria, QList<int>& novos) {
  QString historico;
  const QDate hoje = Relogio::Hoje();
  for (const NovoMeioTroca& m : meios) {
    if (!m.codBan) continue;
    const int cod = InteiroEm(
        ExecutarMeu(QStringLiteral("insert into chrec (codban, age, numcon, ch, vlr, datpre, emi, datlan, datemi, con, codcc, codcat) "
                                   "values ($1, $2, $3, $4, $5, $6, $7, $8, $9, 0, $10, $11) returning cod"),
                    {m.codBan, m.age, m.numCon, m.ch, QVariant::fromValue(m.vlr), DataOuNulo(m.datPre), m.emi, hoje,
                     e.dataRecebimento, e.conta ? QVariant(e.conta) : QVariant(), categoria}),
        0, 0);
    novos << cod;
    bool ok = false;
    const long long numero = m.ch.trimmed().toLongLong(&ok);
    historico += QString::number(ok ? numero : 0).rightJustified(6, u'0') + u' ' +
                 QString::number(m.codBan).rightJustified(4, u'0') + u' ' + m.emi + QStringLiteral("  ");
    for (int p : parcelas) ExecutarMeu(QStringLiteral("insert into chxrec (codparrec, codchrec) values ($1, $2)"), {p, cod});
    if (m.codBan > kBancoDinheiro) {
      const int lancamento = LancarContaCorrente({m.codBan - kBancoDinheiro, e.dataRecebimento, TipoRecebDinheiro, m.vlr, {}, {}});
      ExecutarMeu(QStringLiteral("update chrec set con = 1, datcon = $2 where cod = $1"), {cod, hoje});
      ExecutarMeu(QStringLiteral("insert into chrecdep (codchrec, codlancc) values ($1, $2)"), {cod, lancamento});
    }
  }
  return historico;
}

}  // namespace

std::optional<ListaTroca> MontarListaTroca(int cheque, const QDate& hoje) {
  const ResultadoPg c = ExecutarMeu(QStringLiteral("select coalesce(con, 0) from chrec where cod = $1"), {cheque});
  if (c.Linhas() == 0 || (InteiroEm(c, 0, 0) != 0 && InteiroEm(c, 0, 0) != -1)) return std::nullopt;
  ListaTroca lista;
  lista.repetida = ExecutarMeu(QStringLiteral("select 1 from chdevrec where codchrec = $1"), {cheque}).Linhas() > 0;
  const ResultadoPg r =
      lista.repetida
          ? ExecutarMeu(kColunasTroca + QStringLiteral("where c.cod = $1"), {cheque})
          : ExecutarMeu(kColunasTroca + QStringLiteral(
                            "where coalesce(c.con, 0) in (0, -1) and c.cod in (select x.codchrec from chxrec x "
                            "where x.codparrec in (select x2.codparrec from chxrec x2 join chrec c2 on c2.cod = x2.codchrec "
                            "join chrec a on a.cod = $1 where c2.cod = a.cod or (c2.age = a.age and c2.numcon = a.numcon))) "
                            "order by c.cod"),
                        {cheque});
  for (int i = 0; i < r.Linhas(); ++i) lista.linhas << LinhaDaTroca(r, i, hoje);
  return lista;
}

Decimal ValorNovosMeios(const EscolhaTroca& e) {
  Decimal s = e.dinheiro.value_or(Decimal());
  for (const NovoMeioTroca& m : e.cheques) s += m.vlr;
  return s;
}

Decimal ValorChequeAtual(const EscolhaTroca& e) {
  Decimal s;
  for (const LinhaTroca& l : e.lista.linhas)
    if (l.sel) s += l.VlrPag();
  return s;
}

ResultadoTroca TrocarCheques(const EscolhaTroca& e) {
  QList<int> selecionados;
  for (const LinhaTroca& l : e.lista.linhas)
    if (l.sel) selecionados << l.cod;
  if (selecionados.isEmpty()) return ResultadoTroca::NadaSelecionado;
  const Decimal novos = ValorNovosMeios(e), atual = ValorChequeAtual(e), diferenca = novos - atual;
  QList<NovoMeioTroca> meios = e.cheques;
  if (e.dinheiro)
    meios << NovoMeioTroca{kBancoDinheiro + e.conta, {}, {}, {}, {}, e.dinheiro->Arredondar(2), e.dataRecebimento};
  TransacaoGuarda t;
  // The list was read before the dialog: every selected cheque must still
  // be in the wallet or returned.
  for (int cod : selecionados) {
    const ResultadoPg c = ExecutarMeu(QStringLiteral("select coalesce(con, 0) from chrec where cod = $1 for update"), {cod});
    if (c.Linhas() == 0 || (InteiroEm(c, 0, 0) != 0 && InteiroEm(c, 0, 0) != -1)) return ResultadoTroca::ChequeAlterado;
  }
  Decimal acrescimos;
  QList<int> parcelas = DesligarSelecionadosTroca(e, novos, atual, acrescimos);
  if (parcelas.isEmpty()) return ResultadoTroca::SemParcela;
  QList<int> outros;
  if (!e.lista.repetida)
    for (long long k : CodigosMeu(QStringLiteral("select codchrec from chxrec where codparrec = $1 order by cod"),
                                  {parcelas.first()}))
      outros << static_cast<int>(k);
  QVariant categoria;
  if ((diferenca != Decimal() && novos >= atual) || acrescimos > Decimal()) {
    const std::optional<QVariant> c = LancarDiferencaTroca(acrescimos + diferenca, parcelas, outros, e.lista.repetida);
    if (!c) return ResultadoTroca::SemParcela;
    categoria = *c;
  }
  QList<int> novosCheques;
  const QString historico = GravarNovosMeiosTroca(e, meios, parcelas, categoria, novosCheques);
  for (int cod : selecionados) {
    ExecutarMeu(QStringLiteral("update chrec set his = $2, con = case when $3 = 1 then 3 else con end where cod = $1"),
                {cod, historico, atual <= novos ? 1 : 0});
    for (int n : novosCheques)
      ExecutarMeu(QStringLiteral("insert into chrectro (codchrec, codchrecnov) values ($1, $2)"), {cod, n});
  }
  t.Confirmar();
  return ResultadoTroca::Feito;
}

std::optional<RecusaTroca> EstornarTrocaCheque(int x) {
  const QString impossivel = QStringLiteral("Impossível Estornar");
  TransacaoGuarda t;
  const ResultadoPg c = ExecutarMeu(QStringLiteral("select coalesce(con, 0) from chrec where cod = $1 for update"), {x});
  if (c.Linhas() == 0 || InteiroEm(c, 0, 0) != 3)
    return RecusaTroca{QStringLiteral("Impossivel Estornar"), QStringLiteral("O Cheque ainda não foi trocado")};
  const ResultadoPg n = ExecutarMeu(
      QStringLiteral("select n.cod, coalesce(n.con, 0), coalesce(n.codban, 0), coalesce(n.vlr, 0), trim(n.ch) from chrectro t "
                     "join chrec n on n.cod = t.codchrecnov where t.codchrec = $1 order by n.cod for update of n"),
      {x});
  if (n.Linhas() == 0) return RecusaTroca{impossivel, QStringLiteral("Troca sem registro dos cheques novos")};
  for (int i = 0; i < n.Linhas(); ++i) {
    if (InteiroEm(n, i, 1) == 3)
      return RecusaTroca{impossivel, QStringLiteral("O Cheque: ") + TextoEm(n, i, 4) +
                                         QStringLiteral(" usado na troca deste também já foi trocado, Estorne ele Primeiramente")};
    if (InteiroEm(n, i, 1) == 1 && InteiroEm(n, i, 2) < 900)
      return RecusaTroca{impossivel, QStringLiteral("O Cheque: ") + TextoEm(n, i, 4) + QStringLiteral(" usado no pagamento já foi compensado")};
  }
  for (int i = 0; i < n.Linhas(); ++i) {
    const int cod = InteiroEm(n, i, 0), banco = InteiroEm(n, i, 2);
    const ResultadoPg links = ExecutarMeu(
        QStringLiteral("select x.cod, x.codparrec, case when trim(coalesce(r.obs, '')) = $2 then 1 else 0 end, p.codrec from chxrec x "
                       "left join parrec p on p.cod = x.codparrec left join receber r on r.cod = p.codrec "
                       "where x.codchrec = $1 order by x.cod"),
        {cod, ObsDiferencaTroca()});
    for (int k = 0; k < links.Linhas(); ++k) {
      const int link = InteiroEm(links, k, 0), parcela = InteiroEm(links, k, 1);
      if (InteiroEm(links, k, 2) == 1) {
        ExecutarMeu(QStringLiteral("delete from chxrec where codparrec = $1"), {parcela});
        ExecutarMeu(QStringLiteral("delete from parrec where cod = $1"), {parcela});
        ExecutarMeu(QStringLiteral("delete from receber where cod = $1"), {InteiroEm(links, k, 3)});
        continue;
      }
      // X takes its instalment back once, however many rows replaced it.
      if (ExecutarMeu(QStringLiteral("select 1 from chxrec where codparrec = $1 and codchrec = $2"), {parcela, x}).Linhas() > 0)
        ExecutarMeu(QStringLiteral("delete from chxrec where cod = $1"), {link});
      else
        ExecutarMeu(QStringLiteral("update chxrec set codchrec = $2 where cod = $1"), {link, x});
      ExecutarMeu(QStringLiteral("delete from chdevrec where codparrec = $1 and codchrec = $2"), {parcela, x});
    }
    if (banco > kBancoDinheiro)
      LancarContaCorrente({banco - kBancoDinheiro, Relogio::Hoje(), kTipoChDevolvidoTroca, -DecimalEm(n, i, 3), {}, {}});
    ExecutarMeu(QStringLiteral("delete from chrecdep where codchrec = $1"), {cod});
    ExecutarMeu(QStringLiteral("delete from chrec where cod = $1"), {cod});
  }
  ExecutarMeu(QStringLiteral("delete from chrectro where codchrec = $1"), {x});
  ExecutarMeu(QStringLiteral("update chrec set con = -1 where cod = $1"), {x});
  t.Confirmar();
  return std::nullopt;
}
