// test-label: net
// Downloads over HTTP and HTTPS against a local server of our own.
#include "foundation/internet/download.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/internet/servicos.h"
#include "foundation/texto/formato_n.h"
#include "platform/curl_transferencias.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/rede/http_falso.h"

namespace {
class DownloadTeste : public ::testing::Test {
protected:
  void SetUp() override { anterior_ = InstalarTransferencias(&curl_); }
  void TearDown() override { InstalarTransferencias(anterior_); }

  QByteArray Ler(const QString& caminho) const {
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  void Escrever(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
  }

  QTemporaryDir pasta_;
  TransferenciasCurl curl_{CertificadoLocal().certificado};
  TransferenciasInternet* anterior_ = nullptr;
};
}  // namespace

TEST_F(DownloadTeste, OCorpoChegaESubstituiOAlvo) {
  ServidorHttpFalso servidor;
  servidor.Servir("/download/pacote.7z", QByteArray("7z\xbc\xaf\x27\x1c conteúdo", 16));
  const QString alvo = pasta_.filePath("pacote.7z");
  Escrever(alvo, "velho");
  QStringList rotulo;
  ASSERT_TRUE(BaixarArquivo(servidor.Url("/download/pacote.7z"), alvo, [&](const QString& t) { rotulo << t; }));
  EXPECT_EQ(Ler(alvo), QByteArray("7z\xbc\xaf\x27\x1c conteúdo", 16));
  EXPECT_FALSE(QFile::exists(alvo + "_"));
  EXPECT_EQ(rotulo.last(), "Download concluído, arquivo " + alvo);
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Cabecalho("Cache-Control"), "no-cache");
  EXPECT_EQ(pedidos[0].Cabecalho("User-Agent"), "MyApp");
}

TEST_F(DownloadTeste, PaginaHtmlPortaFechadaOuErroDeixamOAlvoAntigo) {
  ServidorHttpFalso servidor;
  servidor.Servir("/erro", "<!DOCTYPE html><html><body>Não encontrado</body></html>", "text/html");
  servidor.Servir("/erro2", "<html><body>Erro</body></html>", "text/html");
  const QString alvo = pasta_.filePath("alvo.exe");
  quint16 fechada;
  {
    ServidorHttpFalso temporario;
    fechada = temporario.Porta();
  }
  const QString enderecos[] = {servidor.Url("/erro"), servidor.Url("/erro2"), servidor.Url("/naoexiste"),
                               "http://127.0.0.1:" + QString::number(fechada) + "/x"};
  for (const QString& url : enderecos) {
    Escrever(alvo, "antigo");
    EXPECT_FALSE(BaixarArquivo(url, alvo)) << url.toStdString();
    EXPECT_EQ(Ler(alvo), "antigo") << url.toStdString();
    EXPECT_FALSE(QFile::exists(alvo + "_")) << url.toStdString();
  }
}

TEST_F(DownloadTeste, RotuloSoNosTotaisMultiplosDe13) {
  ServidorHttpFalso servidor;
  QByteArray corpo(40000, '\0');
  for (int i = 0; i < corpo.size(); ++i) corpo[i] = static_cast<char>(i * 31);
  servidor.Servir("/grande.bin", corpo);
  QStringList rotulo;
  ASSERT_TRUE(BaixarArquivo(servidor.Url("/grande.bin"), pasta_.filePath("grande.bin"),
                            [&](const QString& t) { rotulo << t; }));
  EXPECT_EQ(Ler(pasta_.filePath("grande.bin")), corpo);
  // Blocks of 1,025 bytes: the totals 13,325, 26,650 and 39,975 are the
  // multiples of 13.
  const QStringList esperado{"Download de Arquivo: " + FormatoN(13325 / 1024.0L) + " kb",
                             "Download de Arquivo: " + FormatoN(26650 / 1024.0L) + " kb",
                             "Download de Arquivo: " + FormatoN(39975 / 1024.0L) + " kb",
                             "Download concluído, arquivo " + pasta_.filePath("grande.bin")};
  EXPECT_EQ(rotulo, esperado);
}

TEST_F(DownloadTeste, HttpsComCertificadoVerificado) {
  ServidorHttpFalso servidor(true);
  servidor.Servir("/download/versao.txt", "5.3;83");
  ASSERT_TRUE(BaixarArquivo(servidor.Url("/download/versao.txt"), pasta_.filePath("versao.txt")));
  EXPECT_EQ(Ler(pasta_.filePath("versao.txt")), "5.3;83");
  // The system's authorities do not know the test certificate: refused.
  TransferenciasCurl semCa;
  InstalarTransferencias(&semCa);
  EXPECT_FALSE(BaixarArquivo(servidor.Url("/download/versao.txt"), pasta_.filePath("outra.txt")));
  InstalarTransferencias(&curl_);
}

TEST(EnderecoDownload, SoHttps) {
  PastaTeste pasta;
  const struct {
    const char* configurado;
    const char* esperado;
  } casos[] = {{"https://atualiza.exemplo/download", "https://atualiza.exemplo/download/"},
               {"https://atualiza.exemplo/download/", "https://atualiza.exemplo/download/"},
               {"http://atualiza.exemplo/download/", ""},
               {"", ""}};
  for (const auto& c : casos) {
    QFile f(pasta.Arquivo("ini/servicos.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("[Download]\r\nEndereco=") + c.configurado + "\r\n");
    f.close();
    EXPECT_EQ(EnderecoDownload(), QString(c.esperado)) << c.configurado;
  }
}
