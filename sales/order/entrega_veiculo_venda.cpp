#include "sales/order/entrega_veiculo_venda.h"

#include <QString>
#include <QStringList>

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"

namespace {
// "alias.column" when the table has the column, else a null of text.
QString ColunaOuNuloEntrega(const char* tabela, const char* apelido, const char* coluna) {
  return ExisteColuna(QLatin1String(tabela), QLatin1String(coluna))
             ? QLatin1String(apelido) + u'.' + QLatin1String(coluna)
             : QStringLiteral("null::text");
}

// The customer's address fields and the city as "name-state": street,
// district, postcode, city.
QStringList EnderecoClienteEntrega(int codCli, const char* rua, const char* bairro, const char* cep,
                                   const char* cidade) {
  const QString sql =
      QStringLiteral("select coalesce(trim(%1::text), ''), coalesce(trim(%2::text), ''), coalesce(trim(%3::text), ''), "
                     "coalesce(trim(d.cid) || '-' || coalesce(trim(d.uf), ''), '') "
                     "from cliente c left join cidade d on d.cod = %4 where c.cod = $1")
          .arg(ColunaOuNuloEntrega("cliente", "c", rua), ColunaOuNuloEntrega("cliente", "c", bairro),
               ColunaOuNuloEntrega("cliente", "c", cep),
               ExisteColuna(QStringLiteral("cliente"), QLatin1String(cidade)) ? QStringLiteral("c.") + QLatin1String(cidade)
                                                                             : QStringLiteral("null::integer"));
  const ResultadoPg r = ExecutarMeu(sql, {codCli});
  if (r.Linhas() == 0) return {};
  return {TextoEm(r, 0, 0), TextoEm(r, 0, 1), TextoEm(r, 0, 2), TextoEm(r, 0, 3)};
}
}  // namespace

void CopiarEnderecoEntregaVenda(int codVenda, int codCli) {
  if (!ExisteColuna(QStringLiteral("pedsai"), QStringLiteral("endent"))) return;
  QStringList endereco = EnderecoClienteEntrega(codCli, "endent", "baient", "cepent", "codcident");
  if (endereco.isEmpty()) return;
  if (endereco.first().isEmpty()) endereco = EnderecoClienteEntrega(codCli, "rua", "bai", "cep", "codcid");
  const char* const destino[] = {"endent", "baient", "cepent", "cident"};
  QStringList atribuicoes;
  QVariantList valores{codVenda};
  for (int i = 0; i < 4; ++i) {
    if (!ExisteColuna(QStringLiteral("pedsai"), QLatin1String(destino[i]))) continue;
    valores << endereco[i];
    atribuicoes << QLatin1String(destino[i]) + QStringLiteral(" = $") + QString::number(valores.size());
  }
  ExecutarMeu(QStringLiteral("update pedsai set ") + atribuicoes.join(QStringLiteral(", ")) +
                  QStringLiteral(" where cod = $1"),
              valores);
}

void CopiarVeiculoDaPlacaVenda(int codVenda, int codCli, const QString& placa) {
  if (placa.trimmed().isEmpty() || !ExisteColuna(QStringLiteral("pedsai"), QStringLiteral("plavei"))) return;
  const ResultadoPg anterior = ExecutarMeu(
      QStringLiteral("select cod, codcli from pedsai where plavei = $1 and cod <> $2 order by cod desc limit 1"),
      {placa, codVenda});
  if (anterior.Linhas() == 0 || InteiroEm(anterior, 0, 1) != codCli) return;
  QStringList atribuicoes;
  for (const char* coluna : {"plavei", "marvei", "kmvei", "anovei", "modvei"})
    if (ExisteColuna(QStringLiteral("pedsai"), QLatin1String(coluna)))
      atribuicoes << QLatin1String(coluna) + QStringLiteral(" = o.") + QLatin1String(coluna);
  ExecutarMeu(QStringLiteral("update pedsai n set ") + atribuicoes.join(QStringLiteral(", ")) +
                  QStringLiteral(" from pedsai o where n.cod = $1 and o.cod = $2"),
              {codVenda, InteiroEm(anterior, 0, 0)});
}
