// A movement may not be dated before today nor before the table's last
// movement.
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/relogio.h"

bool ValidarDataMovimento(const QString& tabela, const QDate& data) {
  if (data < Relogio::Hoje()) return false;
  std::unique_ptr<Tabela> t(AbrirTabela(tabela));
  if (t->IsEmpty()) return true;
  t->Last();
  return data >= t->FieldByName(QStringLiteral("Dat"))->AsDate();
}
