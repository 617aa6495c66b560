#pragma once
class QLabel;

// ShowHint: the application's hint handler of the main window; the hint of
// whatever the mouse is over goes into the footer label lRodape.
void ShowHint(QLabel* lRodape);
