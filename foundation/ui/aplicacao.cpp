#include "foundation/ui/aplicacao.h"

#include <QKeyEvent>
#include <cstdio>

#include "foundation/erros.h"
#include "foundation/dialogos.h"
#include "foundation/ui/dialogos_qt.h"
#include "foundation/ui/form.h"
#include "foundation/ui/nomes_acessiveis.h"

namespace {
Aplicacao::Tratador& tratador() {
  static Aplicacao::Tratador t;
  return t;
}

bool silencioso(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const tMeuErro& m) {
    return m.Silencioso();
  } catch (...) {
    return false;
  }
}
}  // namespace

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv) {
  static DialogosQt qt;
  DefinirDialogosPadrao(&qt);
  InstalarNomesAcessiveis();
}

bool Aplicacao::notify(QObject* receiver, QEvent* event) {
  try {
    if (event->type() == QEvent::KeyPress &&
        TForm::PreverTecla(receiver, static_cast<QKeyEvent*>(event)))
      return true;
    return QApplication::notify(receiver, event);
  } catch (...) {
    TratarExcecao(std::current_exception());
  }
  return false;
}

void Aplicacao::InstalarTratador(Tratador t) { tratador() = std::move(t); }

void Aplicacao::TratarExcecao(std::exception_ptr e) {
  if (!e || silencioso(e)) return;
  if (tratador()) {
    tratador()(e);
    return;
  }
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    std::fprintf(stderr, "Erro: %s\n", x.what());
  } catch (...) {
    std::fprintf(stderr, "Erro desconhecido\n");
  }
}
