// The header's layout in \ini\telas.ini: every control of the header panel
// where the saved layout puts it when the form opens; on close the
// controls go back up so that the date stands where it was designed (a
// layout dragged down keeps its shape), the panel keeps at least 213
// pixels, and a changed layout is saved.
#include <QPlainTextEdit>
#include <algorithm>
#include <QScrollArea>

#include "foundation/geral/telas.h"
#include "foundation/sessao/sessao.h"
#include "production/orders/transfers/cadtrapro.h"

namespace {
constexpr int kAlturaMinimaCabecalho = 213;
}  // namespace

void tcadTraPro::DisporCabecalhoSalvo() {
  for (QWidget* w : pDad->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w->objectName().isEmpty()) continue;
    const auto salva = LerPosicaoTela(objectName(), w->objectName());
    if (!salva) continue;
    const int altura = qobject_cast<QPlainTextEdit*>(w) && salva->Height > 0 ? salva->Height : w->height();
    w->setGeometry(salva->Left, salva->Top, salva->Width > 0 ? salva->Width : w->width(), altura);
  }
}

bool tcadTraPro::RecolocarCabecalho() {
  const int desvio = topoDataProjetado_ - eDat->y();
  if (!desvio) return false;
  for (QWidget* w : pDad->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!w->objectName().isEmpty()) w->move(w->x(), w->y() + desvio);
  return true;
}

void tcadTraPro::LigarFechamento() {
  topoDataProjetado_ = eDat->y();
  // The panel never gets lower than 213 pixels (the area scrolls instead),
  // so its height alone never asks for a save.
  pDad->setMinimumHeight(std::max(pDad->minimumHeight(), kAlturaMinimaCabecalho));
  DisporCabecalhoSalvo();
  auto fechar = OnClose;
  OnClose = [this, fechar](TForm& f, TCloseAction& acao) {
    // An edited layout is saved by the generic close; a layout only put back here is saved now.
    if (RecolocarCabecalho() && !EditandoLayout) GravarLayoutTela(*this, *pDad);
    if (fechar) fechar(f, acao);
  };
}
