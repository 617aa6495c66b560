#include "invoicing/nfse/ajustes_nfse.h"

#include "foundation/ini/ini.h"

AjustesNFSe LerAjustesNFSe(const QString& arquivoNFe) {
  const TIni ini(arquivoNFe);
  const QString emitente = QStringLiteral("Emitente");
  AjustesNFSe a;
  a.regEspTri = ini.ReadInteger(emitente, QStringLiteral("RegEspTri"), 0);
  a.simNacNFSe = ini.ReadString(emitente, QStringLiteral("SimNacNFSe"), QStringLiteral("0"));
  a.cnpj = ini.ReadString(emitente, QStringLiteral("CNPJ"));
  a.im = ini.ReadString(emitente, QStringLiteral("IM"));
  a.cnae = ini.ReadString(emitente, QStringLiteral("Cnae"));
  a.codTri = ini.ReadString(emitente, QStringLiteral("CodTri"));
  a.codCidade = ini.ReadString(emitente, QStringLiteral("CodCidade"));
  a.ambiente = ini.ReadInteger(QStringLiteral("WebService"), QStringLiteral("Ambiente"), 0);
  a.codigoMunicipio = ini.ReadInteger(QStringLiteral("WebService"), QStringLiteral("CODIGOMUNICIPIO"), 0);
  return a;
}
