#pragma once
// Data sets over the connection: fields, states, navigation, posting and the
// events the forms hang their rules on.  TDataSet is the common base;
// Tabela opens a table by name and Consulta runs SQL with :name parameters.
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/decimal.h"

class TConexao;
class TDataSet;

enum class TFieldType {
  ftUnknown, ftString, ftMemo, ftSmallint, ftInteger, ftAutoInc, ftLargeint,
  ftNumeric, ftFloat, ftBoolean, ftDate, ftTime, ftDateTime, ftBlob
};

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

class TField {
public:
  TField(TDataSet* ds, QString nome, TFieldType tipo, int size);

  TDataSet* DataSet() const { return ds_; }
  const QString& FieldName() const { return nome_; }
  TFieldType DataType() const { return tipo_; }
  int Size() const { return size_; }        // n of char(n)/varchar(n), 0 otherwise
  int Index() const;
  bool IsAutoInc() const { return tipo_ == TFieldType::ftAutoInc; }

  // Presentation, filled from the data dictionary by the form set-up.
  QString DisplayLabel;
  int DisplayWidth = 0;
  QString DisplayFormat;
  QString EditMask;
  bool Required = false;
  bool ReadOnly = false;
  bool Visible = true;
  int Tag = 0;

  bool IsNull() const;
  void Clear();
  QString AsString() const;                 // dates dd/mm/yyyy; numbers keep every digit
  QString DisplayText() const;              // as shown, with DisplayFormat
  int AsInteger() const;
  double AsFloat() const;
  Decimal AsCurrency() const;
  bool AsBoolean() const;
  QDate AsDate() const;
  QDateTime AsDateTime() const;
  QVariant Value() const;                   // null QVariant for NULL

  void SetAsString(const QString& v);       // raises Conversao on bad text
  void SetAsInteger(int v);
  void SetAsFloat(double v);
  void SetAsCurrency(const Decimal& v);
  void SetAsBoolean(bool v);
  void SetAsDate(const QDate& v);
  void SetAsDateTime(const QDateTime& v);
  void SetValue(const QVariant& v);

  std::function<void(TField&)> OnValidate;  // may raise to refuse the value
  std::function<void(TField&)> OnChange;

private:
  friend class TDataSet;
  TDataSet* ds_;
  QString nome_;
  TFieldType tipo_;
  int size_;
};

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };

class TDataSet : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Tag READ tag WRITE setTag)
public:
  explicit TDataSet(QObject* owner = nullptr);
  ~TDataSet() override;

  enum class Tipo { Tabela, Consulta };
  virtual Tipo TipoDataSet() const = 0;

  TConexao* Connection() const { return conexao_; }
  void SetConnection(TConexao* c);

  void Open();
  void Close();
  bool Active() const { return state_ != TDataSetState::dsInactive; }
  void SetActive(bool a) { a ? Open() : Close(); }
  TDataSetState State() const { return state_; }
  void Refresh();

  // Navigation.
  void First();
  void Next();
  void Prior();
  void Last();
  bool Eof() const;
  bool Bof() const;
  int RecNo() const;                        // 1-based; 0 when empty
  void SetRecNo(int n);
  int RecordCount() const;
  bool IsEmpty() const { return RecordCount() == 0; }

  // Editing.
  void Append();
  void Insert();
  void Edit();
  void Post();
  void Cancel();
  void Delete();

  // Searching: fields separated by ";", one value per field.
  bool Locate(const QString& campos, const QVariantList& valores, int opcoes = 0);
  bool Locate(const QString& campo, const QVariant& valor, int opcoes = 0) {
    return Locate(campo, QVariantList{valor}, opcoes);
  }
  bool FindKey(const QVariantList& valores);   // on IndexFieldNames

  QString IndexFieldNames() const { return indexFieldNames_; }
  void SetIndexFieldNames(const QString& campos);

  // Filters in the platform's syntax; see filtro.h.
  QString Filter() const { return filter_; }
  void SetFilter(const QString& f);
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool f);
  void SetRange(const QVariantList& inicio, const QVariantList& fim);
  void CancelRange();

  TField* FieldByName(const QString& nome) const;  // raises CampoNaoEncontrado
  TField* FindField(const QString& nome) const;    // nullptr when absent
  const std::vector<std::unique_ptr<TField>>& Fields() const { return fields_; }
  int FieldCount() const { return static_cast<int>(fields_.size()); }

  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return controlsDisabled_ > 0; }

  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }

  using Evento = std::function<void(TDataSet&)>;
  Evento BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  Evento BeforeInsert, AfterInsert, OnNewRecord;
  Evento BeforeEdit, AfterEdit;
  Evento BeforePost, AfterPost;
  Evento BeforeCancel, AfterCancel;
  Evento BeforeDelete, AfterDelete;
  Evento BeforeScroll, AfterScroll;
  Evento OnCalcFields;

signals:
  // For data sources and data-aware controls.
  void estadoMudou();                 // State() changed
  void registroMudou();               // moved to another record or reloaded it
  void dadosMudaram();                // opened, closed, refreshed, filtered
  void campoMudou(TField* campo);     // a field's value changed in edit/insert

protected:
  // Implementations: fetch rows, write one row by key, etc.
  // (Declared by the implementation; see dataset.cpp.)
  struct Impl;
  std::unique_ptr<Impl> d_;
  TConexao* conexao_ = nullptr;
  TDataSetState state_ = TDataSetState::dsInactive;
  std::vector<std::unique_ptr<TField>> fields_;
  QString indexFieldNames_;
  QString filter_;
  bool filtered_ = false;
  int controlsDisabled_ = 0;
  int tag_ = 0;
  friend class TField;
};

// A table opened by name.
class Tabela : public TDataSet {
  Q_OBJECT
public:
  explicit Tabela(QObject* owner = nullptr);
  Tipo TipoDataSet() const override { return Tipo::Tabela; }
  QString TableName() const { return tableName_; }
  void SetTableName(const QString& nome);

  struct IndexDef {
    QString Name;
    QString Fields;     // "a;b"
    bool Primary = false;
    bool Unique = false;
  };
  // From the catalogue, primary key first.
  std::vector<IndexDef> IndexDefs() const;

private:
  QString tableName_;
};

// SQL with :name parameters, always bound.  The SQL is a list of lines that
// callers may edit before opening.
class Consulta : public TDataSet {
  Q_OBJECT
public:
  explicit Consulta(QObject* owner = nullptr);
  Tipo TipoDataSet() const override { return Tipo::Consulta; }

  QStringList SQL;
  void SetParam(const QString& nome, const QVariant& valor);
  QVariant Param(const QString& nome) const;
  QStringList ParamNames() const;           // in the order they appear
  long long ExecSQL();                       // rows affected
};
