#pragma once
// Data-aware radio group: one button per item, laid out in Columns columns
// (filled column by column).  The field holds the chosen item's entry of
// Values, or its caption when Values has no entry for it; a field matching no
// item leaves every button off.  A click writes at once.
#include <QGroupBox>
#include <QStringList>
#include <vector>

#include "foundation/ui/datalink.h"

class QAbstractButton;

class TDBRadioGroup : public QGroupBox, public TControleDeCampo {
  Q_OBJECT
public:
  explicit TDBRadioGroup(QWidget* pai = nullptr);

  QStringList Items() const { return itens_; }
  void SetItems(const QStringList& itens);
  QStringList Values;
  int Columns() const { return colunas_; }
  void SetColumns(int n);

  int ItemIndex() const;                // -1 when none is on
  QString Valor(int indice) const;      // what item indice writes
  QAbstractButton* Botao(int indice) const;

  // A button asks to be chosen (its click); false when it may not.
  bool Escolher(int indice);

private:
  void Montar();
  void Mostrar();

  QStringList itens_;
  int colunas_ = 1;
  std::vector<QAbstractButton*> botoes_;
};
