#include "masterdata/parties/conferencias_parceiros.h"

#include <QWidget>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"

void AbortarParceiro() { throw tMeuErro(QStringLiteral("SemMensagem")); }

QString UfDaCidadeDigitada(const TField& codCid, QWidget* foco) {
  if (codCid.IsNull()) return {};
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(uf) from cidade where cod = $1"), {codCid.AsInteger()});
  if (r.Linhas() > 0) return TextoEm(r, 0, 0);
  ExibirMensagem(QStringLiteral("Cidade não existe"), QStringLiteral("Favor deixar em branco|ou digitar um código existente"), 1, 1);
  if (foco && foco->isVisible()) foco->setFocus();
  AbortarParceiro();
}

QString CodigoDeMesmoNome(TabelaParceiro tabela, const QString& raz, int codAtual) {
  const QString sql = tabela == TabelaParceiro::Cliente
                          ? QStringLiteral("select cod from cliente where upper(trim(raz)) = upper(trim($1)) and cod <> $2 order by cod limit 1")
                          : QStringLiteral("select cod from forneced where upper(trim(raz)) = upper(trim($1)) and cod <> $2 order by cod limit 1");
  const ResultadoPg r = ExecutarMeu(sql, {raz, codAtual});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}
