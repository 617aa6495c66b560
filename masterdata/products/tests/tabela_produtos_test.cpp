// test-label: db
// Tabela.Txt, the product table between installations, over a small
// dictionary of the product tables: the fixed bytes of the file, a memo's
// line break travelling as the character 1 and coming back through the
// import, and the optional groups of tables.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "business/intercambio_importa.h"
#include "business/tests/tabelas_intercambio_teste.h"
#include "foundation/db/conexao.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/products/tabela_produtos.h"
#include "testsupport/banco_teste.h"
#include "testsupport/pasta_teste.h"

namespace {

class TabelaProdutosArquivo : public BancoTesteVazio {
protected:
  void SetUp() override {
    BancoTesteVazio::SetUp();
    if (HasFatalFailure()) return;
    empresaAnterior = RegCli.Cadastro[EmpresaAtual];
    RegCli.Cadastro[EmpresaAtual].Producao = false;
    DeclararTabelasTeste({
        {"mercador", "cod=autoinc*,codbar=character(23),codpad=character(6),codtam=character(4),mer=character(60),"
                     "obs=text,valven=numeric,datcad=date,proexp=integer"},
        {"secmer", "cod=autoinc*,secmer=character(30)"},
        {"tabpre", "cod=autoinc*,tabpre=character(30),porluc=numeric"},
        {"itetabpr", "cod=autoinc*,codtabpre=integer,codmer=integer,valven=numeric"},
        {"vendedor", "cod=autoinc*,nom=character(30)"},
        {"iteest", "cod=autoinc*,codest=integer,codmer=integer,estest=numeric,estatu=numeric"},
    });
    for (const char* sql :
         {"insert into mercador (cod, codbar, codpad, codtam, mer, obs, valven, datcad) values "
          "(1, '100', 'AZ', 'P', 'CAMISA POLO', 'linha um' || chr(13) || chr(10) || 'linha dois', 59.9, '2026-03-01'), "
          "(2, '200', '', '', 'MEIA ALGODÃO', null, 10, null)",
          "insert into secmer (cod, secmer) values (1, 'Confecção')",
          "insert into tabpre (cod, tabpre, porluc) values (1, 'Varejo', 25)",
          "insert into itetabpr (cod, codtabpre, codmer, valven) values (1, 1, 1, 74.875)",
          "insert into vendedor (cod, nom) values (1, 'Ana')"})
      conexao->ExecSQL(QString::fromUtf8(sql));
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 30)); });
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    RegCli.Cadastro[EmpresaAtual] = empresaAnterior;
    BancoTesteVazio::TearDown();
  }
  static QByteArray LidoTabela(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  PastaTeste pasta;
  tRegCliCad empresaAnterior;
};

TEST_F(TabelaProdutosArquivo, TabelaTxtTemOsBytesFixos) {
  const QString arquivo = pasta.Arquivo("Tabela.Txt");
  GravarTabelaProdutos(arquivo);
  const QString dourado = PastaTeste::Fontes() + "/masterdata/products/tests/dados/Tabela.Txt";
  if (qEnvironmentVariableIntValue("ATUALIZAR_DOURADOS") == 1) {
    QFile f(dourado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(LidoTabela(arquivo));
  }
  EXPECT_EQ(LidoTabela(arquivo), LidoTabela(dourado));
  EXPECT_EQ(QFileInfo(arquivo).lastModified(), QDateTime(QDate(2026, 6, 10), QTime(9, 30)))
      << "stamped with the program's clock";
}

TEST_F(TabelaProdutosArquivo, ObservacaoDeDuasLinhasVoltaPelaImportacao) {
  const QString arquivo = pasta.Arquivo("tabela.txt");
  GravarTabelaProdutos(arquivo);
  EXPECT_TRUE(LidoTabela(arquivo).contains("obs=linha um\x01linha dois\t"));
  conexao->ExecSQL("delete from mercador");
  conexao->ExecSQL("update itetabpr set valven = 1");
  ASSERT_TRUE(Importa(arquivo));
  EXPECT_EQ(Texto("select replace(replace(obs, chr(13), '<CR>'), chr(10), '<LF>') from mercador where cod = 1"),
            "linha um<CR><LF>linha dois");
  EXPECT_EQ(Texto("select valven::text from itetabpr where cod = 1"), "74.875");
  EXPECT_EQ(Contar("select count(*) from mercador"), 2);
}

// The sellers travel only with their installation option, compositions
// only with production.
TEST_F(TabelaProdutosArquivo, GruposOpcionaisDeTabelas) {
  EXPECT_EQ(TabelasExportacaoProdutos(false, false, false).join(','),
            "IteAceMer,AceMer,MerAce,Mercador,SecMer,SubSecMer,Marca,PadMer,Tamanho,tabpre,itetabpr");
  EXPECT_EQ(TabelasExportacaoProdutos(true, true, true).join(','),
            "IteAceMer,AceMer,MerAce,ComMer,Mercador,SecMer,SubSecMer,Marca,PadMer,Tamanho,genmer,estmer,tabpre,"
            "itetabpr,vendedor");
  const QString arquivo = pasta.Arquivo("Tabela.Txt");
  GravarTabelaProdutos(arquivo);
  EXPECT_FALSE(LidoTabela(arquivo).contains("vendedor="));
  GravarValorIni("\\ini\\config.ini", "Instalacao." + QString::number(EmpresaAtual), "ExpTabVendedor", "1");
  GravarTabelaProdutos(arquivo);
  EXPECT_TRUE(LidoTabela(arquivo).endsWith("vendedor=cod=1\tnom=Ana\t\r\n"));
}

}  // namespace
