#pragma once
// After a send: the authorised (or off-line) documents saved as PDF,
// e-mailed to the customer in production, and printed as the print
// settings of the model and the user's set-up allow.
class FormNotaFiscal;

void ImprimirDocumentosEnvio(FormNotaFiscal& f, bool offline);
