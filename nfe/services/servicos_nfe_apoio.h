#pragma once
// What the services' own files share.
#include <QString>

#include "nfe/model/enumerados_nfe.h"
#include "nfe/services/webservice_nfe.h"

class TVAZaNFe;

// What every service's Clear sets: its status, layout and file name parts.
inline void PrepararServicoNFe(TNFeWebService& s, TStatusVAZaNFe status, TLayOut layout, const char* env,
                               const char* resp) {
  s.Status = status;
  s.Layout = layout;
  s.ArqEnv = QString::fromLatin1(env);
  s.ArqResp = QString::fromLatin1(resp);
}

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
