// test-label: db
// The register of regions: the cities of the region, putting a city in
// (the region being typed is written first) and taking it out, and the
// register opened by a lookup to insert.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "shell/cadreg.h"
#include "shell/registro_shell.h"
#include "shell/tests/tabelas_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class CadRegTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    DeclararTabelasTeste({});
    RegistrarFormulariosShell();
    pgAnterior = Pg;
    Pg = tPg{};
    Pg.gCodUsuario = "1";
    conexao->ExecSQL("insert into regiao (reg, ativo) values ('Norte', 1), ('Sul', 1)");
    conexao->ExecSQL("insert into cidade (cod, cid, uf, codreg) values (7, 'Belém', 'PA', null), "
                     "(8, 'Manaus', 'AM', null), (9, 'Porto Alegre', 'RS', 2)");
    auxiliaresAnteriores = InstalarAuxiliaresCampo({[this](QWidget* w) {
                                                      pedidos << w->objectName();
                                                      static_cast<QLineEdit*>(w)->setText(escolhida);
                                                    },
                                                    {}});
  }
  void TearDown() override {
    InstalarAuxiliaresCampo(auxiliaresAnteriores);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    Pg = pgAnterior;
    BancoTeste::TearDown();
  }
  QVariant RegiaoDa(int cidade) { return Valor(QString("select codreg from cidade where cod = %1").arg(cidade)); }
  static QStringList Cidades(tcadReg& f) {
    QStringList r;
    for (f.tCid->First(); !f.tCid->Eof(); f.tCid->Next()) r << f.tCid->FieldByName("cid")->AsString().trimmed();
    return r;
  }

  PastaTeste pasta;
  DialogosRoteiro dialogos;
  tPg pgAnterior;
  AuxiliaresCampo auxiliaresAnteriores;
  QStringList pedidos;
  QString escolhida;
};

TEST_F(CadRegTeste, CidadesDaRegiaoSeguemARegiao) {
  tcadReg f;
  ASSERT_TRUE(f.p->Locate("reg", "Sul"));
  EXPECT_EQ(Cidades(f), QStringList{"Porto Alegre"});
  ASSERT_TRUE(f.p->Locate("reg", "Norte"));
  EXPECT_TRUE(Cidades(f).isEmpty());
}

TEST_F(CadRegTeste, InserirCidadeGravaAntesARegiaoEmEdicao) {
  tcadReg f;
  f.p->Insert();
  f.p->FieldByName("reg")->SetAsString("Centro-Oeste");
  escolhida = "8";
  f.bInserir->click();
  EXPECT_EQ(pedidos, QStringList{"eCodCid"});
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  const QVariant nova = Valor("select cod from regiao where reg = 'Centro-Oeste'");
  ASSERT_TRUE(nova.isValid());
  EXPECT_EQ(RegiaoDa(8).toInt(), nova.toInt());
  EXPECT_EQ(Cidades(f), QStringList{"Manaus"});

  // Nothing chosen in the lookup: nothing changes.
  escolhida.clear();
  f.bInserir->click();
  EXPECT_EQ(Cidades(f), QStringList{"Manaus"});
}

TEST_F(CadRegTeste, ExcluirTiraACidadeDaRegiao) {
  tcadReg f;
  ASSERT_TRUE(f.p->Locate("reg", "Norte"));
  escolhida = "7";
  f.bInserir->click();
  escolhida = "8";
  f.bInserir->click();
  EXPECT_EQ(Cidades(f).size(), 2);
  ASSERT_TRUE(f.tCid->Locate("cod", 7));
  f.bExcluir->click();
  EXPECT_TRUE(Valor("select codreg is null from cidade where cod = 7").toBool());
  EXPECT_EQ(Cidades(f), QStringList{"Manaus"});
  EXPECT_EQ(RegiaoDa(9).toInt(), 2);   // other regions untouched
}

// Opened to insert for a lookup, the register closes once the new region is
// written.
TEST_F(CadRegTeste, AbertoPelaPesquisaParaInserirFechaAoGravar) {
  Pg.gAbrirQuem = "REG";
  Pg.gAbrirInserir = true;
  QPointer<TForm> f(CriarFormulario("tcadReg"));
  ASSERT_TRUE(f);
  auto* cad = static_cast<tcadReg*>(f.data());
  f->Show();
  ASSERT_EQ(cad->p->State(), TDataSetState::dsInsert);
  cad->p->FieldByName("reg")->SetAsString("Nordeste");
  cad->p->Post();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(!f || !f->isVisible());
  EXPECT_EQ(Valor("select count(*) from regiao where reg = 'Nordeste'").toInt(), 1);
}

TEST_F(CadRegTeste, EdicaoDeRegiaoNaoFechaOCadastro) {
  tcadReg f;
  f.show();
  ASSERT_TRUE(f.p->Locate("reg", "Norte"));
  f.p->Edit();
  f.p->FieldByName("reg")->SetAsString("Norte 2");
  f.p->Post();
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(f.isVisible());
}

}  // namespace
