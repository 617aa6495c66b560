#pragma once
// The links between data-aware controls and their data source.
//
// Data links.  Every data-aware control holds one link and never talks to the
// data set's signals itself.  TDataLink follows a data source (the grid and
// the lookup's list use it directly): data set bound or reloaded, record
// moved, state changed, a field changed, and the request to write pending
// changes.  TFieldDataLink adds the field: the control tells it that the
// person changed the value (Modificar), and the link asks the control to show
// the field (OnDataChange) or to write its value into the field
// (OnUpdateData).  Text controls write when the person leaves them, presses
// Enter, or when the data set is about to post or move (its
// atualizarRegistro, forwarded by the data source); choice controls (check box, radio group, combos) write at once
// (GravarAgora).  A write that the field refuses leaves the change pending
// (text) or puts the field's value back (choices), and the error goes on.
// Whether typing may start editing is the data source's AutoEdit.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QKeyEvent;
class TDataSet;
class TDataSource;
class TField;

class TDataLink : public QObject {
  Q_OBJECT
public:
  explicit TDataLink(QObject* dono);

  TDataSource* DataSource() const;
  void SetDataSource(TDataSource* fonte);
  // The data set, or nullptr without a source or while the source is disabled.
  TDataSet* DataSet() const;
  bool Active() const;               // the data set is open
  bool Editing() const;              // editing or inserting
  bool ReadOnly = false;
  // Starts editing as the source allows; true when the data set is then
  // editing or inserting.
  virtual bool Edit();

  std::function<void()> OnDataSetChanged;         // bound, opened, closed, reloaded
  std::function<void()> OnStateChanged;
  std::function<void(TField* campo)> OnRecordChanged;  // nullptr: the whole record (moved)
  std::function<void()> OnUpdateRecord;
  std::function<void(int deslocamento)> OnPositionsChanged;   // TDataSet::posicoesMudaram

protected:
  virtual void DataSetChanged();
  virtual void StateChanged();
  virtual void RecordChanged(TField* campo);
  virtual void UpdateRecord();

private:
  QPointer<TDataSource> fonte_;
  QMetaObject::Connection conexoes_[8];
};

class TFieldDataLink : public TDataLink {
  Q_OBJECT
public:
  explicit TFieldDataLink(QObject* controle);

  QString FieldName() const { return campo_; }
  void SetFieldName(const QString& nome);
  // The bound field while the data set is open; nullptr otherwise or when
  // the data set has no such field.
  TField* Field() const;
  // The value may be changed: open, a field, neither link nor field read-only.
  bool CanModify() const;
  bool Edit() override;              // also false when the value may not change

  bool Modified() const { return modificado_; }
  void Modificar();                  // the person changed the control
  void Reset();                      // show the field again, forget the change
  void UpdateRecord() override;      // write a pending change into the field
  void GravarAgora();                // Modificar + UpdateRecord; refused: Reset
  // The person changed the control other than by a key press (chose an
  // item, pasted): starts editing, calls reaplicar to put the change back
  // when starting reloaded the control, and notes the change.  False (the
  // control shows the field again) when the value may not change.
  bool AceitarMudanca(const std::function<void()>& reaplicar);

  std::function<void()> OnDataChange;     // show the field's value
  std::function<void()> OnUpdateData;     // write the control's value into Field()
  std::function<void()> OnEditingChange;  // CanModify or the editing state changed

protected:
  void DataSetChanged() override;
  void StateChanged() override;
  void RecordChanged(TField* campo) override;

private:
  void Mostrar();

  QString campo_;
  bool modificado_ = false;
};

// What every data-aware control of one field offers; the control sets the
// link's callbacks.  ReadOnly is the form's own read-only of the control
// (its design, or the form's code in a state that makes it so); the control
// takes a change only where the form and the link both allow it.
class TControleDeCampo {
public:
  TDataSource* DataSource() const;
  void SetDataSource(TDataSource* fonte);
  QString DataField() const;
  void SetDataField(const QString& campo);
  TField* Field() const;
  bool ReadOnly() const;
  void SetReadOnly(bool r);
  TFieldDataLink& Link() const { return *link_; }

protected:
  explicit TControleDeCampo(QObject* controle);
  ~TControleDeCampo() = default;

  // For the text controls, whose Qt read-only flag shows the state: definir
  // sets that flag to read-only where the form or the link forbids a change.
  void AjustarSomenteLeitura(const std::function<void(bool)>& definir);
  // Qt's flag changed by another hand than AjustarSomenteLeitura (a form
  // that holds the control as a plain edit): what it set is the form's.
  void SomenteLeituraMudou(bool agora);

  TFieldDataLink* link_;

private:
  bool ajustando_ = false;
};

// A key press that changes an edit's text (characters, deletions, paste...).
bool TeclaAlteraTexto(const QKeyEvent* e);
// Numbers are right-aligned, anything else left-aligned; both centred
// vertically.
Qt::Alignment AlinhamentoDoCampo(const TField* campo);
// Writes a control's text into its field; an empty text makes it null.
void GravarTexto(TField* campo, const QString& texto);
