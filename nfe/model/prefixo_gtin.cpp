#include "nfe/model/prefixo_gtin.h"

#include <algorithm>

#include "nfe/model/validacoes_campos.h"

namespace {
struct FaixaPrefixo {
  int de, ate;
};
// The GS1 prefixes assigned to member organisations and the Global Office,
// and those of books and serials; every other three-digit prefix is refused.
constexpr FaixaPrefixo PrefixosAtribuidos[] = {
    {0, 19},    {30, 39},   {50, 139},  {300, 380}, {383, 383}, {385, 385}, {387, 387}, {389, 390},
    {400, 440}, {450, 471}, {474, 499}, {500, 509}, {520, 521}, {528, 531}, {535, 535}, {539, 549},
    {560, 560}, {569, 579}, {590, 590}, {594, 594}, {599, 601}, {603, 606}, {608, 609}, {611, 611},
    {613, 613}, {615, 632}, {640, 649}, {680, 681}, {690, 709}, {729, 746}, {750, 750}, {754, 755},
    {759, 771}, {773, 773}, {775, 775}, {777, 780}, {784, 784}, {786, 786}, {789, 790}, {800, 850},
    {858, 860}, {865, 865}, {867, 881}, {883, 885}, {888, 888}, {890, 890}, {893, 894}, {896, 896},
    {899, 919}, {930, 951}, {955, 955}, {958, 958}, {960, 969}, {977, 979}};

int PrefixoDoGTIN(const QString& gtin) {
  switch (gtin.size()) {
    case 8: return gtin.left(3).toInt();
    case 12: return gtin.left(2).toInt();
    case 13: return gtin.left(3).toInt();
    case 14: return gtin.mid(1, 3).toInt();
  }
  return -1;
}
}  // namespace

bool PrefixoGTINAtribuido(const QString& gtin) {
  if (!VerificarNumerico(gtin)) return false;
  const int prefixo = PrefixoDoGTIN(gtin);
  // A GTIN-8 beginning with 0 or 2 is a restricted-circulation number.
  if (gtin.size() == 8 && (gtin[0] == u'0' || gtin[0] == u'2')) return false;
  return std::any_of(std::begin(PrefixosAtribuidos), std::end(PrefixosAtribuidos),
                     [prefixo](const FaixaPrefixo& f) { return prefixo >= f.de && prefixo <= f.ate; });
}
