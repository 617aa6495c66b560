#include "foundation/ini/fluxo_ini.h"

#include <cctype>

#include "foundation/ini/ini.h"

QByteArray LerFluxoBinario(const TIni& ini, const QString& secao, const QString& chave) {
  const QByteArray texto = ini.ReadString(secao, chave).toLatin1();
  if (texto.size() % 2 != 0) return {};
  for (const char c : texto)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
  return QByteArray::fromHex(texto);
}

void GravarFluxoBinario(TIni& ini, const QString& secao, const QString& chave, const QByteArray& dados) {
  ini.WriteString(secao, chave, QString::fromLatin1(dados.toHex().toUpper()));
}
