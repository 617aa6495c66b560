#pragma once
// One call of an MDF-e web service: the endpoint from the component's
// table (section "MDFe_<UF>_<P|H>", version 3.00), the mdfeCabecMsg header
// with the state and data version, the message given by the caller, and
// the answer's root element kept as RetWS.
#include <QString>

#include "nfe/services/webservice_dfe.h"

class TVAZaMDFe;

class TMDFeWebService : public TDFeWebService {
public:
  // nomeServico: the table's key without version ("MDFeRecepcao");
  // operacao: the SOAP operation; raizResposta: the answer's message root.
  TMDFeWebService(TVAZaMDFe& AOwner, QString nomeServico, QString operacao, QString raizResposta);

  // The message of the next call.
  QString Mensagem;

protected:
  void InicializarServico() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  QString GerarVersaoDadosSoap() override;
  QString GerarMsgErro(const std::exception& E) override;

private:
  TVAZaMDFe& owner_;
  QString nomeServico_, operacao_, raizResposta_;
};
