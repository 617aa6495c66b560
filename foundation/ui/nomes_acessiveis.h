#pragma once
// What assistive tools (screen readers, the acceptance scenarios) read of a
// window: every control reachable by the caption a user sees.
//
// Qt already names a control after the label whose buddy it is when both
// share a parent, and names a button after its text.  This adds the rest,
// for every window as it shows:
// - a control whose label sits in another panel takes the label's caption;
// - a value shown in a label beside its caption (the caption's buddy) is a
//   read-only box: named by the caption, its text the box's content;
// - a button whose text is only a picture or a symbol takes its hint;
// - a label publishes its text with each character's place on the screen,
//   so a caption wider than its label can be seen from outside.
// Names set by the program itself are never replaced.
class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

// Names the controls of `janela` and of its child windows from their labels
// and hints.  Run again on each show: captions may change in between.
void PublicarNomesAcessiveis(QWidget& janela);

// Installed once, by the application object: the label's accessible form and
// the walk above on every window shown.
void InstalarNomesAcessiveis();

// The accessible form of a label with text (null for anything else).
QAccessibleInterface* RotuloAcessivel(const QString& classe, QObject* objeto);
