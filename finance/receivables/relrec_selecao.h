#pragma once
// The marked rows of the receivables list turned into instalment lists,
// without widgets: the codes handed to slip printing or to a remittance
// file, and the row test that runs while the marked rows are collected for
// a receipt or a collection-history entry.  Both work on the list's rows
// (cdLis: Cod, CodRec, CodCli, Cli, Doc, DatVen, Pag, CodCat, Sel) and put
// the current row back when they end.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class TDataSet;

// What SelecionarParcelasRelRec found.
struct SelecaoRelRec {
  QString codigos;     // each code followed by "|"; empty: nothing to hand over
  QString conCodCat;   // the categories of the open marked rows, ",1,2," (real-estate companies only)
};

// quem: "Boletos" or "Remessa".  Tells the user why customers stop a
// remittance, and warns about several categories for a user whose account
// is suggested by category.  With nothing qualifying among the marked
// rows, the current row is taken when it qualifies (and stays marked).
SelecaoRelRec SelecionarParcelasRelRec(TDataSet& cdLis, const QString& quem);

// The test of the current row while the marked rows are collected.  One
// object per run: the returned-cheques question is put once per customer.
class TesteRegistroRelRec {
public:
  bool TemCheDev = false;
  int vCodCli = 0;
  bool vCobIni = false;        // collection-history entry: only overdue rows
  bool verificarPlano = false; // the user may not receive without an allocation
  bool imobiliario = false;    // ModuloImobiliario
  QDate hoje;

  bool Testar(const TDataSet& cdLis);
};

// The Cod of the marked rows joined by "|" in row order, each passing
// teste (empty: nothing marked); the first refusal stops the collection
// and gives nothing.
std::optional<QString> ColetarMarcadasRelRec(TDataSet& cdLis, const std::function<bool()>& teste);

// The walk over the rows keeps the grid still and returns to the row it
// started on.
class PercursoRelRec {
public:
  explicit PercursoRelRec(TDataSet& ds);
  ~PercursoRelRec();
  PercursoRelRec(const PercursoRelRec&) = delete;
  PercursoRelRec& operator=(const PercursoRelRec&) = delete;

private:
  TDataSet& ds_;
  int linha_;
};

// Sets the row's Sel and posts.
void MarcarLinhaRelRec(TDataSet& cdLis, bool marcada);
