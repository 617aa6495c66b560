#pragma once
// The sales order form, registered by class name.
void RegistrarFormulariosVenda();
