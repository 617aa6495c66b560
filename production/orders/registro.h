#pragma once
// The production forms, registered by class name (main() calls it).
void RegistrarFormulariosProducao();
