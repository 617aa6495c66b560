#pragma once
// The document INI: a whole NF-e or NFC-e as INI text, one section per
// group of the layout, numbered sections (three digits from 001) for the
// repeated groups.  It is the component's interface for programs that hand
// documents over as INI text; nothing else in the system writes or reads it.
#include <QString>

#include "nfe/model/enumerados.h"
#include "nfe/model/enumerados_nfe.h"

class TNFe;
class TConfiguracoesNFe;

// What the import takes from the component's configuration and the
// program when the text is silent.
struct PadroesIniNFe {
  TnfVersaoDF VersaoDF = TnfVersaoDF::ve400;
  int FormaEmissaoCodigo = 1;
  TnfTipoAmbiente Ambiente = TnfTipoAmbiente::taHomologacao;
  QString verProc;  // the program's name and version
};
PadroesIniNFe PadroesIniNFeDaConfiguracao(const TConfiguracoesNFe& configuracoes, const QString& verProc);

// Reads the text (or the file it names when it has no line feed) onto the
// document: properties are assigned and members appended, so it expects a
// new document.  The first failure (a strict integer or a date that does
// not read) raises and leaves what was read before it.
void LerIniNFe(TNFe& nfe, const QString& textoOuArquivo, const PadroesIniNFe& padroes);

// The document as INI text, CR LF lines, no blank line.  Raises
// EVAZaNFeException when infNFe.ID is no valid access key (the document's
// XML was never generated) or a group has more than 999 members.
// modeloConfigurado names the document in the message.
QString GerarIniNFe(const TNFe& nfe, TnfModeloDF modeloConfigurado);
