#include "foundation/db/campo_tipo.h"
#include "foundation/db/dataset.h"
#include "foundation/db/dataset_impl.h"
#include "foundation/erros.h"

TField::TField(TDataSet* ds, QString nome, TFieldType tipo, int size)
    : ds_(ds), nome_(std::move(nome)), tipo_(tipo), size_(size) {}

int TField::Index() const { return indice_; }

// Reading: NULL gives 0, false, an empty text or an invalid date.
bool TField::IsNull() const { return !ds_->d_->Bruto(indice_); }
QString TField::AsString() const {
  Valor v = ds_->d_->Bruto(indice_);
  return v ? TextoDoValor(tipo_, *v) : QString();
}
QString TField::DisplayText() const { return TextoExibido(*this, ds_->d_->Bruto(indice_)); }
int TField::AsInteger() const {
  Valor v = ds_->d_->Bruto(indice_);
  return v ? static_cast<int>(InteiroDoValor(tipo_, *v)) : 0;
}
double TField::AsFloat() const {
  Valor v = ds_->d_->Bruto(indice_);
  return v ? DoubleDoValor(tipo_, *v) : 0.0;
}
Decimal TField::AsCurrency() const {
  Valor v = ds_->d_->Bruto(indice_);
  return v ? DecimalDoValor(tipo_, *v) : Decimal();
}
bool TField::AsBoolean() const {
  Valor v = ds_->d_->Bruto(indice_);
  return v && BooleanoDoValor(tipo_, *v);
}
QDate TField::AsDate() const {
  Valor v = ds_->d_->Bruto(indice_);
  return v ? DataDoValor(tipo_, *v) : QDate();
}
QDateTime TField::AsDateTime() const {
  Valor v = ds_->d_->Bruto(indice_);
  return v ? DataHoraDoValor(tipo_, *v) : QDateTime();
}
QVariant TField::Value() const {
  Valor v = ds_->d_->Bruto(indice_);
  return v ? VariantDoValor(tipo_, *v) : QVariant();
}

// Writing: allowed in edit or insert (calculated fields: always while open);
// OnValidate sees the new value and may refuse it, OnChange follows.
void TField::Atribuir(const QVariant& valor) {
  TDataSet::Impl& d = *ds_->d_;
  const auto estado = ds_->State();
  if (calculado_) {
    if (estado == TDataSetState::dsInactive) ErroEstado(QStringLiteral("O conjunto de dados está fechado"));
    d.buffer[indice_] = ValorParaCampo(*this, valor);
    return;
  }
  if (estado != TDataSetState::dsEdit && estado != TDataSetState::dsInsert)
    ErroEstado(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção"));
  if (ReadOnly)
    throw EDatabaseError(EDatabaseError::Tipo::SomenteLeitura,
                         QStringLiteral("O campo '%1' não pode ser alterado").arg(nome_), QString(), nome_);
  Valor novo = ValorParaCampo(*this, valor);
  Valor antigo = d.buffer[indice_];
  d.buffer[indice_] = novo;
  if (OnValidate) {
    try {
      OnValidate(*this);
    } catch (...) {
      d.buffer[indice_] = antigo;
      throw;
    }
  }
  d.alterados[indice_] = true;
  d.modificado = true;
  d.alteradoAposInicio = true;
  if (OnChange) OnChange(*this);
  if (ds_->State() == estado) {
    d.Calcular(d.buffer);
    // What the row computes follows the value just set, on screen too.
    if (ds_->OnCalcFields)
      for (const auto& f : ds_->Fields())
        if (f->calculado_) d.AvisarCampo(f.get());
  }
  d.AvisarCampo(this);
}

void TField::Clear() { Atribuir(QVariant()); }
void TField::SetAsString(const QString& v) { Atribuir(QVariant(v)); }
void TField::SetAsInteger(int v) { Atribuir(QVariant(v)); }
void TField::SetAsFloat(double v) { Atribuir(QVariant(v)); }
void TField::SetAsCurrency(const Decimal& v) { Atribuir(QVariant::fromValue(v)); }
void TField::SetAsBoolean(bool v) { Atribuir(QVariant(v)); }
void TField::SetAsDate(const QDate& v) { Atribuir(v.isValid() ? QVariant(v) : QVariant()); }
void TField::SetAsDateTime(const QDateTime& v) { Atribuir(v.isValid() ? QVariant(v) : QVariant()); }
void TField::SetValue(const QVariant& v) { Atribuir(v); }
