#pragma once
// The local tax-authority peer as an MDF-e authority: its SOAP answers
// (batch received, receipt in processing or processed with a protocol, the
// query's protocol, an event's answer) and the endpoint table pointing at it.
// In the answers {{chMDFe}} and {{digValMDFe}} are the key and digest of the
// last batch the peer received.
#include <QString>

class SefazFalsa;

namespace autoridade_mdfe {

QString SoapMdfe(const QString& mensagem);
QString LoteRecebidoMdfe();
QString LoteRecusadoMdfe(int cStat, const QString& xMotivo);
QString ReciboEmProcessamentoMdfe();
// The receipt processed with the protocol of status cStat for the last
// batch's manifest.
QString ReciboProcessadoMdfe(int cStat, const QString& xMotivo);
// The query's answer: authorised with protocol nProt.
QString ConsultaAutorizadaMdfe(const QString& chave, const QString& nProt);
// The query's answer for a key the authority has no manifest of (217).
QString ConsultaNaoConstaMdfe();
QString RetornoEventoMdfe(int cStat, const QString& xMotivo, int tpEvento, const QString& chave);

// The message a request carried inside its SOAP body (as the authority
// reads and verifies it, out of the envelope's namespaces).
QString MensagemDoPedidoMdfe(const QString& corpo);

// The MDF-e schema package of the sources as the program folder's
// \Nfe\Schemas\MDFe.
void InstalarEsquemasMdfe(const QString& pastaPrograma);

// [MDFe_PR_H] with every MDF-e service at the peer.
void GravarTabelaServicosMdfe(const QString& arquivo, const SefazFalsa& peer);

}  // namespace autoridade_mdfe
