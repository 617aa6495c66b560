// test-label: db
// Choosing the company with 0, 1 and 2 granted companies.
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/geral/edit_find.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
#include "login_base.h"
#include "shell/empresa.h"

namespace {

class EmpresaTeste : public LoginBase {
protected:
  void SetUp() override {
    LoginBase::SetUp();
    Pg.gCodUsuario = Usuario("Ana", "ana", "a");
    for (int c : {1, 2, 3}) {
      conexao->ExecSQL("insert into categori (cod, cat) values ($1, $2)", {c, QString("Empresa %1").arg(c)});
      conexao->ExecSQL("insert into cadastro (cad, mod, valdef) values ($1, 'Cadastros', 1)",
                       {QString("CadCat.Mov-%1").arg(c)});
    }
    conexao->ExecSQL("insert into cc (cod, codcat, uticai) values (10, 2, 0), (11, 2, 1), (12, 2, 1)");
    CategoriaAtual = 1;
    CodEstoqueAtual = 1;
  }
  void Liberar(int categoria, int lib = 1) {
    conexao->ExecSQL(
        "insert into acesso (codusu, codcad, lib) select $1, cod, $2 from cadastro where cad = $3",
        {Pg.gCodUsuario.toInt(), lib, QString("CadCat.Mov-%1").arg(categoria)});
  }
  // The chooser answers with the company typed.
  void Escolher(const QString& cod, int resultado = mrOk) {
    dialogos.EsperarModal("fTroEmp", [cod, resultado](QWidget& w) {
      auto* campo = Componente<tEditFind>(&w, "eCodCat");
      EXPECT_NE(campo, nullptr);
      if (campo) campo->SetText(cod);
      return resultado;
    });
  }
};

TEST_F(EmpresaTeste, SemEmpresaAvisaENaoMuda) {
  Liberar(2, 0);   // a denied grant is no grant
  dialogos.EsperarMensagem("nenhuma das empresas", 1);
  EXPECT_EQ(DefinirEmpresa(true), ResultadoEmpresa::Mantida);
  EXPECT_EQ(CategoriaAtual, 1);
}

TEST_F(EmpresaTeste, UmaEmpresaSemPerguntarComSeuCaixa) {
  Liberar(2);
  EXPECT_EQ(DefinirEmpresa(true), ResultadoEmpresa::Escolhida);
  EXPECT_EQ(CategoriaAtual, 2);
  EXPECT_EQ(ContaCaixaPadrao, 11);
  EXPECT_EQ(CodEstoqueAtual, 2);
  EXPECT_EQ(RotuloEmpresaAtual(), "2-Empresa 2");
  EXPECT_EQ(Pg.ArqNFe, "\\ini\\NFe2.ini");
}

TEST_F(EmpresaTeste, UmaEmpresaQueNaoExisteEmCategori) {
  conexao->ExecSQL("insert into cadastro (cad, mod, valdef) values ('CadCat.Mov-9', 'Cadastros', 1)");
  Liberar(9);
  EXPECT_EQ(DefinirEmpresa(true), ResultadoEmpresa::Escolhida);
  EXPECT_EQ(CategoriaAtual, 9);
  EXPECT_EQ(CodEstoqueAtual, 0);
  EXPECT_EQ(ContaCaixaPadrao, 0);
}

TEST_F(EmpresaTeste, DuasEmpresasEscolhidaNoPainel) {
  Liberar(1);
  Liberar(2);
  Escolher("2");
  EXPECT_EQ(DefinirEmpresa(false), ResultadoEmpresa::Escolhida);
  EXPECT_EQ(CategoriaAtual, 2);
  EXPECT_EQ(ContaCaixaPadrao, 11);
}

TEST_F(EmpresaTeste, DuasEmpresasCanceladoNadaMuda) {
  Liberar(1);
  Liberar(2);
  Escolher("2", mrCancel);
  EXPECT_EQ(DefinirEmpresa(true), ResultadoEmpresa::Mantida);
  EXPECT_EQ(CategoriaAtual, 1);
}

TEST_F(EmpresaTeste, EmpresaNaoLiberadaRecusaEPedeSaida) {
  Liberar(1);
  Liberar(2);
  Escolher("3");
  dialogos.EsperarMensagem("Seu usuário não tem permissão para acessar essa empresa. ", 1);
  EXPECT_EQ(DefinirEmpresa(true), ResultadoEmpresa::Recusada);
  EXPECT_EQ(CategoriaAtual, 1);
}

TEST_F(EmpresaTeste, LeOEmitenteDoArquivoDaEmpresa) {
  QFile f(pasta.Arquivo("ini/NFe7.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Emitente]\r\nUf=SP\r\nCnpj=123\r\nRazaoSocial=Sete Ltda\r\n");
  f.close();
  CategoriaAtual = 7;
  LerEmitenteNFe();
  EXPECT_EQ(Pg.ArqNFe, "\\ini\\NFe7.ini");
  EXPECT_EQ(Pg.NFeUf, "SP");
  EXPECT_EQ(Pg.NFeCnpj, "123");
  EXPECT_EQ(Pg.NFeRaz, "Sete Ltda");
  CategoriaAtual = 8;   // no file: all empty
  LerEmitenteNFe();
  EXPECT_EQ(Pg.NFeUf, "");
}

}  // namespace
