// test-label: db
// The code kind of tEditFind over real tables: the description beside the
// code, deleted and missing rows, IsValid, and the SQL piece it gives the
// report, which must stay one harmless literal per code whatever is typed.
#include "foundation/geral/edit_find.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
// Small tables of its own (cliente, pedido, categori) shaped for the cases:
// an empty database.
class BuscaPorCodigo : public BancoTesteVazio {
protected:
  void SetUp() override {
    BancoTesteVazio::SetUp();
    pasta = std::make_unique<PastaTeste>();
    conexao->ExecSQL("create table cliente (cod integer primary key, nom varchar(40), ativo integer)");
    conexao->ExecSQL("insert into cliente values (1, 'Ana', 1), (2, 'Bruno', null), (5, 'Carlos', 0)");
    conexao->ExecSQL("create table pedido (cod integer primary key, codcli integer, obs varchar(40))");
    conexao->ExecSQL("insert into pedido values (10, 1, 'a'), (11, 2, 'b'), (12, 5, 'c'), (13, 1, 'd')");
    pgAnterior = Pg;
    campo = new tEditFind(&janela);
    campo->SetName("eCodCli");
    campo->SetCaption("Cliente:");
    campo->SetTabela("cliente");
    campo->SetCampoChave("cod");
    campo->SetCampoResposta("nom");
    campo->SetCampoSql("pedido.codcli");
    campo->setGeometry(100, 10, 300, 26);
    campo->OnChange = [this](tEditFind&) { ++mudancas; };
  }
  void TearDown() override {
    Pg = pgAnterior;
    pasta.reset();
    BancoTesteVazio::TearDown();
  }

  void Digitar(const QString& codigo) {
    campo->EditCodigo()->clear();
    campo->EditCodigo()->setFocus();
    QTest::keyClicks(campo->EditCodigo(), codigo);
  }
  // Runs the form's select with the field's piece spliced in.
  int Contar(const QString& where) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << "select count(*) as n from pedido where 1 = 1 " + where;
    q.Open();
    return q.FieldByName("n")->AsInteger();
  }

  std::unique_ptr<PastaTeste> pasta;
  tPg pgAnterior;
  QWidget janela;
  tEditFind* campo;
  int mudancas = 0;
};
}  // namespace

TEST_F(BuscaPorCodigo, CodigoMostraADescricao) {
  Digitar("1");
  EXPECT_EQ(campo->EditDescricao()->text(), "Ana");
  EXPECT_EQ(campo->Descricao(), "1 - Ana");
  EXPECT_EQ(campo->Valori(), 1);
  EXPECT_EQ(campo->Valors(), "1");
  EXPECT_EQ(campo->Valorc(), Decimal(1));
  EXPECT_EQ(campo->Text(), "1");
  EXPECT_EQ(campo->property("Text").toString(), "1");
  EXPECT_EQ(mudancas, 1);
  EXPECT_FALSE(campo->ImagemAlerta()->isVisibleTo(campo));
  EXPECT_EQ(campo->Where(), "and pedido.codcli in ('1') ");
  EXPECT_TRUE(campo->IsValid());
  EXPECT_EQ(Contar(campo->Where()), 2);
}

TEST_F(BuscaPorCodigo, CodigoEmMinusculaViraMaiuscula) {
  campo->SetTabela("");
  Digitar("ab");
  EXPECT_EQ(campo->EditCodigo()->text(), "AB");
  EXPECT_EQ(campo->Descricao(), "AB");
  EXPECT_EQ(campo->Valori(), 0);
}

TEST_F(BuscaPorCodigo, ListaDeCodigos) {
  Digitar("1,2");
  EXPECT_EQ(campo->Where(), "and pedido.codcli  in ('1','2')");
  EXPECT_EQ(campo->EditDescricao()->text(), "Ana,Bruno");
  EXPECT_TRUE(campo->IsValid());
  EXPECT_EQ(Contar(campo->Where()), 3);
}

TEST_F(BuscaPorCodigo, ClienteExcluidoERecusado) {
  Digitar("5");
  EXPECT_EQ(campo->EditDescricao()->text(), "excluído");
  EXPECT_EQ(campo->Descricao(), "5 - Carlos");
  EXPECT_TRUE(campo->ImagemAlerta()->isVisibleTo(campo));
  EXPECT_EQ(campo->ImagemAlerta()->toolTip(), "O cadastro solicitado está excluído");
  janela.show();
  EXPECT_EQ(campo->EditDescricao()->geometry().right() + 1, 300 - 14);
  DialogosRoteiro d;
  d.EsperarMensagem("Cliente Inválido", 1);
  EXPECT_THROW(campo->IsValid(), tMeuErro);
  EXPECT_EQ(d.Pedidos().back().texto, "Cliente: 5 excluído, favor rever o valor digitado");
  EXPECT_EQ(d.Pedidos().back().figura, 1);
}

TEST_F(BuscaPorCodigo, ClienteInexistenteERecusado) {
  Digitar("9");
  EXPECT_EQ(campo->EditDescricao()->text(), "não encontrado");
  EXPECT_EQ(campo->ImagemAlerta()->toolTip(), "O cadastro solicitado não existe");
  DialogosRoteiro d;
  d.EsperarMensagem("Cliente Inválido", 1);
  try {
    campo->IsValid();
    ADD_FAILURE() << "aceitou um código inexistente";
  } catch (const tMeuErro& e) {
    EXPECT_TRUE(e.Silencioso());
  }
  EXPECT_EQ(d.Pedidos().back().texto, "Cliente: 9 não encontrado, favor rever o valor digitado");
}

TEST_F(BuscaPorCodigo, VazioObrigatorioOuSemFiltro) {
  EXPECT_FALSE(campo->IsValid());   // no code: no filter
  Digitar("1");
  Digitar("");
  EXPECT_TRUE(campo->EditDescricao()->text().isEmpty());
  EXPECT_TRUE(campo->StringSql().isEmpty());
  EXPECT_FALSE(campo->ImagemAlerta()->isVisibleTo(campo));
  campo->SetRequired(true);
  Digitar("2");
  Digitar("");
  EXPECT_TRUE(campo->ImagemAlerta()->isVisibleTo(campo));
  DialogosRoteiro d;
  d.EsperarMensagem("Cliente Inválido", 1);
  EXPECT_THROW(campo->IsValid(), tMeuErro);
  EXPECT_EQ(d.Pedidos().back().texto, "O campo Cliente: é um campo obrigatório, favor preenchê-lo");
}

// Whatever is typed, the piece is a list of literals: the server reads the
// attack as text and finds nothing.
struct CasoInjecao {
  const char* nome;
  const char* digitado;
  const char* stringSql;
};

class InjecaoNoCodigo : public BuscaPorCodigo, public ::testing::WithParamInterface<CasoInjecao> {};

TEST_P(InjecaoNoCodigo, ViraLiteralInofensivo) {
  campo->SetCampoSql("cast(pedido.codcli as varchar)");
  Digitar(QString::fromUtf8(GetParam().digitado));
  EXPECT_EQ(campo->StringSql(), QString::fromUtf8(GetParam().stringSql));
  EXPECT_EQ(Contar(campo->Where()), 0);
  EXPECT_EQ(Contar("and true"), 4);   // nothing was dropped or changed
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InjecaoNoCodigo,
    ::testing::Values(CasoInjecao{"FechaAListaEComenta", "1','2') or 1=1 --", " in ('1''','''2'') OR 1=1 --')"},
                      CasoInjecao{"Apostrofo", "O'Brien", "in ('O''BRIEN') "},
                      CasoInjecao{"OuSempre", "' or 1=1 --", "in (''' OR 1=1 --') "},
                      CasoInjecao{"Comando", "1'); drop table pedido; --", "in ('1''); DROP TABLE PEDIDO; --') "},
                      CasoInjecao{"Barra", "A\\'B", "in ( E'A\\\\''B') "}),
    [](const auto& info) { return std::string(info.param.nome); });

// A read that fails (here: no such table) leaves the code not valid without
// a message; a one-character code is cleared.
TEST_F(BuscaPorCodigo, FalhaDeLeituraSemMensagem) {
  campo->SetTabela("inexistente");
  campo->SetText("12");
  EXPECT_EQ(campo->EditCodigo()->text(), "12");
  EXPECT_TRUE(campo->EditDescricao()->text().isEmpty());
  Digitar("3");
  EXPECT_TRUE(campo->EditCodigo()->text().isEmpty());
  campo->SetText("12");
  DialogosRoteiro d;
  d.EsperarMensagem("Cliente Inválido", 1);
  EXPECT_THROW(campo->IsValid(), tMeuErro);
}

TEST_F(BuscaPorCodigo, CategoriaExigePermissaoDeMovimento) {
  conexao->ExecSQL("create table categori (cod integer primary key, des varchar(30), ativo integer)");
  conexao->ExecSQL("insert into categori values (3, 'Matriz', 1)");
  campo->SetCaption("Categoria:");
  campo->SetTabela("categori");
  campo->SetCampoResposta("des");
  Digitar("3");
  Pg.gCodUsuario = "1";   // access control off: granted
  EXPECT_TRUE(campo->IsValid());
  Pg.gCodUsuario.clear(); // nobody logged in: denied
  DialogosRoteiro d;
  d.EsperarMensagem("Categoria Inválida", 1);
  EXPECT_THROW(campo->IsValid(), tMeuErro);
  EXPECT_EQ(d.Pedidos().back().texto, "Categoria: Matriz, favor rever o valor digitado");
}

TEST_F(BuscaPorCodigo, RotuloAEsquerdaNoPai) {
  janela.show();   // a hidden widget's geometry reaches it when shown
  QLabel* rotulo = campo->Rotulo();
  EXPECT_EQ(rotulo->parentWidget(), &janela);
  EXPECT_EQ(rotulo->geometry().right() + 1, 100 - 3);
  EXPECT_EQ(rotulo->font().family(), "Arial");
  EXPECT_EQ(campo->EditCodigo()->objectName(), "eCodCli");
  campo->setObjectName("eCodCliente");
  EXPECT_EQ(campo->EditCodigo()->objectName(), "eCodCliente");
  EXPECT_EQ(campo->EditCodigo()->width(), 66);
  EXPECT_EQ(campo->EditDescricao()->x(), 68);
  campo->SetTabela("");
  EXPECT_EQ(campo->EditCodigo()->width(), 300);
  campo->hide();
  EXPECT_FALSE(rotulo->isVisible());
  campo->show();
  EXPECT_TRUE(rotulo->isVisible());
}

TEST_F(BuscaPorCodigo, ValorcMostraOValorEAvisa) {
  campo->SetTabela("");
  campo->SetValorc(Decimal(1234) + Decimal::DeBruto(5000));
  EXPECT_EQ(campo->EditCodigo()->text(), "1.234,50");
  EXPECT_EQ(campo->Valorc(), Decimal(1234) + Decimal::DeBruto(5000));
  EXPECT_EQ(mudancas, 1);
}
