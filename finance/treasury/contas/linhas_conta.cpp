#include "finance/treasury/contas/linhas_conta.h"

#include <QVariantList>

#include "foundation/db/conexao.h"

namespace {
constexpr int kTamanhoNomeBanco = 25;
}  // namespace

bool GarantirBancoConta(const ContaSalva& conta) {
  try {
    Conexao->ExecSQL(QStringLiteral("insert into banco (cod, ban) select $1::integer, $2::text "
                                    "where not exists (select 1 from banco where cod = $1::integer)"),
                     {conta.cod + 1000, conta.nomeBanco.left(kTamanhoNomeBanco)});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
