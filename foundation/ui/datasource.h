#pragma once
// The data source: the one point through which data-aware controls follow a
// data set.  It forwards the data set's signals while it is enabled, starts
// editing when a control asks and AutoEdit allows, and asks every control
// bound to it to write its pending change into its field when the data set
// is about to post or move (the data set's atualizarRegistro).
#include <QObject>
#include <QPointer>

class TDataSet;
class TField;
enum class TDataSetState;

class TDataSource : public QObject {
  Q_OBJECT
public:
  explicit TDataSource(QObject* dono = nullptr);

  TDataSet* DataSet() const;
  void SetDataSet(TDataSet* ds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Typing into a control puts the data set into edit mode.
  bool AutoEdit = true;

  // The data set's state; dsInactive without a data set or while disabled.
  TDataSetState State() const;
  // Edit mode when AutoEdit allows it and the data set is browsing; true
  // when the data set is then editing or inserting.
  bool Edit();

signals:
  void dataSetTrocado();           // another data set, none, or Enabled changed
  void estadoMudou();
  void registroMudou();
  void dadosMudaram();
  void campoMudou(TField* campo);
  void atualizarRegistro();        // controls write their pending changes now
  void posicoesMudaram(int deslocamento);   // see TDataSet::posicoesMudaram

private:
  void Ligar();

  QPointer<TDataSet> ds_;
  bool enabled_ = true;
  QMetaObject::Connection conexoes_[7];
};
