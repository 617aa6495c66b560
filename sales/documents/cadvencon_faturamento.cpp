// "Faturar" of the consignment register: the panel "Faturar Consignado"
// (exit date and time, operation or CFOP and the nature of the operation),
// then the invoice request of the movement and the nota fiscal form on its
// answer.  Shown only while a nota fiscal form is registered.
#include <QAction>
#include <QFrame>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "business/requisicao_nota.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "sales/documents/cadvencon.h"
#include "sales/documents/faturamento_consignado.h"
#include "sales/documents/painel_faturamento.h"
#include "sales/order/nota_fiscal_venda.h"

void tcadVenCon::CriarComandosFaturamento() {
  Faturar1 = Movimento1->addAction(QStringLiteral("Faturar"));
  Faturar1->setObjectName(QStringLiteral("Faturar1"));
  Faturar1->setShortcut(QKeySequence(Qt::Key_F2));
  AoClicar(Faturar1, [this] { Faturar1Click(); });
  bFaturar = new QPushButton(QStringLiteral("Faturar"), tbPri);
  bFaturar->setObjectName(QStringLiteral("bFaturar"));
  if (tbPri->layout()) tbPri->layout()->addWidget(bFaturar);
  connect(bFaturar, &QPushButton::clicked, this, [this] { Faturar1Click(); });
  CriarPainelFaturamento();
}

void tcadVenCon::CriarPainelFaturamento() {
  const PainelFaturamento painel = ::CriarPainelFaturamento(this);
  pFat = painel.pFat;
  eDatSai = painel.eDatSai, eHorSai = painel.eHorSai, eCodCatCfo = painel.eCodCatCfo, eCodCfo = painel.eCodCfo;
  eNatOpe = painel.eNatOpe;
}

void tcadVenCon::eCodCatCfoChange(QLineEdit* mudado) {
  AtualizarNaturezaOperacao({pFat, eDatSai, eHorSai, eCodCatCfo, eCodCfo, eNatOpe}, mudado);
}

void tcadVenCon::MostrarFaturamento() {
  const bool nota = FormularioRegistrado(QLatin1String(ClasseNotaFiscalAntiga));
  Faturar1->setVisible(nota);
  bFaturar->setVisible(nota);
}

void tcadVenCon::Faturar1Click() {
  if (!p->Active() || !CodigoAtual() || !Faturar1->isVisible()) return;
  if (p->Editando()) p->Post();
  if (!VerificarAcesso(QStringLiteral("CadNotFis"))) return;
  const int cod = CodigoAtual();
  const auto reler = [this, cod] {
    p->Refresh();
    p->Locate(QStringLiteral("cod"), cod);
    Recarregar(0);
  };
  if (!ExibirPainelFaturamento({pFat, eDatSai, eHorSai, eCodCatCfo, eCodCfo, eNatOpe}, QStringLiteral("Faturar Consignado")))
    return reler();
  if (eCodCatCfo->text().trimmed().isEmpty() && eCodCfo->text().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao importar"), QStringLiteral("Faltou informar o CFOp"), 1, 1);
    return reler();
  }
  PedidoFaturamentoConsignado f;
  f.cod = cod;
  f.cfop = CfopFaturamentoConsignado(eCodCatCfo->text(), eCodCfo->text());
  f.natOpe = eNatOpe->text();
  f.datSai = eDatSai->text();
  f.horSai = eHorSai->text();
  f.monitor = [] { ExecutarMonitorRequisicaoNota(); };
  f.criarNota = []() -> NotaFiscalVenda* {
    return dynamic_cast<NotaFiscalVenda*>(CriarFormulario(QLatin1String(ClasseNotaFiscalAntiga)));
  };
  f.liberarNota = [](NotaFiscalVenda* n) { delete dynamic_cast<TForm*>(n); };
  FaturarConsignado(f);
  reler();
}
