#include "testsupport/outra_estacao.h"

#include <QThread>
#include <exception>
#include <thread>

#include "foundation/db/conexao.h"

bool ConfirmarOutraNaEspera(TConexao& outra, TConexao& observador, const std::function<void()>& operacao) {
  return ConfirmarOutraNaEspera(outra, observador, operacao, {});
}

bool ConfirmarOutraNaEspera(TConexao& outra, TConexao& observador, const std::function<void()>& operacao,
                            const std::function<void()>& depois) {
  bool viu = false, fez = true;
  std::thread liberar([&] {
    for (int i = 0; i < 6000 && !viu; ++i) {
      viu = observador.ExecSQL("select 1 from pg_stat_activity where datname = current_database() "
                               "and wait_event_type = 'Lock'") > 0;
      if (!viu) QThread::msleep(10);
    }
    try {
      if (depois) depois();
      outra.Commit();
    } catch (const std::exception&) {
      fez = false;
      outra.Rollback();
    }
  });
  operacao();
  liberar.join();
  return viu && fez;
}
