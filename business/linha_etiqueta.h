#pragma once
// The item lines of the label lists: every field followed by one TAB, read
// by position.  Every form that hands products to the label form builds its
// lines here, so the fields always sit where the label form reads them.
#include <QString>
#include <QStringList>

// Label kinds (vTipEti); any value other than 0 and 1 is an employee label.
constexpr int kEtiquetaProdutos = 0;
constexpr int kEtiquetaEtapas = 1;
constexpr int kEtiquetaFuncionarios = 2;

// Fields of each kind's line.
constexpr int kCamposLinhaProduto = 22;
constexpr int kCamposLinhaEtapa = 23;
constexpr int kCamposLinhaFuncionario = 4;
// The fields a line of the kind is cut into (an employee line's three empty
// fields included).
int CamposLinhaEtiqueta(int tipo);

// A product line's values by name, in the line's order.
struct ValoresLinhaProduto {
  QString cod, quantidade, CodBar, Mer, Uni, ValVen, CodSecMer, SecMer, CodSubSec, SubSecMer, CodColMer, ColMer,
      CodPad, PadMer, CodTam, Mar, CodEan, Tam, Pad, DesFor, CodPro, NumOrdPro;
};

QString MontarLinhaProduto(const ValoresLinhaProduto& v);

// A price as a product line holds it ("%10n": 10 wide, grouped, 2 decimals).
QString PrecoLinhaEtiqueta(long double valor);

// An employee line: code, code again, name, quantity and three empty fields.
QString MontarLinhaFuncionario(const QString& codigo, const QString& nome, const QString& quantidade);

// The fields of a line joined, each followed by a TAB.
QString JuntarCamposEtiqueta(const QStringList& campos);

// The total of a kind over its ticked lines: products the sum of field 1,
// stages one per line, employees the sum of field 3; a quantity that is not
// a whole number counts 0.
int TotalEtiquetas(int tipo, const QStringList& marcadas);
