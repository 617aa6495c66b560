#pragma once
// The output settings of a report, section [Configuracoes] of its layout
// file.  ImprimeCabecalho reads them once per run; from then on they are the
// run's settings (the print set-up dialog edits the same record).
#include <QString>

class TIni;

struct ConfiguracaoRel {
  bool Matricial = false;                 // text mode on a matrix printer
  bool Arquivo = false;                   // text mode written to Saida
  bool SomentePrimeiroCabecalho = false;  // tested by the report procedure
  bool PPLA = false;                      // label printer; reading it sets Matricial
  bool Ejetar = true;                     // form feed at page breaks and at the end
  bool AtivarPDF = false;                 // PDF instead of the printer (s.pdf)
  bool AtivarPDF2 = false;                // the text reports' own PDF (teste2.pdf)
  bool Paisagem = false;
  bool TamPapPad = false;                 // keep the printer's own paper
  bool FinalRelatorioNoRodape = true;     // report end directly above the footer
  bool MeiaPagina = false;                // copies share the sheet
  bool PorUsuario = false;                // printer remembered per user
  QString Inicializacao;                  // decimal codes separated by ","
  QString QuantidadeCopias;
  QString Saida;                          // output file of text mode
  QString Width = QStringLiteral("2159");   // tenths of a millimetre
  QString Height = QStringLiteral("2794");
  QString PageSize = QStringLiteral("1");   // 1, 2, 5, 9, 256 custom, 255 receipt roll

  // QuantidadeCopias as a number: empty, 0 or not a number is 1.
  int Copias() const;
  bool RoloPapel() const { return PageSize == QLatin1String("255"); }
};

// Reads [Configuracoes] (missing keys take the defaults above).
ConfiguracaoRel LerConfiguracaoRel(const TIni& layout);
// The key of the report's printer on this workstation: "Impressora." + the
// user code when PorUsuario, else + the computer name.
QString ChaveImpressoraRel(const ConfiguracaoRel& c);
// Writes the keys the designer saves (booleans "1"/"0", texts as typed).
void GravarConfiguracaoRel(TIni& layout, const ConfiguracaoRel& c);
