#pragma once
// The rules of an electronic manifest of fiscal documents that need no
// window: its status texts, its numbering, the key shown for it and the
// removal of everything that hangs on it.
#include <QDate>
#include <QString>

// The text of a status value (`SitMdf`); any other value shows its number.
QString TextoSituacaoMdf(int situacao);

// The number the next manifest of the series and model takes: the highest
// one stored plus one (1 for the first), raised while one already exists.
// Called while the numbering lock is held (BloqueioNumeracaoMdf).
int ProximoNumeroMdf(const QString& serie, const QString& modelo);

// The series' numbering held by this workstation from the moment the number
// is drawn until the manifest is stored, so that two workstations saving at
// once never draw the same number.  Released when it goes out of scope.
class BloqueioNumeracaoMdf {
public:
  explicit BloqueioNumeracaoMdf(const QString& serie);
  ~BloqueioNumeracaoMdf();
  BloqueioNumeracaoMdf(const BloqueioNumeracaoMdf&) = delete;
  BloqueioNumeracaoMdf& operator=(const BloqueioNumeracaoMdf&) = delete;

private:
  QString serie_;
};

// "MDFe" and the 44 digits of the key the form shows: the issuer's state,
// the month of the emission, the company's CNPJ, model 58, the series (1
// when empty), the number, emission type 1 and the number as numeric code.
// Empty when no key can be built.
QString ChaveExibidaMdf(const QString& uf, const QDate& emissao, const QString& cnpj, const QString& serie,
                        int numero);

// What refuses any change of a manifest authorised, cancelled or closed at
// the authority.
QString TextoManifestoFinalizado();

// Inside the caller's transaction: the manifest locked and, as stored now,
// the text refusing a change of its lists (authorised, cancelled or
// closed), or empty.  A manifest gone is refused as finished too.
QString RecusaListaManifestoBloqueado(int codManDocFis);

// Removes, in one transaction, every list row of the manifest (places,
// route, drivers, vouchers, and each municipality with its documents, their
// units of transport and of cargo and their seals) and then the manifest.
// Raises on failure, with nothing removed; the manifest is locked first
// and a manifest sent, authorised, printed or cancelled meanwhile at
// another workstation is refused (raised with the window's words).
void ExcluirManifesto(int codManDocFis);

// The removals under one municipality, one document, one unit of transport
// or of cargo (the row itself included), inside the caller's transaction.
void ExcluirMunicipioMdf(int codMunDesMDF);
void ExcluirDocumentoMdf(int codDocFisMDF);
void ExcluirUnidadeTransporteMdf(int codUniTra);
void ExcluirUnidadeCargaMdf(int codUniCar);
