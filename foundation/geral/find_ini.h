#pragma once
// The lookup definitions of \ini\find.ini (assembled from the modules'
// parts \ini\fin<M>.ini).  One section per lookup; its name names the
// lookup.  Keys:
//   NomeCampo   field names; the lookup serves a field whose name is contained in it
//   Tabela      the table searched
//   Caption     the window's caption
//   Indice      search orders, comma-separated; each order is up to three
//               items table.field separated by ";" (query lookups), or the
//               field list used as index (table lookups)
//   Resultado   the field whose value is handed back (empty: the first)
//   SQL         the lookup's select; empty: a table lookup
//   Indicef3    the order used at opening (the first "order by" of a query lookup)
//   IndiceSec   table.field appended to every order as a second key
//   AbrirDireto 1: the query opens at once and stays open for short texts (default 0)
//   Filtrar     1: the search text filters the query (default 1)
//   detalhes    table.field items shown in the details panel and added to
//               the select at the marker /*d*/
//   Campo0..Campo15  grid fields: field|width|label|format (width 0 hides
//               the field; format: display format of numbers, edit mask of texts)
// Markers in a lookup's SQL: /*W*/ (the search condition), /*U*/ (a UNION
// already given its condition), /*d*/ (detail fields), /*estfis*/ (the
// fiscal stock field).
#include <QString>
#include <QStringList>
#include <optional>

// One lookup definition.
struct tCadFind {
  QString NomeCampo;
  QString caption;
  QString tabela;
  QString Indice;
  QString Resultado;
  QString sql;
  QString indicef3;
  QString IndiceSec;
  bool AbrirDireto = false;
  bool Filtrar = true;
};

struct DefinicaoFind {
  QString secao;          // the section's name: the lookup's name
  tCadFind cad;
  QString detalhes;
  QStringList campos;     // Campo0 .. Campo15 as written (empty where missing)
};

constexpr int MaximoCamposGrade = 16;

// The first section, in file order, that serves the lookup: with a known
// table, the one whose Tabela is that table (any case); without one, the
// one whose NomeCampo contains the field (any case).
std::optional<DefinicaoFind> ProcurarDefinicaoFind(const QString& tabela, const QString& campo);

// One grid field: "name|width|label|format".
struct CampoGrade {
  QString nome;
  QString largura;        // as written; empty: not given
  QString rotulo;
  QString formato;
  bool Oculto() const { return largura.trimmed() == QLatin1String("0"); }
};
CampoGrade SepararCampoGrade(const QString& texto);
