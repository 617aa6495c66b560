#pragma once
// The reference of a product: the proposal for a new product, whether a
// typed reference belongs to another product, whether a variant's codes are
// taken (ExisteCodBar) and the corrected EAN-13 check digit.
#include <QString>
#include <functional>
#include <optional>

// The reference proposed after the last one: 13 characters whose first 3
// and next 9 are numbers give the 3, the 9 plus one (9 digits, zeros in
// front) and the EAN-13 check digit; a positive whole number gives the
// next one with as many digits, skipped while emUso says it is taken;
// anything else proposes nothing.
std::optional<QString> ProximaReferencia(const QString& ultima, const std::function<bool(const QString&)>& emUso);
// The proposal after the reference of the product with the greatest code
// ("100000" on an empty table), skipping references in use.
std::optional<QString> PropostaNovaReferencia();

// Who else has the typed reference.  Rows of the product's own stored
// reference (referenciaGravada) are its own, never another product's.
struct DonoReferencia {
  bool deOutro = false;
  bool excluido = false;   // that product is deleted (ativo 0)
};
DonoReferencia ReferenciaExiste(const QString& referencia, int cod, const QString& referenciaGravada);
// Recovers a deleted reference: every row of it active again.
void RecuperarReferencia(const QString& referencia);

// 1: another row has the reference, colour and size; 2: another reference
// has the EAN-13 (rows of the same reference share it, as "Preencher Ean13"
// gives them); 0: free.
int ExisteCodBar(const QString& referencia, const QString& codPad, const QString& codEan, const QString& codTam,
                 int cod);

// A reference of 13 digits whose last one is not its EAN-13 check digit:
// the reference with the right digit.  Nothing for any other reference.
std::optional<QString> ReferenciaComDigitoCorrigido(const QString& referencia);
