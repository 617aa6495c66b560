#pragma once
// One run of the ICMS/IPI bookkeeping file: every block in the file's order
// into the state's text, then the file written whole in the chosen folder.
#include <QString>

struct EstadoEfdIcmIpi;
struct ParametrosEfdIcmIpi;

// Builds the whole text in e (reset first).
void GerarTextoEfdIcmIpi(const ParametrosEfdIcmIpi& p, EstadoEfdIcmIpi& e);
// Writes the text built to <pasta>/EFD_ICMS_IPI_<MM>_<YYYY>.txt; e.caminho
// is the full path.  False, with erro, when the file could not be written
// (an earlier file of that name is then left as it was).
bool SalvarEfdIcmIpi(const ParametrosEfdIcmIpi& p, const QString& pasta, EstadoEfdIcmIpi& e, QString& erro);
