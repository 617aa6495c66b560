// test-label: db
// The customer register's menu: the convention and region filters under
// the active-rows filter, the e-mail list, the trade name following the
// name, and the record sheets of customers and suppliers in the preview.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>

#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/dbedit.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/cadfor.h"
#include "masterdata/parties/tests/banco_parceiros.h"

namespace {

class MenuCliente : public BancoParceiros {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into cidade (cod, cid, uf, codreg) values (1, 'Natal', 'RN', 5), (2, 'Recife', 'PE', 6)");
    Exec("insert into cliente (cod, raz, codcon, codcid, email, ativo) values "
         "(1, 'Ana', 10, 1, 'ana@exemplo.com', 1), (2, 'Bia', 10, 2, '', 1), (3, 'Caio', 11, 1, 'caio@exemplo.com', null), "
         "(4, 'Davi', 10, 1, 'davi@exemplo.com', 0)");
  }
  static QStringList Nomes(tcadCliGen& f) {
    QStringList r;
    for (f.p->First(); !f.p->Eof(); f.p->Next()) r << f.p->FieldByName("raz")->AsString().trimmed();
    return r;
  }
};

TEST_F(MenuCliente, FiltrosDeConvenioERegiaoSobOsAtivos) {
  tcadCliGen f;
  dialogos.EsperarValor("Cód. Convênio:", 1, "10");
  f.miFilCodCon->trigger();
  EXPECT_TRUE(f.miFilCodCon->isChecked());
  EXPECT_EQ(Nomes(f), (QStringList{"Ana", "Bia"}));   // Davi is deleted
  dialogos.EsperarValor("Cód. Região:", 1, "5");
  f.miFilCodReg->trigger();
  EXPECT_FALSE(f.miFilCodCon->isChecked());
  EXPECT_EQ(Nomes(f), (QStringList{"Ana", "Caio"}));
  dialogos.EsperarValor("Cód. Região:", 1, "x");   // no region is "x"
  f.miFilCodReg->trigger();
  EXPECT_TRUE(Nomes(f).isEmpty());
  f.TirarFiltros1->trigger();
  EXPECT_EQ(Nomes(f), (QStringList{"Ana", "Bia", "Caio"}));
  EXPECT_EQ(dialogos.Pedidos()[0].titulo, "Filtrar Cliente");
}

TEST_F(MenuCliente, EmailDosClientesAtivos) {
  tcadCliGen f;
  const QString nome = pasta->Arquivo("emails");
  dialogos.EsperarArquivo("", {nome});
  dialogos.EsperarMensagem("Nome do arquivo: " + nome + ".txt", 1);
  f.Emaildeclientes1->trigger();
  QFile arq(nome + ".txt");
  ASSERT_TRUE(arq.open(QIODevice::ReadOnly));
  EXPECT_EQ(arq.readAll(), QByteArray("ana@exemplo.com\r\ncaio@exemplo.com\r\n"));
}

TEST_F(MenuCliente, FantasiaSegueONomeComAChaveDaInstalacao) {
  RegCli.Cadastro[EmpresaAtual].IgnoreNomeFantasia = true;
  tcadCliGen f;
  ASSERT_TRUE(f.p->Locate("cod", 1));
  f.nav->Edit();
  Digitar(f.eRaz, "Ana Maria");
  f.nav->Post();
  EXPECT_EQ(Texto("select trim(fan) from cliente where cod = 1"), "Ana Maria");
}

TEST_F(MenuCliente, FichasNaVisualizacao) {
  Exec("select setval(pg_get_serial_sequence('cliente', 'cod'), 100)");
  tcadCliGen f;
  f.nav->Insert();
  Digitar(f.eRaz, "Nova");
  dialogos.EsperarModal("tRelSof1", [](QWidget&) { return int(mrOk); });
  f.Ficha1->trigger();
  EXPECT_EQ(Contar("select count(*) from cliente where raz = 'Nova'"), 1);   // posted first

  Exec("insert into forneced (raz) values ('Fornece')");
  tcadFor fornecedor;
  dialogos.EsperarModal("tRelSof1", [&fornecedor](QWidget&) {
    EXPECT_FALSE(fornecedor.Timer1->isActive());
    return int(mrOk);
  });
  fornecedor.Ficha1->trigger();
  EXPECT_TRUE(fornecedor.Timer1->isActive());
}

}  // namespace
