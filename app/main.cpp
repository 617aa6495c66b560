// Program entry: the application object, the program folder, the main window.
#include <QDir>
#include <QLocale>
#include <QStringList>

#include "app/inicio.h"
#include "app/janela_principal.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/edicao_layout.h"
#include "foundation/geral/registro_geral.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/ui/aplicacao.h"
#include "platform/compactador_libarchive.h"
#include "platform/cups_impressao.h"
#include "platform/curl_transferencias.h"
#include "platform/dllinsce32.h"
#include "shell/cclinov.h"
#include "shell/etapas_execucao.h"
#include "shell/menu_principal.h"
#include "shell/paineis_inicio.h"
#include "shell/painel_inicial.h"
#include "shell/registro_shell.h"
#include "shell/relatorios_plugin.h"
#include "shell/temporizadores.h"

namespace {
// --pasta DIR, else $PASTA_SISTEMA, else the working folder.
QString PastaDoPrograma(const QStringList& args) {
  int i = args.indexOf("--pasta");
  if (i >= 0 && i + 1 < args.size()) return QDir(args[i + 1]).absolutePath();
  QByteArray env = qgetenv("PASTA_SISTEMA");
  if (!env.isEmpty()) return QDir(QString::fromLocal8Bit(env)).absolutePath();
  return QDir::currentPath();
}
}  // namespace

int main(int argc, char** argv) {
  Aplicacao app(argc, argv);
  Aplicacao::setApplicationName(QStringLiteral("NORVEL"));
  // The number format is the program's own setting (Brazilian), never the
  // environment's: money is typed and shown as 1.234,56 on every workstation.
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  // Every error that escapes an event handler ends in the error translation.
  Aplicacao::InstalarTratador([](std::exception_ptr erro) { TratarExcecao(erro); });
  const QStringList args = Aplicacao::arguments();
  OpcoesInicio opcoes;
  opcoes.pasta = PastaDoPrograma(args);
  opcoes.log = args.contains("/L", Qt::CaseInsensitive);

  CarregarDllInscE32();  // the state-registration check
  InstalarAuxiliaresCampoPadrao();  // F3, double click, Ctrl+H on the fields of every form
  InstalarImpressaoCups();  // the printers of the workstation
  InstalarCompactadorLibarchive();  // 7z and zip archives
  InstalarServicosInternet();  // HTTP, FTP, e-mail, the connection state and the SNTP clock
  InstalarEdicaoLayoutPadrao();  // dragging controls while the layout is being edited
  RegistrarFormulariosGeral();  // generic register, user-defined fields

  RegistrarFormulariosShell();  // the login, the user register
  InstalarEtapasMenuPrincipal();  // table menu and Vcl.Menus.ini at start-up
  InstalarEtapasRelatoriosPlugin();  // report plug-ins, after Vcl.Menus.ini (chains onto it)
  InstalarEtapasTemporizadores();  // the main window's timers
  InstalarEtapasExecucao();  // run values, menu items by module, cash desk and gate
  InstalarEtapasPainelInicial();  // side-panel pictures and the user's shortcuts
  InstalarEtapasPaineisInicio();  // the home panels of work waiting for the user
  InstalarEtapaImplantacao();  // the implementation checklist in the start panel

  JanelaPrincipal janela;
  IniciarSistema(janela, opcoes);
  janela.show();
  return Aplicacao::exec();
}
