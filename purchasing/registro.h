#pragma once
// The purchasing forms, registered by class name (main() calls it).
void RegistrarComprasFormularios();
