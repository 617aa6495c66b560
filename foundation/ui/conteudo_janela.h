#pragma once
// Forms designed by pixel keep their design and still show all they hold,
// whatever the captions' font and the screen:
//  - a caption (a label placed by pixel) gets at least the width its text
//    needs; where a column of captions grows, everything right of that
//    column moves right by the growth, so that no control covers another;
//  - a panel placed by pixel is at least as large as its controls;
//  - such a panel inside a layout sits in a scroll area of its own (named
//    "qt_sb" + its name, so that the component visit passes through it), as
//    does the whole content of a form placed by pixel that would not fit;
//    the window opens at the size that shows it and scrolls on a smaller
//    screen;
//  - every grid column is at least as wide as its title.
// A control the user placed himself (the screen-layout editor's saved
// arrangement) keeps its place.
#include <QSize>

class QWidget;

// Runs as a form first shows, after its saved arrangement was restored; a
// second run changes only what the first left short (captions or panels
// made after it).
void AcomodarConteudo(QWidget& form);

// The same for a panel shown as a dialog of its own: it grows to what it
// holds (its layout's least size, its controls) instead of scrolling.
void AcomodarPainel(QWidget& painel);

// What the scroll areas of a form need beyond the room their own hints ask:
// the window grows by it to show their content unscrolled.
QSize FaltaNasRolagens(const QWidget& form);

// Marks a control placed where the user saved it.
void MarcarPosicaoSalva(QWidget& controle);

// The scroll areas added here (with their viewports) and the holder of a
// form's moved content are no part of the form's design: the screen-layout
// code looks through them, so that a saved arrangement names the parents it
// always named, before and after they exist.
bool PecaDaAcomodacao(const QWidget& w);

// Where the controls placed on w live now: the holder in the scroll area
// for a form whose content moved there, w itself otherwise.
QWidget* AreaDosControles(QWidget& w);
