#pragma once
// What the two nota fiscal forms do differently, as one policy object per
// form.  tCadNotFis shows only a window of the last numbers of its model
// (widened when a searched number lies outside it), orders received notes
// by their key and filters the contingency series (900 and above).
#include <QString>

struct VarianteNotaFiscal {
  QString Classe;
  // Numbers shown before the last one of the model and origin (0: all).
  int JanelaNumeros = 0;
  // The form's series of 900 and above shows only notes of that series.
  bool FiltraSerieContingencia = false;
  // The order of received notes: "c" or "cod".
  QString OrdemRecebidas = QStringLiteral("cod");
  // The certificate search of an expired certificate runs again the same day.
  bool BuscaCertificadoVencido = false;
  // The DANFE prints on the report's own printer, not the one set up.
  bool ImpressoraDoRelatorio = false;
  // The header CFOP "6202" (a return) shows the item tax buttons.
  bool BotoesImpostoDevolucao = false;
  // The NF-e carries the program maker as its technical responsible.
  bool ResponsavelTecnicoNFe = true;
  // The NF-e's CEST goes out as digits only (no points).
  bool CestSoDigitos = false;
  // After the NCM corrections the item query is read again (else the
  // item grid is repainted).
  bool ReabreItensAposNcm = false;
  // The note is posted before the discount dialog is shown.
  bool PostaAntesDoDesconto = false;
  // Before a send: the recipient's CPF/CNPJ is checked on every model (the
  // older form checks it only on an NFC-e, and takes a CPF as exempt from
  // the state registration).
  bool ConfereCgcEnvio = true;
  // After a send the DANFE is set up from the print settings (printer,
  // copies, no preview) and the note e-mailed; the older form prints with
  // the report's own settings and e-mails nothing.
  bool PreparaImpressaoEnvio = true;
  // Before a send the replacement certificate is sought this many days
  // before expiry (0: only once expired), and a replacement's serial is
  // written to the NF-e settings.
  int DiasCertificadoEnvio = 0;
  bool GravaCertificadoEnvio = true;
  // The sale import's older rules (registers only located also on a
  // monitoring workstation, the unprinted last note offered for deletion,
  // the transaction after that guard, an item's own CFOP setting the note's
  // direction).
  bool ImportacaoAntiga = false;
};

const VarianteNotaFiscal& VarianteNotFisNova();   // tCadNotFisNew
const VarianteNotaFiscal& VarianteNotFisAntiga(); // tCadNotFis
