#pragma once
// The installation's own fields of a record form laid out by a box layout:
// a strip inserted at a place of the container's layout holds the editors
// the data dictionary makes (CriarCamposDinamicos), as tall as its rows, in
// the container's tab order.  The dictionary also declares the form's own
// columns: those listed in camposProprios (kept by the form, shown or not)
// are never made again, so only the columns an installation added appear.
#include <QStringList>

class QWidget;
class TDataSource;
class TForm;

// The strip ("pCamUsu"); nullptr when the container has no box layout.
QWidget* CriarFaixaCamposUsuario(TForm& form, TDataSource& fonte, QWidget& container, int posicao,
                                 const QStringList& camposProprios);
