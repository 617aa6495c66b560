#pragma once
// Two workstations on one row: the test's operation runs while another
// connection holds its transaction open.
#include <functional>

class TConexao;

// Runs operacao while outra holds its open transaction: outra commits once
// observador (a third connection to the same database) sees a session of
// the database waiting on a lock (the operation blocked on outra's rows),
// or after 60 s.  True when the wait was seen.
bool ConfirmarOutraNaEspera(TConexao& outra, TConexao& observador, const std::function<void()>& operacao);

// The same wait with the release the other workstation needs (a commit,
// and a session lock let go): liberar runs on a helper thread, once the
// wait is seen or after 60 s.
bool LiberarOutraNaEspera(TConexao& observador, const std::function<void()>& liberar,
                          const std::function<void()>& operacao);

// The same, with outra doing its next step (depois, on outra) once the
// operation waits on it, before it commits: two workstations pinned in the
// order in which each takes the other's next row.  False also when depois
// failed (outra then rolls back).
bool ConfirmarOutraNaEspera(TConexao& outra, TConexao& observador, const std::function<void()>& operacao,
                            const std::function<void()>& depois);
