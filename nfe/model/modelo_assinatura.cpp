#include "nfe/model/modelo_assinatura.h"

#include "nfe/model/excecao_dfe.h"
#include "nfe/model/rotinas_bytes.h"

namespace {
constexpr auto NamespaceXmlDsig = u"http://www.w3.org/2000/09/xmldsig#";
constexpr auto AlgoritmoC14N = u"http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
constexpr auto AlgoritmoEnveloped = u"http://www.w3.org/2000/09/xmldsig#enveloped-signature";

struct MetodosAssinatura {
  const char16_t* assinatura;
  const char16_t* digest;
};

MetodosAssinatura MetodosDoDigest(TSSLDgst digest) {
  switch (digest) {
    case TSSLDgst::dgstSHA256:
      return {u"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256", u"http://www.w3.org/2001/04/xmlenc#sha256"};
    case TSSLDgst::dgstSHA512:
      return {u"http://www.w3.org/2001/04/xmldsig-more#rsa-sha512", u"http://www.w3.org/2001/04/xmlenc#sha512"};
    default:
      return {u"http://www.w3.org/2000/09/xmldsig#rsa-sha1", u"http://www.w3.org/2000/09/xmldsig#sha1"};
  }
}

QString ElementoAlgoritmo(const QString& nome, const QString& algoritmo) {
  return u'<' + nome + QStringLiteral(" Algorithm=\"") + algoritmo + QStringLiteral("\" />");
}
}  // namespace

QString MontarModeloAssinatura(const QString& uri, bool incluirX509Data, const QString& atributosSignature,
                               TSSLDgst digest) {
  const MetodosAssinatura metodos = MetodosDoDigest(digest);
  const QString c14n = QString::fromUtf16(AlgoritmoC14N);
  QString r = QStringLiteral("<Signature xmlns=\"") + QString::fromUtf16(NamespaceXmlDsig) + u'"' +
              atributosSignature + u'>';
  r += QStringLiteral("<SignedInfo>");
  r += ElementoAlgoritmo(QStringLiteral("CanonicalizationMethod"), c14n);
  r += ElementoAlgoritmo(QStringLiteral("SignatureMethod"), QString::fromUtf16(metodos.assinatura));
  r += QStringLiteral("<Reference URI=\"") + (uri.isEmpty() ? QString() : u'#' + uri) + QStringLiteral("\">");
  r += QStringLiteral("<Transforms>") +
       ElementoAlgoritmo(QStringLiteral("Transform"), QString::fromUtf16(AlgoritmoEnveloped)) +
       ElementoAlgoritmo(QStringLiteral("Transform"), c14n) + QStringLiteral("</Transforms>");
  r += ElementoAlgoritmo(QStringLiteral("DigestMethod"), QString::fromUtf16(metodos.digest));
  r += QStringLiteral("<DigestValue></DigestValue></Reference></SignedInfo>");
  r += QStringLiteral("<SignatureValue></SignatureValue>");
  r += QStringLiteral("<KeyInfo>");
  if (incluirX509Data) r += QStringLiteral("<X509Data><X509Certificate></X509Certificate></X509Data>");
  r += QStringLiteral("</KeyInfo></Signature>");
  return r;
}

QString ExtrairURI(const QString& xml, const QString& nomeAtributo) {
  const QString nome = (nomeAtributo.isEmpty() ? QStringLiteral("Id") : nomeAtributo) + u'=';
  const qsizetype atributo = xml.indexOf(nome);
  if (atributo < 0) return {};
  // A value between apostrophes is not one of ours: it reads as absent
  // rather than as the text up to some later double quote.
  qsizetype valor = atributo + nome.size();
  while (valor < xml.size() && xml[valor].isSpace()) ++valor;
  if (valor < xml.size() && xml[valor] == u'\'') return {};
  const qsizetype inicio = xml.indexOf(u'"', valor);
  if (inicio < 0) throw EVAZaDFeException(QStringLiteral("Não encontrei inicio do URI: aspas inicial"));
  const qsizetype fim = xml.indexOf(u'"', inicio + 1);
  if (fim < 0) throw EVAZaDFeException(QStringLiteral("Não encontrei inicio do URI: aspas final"));
  return xml.mid(inicio + 1, fim - inicio - 1);
}

bool VerificarXmlAssinado(const QString& xml) { return xml.contains(u"<signature", Qt::CaseInsensitive); }

QString CalcularHashCSRT(const QString& csrt, const QString& chave) {
  return QString::fromLatin1(CodificarBase64(CalcularSHA1((csrt + chave).toLatin1())));
}
