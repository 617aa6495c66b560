// The requisition printed ("Requisição") or previewed ("Configurar
// Impressão"): the items pivoted by size, the requisition and its cost
// centre in the header bands.
#include <QFile>
#include <QTableWidget>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"
#include "production/orders/requisitions/cadreqmat.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_documento.h"
#include "sales/documents/impressao_estoque.h"

namespace {

// The requisition's layout; the first print starts it from the counter
// sale's, an existing one is never overwritten.
QString LayoutRequisicao() {
  const QString destino = ResolverCaminho(QStringLiteral("\\ini\\ImpReqMat.ini"));
  if (!QFile::exists(destino)) QFile::copy(ResolverCaminho(QStringLiteral("\\ini\\ImpVenCon.ini")), destino);
  return destino;
}

// The requisition's cost centre with its city (where the cost centres keep one).
std::unique_ptr<Consulta> CentroCustoRequisicao(const TDataSet& cabecalho) {
  auto q = std::make_unique<Consulta>();
  q->SetConnection(Conexao);
  q->setObjectName(QStringLiteral("qCenCus"));
  q->SQL << QStringLiteral("select * from cencus ");
  if (ExisteColuna(QStringLiteral("cencus"), QStringLiteral("codcid")))
    q->SQL << QStringLiteral("left join cidade on cidade.cod=cencus.codcid ");
  q->SQL << QStringLiteral("where cencus.cod=:cod");
  const TField* c = cabecalho.FindField(QStringLiteral("CodCenCus"));
  q->SetParam(QStringLiteral("cod"), c && !c->IsNull() ? c->AsInteger() : -1);
  q->Open();
  return q;
}

}  // namespace

void tcadReqMat::OrcSofClick(QObject* sender) {
  if (!p->Active() || !CodigoAtual()) return;
  if (p->Editando()) p->Post();
  VisualizaRelatorio = sender && sender->property("Tag").toInt() == 1;
  const std::unique_ptr<Consulta> centro = CentroCustoRequisicao(*p);
  ExecutarRelatorioEstoque(Timer1, LayoutRequisicao(), VisualizaRelatorio, [this, &centro](tRelSof1& m) {
    // The lines total the whole unit values, as the requisition's own lines.
    MontarGradeDocumentoEstoque(sgIte, sgTem, LerValoresInteirosDoc(Membro, sgIte).valores);
    m.ImprimeCabecalho(VisualizaRelatorio, {p, centro.get()}, {QStringLiteral("Tamanhos")}, {TamanhosTitulosDoc(sgTem)});
    ImprimirBandasDocumentoEstoque(m, sgTem, sgTot);
    m.finalizar(true);
  });
}
