#pragma once
// Running one statement on the connection: positional parameters always
// bound ($1, $2 ...) in text form, the result owned, failures raised as
// EDatabaseError with the server's SQLSTATE mapped to a type.
#include <QByteArrayView>
#include <QString>
#include <memory>

#include "foundation/db/valor.h"

class TConexao;
struct pg_result;

class ResultadoPg {
public:
  ResultadoPg() = default;
  explicit ResultadoPg(pg_result* r);
  pg_result* get() const { return r_.get(); }
  int Linhas() const;
  int Colunas() const;
  bool Nulo(int linha, int coluna) const;
  QString Texto(int linha, int coluna) const;   // UTF-8 decoded
  QByteArrayView Bytes(int linha, int coluna) const;   // as sent, not decoded
  // A whole number as the server wrote it, read without making a text of
  // it (for results of many rows); 0 when null.
  long long Inteiro(int linha, int coluna) const;
  Valor ValorEm(int linha, int coluna) const;
  long long Afetadas() const;                    // rows affected by the command
  QString Status() const;                        // command tag ("COMMIT", "ROLLBACK"...)

private:
  struct Liberar { void operator()(pg_result* r) const; };
  std::unique_ptr<pg_result, Liberar> r_;
};

ResultadoPg ExecutarPg(TConexao& c, const QString& sql, const std::vector<Valor>& parametros = {});
