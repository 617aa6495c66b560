#pragma once
// A fresh database for each test, cloned from the template "modelo_teste" of
// the private cluster that test.sh starts (PGTEST_HOST, PGTEST_PORT).  The
// global Conexao points at it during the test.
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

class TConexao;

class BancoTeste : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A second, independent connection to the same database (another
  // workstation); named so that lock messages can name it.
  std::unique_ptr<TConexao> OutraConexao(const QString& nomeAplicacao = "OUTRA-usuario2");
  // Runs SQL on a side connection of its own, outside the test's transaction.
  void Executar(const QString& sql);

  // The first column of the first row of sql on the test's connection; an
  // invalid QVariant for none.
  QVariant Valor(const QString& sql);
  QString Texto(const QString& sql) { return Valor(sql).toString(); }
  int Contar(const QString& sql) { return Valor(sql).toInt(); }

  QString nomeBanco;
  TConexao* conexao = nullptr;

private:
  std::unique_ptr<TConexao> propria_;
};

// Connection parameters of the test cluster for a given database.
struct ParametrosConexao;
ParametrosConexao ParametrosTeste(const QString& banco);
