#pragma once
// The sales reports' and commissions' forms, registered by class name (the
// program's assembly calls it with the other subsystems').
void RegistrarFormulariosRelatoriosVenda();
