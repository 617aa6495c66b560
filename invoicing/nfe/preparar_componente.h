#pragma once
// PrepararComponente: the invoices named by a list of keys ("12;15") become
// documents of the NF-e component's list, one per note in list order, ready
// to be signed and sent.  The list is cleared once per call.
#include <QString>
#include <functional>
#include <vector>

#include "invoicing/nfe/mapeamento_nfe.h"

class TVAZaNFe;

struct PreparacaoNFe {
  TVAZaNFe* componente = nullptr;
  int modelo = 55;      // the form's model: 55 NF-e, 65 NFC-e
  QString arquivoNFe;   // the company's NF-e settings file
  QString sqlResumo;    // the tax summary's SQL (the form's qImp), parameter :c
  QString indPres;      // the text of the combo cbIndPre
  bool respTec = true;
  bool cestSoDigitos = false;
  // Brings the form to the note; false when it holds no note of that key.
  std::function<bool(int c)> localizar;
  // The NCM panel: the items whose NCM is missing from the approximate-tax
  // table, which the user may correct.  True sends the note anyway.
  std::function<bool(std::vector<NcmAusenteNFe>& ausentes)> confirmarNcm;
};

// The form's state the call leaves behind, as of the last note prepared.
struct EstadoPreparacaoNFe {
  bool temST = false;
  bool ncmInc = false;
  float valTotImpNot = 0;
  float perTotImpNot = 0;
  std::vector<NcmAusenteNFe> ncmAusentes;
  bool ncmCorrigidos = false;   // NCMs typed in the panel were written
  bool itensZerados = false;    // a complementary note's items were zeroed
};

// True in every normal case, also when the loop stops at a key that names
// no note (the documents made stay in the list).  False when the user
// refused to send a note with unknown NCMs.  A note already sent,
// voided, cancelled, denied or off-line (status above 2) shows its
// message under "Erro ao Enviar" and aborts (tMeuErro "SemMensagem");
// a missing tax regime raises EVAZaNFeException.
bool PrepararComponenteNFe(const PreparacaoNFe& preparo, const QString& chaves, EstadoPreparacaoNFe& estado);
