// test-label: db
// The counter check: a missing dictionary is reported, each table is shown
// as it is checked, a table that cannot be opened ends the check with a
// message, and no counter changes.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "foundation/geral/banco.h"
#include "foundation/geral/tests/banco_geral.h"
#include "foundation/ini/ini.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class AutoIncTeste : public BancoGeral {
protected:
  void SetUp() override {
    BancoGeral::SetUp();
    if (HasFatalFailure()) return;
    QFile::remove(pasta->Arquivo("ini/tabelas.ini"));
    conexao->ExecSQL("drop table if exists cliente");   // a shape of its own in place of the shipped one
    conexao->ExecSQL("create table cliente (cod serial primary key, nome varchar(20))");
    conexao->ExecSQL("insert into autoinc values ('cliente', 'cod', 5)");
  }
  void Dicionario(const QString& arquivo, const QStringList& tabelas) {
    for (const QString& t : tabelas) GravarValorIni("\\ini\\" + arquivo, "tabelas", t, "Tabela " + t);
  }
};

TEST_F(AutoIncTeste, DicionarioAusenteEAvisado) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Erro de Inicialização", 1);
  ConferirAutoIncremento("", "", nullptr);
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto, "Não foi possível encontrar arquivo:|" + pasta->Arquivo("ini/tabelas.ini"));
}

TEST_F(AutoIncTeste, ConfereComOControleDoChamadorSemMudarContador) {
  Dicionario("tabelas.ini", {"cliente", "config"});
  QLabel progresso;   // no message is scripted: none may come
  ConferirAutoIncremento("", "", &progresso);
  EXPECT_EQ(Contar("select codigo from autoinc"), 5);
  ConferirAutoIncremento("", "cliente", &progresso);
  EXPECT_EQ(Contar("select codigo from autoinc"), 5);
}

TEST_F(AutoIncTeste, TabelaQueNaoAbreEncerraComMensagem) {
  Dicionario("tabOutro.ini", {"cliente", "sumida", "config"});
  GravarValorIni("\\ini\\tabOutro.ini", "geral", "tipoTab", "db");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Erro ao conferir tabelas", 1);
  ConferirAutoIncremento("tabOutro.ini", "", nullptr);   // its own window
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_TRUE(dialogos.Pedidos()[0].texto.startsWith("Não foi possível Conferir Tabela: sumida||Mensagem:|"))
      << dialogos.Pedidos()[0].texto.toStdString();
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 1);
}

}  // namespace
