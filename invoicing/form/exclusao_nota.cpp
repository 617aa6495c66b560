#include "invoicing/form/exclusao_nota.h"

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/erros.h"
#include "invoicing/form/estoque_fiscal.h"

namespace {
void ExcluirItemNota(int codItem, int codMer, const QString& qua, bool movimenta, bool entrada) {
  if (movimenta && codMer > 0) MoverEstoqueFiscal(codMer, qua, entrada);
  ExcluirLinhasItemNota(codItem);
}
}  // namespace

void ExcluirLinhasItemNota(int codItem) {
  ExecutarMeu(QStringLiteral("delete from impnf where coditenotfis = $1"), {codItem});
  ExecutarMeu(QStringLiteral("delete from decimpadi where coddecimp in (select cod from decimp where coditenotfis = $1)"),
              {codItem});
  ExecutarMeu(QStringLiteral("delete from decimp where coditenotfis = $1"), {codItem});
  ExecutarMeu(QStringLiteral("delete from itenotfi where cod = $1"), {codItem});
}

void ExcluirDetalhesNota(int c) {
  if (!Conexao || !Conexao->InTransaction())
    throw EDatabaseError(EDatabaseError::Tipo::EstadoInvalido,
                         QStringLiteral("A exclusão da nota fiscal precisa de uma transação aberta"));
  const ResultadoPg nota = ExecutarMeu(QStringLiteral("select coalesce(ent, 0), coalesce(cfop, '') from notfis where c = $1"), {c});
  if (nota.Linhas() == 0) return;
  const bool entrada = InteiroEm(nota, 0, 0) == 1;
  const QString cfop = TextoEm(nota, 0, 1);
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select cod, coalesce(codmer, 0), qua::text, coalesce(cfo, '') from itenotfi where cnotfis = $1 "
                     "order by cod"),
      {c});
  for (int i = 0; i < itens.Linhas(); ++i)
    ExcluirItemNota(InteiroEm(itens, i, 0), InteiroEm(itens, i, 1), TextoEm(itens, i, 2),
                    MovimentaEstoqueFiscal(TextoEm(itens, i, 3), cfop), entrada);
  for (const char* sql : {"delete from parnotfi where cnotfis = $1", "delete from volnotfi where codnotfis = $1",
                          "delete from notfisref where cnotfis = $1", "delete from notfismov where cnotfis = $1",
                          "delete from carcorele where cnotfis = $1", "delete from desimp where cnotfis = $1",
                          "delete from dadprorur where cnotfis = $1"})
    ExecutarMeu(QString::fromLatin1(sql), {c});
}
