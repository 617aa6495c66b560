#pragma once
// Data sets over the connection: fields, states, navigation, posting and the
// events the forms hang their rules on.  TDataSet is the common base;
// Tabela opens a table by name and Consulta runs SQL with :name parameters.
//
// How the data-set layer works
// ----------------------------
// Values.  Every column value is kept in the server's own text form
// (numeric "1234.5600", date "2024-01-31", boolean "t"), or as NULL.  Nothing
// is lost between reading a row and writing it back; TField converts on
// demand (AsString shows numbers with a decimal comma and dates as
// dd/mm/yyyy; AsCurrency reads into Decimal).  char(n) values are trimmed on
// the right, as the program compares them.
//
// Rows.  A data set reads rows through a row source.  A Consulta fetches its
// whole result once; filters, ranges and IndexFieldNames are then applied to
// the fetched rows.  A Tabela with a primary key never fetches the whole
// table: it keeps a window of rows of its WHERE (filter and range, always
// with bound values) around the current one, fetched a page at a time in
// key order (ORDER BY the IndexFieldNames columns and then the primary key,
// NULLs last).  Moving past the window fetches the next or
// prior page by the keys of its edge rows (keyset pagination); a jump far
// away (SetRecNo, Last) fetches one page at that place.  Locate and FindKey
// are one keyed query for the first matching row in the current order; the
// window restarts at that row unless it already holds it.  A Tabela without a primary key is small
// by nature (configuration and log-like tables) and is fetched whole.
// LinhasBuscadas() counts the rows a data set has fetched, so a test or
// benchmark can see it.
//
// Counting.  Nothing on the way to the first page counts rows: opening
// reads the first page; RecordCount counts when it is first asked for (or
// knows it once a short page reached the end) and is then kept up to date
// with this data set's own posts; rows other sessions add or remove show
// after Refresh.  A Locate in a big table finds its row without counting
// the rows before it: the positions are then provisional, counted from the
// row found.  Every call that hands a position out or takes one in
// (RecNo, SetRecNo, RecordCount, ValorNaLinha, First, Last, posting...)
// first makes them exact (one count), so code never sees a provisional
// position; only a grid reads the rows as they stand (the "NaGrade" calls)
// and has the count taken a moment after the rows show.
//
// Writing.  Post writes one INSERT, UPDATE or DELETE with bound values,
// addressed by the primary key read from the catalogue (without one, by all
// the row's original values, one row only).  An UPDATE sets only the
// changed columns; INSERT and UPDATE return the row, so serial keys and
// server defaults come back into the record.  A Consulta writes to the table
// its first column comes from (when that table's key is in the result);
// columns of other tables or computed ones are changed in memory only.
// A table with rows that follow its own (escrita_derivada.h) has them
// written right after its INSERT or UPDATE, in the same transaction.
//
// Locking.  Edit and Delete take a session-level advisory lock on the
// (table, key) pair at once, keyed by a stable 64-bit hash; it is no
// transaction, so InTransaction stays false while a user edits.  A lock held
// by another session is refused with EDatabaseError Bloqueio naming the
// holder (its application_name, which is computer + user).  Post and Cancel
// release it.  The UPDATE or DELETE itself first takes the row lock with
// FOR UPDATE NOWAIT in the same statement, so a row held by a running
// transaction of another program fails at once with the holder named
// instead of waiting.  After taking the lock, Edit reads the row again so
// the user edits what is stored now.
//
// Events run in the order the forms expect: BeforeInsert, BeforeScroll,
// (new record), OnNewRecord, AfterInsert, AfterScroll; BeforeEdit, (lock),
// AfterEdit; BeforePost, (required fields), (write), AfterPost (OnPostError
// instead, when the required fields or the write fail); BeforeCancel,
// AfterCancel; BeforeDelete, BeforeScroll, (delete), AfterDelete,
// AfterScroll; BeforeScroll/AfterScroll on moving (a move while editing posts
// first, or cancels an untouched insert); field OnValidate sees the new value
// before it is kept and may refuse it, OnChange follows.
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

class TConexao;
class TDataSet;
class FonteLinhas;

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
  int Precision() const { return precisao_; }   // p of numeric(p,s); 0 unconstrained
  int Scale() const { return escala_; }         // s of numeric(p,s)
  bool Calculated() const { return calculado_; } // set in OnCalcFields, never stored
  // Declared before opening (AdicionarCampo): keeps its type over the column's.
  bool Declarado() const { return declarado_; }

  // The component name a form gives the field (empty: none).
  QString Name;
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
  void Atribuir(const QVariant& v);
  TDataSet* ds_;
  QString nome_;
  TFieldType tipo_;
  int size_;
  int indice_ = 0;
  int precisao_ = 0, escala_ = 0;
  bool calculado_ = false;
  bool declarado_ = false;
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
  // A record is being edited or inserted.
  bool Editando() const { return state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert; }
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
  int RecordCount() const;                  // counts when not known yet
  bool IsEmpty() const;                     // never counts
  // A row exists at recNo (reading it when needed, never counting).
  bool TemLinha(int recNo) const;

  // Editing.
  bool Modified() const;
  // A field set since Append, Insert or Edit returned: what their handlers
  // set (AfterInsert's defaults, AfterEdit's) is the program's, not a change
  // the person made.
  bool AlteradoAposInicio() const;
  void CheckBrowseMode();                   // posts a pending change (or cancels an untouched insert)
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

  // A field set in OnCalcFields and never stored; kept across Close/Open.
  TField* AdicionarCampoCalculado(const QString& nome, TFieldType tipo, int size = 0);
  // A data field declared on a closed data set: when it opens, the column of
  // that name takes this field, with the type declared here instead of the
  // one the column's own type gives (a date column read as date and time,
  // a text read as a memo).  Opening raises CampoNaoEncontrado when the
  // result has no such column.  Kept across Close/Open.
  TField* AdicionarCampo(const QString& nome, TFieldType tipo, int size = 0);
  // Frees every field of a closed data set (declared, calculated and those
  // kept from an earlier opening); the next opening makes them anew.
  void RemoverCampos();
  // Reading another row without moving (for grids): recNo is 1-based.
  QVariant ValorNaLinha(int recNo, const TField* campo) const;
  QString TextoNaLinha(int recNo, const TField* campo) const;   // DisplayText

  // Rows fetched from the server since the data set was created.
  long long LinhasBuscadas() const;

  // What a grid shows: the rows as they stand, without counting (see
  // "Counting").  LinhasNaGrade: the rows known (the count once taken);
  // MaisLinhasNaGrade: more may follow, BuscarMaisLinhas reads them;
  // ContagemPendente: the count (or the positions) not taken yet, and
  // ContarLogo: cheap enough to take soon after the rows show (a table) —
  // RecordCount takes it, and posicoesMudaram tells the grids.
  int RecNoNaGrade() const;
  int LinhasNaGrade() const;
  bool MaisLinhasNaGrade() const;
  void BuscarMaisLinhas();
  bool ContagemPendente() const;
  bool ContarLogo() const;
  void SetRecNoNaGrade(int n);
  QVariant ValorNaLinhaDaGrade(int recNo, const TField* campo) const;
  QString TextoNaLinhaDaGrade(int recNo, const TField* campo) const;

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
  Evento OnPostError;   // the post failed after BeforePost; the error follows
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
  void atualizarRegistro();           // before a post: controls write their pending text
  // The positions were made exact (every one moved by deslocamento) or the
  // count became known: a grid reads its rows again.
  void posicoesMudaram(int deslocamento);

protected:
  // The subclass builds the fields (DefinirCampos) and the write target and
  // returns the row source for the current filter, range and order.
  virtual std::unique_ptr<FonteLinhas> CriarFonte() = 0;
  // Rebuilds the row source after a change of filter, range or order.
  void Reaplicar();
  int GravarRegistro();

public:
  // The implementation's private parts (dataset_impl.h).
  struct Impl;

protected:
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
  ~Tabela() override;
  Tipo TipoDataSet() const override { return Tipo::Tabela; }
  // Rows fetched per page (at least 2).
  int TamanhoPagina = 200;
  QString TableName() const { return tableName_; }
  void SetTableName(const QString& nome);

  struct IndexDef {
    QString Name;
    QString Fields;     // "a;b"
    bool Primary = false;
    bool Unique = false;
  };
  // From the catalogue (read once per table name), primary key first.
  std::vector<IndexDef> IndexDefs() const;

protected:
  std::unique_ptr<FonteLinhas> CriarFonte() override;

private:
  QString tableName_;
  mutable std::optional<std::vector<IndexDef>> indices_;
};

// SQL with :name parameters, always bound.  The SQL is a list of lines that
// callers may edit before opening.
class Consulta : public TDataSet {
  Q_OBJECT
public:
  explicit Consulta(QObject* owner = nullptr);
  ~Consulta() override;
  Tipo TipoDataSet() const override { return Tipo::Consulta; }

  QStringList SQL;
  void SetParam(const QString& nome, const QVariant& valor);
  QVariant Param(const QString& nome) const;
  QStringList ParamNames() const;           // in the order they appear
  long long ExecSQL();                       // rows affected
  // Why the open result cannot be written back whole: empty when every
  // column is a column of the one table it comes from and that table's
  // primary key is among them, so that each row posts by its key.
  QString MotivoNaoGravavel() const;

  struct Parametros;   // the values set, private to consulta.cpp

protected:
  std::unique_ptr<FonteLinhas> CriarFonte() override;

private:
  std::unique_ptr<Parametros> params_;
};
