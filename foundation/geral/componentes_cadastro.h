#pragma once
// The components every record form of the standard layout has: the main
// menu with its "Exibir" entries and the reports menu, the navigator and the
// record panel.  The record-form set-up finds them by object name; these
// are the form's own handles, taken from its generated ui in one place.
class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class tNavigatorNew;

struct ComponentesCadastro {
  QMenuBar* MainMenu1 = nullptr;
  QMenu* Exibir1 = nullptr;
  QAction* Lista1 = nullptr;
  QAction* Opes1 = nullptr;
  QMenu* relatorios = nullptr;
  QAction* Avanado1 = nullptr;
  tNavigatorNew* nav = nullptr;
  QFrame* pDad = nullptr;

protected:
  template <class Ui>
  void LigarComponentesCadastro(const Ui& ui) {
    MainMenu1 = ui.MainMenu1;
    Exibir1 = ui.Exibir1;
    Lista1 = ui.Lista1;
    Opes1 = ui.Opes1;
    relatorios = ui.relatorios;
    Avanado1 = ui.Avanado1;
    nav = ui.nav;
    pDad = ui.pDad;
  }
};
