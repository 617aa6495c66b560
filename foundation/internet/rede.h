#pragma once
// The workstation's network: whether it is on line and the SNTP clock.
// Both are a seam that start-up fills with the platform's
// (platform/rede_qt.h); with nothing installed the workstation is off line
// and no time server answers.
#include <QDateTime>
#include <QString>

class ServicosRede {
public:
  virtual ~ServicosRede() = default;
  // The system reports a connection (or, without such a report, a network
  // interface other than loopback is up).
  virtual bool Conectado() = 0;
  // One SNTP exchange with the server; false when no valid answer came
  // within esperaMs.
  virtual bool HoraSntp(const QString& host, int porta, int esperaMs, QDateTime& hora) = 0;
};

ServicosRede& ServicosRedeAtuais();
// Installs s (not owned) and returns the previous one; nullptr: none.
ServicosRede* InstalarServicosRede(ServicosRede* s);

bool ConectadoInternet();

// The date and time from the SNTP server ("host" or "host:porta", port 123
// by default), waiting at most 500 ms; the local clock (Relogio) when the
// workstation is off line or the server does not answer.
QDateTime DataHoraInternet(const QString& servidor);
