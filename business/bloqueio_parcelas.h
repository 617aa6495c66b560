#pragma once
// The decision an operation took on instalments read earlier (before a
// question, a dialog or a chooser), taken again on the rows as they are now:
// inside the writing transaction the instalments are locked (in code order,
// so two workstations never wait on each other crosswise) and the paid ones
// counted.  A receipt made meanwhile at another workstation then refuses the
// operation instead of being rewritten or deleted.
//
// A refusal found under the lock is raised as RecusaSobBloqueio: the
// transaction rolls back while the exception leaves its scope, and only then
// is the message shown, so no row stays locked while the message waits.
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

#include "foundation/db/resultado.h"
#include "foundation/decimal.h"

enum class LadoParcelas { Receber, Pagar };   // parrec, parpag

struct RecusaSobBloqueio {
  QString titulo, texto;
  int figura = 1;
};

// Locks the instalments of the side picked by filtro (a condition on the
// instalment table's own columns, values bound as $1...) and returns how
// many of them are paid.
int BloquearParcelasPagas(LadoParcelas lado, const QString& filtro, const QVariantList& valores);

// Locks them and raises RecusaSobBloqueio{titulo, texto} when any is paid.
void ExigirParcelasAbertas(LadoParcelas lado, const QString& filtro, const QVariantList& valores,
                           const QString& titulo, const QString& texto);

// The instalments of codigos (a list the operation read earlier) locked in
// code order, with colunas (of the instalment table) for each row found.
ResultadoPg BloquearParcelasDosCodigos(LadoParcelas lado, const QList<long long>& codigos, const QString& colunas);

// Locks the instalments of codigos and raises RecusaSobBloqueio{titulo,
// textoParcela with the first paid one's number for %1} when any is paid.
void ExigirParcelasDosCodigosAbertas(LadoParcelas lado, const QList<long long>& codigos, const QString& titulo,
                                     const QString& textoParcela);

// Locks the one instalment an operation was offered on and raises
// RecusaSobBloqueio{titulo, ...} when another workstation deleted it
// (TextoParcelaExcluidaOutraEstacao) or paid it (textoPaga) meanwhile.
void ExigirParcelaAberta(LadoParcelas lado, long long parcela, const QString& titulo, const QString& textoPaga);

// The instalment an operation was offered on, locked, against the value
// the operation was built from (shown before its dialog): raises
// RecusaSobBloqueio{titulo, TextoValorParcelaAlteradoOutraEstacao} when
// another workstation changed it meanwhile, or the deletion text when it
// is gone.
void ExigirValorDaParcela(LadoParcelas lado, long long parcela, const Decimal& mostrado, const QString& titulo);
QString TextoValorParcelaAlteradoOutraEstacao(long long parcela);

// The instalments from atual to the last of its account (register order: by
// code) that condicao (on the instalment's own columns) picks, locked.
QList<long long> BloquearParcelasSeguintes(LadoParcelas lado, long long atual, const QString& condicao);

// The text for an instalment seen before the transaction and gone under its
// lock: another workstation deleted it meanwhile (the data is sound, so the
// user is told what happened, not asked to reindex).
QString TextoParcelaExcluidaOutraEstacao(long long parcela);

// Shows the refusal (an empty text is a silent refusal); always false.  A
// procedure that joined its caller's transaction gets false at once, and
// the message waits until that transaction has closed.
bool MostrarRecusaSobBloqueio(const RecusaSobBloqueio& r);

// The bank entry a receipt or payment of the instalment wrote, locked: its
// row (account, value, open mark) in linha, or the refusal when it is
// already reconciled (a reversal would move a closed balance) or gone.  A
// gone entry whose instalment (locked then) is no longer paid by it was
// reversed at another workstation (TextoEstornadoOutraEstacao); one whose
// instalment still is paid by it is a damaged database.
std::optional<RecusaSobBloqueio> BloquearLancamentoAberto(LadoParcelas lado, long long parcela, long long lancamento,
                                                          ResultadoPg& linha);

// An instalment grid's edit about to be posted, its row paid meanwhile at
// another workstation (read as stored now): the edit is cancelled, "Conta
// já paga" is told once the transaction closes, and the post is refused
// silently.  Anything else passes.
class TDataSet;
void RecusarEdicaoParcelaPaga(LadoParcelas lado, TDataSet& ds, long long parcela, int figura);

// What the loser of two reversals of one payment is told.
QString TextoEstornadoOutraEstacao();
