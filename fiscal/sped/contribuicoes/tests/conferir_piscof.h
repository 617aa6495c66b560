#pragma once
// The independent layout checker, shared with the ICMS/IPI file's tests,
// and the accountant every file declares in 0100.
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/icmsipi/tests/conferir_efd.h"

inline void DeclararContadorPisCof(ParametrosEfdPisCof& p) {
  p.nomCon = "Maria Contadora";
  p.cpfCon = "52998224725";
  p.crcCon = "PR-012345/O-1";
  p.emaEsc = "maria@contabil.com.br";
  p.codIbgCidEsc = "4106902";
}
