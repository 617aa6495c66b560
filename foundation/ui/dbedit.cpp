#include "foundation/ui/dbedit.h"

#include <QKeyEvent>

#include "foundation/db/campo_tipo.h"
#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/teclas_formulario.h"

TDBEdit::TDBEdit(QWidget* pai) : QLineEdit(pai), TControleDeCampo(this) {
  link_->OnDataChange = [this] { Mostrar(); };
  link_->OnUpdateData = [this] { Gravar(); };
  link_->OnEditingChange = [this] { AjustarEdicao(); };
  connect(this, &QLineEdit::textEdited, this, &TDBEdit::TextoEditado);
  AjustarEdicao();
}

void TDBEdit::AjustarEdicao() {
  const TField* f = Field();
  const QString mascara = f ? f->EditMask : QString();
  if (mascara != mascaraDoCampo_) {
    mascaraDoCampo_ = mascara;
    mascara_ = ConverterMascara(mascara);
    setInputMask(mascara_.qt);
    Mostrar();
  }
  // Setting an unchanged length would still reset the selection.
  const int tamanho = mascara_.Vazia() && f && f->Size() > 0 ? f->Size() : 32767;
  if (mascara_.Vazia() && maxLength() != tamanho) setMaxLength(tamanho);
  AjustarSomenteLeitura([this](bool r) { QLineEdit::setReadOnly(r); });
  setAlignment(AlinhamentoDoCampo(f));
}

namespace {
// A number with more places than the program keeps (a value a division
// wrote with twenty) shows rounded to its four: a narrow box would show
// only the tail of its zeros, and the text written back is the value the
// program works with.
QString NasCasasDoPrograma(const TField& f, const QString& texto) {
  if (!CampoNumerico(f.DataType())) return texto;
  const qsizetype virgula = texto.indexOf(u',');
  if (virgula < 0 || texto.size() - virgula - 1 <= 4) return texto;
  const std::optional<Decimal> v = Decimal::Ler(texto);
  return v ? v->Formatar(4, false) : texto;
}
}  // namespace

void TDBEdit::Mostrar() {
  const TField* f = Field();
  QString texto;
  if (f && !f->IsNull())
    texto = NasCasasDoPrograma(
        *f, (hasFocus() && link_->CanModify()) || !mascara_.Vazia() ? f->AsString() : f->DisplayText());
  // Unchanged: the caret and the selection stay where they are.
  if (texto != mascara_.ValorDe(*this)) setText(texto);
}

void TDBEdit::Gravar() { GravarTexto(Field(), mascara_.ValorDe(*this)); }

void TDBEdit::TextoEditado(const QString& texto) {
  link_->AceitarMudanca([&] {
    if (text() != texto) setText(texto);
  });
}

void TDBEdit::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && link_->Modified()) {
    link_->Reset();
    selectAll();
    return;
  }
  if (TeclaAlteraTexto(e) && !isReadOnly() && !link_->Edit()) return;  // refused
  if (TeclaEnter(e->key())) link_->UpdateRecord();
  QLineEdit::keyPressEvent(e);
}

void TDBEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (!link_->Modified()) {
    Mostrar();
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) selectAll();
  }
}

void TDBEdit::changeEvent(QEvent* e) {
  QLineEdit::changeEvent(e);
  if (e->type() == QEvent::ReadOnlyChange) SomenteLeituraMudou(isReadOnly());
}

void TDBEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  link_->UpdateRecord();
  if (!link_->Modified()) Mostrar();
}
