#pragma once
// A service note (NotFis of model "01") turned into the RPS that the
// service-note component sends: identification, provider, taker, the
// service with its values and taxes, and one service item per note item.
#include <QString>

struct AjustesNFSe;
struct TNFSe;
class TVAZaNFSe;

// False when no note has the key c.  A special tax regime outside 0 to 6
// raises EVAZaNFeException with its configuration hint.
bool MontarRpsNota(int c, const QString& serieForm, const AjustesNFSe& a, TNFSe& d);

// The street and the number of an address written "street, number": split
// at the last comma, at most ten characters of number, "." when none.
void SepararRuaNumero(const QString& rua, QString& endereco, QString& numero);

// Fills the component's list with one RPS per key of lista ("c;c;..."),
// batch number "1"; a key not found ends the list there.  The guard on the
// note being sent (sitNfeAtual above 2) shows its message and aborts.
void PrepararComponenteNFSe(TVAZaNFSe& componente, const QString& lista, const QString& serieForm,
                            const QString& arquivoNFe, int sitNfeAtual);
