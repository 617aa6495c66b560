#pragma once
// What the receivable and payable receipts share: the values handed to the
// receipt form, the labels, the rental period and the number formats.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "foundation/decimal.h"

class ResultadoPg;

// The receipt being filled: texts of the form's components and values of
// its public fields, set on the form in this order.
struct ReciboFormulario {
  QList<QPair<QString, QString>> componentes;
  QList<QPair<QString, QVariant>> publicos;
  void Componente(const char* nome, const QString& texto) { componentes.append({QString::fromLatin1(nome), texto}); }
  void Publico(const char* nome, const QVariant& valor) { publicos.append({QString::fromLatin1(nome), valor}); }
};

// Creates "tmovEmiRec", fills it and prints it at once (ImprimirReciboDireto)
// or shows it modally; frees it.  Nothing when the form is not registered.
void EmitirRecibo(const ReciboFormulario& recibo);

// An instalment and its receivable or payable (the title): the origins
// 101, 102 (rental) and 105 are contracts.
struct ParcelaRecibo {
  qlonglong cod = 0;
  QString numPar, doc, numBlo;
  QDate datVen, datPag;
  bool pago = false;
  Decimal valor, diferenca;
  int codForPag = 0, codTitulo = 0, codParte = 0, codCat = 0, tipCodMov = 0, codMov = 0;
  bool Contrato() const { return tipCodMov == 101 || tipCodMov == 102 || tipCodMov == 105; }
};
// Reads the instalment with sql, whose columns are: numpar, datven, datpag,
// paid flag, vlrpag, vlrdif, codforpag, the title's code, its customer or
// supplier, doc, codcat, tipcodmov, codmov and the slip number; $1 is cod.
bool LerParcelaRecibo(const QString& sql, qlonglong cod, ParcelaRecibo& p);
// A date column (null: an invalid date).
QDate DataRecibo(const ResultadoPg& r, int linha, int coluna);
// The labels of the first column, trimmed, in the result's order.
QStringList RotulosRecibo(const ResultadoPg& r);
// The cheques of a result whose columns are bank, agency, account, number
// and value: "(bank) Age agency Cc account Ch number Vlr value", joined.
QString ChequesRecibo(const ResultadoPg& r);
// The same-day payments of a result of label, value and difference.
struct MesmoDiaRecibo {
  QStringList rotulos;
  Decimal valor, diferenca;
};
MesmoDiaRecibo SomarMesmoDiaRecibo(const ResultadoPg& r);

// Instalment codes of a "|" list, in order; what is not a whole number is
// dropped.
std::vector<qlonglong> CodigosRecibo(const QString& contas);

// The last label: for a label beginning with "E" (entry payments) the
// number of labels beginning with "E"; otherwise, walking back from the
// last label, the first that is a whole number (empty when none).
QString UltimaParcelaRecibo(const QString& rotulo, const QStringList& rotulosEmOrdem);

// The rental's base date B: day DiaBas of the due date's month (28 in
// February for DiaBas above 28, 30 for DiaBas 31; never beyond the month).
QDate DataBaseRecibo(int diaBas, const QDate& vencimento);

struct PeriodoRecibo {
  QDate inicio, fim;
  bool valido() const { return inicio.isValid() && fim.isValid(); }
};
// The period of a rental receivable.  CaltipAlu 0: from the contract date
// (when not before B) or B, to the day before B plus a month; 1: from B
// minus the days of the month before plus a day, to B.
PeriodoRecibo PeriodoReceberRecibo(int caltipAlu, int diaBas, const QDate& datCon, const QDate& vencimento);
// The period of a contract payable.  CaltipAlu 0: B to the day before B
// plus a month; 1: B minus the days of the month before to the day before
// B, both a month earlier when the due date is before that end.
PeriodoRecibo PeriodoPagarRecibo(int caltipAlu, int diaBas, const QDate& vencimento);

// The common texts of the dates: eDatVen, eDatPag, eDia, eMes, eAno (of the
// payment date, or of the due date while unpaid) and the period's eRef2.
void DatasRecibo(ReciboFormulario& r, const QDate& vencimento, const QDate& pagamento, bool pago);
void PeriodoNoRecibo(ReciboFormulario& r, const PeriodoRecibo& p);

QString FormatoRecibo(const Decimal& v);        // "%n"
QString NumeroSimplesRecibo(const Decimal& v);  // a plain number ("3,25", "-2")

// The late charges of an open instalment as of today.
Decimal EncargosHojeRecibo(const QDate& vencimento, const Decimal& valor);

// The installation record's legal name and CNPJ.
QString RazaoInstalacaoRecibo();
QString CgcInstalacaoRecibo();
