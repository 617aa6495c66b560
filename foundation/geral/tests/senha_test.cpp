// The stored form of a password.
#include <gtest/gtest.h>

#include "foundation/geral/senha.h"

TEST(Senha, HashConfereSoComASenhaCertaESalNovoACadaVez) {
  const QString h = GerarHashSenha("d'ana é");
  EXPECT_TRUE(h.startsWith("pbkdf2-sha256$100000$"));
  EXPECT_TRUE(ConferirHashSenha(h, "d'ana é"));
  EXPECT_FALSE(ConferirHashSenha(h, "d'ana e"));
  EXPECT_FALSE(ConferirHashSenha(h, ""));
  EXPECT_NE(GerarHashSenha("x"), GerarHashSenha("x"));
}

TEST(Senha, TextoQueNaoEHashNuncaConfere) {
  for (const QString& t : {QString(), QString("abc"), QString("abc$abc"), QString("md5$1$AAAA$AAAA"),
                           QString("pbkdf2-sha256$0$AAAA$AAAA"), QString("pbkdf2-sha256$10$$")})
    EXPECT_FALSE(ConferirHashSenha(t, "abc")) << t.toStdString();
}

TEST(Senha, EsperaCresceAteMeioMinuto) {
  const int esperado[] = {0, 0, 0, 1000, 2000, 4000, 8000, 16000, 30000, 30000};
  for (int n = 0; n < 10; ++n) EXPECT_EQ(EsperaAposFalhas(n), esperado[n]) << n;
  EXPECT_EQ(EsperaAposFalhas(1000), 30000);
}
