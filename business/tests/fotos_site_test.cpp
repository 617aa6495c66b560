// test-label: net
// The website's product photos through the real FTP transfer against a
// local FTP server.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "business/filial_site.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/servidor_ftp_teste.h"

namespace {

class FotosSite : public ::testing::Test {
protected:
  void SetUp() override {
    ftp_ = std::make_unique<ServidorFtpTeste>("loja", "f0t0s");
    ASSERT_TRUE(QDir().mkpath(ftp_->Arquivo("public_html/importacao/fotos")));
    ASSERT_GT(ftp_->Porta(), 0);
    Conta("f0t0s");
    QFile foto(pasta_.Arquivo("figuras/1234.jpg"));
    ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
    foto.write(QByteArray("\xff\xd8\xff\xe0 foto \r\n\x00\x01", 14));
  }
  void Conta(const QString& senha) { ftp_->GravarConta("SiteFTP", "Servidor", senha); }
  QString Remoto(const QString& nome) { return ftp_->Arquivo("public_html/importacao/fotos/" + nome); }

  PastaTeste pasta_;
  std::unique_ptr<ServidorFtpTeste> ftp_;
};

TEST_F(FotosSite, EnviaPeloNomeEExcluiOMesmoNomeDeixandoOArquivoLocal) {
  EnviarFotosSite("\\figuras\\1234.jpg", false);
  QFile enviada(Remoto("1234.jpg"));
  ASSERT_TRUE(enviada.open(QIODevice::ReadOnly));
  EXPECT_EQ(enviada.readAll(), QByteArray("\xff\xd8\xff\xe0 foto \r\n\x00\x01", 14));   // binary, untouched
  enviada.close();

  EnviarFotosSite(pasta_.Arquivo("figuras/1234.jpg"), true);
  EXPECT_FALSE(QFile::exists(Remoto("1234.jpg")));
  EXPECT_TRUE(QFile::exists(pasta_.Arquivo("figuras/1234.jpg")));
}

TEST_F(FotosSite, TransferenciaQueFalhaMostraAMensagem) {
  const struct {
    const char* caso;
    const char* arquivo;
    bool excluir;
    bool senhaErrada;
  } casos[] = {
      {"exclusão de um arquivo que não existe no site", "\\figuras\\9999.jpg", true, false},
      {"envio de um arquivo local que não existe", "\\figuras\\9999.jpg", false, false},
      {"senha recusada", "\\figuras\\1234.jpg", false, true},
  };
  for (const auto& c : casos) {
    Conta(c.senhaErrada ? "errada" : "f0t0s");
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Erro ao incluir fotos", 1);
    EnviarFotosSite(c.arquivo, c.excluir);
    EXPECT_EQ(dialogos.Pendentes(), 0u) << c.caso;
  }
  EXPECT_FALSE(QFile::exists(Remoto("1234.jpg")));
}

}  // namespace
