#pragma once
// Data-aware grid: a QTableView over TDBGridModelo.  Columns are the data
// set's visible fields, titled by DisplayLabel and DisplayWidth characters
// wide.  The current row follows the data set's record both ways: moving
// the data set moves the grid, choosing a row moves the data set (posting a
// pending edit, as any move does).  Typing into a cell edits the record when
// the data source allows it and writes the field; a post made elsewhere (a
// button that takes no focus) first writes what the open cell holds.  When
// the data set's positions move (counted after a search), the rows on the
// screen stay.
#include <QStringList>
#include <QTableView>

class TDataSource;
class TDBGridModelo;
class TField;

class TDBGrid : public QTableView {
  Q_OBJECT
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)   // set by the form descriptions
public:
  explicit TDBGrid(QWidget* pai = nullptr);

  TDataSource* DataSource() const;
  void SetDataSource(TDataSource* fonte);
  bool ReadOnly() const;
  void SetReadOnly(bool r);
  TDBGridModelo* Modelo() const { return modelo_; }
  // The field of the current column; nullptr without one.
  TField* SelectedField() const;
  // The model column of a field (any case); -1 when the grid has none.
  int ColunaDoCampo(const QString& campo) const;
  // Lays the columns out from the left in the order of the field names
  // given (names the grid does not show are skipped; the other columns
  // follow in field order).
  void OrdenarColunas(const QStringList& campos);

protected:
  void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;

private:
  void AjustarColunas();
  void GravarEdicaoAberta();
  void SeguirDataSet(int linha);
  void ManterTopo(int deslocamento);

  TDBGridModelo* modelo_;
  bool seguindo_ = false;
  int topo_ = -1;   // the first row on the screen before the rows were read again
};
