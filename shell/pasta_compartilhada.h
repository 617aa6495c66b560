#pragma once
// Is the program folder this workstation's own network share?
//
// One workstation shares the program folder with the others and runs the
// program from that very share.  A share is written "//host/share/..." (as
// SMB/CIFS shares are named on Linux; "\\host\share\..." is taken as the
// same).  The program folder is seen in that form when it is written so, or
// when it lies under a CIFS mount whose source is "//host/share": the mount
// point is replaced by the source.  The workstation shares the folder when
// that form, upper-cased, begins with "//" + its computer name upper-cased
// + "/".
#include <QString>

// The program folder pasta in share form, given the mount table montagens
// (the text of /proc/self/mounts: "source mount-point type options ..."
// per line, with octal escapes such as \040 for a space).  Backslashes
// become "/".  pasta itself (so converted) when no share mount holds it.
QString FormaCompartilhada(const QString& pasta, const QString& montagens);

// True when the share form of pasta begins with "//" + computador + "/"
// (upper-cased both).
bool PastaDoComputador(const QString& pasta, const QString& computador, const QString& montagens);

// PastaSistema against Pg.gNomeComputador and this process's mount table.
bool PastaSistemaCompartilhadaAqui();
