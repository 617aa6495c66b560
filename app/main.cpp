// Program entry: the application object, the program folder, the main window.
#include "app/inicio.h"
#include "app/janela_principal.h"
#include "app/montagem.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/traducao_qt.h"

int main(int argc, char** argv) {
  Aplicacao app(argc, argv);
  InstalarTraducaoQt(app);  // Qt's own texts in Portuguese, before any widget exists
  Aplicacao::setApplicationName(QStringLiteral("NORVEL"));
  // Every error that escapes an event handler ends in the error translation.
  Aplicacao::InstalarTratador([](std::exception_ptr erro) { TratarExcecao(erro); });
  const OpcoesInicio opcoes = LerOpcoesInicio(Aplicacao::arguments());
  MontarPrograma();
  JanelaPrincipal janela;
  if (!IniciarSistema(janela, opcoes)) return 0;
  return Aplicacao::exec();
}
