#include "business/receber_contas.h"

#include <QHash>
#include <QSet>
#include <QTableWidget>

#include "business/bloqueio_parcelas.h"
#include "business/gbd.h"
#include "business/grade_celulas.h"
#include "business/receber_contas_partes.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

namespace {

const QString kReindexarReceber = QStringLiteral("Base de Dados Danificada, Favor Reindexar");

QDate DataDoTextoReceber(const QString& texto) {
  return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QVariant TextoOuNuloReceber(const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()); }

QList<LinhaRecebimento> LerLinhasReceber(QTableWidget* contas) {
  QList<LinhaRecebimento> linhas;
  for (int i = 0; i < contas->rowCount(); ++i) {
    if (Celula(contas, i, 8).trimmed().isEmpty()) DefinirCelula(contas, i, 8, QStringLiteral("0"));
    LinhaRecebimento l;
    l.cod = Celula(contas, i, 0).trimmed().toLongLong();
    l.codRec = Celula(contas, i, 1).trimmed().toLongLong();
    l.rotulo = Celula(contas, i, 2).trimmed();
    l.valor = ConverterMoeda(Celula(contas, i, 4));
    l.acrescimo = ConverterMoeda(Celula(contas, i, 5));
    l.recebido = ConverterMoeda(Celula(contas, i, 7));
    l.diferenca = ConverterMoeda(Celula(contas, i, 8));
    l.novoVencimento = DataDoTextoReceber(Celula(contas, i, 9));
    linhas << l;
  }
  return linhas;
}

QString ArrayCodigosReceber(const QList<LinhaRecebimento>& linhas) {
  QStringList codigos;
  for (const LinhaRecebimento& l : linhas) codigos << QString::number(l.cod);
  return QStringLiteral("{%1}").arg(codigos.join(u','));
}

// Every instalment and its header must exist before anything is written.
void ConferirParcelasReceber(const QList<LinhaRecebimento>& linhas) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.cod from parrec p join receber r on r.cod = p.codrec where p.cod = any($1::bigint[])"),
      {ArrayCodigosReceber(linhas)});
  QSet<long long> achadas;
  for (int i = 0; i < r.Linhas(); ++i) achadas.insert(TextoEm(r, i, 0).toLongLong());
  for (const LinhaRecebimento& l : linhas)
    if (!achadas.contains(l.cod)) throw FalhaRecebimento(kReindexarReceber);
}

// Locks the listed instalments (in code order, so two receipts never wait
// on each other crosswise) and refuses one already received.
void BloquearParcelasReceber(Recebimento& rec, const QList<LinhaRecebimento>& linhas) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(pag, 0), trim(numpar) from parrec where cod = any($1::bigint[]) "
                     "order by cod for update"),
      {ArrayCodigosReceber(linhas)});
  QSet<long long> achadas;
  for (int i = 0; i < r.Linhas(); ++i) {
    achadas.insert(TextoEm(r, i, 0).toLongLong());
    rec.rotulos.insert(TextoEm(r, i, 0).toLongLong(), TextoEm(r, i, 2));
    if (InteiroEm(r, i, 1) != 0) throw FalhaRecebimento(QStringLiteral("Conta já recebida"));
  }
  // Present a moment ago (ConferirParcelasReceber): another workstation
  // deleted it meanwhile.
  for (const LinhaRecebimento& l : linhas)
    if (!achadas.contains(l.cod)) throw FalhaRecebimento(TextoParcelaExcluidaOutraEstacao(l.cod));
}

void LancarContaRecebimento(Recebimento& r, const QList<LinhaRecebimento>& linhas) {
  if (r.forma != 3 && r.forma != 5) return;
  Decimal soma;
  for (const LinhaRecebimento& l : linhas) soma += l.recebido;
  r.lancamento = InserirLancamentoRecebimento(r.credito, r.conta, soma, r.forma == 3 ? 3 : 9);
  if (!SomarSaldoConta(r.conta, soma)) throw FalhaRecebimento(kContaCorrenteAusente);
  if (r.tributos > Decimal()) {
    InserirLancamentoRecebimento(r.pagamento, r.conta, -r.tributos, 10);
    SomarSaldoConta(r.conta, -r.tributos);
  }
}

struct CabecalhoReceber {
  int tipCodMov = 0, codCat = 0;
};

CabecalhoReceber LerCabecalhoReceber(long long codRec) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select tipcodmov, codcat from receber where cod = $1"), {codRec});
  CabecalhoReceber c;
  if (r.Linhas() > 0) c = {InteiroEm(r, 0, 0), InteiroEm(r, 0, 1)};
  return c;
}

// The received instalment; the remainder's code, 0 without one.  The
// operation log gets one row per receivable of the receipt (the rows of
// its instalments would be the same row again).
long long ReceberParcelaLinha(Recebimento& r, const LinhaRecebimento& l, const CabecalhoReceber& cab) {
  if (!r.registrados.contains(l.codRec)) {
    r.registrados.insert(l.codRec);
    RegistrarLogOperacao(QStringLiteral("Receber"), QString::number(l.codRec), QStringLiteral("Receber"), {}, {}, {});
  }
  QString valores = QStringLiteral("vlrdif = $6");
  Decimal vlrPag, vlrDif = l.acrescimo + l.diferenca;
  if (l.Parcial() && l.acrescimo >= l.recebido) {
    valores = QStringLiteral("numpar = trim(numpar) || 'a', vlrpag = $7, vlrdif = null, valdifparpar = $6");
    vlrDif = l.acrescimo;
    vlrPag = l.valor + l.diferenca + l.acrescimo;
  } else if (l.Parcial()) {
    valores = QStringLiteral("numpar = trim(numpar) || 'a', vlrpag = $7, vlrdif = $6");
    vlrDif = l.acrescimo;
    vlrPag = l.valor + l.diferenca;
  }
  ExecutarMeu(QStringLiteral("update parrec set datpag = $2, pag = 1, codforpag = $3, codusu = $4, "
                             "codlancc = coalesce($5::bigint, codlancc), %1 where cod = $1")
                  .arg(valores),
              QVariantList{l.cod, DataRecebimento(r.pagamento), r.forma, TextoOuNuloReceber(Pg.gCodUsuario),
                           r.lancamento ? QVariant(r.lancamento) : QVariant(), QVariant::fromValue(vlrDif)} +
                  (l.Parcial() ? QVariantList{QVariant::fromValue(vlrPag)} : QVariantList()));
  if (!l.Parcial()) return 0;
  const bool aluguel = RegCli.Cadastro[EmpresaAtual].Imobiliario() && cab.tipCodMov == 102;
  const EventosAluguel eventos = aluguel ? DividirEventosAluguel(l) : EventosAluguel();
  const ResultadoPg resto = ExecutarMeu(
      QStringLiteral("insert into parrec (codrec, pag, vlrpag, numpar, datven, codparori) values ($1, 0, $2, $3, $4, $5) "
                     "returning cod"),
      {l.codRec, QVariant::fromValue(eventos.tem ? Decimal() : -l.diferenca), l.rotulo + QStringLiteral("b"),
       l.novoVencimento, l.cod});
  const long long restante = TextoEm(resto, 0, 0).toLongLong();
  if (eventos.tem) CompletarEventosRestante(eventos, restante);
  TransferirChequeDevolvido(l.cod, restante);
  return restante;
}

// A received advance leaves its value as the customer's open credit.
void RegistrarAdiantamentoReceber(const Recebimento& r, const LinhaRecebimento& l) {
  if (l.Parcial() || r.rotulos.value(l.cod) != QLatin1String("AD")) return;
  ExecutarMeu(QStringLiteral("insert into saladirec (codparrec, sal) select cod, vlrpag from parrec where cod = $1"),
              {l.cod});
}

void ReceberLinhas(Recebimento& r, const QList<LinhaRecebimento>& linhas) {
  bool catDefinida = false;
  QHash<long long, CabecalhoReceber> cabecalhos;
  for (const LinhaRecebimento& l : linhas) {
    if (!cabecalhos.contains(l.codRec)) cabecalhos.insert(l.codRec, LerCabecalhoReceber(l.codRec));
    const CabecalhoReceber cab = cabecalhos.value(l.codRec);
    const long long restante = ReceberParcelaLinha(r, l, cab);
    if (l.acrescimo != Decimal() || (restante && cab.tipCodMov == 102)) {
      r.codCatCheques = cab.codCat;
      catDefinida = true;
    } else if (!catDefinida) {
      r.codCatCheques = cab.codCat;
    }
    if (l.acrescimo != Decimal()) LancarEventosAtraso(l, restante);
    RegistrarAdiantamentoReceber(r, l);
  }
}

void CorrigirRateiosReceber(const QList<LinhaRecebimento>& linhas) {
  QSet<long long> corrigidos;
  for (const LinhaRecebimento& l : linhas)
    if (!corrigidos.contains(l.codRec)) {
      corrigidos.insert(l.codRec);
      CorrigirPlanoContasParcela(static_cast<int>(l.codRec), 3);
    }
}

void LigarChequesParcelas(const Recebimento& r, const QList<LinhaRecebimento>& linhas) {
  if (r.forma != 1 || r.cheques.isEmpty()) return;
  QStringList cheques;
  for (long long c : r.cheques) cheques << QString::number(c);
  ExecutarMeu(QStringLiteral("insert into chxrec (codparrec, codchrec) "
                             "select p, c from unnest($1::bigint[]) with ordinality as a(p, i) "
                             "cross join unnest($2::bigint[]) with ordinality as b(c, j) order by i, j"),
              {ArrayCodigosReceber(linhas), QStringLiteral("{%1}").arg(cheques.join(u','))});
}

void ReceberContasLocal(Recebimento& r, QTableWidget* contas, QTableWidget* cheques) {
  if (!contas || contas->rowCount() < 1) throw FalhaRecebimento(QStringLiteral("Conta não selecionada"));
  if (r.forma == 0) throw FalhaRecebimento(QStringLiteral("Forma de Pagamento desconhecida"));
  const QList<LinhaRecebimento> linhas = LerLinhasReceber(contas);
  ConferirParcelasReceber(linhas);
  if (r.forma == 1 && (!cheques || cheques->rowCount() < 1)) throw FalhaRecebimento(QStringLiteral("Não existem cheques"));
  const MotivoLogAntecipado motivo(QStringLiteral("Receber"), QStringLiteral("Receber"));
  TransacaoProcedimento transacao;
  try {
    BloquearParcelasReceber(r, linhas);
    LancarContaRecebimento(r, linhas);
    ReceberLinhas(r, linhas);
    if (r.forma == 1) GravarChequesRecebimento(r, cheques, linhas);
    CorrigirRateiosReceber(linhas);
    LigarChequesParcelas(r, linhas);
  } catch (const EDatabaseError& e) {
    throw FalhaRecebimento(QStringLiteral("Erro desconhecido|Não foi possível receber|Mensagem:|") + TextoDaFalha(e));
  }
  transacao.Confirmar();
}

QStringList LinhasGradeGbd(QTableWidget* grade) {
  QStringList linhas;
  for (int i = 0; grade && i < grade->rowCount(); ++i) {
    QString linha;
    for (int c = 0; c < grade->columnCount(); ++c) linha += Celula(grade, i, c) + u'\t';
    linhas << linha;
  }
  return linhas;
}

bool ReceberContasGbd(QTableWidget* contas, const QString& forma, const QString& pagamento, const QString& conta,
                      QTableWidget* cheques, Decimal troco, const QString& contaTroco) {
  QString valorTroco = troco.TextoSimples();
  valorTroco.replace(u'.', SeparadorDecimal);
  QStringList p{LinhaSepMilhar(), LinhaSepDecimal(), QStringLiteral("ForPag=") + forma,
                QStringLiteral("DatPag=") + pagamento, QStringLiteral("CodCc=") + conta,
                QStringLiteral("ValTro=") + valorTroco, QStringLiteral("CodCcTro=") + contaTroco,
                QStringLiteral("GridContas")};
  p << LinhasGradeGbd(contas) << QString() << QStringLiteral("GridCheques") << LinhasGradeGbd(cheques);
  const RespostaGBD resposta = ExecutarComandoGBD(QStringLiteral("ReceberContas"), p);
  UltimaMensagemErro = resposta.ok ? QString() : resposta.mensagem;
  return resposta.ok;
}

}  // namespace

bool ReceberContas(QTableWidget* Contas, const QString& FormaPagamento, const QString& DataPagamento,
                   const QString& DataCredito, const QString& Conta, QTableWidget* Cheques, Decimal Troco,
                   Decimal Tributos, const QString& ContaTroco, bool BloquearSaldo) {
  if (UsarGBD) return ReceberContasGbd(Contas, FormaPagamento, DataPagamento, Conta, Cheques, Troco, ContaTroco);
  Recebimento r;
  r.forma = FormaPagamento.trimmed().toInt();
  r.pagamento = DataDoTextoReceber(DataPagamento);
  r.credito = DataCredito.trimmed().isEmpty() ? r.pagamento : DataDoTextoReceber(DataCredito);
  r.conta = TextoOuNuloReceber(Conta);
  r.contaTroco = TextoOuNuloReceber(ContaTroco);
  r.troco = Troco;
  r.tributos = Tributos;
  r.bloquearSaldo = BloquearSaldo;
  try {
    ReceberContasLocal(r, Contas, Cheques);
  } catch (const FalhaRecebimento& e) {
    UltimaMensagemErro = e.Mensagem();
    return false;
  } catch (const std::exception& e) {
    UltimaMensagemErro = QStringLiteral("Erro desconhecido. Não foi possível receber conta|Mensagem:|") + TextoDaFalha(e);
    return false;
  }
  UltimaMensagemErro.clear();
  return true;
}
