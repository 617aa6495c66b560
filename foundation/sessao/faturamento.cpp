#include "foundation/sessao/faturamento.h"

bool FaturouVenda = false;
bool MonitoraReqFat = false;
