#pragma once
// One run of the ICMS/IPI bookkeeping file: every block in the file's order
// into the state's text, then the file written whole in the chosen folder.
#include <QString>

struct EstadoEfdIcmIpi;
struct ParametrosEfdIcmIpi;
struct ParadaEfdIcmIpi;

// Builds the whole text in e (reset first).  False, with parada, when a
// block stopped the run: the text is then incomplete and must not be saved.
bool GerarTextoEfdIcmIpi(const ParametrosEfdIcmIpi& p, EstadoEfdIcmIpi& e, ParadaEfdIcmIpi& parada);
// Writes the text built to <pasta>/EFD_ICMS_IPI_<MM>_<YYYY>.txt; e.caminho
// is the full path.  False, with erro, when the file could not be written
// (an earlier file of that name is then left as it was).
bool SalvarEfdIcmIpi(const ParametrosEfdIcmIpi& p, const QString& pasta, EstadoEfdIcmIpi& e, QString& erro);
