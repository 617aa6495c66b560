// test-label: db
// Two stations editing the same row: the edit lock of one refuses the other
// at once, naming who holds it.
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "testsupport/banco_teste.h"

namespace {

class BloqueioTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    conexao->ExecSQL("drop table if exists cliente");   // a shape of its own in place of the shipped one
    conexao->ExecSQL("create table cliente (cod integer primary key, nome varchar(30))");
    conexao->ExecSQL("insert into cliente values (1, 'um'), (2, 'dois')");
    outra = OutraConexao("OUTRA-usuario2");
  }
  std::unique_ptr<Tabela> Abrir(TConexao* c) {
    auto t = std::make_unique<Tabela>();
    t->SetConnection(c);
    t->SetTableName("cliente");
    t->Open();
    return t;
  }
  // The error of f, which must be a lock refusal.
  template <typename F>
  EDatabaseError Recusa(F f) {
    try {
      f();
    } catch (const EDatabaseError& e) {
      return e;
    }
    ADD_FAILURE() << "nenhum erro";
    return EDatabaseError(EDatabaseError::Tipo::Outro, {});
  }
  std::unique_ptr<TConexao> outra;
};

TEST_F(BloqueioTeste, EdicaoDeOutraEstacaoERecusadaComONomeDoDetentor) {
  auto minha = Abrir(conexao);
  auto dela = Abrir(outra.get());
  minha->Edit();
  EXPECT_FALSE(conexao->InTransaction());
  auto e = Recusa([&] { dela->Edit(); });
  EXPECT_EQ(e.tipo(), EDatabaseError::Tipo::Bloqueio);
  EXPECT_EQ(e.Detentor, "TESTE-usuario1");
  EXPECT_EQ(e.Mensagem(), "Registro bloqueado por outro usuário: TESTE-usuario1");
  EXPECT_EQ(dela->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Recusa([&] { dela->Delete(); }).tipo(), EDatabaseError::Tipo::Bloqueio);

  dela->Next();   // another row is free
  dela->Edit();
  dela->Cancel();

  minha->FieldByName("nome")->SetAsString("meu");
  minha->Post();   // the post lets go
  dela->First();
  dela->Edit();
  EXPECT_EQ(dela->FieldByName("nome")->AsString(), "meu");   // read again when the edit starts
  dela->Cancel();
  dela->Edit();   // Cancel let go too
  dela->Close();  // and so does Close
  minha->Edit();
  minha->Cancel();
}

TEST_F(BloqueioTeste, SegundaJanelaDoMesmoProgramaTambemERecusada) {
  auto a = Abrir(conexao);
  auto b = Abrir(conexao);
  a->Edit();
  auto e = Recusa([&] { b->Edit(); });
  EXPECT_EQ(e.tipo(), EDatabaseError::Tipo::Bloqueio);
  a->Cancel();
  b->Edit();
  b->Cancel();
}

TEST_F(BloqueioTeste, LinhaPresaPorTransacaoDeOutroProgramaFalhaNoPostSemEsperar) {
  auto minha = Abrir(conexao);
  minha->Edit();
  outra->StartTransaction();
  outra->ExecSQL("update cliente set nome = 'dela' where cod = 1");
  minha->FieldByName("nome")->SetAsString("meu");
  auto e = Recusa([&] { minha->Post(); });
  EXPECT_EQ(e.tipo(), EDatabaseError::Tipo::Bloqueio);
  EXPECT_EQ(e.Detentor, "OUTRA-usuario2");
  EXPECT_EQ(minha->State(), TDataSetState::dsEdit);   // the user may try again
  outra->Commit();
  minha->Post();
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << "select nome from cliente where cod = 1";
  q.Open();
  EXPECT_EQ(q.FieldByName("nome")->AsString(), "meu");
}

TEST_F(BloqueioTeste, RegistroExcluidoPorOutroDuranteAEdicao) {
  auto minha = Abrir(conexao);
  outra->ExecSQL("delete from cliente where cod = 1");
  EXPECT_THROW(minha->Edit(), EDatabaseError);
  EXPECT_EQ(minha->State(), TDataSetState::dsBrowse);
  auto dela = Abrir(outra.get());
  dela->Edit();   // the failed edit let the lock go
  dela->Cancel();
}

}  // namespace
