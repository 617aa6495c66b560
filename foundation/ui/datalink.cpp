#include "foundation/ui/datalink.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "foundation/db/campo_tipo.h"
#include "foundation/db/dataset.h"
#include "foundation/ui/datasource.h"

TDataLink::TDataLink(QObject* dono) : QObject(dono) {}

TDataSource* TDataLink::DataSource() const { return fonte_; }

void TDataLink::SetDataSource(TDataSource* fonte) {
  if (fonte == fonte_) return;
  for (auto& c : conexoes_) disconnect(c);
  fonte_ = fonte;
  if (fonte_) {
    conexoes_[0] = connect(fonte_, &TDataSource::dataSetTrocado, this, [this] { DataSetChanged(); });
    conexoes_[1] = connect(fonte_, &TDataSource::dadosMudaram, this, [this] { DataSetChanged(); });
    conexoes_[2] = connect(fonte_, &TDataSource::estadoMudou, this, [this] { StateChanged(); });
    conexoes_[3] = connect(fonte_, &TDataSource::registroMudou, this, [this] { RecordChanged(nullptr); });
    conexoes_[4] = connect(fonte_, &TDataSource::campoMudou, this, [this](TField* c) { RecordChanged(c); });
    conexoes_[5] = connect(fonte_, &TDataSource::atualizarRegistro, this, [this] { UpdateRecord(); });
    conexoes_[6] = connect(fonte_, &QObject::destroyed, this, [this] { DataSetChanged(); });
    conexoes_[7] = connect(fonte_, &TDataSource::posicoesMudaram, this, [this](int d) {
      if (OnPositionsChanged) OnPositionsChanged(d);
    });
  }
  DataSetChanged();
}

TDataSet* TDataLink::DataSet() const { return fonte_ && fonte_->Enabled() ? fonte_->DataSet() : nullptr; }

bool TDataLink::Active() const {
  const TDataSet* ds = DataSet();
  return ds && ds->Active();
}

bool TDataLink::Editing() const {
  const TDataSet* ds = DataSet();
  return ds && ds->Editando();
}

bool TDataLink::Edit() {
  if (ReadOnly || !Active()) return false;
  return fonte_->Edit();
}

void TDataLink::DataSetChanged() {
  if (OnDataSetChanged) OnDataSetChanged();
}

void TDataLink::StateChanged() {
  if (OnStateChanged) OnStateChanged();
}

void TDataLink::RecordChanged(TField* campo) {
  if (OnRecordChanged) OnRecordChanged(campo);
}

void TDataLink::UpdateRecord() {
  if (OnUpdateRecord) OnUpdateRecord();
}

TFieldDataLink::TFieldDataLink(QObject* controle) : TDataLink(controle) {}

void TFieldDataLink::SetFieldName(const QString& nome) {
  if (nome == campo_) return;
  campo_ = nome;
  DataSetChanged();
}

TField* TFieldDataLink::Field() const {
  if (campo_.isEmpty() || !Active()) return nullptr;
  return DataSet()->FindField(campo_);
}

bool TFieldDataLink::CanModify() const {
  const TField* f = Field();
  return f && !ReadOnly && !f->ReadOnly;
}

bool TFieldDataLink::Edit() { return CanModify() && TDataLink::Edit(); }

void TFieldDataLink::Modificar() { modificado_ = true; }

void TFieldDataLink::Reset() { Mostrar(); }

void TFieldDataLink::UpdateRecord() {
  if (!modificado_) return;
  if (!Field() || !OnUpdateData) {
    modificado_ = false;
    return;
  }
  OnUpdateData();  // raises: the change stays pending
  Mostrar();
}

void TFieldDataLink::GravarAgora() {
  Modificar();
  try {
    UpdateRecord();
  } catch (...) {
    Reset();
    throw;
  }
}

bool TFieldDataLink::AceitarMudanca(const std::function<void()>& reaplicar) {
  // Already editing is no licence: a read-only field or control keeps its value.
  if (!CanModify()) {
    Reset();
    return false;
  }
  if (!Editing()) {
    if (!Edit()) {
      Reset();
      return false;
    }
    reaplicar();
  }
  Modificar();
  return true;
}

void TFieldDataLink::Mostrar() {
  modificado_ = false;
  if (OnDataChange) OnDataChange();
}

void TFieldDataLink::DataSetChanged() {
  Mostrar();
  if (OnEditingChange) OnEditingChange();
}

void TFieldDataLink::StateChanged() {
  Mostrar();
  if (OnEditingChange) OnEditingChange();
}

void TFieldDataLink::RecordChanged(TField* campo) {
  if (!campo || campo == Field()) Mostrar();
}

TControleDeCampo::TControleDeCampo(QObject* controle) : link_(new TFieldDataLink(controle)) {}
TDataSource* TControleDeCampo::DataSource() const { return link_->DataSource(); }
void TControleDeCampo::SetDataSource(TDataSource* fonte) { link_->SetDataSource(fonte); }
QString TControleDeCampo::DataField() const { return link_->FieldName(); }
void TControleDeCampo::SetDataField(const QString& campo) { link_->SetFieldName(campo); }
TField* TControleDeCampo::Field() const { return link_->Field(); }
bool TControleDeCampo::ReadOnly() const { return link_->ReadOnly; }

void TControleDeCampo::SetReadOnly(bool r) {
  link_->ReadOnly = r;
  if (link_->OnEditingChange) link_->OnEditingChange();
}

void TControleDeCampo::AjustarSomenteLeitura(const std::function<void(bool)>& definir) {
  ajustando_ = true;
  definir(!link_->CanModify());
  ajustando_ = false;
}

void TControleDeCampo::SomenteLeituraMudou(bool agora) {
  if (!ajustando_ && agora != !link_->CanModify()) SetReadOnly(agora);
}

bool TeclaAlteraTexto(const QKeyEvent* e) {
  if (!e->text().isEmpty() && e->text().at(0).isPrint()) return true;
  if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) return true;
  for (QKeySequence::StandardKey k :
       {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
        QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine})
    if (e->matches(k)) return true;
  return false;
}

Qt::Alignment AlinhamentoDoCampo(const TField* campo) {
  const bool numero = campo && CampoNumerico(campo->DataType());
  return (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void GravarTexto(TField* campo, const QString& texto) {
  if (texto.isEmpty())
    campo->Clear();
  else
    campo->SetAsString(texto);
}
