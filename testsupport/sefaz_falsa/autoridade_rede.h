#pragma once
// What the tests that send a note to the local tax-authority peer share:
// the issuer's settings of a Curitiba company, the authority's SOAP answers
// (the batch received, the protocol of a key), the endpoint table pointing
// at the peer, the workstation installed as a user's (certificate in the
// user's store, the authority trusted, the schema package), and the key
// and digest of a signed document.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class PastaTeste;
class SefazFalsa;

namespace autoridade_rede {

extern const char* const AjustesRedeEnvio;

QString SoapRedeEnvio(const QString& mensagem);
QString LoteRecebidoEnvio();
QString ProtocoloEnvio(const QString& chave, const QString& digest, int cStat);

// The endpoint table: every NF-e and NFC-e service of PR in homologation at
// the peer (the authorisation at another address when given).
void GravarTabelaServicos(const QString& arquivo, const SefazFalsa& peer, const QString& servidor = {});

// The test's authority among those the program folder trusts.
void ConfiarNaAutoridade(const QString& pastaPrograma);
void ConfiarNaAutoridade(const PastaTeste& pasta);

// The user's data folder of the test: the certificate store lives under it.
class DadosUsuarioTeste {
public:
  DadosUsuarioTeste();
  ~DadosUsuarioTeste();
  DadosUsuarioTeste(const DadosUsuarioTeste&) = delete;
  DadosUsuarioTeste& operator=(const DadosUsuarioTeste&) = delete;

private:
  QTemporaryDir dados_;
  QByteArray anterior_;
};

// The workstation as an installation leaves it for a form that configures
// its component from settings alone: the throwaway certificate imported
// into the user's store, the endpoint table and the schema package in the
// program folder, the test's authority trusted.  The settings that name the
// certificate ([Certificado] NumSerie and Senha) are the caller's.
void InstalarEstacaoNFe(const QString& pastaPrograma, const SefazFalsa& peer);
void InstalarEstacaoNFe(const PastaTeste& pasta, const SefazFalsa& peer);

// The key and digest of a signed document's text (a request, an archive file).
void ChaveEDigestDocumento(const QString& documento, QString& chave, QString& digest);

// The peer's answer to the receipt query: the protocol of status cStat for
// the document of the last batch it received.  Run between the batch and
// the query (the component's wait, through the clock's sleep hook).
void ResponderAoLoteEnviado(SefazFalsa& peer, int cStat);

}  // namespace autoridade_rede
