#pragma once
// Where a label stream goes, a sheet at a time.  A print queue gets one raw
// job per sheet and a printer device is written as each sheet is done; a
// file is written whole when the run ends (temporary name, then rename), so
// a run that fails leaves no partial file.  Every failure raises EArquivo.
#include <QByteArray>
#include <QString>

#include "platform/destino_impressao.h"

class SaidaEtiquetas {
public:
  SaidaEtiquetas(DestinoImpressao destino, QString titulo);
  // A finished sheet.
  void Folha(const QByteArray& bytes);
  // The run ended: a file is written now.
  void Concluir();

private:
  DestinoImpressao destino_;
  QString titulo_;
  QByteArray arquivo_;
};
