// test-label: net
// Exports to the maker: packed into exportar.7z and mailed through the
// maker's relay (the SMTP fake), with the log of the last export.
#include "foundation/geral/exportacao.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/arquivos/compactacao.h"
#include "foundation/erros.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "platform/compactador_libarchive.h"
#include "platform/curl_transferencias.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/smtp_falso.h"

namespace {
class ExportacaoTeste : public ::testing::Test {
protected:
  void SetUp() override {
    anteriorT_ = InstalarTransferencias(&curl_);
    anteriorC_ = InstalarBibliotecaCompactacao(&compactador_);
    temporariaAnterior_ = PastaArquivosTemporarios;
    PastaArquivosTemporarios = temporaria_.path();
    QDir().mkpath(pasta_.Arquivo("caixa"));
    QFile f(pasta_.Arquivo("caixa/saida.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1|venda|10,00\r\n");
  }
  void TearDown() override {
    PastaArquivosTemporarios = temporariaAnterior_;
    InstalarBibliotecaCompactacao(anteriorC_);
    InstalarTransferencias(anteriorT_);
  }
  void Servicos(int porta) {
    TIni ini("\\ini\\servicos.ini", ModoArquivo::Restrito);
    ini.WriteString("Suporte", "Contato", "contato@norvel.com.br");
    ini.WriteString("Suporte", "Servidor", "127.0.0.1");
    ini.WriteString("Suporte", "Porta", QString::number(porta));
    ini.WriteString("Suporte", "Usuario", "relay@norvel.com.br");
    ini.WriteString("Suporte", "Senha", "senha-relay");
    ini.WriteString("Suporte", "Exportacao", "exportacao@norvel.com.br");
  }
  QString LogEmail() {
    QFile f(pasta_.Arquivo("ini/logemail.txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  PastaTeste pasta_;
  QTemporaryDir temporaria_;
  TransferenciasCurl curl_;
  CompactadorLibarchive compactador_;
  TransferenciasInternet* anteriorT_ = nullptr;
  BibliotecaCompactacao* anteriorC_ = nullptr;
  QString temporariaAnterior_;
};
}  // namespace

TEST_F(ExportacaoTeste, CompactaEnviaERegistra) {
  SmtpFalso relay("relay@norvel.com.br", "senha-relay");
  Servicos(relay.Porta());
  ASSERT_TRUE(EnviarExportacao("Loja Centro", "Caixa", {pasta_.Arquivo("caixa/saida.txt")}, pasta_.Arquivo("caixa")));
  const QJsonObject m = relay.Mensagem(1);
  EXPECT_EQ(m["assunto"].toString(), "Caixa Loja Centro");
  EXPECT_EQ(m["nome"].toString(), "Exportação Zelkor Norvel");
  EXPECT_EQ(m["para"].toArray(), QJsonArray({"exportacao@norvel.com.br"}));
  EXPECT_EQ(m["login"].toString(), "relay@norvel.com.br");
  EXPECT_EQ(m["anexos"].toArray(), QJsonArray({"exportar.7z"}));
  // The archive holds the file under its name relative to the base folder.
  QFile arquivo(temporaria_.filePath("recebido.7z"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(relay.Anexo(1, 1));
  arquivo.close();
  ASSERT_TRUE(extrair7z(temporaria_.filePath("volta"), temporaria_.filePath("recebido.7z")));
  EXPECT_TRUE(QFile::exists(temporaria_.filePath("volta/saida.txt")));

  const QString log = LogEmail();
  EXPECT_TRUE(log.contains("Compactando: saida.txt"));
  EXPECT_TRUE(log.contains("iniciar Connect"));
  EXPECT_TRUE(log.endsWith("Resultado da função EnviarAnexoMessagemEmail: -1\r\n"));
  EXPECT_FALSE(log.contains("senha-relay"));
}

TEST_F(ExportacaoTeste, FalhaAoCompactarAvisa) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Não foi possível compactar o arquivo", 1);
  EXPECT_FALSE(EnviarExportacao("Loja", "Caixa", {pasta_.Arquivo("caixa/naoexiste.txt")}, pasta_.Arquivo("caixa")));
  EXPECT_EQ(dialogos.Pedidos().at(0).titulo, "Erro ao compactar");
}

TEST_F(ExportacaoTeste, FalhaNoEnvioRegistraEChegaAoChamador) {
  SmtpFalso relay("relay@norvel.com.br", "outra-senha");
  Servicos(relay.Porta());
  EXPECT_THROW(EnviarExportacao("Loja", "Caixa", {pasta_.Arquivo("caixa/saida.txt")}, pasta_.Arquivo("caixa")),
               EInternet);
  EXPECT_TRUE(LogEmail().endsWith("Resultado da função EnviarAnexoMessagemEmail: 0\r\n"));
}
