#pragma once
// The two lookups under every code conversion of the fiscal documents.  A
// table is a constant, ordered list of (code, value) pairs; a value may stand
// in two pairs and a code in two pairs, and the later pair wins.  The empty
// code is a legal code (an optional field left out).
#include <QString>
#include <QStringView>
#include <cstddef>
#include <span>

template <typename E>
struct ParCodigo {
  const char* codigo;  // ASCII, except in the printable description tables
  E valor;
};

// Equal ignoring the case of the ASCII letters (every code is ASCII; no
// locale rules).  Nothing is trimmed.
bool CodigoIgual(QStringView texto, const char* codigo);

// The code of the last pair holding valor; the empty text when none does.
template <typename E>
QString BuscarTextoPorEnumerado(E valor, std::span<const ParCodigo<E>> tabela) {
  const char* achado = "";
  for (const ParCodigo<E>& par : tabela)
    if (par.valor == valor) achado = par.codigo;
  return QString::fromUtf8(achado);
}

// The value of the last pair whose code equals texto (ok true); when none
// does, ok is false and the answer is the value of the table's first pair.
template <typename E>
E BuscarEnumeradoPorTexto(bool& ok, QStringView texto, std::span<const ParCodigo<E>> tabela) {
  ok = false;
  E achado = tabela.front().valor;
  for (const ParCodigo<E>& par : tabela)
    if (CodigoIgual(texto, par.codigo)) {
      achado = par.valor;
      ok = true;
    }
  return achado;
}

template <typename E, std::size_t N>
QString BuscarTextoPorEnumerado(E valor, const ParCodigo<E> (&tabela)[N]) {
  return BuscarTextoPorEnumerado(valor, std::span<const ParCodigo<E>>(tabela));
}

template <typename E, std::size_t N>
E BuscarEnumeradoPorTexto(bool& ok, QStringView texto, const ParCodigo<E> (&tabela)[N]) {
  return BuscarEnumeradoPorTexto(ok, texto, std::span<const ParCodigo<E>>(tabela));
}

// The conversion pair NomeToStr / StrToNome of an enumeration over one table
// (both directions read the same pairs).
#define DEFINIR_CONVERSAO(Nome, Tipo, Tabela)                                                      \
  QString Nome##ToStr(Tipo valor) { return BuscarTextoPorEnumerado(valor, Tabela); }               \
  Tipo StrTo##Nome(bool& ok, QStringView texto) { return BuscarEnumeradoPorTexto(ok, texto, Tabela); }
