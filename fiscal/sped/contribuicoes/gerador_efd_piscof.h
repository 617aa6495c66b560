#pragma once
// One run of the PIS/COFINS bookkeeping file: the rates, every block in the
// file's order into the state's text, then the file written whole in the
// chosen folder.
#include <QString>

struct EstadoEfdPisCof;
struct ParametrosEfdPisCof;
struct ParadaEfdPisCof;

// The PIS and COFINS rates of table config; a missing row leaves its rate
// as it was and is told by its flag.
struct FaltaAliquotasPisCof {
  bool pis = false, cofins = false;
};
FaltaAliquotasPisCof LerAliquotasPisCof(EstadoEfdPisCof& e);
// Builds the whole text in e (reset first, rates kept).  False, with
// parada, when the declarant could not be found: nothing may be saved.
bool GerarTextoEfdPisCof(const ParametrosEfdPisCof& p, EstadoEfdPisCof& e, ParadaEfdPisCof& parada);
// Writes the text to <pasta>/EFD_PIS_COFINS_<MM>_<YYYY>.txt; e.caminho is
// the full path.  False, with erro, when it could not be written (an
// earlier file of that name is then left as it was).
bool SalvarEfdPisCof(const ParametrosEfdPisCof& p, const QString& pasta, EstadoEfdPisCof& e, QString& erro);
