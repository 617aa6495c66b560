#include "foundation/ui/dbmemo.h"

#include <QKeyEvent>

#include "foundation/db/dataset.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/teclas_formulario.h"

TDBMemo::TDBMemo(QWidget* pai) : QPlainTextEdit(pai), TControleDeCampo(this) {
  link_->OnDataChange = [this] { Mostrar(); };
  link_->OnUpdateData = [this] { GravarTexto(Field(), toPlainText()); };
  link_->OnEditingChange = [this] { AjustarSomenteLeitura([this](bool r) { QPlainTextEdit::setReadOnly(r); }); };
  connect(this, &QPlainTextEdit::textChanged, this, &TDBMemo::TextoMudou);
  link_->OnEditingChange();
}

void TDBMemo::changeEvent(QEvent* e) {
  QPlainTextEdit::changeEvent(e);
  if (e->type() == QEvent::ReadOnlyChange) SomenteLeituraMudou(isReadOnly());
}

void TDBMemo::Mostrar() {
  const TField* f = Field();
  const QString texto = f ? f->AsString() : QString();
  if (texto == toPlainText()) return;
  carregando_ = true;
  setPlainText(texto);
  carregando_ = false;
}

void TDBMemo::TextoMudou() {
  if (carregando_) return;
  const QString texto = toPlainText();
  link_->AceitarMudanca([&] {
    if (toPlainText() == texto) return;
    carregando_ = true;
    setPlainText(texto);
    carregando_ = false;
  });
}

void TDBMemo::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && link_->Modified()) {
    link_->Reset();
    return;
  }
  const bool altera = TeclaAlteraTexto(e) || TeclaEnter(e->key());
  if (altera && !isReadOnly() && !link_->Edit()) return;  // refused
  QPlainTextEdit::keyPressEvent(e);
}

void TDBMemo::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  link_->UpdateRecord();
}
