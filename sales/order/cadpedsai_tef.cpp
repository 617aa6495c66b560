// "Gerar TEF": the sale paid by card through the cash register with TEF,
// reached by its registered name once the fiscal printer can be used.
#include <QAction>
#include <QKeySequence>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "sales/order/caixa_tef.h"
#include "sales/order/cadpedsai.h"

void tcadPedSai::CriarComandoTef() {
  GerarTEF1 = ComandoMovimento("A1", QStringLiteral("Gerar TEF"), [this] { A1Click(); });
  if (!GerarTEF1) return;
  GerarTEF1->setShortcut(QKeySequence(Qt::Key_F8));
  GerarTEF1->setVisible(FormularioRegistrado(QLatin1String(ClasseCaixaTef)));
}

void tcadPedSai::A1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  if (p->FieldByName(QStringLiteral("NotFisImp"))->AsInteger() == 1) {
    ExibirMensagem(QStringLiteral("Erro ao gerar TEF."), QStringLiteral("A venda já possui documento fiscal."), 1, 1);
    return;
  }
  if (p->FieldByName(QStringLiteral("Bai"))->AsInteger() == 1) {
    ExibirMensagem(QStringLiteral("Erro ao gerar TEF."), QStringLiteral("Venda já possui financeiro."), 1, 1);
    return;
  }
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseCaixaTef)));
  auto* caixa = dynamic_cast<CaixaTef*>(f.get());
  if (caixa && caixa->EstadoImpressora() > 0) caixa->EfetuarVenda(p->FieldByName(QStringLiteral("Cod"))->AsInteger());
  f.reset();
  p->Refresh();
  CodPedAtu = -1;
  dspDataChange();
}
