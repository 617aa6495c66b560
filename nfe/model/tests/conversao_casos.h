#pragma once
// Tables of cases for the code conversions: each pair is checked in the
// direction named, and a text that is no code falls back as the table says.
#include <gtest/gtest.h>

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <string>

namespace {
template <typename E>
struct ParEsperado {
  E valor;
  const char* codigo;
};

template <typename E>
void ConferirEscrita(QString (*escrever)(E), std::initializer_list<ParEsperado<E>> pares) {
  for (const ParEsperado<E>& p : pares)
    EXPECT_EQ(escrever(p.valor).toStdString(), std::string(p.codigo)) << "valor " << static_cast<int>(p.valor);
  // A corrupt ordinal has no code.
  EXPECT_EQ(escrever(static_cast<E>(250)).toStdString(), "");
}

template <typename E>
void ConferirLeitura(E (*ler)(bool&, QStringView), std::initializer_list<ParEsperado<E>> pares) {
  for (const ParEsperado<E>& p : pares) {
    bool ok = false;
    EXPECT_EQ(static_cast<int>(ler(ok, QString::fromUtf8(p.codigo))), static_cast<int>(p.valor)) << p.codigo;
    EXPECT_TRUE(ok) << p.codigo;
  }
}

// Both directions over one symmetric table.
template <typename E>
void ConferirIdaVolta(QString (*escrever)(E), E (*ler)(bool&, QStringView),
                      std::initializer_list<ParEsperado<E>> pares) {
  ConferirEscrita(escrever, pares);
  ConferirLeitura(ler, pares);
}

// A text that is no code: ok false and the given value.
template <typename E>
void ConferirSemCodigo(E (*ler)(bool&, QStringView), const char* texto, E esperado) {
  bool ok = true;
  EXPECT_EQ(static_cast<int>(ler(ok, QString::fromUtf8(texto))), static_cast<int>(esperado)) << "'" << texto << "'";
  EXPECT_FALSE(ok) << "'" << texto << "'";
}
}  // namespace
