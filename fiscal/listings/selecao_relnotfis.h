#pragma once
// The notes of the invoice report with taxes: the filter's conditions
// (every typed value bound, CFOP and model fragments as literal patterns),
// and the tax and quantity sums of the selected notes read in two grouped
// statements.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "foundation/decimal.h"

class Consulta;

struct FiltroRelNotFis {
  std::optional<QDate> inicio, fim;
  bool entrada = false, saida = false, autorizadas = false, canceladas = false;
  QStringList cfops;             // typed fragments; empty: the category's
  std::optional<int> categoria;  // CFOP category, used when no fragment is typed
  QStringList modelos;
  QString cnpjEmitente;          // digits of the company's CNPJ
};

// Splits a comma-separated field into its non-empty items.
QStringList ItensSeparados(const QString& texto);

// Opens q with the selected notes, ordered by cancelled mark and number.
// A category without CFOPs selects nothing.
void AbrirNotasRelNotFis(Consulta& q, const FiltroRelNotFis& f);

struct SomasRelNotFis {
  QHash<int, QHash<int, Decimal>> impostos;   // note key -> tax code -> value
  QHash<int, Decimal> quantidades;            // note key -> items' quantity
};
SomasRelNotFis LerSomasRelNotFis(const FiltroRelNotFis& f);
