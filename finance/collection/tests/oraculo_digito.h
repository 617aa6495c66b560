#pragma once
// The our-number check digits compared with the independent Python rule:
// one input line per case ("bank;...;agency;..."), our digits in the same
// order; at most five differences are listed.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "testsupport/pasta_teste.h"

inline void CompararComOraculoDigito(const QStringList& linhas, const QStringList& nossos) {
  QProcess script;
  script.start(QStringLiteral("python3"),
               {PastaTeste::Fontes() + "/finance/collection/tests/oracles/digito_nosso_numero.py"});
  ASSERT_TRUE(script.waitForStarted());
  script.write((linhas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  script.closeWriteChannel();
  ASSERT_TRUE(script.waitForFinished(60000));
  ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
  const QStringList deles = QString::fromUtf8(script.readAllStandardOutput()).split(QLatin1Char('\n'));
  ASSERT_GE(deles.size(), linhas.size());
  int diferentes = 0;
  for (int i = 0; i < linhas.size(); ++i)
    if (deles[i] != nossos[i] && ++diferentes <= 5)
      ADD_FAILURE() << linhas[i].toStdString() << ": nosso " << nossos[i].toStdString() << ", roteiro "
                    << deles[i].toStdString();
  EXPECT_EQ(diferentes, 0);
}
