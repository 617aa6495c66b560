// test-label: db
// F3 and Ctrl+H on the fields of a form, through the seam the shared key
// handler calls: what opens (lookup, calculator, calendar) by the kind and
// name of the control, and where the value goes.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/tests/pesquisa_fixture.h"
#include "foundation/relogio.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"

namespace {

class AuxiliarCampoTeste : public PesquisaTeste {
protected:
  void SetUp() override {
    PesquisaTeste::SetUp();
    if (HasFatalFailure()) return;
    anteriores = InstalarAuxiliaresCampo({});
    InstalarAuxiliaresCampoPadrao();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 0)); });
    Escrever("ini/tabelas.ini", Dicionario() +
                                    "[pedido.campos]\r\ncod=integer*\r\ncodcli=integer\r\ndatped=date\r\n"
                                    "valor=numeric\r\n[pedido.relacionamentos]\r\ncliente=cliente.cod=pedido.codcli|cli\r\n");
    conexao->ExecSQL("create table pedido (cod integer primary key, codcli integer, datped date, valor numeric(12,2))");
    conexao->ExecSQL("insert into pedido values (1, 1, '2019-03-05', 12.5)");
    pedido.SetConnection(conexao);
    pedido.SetTableName("pedido");
    pedido.Open();
    fonte.SetDataSet(&pedido);
  }
  void TearDown() override {
    if (pedido.Active()) pedido.Cancel();
    Relogio::DefinirAgora({});
    InstalarAuxiliaresCampo(anteriores);
    PesquisaTeste::TearDown();
  }
  TDBEdit* Campo(const QString& nome, const QString& campo) {
    auto* e = new TDBEdit(dono.get());
    e->setObjectName(nome);
    e->SetDataSource(&fonte);
    e->SetDataField(campo);
    return e;
  }
  // F3 with the lookup answering on the row found by texto.
  void F3NaPesquisa(QWidget* controle, const QString& texto, int resultado = mrOk) {
    DialogosRoteiro dialogos;
    dialogos.EsperarModal("FinGer", [&](QWidget& w) {
      static_cast<TFinGer&>(w).eFind->setText(texto);
      return resultado;
    });
    AbrirAuxiliarCampo(controle);
  }
  void F3Em(QWidget* controle, const QString& janela) {
    DialogosRoteiro dialogos;
    dialogos.EsperarModal(janela, [](QWidget&) { return int(mrCancel); });
    AbrirAuxiliarCampo(controle);
  }

  AuxiliaresCampo anteriores;
  Tabela pedido;
  TDataSource fonte;
};

TEST_F(AuxiliarCampoTeste, CodigoAbreAPesquisa) {
  auto* e = Edicao("eCodCli", "1");
  F3NaPesquisa(e, "JOS");
  EXPECT_EQ(e->text(), "3");
}

// A list that ends in a comma collects one more code; a single code is
// replaced; a cancelled lookup leaves the list as it was.
TEST_F(AuxiliarCampoTeste, ListaDeCodigosAcumula) {
  auto* e = Edicao("eCodCli", " 10, ");
  F3NaPesquisa(e, "JOS");
  EXPECT_EQ(e->text(), "10,3");
  e->setText("10,");
  F3NaPesquisa(e, "JOS", mrCancel);
  EXPECT_EQ(e->text(), "10,");
  e->setText("10");
  F3NaPesquisa(e, "MAR");
  EXPECT_EQ(e->text(), "6");
}

TEST_F(AuxiliarCampoTeste, CampoDeBuscaComTabela) {
  auto* busca = new tEditFind(dono.get());
  busca->SetName("efCliente");
  busca->SetTabela("cliente");
  busca->SetCampoChave("cod");
  F3NaPesquisa(busca->EditCodigo(), "O'B");
  EXPECT_EQ(busca->EditCodigo()->text(), "5");
}

TEST_F(AuxiliarCampoTeste, NomesDeValorEDataAbremCalculadoraECalendario) {
  auto* valor = Edicao("eVlrTot", "12,5");
  F3Em(valor, "fCalc");
  EXPECT_EQ(valor->text(), "12,50");   // closed without a value: the opening one
  auto* data = Edicao("eDatIni", "05/03/19");
  F3Em(data, "fcalen");
  EXPECT_EQ(data->text(), "05/03/19");
}

// Nothing opens for a control that cannot be edited (an unexpected dialog
// would fail the test).
TEST_F(AuxiliarCampoTeste, SomenteLeituraNaoAbreNada) {
  auto* e = Edicao("eCodCli", "1");
  e->setReadOnly(true);
  AbrirAuxiliarCampo(e);
  fonte.AutoEdit = false;
  AbrirAuxiliarCampo(Campo("eCodCliPed", "codcli"));
  EXPECT_EQ(e->text(), "1");
}

// Data-aware fields: a code gets the lookup of its linked table, a number
// the calculator, a date the calendar; the field takes the value.
TEST_F(AuxiliarCampoTeste, CamposDeDados) {
  F3NaPesquisa(Campo("eCodCliPed", "codcli"), "MAR");
  EXPECT_EQ(pedido.State(), TDataSetState::dsEdit);
  EXPECT_EQ(pedido.FieldByName("codcli")->AsString(), "6");
  F3Em(Campo("eValor", "valor"), "fCalc");
  EXPECT_EQ(pedido.FieldByName("valor")->AsString(), "12,50");
  F3Em(Campo("eDatPed", "datped"), "fcalen");
  EXPECT_EQ(pedido.FieldByName("datped")->AsString(), "05/03/2019");
}

TEST_F(AuxiliarCampoTeste, CtrlHPoeAData) {
  auto* data = Campo("eDatPed", "datped");
  PreencherDataAtual(data);
  EXPECT_EQ(pedido.State(), TDataSetState::dsEdit);
  EXPECT_EQ(pedido.FieldByName("datped")->AsString(), "05/03/2024");
  auto* inicio = Edicao("eDatIni");
  PreencherDataAtual(inicio);
  EXPECT_EQ(inicio->text(), "05/03/2024");
  auto* nome = Edicao("eNome", "x");
  PreencherDataAtual(nome);
  EXPECT_EQ(nome->text(), "x");
}

TEST_F(AuxiliarCampoTeste, GradeComCampoDeData) {
  TDBGrid grade(dono.get());
  grade.SetDataSource(&fonte);
  const int coluna = pedido.FieldByName("datped")->Index();
  grade.setCurrentIndex(grade.model()->index(0, coluna));
  ASSERT_EQ(grade.SelectedField()->FieldName(), "datped");
  PreencherDataAtual(&grade);
  EXPECT_EQ(pedido.FieldByName("datped")->AsString(), "05/03/2024");
}

}  // namespace
