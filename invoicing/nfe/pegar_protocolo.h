#pragma once
// The protocol of a note whose send was interrupted (still "Favor
// re-enviar"): its archived document is asked for at the authority and the
// answer settles the note.
class FormNotaFiscal;

enum class DesfechoProtocolo {
  Autorizada,   // (1, 3, 0), the document saved with its protocol and printed
  Denegada,     // (1, 6, 1), the document saved with the denial
  Digitacao,    // (0, 0, 0): back in entry
  Falha,        // log line, (0, 2, 0), archive file deleted: it may be sent again
  Inalterada,   // log line only
};

// The outcome of the query's protocol status.  A late authorisation (150)
// authorises like 100 (else the note would stay blocked at 1 for good), and
// the denials (110, 301, 302, 303) keep their document.
DesfechoProtocolo DesfechoConsultaProtocolo(int cStat);

// The query on the form's current note.  Errors of the component reach the
// caller.
void PegarProtocolo(FormNotaFiscal& f);
