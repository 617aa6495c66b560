#include "foundation/geral/chave_conta.h"

#include "foundation/db/conexao.h"

namespace {
constexpr int kTamanhoDescricaoChave = 30;
constexpr int kTamanhoAreaChave = 20;
}  // namespace

QString LegendaConta(const QString& cod, const QString& codBan, const QString& age, const QString& cc) {
  return u'(' + cod.trimmed() + QStringLiteral(") Ban") + codBan.trimmed().rightJustified(3, u'0') + QStringLiteral(" Age") +
         age.trimmed() + QStringLiteral(" CC") + cc.trimmed() + u' ';
}

void GarantirChavePermissao(const QString& area, const QString& chave, const QString& descricao, int padrao) {
  Conexao->ExecSQL(QStringLiteral("insert into cadastro (mod, cad, des, valdef) select $1::text, $2::text, $3::text, $4::integer "
                                  "where not exists (select 1 from cadastro where lower(rtrim(cad)) = lower($2::text))"),
                   {area.left(kTamanhoAreaChave), chave, descricao.left(kTamanhoDescricaoChave), padrao});
}
