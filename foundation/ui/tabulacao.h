#pragma once
class QWidget;

// Orders the tab sequence of the edits, radio controls and memos that sit
// directly in the container (class name containing "Edit", "Radi" or
// "Memo") by their position: top to bottom, then left to right, as the
// person reads the panel.  They come first among the container's controls;
// other controls (labels, buttons) keep their place after them.
void OrdenarTabulacao(QWidget* container);
