#pragma once
// The forms of the payables register and list, registered by class name
// (main() calls it).
void RegistrarFormulariosContasPagar();
