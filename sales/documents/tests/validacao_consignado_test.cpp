// test-label: unit
// The register's checks of a consignment line against the engine's open
// balance: the day limit, the least efficiency, the unit value within a
// cent, more than open, everything already back; and the check before an
// outbound line is deleted.
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "sales/documents/motor_consignado.h"
#include "sales/documents/validacao_consignado.h"

namespace {

ProdutoConsignado ProdutoValidacao(int codMer, const char* tam, const char* valor, int ret, int dev) {
  ProdutoConsignado p;
  p.codmer = codMer;
  p.codbar = QStringLiteral("CAM");
  p.codtam = QLatin1String(tam);
  p.valuni = *Decimal::LerSimples(QString::fromLatin1(valor));
  p.QuaRet = Decimal(ret);
  p.QuaDev = Decimal(dev);
  p.QuaCon = Decimal(ret - dev);
  return p;
}

// Customer 1: an exit of 20/02/2026 (18 days before 10/03), 10 pieces of
// product 1 (size P) at 10.00 out and 2 back, 4 of product 1 at 12.00 out,
// 3 of product 2 (size M) out and all back.
MotorConsignado MotorValidacao() {
  MotorConsignado m;
  MovimentoConsignado v;
  v.cod = 4;
  v.EntSai = QStringLiteral("S");
  v.Dat = QDate(2026, 2, 20);
  m.cVenCon.push_back(v);
  m.cIteCon = {ProdutoValidacao(1, "P", "10", 10, 2), ProdutoValidacao(1, "P", "12", 4, 0),
               ProdutoValidacao(2, "M", "10", 3, 3), ProdutoValidacao(3, "G", "10", 2, 2)};
  m.cIteCon[3].codbar = QStringLiteral("CAL");
  m.Somar();
  return m;
}

struct CasoValidacao {
  const char* nome;
  const char* entSai;
  bool semLim;
  int limDia, limPor;
  int codMer;
  const char* tam;
  int qua;
  const char* valor;
  const char* texto;   // empty: accepted
};

const CasoValidacao CasosValidacao[] = {
    {"saida_limite_dias", "S", false, 15, 0, 1, "P", 1, "10",
     "Esse cliente possui um consignado do dia 20/02/2026 que supera o limite máximo de dias para fazer o acerto "
     "que é de 15. Você não poderá liberar mais produtos para esse cliente até fazer acerto."},
    {"saida_sem_limite", "S", false, 10000, 0, 1, "P", 1, "10", ""},
    {"saida_direito_semlim", "S", true, 15, 0, 1, "P", 1, "10", ""},
    {"saida_dentro_do_limite", "S", false, 18, 0, 1, "P", 1, "10", ""},
    {"retorno_ignora_limite_dias", "E", false, 15, 0, 1, "P", 1, "10", ""},
    // R 19, D 7: (19 - 8) / 19 = 57.89 %
    {"eficiencia_abaixo", "E", false, 10000, 60, 1, "P", 1, "10",
     "Esse consignado ficará com uma eficiência de 57,89% das peças retiradas, que é inferior o limite mínimo de "
     "60%. Você não poderá receber mais produtos desse cliente até fazer acerto."},
    {"eficiencia_semlim", "E", true, 10000, 60, 1, "P", 1, "10", ""},
    {"eficiencia_no_limite", "E", false, 10000, 57, 1, "P", 1, "10", ""},
    {"produto_ausente", "E", false, 10000, 0, 9, "P", 1, "10", "Referência não consta no acerto"},
    {"valor_um_centavo_fora", "E", false, 10000, 0, 1, "P", 1, "10.01", "Referência no acerto com valor diferente"},
    {"valor_menos_de_um_centavo", "E", false, 10000, 0, 1, "P", 1, "10.0099", ""},
    {"mais_que_aberto", "E", false, 10000, 0, 1, "P", 9, "10",
     "Quantidade do acerto menor que quantidade devolvida, favor consultar o acerto|Obs: Existe outras quantidades "
     "dessa referência com outros valores"},
    {"tudo_devolvido_outro_tamanho", "E", false, 10000, 0, 2, "M", 1, "10",
     "Todas as peças dessa referência já foram devolvidas|Obs: Existe outras quantidades dessa referência com "
     "outros tamanhos"},
};

class ValidacaoItemAcerto : public ::testing::TestWithParam<CasoValidacao> {};

TEST_P(ValidacaoItemAcerto, Recusa) {
  const CasoValidacao& c = GetParam();
  MotorConsignado m = MotorValidacao();
  RegraValidacaoConsignado r;
  r.EntSai = QLatin1String(c.entSai);
  r.SemLim = c.semLim;
  r.LimDia = c.limDia;
  r.LimPor = c.limPor;
  r.Hoje = QDate(2026, 3, 10);
  EXPECT_EQ(ValidarItemAcerto(m, r, c.codMer, QLatin1String(c.tam), Decimal(c.qua), *Decimal::LerSimples(QString::fromLatin1(c.valor)),
                              QStringLiteral("CAM")),
            QString::fromUtf8(c.texto));
}

INSTANTIATE_TEST_SUITE_P(Casos, ValidacaoItemAcerto, ::testing::ValuesIn(CasosValidacao),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(ValidacaoItemAcertoReserva, RetornoAceitoFicaReservadoParaAProximaColuna) {
  MotorConsignado m = MotorValidacao();
  RegraValidacaoConsignado r;
  r.EntSai = QStringLiteral("E");
  r.Hoje = QDate(2026, 3, 10);
  EXPECT_EQ(ValidarItemAcerto(m, r, 1, QStringLiteral("P"), Decimal(8), Decimal(10), QStringLiteral("CAM")), QString());
  EXPECT_EQ(m.cIteCon[0].QuaCon, Decimal(0));
  EXPECT_EQ(m.Totais.eQuaDev, "     15,00");
  EXPECT_EQ(ValidarItemAcerto(m, r, 1, QStringLiteral("P"), Decimal(1), Decimal(10), QStringLiteral("CAM")),
            "Todas as peças dessa referência já foram devolvidas");
}

struct CasoExclusao {
  const char* entSai;
  const char* qua;
  const char* valor;
  const char* texto;
  const char* abertoDepois;
};

class ValidacaoExclusaoAcerto : public ::testing::TestWithParam<CasoExclusao> {};

TEST_P(ValidacaoExclusaoAcerto, UsaQuantidadeEValorGravados) {
  const CasoExclusao& c = GetParam();
  MotorConsignado m = MotorValidacao();
  EXPECT_EQ(ValidarExclusaoItemAcerto(m, QLatin1String(c.entSai), 1, *Decimal::LerSimples(QString::fromLatin1(c.qua)),
                                      *Decimal::LerSimples(QString::fromLatin1(c.valor))),
            QString::fromUtf8(c.texto));
  EXPECT_EQ(m.cIteCon[0].QuaCon.TextoSimples(), QLatin1String(c.abertoDepois));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValidacaoExclusaoAcerto,
    ::testing::Values(CasoExclusao{"S", "8", "10", "", "0"}, CasoExclusao{"S", "8.4", "10.004", "", "0"},
                      CasoExclusao{"S", "9", "10",
                                   "Quantidade do acerto menor que quantidade excluída|Obs: Existe outras quantidades "
                                   "dessa mercadoria com outros valores",
                                   "8"},
                      CasoExclusao{"S", "1", "11", "Mercadoria no acerto com valor diferente", "8"},
                      CasoExclusao{"E", "90", "10", "", "8"}));

}  // namespace
