#pragma once
// What the registry, CSC, distribution and generic-send services share.
#include <QString>

#include "nfe/model/enumerados_nfe.h"

class TVAZaNFe;
class TNFeWebService;

// What a service's Clear sets first: its status, layout and the name parts
// of its saved request and answer.
void IdentificarServicoNFe(TNFeWebService& servico, TStatusVAZaNFe status, TLayOut layout, const QString& arqEnv,
                           const QString& arqResp);

// The endpoint of a service asked of one authority whatever the configured
// state or contingency (a state named by the caller, the national
// environment): the configured model, version and environment.

struct EnderecoServicoNFe {
  QString URL;
  QString Servico;
  QString SoapAction;
  QString VersaoServico;  // "0.00"
};

EnderecoServicoNFe EnderecoNaAutoridadeNFe(TVAZaNFe& componente, TLayOut layout, const QString& autoridade);
