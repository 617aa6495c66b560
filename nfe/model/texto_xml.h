#pragma once
// Free text going into an XML element and an element's text coming out, and
// the small text helpers of the writers and readers.
#include <QString>

// For an element: accents removed when asked, the five XML characters
// escaped ("&amp;", "&lt;", "&gt;", "&quot;", "&#39;"), runs of blanks made
// one when asked, line breaks (CR LF, CR, LF) made quebraDeLinha when asked,
// blanks trimmed at both ends.  The text stays Unicode (the XML is UTF-8).
QString PrepararTextoXml(bool retirarEspacos, const QString& texto, bool retirarAcentos, bool substituirQuebras,
                         const QString& quebraDeLinha);

// From an element: "&amp;" first, then "&lt;", "&gt;", "&quot;", "&#39;"
// ("&amp;lt;" gives "<"); each "&#x...;" becomes its character; blanks
// trimmed.  A "&#x" entity that is not hexadecimal raises EConvertError.
QString DecodificarTextoXml(const QString& texto);

// The trimmed street number; with ajustar, one or two digits are padded to
// three ("7" gives "007"); "S/N" and longer numbers stay.
QString AjustarNumeroEndereco(bool ajustar, const QString& numero);

template <typename T>
T EscolherValor(bool condicao, const T& seVerdadeiro, const T& seFalso) {
  return condicao ? seVerdadeiro : seFalso;
}

// lista is "|"-separated and begins with "|" ("|det|prod|"): true when tag
// begins with one of its non-empty items.
bool VerificarTagNaLista(const QString& tag, const QString& lista);

// Position (from 1) of procurado in texto at or after position inicio (from
// 1); 0 when absent, for an empty procurado and for inicio below 1.
int LocalizarAPartir(const QString& procurado, const QString& texto, int inicio);
