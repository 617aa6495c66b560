#pragma once
// The city and provider tables of the service-note component: Cidades.ini
// of PathIniCidades names, per IBGE city code, the city, its state, its
// provider and the addresses of its service in each environment (values of
// the installation, empty until set); Provedores.ini of PathIniProvedor
// describes each provider.
#include <QString>

struct TCidadeNFSe {
  int Codigo = 0;
  QString Nome;
  QString UF;
  QString Provedor;
  QString URLHomologacao;
  QString URLProducao;
  QString Versao;  // of the provider's messages
};

// Raises EVAZaDFeException when a table is missing; a city not in the table
// gives an empty provider.
TCidadeNFSe LerCidadeNFSe(const QString& pathIniCidades, const QString& pathIniProvedor, int codigo);
