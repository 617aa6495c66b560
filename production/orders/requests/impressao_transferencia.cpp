#include "production/orders/requests/impressao_transferencia.h"

#include <QTableWidget>
#include <memory>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "production/orders/requests/transferencias_pedido.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_documento.h"

namespace {

// The pivot's first size column.
constexpr int ColunaTamanhosTransferencia = 30;

void ImprimirFaixasTransferencia(tRelSof1& motor, TDataSet* pedido, TDataSet* transferencia,
                                 const QTableWidget* itens, QTableWidget* g, bool visualizar) {
  GerarGradeTamanhos(itens, g, false, 3, 16, ColunaTamanhosTransferencia, 15, 6, 7, -1, 8, -1);
  TField* situacao = transferencia->FieldByName(QStringLiteral("sitdes"));
  motor.ImprimeCabecalho(visualizar, {pedido, transferencia}, {QStringLiteral("Situacao")},
                         {TextoSituacaoTransferencia(situacao->IsNull() ? std::nullopt
                                                                        : std::optional<int>(situacao->AsInteger()))});
  motor.ImpArray({QStringLiteral("Tamanhos")}, {TamanhosTitulosDoc(g)}, motor.pNiv1);
  for (int l = 0; l < g->rowCount(); ++l)
    motor.ImpArray({"codBar", "Mer", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom", "ValCus", "ValTotCus", "PesLiq",
                    "PesBru", "CodPad", "Pad", "tamanhos"},
                   {Celula(g, l, 3), Celula(g, l, 4), Celula(g, l, 5), Celula(g, l, 6), Celula(g, l, 7),
                    Celula(g, l, 8), Celula(g, l, 9), Celula(g, l, 10), Celula(g, l, 11), QString(), QString(),
                    Celula(g, l, 16), Celula(g, l, 17), TamanhosLinhaDoc(g, l)},
                   motor.pNiv2);
  motor.ImpArray({}, {}, motor.pNiv3);
  motor.ImpArray({}, {}, motor.pFinRel);
  motor.finalizar(true);
}

}  // namespace

void ImprimirTransferencia(TDataSet* pedido, int codTra, const QTableWidget* itens, bool visualizar) {
  auto transferencia = std::make_unique<Consulta>();
  transferencia->setObjectName(QStringLiteral("qTra"));
  // The stage and cell by their names, as the transfers page shows them.
  transferencia->SQL << QStringLiteral("select t.*, coalesce(e.etapromer, '') as etades, coalesce(c.celpro, '') as celdes "
                                       "from transfer t left join etaprome e on e.cod = t.codetades "
                                       "left join celpro c on c.cod = t.codceldes where t.cod = :cod");
  transferencia->SetParam(QStringLiteral("cod"), codTra);
  transferencia->Open();
  QTableWidget pivo;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + QStringLiteral("\\ini\\ImpTra.ini");
  m->Carregar();
  m->Proc = [=, &pivo, t = transferencia.get()] { ImprimirFaixasTransferencia(*m, pedido, t, itens, &pivo, visualizar); };
  if (visualizar) {
    m->Proc();
    m->ShowModal();
  } else {
    m->bImpClick();
  }
}
