// The re-query of a lookup: where the LIKE conditions go in the select and
// that the typed text only ever travels as a bound pattern.
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "foundation/geral/consulta_pesquisa.h"

namespace {

bool Declarado(const QString& tabela, const QString& campo) {
  static const QStringList conhecidos{"cliente.cli", "cliente.cod", "cliente.fan", "fornece.for", "fornece.cod",
                                      "mercador.mer", "mercador.codbar"};
  return conhecidos.contains(tabela.toLower() + '.' + campo.toLower());
}

ConsultaPesquisa Montar(const QString& select, const QStringList& ordem, const QString& texto, bool parcial = false,
                        bool filtrar = true, const QString& sec = {}) {
  PedidoPesquisa p;
  p.select = select;
  p.ordem = ordem;
  p.texto = texto;
  p.parcial = parcial;
  p.filtrar = filtrar;
  p.indiceSec = sec;
  return MontarConsultaPesquisa(p, Declarado);
}

const QString Like = " UPPER(CAST(%1 AS CHAR(100))) LIKE :pesquisa%2";
// A plain search compares the first character.
const QString Primeira = " LEFT(UPPER(CAST(%1 AS CHAR(100))), 1) = :pesquisa%2";

struct CasoConsulta {
  const char* nome;
  QString select;
  QStringList ordem;
  QString texto;
  bool parcial;
  QString sql;
  QStringList padroes;
};

void PrintTo(const CasoConsulta& c, std::ostream* os) { *os << c.nome; }

class MontarConsultaPesquisaCasos : public ::testing::TestWithParam<CasoConsulta> {};

TEST_P(MontarConsultaPesquisaCasos, SqlEPadroes) {
  const CasoConsulta& c = GetParam();
  const ConsultaPesquisa r = Montar(c.select, c.ordem, c.texto, c.parcial);
  EXPECT_EQ(r.sql, c.sql) << c.nome;
  EXPECT_EQ(r.padroes, c.padroes) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Pesquisa, MontarConsultaPesquisaCasos,
    ::testing::Values(
        CasoConsulta{"sem marcador: nova linha", "select cod, cli from cliente", {"cliente.cli"}, "ab", false,
             "SELECT COD, CLI FROM CLIENTE\nwhere (" + Primeira.arg("CLIENTE.CLI").arg(1) + ")\norder by CLI",
             {"A"}},
        CasoConsulta{"primeira letra curinga: LIKE", "select cod, cli from cliente", {"cliente.cli"}, "%b", false,
             "SELECT COD, CLI FROM CLIENTE\nwhere (" + Like.arg("CLIENTE.CLI").arg(1) + ")\norder by CLI",
             {"%%"}},
        CasoConsulta{"marcador W recebe a condição",
             "select cod, cli from cliente left join x on x.a = cliente.b /*w*/ and (cliente.filtro = 0)",
             {"cliente.cli"}, "m", false,
             "SELECT COD, CLI FROM CLIENTE LEFT JOIN X ON X.A = CLIENTE.B where (" + Primeira.arg("CLIENTE.CLI").arg(1) +
                 ") AND (CLIENTE.FILTRO = 0)\norder by CLI",
             {"M"}},
        CasoConsulta{"parcial: uma condição por palavra", "select cod, cli from cliente", {"cliente.cli"}, "joao  silva", true,
             "SELECT COD, CLI FROM CLIENTE\nwhere (" + Like.arg("CLIENTE.CLI").arg(1) + " and " +
                 Like.arg("CLIENTE.CLI").arg(2) + ")\norder by CLI",
             {"%JOAO%", "%SILVA%"}},
        CasoConsulta{"união: cada parte com o item da sua posição",
             "select cod, cli from cliente union select cod, for from fornece", {"cliente.cli", "fornece.for"}, "x",
             false,
             "SELECT COD, CLI FROM CLIENTE where (" + Primeira.arg("CLIENTE.CLI").arg(1) +
                 ") UNION  SELECT COD, FOR FROM FORNECE\nwhere (" + Primeira.arg("FORNECE.FOR").arg(2) +
                 ")\norder by CLI",
             {"X", "X"}},
        CasoConsulta{"três partes, item que falta repete o primeiro",
             "select cli from cliente union select fan from cliente union select cli from cliente", {"cliente.cli"},
             "q", false,
             "SELECT CLI FROM CLIENTE where (" + Primeira.arg("CLIENTE.CLI").arg(1) +
                 ") UNION  SELECT FAN FROM CLIENTE where (" + Primeira.arg("CLIENTE.CLI").arg(2) +
                 ") UNION  SELECT CLI FROM CLIENTE\nwhere (" + Primeira.arg("CLIENTE.CLI").arg(3) + ")\norder by CLI",
             {"Q", "Q", "Q"}}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// Quotes and SQL in the text never reach the statement: they are patterns.
TEST(MontarConsultaPesquisa, TextoComAspasViraSoPadrao) {
  for (const QString& texto : {QString("O'Brien"), QString("' or 1=1 --")}) {
    const ConsultaPesquisa r = Montar("select cod, cli from cliente", {"cliente.cli"}, texto, true);
    EXPECT_FALSE(r.sql.contains('\'')) << r.sql.toStdString();
    EXPECT_FALSE(r.sql.contains("1=1"));
    EXPECT_TRUE(r.padroes.join(' ').contains(texto.toUpper().split(' ').first()));
  }
}

TEST(MontarConsultaPesquisa, SemFiltrarSoOrdena) {
  const ConsultaPesquisa r = Montar("select cod, cli from cliente", {"cliente.cli"}, "a", false, false, "cliente.cod");
  EXPECT_EQ(r.sql, "SELECT COD, CLI FROM CLIENTE\norder by CLI, COD");
  EXPECT_TRUE(r.padroes.isEmpty());
}

// Names come from the dictionary only: anything else is refused.
TEST(MontarConsultaPesquisa, CampoForaDoDicionarioRecusado) {
  EXPECT_THROW(Montar("select * from cliente", {"cliente.senha"}, "a"), tMeuErro);
  EXPECT_THROW(Montar("select * from cliente", {"cliente.cli;drop table x"}, "a"), tMeuErro);
  EXPECT_THROW(Montar("select * from cliente", {"cliente.cli"}, "a", false, true, "cliente.cli) or (1=1"), tMeuErro);
}

}  // namespace
