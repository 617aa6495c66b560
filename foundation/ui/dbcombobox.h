#pragma once
// Data-aware combo boxes.
//
// TDBComboBox: the field holds the text typed or the item chosen (Items).
// A chosen item is written at once; typed text as TDBEdit writes it.  Not
// editable (setEditable(false)) it keeps to its items.
// TDBLookupComboBox: the items are the rows of ListSource's data set, shown
// by ListField; choosing one writes its KeyField value into the field.
#include <QComboBox>
#include <QString>

#include "foundation/ui/datalink.h"

class TDataSource;

class TDBComboBox : public QComboBox, public TControleDeCampo {
  Q_OBJECT
public:
  explicit TDBComboBox(QWidget* pai = nullptr);
  void SetItems(const QStringList& itens);

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  void Mostrar();
  void Gravar();
  void Escolhido(int indice);
};

class TDBLookupComboBox : public QComboBox, public TControleDeCampo {
  Q_OBJECT
public:
  explicit TDBLookupComboBox(QWidget* pai = nullptr);

  TDataSource* ListSource() const;
  void SetListSource(TDataSource* fonte);
  QString KeyField() const { return chave_; }
  void SetKeyField(const QString& campo);
  QString ListField() const { return lista_; }
  void SetListField(const QString& campo);
  // The key of the item shown; null when none.
  QVariant KeyValue() const;

private:
  void MontarLista();
  void Mostrar();
  void Gravar();
  void Escolhido(int indice);

  TDataLink* fonteLista_;
  QString chave_;
  QString lista_;
};
