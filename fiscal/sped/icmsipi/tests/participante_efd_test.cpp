// test-label: unit
// A participant's address as 0150 declares it, from the note's street line
// and the number typed in the participant's register.
#include <gtest/gtest.h>

#include "fiscal/sped/icmsipi/participante_efd.h"

namespace {

TEST(EnderecoParticipanteEfd, LinhaDaNotaENumeroDoCadastro) {
  const struct {
    const char *rua, *cadastro, *end, *num, *complemento;
  } casos[] = {
      // a customer's line as its register joins it
      {"Av. Brasil, 100 - Sala 2", "", "Av. Brasil", "100", "Sala 2"},
      // a supplier's number typed apart
      {"Rua das Flores", "45", "Rua das Flores", "45", ""},
      // the line's own number first
      {"Rua A, 12", "99", "Rua A", "12", ""},
      {"Rua B", "", "Rua B", "", ""},
      {"Rua C, S/N", "", "Rua C", "S/N", ""},
      // a document's street as an imported note keeps it, without complement
      {"Av. Sete, 88 - ", "", "Av. Sete", "88", ""},
      // more than the layout's ten characters is no house number
      {"Rua D, 1234567890123", "7", "Rua D, 1234567890123", "7", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rua);
    const EnderecoParticipanteEfd a = EnderecoParticipanteDe(QString::fromUtf8(c.rua), QString::fromUtf8(c.cadastro));
    EXPECT_EQ(a.end.toStdString(), c.end);
    EXPECT_EQ(a.num.toStdString(), c.num);
    EXPECT_EQ(a.complemento.toStdString(), c.complemento);
  }
}

}  // namespace
