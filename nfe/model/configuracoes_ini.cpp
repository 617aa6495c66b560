#include "nfe/model/configuracoes_ini.h"

#include "foundation/erros.h"
#include "foundation/ini/cp1252.h"
#include "nfe/model/rotinas_bytes.h"

int LerInteiroConf(const TIni& ini, const QString& secao, const QString& chave, int atual) {
  try {
    return ini.ReadInteger(secao, chave, atual);
  } catch (const EConvertError&) {
    return atual;
  }
}

QString CifrarSegredoIni(const QByteArray& segredo, const QByteArray& chave) {
  return QString::fromLatin1(CodificarBase64(EmbaralharTexto(segredo, chave)));
}

QByteArray DecifrarSegredoIni(const QString& texto, const QByteArray& chave) {
  return EmbaralharTexto(DecodificarBase64(texto.toLatin1()), chave);
}

QStringList LinhasDeTextoConf(const QByteArray& bytes) {
  QString texto = Cp1252::Decodificar(bytes);
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  if (texto.endsWith(u'\n')) texto.chop(1);
  return texto.isEmpty() ? QStringList() : texto.split(u'\n');
}
