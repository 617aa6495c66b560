#include "business/estorno_recebimento.h"

#include <QList>
#include <QObject>

#include "business/quadro.h"
#include "business/bloqueio_parcelas.h"
#include "business/codigos_meu.h"
#include "business/sql_meu.h"
#include "foundation/db/identificador.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"

namespace {

// A refusal or a "Não": the reversal ends with false and writes nothing.
// A refusal found inside the transaction carries its message, shown once
// the transaction has closed.
struct CanceladoEstornoRec {
  QString titulo, texto;
  int figura = 1;
};

const QString kTituloEstornoRec = QStringLiteral("Erro ao estornar conta");

struct ParcelaEstornoRec {
  long long cod = 0;
  QString rotulo;
  Decimal vlrPag;
  int forma = 0;
  long long lancamento = 0, adiantamento = 0;
  int pag = 0;
};

QVariant CodigoOuNuloEstRec(long long c) { return c ? QVariant(c) : QVariant(); }

bool LerParcelaEstRec(long long cod, ParcelaEstornoRec& p) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, trim(numpar), coalesce(vlrpag, 0), coalesce(codforpag, 0), coalesce(codlancc, 0), "
                     "coalesce(codparrecadi, 0), coalesce(pag, 0) from parrec where cod = $1"),
      {cod});
  if (r.Linhas() == 0) return false;
  p = {cod, TextoEm(r, 0, 1), DecimalEm(r, 0, 2), InteiroEm(r, 0, 3), TextoEm(r, 0, 4).toLongLong(),
       TextoEm(r, 0, 5).toLongLong(), InteiroEm(r, 0, 6)};
  return true;
}

bool PerguntarEstRec(const QString& titulo, const QString& texto) { return ExibirMensagem(titulo, texto, 2, 2) == 1; }

const QString kTituloEstornoCheques = QStringLiteral("Estorno de Conta a Receber");
const QString kPerguntaCheques = QStringLiteral("O estorno irá excluir todos os cheques vinculados a essa conta, prosseguir?");
const QString kPerguntaGrupo =
    QStringLiteral("Mais de uma conta foi paga com este cheque.||Se continuar todas as contas serão estornadas");

class EstornoReceber {
public:
  EstornoReceber(bool perguntar, bool exigirRecebida)
      : perguntar_(perguntar),
        exigirRecebida_(exigirRecebida),
        eventos_(RegCli.Cadastro[EmpresaAtual].Imobiliaria || RegCli.Cadastro[EmpresaAtual].Loteamento),
        imobiliario_(RegCli.Cadastro[EmpresaAtual].Imobiliario()) {}

  // Whether the instalment may be reversed: it exists, is received when
  // that is required, is the last partial of its instalment and, when it is
  // an advance, is still unused; false after the refusal.
  bool Conferir(long long cod) {
    if (!LerParcelaEstRec(cod, p_)) {
      ExibirMensagem(QStringLiteral("Erro ao estornar conta"), QStringLiteral("Conta nao encontrada"), 1, 1);
      return false;
    }
    if (exigirRecebida_ && p_.pag == 0) {
      ExibirMensagem(kTituloEstornoRec, QStringLiteral("A conta está em aberto"), 1, 1);
      return false;
    }
    if (p_.rotulo.endsWith(u'a') && RestoRecebido()) {
      ExibirMensagem(QStringLiteral("Erro ao estornar conta"), QStringLiteral("Este não é o último parcial desta parcela"), 1, 1);
      return false;
    }
    return p_.rotulo != QLatin1String("AD") || AdiantamentoLivre();
  }

  // Every question before the transaction opens; false after a "Não" or a
  // refusal (already shown).
  bool Perguntar() {
    try {
      switch (p_.forma) {
        case 1: PerguntarCheques(); break;
        case 3:
        case 5: PerguntarLancamento(p_.lancamento, perguntar_); break;
        default: break;
      }
      return true;
    } catch (const CanceladoEstornoRec& c) {
      if (!c.texto.isEmpty()) ExibirMensagem(c.titulo, c.texto, c.figura, 1);
      return false;
    }
  }

  // Inside the transaction: the instalment and those reversed with it are
  // locked and the receipt the questions were about must still be there; a
  // reversal made meanwhile at another workstation refuses this one.
  void Bloquear() {
    ExecutarMeu(QStringLiteral("select cod from parrec where cod = $1 or (codlancc is not null and codlancc = $2) "
                               "or cod in (select g.codparrec from chxrec g where g.codchrec in "
                               "(select codchrec from chxrec where codparrec = $1)) order by cod for update"),
                {p_.cod, CodigoOuNuloEstRec(p_.lancamento)});
    ParcelaEstornoRec agora;
    if (!LerParcelaEstRec(p_.cod, agora) ||
        (p_.pag != 0 && (agora.pag == 0 || agora.forma != p_.forma || agora.lancamento != p_.lancamento)))
      throw CanceladoEstornoRec{kTituloEstornoRec, QStringLiteral("A conta não está mais recebida")};
  }

  void Estornar() {
    switch (p_.forma) {
      case 1: EstornarCheques(); break;
      case 2:
        Reabrir(p_.cod, false);
        ExcluirEventos(p_.cod, QStringLiteral("15"));
        break;
      case 3:
      case 5:
        EstornarLancamento(p_.lancamento);
        ExcluirEventos(p_.cod, QStringLiteral("15"));
        break;
      case 7: DevolverAdiantamento(); break;
      default: break;
    }
    if (!semCheques_) {
      ParcelaEstornoRec agora;
      if (LerParcelaEstRec(p_.cod, agora) && agora.lancamento) EstornarLancamento(agora.lancamento);
    }
    if (p_.rotulo == QLatin1String("AD"))
      ExecutarMeu(QStringLiteral("delete from saladirec where codparrec = $1"), {p_.cod});
  }

private:
  bool RestoRecebido() const {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(pag, 0) from parrec where codparori = $1 order by cod limit 1"), {p_.cod});
    return r.Linhas() > 0 && InteiroEm(r, 0, 0) == 1;
  }

  bool AdiantamentoLivre() const {
    const ResultadoPg r =
        ExecutarMeu(QStringLiteral("select coalesce(sal, 0) from saladirec where codparrec = $1 order by cod limit 1"), {p_.cod});
    const QString titulo = QStringLiteral("Erro ao estornar conta");
    if (r.Linhas() == 0) {
      if (perguntar_)
        ExibirMensagem(titulo,
                       QStringLiteral("Essa conta é um adiantamento e o valor adiantado ja foi utilizado ou a conta "
                                      "ainda não foi recebida."),
                       1, 1);
      return false;
    }
    if (DecimalEm(r, 0, 0) < p_.vlrPag) {
      if (perguntar_)
        ExibirMensagem(titulo, QStringLiteral("Essa conta é um adiantamento e parte do valor adiantado ja foi utilizado"), 1, 1);
      return false;
    }
    return true;
  }

  // Reopens an instalment: open again, without difference, payment date
  // or form of payment (semLancamento: without its bank entry as well).
  void Reabrir(long long cod, bool semLancamento) {
    ExecutarMeu(QStringLiteral("update parrec set pag = 0, vlrdif = 0, datpag = null, codforpag = null%1 where cod = $1")
                    .arg(semLancamento ? QStringLiteral(", codlancc = null") : QString()),
                {cod});
  }

  // An open remainder split off by a partial receipt goes back into the
  // instalment it came from: its value, the partial's difference undone,
  // the label's last letter dropped, its events moved; the remainder goes.
  void Reunir(long long cod) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod, coalesce(vlrpag, 0) from parrec where codparori = $1 and coalesce(pag, 0) < 1 "
                       "order by cod limit 1"),
        {cod});
    if (r.Linhas() == 0) return;
    const long long resto = TextoEm(r, 0, 0).toLongLong();
    ExecutarMeu(QStringLiteral("update parrec set vlrpag = coalesce(vlrpag, 0) + $2 - coalesce(valdifparpar, 0), "
                               "valdifparpar = 0, numpar = left(trim(numpar), length(trim(numpar)) - 1) where cod = $1"),
                {cod, QVariant::fromValue(DecimalEm(r, 0, 1))});
    if (eventos_) ReunirEventos(cod, resto);
    ExecutarMeu(QStringLiteral("delete from parrec where cod = $1"), {resto});
  }

  void ReunirEventos(long long cod, long long resto) {
    const ResultadoPg ev = ExecutarMeu(
        QStringLiteral("select cod, codevefin, coalesce(valeve, 0) from movevefin where codmov = $1 and tipmov = 5 order by cod"),
        {resto});
    for (int i = 0; i < ev.Linhas(); ++i) {
      ExecutarMeu(QStringLiteral("update movevefin set valeve = coalesce(valeve, 0) + $3, "
                                 "moteve = case when position('-' in coalesce(moteve, '')) > 0 "
                                 "then left(moteve, position('-' in moteve) - 1) else '' end "
                                 "where cod = (select min(cod) from movevefin where codmov = $1 and tipmov = 5 and codevefin = $2)"),
                  {cod, InteiroEm(ev, i, 1), QVariant::fromValue(DecimalEm(ev, i, 2))});
      ExecutarMeu(QStringLiteral("delete from movevefin where cod = $1"), {TextoEm(ev, i, 0).toLongLong()});
    }
  }

  // An advance reversed with others must still hold its whole value (none
  // of it used); its balance row goes with it.
  void ConferirAdiantamento(long long cod) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select trim(p.numpar), coalesce(p.vlrpag, 0), s.sal from parrec p "
                       "left join saladirec s on s.codparrec = p.cod where p.cod = $1 order by s.cod limit 1"),
        {cod});
    if (r.Linhas() == 0 || TextoEm(r, 0, 0) != QLatin1String("AD")) return;
    if (TextoEm(r, 0, 2).isEmpty() || DecimalEm(r, 0, 2) != DecimalEm(r, 0, 1)) throw CanceladoEstornoRec();
    ExecutarMeu(QStringLiteral("delete from saladirec where codparrec = $1"), {cod});
  }

  void ExcluirEventos(long long cod, const QString& tipos) {
    if (!eventos_) return;
    ExecutarMeu(QStringLiteral("delete from movevefin where codmov = $1 and tipmov = 5 and codevefin = any($2::int[])"),
                {cod, QStringLiteral("{%1}").arg(tipos)});
  }

  // Paid by cheque (form of payment 1): the questions, and the cash part of
  // the receipt.
  void PerguntarCheques() {
    if (perguntar_ && !PerguntarEstRec(kTituloEstornoCheques, kPerguntaCheques)) throw CanceladoEstornoRec();
    const QList<long long> cheques =
        CodigosMeu(QStringLiteral("select codchrec from chxrec where codparrec = $1 order by cod"), {p_.cod});
    if (cheques.isEmpty()) return;
    const QList<long long> grupo =
        CodigosMeu(QStringLiteral("select distinct codparrec from chxrec where codchrec = $1 order by 1"), {cheques.first()});
    if (perguntar_ && grupo.size() > 1 && !PerguntarEstRec(QStringLiteral("Deseja Continuar?"), kPerguntaGrupo))
      throw CanceladoEstornoRec();
    ConferirChequesLivres(cheques);
    if (p_.lancamento) PerguntarLancamento(p_.lancamento, true);
  }

  void EstornarCheques() {
    const QList<long long> cheques =
        CodigosMeu(QStringLiteral("select codchrec from chxrec where codparrec = $1 order by cod"), {p_.cod});
    if (cheques.isEmpty()) {
      Reabrir(p_.cod, false);
      semCheques_ = true;
      return;
    }
    const QList<long long> grupo =
        CodigosMeu(QStringLiteral("select distinct codparrec from chxrec where codchrec = $1 order by 1"), {cheques.first()});
    ConferirChequesLivres(cheques);
    for (long long cod : grupo) {
      Reabrir(cod, false);
      Reunir(cod);
      ConferirAdiantamento(cod);
      ExecutarMeu(QStringLiteral("delete from chxrec where codparrec = $1 and codchrec = any($2::bigint[])"),
                  {cod, ArrayCodigosMeu(cheques)});
    }
    ExcluirCheques(cheques);
    if (imobiliario_) DevolverTroco();
    ExcluirEventos(p_.cod, QStringLiteral("15,16"));
  }

  void ConferirChequesLivres(const QList<long long>& cheques) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select c.cod, coalesce(c.codban, 0), coalesce(c.con, 0), "
                       "(select coalesce(min(l.tem), 1) from chrecdep d join lancc l on l.cod = d.codlancc where d.codchrec = c.cod) "
                       "from chrec c where c.cod = any($1::bigint[]) order by c.cod"),
        {ArrayCodigosMeu(cheques)});
    for (int i = 0; i < r.Linhas(); ++i) {
      const int banco = InteiroEm(r, i, 1);
      if (banco < 1000 && InteiroEm(r, i, 2) > 0)
        throw CanceladoEstornoRec{QStringLiteral("Estorno cancelado"), QStringLiteral("Existem cheques que já foram conciliados"), 4};
      if (banco > 1000 && InteiroEm(r, i, 3) != 1)
        throw CanceladoEstornoRec{QStringLiteral("Estorno cancelado"), QStringLiteral("O caixa já foi confirmado"), 4};
    }
  }

  // A card's deposit comes off its account; then the cheque rows go.
  void ExcluirCheques(const QList<long long>& cheques) {
    for (long long c : cheques) {
      const ResultadoPg dep = ExecutarMeu(
          QStringLiteral("select d.cod, l.cod, l.codcc, coalesce(l.vlr, 0) from chrecdep d join chrec c on c.cod = d.codchrec "
                         "join lancc l on l.cod = d.codlancc where d.codchrec = $1 and c.codban > 1000"),
          {c});
      for (int i = 0; i < dep.Linhas(); ++i) {
        ExecutarMeu(QStringLiteral("update cc set sal = coalesce(sal, 0) - $2 where cod = $1"),
                    {TextoEm(dep, i, 2).toLongLong(), QVariant::fromValue(DecimalEm(dep, i, 3))});
        ExecutarMeu(QStringLiteral("delete from lancc where cod = $1"), {TextoEm(dep, i, 1).toLongLong()});
        ExecutarMeu(QStringLiteral("delete from chrecdep where cod = $1"), {TextoEm(dep, i, 0).toLongLong()});
      }
      ExecutarMeu(QStringLiteral("delete from chrec where cod = $1"), {c});
    }
  }

  // The change given on the receipt goes back to its account as well.
  void DevolverTroco() {
    const ResultadoPg t = ExecutarMeu(
        QStringLiteral("select t.cod, l.cod, l.codcc, coalesce(l.vlr, 0) from troparrec t "
                       "left join lancc l on l.cod = t.codlancc where t.codparrec = $1"),
        {p_.cod});
    for (int i = 0; i < t.Linhas(); ++i) {
      if (!TextoEm(t, i, 1).isEmpty()) {
        ExecutarMeu(QStringLiteral("update cc set sal = coalesce(sal, 0) - $2 where cod = $1"),
                    {TextoEm(t, i, 2).toLongLong(), QVariant::fromValue(DecimalEm(t, i, 3))});
        ExecutarMeu(QStringLiteral("delete from lancc where cod = $1"), {TextoEm(t, i, 1).toLongLong()});
      }
      ExecutarMeu(QStringLiteral("delete from troparrec where cod = $1"), {TextoEm(t, i, 0).toLongLong()});
    }
  }

  // The bank entry must still be there and open; its row (locked).
  ResultadoPg ConferirLancamento(long long lancamento) const {
    ResultadoPg l;
    if (const auto recusa = BloquearLancamentoAberto(LadoParcelas::Receber, p_.cod, lancamento, l))
      throw CanceladoEstornoRec{recusa->titulo, recusa->texto};
    return l;
  }

  // The questions of a receipt into an account: the entry must still be
  // there and open; its balance will change, and every instalment it paid
  // is reversed with it.
  void PerguntarLancamento(long long lancamento, bool perguntar) const {
    ConferirLancamento(lancamento);
    if (perguntar && !PerguntarEstRec(QStringLiteral("Estorno de Conta a Receber"),
                                      QStringLiteral("O estorno irá alterar o saldo.||Prosseguir?")))
      throw CanceladoEstornoRec();
    const QList<long long> parcelas =
        CodigosMeu(QStringLiteral("select cod from parrec where codlancc = $1 order by cod"), {lancamento});
    if (perguntar && parcelas.size() >= 2 &&
        !PerguntarEstRec(QStringLiteral("Estorno de Conta a receber"), QStringLiteral("Mais de uma conta será estornada||Prosseguir?")))
      throw CanceladoEstornoRec();
  }

  // Reverses a receipt into an account: every instalment the entry paid is
  // reopened (remainders merged back, advances checked), the account's
  // balance is taken back and the entry deleted.
  void EstornarLancamento(long long lancamento) {
    const ResultadoPg l = ConferirLancamento(lancamento);
    const QList<long long> parcelas =
        CodigosMeu(QStringLiteral("select cod from parrec where codlancc = $1 order by cod"), {lancamento});
    for (long long cod : parcelas) {
      Reabrir(cod, true);
      Reunir(cod);
      ConferirAdiantamento(cod);
    }
    ExecutarMeu(QStringLiteral("update cc set sal = coalesce(sal, 0) - $2 where cod = $1"),
                {TextoEm(l, 0, 0).toLongLong(), QVariant::fromValue(DecimalEm(l, 0, 1))});
    ExecutarMeu(QStringLiteral("delete from lancc where cod = $1"), {lancamento});
  }

  // Paid from an advance (form of payment 7): the value goes back to the
  // advance it was paid from.
  void DevolverAdiantamento() {
    const ResultadoPg s = ExecutarMeu(
        QStringLiteral("update saladirec set sal = coalesce(sal, 0) + $2 where cod = "
                       "(select min(cod) from saladirec where codparrec = $1) returning cod"),
        {CodigoOuNuloEstRec(p_.adiantamento), QVariant::fromValue(p_.vlrPag)});
    if (s.Linhas() == 0)
      ExecutarMeu(QStringLiteral("insert into saladirec (codparrec, sal) values ($1, $2)"),
                  {CodigoOuNuloEstRec(p_.adiantamento), QVariant::fromValue(p_.vlrPag)});
    Reabrir(p_.cod, false);
    ExecutarMeu(QStringLiteral("update parrec set codparrecadi = null where cod = $1"), {p_.cod});
  }

  bool perguntar_, exigirRecebida_, eventos_, imobiliario_;
  bool semCheques_ = false;
  ParcelaEstornoRec p_;
};

}  // namespace

namespace {

bool EstornarRecebimentoComo(long long Parcela, bool Perguntar, bool ExigirRecebida) {
  try {
    EstornoReceber estorno(Perguntar, ExigirRecebida);
    if (!estorno.Conferir(Parcela) || !estorno.Perguntar()) return false;
    CanceladoEstornoRec recusa;
    {
      TransacaoProcedimento transacao;
      try {
        estorno.Bloquear();
        estorno.Estornar();
        transacao.Confirmar();
        return true;
      } catch (const CanceladoEstornoRec& c) {
        recusa = c;
      }
    }
    if (!recusa.texto.isEmpty()) ExibirMensagem(recusa.titulo, recusa.texto, recusa.figura, 1);
    return false;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro"), TextoDaFalha(e), 1, 1);
    return false;
  }
}

}  // namespace

bool EstornarRecebimento(long long Parcela, bool Perguntar) { return EstornarRecebimentoComo(Parcela, Perguntar, false); }

bool EstornarParcelaRecebida(long long Parcela) { return EstornarRecebimentoComo(Parcela, true, true); }

bool VerificarChequesDevolvidos(const QString& CodigoReceber, const QString& NomeCliente) {
  bool numero = false;
  const long long codigo = CodigoReceber.trimmed().toLongLong(&numero);
  if (!numero) return false;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select trim(parrec.numpar), chrec.con from receber "
                     "left join parrec on parrec.codrec = receber.cod "
                     "left join chxrec on chxrec.codparrec = parrec.cod "
                     "left join chrec on chrec.cod = chxrec.codchrec where receber.cod = $1 order by parrec.cod, chrec.cod"),
      {codigo});
  bool cancelar = false;
  for (int i = 0; i < r.Linhas(); ++i) {
    if (TextoEm(r, i, 1).isEmpty() || InteiroEm(r, i, 1) >= 0) continue;
    if (ExibirMensagem(QStringLiteral("Existe(m) Cheque(s) Devolvido(s)"),
                       QStringLiteral("Confira Parcela Número ") + TextoEm(r, i, 0) + QStringLiteral(" Cliente: ") + NomeCliente +
                           QStringLiteral("    Cancelar Recebimento?"),
                       1, 2) == 1)
      cancelar = true;
  }
  return cancelar;
}

bool VerificarGarantiaContrato(int Contrato, const QString& Data) {
  if (!RegCli.Cadastro[EmpresaAtual].Imobiliario()) return false;
  const ResultadoPg c = ExecutarMeu(
      QStringLiteral("select i.mesgar from contrato c join imovel i on i.cod = c.codimo where c.cod = $1 and c.tipcon = 4"),
      {Contrato});
  if (c.Linhas() == 0) return false;
  const int meses = InteiroEm(c, 0, 0);
  if (meses < 0) return true;
  const QDate data = QDate::fromString(Data.trimmed(), QStringLiteral("dd/MM/yyyy"));
  const ResultadoPg n = ExecutarMeu(
      QStringLiteral("select count(*) from receber left join parrec on parrec.codrec = receber.cod "
                     "where parrec.pag = 0 and receber.codmov = $1 and parrec.datven < $2"),
      {Contrato, data.isValid() ? QVariant(data) : QVariant()});
  return meses >= InteiroEm(n, 0, 0);
}

void TotalizarParcelas(const QString& Tabela, const QString& CampoChave, const QString& Codigo, QObject* Total,
                       QObject* Pago, QObject* Diferenca, QObject* TotalDiferenca) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(sum(vlrpag), 0), coalesce(sum(case when pag = 1 then coalesce(vlrpag, 0) + "
                     "coalesce(vlrdif, 0) end), 0), coalesce(sum(vlrdif), 0) from %1 where %2::text = $1")
          .arg(Identificador(Tabela), Identificador(CampoChave)),
      {Codigo.trimmed()});
  const Decimal t = DecimalEm(r, 0, 0), p = DecimalEm(r, 0, 1), d = DecimalEm(r, 0, 2);
  const Decimal valores[] = {t, p, d, t + d};
  QObject* controles[] = {Total, Pago, Diferenca, TotalDiferenca};
  for (int i = 0; i < 4; ++i)
    if (controles[i]) controles[i]->setProperty("text", FormatoN(valores[i].ParaDouble(), 12));
}
