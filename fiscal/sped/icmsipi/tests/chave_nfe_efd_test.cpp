// test-label: unit
#include "fiscal/sped/icmsipi/chave_nfe_efd.h"

#include <gtest/gtest.h>

namespace {

struct CasoChaveEfd {
  const char* uf;
  const char* cnpj;
  QDate emissao;
  int numero, serie, codigo;
  const char* chave;
};

const CasoChaveEfd casosChaveEfd[] = {
    {"PR", "11.111.111/0001-11", QDate(2016, 3, 15), 1234, 1, 1234, "41160311111111000111550010000012341000012343"},
    // Before April 2011: a nine-digit numeric code, no emission type.
    {"PR", "11.111.111/0001-11", QDate(2011, 3, 15), 1234, 1, 1234, "41110311111111000111550010000012340000012346"},
    {"SP", "11111111000111", QDate(2016, 3, 15), 1234, 1, 1234, "35160311111111000111550010000012341000012346"},
    // Abroad, or no state: code 00; the digit is still computed over 43 digits.
    {"EX", "11111111000111", QDate(2016, 3, 15), 1234, 1, 1234, "00160311111111000111550010000012341000012340"},
    {"", "11111111000111", QDate(2016, 3, 15), 1234, 1, 1234, "00160311111111000111550010000012341000012340"},
    // A person's CPF makes a 40-character text: check digit 0.
    {"PR", "123.456.789-09", QDate(2016, 3, 15), 1234, 1, 1234, "4116031234567890955001000001234100001234" "0"},
};

TEST(ChaveNFeEfd, MontadaPelosCampos) {
  for (const CasoChaveEfd& c : casosChaveEfd) {
    QString chave;
    EXPECT_TRUE(GerarChaveNFe(chave, c.uf, c.cnpj, c.emissao, c.numero, c.serie, 55, c.codigo)) << c.chave;
    EXPECT_EQ(chave, QString::fromLatin1(c.chave)) << c.uf << " " << c.cnpj;
  }
}

TEST(ChaveNFeEfd, SemDataOuComNegativoFicaVazia) {
  QString chave = "antiga";
  EXPECT_FALSE(GerarChaveNFe(chave, "PR", "11111111000111", QDate(), 1, 1, 55, 1));
  EXPECT_TRUE(chave.isEmpty());
  chave = "antiga";
  EXPECT_FALSE(GerarChaveNFe(chave, "PR", "11111111000111", QDate(2016, 1, 1), -1, 1, 55, 1));
  EXPECT_TRUE(chave.isEmpty());
}

}  // namespace
