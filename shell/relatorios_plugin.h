#pragma once
// Report plug-in libraries: reports written outside the program, shipped as
// shared objects in the program folder and hung under a menu of the main
// menu bar.
//
// Which libraries: only those listed in section "PluginsRelatorio" of
// \ini\config.ini, one key per library, whose value is the component name
// of the menu (a QMenu under "MainMenu1") that receives its reports:
//
//   [PluginsRelatorio]
//   RelVendas=Relatorios1
//
// A library name is ASCII letters and digits only (no "_": a report item's
// name is cut at its last "_"; no path separators: the file is always
// looked up in the program folder); any other name is refused and written
// to \ini\log.ini.  The file of library L is PastaSistema/libL.so (found
// without regard to case, like every file of the program folder).  A menu
// that is a plain command (a leaf QAction) cannot carry reports: nothing is
// added under it.
//
// The library's interface (C linkage, loaded with QLibrary):
//
//   extern "C" const char16_t* Relatorios();
//     Zero-terminated UTF-16 text, one line per report (CR LF, CR or LF):
//     "Funcao=Legenda".  The caption "-" makes a separator.  Empty lines and
//     lines without a name before "=" are skipped.  The text is read before
//     the library is unloaded again.
//
//   extern "C" QWidget* <Funcao>(QApplication* app, void (*fechou)());
//     One per report, named as in the list.  Returns the report form, which
//     the program shows without waiting: in an MDI sub-window of AreaMdi()
//     (a TForm through its own Show), as a window of its own when there is
//     no MDI area.  The library calls fechou when its form closes; the
//     program then forgets the form.  The form stays the library's: the
//     program frees it only when the main window closes over it (below).
//
//   extern "C" void SetOldApplication();
//     Optional clean-up, called right before the program unloads the
//     library.
//
// One report form is remembered at a time (library, form, clean-up entry),
// on an object of the main window; opening another report replaces what is
// remembered and leaves the earlier library loaded, since its form may
// still be open.
#include <QString>

class QAction;
class QMainWindow;

// Adds the reports of library biblioteca under the menu named nomeItem of
// the window's "MainMenu1": one QAction per line, named "m" + Funcao + "_" +
// biblioteca, captioned with the text after "=", clicks going to
// MenuRelatorioClick (separators have no handler).  Nothing happens when
// the library is not listed (or its name is refused), the menu does not
// exist, or the library cannot be loaded.  The library is unloaded again.
void CarregarDll(QMainWindow& janela, const QString& biblioteca, const QString& nomeItem);

// The click of a report item: library and function come from the item's
// name (library after the last "_", function between the leading "m" and
// that "_").  The library must still be listed; the access key is the
// function's name from its fourth character on (VerificarAcesso).  A
// library that cannot be loaded gives "Erro ao Abrir Relatório"; one
// without that function does nothing.  Otherwise the form is shown and
// remembered, and the library stays loaded.
void MenuRelatorioClick(QMainWindow& janela, const QAction& item);

// A report form of a plug-in is open (remembered and not yet forgotten).
bool RelatorioPluginAberto(QMainWindow& janela);

// Closes and frees the remembered report form, calls the library's
// SetOldApplication and unloads it.  False (and nothing done) when no
// report form is open.
bool FecharRelatorioPlugin(QMainWindow& janela);

// Chains onto the start-up's OcultarMenus step (etapas_inicio.h) the
// loading of every listed library, so that \ini\Vcl.Menus.ini never hides
// a report item.  Call it after InstalarEtapasMenuPrincipal, so that the
// menu file is applied first.
void InstalarEtapasRelatoriosPlugin();
