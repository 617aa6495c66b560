#pragma once
// The public consultation sites the invoice form links to.  Each address
// is a key of section [EnderecosNFe] of \ini\config.ini, so an installation
// can follow a portal that moves; the defaults are the portals' published
// addresses.
#include <QString>

enum class SiteNFe {
  Sintegra,               // registry query of the party
  Disponibilidade,        // web-service availability, national portal
  ConsultaNacional,       // complete consultation of a note, national portal
  ConsultaEstado,         // the state's consultation of a note (MG, PR, SC, SP)
  ConsultaNFCePR,         // PR's consultation of a consumer note
  PesquisaNcm,            // the federal NCM search by description or category
};

// The address of a site; uf names the state of ConsultaEstado.
QString EnderecoSiteNFe(SiteNFe site, const QString& uf = {});
// The states with a consultation page of their own.
bool EstadoTemConsultaPropria(const QString& uf);
