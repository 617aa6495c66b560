#pragma once
// The two events of an authorised manifest the form sends: cancellation
// (110111, with the reason typed in "Cancelar MDF-e") and closing (110112,
// at the first municipality of unloading).  Each loads the manifest's stored
// XML, queries its protocol at the authority, sends the event, keeps the
// answer as "MDFe<key>-Can.Xml" or "-Enc.Xml" and records status 5 or 7.
class tCadManDocFisEle;

void CancelarManifestoMdf(tCadManDocFisEle& form);
void EncerrarManifestoMdf(tCadManDocFisEle& form);

// The rule of the reason's panel: at least 15 characters.
bool MotivoCancelamentoValidoMdf(const class QString& motivo);
