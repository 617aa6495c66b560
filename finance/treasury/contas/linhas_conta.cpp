#include "finance/treasury/contas/linhas_conta.h"

#include <QVariantList>

#include "foundation/db/conexao.h"
#include "foundation/geral/legenda_conta.h"

namespace {
constexpr int kTamanhoDescricaoDireito = 30;
constexpr int kTamanhoNomeBanco = 25;

// One statement per key: the key is looked up and inserted together.
void GarantirDireito(const QString& chave, const QString& legenda) {
  Conexao->ExecSQL(QStringLiteral("insert into cadastro (mod, cad, des, valdef) select $1::text, $2::text, $3::text, 1 "
                                  "where not exists (select 1 from cadastro where lower(rtrim(cad)) = lower($2::text))"),
                   {QStringLiteral("Financeiro"), chave, legenda});
}
}  // namespace

void GarantirDireitosConta(const ContaSalva& conta) {
  const QString cod = QString::number(conta.cod);
  const QString legenda = LegendaConta(cod, QString::number(conta.codBan), conta.age, conta.cc).left(kTamanhoDescricaoDireito);
  for (const char* area : {"CadCc.Mov-", "ImpBol.Mov-"}) {
    try {
      GarantirDireito(QString::fromLatin1(area) + cod, legenda);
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
