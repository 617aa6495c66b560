#pragma once
// A temporary program folder laid out as run.sh lays it: the shipped INI files
// under ini/, the pictures under figuras/, the IBGE city files under
// MunIBGE/, the service-note tables under NFSe/ArqIni/ and the folders of
// resources/pastas.txt.  PastaSistema points at it during the test.
#include <QString>
#include <QTemporaryDir>
#include <memory>

class PastaTeste {
public:
  PastaTeste();
  ~PastaTeste();
  QString Caminho() const;                   // the folder, without a trailing "/"
  QString Arquivo(const QString& relativo) const;  // Caminho() + "/" + relativo
  static QString Fontes();                   // the source tree (for fixtures)

private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString pastaAnterior_;                    // PastaSistema before the fixture
};
