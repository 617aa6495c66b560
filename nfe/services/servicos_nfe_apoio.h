#pragma once
// What the services' own files share.
#include "nfe/services/webservice_nfe.h"

// What every service's Clear sets: its status, layout and file name parts.
inline void PrepararServicoNFe(TNFeWebService& s, TStatusVAZaNFe status, TLayOut layout, const char* env,
                               const char* resp) {
  s.Status = status;
  s.Layout = layout;
  s.ArqEnv = QString::fromLatin1(env);
  s.ArqResp = QString::fromLatin1(resp);
}
