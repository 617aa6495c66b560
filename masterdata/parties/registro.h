#pragma once
// Registers the forms of customers, suppliers and sellers, and the small
// forms their callers open by class name.
void RegistrarFormulariosParceiros();
