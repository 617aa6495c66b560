#pragma once
// The reference mask (configuration option MASCODBAR): how a new product's
// reference is built from its classification codes, the year and a
// sequence.  The mask is read upper-cased as runs of equal letters, each run
// one part as wide as the run:
//   M brand (CodMar)        S section (CodSecMer)   U sub-section (CodSubSecMer)
//   C CodCol                E CodEst                A the year, two digits
//   Q the sequence: the greatest reference that starts with the parts built
//     so far, its characters after them (as wide as the run) read as a
//     number, plus 1
//   any other letter: zeros.
// Each part is padded with zeros on the left; a longer value stays whole.
#include <QString>
#include <functional>

struct CodigosMascara {
  QString CodMar, CodSecMer, CodSubSecMer, CodCol, CodEst;   // empty when the product has none
};

// The greatest stored reference that begins with the prefix; empty when none.
using MaiorReferencia = std::function<QString(const QString& prefixo)>;

// The reference the mask builds; the year comes from Relogio.
QString MontarReferenciaMascara(const QString& mascara, const CodigosMascara& codigos, const MaiorReferencia& maior);

// The text as a LIKE pattern that matches it literally: "\", "%" and "_"
// escaped with "\" (the server's default escape character).
QString EscaparPadraoLike(const QString& texto);

// On the database (bound values): the greatest `mercador.codbar` that
// begins with the prefix, and whether a row already has a reference.
QString MaiorReferenciaComPrefixo(const QString& prefixo);
bool ReferenciaExiste(const QString& referencia);

// The reference for a product being inserted, built from the mask stored in
// the configuration table; empty when the mask is empty or a product already
// has that reference.
QString ReferenciaPelaMascara(const CodigosMascara& codigos);
