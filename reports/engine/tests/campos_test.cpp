#include "reports/engine/campos.h"

#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

class Campos : public ::testing::Test {
protected:
  void SetUp() override {
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 3, 15), QTime(9, 5, 30)); });
    empresa_ = RegCli;
    filial_ = NomeFilial;
    tRegCliCad& cad = RegCli.Cadastro[EmpresaAtual];
    cad.Razao = "Comércio Exemplo Ltda";
    cad.Fantasia = "Exemplo";
    cad.cgc = "12.345.678/0001-95";
    cad.ins = "123.456.789.110";
    RegCli.Diverso.Endereco = "Rua das Flores";
    RegCli.Diverso.NumEndereco = "100";
    RegCli.Diverso.bairro = "Centro";
    RegCli.Diverso.cidade = "Campinas";
    NomeFilial = "Matriz";
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    RegCli = empresa_;
    NomeFilial = filial_;
  }
  QString Valor(const QString& comando, const QStringList& quem = {}, const QStringList& valor = {}) {
    return avaliador.RetornaValorCampo(comando, quem, valor);
  }
  AvaliadorCampos avaliador;
  tRegCli empresa_;
  QString filial_;
};

TEST_F(Campos, NomeDoRelatorioComFormato) {
  EXPECT_EQ(Valor("<<Total|%10.2n>>", {"Total"}, {"1234,5"}), "  1.234,50");
  EXPECT_EQ(Valor("<<total>>", {"TOTAL"}, {"x"}), "x");
  // The same name twice: the later value.
  EXPECT_EQ(Valor("<<Nome>>", {"Nome", "Outro", "nome"}, {"primeiro", "?", "segundo"}), "segundo");
  // Every "<<" and ">>" goes before the command is read; text around it too.
  EXPECT_EQ(Valor("<<Nome|>>", {"Nome"}, {"a"}), "a");
}

TEST_F(Campos, PalavrasDoMotor) {
  avaliador.Pagina = 3;
  EXPECT_EQ(Valor("<<PAG>>"), "3");
  EXPECT_EQ(Valor("<<pag|000>>"), "003");
  EXPECT_EQ(Valor("<<DATA>>"), "15/03/2024");
  EXPECT_EQ(Valor("<<Data|dd/mm/yy>>"), "15/03/24");
  EXPECT_EQ(Valor("<<HORA>>"), "09:05:30");
  EXPECT_EQ(Valor("<<HORA|hh:nn>>"), "09:05");
  EXPECT_EQ(Valor("<<Razão Social>>"), "Comércio Exemplo Ltda");
  EXPECT_EQ(Valor("<<NOME FANTASIA>>"), "Exemplo");
  EXPECT_EQ(Valor("<<Filial>>"), "Matriz");
  EXPECT_EQ(Valor("<<CNPJ>>"), "12.345.678/0001-95");
  EXPECT_EQ(Valor("<<Inscr. Est.>>"), "123.456.789.110");
  EXPECT_EQ(Valor("<<Endereço>>"), "Rua das Flores, 100 - Centro");
  EXPECT_EQ(Valor("<<Cidade>>"), "Campinas");
  // A name the report passes comes before the words.
  EXPECT_EQ(Valor("<<PAG>>", {"pag"}, {"x"}), "x");
  // The upper-case conversion leaves accented letters alone: "RAZÃO" is no word.
  EXPECT_EQ(Valor("<<RAZÃO SOCIAL>>"), "");
  EXPECT_EQ(Valor("<<Desconhecido>>"), "");
  EXPECT_EQ(Valor("<<@Cliente.Nome>>"), "campo");   // no data set answers
}

TEST_F(Campos, ExpressoesPelosPassosDosOperadores) {
  const QStringList quem{"A", "B", "C", "Dt", "Vazio", "X"};
  const QStringList valor{"2", "3", "4", "01/01/2024", "", "1.000,5"};
  auto calc = [&](const QString& e) { return CalculaExpressao({}, e, quem, valor); };
  EXPECT_EQ(calc("A*(B+C)"), "14");
  EXPECT_EQ(calc("10-2+3"), "5");             // "+" runs before "-"
  EXPECT_EQ(calc("(A+B)*(C-A)"), "10");        // two groups side by side
  EXPECT_EQ(calc("((A+B)*(C-A))/2"), "5");
  EXPECT_EQ(calc("(A+B"), "5");                // an unmatched "(" is dropped
  EXPECT_EQ(calc("Dt+30"), "31/01/2024");
  EXPECT_EQ(calc("Dt-1"), "31/12/2023");
  EXPECT_EQ(calc("Dt*2"), "");
  EXPECT_EQ(calc("C/0"), "0");
  EXPECT_EQ(calc("10/4"), "2,5");
  EXPECT_EQ(calc("X*2"), "2001");              // thousands separators tolerated
  EXPECT_EQ(calc("A&B"), "23");
  EXPECT_EQ(calc("Vazio+1"), "1");             // an empty value counts as 0
  EXPECT_EQ(calc("abc*2"), "0");               // unreadable numbers are 0
}

TEST_F(Campos, ExpressaoNoComandoTemValorRealFormatavel) {
  EXPECT_EQ(Valor("<<A*B|%.2n>>", {"A", "B"}, {"1000", "1,5"}), "1.500,00");
  EXPECT_EQ(Valor("<<A*(B+C)>>", {"A", "B", "C"}, {"2", "3", "4"}), "14");
  // A value with an operator of its own cannot loop forever.
  EXPECT_FALSE(Valor("<<X&X>>", {"X"}, {"X&X"}).isEmpty());
}

}  // namespace
