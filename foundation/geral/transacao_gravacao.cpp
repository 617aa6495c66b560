#include "foundation/geral/transacao_gravacao.h"

#include <QTimer>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"

void GravarEmTransacao(TDataSet& ds) {
  auto transacao = std::make_shared<std::unique_ptr<TransacaoGuarda>>();
  auto antes = ds.BeforePost;
  ds.BeforePost = [antes, transacao, &ds](TDataSet& d) {
    *transacao = std::make_unique<TransacaoGuarda>();
    // The write itself may fail after the handlers: nothing is kept then.
    QTimer::singleShot(0, &ds, [transacao] { transacao->reset(); });
    try {
      if (antes) antes(d);
    } catch (...) {
      transacao->reset();
      throw;
    }
  };
  auto depois = ds.AfterPost;
  ds.AfterPost = [depois, transacao](TDataSet& d) {
    try {
      if (depois) depois(d);
      if (*transacao) (*transacao)->Confirmar();
    } catch (...) {
      transacao->reset();
      throw;
    }
    transacao->reset();
  };
}
