#pragma once
// The confirm and cancel buttons at the bottom right of the small dialogs
// of the price tables: named bOk and bCan, closing the dialog with mrOk and
// mrCancel.  Returns the row, for the caller's layout (a button of its own
// may go in front).
class QHBoxLayout;
class QPushButton;
class QString;
class TForm;

QHBoxLayout* BotoesConfirmarCancelar(TForm& dialogo, const QString& legendaOk, QPushButton*& ok, QPushButton*& cancelar);
