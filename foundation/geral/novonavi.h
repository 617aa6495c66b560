#pragma once
// The record navigator of the register forms (`nav`): ten speed buttons and
// a panel that shows the state of the data set.
//
//   fFirst fPrior [fRecord] fNext fLast fInsert fEdit fPost fCancel fDelete fFind
//
// The buttons follow the data set at once (through a data link): closed
// "Inativo", nothing enabled; browsing "Consulta", the moves except those
// that lead nowhere from the first/last record, Insert, Edit, Delete, Find;
// editing "Alteração", everything but Edit and Delete; inserting "Inserção",
// Insert, Post, Cancel and Find.  No data set counts as closed.
//
// Every move, and Post, first posts a pending edit or insertion.  Insert,
// Edit and Delete ask the user's rights first (PermiteIncluir, PermiteAlterar,
// PermiteExcluir, which say "Acesso Negado" when they refuse) for the key of
// the form that holds the navigator: the first form up the parents whose
// class derives directly from TForm (a template's form, when the form
// derives from one), else the nearest form.  That is why the navigator lives
// here, beside the permission checks, and not with the data-aware controls.
// Delete asks "Confirma Exclusão?"; a data set with a field `ativo` keeps the
// record and marks it inactive (false, or 0), any other loses it.  A new
// record is never stored by a delete: while inserting, Delete drops it, and
// an empty data set refuses with the data set's own error.
// DeleteOnClickAlternativo, when set, replaces the whole delete.
// Find hands the form an F6 press, as the keyboard would (its menu's find
// entry, or its key handlers).
// A detail data set edited with the record (a grid of the record's rows,
// AcompanharDetalhe) joins it: while one of its rows is pending, Post and
// Cancel are enabled and act on that row first, and every move posts it.
#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <functional>

class QLabel;
class QToolButton;
class TDataLink;
class TDataSet;
class TDataSource;

class tNavigatorNew : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString FirstField READ FirstField WRITE SetFirstField)   // set by the form descriptions
public:
  explicit tNavigatorNew(QWidget* pai = nullptr);
  ~tNavigatorNew() override;

  TDataSet* DataSet() const;
  void SetDataSet(TDataSet* ds);
  // The field whose control gets the focus after an insert (a name of a
  // field of DataSet(), so a reopened data set keeps it).
  QString FirstField() const { return firstField_; }
  void SetFirstField(const QString& campo) { firstField_ = campo; }
  // Focuses the visible, enabled data-aware control of the form bound to
  // FirstField; false when there is none.  trazerPainel: a list view hiding
  // the control gives way to the record panel, so what is typed shows.
  bool FocarPrimeiroCampo(bool trazerPainel = false);

  QStringList Hints;                           // kept, not used
  // The rights key when the form's own is not the one (empty: the form's).
  QString ChavePropria;
  std::function<void()> DeleteOnClickAlternativo;
  void AcompanharDetalhe(TDataSet* detalhe);

  // What the buttons do.
  void First();
  void Prior();
  void Next();
  void Last();
  void Insert();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  void Find();

  QSize sizeHint() const override;

protected:
  void resizeEvent(QResizeEvent* e) override;

private:
  QToolButton* Botao(const char* nome, int esquerda, const QString& texto, int tamanho, const QColor& cor,
                     const QString& dica, void (tNavigatorNew::*acao)());
  void Mover(void (TDataSet::*mover)());
  void PostarPendente();
  void Atualizar();
  bool Editando() const;
  bool DetalhePendente() const;
  QString ChaveDireitos() const;

  TDataSource* fonte_;
  TDataLink* link_;
  QString firstField_;
  QToolButton *fFirst_, *fPrior_, *fNext_, *fLast_, *fInsert_, *fEdit_, *fPost_, *fCancel_, *fDelete_, *fFind_;
  QLabel* fRecord_;
  QList<QPointer<TDataSet>> detalhes_;
};
