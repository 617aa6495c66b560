#pragma once
// The schema check of what the MDF-e component sends, against the official
// 3.00 package in the component's schema folder: the manifest against
// mdfe_v3.00.xsd and its modal group (which that schema leaves open) against
// the road modal's schema; an event against eventoMDFe_v3.00.xsd and its
// detail (also left open) against the event type's schema.  A refusal raises
// EVAZaDFeException with the schema's message.
#include <QString>

class TDFeSSL;

void ValidarManifestoMdfe(TDFeSSL& ssl, const QString& pastaSchemas, const QString& mdfeAssinado);
void ValidarEventoMdfe(TDFeSSL& ssl, const QString& pastaSchemas, const QString& eventoAssinado);
