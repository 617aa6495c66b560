#include "business/tipos_caixa.h"

#include <QVariantList>
#include <iterator>

#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"

namespace {
const TipoCaixaFixo kTiposFixosCaixa[] = {
    {TipoCaixa::Suprimento, "Suprimento", "C"},
    {TipoCaixa::RctoDinheiro, "Rcto Dinheiro", "C"},
    {TipoCaixa::RctoCheque, "Rcto Cheque", "C"},
    {TipoCaixa::RetiradaDinheiro, "Retirada de Dinheiro", "D"},
    {TipoCaixa::RetiradaCheque, "Retirada de Cheque", "D"},
    {TipoCaixa::RctoCartao, "Rcto Cartão", "I"},
    {TipoCaixa::GerouParcelas, "Gerou Parcelas", "I"},
    {TipoCaixa::ExcluiuCupom, "Excluiu Cupom", "I"},
};
}  // namespace

const TipoCaixaFixo* TiposCaixaFixos(int& quantidade) {
  quantidade = static_cast<int>(std::size(kTiposFixosCaixa));
  return kTiposFixosCaixa;
}

// One statement: two workstations starting together cannot both insert a
// code, and a failure leaves nothing half done.
int CriarTiposCaixaFixos() {
  if (!ExisteTabela(QStringLiteral("tipcai"))) return 0;
  QString sql = QStringLiteral("insert into tipcai (cod, tipcai, debcre, ativo) values ");
  QVariantList valores;
  for (const TipoCaixaFixo& t : kTiposFixosCaixa) {
    const int n = static_cast<int>(valores.size());
    if (n) sql += u',';
    sql += QStringLiteral("($%1::integer, $%2, $%3, 1)").arg(n + 1).arg(n + 2).arg(n + 3);
    valores << t.cod << QString::fromUtf8(t.nome) << QString::fromLatin1(t.sinal);
  }
  sql += QStringLiteral(" on conflict (cod) do update set ativo = 1 where tipcai.ativo is not null and tipcai.ativo <> 1");
  return static_cast<int>(Conexao->ExecSQL(sql, valores));
}
