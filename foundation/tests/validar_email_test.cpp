// The check of an e-mail address typed into a register.
#include <gtest/gtest.h>

#include "foundation/internet/email.h"

TEST(ValidarEmail, Casos) {
  const struct {
    const char* endereco;
    bool valido;
  } casos[] = {
      {"", true},
      {"   ", true},
      {"joao.silva@empresa.com.br", true},
      {"joão@empresa.com.br", true},          // ã is not refused
      {"joao silva@empresa.com", true},       // blanks are not checked
      {"a.b.@empresa.com", true},             // the second "." before "@"
      {"vendas@comercial.com.br", true},      // a domain that only begins with "com"
      {"a@comcast.net", true},
      {"a@com.br", false},                    // the domain is "com" itself
      {"a@b@c.com", false},
      {"a@.empresa.com", false},
      {"a.@empresa.com", false},              // the first "." right before "@"
      {"a@_empresa.com", false},
      {"a@-empresa.com", false},
      {"a-@empresa.com", false},
      {"a..b@empresa.com", false},
      {".a@empresa.com", false},
      {"_a@empresa.com", false},
      {"-a@empresa.com", false},
      {"a@empresa.com.", false},
      {"a#b@empresa.com", false},
      {"joaç@empresa.com", false},
      {"@empresa.com", false},
      {"a@", false},
      {"semarroba.com", false},
      {"a@semponto", false},
  };
  for (const auto& c : casos) EXPECT_EQ(ValidarEmail(QString::fromUtf8(c.endereco)), c.valido) << c.endereco;
}
