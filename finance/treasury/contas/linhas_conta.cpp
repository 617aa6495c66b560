#include "finance/treasury/contas/linhas_conta.h"

#include <QVariantList>

#include "foundation/db/conexao.h"
#include "foundation/geral/chave_conta.h"

namespace {
constexpr int kTamanhoNomeBanco = 25;
}  // namespace

void GarantirDireitosConta(const ContaSalva& conta) {
  const QString cod = QString::number(conta.cod);
  const QString legenda = LegendaConta(cod, QString::number(conta.codBan), conta.age, conta.cc);
  for (const char* prefixo : {"CadCc.Mov-", "ImpBol.Mov-"}) {
    try {
      GarantirChavePermissao(QStringLiteral("Financeiro"), QString::fromLatin1(prefixo) + cod, legenda, 1);
    } catch (const std::exception&) {
      // Written again by the next start-up's seeding.
    }
  }
}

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
