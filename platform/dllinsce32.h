#pragma once
// Stand-in for the state-registration checker library of the workstations.
// ConsisteInscricaoEstadual answers 0 for a valid registration and 1 for an
// invalid one; "ISENTO" (exempt) and registrations of codes that are not one
// of the 27 states (such as "EX", abroad) are valid.  Punctuation in the
// number is ignored.

extern "C" int ConsisteInscricaoEstadual(const char* numero, const char* uf);

// Makes ValidarInscricaoEstadual (foundation) use this library; called once
// at start-up.  Until then every registration passes, as when the library is
// missing.
void CarregarDllInscE32();
