// test-label: db
// The states with mandatory weight and volume: the marks read, turned over
// by a click, and written in one transaction.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "shell/cadpesvol.h"
#include "shell/registro_shell.h"
#include "shell/tests/tabelas_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class CadPesVolTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    DeclararTabelasTeste({{"estado", {"cod=character(2)*", "est=character(30)"}},
                          {"PesVolObr", {"codest=character(2)", "obr=integer"}}});
    RegistrarFormulariosShell();
    pgAnterior = Pg;
    Pg = tPg{};
    Pg.gCodUsuario = "1";
    conexao->ExecSQL("insert into estado (cod, est) values ('SP', 'São Paulo'), ('AC', 'Acre'), ('PA', 'Pará')");
    conexao->ExecSQL("insert into pesvolobr (codest, obr) values ('PA', 1), ('SP', 0)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    Pg = pgAnterior;
    BancoTeste::TearDown();
  }
  std::unique_ptr<TCadPesVol> Abrir() {
    return std::unique_ptr<TCadPesVol>(static_cast<TCadPesVol*>(CriarFormulario("TCadPesVol")));
  }
  // "UF=mark" per row, in the grid's order.
  static QStringList Marcas(const TCadPesVol& f) {
    QStringList r;
    for (int i = 0; i < f.DBGrid1->rowCount(); ++i)
      r << f.DBGrid1->item(i, 1)->text() + "=" + (f.DBGrid1->item(i, 2)->checkState() == Qt::Checked ? "1" : "0");
    return r;
  }
  QString Gravado() {
    return Valor("select string_agg(codest || '=' || obr, ',' order by codest) from pesvolobr").toString();
  }

  PastaTeste pasta;
  DialogosRoteiro dialogos;
  tPg pgAnterior;
};

TEST_F(CadPesVolTeste, EstadoSemLinhaApareceDesmarcadoESalvarGravaTodos) {
  auto f = Abrir();
  EXPECT_EQ(f->DBGrid1->item(1, 0)->text(), "Pará");
  EXPECT_EQ(Marcas(*f), QStringList({"AC=0", "PA=1", "SP=0"}));
  emit f->DBGrid1->cellClicked(0, 0);   // any cell of the row turns its mark over
  emit f->DBGrid1->cellClicked(1, 2);
  emit f->DBGrid1->cellClicked(2, 1);
  emit f->DBGrid1->cellClicked(2, 2);
  EXPECT_EQ(Marcas(*f), QStringList({"AC=1", "PA=0", "SP=0"}));
  f->bSalvar->click();
  EXPECT_EQ(f->lSalvar->text(), "Alterações Salvas");
  EXPECT_EQ(Gravado(), "AC=1,PA=0,SP=0");
  emit f->DBGrid1->cellClicked(0, 1);
  EXPECT_TRUE(f->lSalvar->text().isEmpty());

  auto outra = Abrir();
  EXPECT_EQ(Marcas(*outra), QStringList({"AC=1", "PA=0", "SP=0"}));
}

TEST_F(CadPesVolTeste, EstadoNovoDesmarcadoEntraComZero) {
  auto f = Abrir();
  f->bSalvar->click();
  EXPECT_EQ(Gravado(), "AC=0,PA=1,SP=0");
}

// A state the server refuses takes the others' changes back with it.
TEST_F(CadPesVolTeste, FalhaNumEstadoNaoGravaNenhum) {
  conexao->ExecSQL("alter table pesvolobr add constraint sp_nunca check (codest <> 'SP' or obr = 0)");
  auto f = Abrir();
  emit f->DBGrid1->cellClicked(0, 0);
  emit f->DBGrid1->cellClicked(2, 0);
  EXPECT_THROW(f->SalvarClick(), EDatabaseError);
  EXPECT_EQ(Gravado(), "PA=1,SP=0");
  EXPECT_TRUE(f->lSalvar->text().isEmpty());
}

}  // namespace
