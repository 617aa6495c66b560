#pragma once
// The central workstation of the cash import, played in the shared print
// folder: it takes the request the program left there and writes its answer
// beside it, as the real one does.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include "foundation/ini/cp1252.h"

inline void ResponderComoServidorCaixa(const QString& pasta, const QStringList& resposta, QByteArray& requisicao) {
  QFile prn(pasta + "/Req.prn");
  if (!prn.open(QIODevice::ReadOnly)) return;
  requisicao = prn.readAll();
  prn.close();
  prn.remove();
  QFile res(pasta + "/Req.res");
  ASSERT_TRUE(res.open(QIODevice::WriteOnly));
  for (const QString& l : resposta) res.write(Cp1252::CodificarSubstituindo(l) + "\r\n");
}
