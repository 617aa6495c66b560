// test-label: net
// The reference files fetched from the download server (a local HTTPS fake)
// when they are missing: the NCM/NBS table while it is empty, the fuel
// codes when their file is missing.
#include <QFile>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/internet/transferencias.h"
#include "platform/curl_transferencias.h"
#include "shell/tabelas_referencia.h"
#include "testsupport/banco_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/rede/http_falso.h"

namespace {
class CargaDownloadTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    anterior_ = InstalarTransferencias(&curl_);
    QFile f(pasta_.Arquivo("ini/servicos.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Download]\r\nEndereco=" + servidor_.Url("/download/").toUtf8() + "\r\n");
  }
  void TearDown() override {
    InstalarTransferencias(anterior_);
    BancoTeste::TearDown();
  }
  size_t Pedidos(const QByteArray& caminho) {
    size_t n = 0;
    for (const auto& p : servidor_.Pedidos()) n += p.caminho == caminho;
    return n;
  }

  PastaTeste pasta_;
  ServidorHttpFalso servidor_{true};
  TransferenciasCurl curl_{CertificadoLocal().certificado};
  TransferenciasInternet* anterior_ = nullptr;
};

TEST_F(CargaDownloadTeste, TabelaNcmVaziaBuscaOArquivoECarrega) {
  servidor_.Servir("/download/NcmNbs.txt", "codigo;ex;tipo;descricao;aliqnac;aliqimp;24.1.A\r\n"
                                           "01012100;;0;Cavalos;13.45;20.18\r\n");
  ImportarNcmNbs();
  EXPECT_EQ(Texto("select rtrim(cod) || '=' || des from ncmnbs"), "0101.21.00=Cavalos");
  EXPECT_FALSE(QFile::exists(pasta_.Arquivo("NcmNbs.txt")));
  // With rows, the next start asks the server nothing.
  ImportarNcmNbs();
  EXPECT_EQ(Pedidos("/download/NcmNbs.txt"), 1u);
}

TEST_F(CargaDownloadTeste, FalhaNoDownloadDeixaTudoComoEstava) {
  ImportarNcmNbs();   // the server has no such file: 404
  EXPECT_EQ(Contar("select count(*) from ncmnbs"), 0);
  EXPECT_EQ(Pedidos("/download/NcmNbs.txt"), 1u);
  EXPECT_FALSE(QFile::exists(pasta_.Arquivo("NcmNbs.txt")));
}

TEST_F(CargaDownloadTeste, CodigosAnpAusentesSaoBuscadosEOArquivoFica) {
  conexao->ExecSQL("create table if not exists agenacpet (cod integer primary key, des character(60), ativo integer)");
  servidor_.Servir("/download/CodAnp.txt", "820101001;OLEO DIESEL B S10\r\n");
  ImportarCodigosAnp();
  EXPECT_EQ(Texto("select cod || '=' || rtrim(des) from agenacpet"), "820101001=OLEO DIESEL B S10");
  EXPECT_TRUE(QFile::exists(pasta_.Arquivo("CodAnp.txt")));
}
}  // namespace
