#include "sales/order/registro.h"

#include "foundation/ui/registro.h"
#include "sales/documents/leitura_importacao.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/importacao_caixa.h"

void RegistrarFormulariosVenda() {
  RegistrarFormulario<tcadPedSai>();
  RegistrarFormulario<tcadPedSaiNew>();
  // The document reader's import mode needs the sale's importer and reversal.
  DefinirImportacaoVendaCaixa(ImportarVendaCaixa);
}
