#include "business/estorno_pagamento.h"

#include <QList>
#include <QPair>
#include <QSet>

#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "business/codigos_meu.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

namespace {

// A refusal, a "Não" or a used advance: false with nothing written.  A
// refusal found inside the transaction carries its message, shown once the
// transaction has closed.
struct CanceladoEstornoPag {
  QString titulo, texto;
  int figura = 1;
};

struct ParcelaEstornoPag {
  long long cod = 0, codPag = 0;
  QString rotulo;
  Decimal vlrPag;
  int forma = 0;
  long long lancamento = 0, adiantamento = 0;
  int pag = 0;
};

bool LerParcelaEstPag(long long cod, ParcelaEstornoPag& p) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codpag, trim(numpar), coalesce(vlrpag, 0), coalesce(codforpag, 0), coalesce(codlancc, 0), "
                     "coalesce(codparpagadi, 0), coalesce(pag, 0) from parpag where cod = $1"),
      {cod});
  if (r.Linhas() == 0) return false;
  p = {cod, TextoEm(r, 0, 0).toLongLong(), TextoEm(r, 0, 1), DecimalEm(r, 0, 2), InteiroEm(r, 0, 3),
       TextoEm(r, 0, 4).toLongLong(), TextoEm(r, 0, 5).toLongLong(), InteiroEm(r, 0, 6)};
  return true;
}

void PerguntarEstPag(const QString& titulo, const QString& texto) {
  if (ExibirMensagem(titulo, texto, 2, 2) != 1) throw CanceladoEstornoPag();
}

const QString kVariosCheques = QStringLiteral("Mais de um cheque foi emitido para esta conta.||Se continuar todos serão estornados");
const QString kVariasContas =
    QStringLiteral("Mais de uma conta foi paga com este cheque.||Se continuar todas as contas serão estornadas");

// The company's own cheques of the instalment: account, number, reconciled.
ResultadoPg ChequesProprios(long long parcela) {
  return ExecutarMeu(
      QStringLiteral("select distinct x.codcc, trim(x.ch), coalesce(e.con, 0) from chxpag x "
                     "left join chemi e on e.codcc = x.codcc and trim(e.ch) = trim(x.ch) where x.codparpag = $1 order by 1, 2"),
      {parcela});
}

// The instalments paid by the first of the cheques.
QList<long long> GrupoChequeProprio(const ResultadoPg& ch) {
  return CodigosMeu(QStringLiteral("select distinct codparpag from chxpag where codcc = $1 and trim(ch) = $2 order by 1"),
                    {TextoEm(ch, 0, 0).toLongLong(), TextoEm(ch, 0, 1)});
}

void ConferirChequesConciliados(const ResultadoPg& ch) {
  for (int i = 0; i < ch.Linhas(); ++i)
    if (InteiroEm(ch, i, 2) == 1)
      throw CanceladoEstornoPag{QStringLiteral("Baixa cancelada"), QStringLiteral("Existem cheques que já foram conciliados"), 4};
}

QList<long long> ChequesClientes(long long parcela) {
  return CodigosMeu(QStringLiteral("select distinct codchrec from chreppag where codparpag = $1 order by 1"), {parcela});
}

QList<long long> GrupoChequeCliente(const QList<long long>& cheques) {
  return CodigosMeu(QStringLiteral("select distinct codparpag from chreppag where codchrec = $1 order by 1"),
                    {cheques.first()});
}

// The bank entry must still be there and open; its row (locked).
ResultadoPg ConferirLancamentoPag(long long parcela, long long lancamento) {
  ResultadoPg l;
  if (const auto recusa = BloquearLancamentoAberto(LadoParcelas::Pagar, parcela, lancamento, l))
    throw CanceladoEstornoPag{recusa->titulo, recusa->texto};
  return l;
}

// The instalments of the bank entry, each with "paid by automatic debit".
ResultadoPg ParcelasDoLancamento(long long lancamento) {
  return ExecutarMeu(QStringLiteral("select p.cod, exists (select 1 from parpagcc d where d.codparpag = p.cod) from parpag p "
                                    "where p.codlancc = $1 order by p.cod"),
                     {lancamento});
}

// The questions, asked before the transaction opens: the same reads as the
// reversal's own, each question where the reversal would meet it.
class PerguntasEstornoPagar {
public:
  explicit PerguntasEstornoPagar(const ParcelaEstornoPag& p) : p_(p) {}

  void Perguntar() {
    switch (p_.forma) {
      case 1: PerguntarChequesProprios(); break;
      case 4: PerguntarChequesClientes(); break;
      case 3: PerguntarLancamento(); break;
      default: break;
    }
  }

private:
  void PerguntarChequesProprios() {
    const ResultadoPg ch = ChequesProprios(p_.cod);
    if (ch.Linhas() == 0) return;
    if (ch.Linhas() > 1) PerguntarEstPag(QStringLiteral("Deseja Continuar?"), kVariosCheques);
    if (GrupoChequeProprio(ch).size() > 1) PerguntarEstPag(QStringLiteral("Deseja Continuar?"), kVariasContas);
    ConferirChequesConciliados(ch);
  }

  void PerguntarChequesClientes() {
    const QList<long long> cheques = ChequesClientes(p_.cod);
    if (cheques.isEmpty()) return;
    if (cheques.size() > 1) PerguntarEstPag(QStringLiteral("Deseja Continuar?"), kVariosCheques);
    if (GrupoChequeCliente(cheques).size() > 1) PerguntarEstPag(QStringLiteral("Deseja Continuar?"), kVariasContas);
  }

  void PerguntarLancamento() {
    ConferirLancamentoPag(p_.cod, p_.lancamento);
    PerguntarEstPag(QStringLiteral("Estorno de Conta a Pagar"), QStringLiteral("O estorno irá alterar o saldo.||Prosseguir?"));
    if (ParcelasDoLancamento(p_.lancamento).Linhas() > 1)
      PerguntarEstPag(QStringLiteral("Estorno de Conta a Pagar"), QStringLiteral("Mais de uma conta será estornada||Prosseguir?"));
  }

  const ParcelaEstornoPag& p_;
};

class EstornoPagar {
public:
  explicit EstornoPagar(const ParcelaEstornoPag& p) : p_(p) {}

  // Inside the transaction: the instalment and those reversed with it are
  // locked and the payment asked about must still be there; a reversal made
  // meanwhile at another workstation refuses this one.
  void Bloquear() {
    ExecutarMeu(QStringLiteral("select cod from parpag where cod = $1 or (codlancc is not null and codlancc = $2) "
                               "or cod in (select g.codparpag from chxpag g join chxpag x on x.codcc = g.codcc "
                               "and trim(x.ch) = trim(g.ch) where x.codparpag = $1) "
                               "or cod in (select g.codparpag from chreppag g join chreppag x on x.codchrec = g.codchrec "
                               "where x.codparpag = $1) order by cod for update"),
                {p_.cod, p_.lancamento ? QVariant(p_.lancamento) : QVariant()});
    ParcelaEstornoPag agora;
    if (!LerParcelaEstPag(p_.cod, agora))
      throw CanceladoEstornoPag{QStringLiteral("Erro ao estornar conta"), TextoParcelaExcluidaOutraEstacao(p_.cod)};
    if (p_.pag != 0 && (agora.pag == 0 || agora.forma != p_.forma || agora.lancamento != p_.lancamento))
      throw CanceladoEstornoPag{QStringLiteral("Erro ao estornar conta"), QStringLiteral("A conta não está mais paga")};
  }

  void Estornar() {
    switch (p_.forma) {
      case 1: EstornarChequesProprios(); break;
      case 4: EstornarChequesClientes(); break;
      case 2: Reabrir(p_.cod, true); break;
      case 3: EstornarLancamento(); break;
      case 7: DevolverAdiantamento(); break;
      default: break;
    }
    if (!tratadas_.contains(p_.cod)) Tratar(p_.cod);
  }

private:
  void Reabrir(long long cod, bool limparForma) {
    DesfazerBaixaParcela(cod, limparForma);
  }

  // The advance and exchange handling of a reopened instalment.
  void Tratar(long long cod) {
    tratadas_.insert(cod);
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select trim(p.numpar), coalesce(p.vlrpag, 0), p.codpag, "
                       "(select s.sal from saladipag s where s.codparpag = p.cod order by s.cod limit 1) "
                       "from parpag p where p.cod = $1"),
        {cod});
    if (r.Linhas() == 0) return;
    const QString rotulo = TextoEm(r, 0, 0);
    if (rotulo == QLatin1String("AD")) {
      ExecutarMeu(QStringLiteral("delete from saladipag where codparpag = $1"), {cod});
      if (TextoEm(r, 0, 3).isEmpty() || DecimalEm(r, 0, 3) != DecimalEm(r, 0, 1)) throw CanceladoEstornoPag();
    } else if (rotulo == QLatin1String("P")) {
      ReunirSaldoPermuta(cod, TextoEm(r, 0, 2).toLongLong());
    }
  }

  // Paid with own cheques (form of payment 1): every instalment the
  // cheques paid is reopened and the cheques deleted, none reconciled.
  void EstornarChequesProprios() {
    const ResultadoPg ch = ChequesProprios(p_.cod);
    if (ch.Linhas() == 0) {
      Reabrir(p_.cod, true);
      return;
    }
    const QList<long long> grupo = GrupoChequeProprio(ch);
    ConferirChequesConciliados(ch);
    for (long long cod : grupo) {
      Reabrir(cod, true);
      Tratar(cod);
      for (int i = 0; i < ch.Linhas(); ++i)
        ExecutarMeu(QStringLiteral("delete from chxpag where codparpag = $1 and codcc = $2 and trim(ch) = $3"),
                    {cod, TextoEm(ch, i, 0).toLongLong(), TextoEm(ch, i, 1)});
    }
    for (int i = 0; i < ch.Linhas(); ++i)
      ExecutarMeu(QStringLiteral("delete from chemi where codcc = $1 and trim(ch) = $2"),
                  {TextoEm(ch, i, 0).toLongLong(), TextoEm(ch, i, 1)});
  }

  // Paid with customers' cheques (form of payment 4): they come back in hand.
  void EstornarChequesClientes() {
    const QList<long long> cheques = ChequesClientes(p_.cod);
    if (cheques.isEmpty()) {
      Reabrir(p_.cod, true);
      return;
    }
    const QList<long long> grupo = GrupoChequeCliente(cheques);
    const QString array = ArrayCodigosMeu(cheques);
    for (long long cod : grupo) {
      Reabrir(cod, true);
      Tratar(cod);
      ExecutarMeu(QStringLiteral("delete from chreppag where codparpag = $1 and codchrec = any($2::bigint[])"), {cod, array});
    }
    ExecutarMeu(QStringLiteral("update chrec set con = 0 where cod = any($1::bigint[])"), {array});
  }

  // Paid from an account (form of payment 3): every instalment the bank
  // entry paid is reopened, the account's balance taken back and the entry
  // deleted.
  void EstornarLancamento() {
    const ResultadoPg l = ConferirLancamentoPag(p_.cod, p_.lancamento);
    const ResultadoPg parcelas = ParcelasDoLancamento(p_.lancamento);
    for (int i = 0; i < parcelas.Linhas(); ++i) {
      const long long cod = TextoEm(parcelas, i, 0).toLongLong();
      const bool debitoAutomatico = TextoEm(parcelas, i, 1) == QLatin1String("t");
      Reabrir(cod, !debitoAutomatico);
      ExecutarMeu(QStringLiteral("update parpag set codlancc = null where cod = $1"), {cod});
      Tratar(cod);
    }
    ExecutarMeu(QStringLiteral("update cc set sal = coalesce(sal, 0) - $2 where cod = $1"),
                {TextoEm(l, 0, 0).toLongLong(), QVariant::fromValue(DecimalEm(l, 0, 1))});
    ExecutarMeu(QStringLiteral("delete from lancc where cod = $1"), {p_.lancamento});
  }

  // Paid from an advance (form of payment 7): the value goes back to the
  // advance it was paid with.
  void DevolverAdiantamento() {
    const QVariant adiantamento = p_.adiantamento ? QVariant(p_.adiantamento) : QVariant();
    if (ExecutarMeu(QStringLiteral("update saladipag set sal = coalesce(sal, 0) + $2 where cod = "
                                   "(select min(cod) from saladipag where codparpag = $1) returning cod"),
                    {adiantamento, QVariant::fromValue(p_.vlrPag)})
            .Linhas() == 0)
      ExecutarMeu(QStringLiteral("insert into saladipag (codparpag, sal) values ($1, $2)"),
                  {adiantamento, QVariant::fromValue(p_.vlrPag)});
    Reabrir(p_.cod, true);
    ExecutarMeu(QStringLiteral("update parpag set codparpagadi = 0 where cod = $1"), {p_.cod});
  }

  const ParcelaEstornoPag& p_;
  QSet<long long> tratadas_;
};

}  // namespace

void DesfazerBaixaParcela(long long Parcela, bool LimparForma) {
  ExecutarMeu(QStringLiteral("update parpag set pag = 0, vlrdif = 0, datpag = null%1 where cod = $1")
                  .arg(LimparForma ? QStringLiteral(", codforpag = null") : QString()),
              {Parcela});
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select r.cod, coalesce(r.vlrpag, 0), coalesce(r.pag, 0) from parpag r join parpag p on p.cod = r.codparori "
                     "where r.codparori = $1 and trim(p.numpar) <> 'P' order by r.cod limit 1"),
      {Parcela});
  if (r.Linhas() == 0 || InteiroEm(r, 0, 2) >= 1) return;
  ExecutarMeu(QStringLiteral("update parpag set vlrpag = coalesce(vlrpag, 0) + $2, vlrdif = 0, "
                             "numpar = left(trim(numpar), length(trim(numpar)) - 1) where cod = $1"),
              {Parcela, QVariant::fromValue(DecimalEm(r, 0, 1))});
  ExecutarMeu(QStringLiteral("delete from parpag where cod = $1"), {TextoEm(r, 0, 0).toLongLong()});
}

void ReunirSaldoPermuta(long long Parcela, long long Pagar) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.cod, coalesce(p.vlrpag, 0), p.codpag from parpag p join pagar g on g.cod = p.codpag "
                     "join pagar o on o.cod = $2 and g.codfor = o.codfor and trim(g.doc) = trim(o.doc) "
                     "where trim(p.numpar) = 'P' and coalesce(p.pag, 0) = 0 and p.cod <> $1 "
                     "order by (p.codparori = $1) desc nulls last, p.cod limit 1"),
      {Parcela, Pagar});
  if (r.Linhas() == 0) return;
  const long long resto = TextoEm(r, 0, 0).toLongLong(), cabecalho = TextoEm(r, 0, 2).toLongLong();
  ExecutarMeu(QStringLiteral("update parpag set vlrpag = coalesce(vlrpag, 0) + $2 where cod = $1"),
              {Parcela, QVariant::fromValue(DecimalEm(r, 0, 1))});
  ExecutarMeu(QStringLiteral("delete from parpag where cod = $1"), {resto});
  if (cabecalho != Pagar)
    ExecutarMeu(QStringLiteral("delete from pagar where cod = $1 and not exists (select 1 from parpag where codpag = $1)"),
                {cabecalho});
}

namespace {

// The reversal in its own transaction, or under a savepoint of the caller's;
// a refusal met inside is given once every transaction has closed.
bool GravarEstornoPag(const ParcelaEstornoPag& p) {
  try {
    TransacaoProcedimento transacao;
    EstornoPagar estorno(p);
    estorno.Bloquear();
    estorno.Estornar();
    transacao.Confirmar();
    return true;
  } catch (const CanceladoEstornoPag& c) {
    if (!c.texto.isEmpty()) AvisarAposTransacao(c.titulo, c.texto, c.figura);
  }
  return false;
}

// The instalment's code comes from a list the user saw, so its absence is
// another workstation's deletion, whether before the questions or after.
bool LerOuAvisarEstPag(long long Parcela, ParcelaEstornoPag& p) {
  if (LerParcelaEstPag(Parcela, p)) return true;
  AvisarAposTransacao(QStringLiteral("Erro ao estornar conta"), TextoParcelaExcluidaOutraEstacao(Parcela));
  return false;
}

// The instalment as it is now and its questions, before any transaction;
// false with the refusal shown (or after a "Não").  exigirPaga: an open
// instalment has no payment to undo, and the user is told so rather than
// answered as if a reversal had been done.
bool LerEPerguntarEstPag(long long Parcela, ParcelaEstornoPag& p, bool exigirPaga) {
  if (!LerOuAvisarEstPag(Parcela, p)) return false;
  if (exigirPaga && p.pag == 0) {
    AvisarAposTransacao(QStringLiteral("Erro ao estornar conta"), QStringLiteral("A conta está em aberto"));
    return false;
  }
  try {
    PerguntasEstornoPagar(p).Perguntar();
    return true;
  } catch (const CanceladoEstornoPag& c) {
    if (!c.texto.isEmpty()) ExibirMensagem(c.titulo, c.texto, c.figura, 1);
  }
  return false;
}

template <typename Passo>
bool SemFalhaDeBancoEstPag(Passo passo) {
  try {
    return passo();
  } catch (const EDatabaseError& e) {
    AvisarAposTransacao(QStringLiteral("Erro"), TextoDaFalha(e));
    return false;
  }
}

}  // namespace

bool EstornarPagamento(long long Parcela) {
  return SemFalhaDeBancoEstPag([&] {
    ParcelaEstornoPag p;
    return LerEPerguntarEstPag(Parcela, p, true) && GravarEstornoPag(p);
  });
}

bool PerguntarEstornoPagamento(long long Parcela) {
  return SemFalhaDeBancoEstPag([&] {
    ParcelaEstornoPag p;
    return LerEPerguntarEstPag(Parcela, p, false);
  });
}

bool EstornarPagamentoPerguntado(long long Parcela) {
  return SemFalhaDeBancoEstPag([&] {
    ParcelaEstornoPag p;
    return LerOuAvisarEstPag(Parcela, p) && GravarEstornoPag(p);
  });
}
