// Schema validation of a one-item NF-e (the writer's document, signed here
// with a throwaway RSA-2048 key) with the schema compiled once, and the
// document list's whole road for the same document (written from its model,
// signed, its signed text taken), each against the RSA-2048 signing rate of
// the same machine in the same run (an in-process OpenSSL loop over the same
// bytes).  One core; figures only.
//   bench_dfe [seconds per measure, default 3]
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "platform/dfe/dfe_ssl.h"

namespace {

// A PKCS#12 of a self-signed certificate over the key.
QByteArray Pkcs12Bench(EVP_PKEY* chave) {
  X509* x509 = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  X509_gmtime_adj(X509_getm_notBefore(x509), 0);
  X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
  X509_set_pubkey(x509, chave);
  X509_NAME* nome = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("BENCH:11222333000181"),
                             -1, -1, 0);
  X509_set_issuer_name(x509, nome);
  X509_sign(x509, chave, EVP_sha256());
  PKCS12* p12 = PKCS12_create("bench", nullptr, chave, x509, nullptr, 0, 0, 0, 0, 0);
  unsigned char* der = nullptr;
  const int n = i2d_PKCS12(p12, &der);
  QByteArray bytes(reinterpret_cast<const char*>(der), n);
  OPENSSL_free(der);
  PKCS12_free(p12);
  X509_free(x509);
  return bytes;
}

template <class F>
double PorSegundoBench(double segundos, F&& passo) {
  QElapsedTimer relogio;
  relogio.start();
  long n = 0;
  while (relogio.nsecsElapsed() < static_cast<qint64>(segundos * 1e9)) {
    passo();
    ++n;
  }
  return n / (relogio.nsecsElapsed() / 1e9);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const double segundos = argc > 1 ? std::max(0.5, atof(argv[1])) : 3.0;
  QFile arquivo(QStringLiteral(SISTEMA_FONTES "/bench/dados/nfe_um_item.xml"));
  if (!arquivo.open(QIODevice::ReadOnly)) {
    std::puts("bench_dfe: sem o documento de entrada");
    return 0;
  }
  const QString nfe = QString::fromUtf8(arquivo.readAll());
  const QString esquema = QStringLiteral(SISTEMA_FONTES "/resources/nfe/schemas/nfe_v4.00.xsd");

  EVP_PKEY* chave = EVP_RSA_gen(2048);
  TDFeSSL ssl;
  ssl.SetDadosPFX(Pkcs12Bench(chave));
  ssl.SetSenha("bench");
  const QString assinada = ssl.Assinar(nfe, QStringLiteral("NFe"), QStringLiteral("infNFe"));
  QString msg;
  if (!ssl.Validar(assinada, esquema, msg)) {  // also compiles the schema, outside the measure
    std::printf("bench_dfe: o documento não valida: %s\n", msg.toUtf8().constData());
    return 0;
  }

  const double validacoes = PorSegundoBench(segundos, [&] { ssl.Validar(assinada, esquema, msg); });
  const QByteArray bytes = assinada.toUtf8();
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  unsigned char assinatura[512];
  const double assinaturas = PorSegundoBench(segundos, [&] {
    size_t tamanho = sizeof assinatura;
    EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, chave);
    EVP_DigestSign(ctx, assinatura, &tamanho, reinterpret_cast<const unsigned char*>(bytes.constData()),
                   static_cast<size_t>(bytes.size()));
  });
  EVP_MD_CTX_free(ctx);

  // The document list: the model read once, then written (as the send
  // does, for the key), signed and taken.  Each round starts from a model
  // without a signature, as a note filled from the database does.
  TVAZaNFe componente;
  TConfiguracoesNFe& c = componente.Configuracoes();
  c.Certificados().SetDadosPFX(Pkcs12Bench(chave));
  c.Certificados().SetSenha("bench");
  c.Arquivos().Salvar = false;
  NotaFiscal& nota = componente.NotasFiscais().Add();
  nota.LerXML(nfe);
  const double notas = PorSegundoBench(segundos, [&] {
    nota.NFe().signature.Clear();
    nota.GerarXML();
    nota.Assinar();
    [[maybe_unused]] const QByteArray texto = nota.XMLAssinado().toUtf8();
  });
  // Where a note's time goes: the writer alone (the road runs it once: the
  // signing takes the text written for the key) and the XML signature alone
  // over the written text (the canonical form read off the text, digest,
  // RSA and the values put in the template).
  const double geracoes = PorSegundoBench(segundos, [&] { nota.GerarXML(); });
  const QString gerada = nota.GerarXML();
  const double assinaturasXml =
      PorSegundoBench(segundos, [&] { componente.SSL().Assinar(gerada, QStringLiteral("NFe"), QStringLiteral("infNFe")); });
  EVP_PKEY_free(chave);
  std::printf("validação pelo schema (compilado uma vez): %.0f documentos/s\n", validacoes);
  std::printf("assinatura RSA-2048 (OpenSSL, mesmo documento): %.0f assinaturas/s\n", assinaturas);
  std::printf("razão validação/assinatura: %.2f (meta: 3 ou mais)\n", validacoes / assinaturas);
  std::printf("NF-e de um item gerada, assinada e serializada: %.0f notas/s\n", notas);
  std::printf("razão nota/assinatura: %.2f (meta: 0.60 ou mais)\n", notas / assinaturas);
  const double tNota = 1e6 / notas, tGeracao = 1e6 / geracoes, tXml = 1e6 / assinaturasXml, tRsa = 1e6 / assinaturas;
  std::printf("tempo de uma nota: %.0f us = geração %.0f us + assinatura XML %.0f us (RSA %.0f us) + resto %.0f us\n",
              tNota, tGeracao, tXml, tRsa, tNota - tGeracao - tXml);
  std::printf("teto sem nenhuma geração (só a assinatura XML): razão %.2f\n", tRsa / tXml);
  return 0;
}
