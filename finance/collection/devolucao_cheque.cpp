#include "finance/collection/devolucao_cheque.h"

#include <QVariant>

#include "business/saldo_conta.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"

namespace {

const Decimal kUmCentavoDev = Decimal::DeBruto(100);

QList<EstornoParcela> LerEstornos(const QString& sql, int cheque) {
  QList<EstornoParcela> linhas;
  const ResultadoPg r = ExecutarMeu(sql, {cheque});
  for (int i = 0; i < r.Linhas(); ++i) {
    EstornoParcela p;
    p.parcela = InteiroEm(r, i, 0);
    p.nome = TextoEm(r, i, 1);
    p.vencimento = QDate::fromString(TextoEm(r, i, 2), Qt::ISODate);
    p.bruto = DecimalEm(r, i, 3);
    p.dif = DecimalEm(r, i, 4);
    linhas << p;
  }
  return linhas;
}

Decimal SomaEstornos(const QList<EstornoParcela>& linhas) {
  Decimal s;
  for (const EstornoParcela& l : linhas) s += l.estorno;
  return s;
}

bool MesmoValorTela(const Decimal& a, const Decimal& b) { return a.Arredondar(2) == b.Arredondar(2); }

// Each row's amount: not negative, not above what was paid.
std::optional<RecusaDevolucao> ConferirLinhasEstorno(const QList<EstornoParcela>& linhas, int pagina) {
  for (int i = 0; i < linhas.size(); ++i) {
    if (linhas[i].estorno < Decimal()) return RecusaDevolucao{QStringLiteral("Valor do estorno não pode ser negativo"), pagina, i};
    if (linhas[i].estorno - linhas[i].Pago() > kUmCentavoDev)
      return RecusaDevolucao{QStringLiteral("Valor do estorno não pode ser maior que o valor pago"), pagina, i};
  }
  return std::nullopt;
}

// Reopens or splits one instalment of `tabela` (parpag or parrec); the
// instalment written for the reversed amount, or 0 when reopened whole.
// Missing: nullopt.
std::optional<int> EstornarParcelaDevolucao(const QString& tabela, const QString& chave, int parcela, const Decimal& estorno,
                                            bool& inteira) {
  const ResultadoPg p = ExecutarMeu(QStringLiteral("select coalesce(vlrpag, 0), ") + chave + QStringLiteral(", datven, trim(numpar) from ") +
                                        tabela + QStringLiteral(" where cod = $1 for update"),
                                    {parcela});
  if (p.Linhas() == 0) return std::nullopt;
  const Decimal bruto = DecimalEm(p, 0, 0);
  inteira = bruto - estorno < kUmCentavoDev;
  if (inteira) {
    ExecutarMeu(QStringLiteral("update ") + tabela +
                    QStringLiteral(" set pag = 0, codforpag = 0, datpag = null, vlrdif = null where cod = $1"),
                {parcela});
    return 0;
  }
  ExecutarMeu(QStringLiteral("update ") + tabela + QStringLiteral(" set vlrpag = round($2::numeric, 4) where cod = $1"),
              {parcela, QVariant::fromValue(bruto - estorno)});
  const ResultadoPg n = ExecutarMeu(QStringLiteral("insert into ") + tabela + u'(' + chave +
                                        QStringLiteral(", datven, numpar, vlrpag, pag) values ($1, $2, $3, $4, 0) returning cod"),
                                    {InteiroEm(p, 0, 1), p.Nulo(0, 2) ? QVariant() : QVariant(QDate::fromString(TextoEm(p, 0, 2), Qt::ISODate)),
                                     TextoEm(p, 0, 3) + QStringLiteral("ch"), QVariant::fromValue(estorno)});
  return InteiroEm(n, 0, 0);
}

bool EstornarPagasDevolucao(int cheque, const QList<EstornoParcela>& linhas) {
  for (const EstornoParcela& l : linhas) {
    ExecutarMeu(QStringLiteral("delete from chreppag where codchrec = $1 and codparpag = $2"), {cheque, l.parcela});
    if (l.estorno < kUmCentavoDev) continue;
    bool inteira = false;
    if (!EstornarParcelaDevolucao(QStringLiteral("parpag"), QStringLiteral("codpag"), l.parcela, l.estorno, inteira))
      return false;
    if (inteira) ExecutarMeu(QStringLiteral("delete from chreppag where codparpag = $1"), {l.parcela});
  }
  return true;
}

bool EstornarRecebidasDevolucao(int cheque, const QList<EstornoParcela>& linhas) {
  ExecutarMeu(QStringLiteral("insert into chdevrec (codparrec, codchrec, orides) "
                             "select codparrec, codchrec, 'O' from chxrec where codchrec = $1 order by cod"),
              {cheque});
  ExecutarMeu(QStringLiteral("delete from chxrec where codchrec = $1"), {cheque});
  for (const EstornoParcela& l : linhas) {
    if (l.estorno < kUmCentavoDev) continue;
    bool inteira = false;
    const std::optional<int> nova =
        EstornarParcelaDevolucao(QStringLiteral("parrec"), QStringLiteral("codrec"), l.parcela, l.estorno, inteira);
    if (!nova) return false;
    ExecutarMeu(QStringLiteral("insert into chdevrec (codparrec, codchrec, orides) values ($1, $2, 'D')"),
                {inteira ? l.parcela : *nova, cheque});
    if (inteira) ExecutarMeu(QStringLiteral("delete from chxrec where codparrec = $1"), {l.parcela});
  }
  return true;
}

// The deposited cheque leaves the account: the deposit link goes and a
// type-8 entry takes its value back out.
bool TirarDoDepositoDevolucao(int cheque, const QDate& data, const Decimal& valor, const QString& numero,
                              const QString& emitente) {
  const ResultadoPg d = ExecutarMeu(
      QStringLiteral("select chrecdep.cod, lancc.codcc from chrecdep join lancc on lancc.cod = chrecdep.codlancc "
                     "join cc on cc.cod = lancc.codcc where chrecdep.codchrec = $1 order by chrecdep.cod limit 1 "
                     "for update of chrecdep"),
      {cheque});
  if (d.Linhas() == 0) return false;
  bool ok = false;
  const long long n = numero.trimmed().toLongLong(&ok);
  const QString seis = ok ? QString::number(n).rightJustified(6, u'0') : numero.trimmed();
  LancarContaCorrente({InteiroEm(d, 0, 1), data, TipoChCliDevolvido, -valor,
                       (QStringLiteral("Ch ") + seis + QStringLiteral("  Emit ") + emitente).left(45), {}});
  ExecutarMeu(QStringLiteral("delete from chrecdep where cod = $1"), {InteiroEm(d, 0, 0)});
  return true;
}

}  // namespace

std::optional<ChequeDevolvido> ProcurarChequeDevolvido(int banco, const QString& agencia, const QString& conta,
                                                       const QString& numero) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(con, 0), coalesce(vlr, 0), trim(ch), trim(emi) from chrec where codban = $1 "
                     "and trim(age) = $2 and trim(numcon) = $3 and trim(ch) = $4 order by cod limit 1"),
      {banco, agencia.trimmed(), conta.trimmed(), numero.trimmed()});
  if (r.Linhas() == 0) return std::nullopt;
  return ChequeDevolvido{InteiroEm(r, 0, 0), InteiroEm(r, 0, 1), DecimalEm(r, 0, 2), TextoEm(r, 0, 3), TextoEm(r, 0, 4)};
}

QList<EstornoParcela> ParcelasPagasPeloCheque(int cheque) {
  return LerEstornos(QStringLiteral("select parpag.cod, trim(forneced.fan), parpag.datven, coalesce(parpag.vlrpag, 0), "
                                    "coalesce(parpag.vlrdif, 0) from chreppag join parpag on parpag.cod = chreppag.codparpag "
                                    "left join pagar on pagar.cod = parpag.codpag left join forneced on forneced.cod = pagar.codfor "
                                    "where chreppag.codchrec = $1 order by parpag.cod"),
                     cheque);
}

QList<EstornoParcela> ParcelasRecebidasPeloCheque(int cheque) {
  return LerEstornos(QStringLiteral("select parrec.cod, trim(cliente.fan), parrec.datven, coalesce(parrec.vlrpag, 0), "
                                    "coalesce(parrec.vlrdif, 0) from chxrec join parrec on parrec.cod = chxrec.codparrec "
                                    "left join receber on receber.cod = parrec.codrec left join cliente on cliente.cod = receber.codcli "
                                    "where chxrec.codchrec = $1 order by chxrec.cod"),
                     cheque);
}

std::optional<RecusaDevolucao> ConferirEstornos(const EscolhaDevolucao& e, const Decimal& valorCheque) {
  // A page shown without rows has nothing to reverse.
  if ((e.pagas && e.pagas->isEmpty()) || (e.recebidas && e.recebidas->isEmpty()))
    return RecusaDevolucao{QStringLiteral("Não existem contas")};
  if (e.pagas && !MesmoValorTela(SomaEstornos(*e.pagas), valorCheque))
    return RecusaDevolucao{QStringLiteral("Valor Selecionado em Pagas diferente do Valor do Cheque")};
  if (e.recebidas) {
    const Decimal selecionado = SomaEstornos(*e.recebidas);
    if (!MesmoValorTela(selecionado, valorCheque)) {
      Decimal pago;
      for (const EstornoParcela& l : *e.recebidas) pago += l.Pago();
      if (valorCheque > selecionado && !MesmoValorTela(selecionado, pago))
        return RecusaDevolucao{QStringLiteral("Valor Selecionado em Recebidas menor que o Valor do Cheque")};
      if (selecionado > valorCheque)
        return RecusaDevolucao{QStringLiteral("Valor Selecionado em Recebidas maior que o Valor do Cheque")};
    }
  }
  if (e.pagas)
    if (auto r = ConferirLinhasEstorno(*e.pagas, 0)) return r;
  if (e.recebidas)
    if (auto r = ConferirLinhasEstorno(*e.recebidas, 1)) return r;
  return std::nullopt;
}

ResultadoDevolucao DevolverCheque(const EscolhaDevolucao& e) {
  if (!e.data.isValid()) return ResultadoDevolucao::DataInvalida;
  TransacaoGuarda t;
  const ResultadoPg c = ExecutarMeu(
      QStringLiteral("select coalesce(con, 0), coalesce(vlr, 0), trim(ch), trim(emi) from chrec where cod = $1 for update"),
      {e.cheque});
  if (c.Linhas() == 0 || InteiroEm(c, 0, 0) != e.estadoVisto) return ResultadoDevolucao::ChequeAlterado;
  const int estado = InteiroEm(c, 0, 0);
  const int devolvido = e.definitivo ? -2 : -1;
  if (estado == 2 && !e.pagas) {
    // Passed on, but it pays no supplier instalment any more: back to the wallet.
    if (ExecutarMeu(QStringLiteral("select 1 from chreppag where codchrec = $1"), {e.cheque}).Linhas() > 0)
      return ResultadoDevolucao::ChequeAlterado;
    ExecutarMeu(QStringLiteral("update chrec set con = 0, datdev = $2 where cod = $1"), {e.cheque, e.data});
  }
  if (estado == 1) {
    if (!TirarDoDepositoDevolucao(e.cheque, e.data, DecimalEm(c, 0, 1), TextoEm(c, 0, 2), TextoEm(c, 0, 3)))
      return ResultadoDevolucao::DepositoNaoEncontrado;
    ExecutarMeu(QStringLiteral("update chrec set con = $2, datdev = $3 where cod = $1"), {e.cheque, devolvido, e.data});
  }
  if (e.pagas && !EstornarPagasDevolucao(e.cheque, *e.pagas)) return ResultadoDevolucao::ParcelaNaoEncontrada;
  if (e.recebidas && e.definitivo && !EstornarRecebidasDevolucao(e.cheque, *e.recebidas))
    return ResultadoDevolucao::ParcelaNaoEncontrada;
  if (e.pagas || e.recebidas)
    ExecutarMeu(QStringLiteral("update chrec set con = $2 where cod = $1"), {e.cheque, devolvido});
  t.Confirmar();
  return ResultadoDevolucao::Feito;
}
