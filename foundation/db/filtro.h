#pragma once
// Filters in the platform's syntax: comparisons of a field with a literal
// (= <> < > <= >=), IS NULL / IS NOT NULL, AND, OR, NOT and parentheses;
// numbers, 'quoted strings' ('' inside is one quote), TRUE, FALSE and NULL
// ("campo = null" is IS NULL).  As in SQL, a comparison with a NULL value
// fails: "x <> 1" leaves out rows where x is NULL.  Field names are checked against the data
// set's fields.  A filter becomes either a WHERE fragment with bound values
// (Tabela) or a test of fetched rows (Consulta); literal text is never put
// into SQL.
#include <QString>
#include <functional>
#include <memory>

#include "foundation/db/comando_sql.h"
#include "foundation/db/valor.h"

class TField;

class Filtro {
public:
  // Raises EDatabaseError when the text cannot be read or names an unknown
  // field; campo() returns nullptr for an unknown name.
  static Filtro Compilar(const QString& texto, const std::function<const TField*(const QString&)>& campo);

  Filtro();
  Filtro(Filtro&&) noexcept;
  Filtro& operator=(Filtro&&) noexcept;
  ~Filtro();

  bool Vazio() const { return !raiz_; }
  // The condition as SQL; coluna(i) gives the quoted column of field index i.
  QString Sql(ComandoSql& cmd, const std::function<QString(int)>& coluna) const;
  // Whether a row passes (three-valued: a comparison with NULL fails).
  bool Avaliar(const Linha& linha) const;

  struct No;

private:
  std::unique_ptr<No> raiz_;
};
