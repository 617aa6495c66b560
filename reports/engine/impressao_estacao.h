#pragma once
// The printouts whose output each workstation chooses for itself (printer,
// file, page), kept in \ini\config.ini under "Individuais." + the
// computer's name + "." + the printout's name, and set up in the report
// wizard's print settings dialog after the printout's right.
#include <QString>

struct ImpressaoEstacao {
  const char* area;      // the right that lets a user set it up
  const char* direito;
  const char* nome;      // the last part of the section
  const char* documento; // what the settings dialog's title names
};
// The text trade bill of the receivables register.
inline constexpr ImpressaoEstacao ImpressaoDuplicata{"CadRec", "ConImpDup", "ImpDup", "Duplicata"};
// The invoice's printout.
inline constexpr ImpressaoEstacao ImpressaoNotaFiscalSaida{"CadNotFis", "ConNotFisSai", "ConNotFisSai", "Nota Fiscal"};

// The section of config.ini that holds this workstation's choices.
QString SecaoImpressaoEstacao(const ImpressaoEstacao& impressao);
// After the right ("Não pode Configurar" when refused), the print settings
// dialog on the printout's section; the choices are written on OK.
void ConfigurarImpressaoEstacao(const ImpressaoEstacao& impressao);
