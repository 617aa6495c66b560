// "Volumes": the carrier and the volumes of the note in the transport
// dialog, with the items' weights proposed for a first volume.
#include <QAction>
#include <QMenu>
#include <QPointer>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/geral/criar_formulario.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/status_nota.h"
#include "sales/documents/travol.h"

void FormNotaFiscal::CriarComandoVolumes() {
  Volumes1 = Exibir1->addAction(QStringLiteral("Volumes"));
  Volumes1->setObjectName(QStringLiteral("Volumes1"));
  AoClicar(Volumes1, [this] { Volumes1Click(); });
}

void FormNotaFiscal::Volumes1Click() {
  const EstadoNota estado = Estado();
  if (estado.sitNfe == 5 || estado.sitNfe == 6) {
    AvisoNfe(estado.sitNfe);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  if (p->FieldByName(QStringLiteral("ProTer"))->AsString() != QLatin1String("T") && estado.sitNfe > 0 &&
      estado.sitNfe != 2) {
    ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Nota Fiscal ") + pSitNfeGetText(), 1, 1);
    return;
  }
  if (estado.imp == 1 &&
      ExibirMensagem(QStringLiteral("Nota Fiscal já impressa"), QStringLiteral("Deseja Alterar"), 2, 2) != 1)
    return;
  PostarAntesDoDetalhe();
  const int c = CodigoNota();
  const ResultadoPg pesos = ExecutarMeu(
      QStringLiteral("select coalesce(sum(pesliq), 0), coalesce(sum(pesbru), 0) from itenotfi where cnotfis = $1"), {c});
  QPointer<TMovTraVol> d;
  if (!CriarFormulario(d)) return;
  d->CodPed = c;
  d->TipMov = QStringLiteral("NotFis");
  d->vPesLiq = DecimalEm(pesos, 0, 0);
  d->vPesBru = DecimalEm(pesos, 0, 1);
  d->ShowModal();
  delete d;
  p->Refresh();
}
