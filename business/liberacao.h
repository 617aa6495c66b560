#pragma once
// The supervisor release of an operation a check stopped: the release
// dialog "TMovCliDev", created by class name (it belongs to the main
// window's subsystem), with the area (form key), the right that releases,
// the caption, the lines shown and, when given, the rows of its grid.
#include <QString>
#include <QStringList>

class TDataSet;

// True when the operation was released (modal result 1).  A dialog class
// that is not registered releases nothing.  outrosValores: the value asked
// for, handed to the dialog (the discount, for "DesForFai").
bool LiberarOperacao(const QString& cadastro, const QString& opcao, const QString& legenda,
                     const QStringList& linhas, TDataSet* grade = nullptr, double outrosValores = 0);
