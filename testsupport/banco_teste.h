#pragma once
// A fresh database for each test, cloned from a template of the private
// cluster that test.sh starts (PGTEST_HOST, PGTEST_PORT): "modelo_teste",
// which holds the whole shipped schema (the dictionary parts merged and
// checked as at start-up), or, for a test that says so, the empty
// "modelo_vazio".  The global Conexao points at it during the test; the
// database is dropped after the test, while the next one runs.
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

class TConexao;

class BancoTeste : public ::testing::Test {
protected:
  enum class Modelo { Esquema, Vazio };
  explicit BancoTeste(Modelo modelo = Modelo::Esquema);
  ~BancoTeste() override;

  void SetUp() override;
  void TearDown() override;

  // A second, independent connection to the same database (another
  // workstation); named so that lock messages can name it.
  std::unique_ptr<TConexao> OutraConexao(const QString& nomeAplicacao = "OUTRA-usuario2");
  // Runs SQL on a side connection of its own, outside the test's transaction.
  void Executar(const QString& sql);
  // Runs SQL as another program on another workstation would: a connection
  // of its own below the data-set layer, which this program hears nothing of.
  void ExecutarEmOutroPrograma(const QString& sql);

  // The first column of the first row of sql on the test's connection; an
  // invalid QVariant for none.
  QVariant Valor(const QString& sql);
  QString Texto(const QString& sql) { return Valor(sql).toString(); }
  int Contar(const QString& sql) { return Valor(sql).toInt(); }
  // A right's default in the catalogue (1 granted, 0 not), read again at its
  // next check.
  void MudarDireito(const QString& chave, int valor);

  QString nomeBanco;
  TConexao* conexao = nullptr;

private:
  Modelo modelo_;
  std::unique_ptr<TConexao> propria_;
};

// For a test that needs a database without any table (the schema check
// itself, fixtures that declare tables of the shipped schema their own way).
class BancoTesteVazio : public BancoTeste {
protected:
  BancoTesteVazio() : BancoTeste(Modelo::Vazio) {}
};

// Connection parameters of the test cluster for a given database.
struct ParametrosConexao;
ParametrosConexao ParametrosTeste(const QString& banco);

// Waits for the drops of the program's test databases; false (and the
// errors on stderr) when one failed.  The test main calls it at the end.
bool ConcluirBancosTeste();
