#include "foundation/ui/dbcheckbox.h"

#include "foundation/db/dataset.h"
#include "foundation/ui/datalink.h"

namespace {
bool Combina(const QString& lista, const QString& texto) {
  for (const QString& v : lista.split(QLatin1Char(';')))
    if (v.compare(texto, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString Primeiro(const QString& lista) { return lista.section(QLatin1Char(';'), 0, 0); }
}  // namespace

TDBCheckBox::TDBCheckBox(QWidget* pai) : QCheckBox(pai), TControleDeCampo(this) {
  link_->OnDataChange = [this] { Mostrar(); };
  link_->OnUpdateData = [this] { Gravar(); };
}

void TDBCheckBox::Mostrar() {
  const TField* f = Field();
  bool marcado = false;
  if (f && !f->IsNull())
    marcado = f->DataType() == TFieldType::ftBoolean ? f->AsBoolean() : Combina(ValueChecked, f->AsString());
  setChecked(marcado);
}

void TDBCheckBox::Gravar() {
  TField* f = Field();
  if (f->DataType() == TFieldType::ftBoolean)
    f->SetAsBoolean(isChecked());
  else
    f->SetAsString(Primeiro(isChecked() ? ValueChecked : ValueUnchecked));
}

void TDBCheckBox::nextCheckState() {
  if (!link_->Edit()) return;  // read-only, or AutoEdit off while browsing
  QCheckBox::nextCheckState();
  link_->GravarAgora();
}
