#include "finance/receivables/registro.h"

#include "finance/receivables/cadrec.h"
#include "finance/receivables/gerparcelas.h"
#include "finance/receivables/movconpag.h"
#include "finance/receivables/movcrucon.h"
#include "finance/receivables/movdatpro.h"
#include "finance/receivables/movdesadi.h"
#include "finance/receivables/movemirec.h"
#include "finance/receivables/movimpbol.h"
#include "finance/receivables/movindcob.h"
#include "finance/receivables/movinsevefin.h"
#include "finance/receivables/movrecbol.h"
#include "finance/receivables/movrecdup.h"
#include "finance/receivables/movrecpar.h"
#include "finance/receivables/movrecparbak.h"
#include "finance/receivables/movrecrap.h"
#include "finance/receivables/relconrec.h"
#include "finance/receivables/relrec.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosReceber() {
  RegistrarFormulario<TcadRec>();
  RegistrarFormulario<TmovInsEveFin>();
  RegistrarFormulario<tmovEmiRec>();
  RegistrarFormulario<TmovImpBol>();
  RegistrarFormulario<TmovRecPar>();
  RegistrarFormulario<TmovRecParBak>();
  RegistrarFormulario<tmovRecBol>();
  RegistrarFormulario<tmovRecDup>();
  RegistrarFormulario<TmovRecRap>();
  RegistrarFormulario<TmovConPag>();
  RegistrarFormulario<TgerParcelas>();
  // Instalment maintenance: postponement, offset with a payable, expenses.
  RegistrarFormulario<TmovDatPro>();
  RegistrarFormulario<TmovCruCon>();
  RegistrarFormulario<TmovDesAdi>();
  // The receivables list (the register's "Co&nsultas").
  RegistrarFormulario<TRelRec>();
  // Collector assignment and the report by source instalment.
  RegistrarFormulario<TmovIndCob>();
  RegistrarFormulario<TRelConRec>();
}
