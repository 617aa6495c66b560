#include "foundation/documentos/chave_nfe.h"

#include <stdexcept>

namespace {
struct EstadoIbge {
  const char16_t* sigla;
  int codigo;
};

constexpr EstadoIbge kEstadosIbge[] = {
    {u"RO", 11}, {u"AC", 12}, {u"AM", 13}, {u"RR", 14}, {u"PA", 15}, {u"AP", 16}, {u"TO", 17},
    {u"MA", 21}, {u"PI", 22}, {u"CE", 23}, {u"RN", 24}, {u"PB", 25}, {u"PE", 26}, {u"AL", 27},
    {u"SE", 28}, {u"BA", 29}, {u"MG", 31}, {u"ES", 32}, {u"RJ", 33}, {u"SP", 35}, {u"PR", 41},
    {u"SC", 42}, {u"RS", 43}, {u"MS", 50}, {u"MT", 51}, {u"GO", 52}, {u"DF", 53},
};
}  // namespace

int CodigoUFIBGE(const QString& uf) {
  const QString sigla = uf.trimmed().toUpper();
  for (const EstadoIbge& e : kEstadosIbge)
    if (sigla == QStringView(e.sigla)) return e.codigo;
  return 0;
}

int DigitoModulo11Chave(const QString& digitos) {
  int soma = 0;
  int peso = 2;
  for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
    const QChar c = digitos[i];
    if (c < u'0' || c > u'9') throw std::invalid_argument("chave de acesso com caractere que não é dígito");
    soma += (c.unicode() - u'0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}
