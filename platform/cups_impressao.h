#pragma once
// The print system of the workstation through CUPS: the queues, their state,
// cancelling jobs and raw jobs.  Every call connects to the server with a
// short timeout, so a missing server gives a clear answer instead of a hang.
#include <QString>

#include "foundation/impressao/impressoras.h"

class SistemaImpressaoCups : public SistemaImpressao {
public:
  // servidor: a host name, "host:port" or a socket path; empty: the one
  // CUPS is configured with (CUPS_SERVER, client.conf, the local socket).
  explicit SistemaImpressaoCups(QString servidor = {}, int esperaMs = 3000);

  QStringList Impressoras() override;
  QString ImpressoraPadrao() override;
  QString Driver(const QString& impressora) override;
  QString Compartilhamento(const QString& impressora) override;
  bool LerEstado(const QString& impressora, EstadoImpressora& estado, QString& erro) override;
  bool LimparFila(const QString& impressora) override;
  bool EnviarBruto(const QString& impressora, const QByteArray& dados, const QString& titulo,
                   QString& erro) override;

  // The program's status value of a CUPS printer state (3 idle, 4
  // processing, 5 stopped) and its state reasons.
  static int StatusDe(int estadoCups, const QStringList& motivos);

private:
  QString servidor_;
  int esperaMs_;
};

// Installs the CUPS print system for the rest of the run (start-up).
void InstalarImpressaoCups();
