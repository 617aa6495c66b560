#pragma once
// The receipt printer (an ESC/POS thermal printer), standing in for the
// vendor's library with the functions the program calls.  The bytes go to
// the destination opened by IniciaPorta: a print queue (sent as one raw job
// when the port closes), a printer device, or a file (the bytes appended).
#include <QByteArray>
#include <QString>

class ImpressoraRecibo {
public:
  // The model number only selects the command set; every model takes ESC/POS.
  int ConfiguraModeloImpressora(int modelo);
  // destino as ResolverDestinoImpressao takes it.  1 when the port is open,
  // 0 when the destination cannot be reached (no such queue or device, a
  // file in a folder that does not exist).
  int IniciaPorta(const QString& destino);
  // A text, in code page 850.
  int BematechTX(const QString& texto);
  // Raw command bytes.
  int ComandoTX(const QByteArray& comando);
  // 1: full cut, 0: partial cut; the paper is fed to the cutter first.
  int AcionaGuilhotina(int modo);
  // Delivers what was sent since IniciaPorta; 1 when it arrived.
  int FechaPorta();

  static QByteArray ComandoCorte(int modo);

private:
  QString destino_;
  QByteArray pendente_;
  bool aberta_ = false;
};
