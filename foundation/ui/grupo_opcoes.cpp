#include "foundation/ui/grupo_opcoes.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QVariant>
#include <algorithm>

namespace {
constexpr int kMargemLadoGrupoOpcoes = 6;      // between the frame and the buttons, left and right
constexpr int kMargemFundoGrupoOpcoes = 1;     // below the last row; the title takes the room above
constexpr int kEntreColunasGrupoOpcoes = 8;

// Fits the group each time it is shown.
class AjusteGrupoOpcoesAoMostrar : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::Show)
      if (auto* grupo = qobject_cast<QGroupBox*>(alvo)) CaberGrupoOpcoes(*grupo);
    return false;
  }
};
}  // namespace

void CompactarGrupoOpcoes(QGroupBox& grupo, QGridLayout& grade) {
  grade.setContentsMargins(kMargemLadoGrupoOpcoes, 0, kMargemLadoGrupoOpcoes, kMargemFundoGrupoOpcoes);
  grade.setHorizontalSpacing(kEntreColunasGrupoOpcoes);
  grade.setVerticalSpacing(0);
  grupo.installEventFilter(new AjusteGrupoOpcoesAoMostrar(&grupo));
}

// The size the group was given (by its design or its form): what it has
// unless it still has the size this fitting gave it last time.  So a group
// fitted for one column of items shrinks back when it gets three.
void CaberGrupoOpcoes(QGroupBox& grupo) {
  const QWidget* pai = grupo.parentWidget();
  if (pai && pai->layout() && pai->layout()->indexOf(&grupo) >= 0) return;
  const QSize dica = grupo.sizeHint();
  if (!dica.isValid()) return;
  const QSize ajustado = grupo.property("qt_tamanhoAjustado").toSize();
  const QSize dado = ajustado.isValid() && ajustado == grupo.size() ? grupo.property("qt_tamanhoDado").toSize() : grupo.size();
  const QSize tamanho(std::max(dado.width(), dica.width()), std::max(dado.height(), dica.height()));
  grupo.setProperty("qt_tamanhoDado", dado);
  grupo.setProperty("qt_tamanhoAjustado", tamanho);
  if (tamanho != grupo.size()) grupo.resize(tamanho);
}
