#pragma once
// The independent layout checker, shared with the ICMS/IPI file's tests.
#include "fiscal/sped/icmsipi/tests/conferir_efd.h"
