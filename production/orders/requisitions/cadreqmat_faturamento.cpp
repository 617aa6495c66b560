// "Faturar" of the requisition form: the panel "Faturar Requisição", the
// invoice request of the requisition answered by this workstation's own
// monitor step, and the nota fiscal form on its answer.  Shown only while a
// nota fiscal form is registered.
#include <QAction>
#include <QFile>
#include <QFrame>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "business/requisicao_nota.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "production/orders/requisitions/cadreqmat.h"
#include "sales/documents/faturamento_consignado.h"
#include "sales/order/nota_fiscal_venda.h"

void tcadReqMat::CriarComandosFaturamento() {
  Fat = CriarPainelFaturamento(this);
  if (!FormularioRegistrado(QLatin1String(ClasseNotaFiscalAntiga))) return;
  Faturar1 = Movimento1->addAction(QStringLiteral("Faturar"));
  Faturar1->setObjectName(QStringLiteral("Faturar1"));
  Faturar1->setShortcut(QKeySequence(Qt::Key_F2));
  AoClicar(Faturar1, [this] { Faturar1Click(); });
  bFaturar = new QPushButton(QStringLiteral("Faturar"), tbPri);
  bFaturar->setObjectName(QStringLiteral("bFaturar"));
  if (tbPri->layout()) tbPri->layout()->addWidget(bFaturar);
  connect(bFaturar, &QPushButton::clicked, this, [this] { Faturar1Click(); });
}

void tcadReqMat::Faturar1Click() {
  if (!p->Active() || !CodigoAtual() || !Faturar1) return;
  if (p->Editando()) p->Post();
  if (!VerificarAcesso(QStringLiteral("CadNotFis"))) return;
  const int cod = CodigoAtual();
  FaturamentoLocal = true;
  if (!ExibirPainelFaturamento(Fat, QStringLiteral("Faturar Requisição"))) return IrPara(cod);
  if (Fat.eCodCatCfo->text().trimmed().isEmpty() && Fat.eCodCfo->text().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao importar"), QStringLiteral("Faltou informar o CFOp"), 1, 1);
    return IrPara(cod);
  }
  const QString pasta = PastaImpressao;
  const QString pedido = QStringLiteral("*") + QString::number(cod);
  // A request still pending (this workstation's or another's) is refused there, with its message.
  if (!EscreverRequisicaoNota(pasta, pedido)) return IrPara(cod);
  ExecutarMonitorRequisicaoNota();
  if (!QFile::exists(pasta + QStringLiteral("/Req.res"))) {
    RetirarRequisicaoNota(pasta, pedido);
    AvisarMonitorSemResposta(pasta);
    return IrPara(cod);
  }
  PedidoFaturamentoConsignado f;
  f.cod = cod;
  f.cfop = CfopFaturamentoConsignado(Fat.eCodCatCfo->text(), Fat.eCodCfo->text());
  f.natOpe = Fat.eNatOpe->text();
  f.datSai = Fat.eDatSai->text();
  f.horSai = Fat.eHorSai->text();
  f.criarNota = []() -> NotaFiscalVenda* {
    return dynamic_cast<NotaFiscalVenda*>(CriarFormulario(QLatin1String(ClasseNotaFiscalAntiga)));
  };
  f.liberarNota = [](NotaFiscalVenda* n) { delete dynamic_cast<TForm*>(n); };
  ImportarRespostaFaturamento(f, pasta);
  IrPara(cod);
}
