#pragma once
// The messages of the national service-note model, version 2.02: the RPS,
// the batch (synchronous and asynchronous), the batch query and the
// cancellation request, with the SOAP 1.2 frame that carries them.  Pure
// text: signing is the component's.
#include <QString>
#include <QStringList>

struct TNFSe;

inline constexpr const char* NamespaceNFSe = "http://www.abrasf.org.br/nfse.xsd";
inline constexpr const char* NamespaceWsdlNFSe = "http://nfse.abrasf.org.br";
inline constexpr const char* VersaoNFSe = "2.02";

// The signing reference of each message: its Id.
QString IdRpsNFSe(const TNFSe& d);
QString IdLoteNFSe(const QString& numeroLote);
QString IdCancelamentoNFSe(const QString& numero);

// <Rps> with its InfDeclaracaoPrestacaoServico, unsigned.
QString GerarRpsNFSe(const TNFSe& d);
// raiz: "EnviarLoteRpsEnvio" or "EnviarLoteRpsSincronoEnvio"; rps: the
// signed <Rps> elements.
QString GerarLoteRpsNFSe(const QString& raiz, const QString& numeroLote, const QString& cnpj, const QString& im,
                         const QStringList& rps);
QString GerarConsultarLoteRpsNFSe(const QString& cnpj, const QString& im, const QString& protocolo);
QString GerarCancelarNfseNFSe(const QString& numero, const QString& cnpj, const QString& im,
                              const QString& codigoMunicipio, const QString& codigoCancelamento);
QString GerarCabecalhoNFSe();
// The SOAP 1.2 envelope of an operation ("RecepcionarLoteRps", ...): the
// header and the message, each as escaped text of its element.
QString EnvelopeNFSe(const QString& operacao, const QString& cabecalho, const QString& dados);
QString SoapActionNFSe(const QString& operacao);
