#include "finance/receivables/relrec_nota_servico.h"

#include <QAction>
#include <QMenu>

#include "finance/receivables/notas_servico.h"
#include "finance/receivables/relrec.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"

void AdicionarGerarNotaFiscalRelRec(TRelRec& lista, QMenu& menu) {
  QAction* item = menu.addAction(QStringLiteral("Gerar Nota Fiscal"));
  item->setObjectName(QStringLiteral("GerarNotaFiscal1"));
  item->setVisible(OpcoesReceber.FaturarReceitas && RegCli.Cadastro[EmpresaAtual].NotaFiscal);
  TRelRec* l = &lista;
  QObject::connect(item, &QAction::triggered, &lista, [l] {
    const std::vector<ParcelaNotaServico> parcelas = ParcelasSelecionadasNotaServico(*l->cdLis);
    GerarNotasServico(parcelas);
  });
}
