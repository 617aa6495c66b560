#pragma once
// Radio groups placed by pixels: the buttons sit close to the frame, and a
// group drawn smaller than its title and buttons need grows (to the right
// and down, its corner kept) so that nothing of it is cut: when its items
// are set and again when it is shown, with its final font and style.  A
// group that a layout manages is left to the layout.
class QGridLayout;
class QGroupBox;

void CompactarGrupoOpcoes(QGroupBox& grupo, QGridLayout& grade);
void CaberGrupoOpcoes(QGroupBox& grupo);
