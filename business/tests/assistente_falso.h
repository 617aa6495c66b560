#pragma once
// What the scripted stand-ins of the payment and receipt assistants share:
// components made by name, grid rows typed as ";"-separated cells, texts
// and radio choices set as a user would.
#include <QAbstractButton>
#include <QStringList>
#include <QTableWidget>

#include "foundation/ui/form.h"

class AssistenteFalsoBase : public TForm {
public:
  explicit AssistenteFalsoBase(QWidget* dono = nullptr) : TForm(dono) {}

  // One more row of the grid, its cells from celulas.
  static void Linha(QTableWidget* g, const QString& celulas) {
    const int i = g->rowCount();
    g->setRowCount(i + 1);
    const QStringList c = celulas.split(u';');
    for (int k = 0; k < c.size(); ++k) g->setItem(i, k, new QTableWidgetItem(c[k]));
  }
  void Texto(const char* nome, const QString& t) { findChild<QObject*>(nome)->setProperty("text", t); }
  void Marcar(const char* nome) { findChild<QAbstractButton*>(nome)->setChecked(true); }

protected:
  template <class T>
  T* Criar(const char* nome) {
    T* w = new T(this);
    w->setObjectName(nome);
    return w;
  }
};
