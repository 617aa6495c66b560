// The transfer form's printout: "Imprimir > Transferência" (Ctrl+P), the
// tool bar's print button and other forms' calls print at once;
// "Configurar Impressão" opens the preview.
#include <QBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/relogio_parado.h"
#include "production/orders/transfers/cadtrapro.h"
#include "production/orders/transfers/impressao_transferencia.h"
#include "reports/engine/rsof1.h"

void tcadTraPro::MontarImpressao() {
  bImp = new QPushButton(QStringLiteral("Imprimir"), tbPri);
  bImp->setObjectName(QStringLiteral("bImp"));
  bImp->setAutoDefault(false);
  bImp->setToolTip(QStringLiteral("Imprimir Transferência"));
  if (auto* barra = qobject_cast<QBoxLayout*>(tbPri->layout())) barra->insertWidget(1, bImp);
  connect(bImp, &QPushButton::clicked, this, [this] { OrcSofClick(bImp); });
}

void tcadTraPro::OrcSofClick(QObject* sender) {
  if (!p->Active() || p->IsEmpty()) return;
  if (p->Editando()) p->Post();
  VisualizaRelatorio = sender && sender->property("Tag").toInt() == 1;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + Membro.Impressao;
  m->Carregar();
  RelogioParado parado(Timer1);
  const DadosImpressaoTransferencia dados{p, sgIte, sgTot, sgTem};
  m->Proc = [this, m, dados] {
    ImprimirDocumentoTransferencia(*m, dados, VisualizaRelatorio);
    m->finalizar(true);
  };
  if (VisualizaRelatorio) {
    m->Proc();
    m->ShowModal();
  } else {
    m->bImpClick();
  }
}

bool tcadTraPro::PosicionarTransferencia(int codTra) {
  if (!p->Active() || !p->Locate(QStringLiteral("Cod"), codTra)) return false;
  Recarregar();
  return CodigoAtual() == codTra;
}

void tcadTraPro::ImprimirTransferencia(bool preview) {
  if (preview) OrcSofClick(ConfigurarImpressao1);
  else OrcSofClick(nullptr);
}
