#pragma once
// A panel of a form shown as a dialog of its own.  The panel moves into a
// plain dialog form (not resizable, centred on the screen, the panel at 8, 8
// with a margin of 8 all round, key preview with the shared key handlers)
// and goes back to its parent, hidden, afterwards.
#include <QString>
#include <functional>
#include <initializer_list>

class QPushButton;
class QWidget;
class TForm;

// The dialog form holding the panel, owned by dono; the caller shows it
// (modally or not) and later calls FecharPainelDialogo.
TForm* AbrirPainelDialogo(QWidget* dono, QWidget* painel, const QString& legenda);
// Hides the panel, gives it back to pai and frees the dialog form.
void FecharPainelDialogo(TForm* dialogo, QWidget* pai, QWidget* painel);
// Shows the panel modally in a temporary dialog form named nomeFormulario,
// gives it back to its parent and returns the modal result.
int ExibirPainelModal(QWidget* painel, const QString& legenda, const QString& nomeFormulario);
// The panel's own buttons end the dialog that holds it: confirmar with OK,
// cancelar with Cancel (either may be null).  With aceitar, OK ends it only
// when aceitar agrees (it tells the person why not, and the dialog stays).
void LigarBotoesPainel(QPushButton* confirmar, QPushButton* cancelar, std::function<bool()> aceitar = {});

// A dialog panel laid by pixel: its shown parts one under another from its
// top (a part with a layout as wide as the panel), its buttons on a row below
// them at the right; the panel as high as the parts plus 60 pixels (the
// buttons and the margins).  Called again whenever parts show or hide.
void EmpilharPainel(QWidget& painel, std::initializer_list<QWidget*> partes, std::initializer_list<QWidget*> botoes);
