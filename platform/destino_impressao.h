#pragma once
// Where raw printer bytes go: a print queue of the print system, a printer
// device, or a file.  The old port names stand for the devices: "LPT1" (or
// "LPT1:") is /dev/lp0, "COM1" is /dev/ttyS0.
#include <QString>

struct DestinoImpressao {
  enum Tipo { Fila, Dispositivo, Arquivo };
  Tipo tipo = Arquivo;
  QString caminho;   // the queue's name, the device, or the resolved file path
};

DestinoImpressao ResolverDestinoImpressao(const QString& destino);

// Whether raw bytes could go there now: a queue is installed, a device can
// be written, a file's folder exists (and an existing file can be written).
// Nothing is opened or emptied.
bool DestinoImpressaoDisponivel(const DestinoImpressao& destino);
