#pragma once
// The forms of the receivables, registered by class name (main() calls it).
void RegistrarFormulariosReceber();
