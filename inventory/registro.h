#pragma once
// The stock forms, registered by class name (main() calls it).
void RegistrarFormulariosEstoque();
