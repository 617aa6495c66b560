#pragma once
// The bulk value update without widgets: the list of products with their
// current and new values, built from the options the user chose, and the
// writing of its ticked lines.  Every typed value is bound; the field
// written is one of the two price fields of a table item.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "foundation/decimal.h"
#include "masterdata/prices/reajuste_valores.h"

struct OpcoesAlteracaoValores {
  int codTabPre = 0;                   // 0: the products' own sale price
  QString campo = QStringLiteral("ValVen");  // "ValVen" or "ValPro"
  RegraReajuste regra = RegraReajuste::Custo;
  Decimal percentual;
  Decimal fixo;
  int codTabBase = 0;                  // the base table of OutraTabela (0: none)
  std::optional<int> codSecMer, codSubSecMer, codMar;
  std::optional<QList<int>> produtos;  // the products of the references typed (none found: none)
  std::optional<QDate> dataLimite;     // promotion price: items up to it or without date
};

// A line of the list: quantity 0 from "Consultar", above 0 from the
// promotion stand.
struct LinhaAlteracaoValor {
  int codMer = 0;
  QString referencia;
  QString grade;
  QString descricao;
  Decimal atual;
  Decimal novo;
  Decimal quantidade;
  bool marcada = true;
};

// The seven tab-separated fields of a line (code, reference, grade,
// description, current value and new value as "%10n", quantity).
QString TextoLinhaAlteracaoValor(const LinhaAlteracaoValor& l);

// "ValVen" unless the field is the promotion price.
QString CampoAlteracaoValor(const QString& campo);

// The products of the filters, each with its values; with a table, only
// its items (and, with a date limit, those whose promotion date is on or
// before it or empty).  A product missing from the base table is told
// ("Itens não encontrados") and gets 0.
QList<LinhaAlteracaoValor> ConsultarAlteracaoValores(const OpcoesAlteracaoValores& o);

// Adds a product with a quantity: a product already listed only grows its
// quantity; a code that does not exist is ignored.
void InserirItemAlteracaoValor(QList<LinhaAlteracaoValor>& lista, int codMer, const Decimal& quantidade,
                               const OpcoesAlteracaoValores& o);

// Writes the ticked lines (the caller asked for confirmation) in one
// transaction.  A line of quantity 0 writes its own row; a line with a
// quantity writes every variant of its reference and grade.  A row not
// found is skipped and told after the commit; a failing write rolls the
// whole series back, is told, and answers false.  The promotion price
// stamps DatPro with today.
bool ExecutarAlteracaoValores(const QList<LinhaAlteracaoValor>& lista, const OpcoesAlteracaoValores& o);

// The label lines of the executed list: each ticked line with a quantity
// whose product exists, in the label form's field order; a section, colour
// or brand not found leaves its name empty.
QStringList LinhasEtiquetasAlteracaoValores(const QList<LinhaAlteracaoValor>& lista);
