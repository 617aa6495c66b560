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

#include <QDateTime>
#include <QStringList>

class TVAZaNFe;
class TConfiguracoesNFe;
class NotaFiscal;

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

  // The answer conventions every service follows.
  // RetWS := the first of the elements (in this order) present and not
  // empty in RetornoWS, letter case ignored and a prefix accepted; none
  // raises "Erro ao obter resposta do webservice.".
  void ExtrairRetWS(const QStringList& elementos);
  // RetWS as the message readers take it: entities decoded.
  QString RetWSParaLeitura() const;
  // "DD/MM/YYYY hh:nn:ss", empty for a date never set.
  static QString DataHoraLog(const QDateTime& dataHora);
  // The authority of a service whose document carries its state: the
  // contingency authority, else the state's abbreviation.
  QString AutorizadorDoEstado(int cUF) const;
  // An authorised document's XML over its file, and saved under its
  // proper name when none was written there.  porProcessamento: only
  // processed documents when SalvarApenasNFeProcessadas is on.
  void SalvarNotaAutorizada(NotaFiscal& nota, bool porProcessamento, bool processada);
  // With ValidarDigest on, a protocol's digVal that differs from the
  // document's DigestValue raises "DigestValue do documento <key> não
  // confere.".
  void ConferirDigest(const NotaFiscal& nota, const QString& digVal, bool ignorarCaixa) const;
  // The attached integrator's data version and method (homologation flag
  // from the configured environment); nothing without an integrator.
  void DefinirMetodoIntegrador(const QString& versaoDados, const QString& metodo);
  // Bahia's old NF-e services (3.10, normal emission) have names of their
  // own.
  bool ServicoAntigoDaBahia() const;

  TVAZaNFe& FPVAZaNFe;
  TConfiguracoesNFe& FPConfiguracoesNFe;
  TSSLType FOldSSLType = TSSLType::LT_all;
  QString FOldHeaderElement;
};
