#include "foundation/ui/dbcombobox.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "foundation/db/dataset.h"
#include "foundation/ui/teclas_formulario.h"

TDBComboBox::TDBComboBox(QWidget* pai) : QComboBox(pai), TControleDeCampo(this) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  link_->OnDataChange = [this] { Mostrar(); };
  link_->OnUpdateData = [this] { Gravar(); };
  connect(this, &QComboBox::activated, this, &TDBComboBox::Escolhido);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& texto) {
    link_->AceitarMudanca([&] {
      if (currentText() != texto) setEditText(texto);
    });
  });
}

void TDBComboBox::SetItems(const QStringList& itens) {
  clear();
  addItems(itens);
  Mostrar();
}

void TDBComboBox::Mostrar() {
  const TField* f = Field();
  const QString texto = f ? f->AsString() : QString();
  if (isEditable()) {
    if (currentText() != texto) setEditText(texto);
  } else {
    setCurrentIndex(findText(texto));
  }
}

void TDBComboBox::Gravar() { GravarTexto(Field(), currentText()); }

void TDBComboBox::Escolhido(int indice) {
  if (link_->AceitarMudanca([&] { setCurrentIndex(indice); })) link_->GravarAgora();
}

void TDBComboBox::keyPressEvent(QKeyEvent* e) {
  if (isEditable() && TeclaAlteraTexto(e) && !link_->Edit()) return;  // refused
  if (isEditable() && TeclaEnter(e->key())) link_->UpdateRecord();
  QComboBox::keyPressEvent(e);
}

void TDBComboBox::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  link_->UpdateRecord();
}

TDBLookupComboBox::TDBLookupComboBox(QWidget* pai)
    : QComboBox(pai), TControleDeCampo(this), fonteLista_(new TDataLink(this)) {
  link_->OnDataChange = [this] { Mostrar(); };
  link_->OnUpdateData = [this] { Gravar(); };
  fonteLista_->OnDataSetChanged = [this] { MontarLista(); };
  fonteLista_->OnStateChanged = [this] { MontarLista(); };
  connect(this, &QComboBox::activated, this, &TDBLookupComboBox::Escolhido);
}

TDataSource* TDBLookupComboBox::ListSource() const { return fonteLista_->DataSource(); }
void TDBLookupComboBox::SetListSource(TDataSource* fonte) { fonteLista_->SetDataSource(fonte); }

void TDBLookupComboBox::SetKeyField(const QString& campo) {
  chave_ = campo;
  MontarLista();
}

void TDBLookupComboBox::SetListField(const QString& campo) {
  lista_ = campo;
  MontarLista();
}

QVariant TDBLookupComboBox::KeyValue() const { return currentIndex() < 0 ? QVariant() : currentData(); }

void TDBLookupComboBox::MontarLista() {
  TDataSet* ds = fonteLista_->DataSet();
  if (!ds || !ds->Active()) {
    clear();
    return;
  }
  if (ds->State() != TDataSetState::dsBrowse) return;  // rebuilt once the list browses again
  const TField* chave = ds->FindField(chave_);
  const TField* lista = ds->FindField(lista_.section(QLatin1Char(';'), 0, 0));
  clear();
  if (chave && lista)
    for (int linha = 1; linha <= ds->RecordCount(); ++linha)
      addItem(ds->TextoNaLinha(linha, lista), ds->ValorNaLinha(linha, chave));
  Mostrar();
}

void TDBLookupComboBox::Mostrar() {
  const TField* f = Field();
  int indice = -1;
  if (f && !f->IsNull()) {
    const QString chave = f->Value().toString();
    for (int i = 0; i < count() && indice < 0; ++i)
      if (itemData(i).toString() == chave) indice = i;
  }
  setCurrentIndex(indice);
}

void TDBLookupComboBox::Gravar() {
  if (currentIndex() < 0)
    Field()->Clear();
  else
    Field()->SetValue(currentData());
}

void TDBLookupComboBox::Escolhido(int indice) {
  if (link_->AceitarMudanca([&] { setCurrentIndex(indice); })) link_->GravarAgora();
}
