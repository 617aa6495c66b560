#pragma once
// tOrder: the ORDER BY chooser of report forms.  A check-list box whose
// items are "field|caption" texts shown by their caption; the person
// arranges them with the up and down buttons beside the list.  OrdemSql
// writes them as an order by clause, one line per field.  The label
// "Ordem:" and the buttons live on the list's parent and follow the list.
//
// The field parts are the form's own texts; each must still read as a
// column (name, table.name, or a position), optionally followed by asc or
// desc, or it is left out of the clause, so nothing else ever reaches the
// SQL.
#include <QListWidget>
#include <QStringList>

class QLabel;
class QToolButton;

class tOrder : public QListWidget {
  Q_OBJECT
  Q_PROPERTY(QStringList Items READ Itens WRITE SetItens)
public:
  explicit tOrder(QWidget* pai = nullptr);

  void AdicionarItem(const QString& campoELegenda);   // "codcli|Cliente"
  QStringList Itens() const;                           // the "field|caption" texts in order
  void SetItens(const QStringList& itens);
  // The tick mark of item i (which takes no part in the clause).
  bool Checked(int i) const;
  void SetChecked(int i, bool marcado);

  void MoverParaCima();
  void MoverParaBaixo();
  // "order by", CR LF, then each field (the first as is, the others after
  // ","), each line ending in CR LF; empty without items.
  QString OrdemSql() const;

  QLabel* Rotulo() const { return fLabel; }
  QToolButton* BotaoCima() const { return fsbUp; }
  QToolButton* BotaoBaixo() const { return fsbDown; }

  // Whether a field part may enter the clause.
  static bool CampoDeOrdemValido(const QString& campo);

protected:
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool event(QEvent* e) override;

private:
  void Mover(int passo);
  void Posicionar();
  void AdotarPai();

  QLabel* fLabel;
  QToolButton* fsbDown;
  QToolButton* fsbUp;
};
