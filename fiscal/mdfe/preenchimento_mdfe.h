#pragma once
// Fills the MDF-e document of one manifest from its tables and from the
// issuer's settings in \NFe\NFe.ini, for the send.
#include <QString>

struct TMDFe;
class TIni;

// The environment of the settings' WebService.Ambiente as the NF-e settings
// form writes it (0 production, else homologation; missing: production):
// 1 production, 2 homologation.  The document and the component read it
// through here alone.
int TipoAmbienteMdf(const TIni& ini);

// The codes the layout takes for the names of the lookup tables (compared
// exactly, upper case as stored).  An unlisted name gives the table's
// fallback: wheelset "04", body "02", unit of transport "7", of cargo "4".
QString CodigoTipoRodadoMdf(const QString& nome);
QString CodigoTipoCarroceriaMdf(const QString& nome);
QString CodigoTipoUnidadeTransporteMdf(const QString& nome);
QString CodigoTipoUnidadeCargaMdf(const QString& nome);

// The document of manifest codManDocFis numbered numMDFe (0 when not a
// number).  proprietarioNaoEmitente: the form's owner box, which sends the
// owner's RNTRC and no CIOT.  Only invoices (`Tip` 1) are written and counted.
// The Id is the key of the moment of the filling.  A CEP that is not a
// number raises EConvertError.
TMDFe PrepararDocumentoMdf(int codManDocFis, const QString& numMDFe, bool proprietarioNaoEmitente);
