#pragma once
// TSignature: the four values of a document's XML-DSig signature, and the
// Signature element written back from them.
#include <QString>

#include "nfe/model/gerador.h"

struct TSignatureValores {
  QString URI;  // "#NFe" + the 44 digits of the key for an NF-e
  QString DigestValue;
  QString SignatureValue;
  QString X509Certificate;
};

class TSignature : public TSignatureValores {
public:
  TGerador Gerador;  // own writer of GerarXML; never copied

  TSignature() = default;
  TSignature(const TSignature& Source) : TSignatureValores(Source) {}
  TSignature& operator=(const TSignature& Source) { Assign(Source); return *this; }
  void Assign(const TSignature& Source) { TSignatureValores::operator=(Source); }
  void Clear() { TSignatureValores::operator=(TSignatureValores{}); }

  // The Signature element into Gerador (its text and alerts emptied first).  The
  // methods are always RSA-SHA1 and SHA-1, as the layout's signature schema
  // fixes.  A value longer than 999 characters is written whole and raises
  // the size alert.  True when no alert was raised.
  bool GerarXML();
};
