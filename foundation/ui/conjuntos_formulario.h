#pragma once
// The data sets and sources a form builds in code, named as its widgets
// and handlers find them.
#include <QObject>
#include <type_traits>

#include "foundation/db/dataset.h"
#include "foundation/ui/datasource.h"

// A query or table owned by the form; a table is opened on `tabela`.
template <class T>
T* CriarConjuntoFormulario(QObject* dono, const char* nome, const char* tabela = nullptr) {
  auto* ds = new T(dono);
  ds->setObjectName(QLatin1String(nome));
  if constexpr (std::is_same_v<T, Tabela>) ds->SetTableName(QLatin1String(tabela));
  return ds;
}

// The source of a data set, owned by the form.
inline TDataSource* CriarFonteFormulario(QObject* dono, const char* nome, TDataSet* ds) {
  auto* f = new TDataSource(dono);
  f->setObjectName(QLatin1String(nome));
  f->SetDataSet(ds);
  return f;
}
