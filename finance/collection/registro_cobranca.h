#pragma once
// The forms of bank collection, registered by class name.
void RegistrarFormulariosCobranca();
