// "Imprimir" of the cutting-order form: the order on the installation's
// layout \ini\OrdCor.ini (impressao_ordem_corte.h), straight to the
// layout's output or with the preview.
#include <QAction>
#include <QTimer>

#include "business/sql_meu.h"
#include "business/formulario_itens.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "production/planning/impressao_ordem_corte.h"
#include "production/planning/movordcor.h"
#include "reports/engine/rsof1.h"

void tmovOrdCor::RelSofClick(QObject* sender) {
  if (!p->Active()) return;
  if (p->Editando()) p->Post();
  const bool visualizar = sender && sender->property("Tag").toInt() == 1;
  // The product of the item read last: without an item, or with a variant
  // no longer there, nothing is printed.
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(m.coddetmer, 0) from iteordcor i "
                                                   "join mercador m on m.cod = i.codmer where i.cod = $1"),
                                    {ultimoItem_});
  if (ultimoItem_ == 0 || r.Linhas() == 0) return;
  DadosImpressaoOrdemCorte dados;
  dados.cabecalho = p;
  dados.itens = sgIte;
  dados.totais = sgTot;
  dados.trabalho = sgTem;
  dados.CodDetMer = InteiroEm(r, 0, 0);
  ImprimirNoLayout(QStringLiteral("OrdCor"), Timer1,
                   [dados](tRelSof1& m, bool visualizar) { ImprimirOrdemCorte(m, dados, visualizar); }, visualizar);
}
