#pragma once
// Binding the invoice form's NF-e component to the current company and
// model: certificate, state, environment, emission form, layout version,
// signature and transport libraries, archive and schema folders, the NFC-e
// security code, logos and the DANFE report that prints the document.
#include <QString>

class TVAZaNFe;
struct RelatoriosDanfe;

// modelo: the form's model ("01", the service note, is bound elsewhere);
// pasNot: its archive folder name; arquivoNFe: the company's NF-e settings
// file.  False, with the message shown and the component left as it was,
// when an integer key of the file holds no integer.
bool ConfigurarComponenteVAZA(TVAZaNFe& componente, RelatoriosDanfe& relatorios, const QString& modelo,
                              const QString& pasNot, const QString& arquivoNFe);
