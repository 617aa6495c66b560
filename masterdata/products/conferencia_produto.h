#pragma once
// The checks a product passes before the register writes it: the fields it
// cannot go without, the fiscal codes its invoices read, the NCM's digits
// and a supplier's description kept to one reference.  Each refusal shows
// its message and abandons the post (or the field's change) silently.
#include <QString>

class TDataSet;
class TField;

// The reference, the description and the section: a blank one stops the
// post with the field's caption, before any variant is written.
void ExigirCamposProduto(const TDataSet& p);

// A section that is not registered (the default section of an
// installation without any excepted: the post lays it) stops the post,
// naming the section.
void ConferirSecaoProduto(const TDataSet& p);
QString TextoSecaoNaoCadastrada(int codSecMer);

// Inside the post's transaction of a product, from any register that
// stores one: its section decided on again (another workstation may have
// registered the first sections, or laid the default one, since the
// proposal) and, on an installation without sections, the default one
// laid.  A section not registered refuses the post (RecusaNaTransacao,
// naming it).  True when the default section was laid with this product.
bool FirmarSecaoProduto(int codSecMer);

// With the company's invoices: an origin, CSOSN or ICMS taxation code that
// its table does not have is refused.
void ConferirCodigosFiscaisProduto(const TDataSet& p);

// With the company's invoices: an NCM typed with fewer than eight digits is
// refused ("NCM Incorreto"); an empty one is left for the post to clear.
void ConferirDigitosNcm(const TField& ncm);

// Under the installation option "DesForUnica": a supplier's description
// another reference already has stops the post.
void ConferirDescricaoFornecedor(const TDataSet& p, const QString& referencia);
