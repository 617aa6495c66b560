#include "invoicing/form/registro.h"

#include "foundation/erros.h"
#include "foundation/ui/registro.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/enviar_nota.h"

void RegistrarFaturamentoFormularios() {
  RegistrarFormulario<tCadNotFisNew>();
  RegistrarFormulario<tCadNotFis>();
  // The opening sends again a note left "Favor re-enviar" by the last run.
  FormNotaFiscal::InstalarAcaoNota(FormNotaFiscal::AcaoNota::EnviarNota, [](FormNotaFiscal& f) {
    try {
      EnviarNota(f, false);
    } catch (const tMeuErro& e) {
      if (!e.Silencioso()) throw;
    }
  });
  // The opening and "Excluir e Fazer Outra" start the TS import by themselves.
  FormNotaFiscal::InstalarAcaoNota(FormNotaFiscal::AcaoNota::ImportarVendaTs,
                                   [](FormNotaFiscal& f) { f.ImportaVendaTS1Click(); });
}
