#pragma once
// The plain radio group: a captioned box with one radio button per item,
// laid out in Columns columns (filled column by column).  ItemIndex is the
// chosen item, -1 for none.
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
  Q_OBJECT
public:
  explicit TRadioGroup(QWidget* pai = nullptr);

  QStringList Items() const { return itens_; }
  void SetItems(const QStringList& itens);
  int Columns() const { return colunas_; }
  void SetColumns(int n);

  int ItemIndex() const;
  // An index outside the items chooses none.
  void SetItemIndex(int indice);
  QRadioButton* Botao(int indice) const;

private:
  void Montar();

  QStringList itens_;
  int colunas_ = 1;
  QButtonGroup* grupo_;
  std::vector<QRadioButton*> botoes_;
};
