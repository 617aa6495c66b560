// test-label: db
// The duplicate-movement question and the two document hooks.
#include <gtest/gtest.h>

#include "business/documentos.h"
#include "business/tests/banco_meu.h"
#include "foundation/erros.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class MovimentoDuplicado : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("insert into trodev (cod, dat, codcli, entsai) values (1, '2024-03-01', 5, 'S'), "
                     "(2, '2024-03-01', 5, 'E'), "
                     "(3, '2024-03-02', 5, 'S'), (4, '2024-03-01', 6, 'S')");
  }
  void Opcao(const QString& valor) { conexao->ExecSQL("insert into config values ('CodCliDup', $1)", {valor}); }
};

TEST_F(MovimentoDuplicado, SemOpcaoNaoPerguntaECriaAOpcaoVazia) {
  EXPECT_EQ(VerificarMovimentoDuplicado("01/03/2024", "5", "TroDev", ""), 0);
  EXPECT_EQ(Contar("select count(*) from config where con = 'CodCliDup' and coalesce(val, '') = ''"), 1);
}

TEST_F(MovimentoDuplicado, MenosUmDesligaSemLerATabela) {
  Opcao("-1");
  EXPECT_EQ(VerificarMovimentoDuplicado("01/03/2024", "5", "NaoExiste", ""), 0);
}

TEST_F(MovimentoDuplicado, ClienteGenericoNaoEhQuestionado) {
  Opcao("5");
  EXPECT_EQ(VerificarMovimentoDuplicado("01/03/2024", "5", "TroDev", ""), 0);
}

TEST_F(MovimentoDuplicado, NaoDevolveOMovimentoMaisRecenteDoDia) {
  Opcao("1");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Movimento Duplicado", 2);
  EXPECT_EQ(VerificarMovimentoDuplicado("01/03/2024", "5", "TroDev", ""), 2);
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto,
            "Já existe um movimento nesse dia para esse cliente. Deseja inserir um novo assim mesmo?");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 2);
  EXPECT_EQ(dialogos.Pedidos()[0].botoes, 3);
}

TEST_F(MovimentoDuplicado, SimSegueComNovo) {
  Opcao("1");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Movimento Duplicado", 1);
  EXPECT_EQ(VerificarMovimentoDuplicado("01/03/2024", "5", "TroDev", "s"), 0);
}

TEST_F(MovimentoDuplicado, DirecaoFiltraQuandoDada) {
  Opcao("1");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Movimento Duplicado", 2);
  EXPECT_EQ(VerificarMovimentoDuplicado("01/03/2024", "5", "TroDev", "s"), 1);
  EXPECT_EQ(VerificarMovimentoDuplicado("03/03/2024", "5", "TroDev", ""), 0);   // none that day: no question
  EXPECT_EQ(VerificarMovimentoDuplicado("01/03/2024", "7", "TroDev", ""), 0);
}

TEST_F(MovimentoDuplicado, TabelaInexistenteSobeOErroDoBanco) {
  Opcao("1");
  EXPECT_THROW(VerificarMovimentoDuplicado("01/03/2024", "5", "NaoExiste", ""), EDatabaseError);
  EXPECT_THROW(VerificarMovimentoDuplicado("01/03/2024", "5", "trodev; drop table config", ""), EDatabaseError);
  EXPECT_EQ(Contar("select count(*) from config"), 1);
}

// The document hooks have no handler: they refuse nothing and touch nothing.
class GanchosDeDocumento : public BancoMeu {};

TEST_F(GanchosDeDocumento, NenhumaNotaRecusadaPelaData) {
  const long long comandos = conexao->ComandosEnviados();
  EXPECT_FALSE(VerificarDataUltimaNota("P", 10, QDate(2000, 1, 1)));
  NotificarParcelaGerada("1", "2", "3");
  EXPECT_EQ(conexao->ComandosEnviados(), comandos);   // the database neither read nor written
}

}  // namespace
