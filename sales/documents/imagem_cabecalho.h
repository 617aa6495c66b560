#pragma once
// The header of a document as an edit found it, and the operation log of
// what the edit changed: one entry per field but the code whose value
// differs, with the former value.  A new document or a cancelled edit
// keeps no image and logs nothing.
#include <QMap>
#include <QString>

class TDataSet;

class ImagemCabecalho {
public:
  // Before the edit.
  void Guardar(const TDataSet& cabecalho);
  void Esquecer() { campos_.clear(); }
  // After the post: under tabela, the note nota followed by the former value.
  void Registrar(const TDataSet& cabecalho, const QString& tabela, const QString& nota);

private:
  QMap<QString, QString> campos_;
};
