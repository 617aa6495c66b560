#include "testsupport/outra_estacao.h"

#include <QThread>
#include <exception>
#include <thread>

#include "foundation/db/conexao.h"

bool LiberarOutraNaEspera(TConexao& observador, const std::function<void()>& liberar,
                          const std::function<void()>& operacao) {
  bool viu = false;
  std::thread soltar([&] {
    for (int i = 0; i < 6000 && !viu; ++i) {
      viu = observador.ExecSQL("select 1 from pg_stat_activity where datname = current_database() "
                               "and wait_event_type = 'Lock'") > 0;
      if (!viu) QThread::msleep(10);
    }
    liberar();
  });
  operacao();
  soltar.join();
  return viu;
}

bool ConfirmarOutraNaEspera(TConexao& outra, TConexao& observador, const std::function<void()>& operacao) {
  return ConfirmarOutraNaEspera(outra, observador, operacao, {});
}

bool ConfirmarOutraNaEspera(TConexao& outra, TConexao& observador, const std::function<void()>& operacao,
                            const std::function<void()>& depois) {
  bool fez = true;
  const bool viu = LiberarOutraNaEspera(
      observador,
      [&] {
        try {
          if (depois) depois();
          outra.Commit();
        } catch (const std::exception&) {
          fez = false;
          outra.Rollback();
        }
      },
      operacao);
  return viu && fez;
}
