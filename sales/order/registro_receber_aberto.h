#pragma once
// The receivables register with its report form beside it, as long as the
// register works; a null register when none implements the interface.
#include <memory>

#include "business/registro_receber.h"
#include "foundation/ui/form.h"

struct RegistroReceberAberto {
  std::unique_ptr<TForm> relatorio, formulario;
  RegistroReceber* registro = nullptr;
  RegistroReceberAberto();
};
