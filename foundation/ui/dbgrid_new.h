#pragma once
// The data grid whose rows can be ticked.
//
// Two ways of keeping the ticks:
//   - field mode: the data set's first field is a Boolean named "Sel" (any
//     case); ticking a row edits it, sets Sel and posts;
//   - list mode: the grid has the tick column SEL (SetColunaSel) and the
//     data set has no such field; the ticked rows are those whose
//     FieldNameForList value is in the grid's own value list.
// Space inverts the current row; a click in the SEL column does the same
// when the grid does not allow editing.  The grid's menu "Editar" ticks,
// unticks or inverts every row (SelectAll with 1, 0, -1).  In field mode the
// grid keeps the count of ticked rows and the sum of ValRegSelCam over them
// and shows both in the linked edits; these are running totals that only
// ticking changes, so a caller that reloads the data set sets them itself.
// GetFieldValueList gives the ticked rows' FieldNameForList values joined by
// SeparatedFieldNameList (a tab by default).
//
// The column order is the grid's (the data set's fields keep their order):
// GetColsOrder/SetColsOrder read and set it as a comma list of field names,
// and it survives reloads of the data set.
#include <QColor>
#include <QStringList>
#include <functional>

#include "foundation/decimal.h"
#include "foundation/ui/dbgrid.h"

class QAction;
class QLineEdit;
class QMenu;
class QMouseEvent;
class TDataSet;

class tDbGridNew : public TDBGrid {
  Q_OBJECT
public:
  explicit tDbGridNew(QWidget* pai = nullptr);

  // The linked edits (not owned); nullptr: none.
  QLineEdit* eQuaRegSel() const { return feQuaRegSel; }
  void SeteQuaRegSel(QLineEdit* e);
  QLineEdit* eValRegSelVal() const { return feValRegSelVal; }
  void SeteValRegSelVal(QLineEdit* e);
  // The field summed over the ticked rows (empty: none).
  QString ValRegSelCam() const { return fValRegSelCam; }
  void SetValRegSelCam(const QString& campo) { fValRegSelCam = campo; }

  int QuaRegSel() const { return fQuaRegSel; }
  void SetQuaRegSel(int n);                  // also writes eQuaRegSel
  Decimal ValRegSelVal() const { return fValRegSelVal; }
  void SetValRegSelVal(const Decimal& v);    // also writes eValRegSelVal

  QString FieldNameForList() const { return fFieldNameForList; }
  void SetFieldNameForList(const QString& campo) { fFieldNameForList = campo; }
  QChar SeparatedFieldNameList() const { return fSeparatedFieldNameList; }
  void SetSeparatedFieldNameList(QChar c) { fSeparatedFieldNameList = c; }
  // May a ticked row (the data set stands on it) be returned?
  std::function<bool()> ValidateSelection;

  // The grid was designed with the tick column SEL as its first column.
  bool ColunaSel() const { return colunaSel_; }
  void SetColunaSel(bool c);
  bool ModoCampo() const;                    // the data set's first field is a Boolean "Sel"
  bool ModoLista() const;                    // tick column SEL without such a field
  // The column shows the ticks: the SEL column, in field or list mode.
  bool ColunaDeMarcas(int coluna) const;
  // The ticked values of list mode.
  const QStringList& ValoresMarcados() const { return fFieldValueList; }

  // Ticks (1), unticks (0) or inverts (-1) the current row.
  void Marcar(int op);
  void SelectAll(int op);
  QString GetFieldValueList();
  QString GetColsOrder();
  void SetColsOrder(const QString& campos);
  // Whether a row (0-based, as shown) is ticked.
  bool LinhaMarcada(int linha) const;

  // The popup menu: the grid's own (with "Editar") or the one assigned,
  // which receives "Editar" when it has no item of that name.
  QMenu* PopupMenu() const { return menuAtual_; }
  void SetPopupMenu(QMenu* menu);
  QMenu* MenuEditar() const { return vtMenIteEdi; }

  // The text colour of a row (0-based, as shown); an invalid colour, or no
  // function, keeps the palette's.
  std::function<QColor(int linha)> CorTextoLinha;

  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnMouseMove;

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

private:
  TDataSet* DataSetAtivo() const;
  bool PermiteEdicao() const;
  void MarcarCampo(TDataSet& ds, int op);
  void MarcarLista(TDataSet& ds, int op);
  void AtualizarEdicoes();
  void ReaplicarOrdem();
  void GuardarOrdemVisual();
  QStringList NomesVisuais() const;
  void CriarMenu();

  QMenu* fMenu;
  QMenu* vtMenIteEdi;
  QMenu* menuAtual_;
  QStringList fFieldValueList;
  int fQuaRegSel = 0;
  QLineEdit* feQuaRegSel = nullptr;
  Decimal fValRegSelVal;
  QString fValRegSelCam;
  QLineEdit* feValRegSelVal = nullptr;
  QString fFieldNameForList;
  QChar fSeparatedFieldNameList = QChar(9);
  bool colunaSel_ = false;
  QStringList ordem_;        // the column order asked for, reapplied after reloads
  bool ordenando_ = false;
};

// The sum as the linked edit shows it: "%n", or "%<w>n" (blanks on the left
// up to w characters) when the edit's width minus 6 is a multiple of 10,
// w = (width - 6) / 10.
QString TextoSomaMarcados(const Decimal& valor, int larguraEdicao);
