#pragma once
// The NF-e mapping of one invoice: fills a document model from the invoice
// as read (nota_entrada_nfe.h) and the settings, in the routine's order:
// identification, billing, parties and references, transport, payment and
// the start of the additional information, then the items with their taxes
// and the interstate ICMS sharing, then the totals and the approximate-tax
// sentence.  Pure: what must change in the database comes back in the
// result, for the caller to write.
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"
#include "nfe/model/enumerados.h"

class TNFe;
struct AjustesMapeamentoNFe;
struct NotaEntradaNFe;

struct ContextoMapeamentoNFe {
  int modelo = 55;                                        // 55 NF-e, 65 NFC-e
  TnfTipoEmissao formaEmissao = TnfTipoEmissao::teNormal;  // the component's
  TnfTipoAmbiente ambiente = TnfTipoAmbiente::taHomologacao;  // the component's
  QString indPres;                                        // the text of the combo cbIndPre
  QDateTime agora;                                        // Relogio
  bool respTec = true;                                    // tCadNotFisNew fills infRespTec
  bool cestSoDigitos = false;                             // tCadNotFis sends the CEST as digits
};

// An item whose NCM is missing from the approximate-tax table (tAceNcm).
struct NcmAusenteNFe {
  int cod = 0;
  QString codBar, mer, ncm;
  int codIte = 0;
};

struct ResultadoMapeamentoNFe {
  bool temST = false;
  bool ncmInc = false;
  float valTotImpNot = 0;
  float perTotImpNot = 0;
  std::vector<NcmAusenteNFe> ncmAusentes;
  // The recipient is a consumer of another state: the note's InsEst goes empty.
  bool limparInsEst = false;
  // The observations as assembled, for the note's Obs.
  std::optional<QString> obs;
};

// Fills nfe (a document fresh from the component's list).  Raises
// EVAZaNFeException "Faltou informar o Regime Tributário ou está incorreto"
// when the settings hold no valid CRT.
ResultadoMapeamentoNFe MapearNotaNFe(const NotaEntradaNFe& nota, const AjustesMapeamentoNFe& ajustes,
                                     const ContextoMapeamentoNFe& contexto, TNFe& nfe);
