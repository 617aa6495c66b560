#pragma once
// TWebServices: the NF-e component's set of web-service calls, one object
// per service, and the two combined operations the invoice forms call:
// Envia (the batch and, when needed, its receipt) and Inutiliza.
#include <QString>
#include <memory>

#include "nfe/services/servicos_nfe.h"

class TVAZaNFe;

class TWebServices {
public:
  explicit TWebServices(TVAZaNFe& AOwner);
  ~TWebServices();

  TVAZaNFe& VAZaNFe() const { return owner_; }
  TNFeStatusServico& StatusServico() const { return *statusServico_; }
  TNFeRecepcao& Enviar() const { return *enviar_; }
  TNFeRetRecepcao& Retorno() const { return *retorno_; }
  TNFeRecibo& Recibo() const { return *recibo_; }
  TNFeConsulta& Consulta() const { return *consulta_; }
  TNFeInutilizacao& Inutilizacao() const { return *inutilizacao_; }
  TNFeConsultaCadastro& ConsultaCadastro() const { return *consultaCadastro_; }
  TNFeEnvEvento& EnvEvento() const { return *envEvento_; }
  TAdministrarCSCNFCe& AdministrarCSCNFCe() const { return *administrarCSCNFCe_; }
  TDistribuicaoDFe& DistribuicaoDFe() const { return *distribuicaoDFe_; }
  TNFeEnvioWebService& EnvioWebService() const { return *envioWebService_; }

  // Both answer false when a step failed and the log handler took the
  // report.
  bool Envia(int ALote, bool ASincrono = false, bool AZipado = false);
  bool Envia(const QString& ALote, bool ASincrono = false, bool AZipado = false);
  bool Inutiliza(const QString& ACNPJ, const QString& AJustificativa, int Ano, int Modelo, int Serie,
                 int NumeroInicial, int NumeroFinal);

private:
  TVAZaNFe& owner_;
  std::unique_ptr<TNFeStatusServico> statusServico_;
  std::unique_ptr<TNFeRecepcao> enviar_;
  std::unique_ptr<TNFeRetRecepcao> retorno_;
  std::unique_ptr<TNFeRecibo> recibo_;
  std::unique_ptr<TNFeConsulta> consulta_;
  std::unique_ptr<TNFeInutilizacao> inutilizacao_;
  std::unique_ptr<TNFeConsultaCadastro> consultaCadastro_;
  std::unique_ptr<TNFeEnvEvento> envEvento_;
  std::unique_ptr<TAdministrarCSCNFCe> administrarCSCNFCe_;
  std::unique_ptr<TDistribuicaoDFe> distribuicaoDFe_;
  std::unique_ptr<TNFeEnvioWebService> envioWebService_;
};
