// test-label: db
// Reading a row by its key: values joined over a list of codes, linked
// tables, bound values, and a failure that never spoils the caller's
// transaction.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>

#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/tests/pesquisa_fixture.h"

namespace {

using BuscaCodigoTeste = PesquisaTeste;

struct Caso {
  const char* nome;
  QString tabela;
  QStringList chaves;
  QStringList desejados;
  QStringList valores;
  int retorno;
  QStringList resultado;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class BuscarRegistroPorChaveCasos : public PesquisaTeste, public ::testing::WithParamInterface<Caso> {};

TEST_P(BuscarRegistroPorChaveCasos, RetornoEResultado) {
  const Caso& c = GetParam();
  QStringList resultado{"lixo=1"};
  EXPECT_EQ(BuscarRegistroPorChave(c.tabela, c.chaves, resultado, c.desejados, c.valores), c.retorno);
  EXPECT_EQ(resultado, c.resultado);
}

INSTANTIATE_TEST_SUITE_P(
    Busca, BuscarRegistroPorChaveCasos,
    ::testing::Values(
        Caso{"um código", "cliente", {"cod"}, {"cli", "codcid"}, {"3"}, 1, {"cli=JOSE DA SILVA", "codcid=2"}},
        Caso{"lista de códigos", "CLIENTE", {"COD"}, {"cli"}, {"3,5"}, 1, {"cli=JOSE DA SILVA,O'BRIEN"}},
        Caso{"não encontrado", "cliente", {"cod"}, {"cli"}, {"99"}, 0, {}},
        Caso{"letra num código inteiro", "cliente", {"cod"}, {"cli"}, {"abc"}, 0, {}},
        Caso{"aspas no valor", "cliente", {"cli"}, {"cod"}, {"O'BRIEN"}, 1, {"cod=5"}},
        Caso{"sql no valor é texto", "cliente", {"cli"}, {"cod"}, {"' or 1=1 --"}, 0, {}},
        Caso{"campo da tabela relacionada", "cliente", {"cod"}, {"cli", "cid"}, {"3"}, 1,
             {"cli=JOSE DA SILVA", "cid=LONDRINA"}},
        Caso{"todas as linhas da faixa", "cliente", {"codcid"}, {"cod"}, {"2"}, 1, {"cod=3,4,6"}},
        Caso{"tabela que não existe", "naoexiste", {"cod"}, {"x"}, {"1"}, -1, {}}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

TEST_F(BuscaCodigoTeste, ProdutoPorCodigoDeBarrasSoPrimeiraLinha) {
  conexao->ExecSQL("create table mercador (cod integer primary key, codbar character(13), mer character(40))");
  conexao->ExecSQL("insert into mercador values (1, '789', 'CAMISA P'), (2, '789', 'CAMISA M')");
  QStringList r;
  EXPECT_EQ(BuscarRegistroPorChave("mercador", {"codbar"}, r, {"mer"}, {"789"}), 1);
  EXPECT_EQ(r, QStringList{"mer=CAMISA P"});
  EXPECT_EQ(BuscarRegistroPorChave("mercador", {"cod"}, r, {"mer"}, {"1,2"}), 1);
  EXPECT_EQ(r, QStringList{"mer=CAMISA P,CAMISA M"});
}

// A failed look-up inside the caller's transaction: -1, logged, and the
// transaction goes on to commit what it did before and after.
TEST_F(BuscaCodigoTeste, FalhaDentroDaTransacaoNaoEstragaATransacao) {
  conexao->StartTransaction();
  conexao->ExecSQL("insert into cidade values (10, 'ANTES', 'PR')");
  QStringList r;
  EXPECT_EQ(BuscarRegistroPorChave("naoexiste", {"cod"}, r, {"x"}, {"1"}), -1);
  EXPECT_TRUE(conexao->InTransaction());
  EXPECT_EQ(BuscarRegistroPorChave("cidade", {"cod"}, r, {"cid"}, {"10"}), 1);
  conexao->ExecSQL("insert into cidade values (11, 'DEPOIS', 'PR')");
  conexao->Commit();
  EXPECT_EQ(Texto("select count(*) from cidade where cod in (10, 11)"), "2");
  QFile log(pasta->Arquivo("ini/log.ini"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("BuscarRegistroPorChave naoexiste"));
}

TEST_F(BuscaCodigoTeste, PreencherPorCodigo) {
  QLineEdit nome, cidade;
  nome.setText("antes");
  cidade.setText("antes");
  EXPECT_EQ(PreencherPorCodigo("cliente", {"cod"}, {&nome, &cidade}, {"cli", "cid"}, {"2"}), 1);
  EXPECT_EQ(nome.text(), "JOAO SILVA");
  EXPECT_EQ(cidade.text(), "CURITIBA");
  EXPECT_EQ(PreencherPorCodigo("cliente", {"cod"}, {&nome, &cidade}, {"cli", "cid"}, {"99"}), 0);
  EXPECT_EQ(nome.text(), "não encontrado");
  EXPECT_EQ(cidade.text(), "");
  nome.setText("fica");
  EXPECT_EQ(PreencherPorCodigo("naoexiste", {"cod"}, {&nome}, {"cli"}, {"2"}), -1);
  EXPECT_EQ(nome.text(), "fica");
  EXPECT_EQ(PreencherPorCodigo("cliente", {"cod"}, {&nome, &cidade}, {"cli", "cid"}, {""}), 0);
  EXPECT_EQ(nome.text(), "");
}

TEST_F(BuscaCodigoTeste, BuscarDescricaoCodigoPreencheODoMesmoNome) {
  auto* codigo = Edicao("eCodCli");
  auto* descricao = Edicao("eCli", "antes");
  codigo->setText("5");
  EXPECT_EQ(BuscarDescricaoCodigo("cliente", "cod", codigo, "cli"), 1);
  EXPECT_EQ(descricao->text(), "O'BRIEN");
  codigo->setText("77");
  EXPECT_EQ(BuscarDescricaoCodigo("cliente", "cod", codigo, "cli"), 0);
  EXPECT_EQ(descricao->text(), "não encontrado");
  codigo->clear();
  EXPECT_EQ(BuscarDescricaoCodigo("cliente", "cod", codigo, "cli"), 0);
  EXPECT_EQ(descricao->text(), "");
}

}  // namespace
