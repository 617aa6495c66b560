#pragma once
// The treasury's forms, registered by class name (main() calls it).
void RegistrarFormulariosTesouraria();
