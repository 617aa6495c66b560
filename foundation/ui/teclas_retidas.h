#pragma once
// Keys typed fast after the letter that opens a look-up belong to its
// search, in the order typed.  Until the look-up's search box is there,
// those keys still arrive at the window the letter was typed in (where they
// would open another look-up or be typed into the code box): they are held,
// then handed to the search box once it is shown, and the later ones
// addressed to that window follow them there while the look-up stays open.
// Keys addressed to any other window (the look-up itself, a message it
// shows) pass as usual.
class QKeyEvent;
class QObject;
class QWidget;

// Starts holding the keys addressed to the window of `origem`.
void ReterTeclasDaJanela(QWidget* origem);
// Takes in the keys that reached the program meanwhile, while the window of
// the letter still takes them (a modal window shown next would drop them).
void RecolherTeclasPendentes();
// The look-up's search box is there: the held keys go into it, in order, and
// so do the later ones until the holding stops.
void EntregarTeclasRetidas(QWidget* destino);
// The look-up is over: keys reach their windows again; any still held (no
// search box came) are dropped with it.
void PararDeReterTeclas();

// Called by the application for every key press before anything else sees
// it: true when the key was held or handed on.
bool ReterTecla(QObject* receptor, QKeyEvent* evento);
