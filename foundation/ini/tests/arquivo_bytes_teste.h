#pragma once
// For tests that compare one file of a temporary program folder byte for
// byte: the fixture over the file, and the row of a table of write cases
// (the bytes before, what is done to the T opened over the file, the bytes
// after).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <gtest/gtest.h>

#include "foundation/ini/tests/bytes_arquivo.h"
#include "testsupport/pasta_teste.h"

class ArquivoBytesTeste : public ::testing::Test {
protected:
  // relativo: the file under the program folder, e.g. "ini/teste.ini".
  explicit ArquivoBytesTeste(const char* relativo) : relativo_(QString::fromLatin1(relativo)) {}

  QString Arq() const { return pasta.Arquivo(relativo_); }
  void Gravar(const QByteArray& bytes) const { EscreverBytes(Arq(), bytes); }
  QByteArray Conteudo() const { return LerBytes(Arq()); }
  // The file as a case starts it: these bytes, or no file at all for none.
  void Preparar(const QByteArray& antes) const {
    if (antes.isEmpty())
      QFile::remove(Arq());
    else
      Gravar(antes);
  }

  PastaTeste pasta;

private:
  QString relativo_;
};

template <class T>
struct CasoEscrita {
  const char* nome;
  QByteArray antes;
  std::function<void(T&)> operacao;
  QByteArray depois;
};
