// test-label: db
// The address of a postal code from the postal-code service (a local HTTP
// server of our own) into the current row of a data set.
#include "foundation/internet/cep.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "platform/curl_transferencias.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/http_falso.h"

namespace {
QByteArray RespostaCep(const char* tipo, const char* logradouro) {
  return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><webservicecep><resultado>1</resultado>"
                    "<uf>SP</uf><cidade>São Paulo</cidade><bairro>Bela Vista</bairro><tipo_logradouro>") +
         tipo + "</tipo_logradouro><logradouro>" + logradouro + "</logradouro></webservicecep>";
}

class CepTeste : public BancoTesteVazio {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    anterior_ = InstalarTransferencias(&curl_);
    conexao->ExecSQL("create table cidade (cod integer primary key, cid varchar(60), uf char(2))");
    conexao->ExecSQL("insert into cidade values (3550308, 'SAO PAULO', 'SP'), (3509502, 'CAMPINAS', 'SP')");
    conexao->ExecSQL("create table clicep (cod serial primary key, cep varchar(8), log varchar(60), "
                     "bai varchar(40), codcid integer)");
    Configurar(servidor_.Url(""));
    tabela_ = std::make_unique<Tabela>();
    tabela_->SetConnection(conexao);
    tabela_->SetTableName("clicep");
    tabela_->Open();
    tabela_->Append();
  }
  void TearDown() override {
    tabela_.reset();
    InstalarTransferencias(anterior_);
    UsaImobiliaria = false;
    BancoTeste::TearDown();
  }
  void Configurar(const QString& endereco) {
    QFile f(pasta_.Arquivo("ini/servicos.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("[Cep]\r\nEndereco=" + endereco + "\r\n").toUtf8());
  }
  QString Campo(const char* nome) { return tabela_->FieldByName(nome)->AsString(); }

  PastaTeste pasta_;
  ServidorHttpFalso servidor_;
  TransferenciasCurl curl_;
  TransferenciasInternet* anterior_ = nullptr;
  std::unique_ptr<Tabela> tabela_;
};
}  // namespace

TEST_F(CepTeste, PreencheEnderecoECidade) {
  const struct {
    const char* tipo;
    const char* logradouro;
    bool imobiliaria;
    const char* esperado;
    const char* bairro;
  } casos[] = {
      {"Avenida", "Paulista", false, "AV PAULISTA", "BELA VISTA"},
      {"Travessa", "São José", false, "TV SAO JOSE", "BELA VISTA"},
      {"Rua", "Augusta", false, "R AUGUSTA", "BELA VISTA"},
      {"Avenida", "Paulista", true, "AV Paulista", "Bela Vista"},
  };
  for (const auto& c : casos) {
    servidor_.Servir("/web_cep.php", RespostaCep(c.tipo, c.logradouro), "text/xml");
    UsaImobiliaria = c.imobiliaria;
    tabela_->FieldByName("Cep")->SetAsString("01310100");
    ConsultarCep(nullptr, *tabela_);
    EXPECT_EQ(Campo("Log"), c.esperado);
    EXPECT_EQ(Campo("Bai"), c.bairro);
    EXPECT_EQ(Campo("CodCid"), "3550308");
  }
  const auto pedidos = servidor_.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_EQ(pedidos[0].metodo, "POST");
  EXPECT_EQ(pedidos[0].corpo, "cep=01310100&formato=xml");
  EXPECT_EQ(pedidos[0].Cabecalho("User-Agent"), "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV2");
}

TEST_F(CepTeste, VazioNadaCepCurtoAvisa) {
  DialogosRoteiro dialogos;
  ConsultarCep(nullptr, *tabela_);
  EXPECT_TRUE(dialogos.Pedidos().empty());
  dialogos.EsperarMensagem("CEP nulo ou inválido.", 1);
  tabela_->FieldByName("Cep")->SetAsString("0100100");
  ConsultarCep(nullptr, *tabela_);
  EXPECT_TRUE(servidor_.Pedidos().empty());
}

TEST_F(CepTeste, ServicoCaladoOuAusente) {
  ServidorHttpFalso calado;
  calado.Silenciar("/web_cep.php");
  Configurar(calado.Url(""));
  tabela_->FieldByName("Cep")->SetAsString("01310100");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Site dos correios não respondeu", 1);
  ConsultarCep(nullptr, *tabela_);
  EXPECT_EQ(dialogos.Pedidos().at(0).titulo, "Não foi possível encontrar o endereço");
  EXPECT_TRUE(dialogos.Pedidos().at(0).texto.endsWith("||Insira os dados do endereço manualmente"));
  EXPECT_EQ(Campo("Log"), "");
  EXPECT_EQ(tabela_->State(), TDataSetState::dsInsert);   // still editable
}
