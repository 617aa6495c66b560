#include "nfe/model/estados.h"

#include <algorithm>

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
  for (const char* s : SiglasUF)
    if (CodigoUFIBGE(QString::fromLatin1(s)) == codigo) return QString::fromLatin1(s);
  return {};
}

int ConverterUFCodigo(const QString& uf) { return SiglaDeEstado(uf) ? CodigoUFIBGE(uf) : 0; }

QString CodigoIBGEParaUF(int codigo) { return codigo == 90 || codigo == 91 ? QStringLiteral("DF") : CUFToUF(codigo); }

bool VerificarUF(const QString& uf) { return uf == u"EX" || SiglaDeEstado(uf); }

bool VerificarCodigoUF(int codigo) { return !CodigoIBGEParaUF(codigo).isEmpty(); }
