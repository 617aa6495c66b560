#pragma once
// Sending the form's current note, or today's chosen notes, to the tax
// authority and recording each outcome on the note: the guards, the NF-e
// and NFC-e road through the fiscal-document component, and the seam of
// the service-note road.
#include <QString>
#include <functional>

class FormNotaFiscal;

// Enviada: every document sent and authorised (or emitted off-line);
// Recusada: nothing was sent (a guard or the user stopped it); Falhou: a
// document was not authorised or the component failed.
enum class ResultadoEnvio { Enviada, Recusada, Falhou };

// The outcome of one document of the answer.
enum class DesfechoEnvio {
  Denegada,     // (1, 6, 1), archive kept with the denial
  Autorizada,   // (1, 3, 0), archive kept with the protocol
  Recusada,     // (0, 2, 0), archive deleted: it may be sent again
  Inalterada,   // no answer for it: status kept, archive kept
};
struct DesfechoDocumentoEnvio {
  DesfechoEnvio desfecho;
  bool semProtocolo;   // also logged under "Alertas 4"
};
// By the document's protocol status, whether the component took it as
// confirmed, and the batch status.  The denials (110, 301, 302, 303) are
// never taken as authorised.
DesfechoDocumentoEnvio DesfechoDocumento(int cStat, bool confirmada, int cStatLote);

// The service-note road: fills the service component and sends the listed
// notes to the city; another one may stand in its place (an empty one puts
// the city's back).
using EnvioNotaServico = std::function<ResultadoEnvio(FormNotaFiscal& f, const QString& chaves)>;
void InstalarEnvioNotaServico(EnvioNotaServico envio);

ResultadoEnvio EnviarNota(FormNotaFiscal& f, bool pTod);

// Connects "Enviar NF-e", "Enviar Todas NF-e" and the toolbar button.
void LigarEnvioNota(FormNotaFiscal& f);
