// test-label: net
// The website's product photos through the real FTP transfer against a
// local FTP server.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "business/filial_site.h"
#include "foundation/ini/ini.h"
#include "platform/curl_transferencias.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/processo_falso.h"

namespace {

class FotosSite : public ::testing::Test {
protected:
  void SetUp() override {
    anterior_ = InstalarTransferencias(&curl_);
    ASSERT_TRUE(QDir(site_.path()).mkpath("public_html/importacao/fotos"));
    ftp_ = std::make_unique<ProcessoFalso>(
        "ftp_falso.py", QStringList{"--pasta", site_.path(), "--usuario", "loja", "--senha", "f0t0s"});
    ASSERT_GT(ftp_->Porta(), 0);
    Conta("loja", "f0t0s");
    QFile foto(pasta_.Arquivo("figuras/1234.jpg"));
    ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
    foto.write(QByteArray("\xff\xd8\xff\xe0 foto \r\n\x00\x01", 14));
  }
  void TearDown() override { InstalarTransferencias(anterior_); }

  void Conta(const QString& usuario, const QString& senha) {
    TIni servicos("\\ini\\servicos.ini");
    servicos.WriteString("SiteFTP", "Servidor", ftp_->Servidor());
    servicos.WriteString("SiteFTP", "Usuario", usuario);
    servicos.WriteString("SiteFTP", "Senha", senha);
  }
  QString Remoto(const QString& nome) { return site_.filePath("public_html/importacao/fotos/" + nome); }

  PastaTeste pasta_;
  QTemporaryDir site_;
  TransferenciasCurl curl_;
  TransferenciasInternet* anterior_ = nullptr;
  std::unique_ptr<ProcessoFalso> ftp_;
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
    Conta("loja", c.senhaErrada ? "errada" : "f0t0s");
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Erro ao incluir fotos", 1);
    EnviarFotosSite(c.arquivo, c.excluir);
    EXPECT_EQ(dialogos.Pendentes(), 0u) << c.caso;
  }
  EXPECT_FALSE(QFile::exists(Remoto("1234.jpg")));
}

}  // namespace
