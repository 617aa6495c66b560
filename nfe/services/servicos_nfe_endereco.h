#pragma once
// The endpoint of a service asked of one authority whatever the configured
// state or contingency (a state named by the caller, the national
// environment): the configured model, version and environment.
#include <QString>

#include "nfe/model/enumerados_nfe.h"

class TVAZaNFe;

struct EnderecoServicoNFe {
  QString URL;
  QString Servico;
  QString SoapAction;
  QString VersaoServico;  // "0.00"
};

EnderecoServicoNFe EnderecoNaAutoridadeNFe(TVAZaNFe& componente, TLayOut layout, const QString& autoridade);
