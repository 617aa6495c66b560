#include "testsupport/sefaz_falsa/certificados_dfe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

bool OpensslDfe(const QStringList& argumentos, QString& erro) {
  QProcess p;
  p.start(QStringLiteral("openssl"), argumentos);
  if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return true;
  erro += argumentos.join(u' ') + QStringLiteral(": ") + QString::fromUtf8(p.readAllStandardError()) + u'\n';
  return false;
}

bool EscreverDfe(const QString& caminho, const QByteArray& texto) {
  QFile f(caminho);
  return f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size();
}

}  // namespace

QByteArray LerArquivoDfe(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {

// The names of the certificates in pasta (not yet valid).
CertificadosDfe GerarCaminhosDfe(const QString& pasta) {
  CertificadosDfe c;
  const QDir dir(pasta);
  const auto a = [&dir](const char* nome) { return dir.filePath(QString::fromLatin1(nome)); };
  c.pasta = pasta;
  c.ca = a("ca.pem");
  c.caOutra = a("ca_outra.pem");
  c.pfx = a("cliente.pfx");
  c.pfxLegado = a("cliente_legado.pfx");
  c.pfxNomeComum = a("cliente_cn.pfx");
  c.pfxUtf8 = a("cliente_utf8.pfx");
  c.pfxSemChave = a("cliente_sem_chave.pfx");
  c.servidor = a("servidor.pem");
  c.chaveServidor = a("servidor.key");
  c.servidorOutra = a("servidor_outra.pem");
  c.serial = QStringLiteral("1A2B3C4D5E");
  return c;
}

// The certificates made in pasta by the openssl command.
CertificadosDfe GerarCertificadosDfe(const QString& pasta) {
  CertificadosDfe c = GerarCaminhosDfe(pasta);
  const QDir dir(pasta);
  const auto a = [&dir](const char* nome) { return dir.filePath(QString::fromLatin1(nome)); };
  const QString senha = QStringLiteral("pass:") + QString::fromLatin1(CertificadosDfe::Senha());
  const QString rsa = QStringLiteral("rsa:2048");
  QString erro;
  bool ok = EscreverDfe(a("ext.cnf"),
                        "[cliente]\nsubjectAltName=otherName:2.16.76.1.3.3;OCTETSTRING:11222333000181\n"
                        "[utf8]\nsubjectAltName=otherName:2.16.76.1.3.3;UTF8:11222333000181\n"
                        "[simples]\nbasicConstraints=CA:FALSE\n"
                        "[servidor]\nsubjectAltName=DNS:localhost,IP:127.0.0.1\n");
  const auto autoridade = [&](const QString& pem, const char* chave, const char* nome) {
    return OpensslDfe({"req", "-x509", "-newkey", rsa, "-nodes", "-keyout", a(chave), "-out", pem, "-days", "30",
                       "-subj", QString::fromLatin1(nome)},
                      erro);
  };
  const auto pedido = [&](const char* chave, const char* csr, const char* sujeito, bool novaChave) {
    QStringList args{"req", "-new", "-nodes", "-out", a(csr), "-subj", QString::fromUtf8(sujeito)};
    args += novaChave ? QStringList{"-newkey", rsa, "-keyout", a(chave)} : QStringList{"-key", a(chave)};
    return OpensslDfe(args, erro);
  };
  const auto assinar = [&](const char* csr, const QString& pem, const QString& caPem, const char* caChave,
                           const char* secao, const char* serial) {
    return OpensslDfe({"x509", "-req", "-in", a(csr), "-CA", caPem, "-CAkey", a(caChave), "-set_serial",
                       QString::fromLatin1(serial), "-days", "30", "-out", pem, "-extfile", a("ext.cnf"),
                       "-extensions", QString::fromLatin1(secao)},
                      erro);
  };
  const auto exportar = [&](const char* pem, const QString& pfx, QStringList extra) {
    return OpensslDfe(QStringList{"pkcs12", "-export", "-in", a(pem), "-certfile", c.ca, "-passout", senha,
                                  "-out", pfx} +
                          extra,
                      erro);
  };
  ok = ok && autoridade(c.ca, "ca.key", "/CN=AC TESTE NORVEL") &&
       autoridade(c.caOutra, "ca_outra.key", "/CN=AC OUTRA") &&
       pedido("cliente.key", "cliente.csr", "/CN=EMPRESA TESTE LTDA:11444777000161", true) &&
       pedido("cliente.key", "cliente_cn.csr", "/CN=OUTRA EMPRESA:11444777000161", false) &&
       pedido("cliente.key", "cliente_utf8.csr", "/CN=SEM CNPJ", false) &&
       pedido("servidor.key", "servidor.csr", "/CN=localhost", true) &&
       assinar("cliente.csr", a("cliente.pem"), c.ca, "ca.key", "cliente", "0x1A2B3C4D5E") &&
       assinar("cliente_cn.csr", a("cliente_cn.pem"), c.ca, "ca.key", "simples", "0x0F01") &&
       assinar("cliente_utf8.csr", a("cliente_utf8.pem"), c.ca, "ca.key", "utf8", "0x0F02") &&
       assinar("servidor.csr", c.servidor, c.ca, "ca.key", "servidor", "0x0F03") &&
       assinar("servidor.csr", c.servidorOutra, c.caOutra, "ca_outra.key", "servidor", "0x0F04") &&
       exportar("cliente.pem", c.pfx, {"-inkey", a("cliente.key")}) &&
       exportar("cliente.pem", c.pfxLegado, {"-inkey", a("cliente.key"), "-legacy"}) &&
       exportar("cliente_cn.pem", c.pfxNomeComum, {"-inkey", a("cliente.key")}) &&
       exportar("cliente_utf8.pem", c.pfxUtf8, {"-inkey", a("cliente.key")}) &&
       exportar("cliente.pem", c.pfxSemChave, {"-nokeys"});
  EXPECT_TRUE(ok) << erro.toStdString();
  c.valido = ok;
  return c;
}

// The certificates of a whole test run, in the folder the run shares
// (NORVEL_TESTE_COMUM): the first program made them under a lock, a mark
// says they are complete; each key costs the openssl command seconds.
CertificadosDfe CertificadosDaCorrida(const QString& comum) {
  QDir().mkpath(comum);
  QLockFile trava(comum + QStringLiteral("/certificados-dfe.lock"));
  trava.setStaleLockTime(0);   // a live maker is waited for; a dead one's lock is taken over
  if (!trava.lock()) {
    ADD_FAILURE() << "sem a trava dos certificados em " << comum.toStdString();
    return {};
  }
  const QString pasta = comum + QStringLiteral("/certificados-dfe");
  const QString pronto = pasta + QStringLiteral("/pronto");
  if (!QFile::exists(pronto)) {
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    CertificadosDfe c = GerarCertificadosDfe(pasta);
    if (c.valido) EscreverDfe(pronto, "1");
    return c;
  }
  // Made by another program: the same names, serials and password.
  CertificadosDfe c = GerarCaminhosDfe(pasta);
  c.valido = true;
  return c;
}

}  // namespace

const CertificadosDfe& CertificadosTesteDfe() {
  static QTemporaryDir proprio;
  static const CertificadosDfe certificados = [] {
    const QString comum = qEnvironmentVariable("NORVEL_TESTE_COMUM");
    return comum.isEmpty() ? GerarCertificadosDfe(proprio.path()) : CertificadosDaCorrida(comum);
  }();
  return certificados;
}
