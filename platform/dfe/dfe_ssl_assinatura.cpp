// Enveloped XML-DSig through xmlsec (OpenSSL back end): signing with the
// loaded certificate's key and checking with the certificate a signature
// carries.
#include <libxml/parser.h>
#include <openssl/err.h>
#include <openssl/provider.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <mutex>

#include "nfe/model/excecao_dfe.h"
#include "nfe/model/modelo_assinatura.h"
#include "platform/dfe/dfe_ssl_canonico.h"
#include "platform/dfe/dfe_ssl_interno.h"
#include "platform/dfe/dfe_ssl_xml.h"

namespace {

const char* const NamespaceDSigAss = "http://www.w3.org/2000/09/xmldsig#";

void SemMensagensLibxmlAss(void*, const char*, ...) {}

struct LiberarCtxAss {
  void operator()(xmlSecDSigCtx* c) const { xmlSecDSigCtxDestroy(c); }
};

QString PadraoAss(const QString& valor, const char* padrao) {
  return valor.trimmed().isEmpty() ? QString::fromLatin1(padrao) : valor.trimmed();
}

bool NoDSigAss(xmlNode* no, const QString& nome) {
  return no && no->type == XML_ELEMENT_NODE && no->ns &&
         xmlStrcmp(no->ns->href, reinterpret_cast<const xmlChar*>(NamespaceDSigAss)) == 0 &&
         QString::fromUtf8(reinterpret_cast<const char*>(no->name)) == nome;
}

// The first XML-DSig child of pai so named.
xmlNode* FilhoDSigAss(xmlNode* pai, const char* nome) {
  for (xmlNode* n = pai ? pai->children : nullptr; n; n = n->next)
    if (NoDSigAss(n, QString::fromLatin1(nome))) return n;
  return nullptr;
}

// The signature template inserted before the last closing tag of
// docElement: the last signature child of the last such element that has
// one (an element may hold another of its own name, as the service
// note's Rps does).
xmlNode* ModeloInseridoAss(xmlDoc* doc, const QString& docElement, const QString& noAssinatura) {
  std::vector<xmlNode*> docs;
  ElementosPorNomeDfe(xmlDocGetRootElement(doc), docElement.toUtf8().constData(), docs);
  for (auto it = docs.rbegin(); it != docs.rend(); ++it) {
    xmlNode* achado = nullptr;
    for (xmlNode* n = (*it)->children; n; n = n->next)
      if (NoDSigAss(n, noAssinatura)) achado = n;
    if (achado) return achado;
  }
  return nullptr;
}

QString AtributoAss(xmlNode* no, const char* nome) {
  xmlChar* v = no ? xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome)) : nullptr;
  const QString r = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
  xmlFree(v);
  return r;
}

QString SemBrancosAss(QString texto) {
  texto.remove(u'\n');
  texto.remove(u'\r');
  texto.remove(u' ');
  texto.remove(u'\t');
  return texto;
}

// A key xmlsec can sign or check with; the EVP key stays the caller's.
xmlSecKeyPtr ChaveXmlsecAss(EVP_PKEY* evp) {
  EVP_PKEY_up_ref(evp);
  xmlSecKeyDataPtr dados = xmlSecOpenSSLEvpKeyAdopt(evp);
  if (!dados) {
    EVP_PKEY_free(evp);
    return nullptr;
  }
  xmlSecKeyPtr chave = xmlSecKeyCreate();
  if (!chave || xmlSecKeySetValue(chave, dados) < 0) {
    xmlSecKeyDataDestroy(dados);
    if (chave) xmlSecKeyDestroy(chave);
    return nullptr;
  }
  return chave;
}

std::unique_ptr<xmlSecDSigCtx, LiberarCtxAss> ContextoAss(EVP_PKEY* evp) {
  std::unique_ptr<xmlSecDSigCtx, LiberarCtxAss> ctx(xmlSecDSigCtxCreate(nullptr));
  if (!ctx) return nullptr;
  ctx->signKey = ChaveXmlsecAss(evp);
  if (!ctx->signKey) return nullptr;
  // Only references inside the document itself.
  ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
  return ctx;
}

[[noreturn]] void FalhaAssinaturaAss(const QString& motivo) {
  throw EVAZaDFeException(QStringLiteral("Erro ao assinar o XML: ") + motivo);
}

// Text that stands in an attribute value as it is, escaped or not.
bool TextoSimplesAss(const QString& texto) {
  for (QChar c : texto)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_' && c != u'-' && c != u'.') return false;
  return true;
}

struct ValoresAss {
  QString digest;
  QString assinatura;
};

// RSA-SHA1 (PKCS#1 v1.5) of the bytes; empty on failure.
QByteArray RsaSha1Ass(EVP_PKEY* chave, const QByteArray& bytes) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  size_t tamanho = 0;
  const auto* dados = reinterpret_cast<const unsigned char*>(bytes.constData());
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, chave) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &tamanho, dados, static_cast<size_t>(bytes.size())) != 1)
    return {};
  QByteArray r(static_cast<qsizetype>(tamanho), Qt::Uninitialized);
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(r.data()), &tamanho, dados,
                     static_cast<size_t>(bytes.size())) != 1)
    return {};
  r.resize(static_cast<qsizetype>(tamanho));
  return r;
}

// The template's empty element named tag, filled with valor.
QString PreenchidoAss(QString modelo, const QString& tag, const QString& valor) {
  return modelo.replace(u'<' + tag + QStringLiteral("></") + tag + u'>',
                        u'<' + tag + u'>' + valor + QStringLiteral("</") + tag + u'>');
}

// The signature of the element read straight off the text, the same bytes
// the general road (parse, xmlsec) gives: the element's canonical form is
// digested, and the template's SignedInfo signed in its canonical form.  No
// answer when the text is not plain enough to be read so, when the
// signature would fall inside the signed element, or when the key is not
// RSA: the general road then.
std::optional<ValoresAss> AssinarDiretoAss(const QString& xml, qsizetype onde, const QString& infElement,
                                           const QString& atributoId, const QString& uri, const QString& modelo,
                                           EVP_PKEY* chave) {
  if (!TextoSimplesAss(uri) || EVP_PKEY_get_base_id(chave) != EVP_PKEY_RSA) return std::nullopt;
  const std::optional<ElementoCanonicoDfe> elemento = CanonizarElementoDfe(xml, infElement, atributoId, uri);
  if (!elemento || elemento->fim > onde) return std::nullopt;
  unsigned char sha1[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  if (EVP_Digest(elemento->forma.constData(), static_cast<size_t>(elemento->forma.size()), sha1, &tamanho,
                 EVP_sha1(), nullptr) != 1)
    return std::nullopt;
  ValoresAss v;
  v.digest = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(sha1), tamanho).toBase64());
  // The template's own SignedInfo, its digest in, in canonical form.
  const QString comDigest = PreenchidoAss(modelo, QStringLiteral("DigestValue"), v.digest);
  const std::optional<ElementoCanonicoDfe> signedInfo = CanonizarElementoDfe(comDigest, QStringLiteral("SignedInfo"));
  if (!signedInfo) return std::nullopt;
  const QByteArray valor = RsaSha1Ass(chave, signedInfo->forma);
  if (valor.isEmpty()) {
    ERR_clear_error();
    return std::nullopt;
  }
  v.assinatura = QString::fromLatin1(valor.toBase64());
  return v;
}

// The values of a signature made by xmlsec over the parsed document.
ValoresAss AssinarPorXmlsecAss(const QString& xml, const QString& infElement, const QString& atributoId,
                               const QString& docElement, const QString& noAssinatura, EVP_PKEY* chave) {
  QString erro;
  DocXmlDfe doc = LerXmlDfe(xml, erro);
  if (!doc) FalhaAssinaturaAss(erro);
  RegistrarIdsDfe(doc.get(), infElement, atributoId);
  xmlNode* assinatura = ModeloInseridoAss(doc.get(), docElement, noAssinatura);
  auto ctx = ContextoAss(chave);
  if (!assinatura || !ctx) FalhaAssinaturaAss(QStringLiteral("modelo de assinatura inválido"));
  if (xmlSecDSigCtxSign(ctx.get(), assinatura) < 0 || ctx->status != xmlSecDSigStatusSucceeded)
    FalhaAssinaturaAss(QStringLiteral("o conteúdo não pôde ser assinado ") + ErroOpenSSLDfe());
  xmlNode* referencia = FilhoDSigAss(FilhoDSigAss(assinatura, "SignedInfo"), "Reference");
  return {SemBrancosAss(TextoDoNoDfe(FilhoDSigAss(referencia, "DigestValue"))),
          SemBrancosAss(TextoDoNoDfe(FilhoDSigAss(assinatura, "SignatureValue")))};
}

}  // namespace

void IniciarBibliotecasDfe() {
  static std::once_flag feito;
  std::call_once(feito, [] {
    OSSL_PROVIDER_load(nullptr, "default");
    OSSL_PROVIDER_load(nullptr, "legacy");
    ERR_clear_error();
    xmlInitParser();
    xmlSecInit();
    xmlSecCryptoAppInit(nullptr);
    xmlSecCryptoInit();
    xmlSecErrorsDefaultCallbackEnableOutput(0);
  });
  xmlSetGenericErrorFunc(nullptr, SemMensagensLibxmlAss);
}

QString TDFeSSL::Assinar(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
                         const QString& SignatureNode, const QString& SelectionNamespaces,
                         const QString& IdSignature, const QString& IdAttr) {
  if (AntesDeAssinar) {
    QString copia = ConteudoXML;
    AntesDeAssinar(copia, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature);
    if (copia != ConteudoXML) return copia;
  }
  IniciarBibliotecasDfe();
  const Certificado& cert = Cert();
  const QString atributoId = PadraoAss(IdAttr, "Id");
  const QString noAssinatura = PadraoAss(SignatureNode, "Signature");
  const QString fechamento = QStringLiteral("</") + docElement + u'>';
  const qsizetype onde = ConteudoXML.lastIndexOf(fechamento);
  if (docElement.isEmpty() || onde < 0) FalhaAssinaturaAss(QStringLiteral("elemento ") + docElement + QStringLiteral(" não encontrado"));
  const qsizetype inicioInf = ConteudoXML.indexOf(u'<' + infElement);
  const QString uri = inicioInf < 0 ? QString() : ExtrairURI(ConteudoXML.mid(inicioInf), atributoId);
  if (uri.isEmpty()) FalhaAssinaturaAss(QStringLiteral("atributo ") + atributoId + QStringLiteral(" de ") + infElement + QStringLiteral(" não encontrado"));
  const QString atributos = IdSignature.isEmpty() ? QString() : QStringLiteral(" Id=\"%1\"").arg(IdSignature);
  QString modelo = MontarModeloAssinatura(uri, true, atributos, TSSLDgst::dgstSHA1);
  if (noAssinatura != QLatin1String("Signature")) {
    modelo.replace(QStringLiteral("<Signature "), u'<' + noAssinatura + u' ');
    modelo.replace(QStringLiteral("</Signature>"), QStringLiteral("</") + noAssinatura + u'>');
  }

  // The template as the general road signs it; the direct road only for
  // the standard template, whose SignedInfo it knows.
  std::optional<ValoresAss> valores;
  if (noAssinatura == QLatin1String("Signature") && TextoSimplesAss(IdSignature))
    valores = AssinarDiretoAss(ConteudoXML, onde, infElement, atributoId, uri, modelo, cert.chave.get());
  if (!valores)
    valores = AssinarPorXmlsecAss(QString(ConteudoXML).insert(onde, modelo), infElement, atributoId, docElement,
                                  noAssinatura, cert.chave.get());
  modelo = PreenchidoAss(modelo, QStringLiteral("DigestValue"), valores->digest);
  modelo = PreenchidoAss(modelo, QStringLiteral("SignatureValue"), valores->assinatura);
  modelo = PreenchidoAss(modelo, QStringLiteral("X509Certificate"), cert.x509Base64);
  return QString(ConteudoXML).insert(onde, modelo);
}

bool TDFeSSL::VerificarAssinatura(const QString& ConteudoXML, QString& MsgErro, const QString& infElement,
                                  const QString& SignatureNode, const QString& SelectionNamespaces,
                                  const QString& IdSignature, const QString& IdAttr) {
  Q_UNUSED(SelectionNamespaces);
  IniciarBibliotecasDfe();
  MsgErro.clear();
  const QString atributoId = PadraoAss(IdAttr, "Id");
  const QString noAssinatura = PadraoAss(SignatureNode, "Signature");
  DocXmlDfe doc = LerXmlDfe(ConteudoXML, MsgErro);
  if (!doc) return false;
  RegistrarIdsDfe(doc.get(), infElement, atributoId);

  std::vector<xmlNode*> assinaturas;
  ElementosPorNomeDfe(xmlDocGetRootElement(doc.get()), noAssinatura.toUtf8().constData(), assinaturas);
  xmlNode* assinatura = nullptr;
  for (xmlNode* n : assinaturas)
    if (NoDSigAss(n, noAssinatura) &&
        (IdSignature.isEmpty() || AtributoAss(n, "Id") == IdSignature)) {
      assinatura = n;
      break;
    }
  if (!assinatura) {
    MsgErro = QStringLiteral("Assinatura não encontrada");
    return false;
  }
  // The reference must point at the element meant, not at any other.
  xmlNode* referencia = FilhoDSigAss(FilhoDSigAss(assinatura, "SignedInfo"), "Reference");
  const QString alvo = AtributoAss(referencia, "URI");
  xmlAttr* id = alvo.startsWith(u'#') ? xmlGetID(doc.get(), BAD_CAST alvo.mid(1).toUtf8().constData()) : nullptr;
  if (!id || !id->parent || QString::fromUtf8(reinterpret_cast<const char*>(id->parent->name)) != infElement) {
    MsgErro = QStringLiteral("A assinatura não se refere ao elemento ") + infElement;
    return false;
  }

  xmlNode* x509 = FilhoDSigAss(FilhoDSigAss(FilhoDSigAss(assinatura, "KeyInfo"), "X509Data"), "X509Certificate");
  const QByteArray der = QByteArray::fromBase64(SemBrancosAss(x509 ? TextoDoNoDfe(x509) : QString()).toLatin1());
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
  std::unique_ptr<X509, LiberarX509Dfe> certificado(d2i_X509(nullptr, &p, der.size()));
  std::unique_ptr<EVP_PKEY, LiberarEvpDfe> publica(certificado ? X509_get_pubkey(certificado.get()) : nullptr);
  ERR_clear_error();
  if (!publica) {
    MsgErro = QStringLiteral("Certificado da assinatura não encontrado ou inválido");
    return false;
  }
  auto ctx = ContextoAss(publica.get());
  if (!ctx || xmlSecDSigCtxVerify(ctx.get(), assinatura) < 0) {
    MsgErro = QStringLiteral("Assinatura inválida: estrutura não reconhecida");
    ERR_clear_error();
    return false;
  }
  if (ctx->status == xmlSecDSigStatusSucceeded) return true;
  for (xmlSecSize i = 0; i < xmlSecPtrListGetSize(&ctx->signedInfoReferences); ++i) {
    auto* ref = static_cast<xmlSecDSigReferenceCtxPtr>(xmlSecPtrListGetItem(&ctx->signedInfoReferences, i));
    if (ref && ref->status != xmlSecDSigStatusSucceeded) {
      MsgErro = QStringLiteral("DigestValue não confere: o conteúdo assinado foi alterado");
      return false;
    }
  }
  MsgErro = QStringLiteral("SignatureValue não confere com o certificado da assinatura");
  return false;
}
