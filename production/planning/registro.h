#pragma once
// The production planning forms, registered by class name (main() calls it).
void RegistrarFormulariosPlanejamento();
