// The requisition form under the installation's transport option: the
// transport fields, the plate's lookup and fill, the lookups limited by the
// header, and the header's checks before it is posted.
#include <QLineEdit>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/filtro.h"
#include "foundation/ui/teclas_formulario.h"
#include "production/orders/requisitions/cadreqmat.h"
#include "production/orders/requisitions/transporte_requisicao.h"

void tcadReqMat::PrepararTransporte() {
  for (const char* nome : {"eCodPedPro", "lCodPedPro", "eCodPedSai", "lCodPedSai", "eCodPlaCon", "lCodPlaCon", "ePlaCon",
                           "ePen", "lPen"})
    if (auto* w = findChild<QWidget*>(QLatin1String(nome))) w->setVisible(false);
  auto* placa = findChild<QLineEdit*>(QStringLiteral("PlaVei"));
  if (placa) placa->setInputMask(QStringLiteral("AAA\\-0000;_"));
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (campo && campo->FieldName().compare(QLatin1String("PlaVei"), Qt::CaseInsensitive) == 0) PreencherPlacaRequisicao(*p);
    // The filters follow the cost centre and the customer as they are typed.
    vFil->SetFiltro(FiltroPesquisaRequisicao(*p));
  });
  vFil = new tFiltro(this);
  vFil->setObjectName(QStringLiteral("vFil"));
  vFil->SetFiltro(FiltroPesquisaRequisicao(*p));
  auto mudou = p->AfterScroll;
  p->AfterScroll = [this, mudou](TDataSet& d) {
    vFil->SetFiltro(FiltroPesquisaRequisicao(d));
    if (mudou) mudou(d);
  };
  if (placa)
    OnKeyDown = [this, placa](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
      if (tecla == Qt::Key_F3 && ControleAtivo(f) == placa) {
        tecla = 0;
        PesquisarPlaca();
        return;
      }
      TratarTeclasFormulario(f, tecla, estado);
    };
  // Checked before anything of the post (no transaction is open yet).
  auto antes = p->BeforePost;
  p->BeforePost = [antes](TDataSet& d) {
    if (!ConferirTransporteRequisicao(d)) throw tMeuErro(QStringLiteral("SemMensagem"));
    if (antes) antes(d);
  };
}

// The vehicles' lookup answers into a code field named after their table;
// the plate of the row chosen goes into the header being edited.
void tcadReqMat::PesquisarPlaca() {
  if (!p->Active() || p->IsEmpty()) return;
  auto busca = std::make_unique<QLineEdit>(this);
  busca->setObjectName(QStringLiteral("eCodPlaVei"));
  busca->hide();
  AbrirAuxiliarCampo(busca.get());
  const QString escolhida = PlacaDoVeiculo(busca->text());
  if (escolhida.isEmpty()) return;
  if (!p->Editando()) p->Edit();
  p->FieldByName(QStringLiteral("PlaVei"))->SetAsString(escolhida);
}
