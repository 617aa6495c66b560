// test-label: db
// The product table items of the register's menu: exports in a row ask
// first, the exported products are marked, a mailbox that cannot be
// reached is told and still takes the product rights, and "Importar c:"
// reads the configured file.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include "business/sql_meu.h"
#include "foundation/arquivos/compactacao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/registro.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/registro.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "platform/compactador_libarchive.h"

namespace {

class TabelaProdutosMenu : public RegistroProdutosTeste {
protected:
  void SetUp() override {
    RegistroProdutosTeste::SetUp();
    if (HasFatalFailure()) return;
    compactadorAnterior = InstalarBibliotecaCompactacao(&compactador);
    RegCli.Cadastro[EmpresaAtual].Fantasia = "Loja";
    Exec("insert into secmer (cod, secmer, tip) values (1, 'Confecção', 0)");
    Exec("insert into mercador (cod, codbar, mer, codsecmer, ativo, filtro, proexp) values "
         "(1, '100', 'Camisa', 1, 1, 0, null), (2, '200', 'Calça', 1, 1, 0, 1)");
    Exec("insert into cadastro (cod, cad) values (1, 'CadMer.Alt'), (2, 'CadMer.Exc'), (3, 'CadMer.Ins'), "
         "(4, 'CadCli.Alt')");
    Exec("insert into acesso (codusu, codcad, lib) values (1, 1, 1), (1, 2, 1), (1, 3, 1), (1, 4, 1)");
    Agora(QDateTime(QDate(2026, 6, 10), QTime(10, 0)));
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    InstalarBibliotecaCompactacao(compactadorAnterior);
    RegistroProdutosTeste::TearDown();
  }
  void Agora(const QDateTime& momento) {
    Relogio::DefinirAgora([momento] { return momento; });
  }
  QString Direitos() {
    return ExecutarMeu("select string_agg(codcad || '=' || lib, ',' order by codcad) from acesso").Texto(0, 0);
  }

  CompactadorLibarchive compactador;
  BibliotecaCompactacao* compactadorAnterior = nullptr;
};

// Without a mailbox the table is still written and marked; the answer says
// what failed instead of "concluída com sucesso".
TEST_F(TabelaProdutosMenu, ExportacoesSeguidasPerguntamAntes) {
  dialogos.EsperarMensagem("não foi enviada", 1);
  ItemRegistro("Exportar1");
  EXPECT_TRUE(QFile::exists(pasta->Arquivo("Tabela.Txt")));
  EXPECT_FALSE(QFile::exists(pasta->Arquivo("exportar.zip")));
  EXPECT_EQ(ExecutarMeu("select string_agg(cod || '=' || proexp, ',' order by cod) from mercador").Texto(0, 0), "1=1,2=1");

  Agora(QDateTime(QDate(2026, 6, 10), QTime(10, 40)));
  Exec("update mercador set proexp = null");
  dialogos.EsperarMensagem("Um arquivo de exportação foi gerado às 10:00hr.", 2);
  ItemRegistro("Exportar1");
  EXPECT_EQ(ExecutarMeu("select count(*) from mercador where proexp is null").Texto(0, 0), "2") << "Não stops";

  Agora(QDateTime(QDate(2026, 6, 11), QTime(8, 0)));
  dialogos.EsperarMensagem("não foi enviada", 1);
  ItemRegistro("Exportar1");
  EXPECT_EQ(ExecutarMeu("select count(*) from mercador where proexp is null").Texto(0, 0), "0");
}

// The workstation is off line: told in words, and the products still come
// from the head office from now on.
TEST_F(TabelaProdutosMenu, BuscaQueFalhaAvisaETiraOsDireitos) {
  dialogos.EsperarMensagem("O computador está sem internet.", 1);
  ItemRegistro("ImportarInternet1");
  EXPECT_EQ(Direitos(), "1=0,2=0,3=0,4=1");
}

TEST_F(TabelaProdutosMenu, ImportarCLeOArquivoConfigurado) {
  ItemRegistro("ImportarC1");   // nothing configured: nothing happens
  EXPECT_EQ(ExecutarMeu("select count(*) from mercador").Texto(0, 0), "2");
  QFile f(pasta->Arquivo("entrada.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Mercador=cod=7\tcodbar=700\tmer=Bon\xe9\tcodsecmer=1\tativo=1\t\r\n");  // Windows-1252
  f.close();
  GravarValorIni("\\ini\\config.ini", "Instalacao." + QString::number(EmpresaAtual), "ArqImpTabPro",
                 pasta->Arquivo("entrada.txt"));
  ItemRegistro("ImportarC1");
  EXPECT_EQ(ExecutarMeu("select trim(mer) from mercador where cod = 7").Texto(0, 0), "Boné");
  EXPECT_EQ(Direitos(), "1=1,2=1,3=1,4=1") << "a file placed by hand takes no rights";
}

}  // namespace
