#include "business/recebimento.h"

#include <QTableWidget>
#include <memory>

#include "business/bloqueio_parcelas.h"
#include "business/configuracao.h"
#include "business/juros.h"
#include "business/quadro.h"
#include "business/receber_contas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/form.h"

namespace {

QStringList CodigosDaLista(const QString& contas) {
  return contas.section(u'\t', 0, 0).split(u'|', Qt::SkipEmptyParts);
}

// Raised, not shown: the instalments may be locked by a transaction that
// is still open, and whoever closes it tells the user.
[[noreturn]] void ReindexarRecebimento() {
  throw RecusaSobBloqueio{QStringLiteral("Base de Dados Danificada"), QStringLiteral("Favor Reindexar")};
}

RecusaSobBloqueio RecusaRecebida() {
  return RecusaSobBloqueio{QStringLiteral("Erro ao receber"), QStringLiteral("Conta já recebida")};
}

struct ParcelaBaixa {
  long long cod = 0, codRec = 0;
  int pag = 0;
  QDate vencimento;
  Decimal vlrPag, valor;
};

// The listed instalment (locked when trancar); a missing one ends the
// operation with RecusaSobBloqueio, told by whoever closes the transaction.
ParcelaBaixa LerParcelaRecebimento(const QString& codigo, bool trancar) {
  bool numero = false;
  const long long cod = codigo.trimmed().toLongLong(&numero);
  const ResultadoPg r =
      numero ? ExecutarMeu(QStringLiteral("select cod, codrec, coalesce(pag, 0), datven, coalesce(vlrpag, 0) "
                                          "from parrec where cod = $1") + (trancar ? QStringLiteral(" for update") : QString()),
                           {cod})
             : ResultadoPg();
  // Under the lock it was read a moment before: another workstation deleted it.
  if (numero && trancar && r.Linhas() == 0)
    throw RecusaSobBloqueio{QStringLiteral("Erro ao receber"), TextoParcelaExcluidaOutraEstacao(cod)};
  if (!numero || r.Linhas() == 0) ReindexarRecebimento();
  ParcelaBaixa p;
  p.cod = cod;
  p.codRec = TextoEm(r, 0, 1).toLongLong();
  p.pag = InteiroEm(r, 0, 2);
  p.vencimento = QDate::fromString(TextoEm(r, 0, 3), Qt::ISODate);
  p.vlrPag = DecimalEm(r, 0, 4);
  return p;
}

// --- the wizard ---

QString TextoAssistente(const TForm& f, const char* nome) {
  const QObject* c = f.findChild<QObject*>(QLatin1String(nome));
  return c ? c->property("text").toString() : QString();
}

bool MarcadoAssistente(const TForm& f, const char* nome) {
  const QObject* c = f.findChild<QObject*>(QLatin1String(nome));
  return c && c->property("checked").toBool();
}

bool ReceberPeloAssistente(TForm& f, bool antigo) {
  QString forma, conta, contaTroco;
  Decimal troco, tributos;
  bool bloquear = false;
  if (antigo) {
    forma = QStringLiteral("1");
    conta = contaTroco = TextoAssistente(f, "eCodCC");
    troco = ConverterMoeda(TextoAssistente(f, "eValTro"));
    bloquear = MarcadoAssistente(f, "cbBloSalRec");
  } else if (MarcadoAssistente(f, "cheque")) {
    forma = QStringLiteral("1");
    contaTroco = TextoAssistente(f, "eCodCc_NTro");
    conta = contaTroco.trimmed().isEmpty() ? QString::number(ContaCaixaPadrao) : contaTroco;
    troco = ConverterMoeda(TextoAssistente(f, "eValTro"));
  } else if (MarcadoAssistente(f, "dinheiro")) {
    forma = QStringLiteral("2");
  } else if (MarcadoAssistente(f, "CC")) {
    forma = QStringLiteral("3");
    conta = TextoAssistente(f, "eCodCC");
  } else if (MarcadoAssistente(f, "Descontar")) {
    forma = QStringLiteral("5");
    conta = TextoAssistente(f, "eCodCC");
    tributos = ConverterMoeda(TextoAssistente(f, "eValTri"));
  }
  const QString data = TextoAssistente(f, "eDatPgto");
  if (ReceberContas(f.findChild<QTableWidget*>(QStringLiteral("sgValPag")), forma, data, data, conta,
                    f.findChild<QTableWidget*>(QStringLiteral("sgChe")), troco, tributos, contaTroco, bloquear))
    return true;
  ExibirMensagem(QStringLiteral("Erro ao Receber"), UltimaMensagemErro, 1, 1);
  return false;
}

// --- the direct receipt ---

QList<ParcelaBaixa> LerListaBaixa(const QString& contas) {
  const QStringList valores = contas.contains(u'\t') ? contas.section(u'\t', 1).split(u'|') : QStringList();
  QList<ParcelaBaixa> parcelas;
  const QStringList codigos = CodigosDaLista(contas);
  for (int i = 0; i < codigos.size(); ++i) {
    ParcelaBaixa p = LerParcelaRecebimento(codigos[i], true);
    p.valor = i < valores.size() ? ConverterMoeda(valores[i]) : Decimal();
    parcelas << p;
  }
  return parcelas;
}

// The missing amount lowers the instalments, a share per pass: pass k takes
// (what was missing at its start) / k from each instalment larger than that,
// never more than is still missing.
void RebaixarParcelasResto(QList<ParcelaBaixa>& parcelas, Decimal falta) {
  for (int k = 1; falta > Decimal() && k <= 10000; ++k) {
    Decimal parte = falta / Decimal(k);
    if (parte <= Decimal()) parte = Decimal::DeBruto(1);
    bool alguma = false;
    for (ParcelaBaixa& p : parcelas) {
      if (falta <= Decimal()) break;
      if (p.vlrPag + p.valor <= parte) continue;
      const Decimal tirar = std::min(parte, falta);
      p.vlrPag = p.vlrPag + p.valor - tirar;
      p.valor = Decimal();
      falta -= tirar;
      alguma = true;
      ExecutarMeu(QStringLiteral("update parrec set vlrpag = $2 where cod = $1"), {p.cod, QVariant::fromValue(p.vlrPag)});
    }
    if (!alguma && std::none_of(parcelas.begin(), parcelas.end(), [](const ParcelaBaixa& p) { return p.vlrPag + p.valor > Decimal(); }))
      break;
  }
}

void DistribuirDiferenca(QList<ParcelaBaixa>& parcelas, Decimal D) {
  Decimal soma;
  for (const ParcelaBaixa& p : parcelas) soma += p.valor;
  if (D <= Decimal()) {
    for (ParcelaBaixa& p : parcelas) p.valor = Decimal();
    if (!parcelas.isEmpty()) parcelas.first().valor = D;
  } else if (D - soma < Decimal::DeBruto(-100)) {
    Decimal resta = D;
    for (ParcelaBaixa& p : parcelas) {
      if (p.valor >= resta) {
        p.valor -= resta;
        break;
      }
      resta -= p.valor;
      p.valor = Decimal();
    }
  } else if (soma < D && !parcelas.isEmpty()) {
    parcelas.first().valor += D - soma;
  }
}

// The instalment names who received it, as the wizard's receipt does: the
// session's user, which at the desk is the operator.
void MarcarParcelasBaixa(const QList<ParcelaBaixa>& parcelas, int forma, const QDate& data, long long lancamento) {
  const QString usuario = Pg.gCodUsuario.trimmed();
  for (const ParcelaBaixa& p : parcelas)
    ExecutarMeu(QStringLiteral("update parrec set datpag = $2, codforpag = $3, vlrdif = $4, pag = 1, "
                               "codlancc = coalesce($5::bigint, codlancc), codusu = $6 where cod = $1"),
                {p.cod, data.isValid() ? QVariant(data) : QVariant(), forma, QVariant::fromValue(p.valor),
                 lancamento ? QVariant(lancamento) : QVariant(), usuario.isEmpty() ? QVariant() : QVariant(usuario)});
}

void LigarChequesBaixa(const QList<ParcelaBaixa>& parcelas, TDataSet* cheques, const QDate& data) {
  if (!cheques) return;
  QList<long long> codigos;
  for (cheques->First(); !cheques->Eof(); cheques->Next()) codigos << cheques->FieldByName(QStringLiteral("cod"))->AsInteger();
  for (const ParcelaBaixa& p : parcelas)
    for (long long c : codigos)
      ExecutarMeu(QStringLiteral("insert into chxrec (codparrec, codchrec) values ($1, $2)"), {p.cod, c});
  // Located one by one: a filtered view may drop a row once it is edited.
  for (long long c : codigos) {
    if (!cheques->Locate(QStringLiteral("cod"), c)) continue;
    cheques->Edit();
    cheques->FieldByName(QStringLiteral("con"))->SetAsInteger(0);
    cheques->FieldByName(QStringLiteral("DatEmi"))->SetAsDate(data);
    cheques->Post();
  }
}

long long LancarContaBaixa(const QDate& data, const QString& conta, Decimal valor, int abertura) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into lancc (datlan, codcc, vlr, codtipcc, tem, codabrcc) values ($1, $2, $3, 3, 1, $4) "
                     "returning cod"),
      {data.isValid() ? QVariant(data) : QVariant(), conta.trimmed().isEmpty() ? QVariant() : QVariant(conta.trimmed()),
       QVariant::fromValue(valor), abertura});
  const ResultadoPg c = ExecutarMeu(
      QStringLiteral("update cc set sal = coalesce(sal, 0) + $2 where cod = $1 returning cod"),
      {conta.trimmed().isEmpty() ? QVariant() : QVariant(conta.trimmed()), QVariant::fromValue(valor)});
  if (c.Linhas() == 0) ReindexarRecebimento();
  return TextoEm(r, 0, 0).toLongLong();
}

}  // namespace

bool ReceberParcelas(const QString& Contas, bool GerarChequeAutomatico) {
  try {
    for (const QString& codigo : CodigosDaLista(Contas))
      if (LerParcelaRecebimento(codigo, false).pag != 0) throw RecusaRecebida();
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  }
  const bool antigo = AuxRecNov;
  std::unique_ptr<TForm> assistente(CriarFormulario(antigo ? QStringLiteral("TmovRecParBak") : QStringLiteral("TmovRecPar")));
  if (!assistente) return false;
  assistente->setProperty("Contas", Contas);
  assistente->setProperty("GerarChequeAutomatico", GerarChequeAutomatico);
  assistente->setProperty("NomCli", QString());
  if (assistente->ShowModal() != mrOk) return false;
  return ReceberPeloAssistente(*assistente, antigo);
}

int BaixarContasReceber(const QString& Contas, Decimal ValorRecebido, int FormaPagamento, Decimal Diferenca,
                        const QString& DataPagamento, const QString& Conta, const QString& VencimentoResto,
                        Decimal ValorResto, bool DeixarResto, TDataSet* Cheques, int CodAbrCc,
                        RecusaSobBloqueio& falha, AutorizacaoRecebimento autorizacao) {
  if (ValorResto < Decimal()) ValorResto = -Diferenca;
  if (autorizacao == AutorizacaoRecebimento::DireitoDoUsuario &&
      !VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadRec"), QStringLiteral("Não pode receber"))) {
    falha = RecusaSobBloqueio{};   // the rights check has told it
    return -1;
  }
  try {
    TransacaoProcedimento transacao;
    QList<ParcelaBaixa> parcelas = LerListaBaixa(Contas);
    for (const ParcelaBaixa& p : parcelas)
      if (p.pag != 0) throw RecusaRecebida();
    if (DeixarResto)
      RebaixarParcelasResto(parcelas, -Diferenca);
    else
      DistribuirDiferenca(parcelas, Diferenca);
    const QDate data = QDate::fromString(DataPagamento.trimmed(), QStringLiteral("dd/MM/yyyy"));
    long long resto = 0;
    if (FormaPagamento == 1 || FormaPagamento == 2) MarcarParcelasBaixa(parcelas, FormaPagamento, data, 0);
    if (FormaPagamento == 1) LigarChequesBaixa(parcelas, Cheques, data);
    if (FormaPagamento == 3)
      MarcarParcelasBaixa(parcelas, 3, data, LancarContaBaixa(data, Conta, ValorRecebido, CodAbrCc));
    if (DeixarResto && ValorResto != Decimal() && !parcelas.isEmpty()) {
      const ResultadoPg r = ExecutarMeu(
          QStringLiteral("insert into parrec (codrec, pag, datven, vlrpag) values ($1, 0, $2, $3) returning cod"),
          {parcelas.last().codRec, QDate::fromString(VencimentoResto.trimmed(), QStringLiteral("dd/MM/yyyy")),
           QVariant::fromValue(ValorResto)});
      resto = TextoEm(r, 0, 0).toLongLong();
    }
    transacao.Confirmar();
    return static_cast<int>(resto);
  } catch (const RecusaSobBloqueio& r) {
    falha = r;
  } catch (const EDatabaseError& e) {
    falha = RecusaSobBloqueio{QStringLiteral("Erro desconhecido"),
                              QStringLiteral("Não foi possível baixar conta||Mensagem:|") + TextoDaFalha(e)};
  }
  return -1;
}

bool CalcularAcrescimosAtraso(const QString& Contas) {
  CorrecaoIniciada = false;
  const QDate hoje = Relogio::Hoje();
  for (const QString& codigo : CodigosDaLista(Contas)) {
    ParcelaBaixa p;
    try {
      p = LerParcelaRecebimento(codigo, false);
      if (p.pag != 0) throw RecusaRecebida();
    } catch (const RecusaSobBloqueio& r) {
      return MostrarRecusaSobBloqueio(r);
    }
    if (p.vencimento.isValid() && p.vencimento < hoje) {
      CalcularJuros(DiasCarencia[0], p.vencimento, hoje, p.vlrPag, TaxaJuroMesConfigurada(), TaxaMultaConfigurada(),
                    Decimal());
      CalcularCorrecaoINPC(DiasCarenciaCorrecao, p.vencimento, hoje, p.vlrPag);
    }
  }
  return true;
}
