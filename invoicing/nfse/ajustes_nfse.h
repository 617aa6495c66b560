#pragma once
// The service-note keys of the company's NF-e settings file, read whole.
#include <QString>

struct AjustesNFSe {
  int regEspTri = 0;
  QString simNacNFSe = QStringLiteral("0");
  QString cnpj, im, cnae, codTri, codCidade;
  // One reading for every fiscal document: 1 homologation, any other value
  // (or none) production.
  int ambiente = 0;
  int codigoMunicipio = 0;
  bool Producao() const { return ambiente != 1; }
};

// A non-numeric integer key raises the conversion error.
AjustesNFSe LerAjustesNFSe(const QString& arquivoNFe);
