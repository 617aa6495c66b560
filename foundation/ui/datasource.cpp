#include "foundation/ui/datasource.h"

#include "foundation/db/dataset.h"

TDataSource::TDataSource(QObject* dono) : QObject(dono) {}

TDataSet* TDataSource::DataSet() const { return ds_; }

void TDataSource::SetDataSet(TDataSet* ds) {
  if (ds == ds_) return;
  ds_ = ds;
  Ligar();
  emit dataSetTrocado();
}

void TDataSource::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  Ligar();
  emit dataSetTrocado();
}

void TDataSource::Ligar() {
  for (auto& c : conexoes_) disconnect(c);
  if (!ds_ || !enabled_) return;
  conexoes_[0] = connect(ds_, &TDataSet::estadoMudou, this, &TDataSource::estadoMudou);
  conexoes_[1] = connect(ds_, &TDataSet::registroMudou, this, &TDataSource::registroMudou);
  conexoes_[2] = connect(ds_, &TDataSet::dadosMudaram, this, &TDataSource::dadosMudaram);
  conexoes_[3] = connect(ds_, &TDataSet::campoMudou, this, &TDataSource::campoMudou);
  conexoes_[4] = connect(ds_, &QObject::destroyed, this, [this] {
    for (auto& c : conexoes_) disconnect(c);
    emit dataSetTrocado();
  });
  conexoes_[5] = connect(ds_, &TDataSet::atualizarRegistro, this, &TDataSource::atualizarRegistro);
  conexoes_[6] = connect(ds_, &TDataSet::posicoesMudaram, this, &TDataSource::posicoesMudaram);
}

TDataSetState TDataSource::State() const {
  return ds_ && enabled_ ? ds_->State() : TDataSetState::dsInactive;
}

bool TDataSource::Edit() {
  const TDataSetState s = State();
  if (s == TDataSetState::dsEdit || s == TDataSetState::dsInsert) return true;
  if (!AutoEdit || s != TDataSetState::dsBrowse) return false;
  ds_->Edit();
  return ds_->Editando();
}
