#pragma once
// The query of the payables list, built from its filter controls without any
// widget: the form copies what was typed into FiltrosPagar and runs the
// lines this returns.  Every typed value is bound (:p1, :p2, ...): code lists
// of whole numbers as int[], chart codes as text[] (or escaped LIKE
// prefixes for a user restricted to parts of the chart), the document as a
// value, the remark as an escaped LIKE pattern, dates and amounts as values.
#include <QString>
#include <QStringList>
#include <QVariantList>

class Consulta;

enum class SituacaoPagar { APagar, Pagas, Todas };
enum class DuplicataPagar { Todas, Nao, Sim };   // "Tem Duplicata"

struct FiltrosPagar {
  SituacaoPagar situacao = SituacaoPagar::APagar;
  bool abatimentos = false;       // "Abatimentos": with "Pagas", settled by advance too
  QString codFor, codCat, codLot, codCenCus, codPlaCon;   // comma lists
  QString categoriasPermitidas;   // the user's, when the category filter is empty
  bool planoRestrito = false;     // the user's chart of accounts is restricted
  bool semPlaCon = false;         // "Sem Plano de Contas"
  QString codCc;                  // account
  DuplicataPagar temDup = DuplicataPagar::Todas;
  QString datIniPgt, datFinPgt, datIniVct, datFinVct, datIniEmi, datFinEmi, datIniLan, datFinLan;
  QString datIniLanPag, datFinLanPag;
  QString codForPag, doc, obs;
  QString valIni, valFin;
  QString campoRel = QStringLiteral("raz");   // the supplier field shown (a plain column name)
};

struct ConsultaPagar {
  QStringList linhas;             // the query, one piece a line
  QVariantList valores;           // :p1 is valores[0]
  bool perguntarDemora = false;   // no narrowing filter with "Pagas"/"Todas"
};

ConsultaPagar MontarConsultaPagar(const FiltrosPagar& f);

// The pieces and their values given to q, which is not opened.
void PrepararConsultaPagar(Consulta& q, const ConsultaPagar& c);

// A LIKE pattern (a backslash escapes) that matches the text literally.
QString PadraoLikePagar(const QString& texto);
