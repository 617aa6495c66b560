#pragma once
// Menus of a form, as the shared code finds and runs them.
//
// A form's main menu is a QMenuBar named "MainMenu1" under the form.  An
// item with sub-items is a QMenu (objectName = the item's name, title = its
// caption) whose parent is the bar or menu it hangs in; a leaf is a QAction
// (objectName = the item's name, text = its caption) whose parent is its
// menu (or the bar, for a leaf of the bar itself).  So every item is a named
// component of the form (componentes.h), found by name like any control.
// Running an item is QAction::trigger(); a QMenu runs through menuAction().
//
// Hint: the dynamic property "Hint" (like "Tag"), the whole text
// "short|long"; the status tip shows its long part, a control's tooltip
// its short one (the whole text when it has no "|").
// Click handler: AoClicar connects triggered and marks the item, so that
// code which binds a command only to items without a handler of their own
// (TemClique) can tell.  SubstituirClique drops the handlers bound through
// AoClicar and binds the new one (the command is replaced, not added).
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

QString Dica(const QObject* item);
void DefinirDica(QObject* item, const QString& dica);

void AoClicar(QAction* item, std::function<void()> clique);
void SubstituirClique(QAction* item, std::function<void()> clique);
bool TemClique(const QAction* item);

// The action that stands for the item in its parent: a QMenu's menuAction,
// a QAction itself; nullptr for anything else.
QAction* AcaoDoItem(QObject* item);
// The entries of a bar or menu in display order (separators included).
QList<QAction*> EntradasDoMenu(const QObject* menu);
// The bar or menu in which the action is shown: its parent when that is a
// QMenu or QMenuBar, else the first widget it was added to.
QWidget* MenuDaEntrada(const QAction* entrada);
// Position of the item among the entries of its menu; -1 when not in one.
int PosicaoNoMenu(QObject* item);

// New items, named and captioned, at the given position of the bar or menu
// (-1 or beyond the end: appended).
QMenu* CriarSubmenu(QWidget* pai, const QString& nome, const QString& legenda, int posicao = -1);
QAction* CriarItem(QWidget* pai, const QString& nome, const QString& legenda, int posicao = -1);
QAction* CriarSeparador(QWidget* pai);
// A caption without its accelerator marks ("&Clientes" -> "Clientes").
QString SemAcelerador(QString legenda);
