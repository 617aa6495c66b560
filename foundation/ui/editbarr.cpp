#include "foundation/ui/editbarr.h"

#include "foundation/ini/ini.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include "foundation/relogio.h"
#include "foundation/ui/form.h"
#include "foundation/ui/teclas_formulario.h"

namespace {
qint64 Agora() { return Relogio::Agora().toMSecsSinceEpoch(); }

bool Imprimivel(const QKeyEvent* e) {
  const QString t = e->text();
  return t.size() == 1 && t[0].unicode() >= 30 && t[0].unicode() <= 127;
}
}  // namespace

int LatenciaLeitorConfigurada() {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"), QStringLiteral("LatLei"),
                     QStringLiteral("140"))
      .toInt();
}

TEditCodBarra::TEditCodBarra(QWidget* pai) : QLineEdit(pai) {}

bool TEditCodBarra::NovaEntrada() const {
  return text().isEmpty() || selectedText().size() == text().size();
}

bool TEditCodBarra::VeioDoLeitor() {
  const qint64 folga = static_cast<qint64>(text().size()) * Latencia;
  if (tempoAnt_ + folga < Agora()) return false;
  tempoAnt_ -= folga;
  return true;
}

// The times are taken before the key changes the text, as the key arrives.
void TEditCodBarra::keyPressEvent(QKeyEvent* e) {
  if (Imprimivel(e) && NovaEntrada()) tempoAnt_ = Agora();
  const bool passou = TeclaEnter(e->key()) && VeioDoLeitor();
  leitor_ = passou;
  velocidade_ = NovaEntrada() ? 0 : static_cast<int>((Agora() - tempoAnt_) / text().size());
  QLineEdit::keyPressEvent(e);
}

void TEditCodBarra::focusInEvent(QFocusEvent* e) {
  tempoAnt_ = 0;
  QLineEdit::focusInEvent(e);
}

void TEditCodBarra::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  leitor_ = VeioDoLeitor();
  if (leitor_) SilenciarFormulario();
}

void TEditCodBarra::SilenciarFormulario() {
  // The form may close while the pending events run.
  QPointer<TForm> form = FormularioDe(this);
  if (!form) return;
  const bool antes = form->KeyPreview;
  form->KeyPreview = false;
  QCoreApplication::processEvents();
  Relogio::Dormir(100);
  QCoreApplication::processEvents();
  if (form) form->KeyPreview = antes;
}
