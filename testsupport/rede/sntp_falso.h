#pragma once
// An SNTP server of a test on 127.0.0.1: every request is answered, as a
// stratum-1 server, with the time it was given.
#include <QDateTime>
#include <QString>
#include <atomic>

#include "testsupport/rede/servidor_falso.h"

class SntpFalso {
public:
  explicit SntpFalso(QDateTime hora);
  QString Servidor() const;   // "127.0.0.1:<port>"
  int Pedidos() const { return pedidos_; }

private:
  QDateTime hora_;
  std::atomic<int> pedidos_{0};
  quint16 porta_ = 0;
  FioServidor fio_;   // last: stopped first
};
