#pragma once
// The field commands of report texts: "<<expression|format>>".
//
// The expression is tried, in this order, as a name the report passed for
// the row (quem/valor), a built-in word (DATA, HORA, PAG, the company's
// data), small arithmetic (CalculaExpressao), or a data-set field
// "@table.field"; the result is then formatted (formatos.h).
//
// CalculaExpressao evaluates the operators in fixed passes, "/" then "*",
// "+", "-", "&" (so "10-2+3" is 5), as the stored layouts were written
// against; it is not the formula evaluator of calculated fields
// (CalcularFormula), which uses the usual precedence.  Parentheses are
// resolved innermost-first by matching pairs, so groups side by side work.
#include <QString>
#include <QStringList>
#include <vector>

#include "reports/engine/formatos.h"

class TDataSet;

struct ValorCampo {
  QString texto;
  TipoValor tipo = TipoValor::Texto;
};

// The value of an arithmetic expression as text (numbers in the general
// format, dates as dd/mm/yyyy).
QString CalculaExpressao(const std::vector<TDataSet*>& DataSet, const QString& expressao, const QStringList& quem,
                         const QStringList& valor);

// Evaluates the commands of one report run.
class AvaliadorCampos {
public:
  std::vector<TDataSet*> DataSets;   // the run's data sets, as given to ImprimeCabecalho
  int Pagina = 1;                     // the number "PAG" prints
  bool usouNext = false;              // a query was moved by a "NEXT" command in this run

  // The formatted value of a command (a text object's Comando).
  QString RetornaValorCampo(const QString& comando, const QStringList& quem, const QStringList& valor);
  // The expression's value before formatting.
  ValorCampo Avaliar(const QString& expressao, const QString& formato, const QStringList& quem,
                     const QStringList& valor);

private:
  ValorCampo CampoDataSet(const QString& nome, const QString& formato);
};

// Letters a-z to upper case; everything else (accented letters included)
// as it is.
QString MaiusculasAscii(const QString& texto);
