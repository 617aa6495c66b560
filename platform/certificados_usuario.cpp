#include "platform/certificados_usuario.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <memory>
#include <openssl/asn1.h>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace {

struct LiberarPkcs12 {
  void operator()(PKCS12* p) const { PKCS12_free(p); }
};
struct LiberarX509Cert {
  void operator()(X509* x) const { X509_free(x); }
};
struct LiberarChaveCert {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};

QString SerieHexadecimal(const X509* cert) {
  BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr);
  if (!bn) return {};
  char* hex = BN_bn2hex(bn);
  QString serie = QString::fromLatin1(hex).toUpper();
  OPENSSL_free(hex);
  BN_free(bn);
  return serie;
}

QString NomeComumCert(const X509* cert) {
  const X509_NAME* nome = X509_get_subject_name(cert);
  const int pos = X509_NAME_get_index_by_NID(nome, NID_commonName, -1);
  if (pos < 0) return {};
  const ASN1_STRING* dado = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, pos));
  unsigned char* utf8 = nullptr;
  const int n = ASN1_STRING_to_UTF8(&utf8, dado);
  if (n < 0) return {};
  QString texto = QString::fromUtf8(reinterpret_cast<const char*>(utf8), n);
  OPENSSL_free(utf8);
  return texto;
}

QDate ValidadeCert(const X509* cert) {
  std::tm t{};
  if (ASN1_TIME_to_tm(X509_get0_notAfter(cert), &t) != 1) return {};
  return QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

QDateTime MomentoCert(const ASN1_TIME* t) {
  std::tm m{};
  if (!t || ASN1_TIME_to_tm(t, &m) != 1) return {};
  return QDateTime(QDate(m.tm_year + 1900, m.tm_mon + 1, m.tm_mday), QTime(m.tm_hour, m.tm_min, m.tm_sec),
                   Qt::UTC);
}

QString AssuntoCert(const X509* cert) {
  char* linha = X509_NAME_oneline(X509_get_subject_name(cert), nullptr, 0);
  if (!linha) return {};
  QString texto = QString::fromUtf8(linha);
  OPENSSL_free(linha);
  return texto;
}

bool GravarRestritoCert(const QString& caminho, const QByteArray& dados) {
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly)) return false;
  arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  arquivo.write(dados);
  return arquivo.commit();
}

}  // namespace

QString PastaCertificadosUsuario() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/norvel/certificados");
}

bool LerCertificadoPkcs12(const QByteArray& dados, const QString& senha, CertificadoUsuario& saida) {
  const auto* p = reinterpret_cast<const unsigned char*>(dados.constData());
  std::unique_ptr<PKCS12, LiberarPkcs12> p12(d2i_PKCS12(nullptr, &p, dados.size()));
  if (!p12) {
    ERR_clear_error();
    return false;
  }
  EVP_PKEY* chave = nullptr;
  X509* cert = nullptr;
  const QByteArray senhaUtf8 = senha.toUtf8();
  const int ok = PKCS12_parse(p12.get(), senhaUtf8.constData(), &chave, &cert, nullptr);
  std::unique_ptr<EVP_PKEY, LiberarChaveCert> chaveGuarda(chave);
  std::unique_ptr<X509, LiberarX509Cert> certGuarda(cert);
  ERR_clear_error();
  if (ok != 1 || !cert) return false;
  saida.numeroSerie = SerieHexadecimal(cert);
  saida.titular = NomeComumCert(cert);
  saida.validade = ValidadeCert(cert);
  saida.inicio = MomentoCert(X509_get0_notBefore(cert));
  saida.fim = MomentoCert(X509_get0_notAfter(cert));
  saida.assunto = AssuntoCert(cert) + u' ' + NomeComumCert(cert);
  saida.temChave = chave != nullptr;
  return !saida.numeroSerie.isEmpty();
}

std::vector<CertificadoUsuario> ListarCertificadosUsuario(const QString& senha) {
  std::vector<CertificadoUsuario> lista;
  const QDir pasta(PastaCertificadosUsuario());
  const QStringList arquivos =
      pasta.entryList({QStringLiteral("*.pfx"), QStringLiteral("*.p12")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& nome : arquivos) {
    QFile f(pasta.filePath(nome));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QByteArray dados = f.readAll();
    CertificadoUsuario c;
    if (LerCertificadoPkcs12(dados, senha, c) || (!senha.isEmpty() && LerCertificadoPkcs12(dados, {}, c))) {
      c.arquivo = f.fileName();
      lista.push_back(c);
    }
  }
  return lista;
}

bool ImportarCertificadoUsuario(const QString& arquivoPfx, const QString& senha, CertificadoUsuario& saida,
                                QString& erro) {
  QFile origem(arquivoPfx);
  if (!origem.open(QIODevice::ReadOnly)) {
    erro = origem.errorString();
    return false;
  }
  const QByteArray dados = origem.readAll();
  if (!LerCertificadoPkcs12(dados, senha, saida)) {
    erro = QStringLiteral("O certificado não abre com a senha informada.");
    return false;
  }
  const QString pasta = PastaCertificadosUsuario();
  if (!QDir().mkpath(pasta)) {
    erro = QStringLiteral("Não foi possível criar a pasta ") + pasta;
    return false;
  }
  QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  saida.arquivo = pasta + QLatin1Char('/') + saida.numeroSerie + QStringLiteral(".pfx");
  if (!GravarRestritoCert(saida.arquivo, dados)) {
    erro = QStringLiteral("Não foi possível gravar ") + saida.arquivo;
    return false;
  }
  return true;
}
