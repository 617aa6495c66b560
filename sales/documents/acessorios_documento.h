#pragma once
// The accessories chosen for a line of a document of the template, without
// widgets, in one transaction: the line becomes a main line (`CodItePed`
// -1) whose observation gains the names to show; each chosen item becomes a
// line linked to it (its value, the group's quantity), each of its
// combined accessories (`AceCon`) a line of value 0, and the header's value
// grows by the new lines.  Any failure shows its message and keeps nothing.
#include <QString>
#include <vector>

#include "sales/documents/escolha_acessorios.h"

struct MembroDocumento;

bool GravarAcessoriosDocumento(const MembroDocumento& m, int codDoc, int codItem, const QString& nomes,
                               const std::vector<AcessorioEscolhido>& itens);
