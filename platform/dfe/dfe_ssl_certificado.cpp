// Reading the certificate: PKCS#12 data, file or personal store; its
// expiry, serial number and holder's CNPJ.
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509v3.h>

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <mutex>

#include "foundation/ini/caminho.h"
#include "nfe/model/documentos_nfe.h"
#include "nfe/model/excecao_dfe.h"
#include "platform/certificados_usuario.h"
#include "platform/dfe/dfe_ssl_interno.h"

namespace {

QString SoDigitosCert(const QString& texto) {
  QString r;
  for (QChar c : texto)
    if (c.isDigit() && c.unicode() < 128) r += c;
  return r;
}

struct LiberarPkcs12Cert {
  void operator()(PKCS12* p) const { PKCS12_free(p); }
};

// The parsed file; null when the bytes are no PKCS#12 or the password does
// not open it.
std::unique_ptr<TDFeSSL::Certificado> AbrirPkcs12Cert(const QByteArray& dados, const QByteArray& senha) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(dados.constData());
  std::unique_ptr<PKCS12, LiberarPkcs12Cert> p12(d2i_PKCS12(nullptr, &p, dados.size()));
  if (!p12) return nullptr;
  EVP_PKEY* chave = nullptr;
  X509* x509 = nullptr;
  STACK_OF(X509)* cadeia = nullptr;
  const QByteArray senhaZ = senha + '\0';
  if (PKCS12_parse(p12.get(), senha.isEmpty() ? nullptr : senhaZ.constData(), &chave, &x509, &cadeia) != 1) {
    ERR_clear_error();
    return nullptr;
  }
  auto c = std::make_unique<TDFeSSL::Certificado>();
  c->chave.reset(chave);
  c->x509.reset(x509);
  c->cadeia.reset(cadeia);
  return c;
}

// The serial's hexadecimal digits without leading zeros, upper case.
QString SerialSemZerosCert(const QString& hex) {
  QString s = hex.trimmed().toUpper();
  s.remove(u' ');
  s.remove(u':');
  while (s.size() > 1 && s.startsWith(u'0')) s.remove(0, 1);
  return s;
}

QString SerialCert(X509* x509) {
  BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(x509), nullptr);
  if (!bn) return {};
  char* hex = BN_bn2hex(bn);
  const QString r = QString::fromLatin1(hex).toUpper();
  OPENSSL_free(hex);
  BN_free(bn);
  return r;
}

// The CNPJ of the ICP-Brasil otherName: an OCTET STRING or any string type.
QString CNPJOtherNameCert(X509* x509) {
  auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(x509, NID_subject_alt_name, nullptr, nullptr));
  if (!nomes) return {};
  QString cnpj;
  for (int i = 0; i < sk_GENERAL_NAME_num(nomes) && cnpj.isEmpty(); ++i) {
    const GENERAL_NAME* nome = sk_GENERAL_NAME_value(nomes, i);
    if (nome->type != GEN_OTHERNAME) continue;
    char oid[64];
    OBJ_obj2txt(oid, sizeof oid, nome->d.otherName->type_id, 1);
    if (qstrcmp(oid, "2.16.76.1.3.3") != 0) continue;
    const ASN1_TYPE* valor = nome->d.otherName->value;
    if (!valor) continue;
    const ASN1_STRING* texto = nullptr;
    switch (valor->type) {
      case V_ASN1_OCTET_STRING: texto = valor->value.octet_string; break;
      case V_ASN1_UTF8STRING: texto = valor->value.utf8string; break;
      case V_ASN1_PRINTABLESTRING: texto = valor->value.printablestring; break;
      case V_ASN1_IA5STRING: texto = valor->value.ia5string; break;
      case V_ASN1_T61STRING: texto = valor->value.t61string; break;
      default: break;
    }
    if (texto)
      cnpj = SoDigitosCert(QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(texto)),
                                               ASN1_STRING_length(texto)));
  }
  GENERAL_NAMES_free(nomes);
  return cnpj;
}

QString NomeComumCert(X509* x509) {
  const X509_NAME* sujeito = X509_get_subject_name(x509);
  const int i = X509_NAME_get_index_by_NID(sujeito, NID_commonName, -1);
  if (i < 0) return {};
  unsigned char* utf8 = nullptr;
  const int n = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(sujeito, i)));
  if (n < 0) return {};
  const QString r = QString::fromUtf8(reinterpret_cast<const char*>(utf8), n);
  OPENSSL_free(utf8);
  return r;
}

QString CNPJNomeComumCert(X509* x509) {
  const QString cn = NomeComumCert(x509);
  const qsizetype doisPontos = cn.lastIndexOf(u':');
  if (doisPontos < 0) return {};
  const QString digitos = SoDigitosCert(cn.mid(doisPontos + 1));
  return digitos.size() == 14 ? digitos : QString();
}

}  // namespace

TDFeSSL::TDFeSSL() { IniciarBibliotecasDfe(); }
TDFeSSL::~TDFeSSL() = default;

void TDFeSSL::SetArquivoPFX(const QString& valor) {
  if (valor != arquivoPFX_) DescarregarCertificado();
  arquivoPFX_ = valor;
}

void TDFeSSL::SetDadosPFX(const QByteArray& valor) {
  if (valor != dadosPFX_) DescarregarCertificado();
  dadosPFX_ = valor;
}

void TDFeSSL::SetNumeroSerie(const QString& valor) {
  if (valor != numeroSerie_) DescarregarCertificado();
  numeroSerie_ = valor;
}

void TDFeSSL::SetSenha(const QByteArray& valor) {
  if (valor != senha_) DescarregarCertificado();
  senha_ = valor;
}

void TDFeSSL::DescarregarCertificado() { cert_.reset(); }

// The same store the fiscal settings fill.
QString TDFeSSL::PastaRepositorio() { return PastaCertificadosUsuario(); }

QByteArray TDFeSSL::PFXDoRepositorio() const {
  const QString procurado = SerialSemZerosCert(numeroSerie_);
  const QDir pasta(PastaRepositorio());
  for (const QFileInfo& f : pasta.entryInfoList(QDir::Files, QDir::Name)) {
    QFile arquivo(f.absoluteFilePath());
    if (!arquivo.open(QIODevice::ReadOnly)) continue;
    const QByteArray dados = arquivo.readAll();
    const auto c = AbrirPkcs12Cert(dados, senha_);
    if (c && c->x509 && SerialSemZerosCert(SerialCert(c->x509.get())) == procurado) return dados;
  }
  throw EVAZaDFeException(QStringLiteral("Certificado de número de série %1 não encontrado").arg(numeroSerie_));
}

QByteArray TDFeSSL::LerPFX() const {
  if (!dadosPFX_.isEmpty()) return dadosPFX_;
  if (!arquivoPFX_.trimmed().isEmpty()) {
    QFile arquivo(ResolverCaminho(arquivoPFX_.trimmed()));
    if (!arquivo.open(QIODevice::ReadOnly))
      throw EVAZaDFeException(QStringLiteral("Arquivo do certificado não encontrado: ") + arquivoPFX_);
    return arquivo.readAll();
  }
  if (!numeroSerie_.trimmed().isEmpty()) return PFXDoRepositorio();
  throw EVAZaDFeException(QStringLiteral("Certificado digital não informado"));
}

void TDFeSSL::CarregarCertificado() {
  if (cert_) return;
  auto c = AbrirPkcs12Cert(LerPFX(), senha_);
  if (!c)
    throw EVAZaDFeException(
        QStringLiteral("Não foi possível abrir o certificado digital: senha incorreta ou arquivo inválido"));
  if (!c->chave || !c->x509 || X509_check_private_key(c->x509.get(), c->chave.get()) != 1) {
    ERR_clear_error();
    throw EVAZaDFeExceptionNoPrivateKey();
  }
  c->x509Base64 = CertificadoBase64Dfe(c->x509.get());
  const QString cnpj = CNPJOtherNameCert(c->x509.get());
  c->cnpj = cnpj.isEmpty() ? CNPJNomeComumCert(c->x509.get()) : cnpj;
  cert_ = std::move(c);
}

const TDFeSSL::Certificado& TDFeSSL::Cert() {
  CarregarCertificado();
  return *cert_;
}

QDateTime TDFeSSL::CertDataVenc() {
  struct tm t {};
  if (ASN1_TIME_to_tm(X509_get0_notAfter(Cert().x509.get()), &t) != 1) return {};
  return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec),
                   Qt::UTC)
      .toLocalTime();
}

QString TDFeSSL::CertNumeroSerie() { return SerialCert(Cert().x509.get()); }

QString TDFeSSL::CertCNPJ() { return Cert().cnpj; }

void TDFeSSL::ValidarCNPJCertificado(const QString& CNPJDocumento) {
  const QString documento = SoDigitosCert(CNPJDocumento);
  if (documento.size() != 14) return;
  const QString certificado = CertCNPJ();
  if (certificado.size() != 14) return;
  const QString erro = ValidarDocumento(TipoDocumentoNFe::CNPJ, documento);
  if (!erro.isEmpty()) throw EVAZaDFeException(QStringLiteral("Erro CNPJ Documento: ") + erro);
  if (documento.left(8) != certificado.left(8))
    throw EVAZaDFeException(QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
}

QString CertificadoBase64Dfe(X509* x509) {
  unsigned char* der = nullptr;
  const int n = i2d_X509(x509, &der);
  if (n <= 0) return {};
  const QByteArray bytes(reinterpret_cast<const char*>(der), n);
  OPENSSL_free(der);
  return QString::fromLatin1(bytes.toBase64());
}

QString ErroOpenSSLDfe() {
  const unsigned long codigo = ERR_get_error();
  ERR_clear_error();
  if (codigo == 0) return {};
  char texto[256];
  ERR_error_string_n(codigo, texto, sizeof texto);
  return QString::fromLatin1(texto);
}
