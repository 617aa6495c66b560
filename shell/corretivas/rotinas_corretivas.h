#pragma once
// The corrective routines: at every start, after the company choice, a fixed
// list of steps brings the installation's data dictionary, database, lookup
// definitions, screen layouts and logs up to what this version expects.
// Some steps test the installation's state each time; the others are
// one-time fixes, each remembered as a key of section "Correcoes5.2" of
// \ini\config.ini (any non-empty value counts as done).
//
// Only one workstation runs them at a time: the routine holds a session
// advisory lock from start to end, and a second workstation waits for it
// (the splash says so), then finds the first one's keys written.  Each
// step's database work is one transaction; its INI writes follow the commit
// and its key comes last.  A failing guarded step is silent (and runs again
// at the next start); a failing unguarded step ends the routine with its
// exception, the rest waiting for the next start.
#include <QString>

// The two halves of the session advisory lock (pg_advisory_lock(int, int),
// apart from the bigint keys of the edit locks).
inline constexpr int ClasseBloqueioCorretivas = 5211;
inline constexpr int ObjetoBloqueioCorretivas = 52;

// Runs every step in order; an unguarded step's failure leaves it.
void RotinasCorretivas();

// Installs the routine on the start-up's hook: an exception is shown and
// logged by the error translation and the start-up goes on.
void InstalarEtapaRotinasCorretivas();
