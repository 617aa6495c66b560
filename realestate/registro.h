#pragma once
// The real-estate subsystem's forms, registered by main().
void RegistrarFormulariosImobiliaria();
