#include "masterdata/products/codigos_barra_linha.h"

#include <optional>

#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"

namespace {
std::optional<int> VarianteCodigoBarraLinha(const QString& referencia, const LinhaCodigoBarra& l) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from mercador where codbar = $1 and coalesce(codpad, '') = $2 "
                     "and coalesce(codtam, '') = $3 order by cod limit 1"),
      {referencia, l.CodPadMer.trimmed(), l.CodTam.trimmed()});
  if (!r.Linhas()) return std::nullopt;
  return InteiroEm(r, 0, 0);
}

std::optional<int> LinhaMerCodBar(int codMer, const QString& codBar) {
  if (codBar.trimmed().isEmpty()) return std::nullopt;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from mercodbar where codmer = $1 and codbar = $2 order by cod limit 1"),
      {codMer, codBar.trimmed()});
  if (!r.Linhas()) return std::nullopt;
  return InteiroEm(r, 0, 0);
}
}  // namespace

std::vector<LinhaCodigoBarra> LerCodigosBarraLinha(const QString& referencia) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(m.codpad, ''), coalesce(m.codtam, ''), b.codbar from mercodbar b "
                     "join mercador m on m.cod = b.codmer where m.codbar = $1 order by b.cod"),
      {referencia});
  std::vector<LinhaCodigoBarra> linhas;
  for (int i = 0; i < r.Linhas(); ++i)
    linhas.push_back({TextoEm(r, i, 0), TextoEm(r, i, 1), TextoEm(r, i, 2), TextoEm(r, i, 2)});
  return linhas;
}

int GravarCodigosBarraLinha(const QString& referencia, const std::vector<LinhaCodigoBarra>& linhas,
                            const std::vector<LinhaCodigoBarra>& removidas) {
  TransacaoGuarda transacao;
  for (const LinhaCodigoBarra& l : removidas)
    if (const std::optional<int> variante = VarianteCodigoBarraLinha(referencia, l))
      ExecutarMeu(QStringLiteral("delete from mercodbar where codmer = $1 and codbar = $2"),
                  {*variante, (l.CodBarAtu.isEmpty() ? l.CodBar : l.CodBarAtu).trimmed()});
  int puladas = 0;
  for (const LinhaCodigoBarra& l : linhas) {
    const std::optional<int> variante = VarianteCodigoBarraLinha(referencia, l);
    if (!variante || l.CodBar.trimmed().isEmpty()) {
      ++puladas;
      continue;
    }
    std::optional<int> linha = LinhaMerCodBar(*variante, l.CodBarAtu);
    if (!linha) linha = LinhaMerCodBar(*variante, l.CodBar);
    if (linha)
      ExecutarMeu(QStringLiteral("update mercodbar set codmer = $1, codbar = $2 where cod = $3"),
                  {*variante, l.CodBar.trimmed().toUpper(), *linha});
    else
      ExecutarMeu(QStringLiteral("insert into mercodbar (codmer, codbar) values ($1, $2)"),
                  {*variante, l.CodBar.trimmed().toUpper()});
  }
  transacao.Confirmar();
  return puladas;
}
