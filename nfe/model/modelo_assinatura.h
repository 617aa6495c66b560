#pragma once
// The empty XML signature the signer fills in, the Id its reference points
// to, and the technical-responsible hash.
#include <QString>

// Digest algorithms the certificate layer offers.
enum class TSSLDgst { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };

// One line, no whitespace between elements: Signature (XML-DSig namespace,
// then atributosSignature as given), SignedInfo with Canonical XML 1.0, the
// RSA signature and digest methods of the digest (SHA-256 and SHA-512 by
// name, SHA-1 for every other value), a Reference to "#" + uri (an empty
// uri gives URI=""), the enveloped-signature and C14N transforms, empty
// DigestValue and SignatureValue, and KeyInfo with an empty X509Data
// placeholder when asked.
QString MontarModeloAssinatura(const QString& uri, bool incluirX509Data, const QString& atributosSignature,
                               TSSLDgst digest);

// The double-quoted value of the first nomeAtributo="..." ("Id" when empty);
// empty when the attribute is absent or its value is between apostrophes.  An attribute without its opening or
// closing double quote raises EVAZaDFeException.
QString ExtrairURI(const QString& xml, const QString& nomeAtributo = {});

// The text holds "<signature" in any letter case.
bool VerificarXmlAssinado(const QString& xml);

// Base64 of the SHA-1 of the bytes of csrt followed by chave (both ASCII,
// taken as Latin-1): 28 characters.
QString CalcularHashCSRT(const QString& csrt, const QString& chave);
