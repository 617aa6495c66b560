#include "reports/engine/recibo.h"

#include "foundation/relogio.h"
#include "platform/impressora_recibo.h"

void EntregarImpressoraRecibo(const QString& destino) {
  ImpressoraRecibo recibo;
  recibo.ConfiguraModeloImpressora(7);
  // The port may still be busy with the text just sent: up to 100 tries.
  bool aberta = false;
  for (int tentativa = 0; tentativa < 100 && !aberta; ++tentativa) {
    Relogio::Dormir(100);
    aberta = recibo.IniciaPorta(destino) == 1;
  }
  recibo.BematechTX(QStringLiteral("."));
  // The cut goes before the port is closed, so that it reaches the printer.
  recibo.AcionaGuilhotina(1);
  recibo.FechaPorta();
}
