#pragma once
// The per-user rights of the chart of accounts (`UsuPlaCon`) as the
// register shows and writes them, and the removal of an account deleted
// before anything used it.
#include <QString>
#include <vector>

// Declares `UsuPlaCon` in the dictionary and creates it when the
// installation's dictionary does not know it yet.
void DeclararPermissoesPlanoContas();

struct PermissaoPlano {
  int codUsu = 0;
  QString usuario;
  bool liberado = false;
};
// The users whose right to move every account is explicitly denied (a user
// without a row for that right is not listed), each with its right on the
// account.
std::vector<PermissaoPlano> PermissoesPlanoContas(int codPlaCon);
// One row per user and account, written at once.
void GravarPermissaoPlanoContas(int codUsu, int codPlaCon, bool liberado);

// A deleted account that no table refers to (allocations, requisitions and
// their items, products, entry types, child accounts) goes for good, its
// rights along; one that is referred to stays deleted and keeps its code.
// Decided under the account's row lock; true when it was removed.
bool ApagarPlanoContasSemUso(int cod);
