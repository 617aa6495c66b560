#pragma once
// TNFeWebService: what every NF-e and NFC-e web-service call adds to the
// call base: the component status it announces while it runs, the layout
// that picks its entry of the endpoint table, the SOAP header rules by
// layout version (none above 3.10), the facade's TLS version and header
// element put back when the call ends (also on failure), and the NFC-e
// integrator (NF-e messages never go through it).
#include "nfe/model/enumerados_nfe.h"
#include "nfe/model/tipos_ssl.h"
#include "nfe/services/webservice_dfe.h"

class TVAZaNFe;
class TConfiguracoesNFe;

class TNFeWebService : public TDFeWebService {
public:
  explicit TNFeWebService(TVAZaNFe& AOwner);
  void Clear() override;

  TStatusVAZaNFe Status = TStatusVAZaNFe::stIdle;
  TLayOut Layout = TLayOut::LayNfeStatusServico;

protected:
  void InicializarServico() override;
  void DefinirURL() override;
  void DefinirParamsIntegrador() override;
  void EnviarDados() override;
  void FinalizarServico() override;
  QString GerarVersaoDadosSoap() override;

  TVAZaNFe& VAZaNFe() const { return FPVAZaNFe; }
  // The configured model's service name after the wsdl prefix; SoapAction
  // gets "/" + the operation.  For layout 4.00 only what the endpoint table
  // left empty is set.
  void DefinirServicoPadrao(const QString& nomeServico, const QString& operacao);

  TVAZaNFe& FPVAZaNFe;
  TConfiguracoesNFe& FPConfiguracoesNFe;
  TSSLType FOldSSLType = TSSLType::LT_all;
  QString FOldHeaderElement;
};
