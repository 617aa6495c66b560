#pragma once
// The sizes and colours of a reference outside the post itself: the check
// of a changed size or colour code, the deletion of a size or colour with
// its movement check, the renumbering of the reference's visible row and
// "Preencher Ean13".
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "masterdata/products/gravacao_variantes.h"

// Before a post: a size (colour) whose code differs from its loaded one
// takes the loaded code back when a sale item uses a variant of the
// reference with the loaded code (after its message), or, silently, when
// the reference already has a variant with the new code.  Answers whether
// any code came back.
bool ConferirTrocaCodigos(const QString& referencia, std::vector<TamanhoVariante>& tamanhos,
                          std::vector<CorVariante>& cores);
// The same check inside the post's transaction: a changed code that a sale
// now uses raises its refusal (RecusaNaTransacao) instead.
void RecusarTrocaComVenda(const QString& referencia, const std::vector<TamanhoVariante>& tamanhos,
                          const std::vector<CorVariante>& cores);

enum class CodigoVariante { Tamanho, Cor };

// Deletes the reference's variants of one size (or colour) after
// "Confirma?", unless a sale, purchase, invoice or consignment item uses
// one of them ("Não pode excluir").  Their price-table rows, stock rows and
// rows go in one transaction.  Whatever the outcome the reference is
// renumbered.  True when something was deleted.
bool ExcluirCodigoReferencia(const QString& referencia, CodigoVariante qual, const QString& codigo);

// The reference's first row in (codBar, CodPad, CodTam) order becomes the
// visible one (filtro 0), every other filtro 1; all active.
void RenumerarReferencia(const QString& referencia);

// "Preencher Ean13": after the question, every row without `codean`
// (active or not) gets the code made from its reference; a reference that
// cannot make one is told and the scan goes on.  One transaction.  Answers
// the rows filled.
int PreencherEan13();

// A variant of the reference is the master of a composition by colour or
// by size (the production module's tables; none when it is off).
bool ReferenciaTemComposicaoPorVariante(const QString& referencia);

// A new product of a section borrows the sizes or the colours of the
// section's latest reference (the one holding the greatest code): its
// sizes in the size table's order, its colours.  Nothing when the section
// has no product.
struct TamanhoEmprestado {
  QString CodTam;
  QVariant Gra, Ord;
};
std::vector<TamanhoEmprestado> TamanhosUltimaReferenciaSecao(int secao);
QStringList CoresUltimaReferenciaSecao(int secao);
