#include "nfe/model/estados.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/documentos/chave_nfe.h"

namespace {
// The abbreviations in the order of the program's lookup lists.
constexpr const char* SiglasUF[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                    "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

bool SiglaDeEstado(const QString& uf) {
  return std::any_of(std::begin(SiglasUF), std::end(SiglasUF), [&](const char* s) { return uf == QLatin1String(s); });
}
}  // namespace

QString CUFToUF(int codigo) {
  // Asked for every date-time and address the writer writes: the pairs are
  // looked up once.
  static const std::vector<std::pair<int, QString>> pares = [] {
    std::vector<std::pair<int, QString>> r;
    for (const char* s : SiglasUF) r.emplace_back(CodigoUFIBGE(QString::fromLatin1(s)), QString::fromLatin1(s));
    return r;
  }();
  for (const auto& [c, sigla] : pares)
    if (c == codigo) return sigla;
  return {};
}

int ConverterUFCodigo(const QString& uf) { return SiglaDeEstado(uf) ? CodigoUFIBGE(uf) : 0; }

QString CodigoIBGEParaUF(int codigo) { return codigo == 90 || codigo == 91 ? QStringLiteral("DF") : CUFToUF(codigo); }

bool VerificarUF(const QString& uf) { return uf == u"EX" || SiglaDeEstado(uf); }

bool VerificarCodigoUF(int codigo) { return !CodigoIBGEParaUF(codigo).isEmpty(); }
