#pragma once
// The steps of the batch receipt (receber_contas.cpp), shared by its files.
// Every step runs inside the receipt's transaction and raises on failure.
#include <QDate>
#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QVariant>

#include "business/quadro.h"
#include "foundation/decimal.h"

class QTableWidget;

// One row of the instalment grid, read once.
struct LinhaRecebimento {
  long long cod = 0, codRec = 0;
  QString rotulo;            // column 2
  Decimal valor, acrescimo, recebido, diferenca;   // columns 4, 5, 7, 8
  QDate novoVencimento;      // column 9 (invalid: none)
  bool Parcial() const { return novoVencimento.isValid() && diferenca != Decimal(); }
};

// The receipt being written.
struct Recebimento {
  int forma = 0;
  QDate pagamento, credito;
  QVariant conta, contaTroco;  // null when empty
  Decimal troco, tributos;
  bool bloquearSaldo = false;
  long long lancamento = 0;    // the entry of forms 3 and 5
  int codCatCheques = 0;       // the company of the header read last
  QList<long long> cheques;
  QHash<long long, QString> rotulos;   // the labels of the locked instalments
  QSet<long long> registrados;         // receivables already in the operation log
};

// A failure with the receipt's own message (the whole receipt is undone).
class FalhaRecebimento : public tMeuErroMeu {
public:
  using tMeuErroMeu::tMeuErroMeu;
};

inline const QString kContaCorrenteAusente =
    QStringLiteral("Base de Dados Danificada. Não foi possível encontrar conta corrente");

// A date as a bound value: null when it is not a date.
inline QVariant DataRecebimento(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// A bank entry of the receipt; its code.
long long InserirLancamentoRecebimento(const QDate& data, const QVariant& conta, Decimal valor, int tipo,
                                       const QString& doc = {});
// Adds valor to the account's field (sal or salblo); false when the
// account does not exist.
bool SomarSaldoConta(const QVariant& conta, Decimal valor, bool bloqueado = false);

// The rental-event split of a partial receipt: the first part before the
// remainder is inserted, the second after.
struct EventosAluguel {
  bool tem = false;
  QList<QPair<int, Decimal>> tipos;   // kind and its sum, in the order first met
  Decimal aluguel, cobrancas, recebido, parcial, proporcao;   // A, E, R, P, Q (percent)
};
EventosAluguel DividirEventosAluguel(const LinhaRecebimento& l);
void CompletarEventosRestante(const EventosAluguel& ev, long long restante);

// The interest and fine events that keep an event breakdown complete.
void LancarEventosAtraso(const LinhaRecebimento& l, long long restante);

// Form of payment 1: the cheques and cards, their deposits and the change.
void GravarChequesRecebimento(Recebimento& r, QTableWidget* cheques, const QList<LinhaRecebimento>& linhas);
