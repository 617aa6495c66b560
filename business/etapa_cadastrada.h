#pragma once
// A production stage typed in a dialog: a document that moves goods to a
// stage (a production order, a transfer of a production request) follows
// no stage of the production without a registered one.
#include <QString>

class QLineEdit;

// Whether the code typed in `campo` is a row of the stage register `tabela`
// (key `cod`).  When not, the person is told why (the box empty, or the
// code not registered: "Informe a etapa " + `documento` + "." and where F3
// registers one), the focus goes back to the box, and false.
bool EtapaCadastrada(QLineEdit& campo, const QString& tabela, const QString& documento);
