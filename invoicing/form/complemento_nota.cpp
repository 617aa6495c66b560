#include "invoicing/form/complemento_nota.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>

#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao_gravacao.h"
#include "invoicing/form/numeracao_nota.h"

namespace {
// The columns of a table but its key, as the catalogue names them.
QStringList ColunasCopiaNota(const QString& tabela, const QString& chave) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select column_name::text from information_schema.columns where table_schema = "
                     "current_schema() and table_name = $1 and column_name <> $2 order by ordinal_position"),
      {tabela, chave});
  QStringList colunas;
  for (int i = 0; i < r.Linhas(); ++i) colunas << TextoEm(r, i, 0);
  return colunas;
}

// Copies the rows of `tabela` that `onde` selects ($1), every column but
// the key `chave`, the columns of `trocas` taking the expressions given
// (bound from $2 on); answers the keys of the copies.
ResultadoPg CopiarLinhasNota(const QString& tabela, const QString& chave, const QString& onde,
                             const QHash<QString, QString>& trocas, const QVariantList& valores) {
  const QStringList colunas = ColunasCopiaNota(tabela, chave);
  QStringList origem;
  for (const QString& c : colunas) origem << trocas.value(c, c);
  const QString sql = QStringLiteral("insert into ") + tabela + QStringLiteral(" (") +
                      colunas.join(QStringLiteral(", ")) + QStringLiteral(") select ") +
                      origem.join(QStringLiteral(", ")) + QStringLiteral(" from ") + tabela + QStringLiteral(" where ") +
                      onde + QStringLiteral(" order by ") + chave + QStringLiteral(" returning ") + chave;
  return ExecutarMeu(sql, valores);
}

void CopiarItensNota(int origem, int nova, int numero) {
  const ResultadoPg itens =
      ExecutarMeu(QStringLiteral("select cod from itenotfi where cnotfis = $1 order by cod"), {origem});
  for (int i = 0; i < itens.Linhas(); ++i) {
    const int item = InteiroEm(itens, i, 0);
    const ResultadoPg copia =
        CopiarLinhasNota(QStringLiteral("itenotfi"), QStringLiteral("cod"), QStringLiteral("cod = $1"),
                         {{QStringLiteral("cnotfis"), QStringLiteral("$2::integer")},
                          {QStringLiteral("codnotfis"), QStringLiteral("$3::integer")}},
                         {item, nova, numero});
    CopiarLinhasNota(QStringLiteral("impnf"), QStringLiteral("cod"), QStringLiteral("coditenotfis = $1"),
                     {{QStringLiteral("coditenotfis"), QStringLiteral("$2::integer")}}, {item, InteiroEm(copia, 0, 0)});
  }
}
}  // namespace

int GravarNotaComplementar(const PedidoComplemento& pedido) {
  // The note locked and its guard taken again as stored now: one cancelled
  // at another workstation since the form read it gets no complement.
  const ResultadoPg nota =
      ExecutarMeu(QStringLiteral("select coalesce(proter, ''), coalesce(mod, ''), coalesce(ser, ''), "
                                 "coalesce(cgcemi, ''), cod, coalesce(sitnfe::text, ''), fin is null "
                                 "from notfis where c = $1 for update"),
                  {pedido.cNotFis});
  if (nota.Linhas() == 0) throw tMeuErro(QStringLiteral("Nota fiscal não encontrada"));
  if (TextoEm(nota, 0, 5).trimmed() != QLatin1String("3") || TextoEm(nota, 0, 6) != QLatin1String("t"))
    throw RecusaNaTransacao(QStringLiteral("Nota não pode ser complementada"),
                            QStringLiteral("Só é possível fazer nota complementar de nota autorizada e com finalidade "
                                           "normal"),
                            4);
  SequenciaNota s;
  s.proTer = TextoEm(nota, 0, 0).trimmed();
  s.modelo = TextoEm(nota, 0, 1).trimmed();
  s.serie = TextoEm(nota, 0, 2).trimmed();
  s.cnpj = TextoEm(nota, 0, 3).trimmed();
  const int numero = NumerarNota(s, pedido.ultimoConfigurado + 1);
  const ResultadoPg copia = CopiarLinhasNota(
      QStringLiteral("notfis"), QStringLiteral("c"), QStringLiteral("c = $1"),
      {{QStringLiteral("cod"), QStringLiteral("$2::integer")},
       {QStringLiteral("datemi"), QStringLiteral("$3::date")},
       {QStringLiteral("fin"), QStringLiteral("2")},
       {QStringLiteral("imp"), QStringLiteral("0")},
       {QStringLiteral("sitnfe"), QStringLiteral("0")},
       {QStringLiteral("natope"), QStringLiteral("'Complemento de ICMS'")}},
      {pedido.cNotFis, numero, pedido.hoje});
  const int nova = InteiroEm(copia, 0, 0);
  CopiarItensNota(pedido.cNotFis, nova, numero);
  ExecutarMeu(QStringLiteral("insert into notfisref (cnotfis, codnotfis, chaace) values ($1, $2, $3)"),
              {nova, InteiroEm(nota, 0, 4), pedido.chaveAcesso});
  return nova;
}
