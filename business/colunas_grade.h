#pragma once
// Column order and widths of a data grid kept per form and user in
// \ini\telas.ini, section <form name>.Lista.PosicaoLargura.<user code>: one
// key per column in display order, the field name, valued with the width in
// pixels.
class QWidget;
class TDBGrid;

// Saves the first Limite columns (all with -1); the section is erased first,
// and a grid of a single column saves nothing.
void GravarColunasGrade(const QWidget* Formulario, const TDBGrid* Grade, int Limite = -1);
// Gives each saved column its width and place; keys that match no column
// are passed over.
void LerColunasGrade(const QWidget* Formulario, TDBGrid* Grade);
