// The difference document printed ("Diferenças de Estoque") or previewed
// ("Configurar Impressão") on \ini\ImpDifEst.ini: the items pivoted by
// size, one band per reference, colour and unit value, and the totals.
#include <QAction>
#include <QTableWidget>
#include <QTimer>

#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "inventory/counts/caddifest.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_documento.h"
#include "sales/documents/impressao_estoque.h"

namespace {

void ImprimirDifEst(tRelSof1& motor, TDataSet* cabecalho, const QTableWidget* itens, const QTableWidget* totais,
                    QTableWidget* g, bool visualizar) {
  MontarGradeDocumentoEstoque(itens, g);
  motor.ImprimeCabecalho(visualizar, {cabecalho}, {QStringLiteral("Tamanhos")}, {TamanhosTitulosDoc(g)});
  ImprimirBandasDocumentoEstoque(motor, g, totais);
  motor.finalizar(true);
}

}  // namespace

void tcadDifEst::OrcSofClick(QObject* sender) {
  if (!p->Active() || !CodigoAtual()) return;
  if (p->Editando()) p->Post();
  VisualizaRelatorio = sender && sender->property("Tag").toInt() == 1;
  ExecutarRelatorioEstoque(Timer1, PastaSistema + Membro.Impressao, VisualizaRelatorio, [this](tRelSof1& m) {
    ImprimirDifEst(m, p, sgIte, sgTot, sgTem, VisualizaRelatorio);
  });
}
