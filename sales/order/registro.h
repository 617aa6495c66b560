#pragma once
// The sales order forms (the older tcadPedSai and the newer tcadPedSaiNew),
// registered by class name.
void RegistrarFormulariosVenda();
