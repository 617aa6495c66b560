// The pure rules of the party registers: the address split of the
// customer-data program's answer, the street line and its checks, the
// exchange file's lines, the cascade discount and the seller codes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/db/tests/qstring_gtest.h"
#include "masterdata/parties/endereco_cliente.h"
#include "masterdata/parties/etiquetas_clientes.h"
#include "masterdata/parties/regras_parceiros.h"
#include "masterdata/parties/troca_dados_cliente.h"

namespace {

struct CasoDivisao {
  const char* endereco;
  const char* log;
  const char* num;
  const char* comLog;
};

TEST(DivisaoEndereco, CasosDoProgramaDeDados) {
  const CasoDivisao casos[] = {
      {"AV BRASIL, 100 - SALA 2", "AV BRASIL", "100", "SALA 2"},
      {"RUA X S/N - FUNDOS", "RUA X ", "S/N", "FUNDOS"},
      {"RUA X s/n", "RUA X ", "s/n", ""},
      {"RUA DAS FLORES, 25", "RUA DAS FLORES", "25", ""},
      {"RUA DAS FLORES, 25, APTO 3", "RUA DAS FLORES", "25", "APTO 3"},
      {"RUA DAS FLORES, 25 FUNDOS", "RUA DAS FLORES", "25", "FUNDOS"},
      {"ESTRADA VELHA", "ESTRADA VELHA", "", ""},
  };
  for (const CasoDivisao& c : casos) {
    const EnderecoDividido d = DividirEndereco(QString::fromUtf8(c.endereco));
    EXPECT_EQ(d.log, QString::fromUtf8(c.log)) << c.endereco;
    EXPECT_EQ(d.num, QString::fromUtf8(c.num)) << c.endereco;
    EXPECT_EQ(d.comLog, QString::fromUtf8(c.comLog)) << c.endereco;
  }
}

TEST(DivisaoEndereco, RuaMontadaComESemNumero) {
  EXPECT_EQ(MontarRua("Rua A", "10", "fundos"), "Rua A, 10 - fundos");
  EXPECT_EQ(MontarRua("Rua A", "", "fundos"), "Rua A - fundos");
  EXPECT_EQ(MontarRua("Rua A", "10", ""), "Rua A, 10");
  EXPECT_EQ(MontarRua("Rua A", "", ""), "Rua A");
}

TEST(DivisaoEndereco, VirgulaNaRuaEHifenComEspacosNoNumeroRecusados) {
  EXPECT_EQ(ConferirEndereco("Rua A, 10", "10"), FalhaEndereco::VirgulaNaRua);
  EXPECT_EQ(ConferirEndereco("Rua A", "12 - A"), FalhaEndereco::HifenNoNumero);
  EXPECT_EQ(ConferirEndereco("Rua A", "12-A"), FalhaEndereco::Nenhuma);
  EXPECT_EQ(ConferirEndereco("", "12 - A"), FalhaEndereco::Nenhuma);   // no street: nothing is checked
}

TEST(TrocaDadosCliente, LinhasNaOrdemComDocumentoSoEmDigitos) {
  DadosClienteNovo d;
  d.codigo = "007";
  d.razao = "Maria";
  d.cpfCnpj = "12.345.678/0001-95";
  d.guia = "1.2-3";
  d.pessoa = 1;
  const LinhasDadosCliente l = LinhasDadosClienteNovo(d);
  QStringList nomes;
  for (const auto& par : l) nomes << par.first;
  EXPECT_EQ(nomes.join(','), "codigo,razao_social,nome_fantasia,endereco,cidade,bairro,cep,estado,fone,fax,"
                             "data_cadastro,pessoa,cpf_cnpj,rg,guia,nome");
  EXPECT_EQ(l[11].second, "j");
  EXPECT_EQ(l[12].second, "12345678000195");
  EXPECT_EQ(l[14].second, "123");
  d.pessoa = -1;
  for (const auto& par : LinhasDadosClienteNovo(d)) EXPECT_NE(par.first, "pessoa");
}

TEST(TrocaDadosCliente, ArquivoGravadoSoParaDonoEGrupoELidoDeVolta) {
  QTemporaryDir dir;
  const QString arq = dir.filePath("DadosClienteNovo.txt");
  DadosClienteNovo d;
  d.razao = "José da Conceição";
  ASSERT_TRUE(GravarDadosClienteNovo(arq, d));
  EXPECT_EQ(QFile::permissions(arq) & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::WriteGroup),
            QFileDevice::Permissions());
  const QMap<QString, QString> lido = LerDadosCliente(arq);   // Windows-1252 read back
  EXPECT_EQ(lido.value("razao_social"), "José da Conceição");
}

TEST(RegrasParceiros, DescontoEmCascata) {
  EXPECT_EQ(DescontoCascata(10, 10, 10, 10), Decimal::DeBruto(343900));
  EXPECT_EQ(DescontoCascata(10, 0, 0, 0), Decimal(10));
  EXPECT_EQ(DescontoCascata(0, 0, 0, 0), Decimal(0));
  EXPECT_EQ(DescontoCascata(100, 5, 0, 0), Decimal(100));
}

TEST(RegrasParceiros, CodigoDoVendedorAPartirDe50) {
  EXPECT_EQ(ProximoCodigoVendedor(0), 50);
  EXPECT_EQ(ProximoCodigoVendedor(12), 50);
  EXPECT_EQ(ProximoCodigoVendedor(49), 50);
  EXPECT_EQ(ProximoCodigoVendedor(73), 74);
}

TEST(RegrasParceiros, QuantidadeDeEtiquetas) {
  for (const char* t : {"0", "-1", "x", "", "1.5"}) EXPECT_EQ(QuantidadeEtiquetas(t), 0) << t;
  EXPECT_EQ(QuantidadeEtiquetas("3"), 3);
}

}  // namespace

namespace {

TEST(EtiquetasClientes, PassoHorizontalEmMilimetrosInteirosEVerticalComDecimos) {
  FolhaEtiquetas folha;
  folha.disHor = 505;
  folha.disVer = 405;
  const CampoEtiqueta campo;   // column 0, line 0
  EXPECT_EQ(PosicaoCampoEtiqueta(folha, campo, 1, 0, 10, 10), QPoint(500, 0));
  EXPECT_EQ(PosicaoCampoEtiqueta(folha, campo, 0, 1, 10, 10), QPoint(0, 405));
  folha.marEsq = 2;
  folha.marSup = 3;
  CampoEtiqueta deslocado;
  deslocado.coluna = 16;
  deslocado.linha = 5;
  EXPECT_EQ(PosicaoCampoEtiqueta(folha, deslocado, 2, 2, 1, 1), QPoint(16 + 100 + 2, 81 + 5 + 3));
}

TEST(EtiquetasClientes, DezesseteEtiquetasDeQuatroPorQuatroPassamDeFolha) {
  FolhaEtiquetas folha;
  folha.numEtiLin = 4;
  folha.numLinFol = 4;
  int i = 0, j = 0, folhas = 1;
  for (int etiqueta = 1; etiqueta < 17; ++etiqueta)
    if (AvancarEtiqueta(folha, i, j)) ++folhas;
  EXPECT_EQ(folhas, 2);   // the 17th starts the second sheet
  EXPECT_EQ(i, 0);
  EXPECT_EQ(j, 0);
}

}  // namespace
