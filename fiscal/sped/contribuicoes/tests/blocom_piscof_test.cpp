// test-label: unit
// Block M worked out from a run's totals and credit groups: the credits
// per type, the contribution by regime and code, the revenue-code details,
// and the credit keys the purchases give.
#include <gtest/gtest.h>

#include <functional>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/creditos_periodo_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"

namespace {

Decimal ValorBlocoM(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

TotalCreditoEfd GrupoBlocoM(const char* aliquota, const char* cst, const char* base, const char* usado = "0") {
  return {ValorBlocoM(aliquota), QString::fromLatin1(cst), ValorBlocoM(base), ValorBlocoM(usado)};
}

struct CasoBlocoM {
  const char* nome;
  std::function<void(EstadoEfdPisCof&, ParametrosEfdPisCof&)> montar;
  QStringList presentes;   // whole lines
  QStringList ausentes;    // registers with no line
};

QByteArray GerarBlocoM(const CasoBlocoM& c) {
  EstadoEfdPisCof e;
  e.AliPis = ValorBlocoM("1.65");
  e.AliCof = ValorBlocoM("7.6");
  ParametrosEfdPisCof p;
  p.conSocApu = 1;
  p.codRecPis = "691201";
  p.codRecCof = "585601";
  c.montar(e, p);
  BlocoMPisCof(e, p);
  return e.arquivo.Conteudo();
}

TEST(BlocoMPisCof, CreditosEContribuicoes) {
  const CasoBlocoM casos[] = {
      {"não cumulativa sem créditos",
       [](EstadoEfdPisCof& e, ParametrosEfdPisCof&) { e.VlrTotRec = 1000; },
       {"|M001|0|", "|M200|16,50|0,00|0|16,50|0|0|16,50|0|0|0|0|16,50|", "|M205|08|691201|16,5|",
        "|M210|01|1000,00|1000,00|1,65|0||16,50|0|0|0|0|16,50|", "|M600|76,00|0,00|0|76,00|0|0|76,00|0|0|0|0|76,00|",
        "|M605|08|585601|76|", "|M610|01|1000,00|1000,00|7,6|0||76,00|0|0|0|0|76,00|"},
       {"M100", "M220", "M400", "M500"}},
      {"folha de salários",
       [](EstadoEfdPisCof& e, ParametrosEfdPisCof& p) { e.VlrTotRec = 1000, p.conSocApu = 99; },
       {"|M200|0|0|0|0|0|0|0|0|0|0|0|0,00|", "|M210|99|1000,00|1000,00|1,65|0||16,50|0|0|0|0|16,50|"},
       {"M205", "M220", "M605"}},
      {"sem receita",
       [](EstadoEfdPisCof&, ParametrosEfdPisCof&) {},
       {"|M200|0,00|0,00|0|0,00|0|0|0,00|0|0|0|0|0,00|", "|M600|0,00|0,00|0|0,00|0|0|0,00|0|0|0|0|0,00|"},
       {"M205", "M210", "M610"}},
      {"cada tipo com o seu crédito",
       [](EstadoEfdPisCof& e, ParametrosEfdPisCof&) {
         e.VlrTotRec = 10000;
         e.VlrTotPis = 999;   // the sales' PIS is no credit
         e.LisBasCrePis = {{"10101", GrupoBlocoM("1.65", "50", "1000", "16.5")},
                           {"10102", GrupoBlocoM("1.65", "50", "200", "3.3")},
                           {"20101", GrupoBlocoM("1.65", "51", "100", "1.65")}};
         e.LisBasCreCof = {{"10101", GrupoBlocoM("7.6", "50", "1000")}};
       },
       {"|M100|101|0|||||19,8|0|0|0|19,8|0|19,8|0|", "|M105|01|50|1000,00|0|1000|1000||0||",
        "|M105|02|50|200,00|0|200|200||0||", "|M100|201|0|||||1,65|0|0|0|1,65|0|1,65|0|",
        "|M105|01|51|100,00|0|100|100||0||", "|M200|165,00|21,45|0|143,55|0|0|143,55|0|0|0|0|143,55|",
        "|M500|101|0|||0||76|0|0|0|76|0|76|0|", "|M505|01|50|1000,00|0|1000|1000||0||",
        "|M600|760,00|76,00|0|684,00|0|0|684,00|0|0|0|0|684,00|"},
       {}},
      {"parte do crédito usada",
       [](EstadoEfdPisCof& e, ParametrosEfdPisCof&) {
         e.VlrTotRec = 10000;
         e.LisBasCrePis = {{"10101", GrupoBlocoM("1.65", "50", "1000", "10")}};
       },
       {"|M100|101|0|||||16,5|0|0|0|16,5|1|10|6,5|", "|M200|165,00|10,00|0|155,00|0|0|155,00|0|0|0|0|155,00|"},
       {}},
      {"créditos acima da contribuição",
       [](EstadoEfdPisCof& e, ParametrosEfdPisCof&) {
         e.VlrTotRec = 100;
         e.LisBasCrePis = {{"10101", GrupoBlocoM("1.65", "50", "1000", "16.5")}};
         e.LisBasCreCof = {{"10101", GrupoBlocoM("7.6", "50", "1000")}};
       },
       {"|M200|1,65|16,50|0|0,00|0|0|0,00|0|0|0|0|0,00|", "|M600|7,60|76,00|0|0,00|0|0|0,00|0|0|0|0|0,00|"},
       {"M205", "M605"}},
      {"lucro presumido cumulativo com dedução",
       [](EstadoEfdPisCof& e, ParametrosEfdPisCof& p) {
         e.VlrTotRec = 1000, p.regEmp = 1, p.conSocApu = 51;
         e.LisBasCrePis = {{"109", GrupoBlocoM("1.65", "109", "16.5")}};
         e.VlrOutDedPis = "1,65", e.VlrOutDedCof = "7,60";
       },
       {"|M200|0|0|0|0|0|0|0|16,50|0|1,65|14,85|14,85|", "|M205|12|691201|14,85|",
        "|M600|0|0|0|0|0|0|0|76,00|0|7,60|68,40|68,40|", "|M605|12|585601|68,4|"},
       {"M100", "M105", "M500", "M505", "M220"}},
      {"dedução acima da contribuição",
       [](EstadoEfdPisCof& e, ParametrosEfdPisCof& p) {
         e.VlrTotRec = 1000, p.regEmp = 1, p.conSocApu = 54;
         e.VlrOutDedPis = "33,00", e.VlrOutDedCof = "152,00";
       },
       {"|M200|0|0|0|0|0|0|0|16,50|0|16,50|0,00|0,00|", "|M600|0|0|0|0|0|0|0|76,00|0|76,00|0,00|0,00|"},
       {"M205", "M605"}},
      {"SCP não cumulativa",
       [](EstadoEfdPisCof& e, ParametrosEfdPisCof& p) { e.VlrTotRec = 1000, p.conSocApu = 71; },
       {"|M220|0|0|05||||", "|M620|0|0|05||||"},
       {}},
      {"SCP cumulativa",
       [](EstadoEfdPisCof& e, ParametrosEfdPisCof& p) { e.VlrTotRec = 1000, p.regEmp = 1, p.conSocApu = 72; },
       {"|M220|0|0|05||||", "|M200|0|0|0|0|0|0|0|16,50|0|0|16,50|16,50|"},
       {}},
      {"receitas do lucro presumido",
       [](EstadoEfdPisCof& e, ParametrosEfdPisCof& p) {
         p.regEmp = 1, p.conSocApu = 51;
         e.VlrRecLucPre = ValorBlocoM("22.34");
       },
       {"|M400|08|22,34|||", "|M410|999|22,34|||", "|M800|08|22,34|||", "|M810|999|22,34|||"},
       {"M210"}},
      {"crédito imobiliário de uma imobiliária",
       [](EstadoEfdPisCof& e, ParametrosEfdPisCof& p) {
         e.VlrTotRec = 1000, p.atiEmp = kAtividadeImobiliaria, p.conSocApu = 4;
         e.LisBasCrePis = {{"109", GrupoBlocoM("1.65", "109", "16.5")}};
       },
       {"|M100|109|0|16,50|1,65|||0,27|0|0|0|0,27|0|0,27|0|", "|M200|16,50|0,27|0|16,23|0|0|16,23|0|0|0|0|16,23|"},
       {"M105"}},
  };
  for (const CasoBlocoM& c : casos) {
    const QByteArray texto = GerarBlocoM(c);
    for (const QString& l : c.presentes)
      EXPECT_TRUE(texto.contains((l + "\r\n").toLatin1())) << c.nome << ": " << l.toStdString() << "\n" << texto.constData();
    for (const QString& reg : c.ausentes)
      EXPECT_FALSE(texto.contains(("|" + reg + "|").toLatin1())) << c.nome << ": " << reg.toStdString();
    EXPECT_TRUE(texto.endsWith(QByteArray("|M990|") + QByteArray::number(texto.count('\n')) + "|\r\n"))
        << c.nome << "\n" << texto.constData();
  }
}

TEST(BlocoMPisCof, ChaveDoCredito) {
  struct Caso {
    int cst;
    const char *cfop, *aliquota, *basica, *chave;
  } casos[] = {
      {50, "1102", "1,65", "1,65", "10101"}, {50, "2101", "1,65", "1,65", "10102"}, {51, "3102", "1,65", "1,65", "20801"},
      {50, "1403", "1,65", "1,65", "101"},   {60, "1102", "1,65", "1,65", "0101"},  {56, "1102", "1,65", "1,65", "00101"},
      {52, "1102", "0,65", "1,65", "30201"}, {50, "1102", "7,6", "7,6", "10101"},   {50, "1102", "7,6", "1,65", "10201"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ChaveCreditoEfd(c.cst, c.cfop, c.aliquota, c.basica), c.chave) << c.cst << " " << c.cfop;
}

TEST(BlocoMPisCof, CreditoUsadoVoltaAoGrupo) {
  QMap<QString, TotalCreditoEfd> grupos{{"10101", GrupoBlocoM("1.654", "50", "1000.004")},
                                        {"20101", GrupoBlocoM("1.65", "51", "10")}};
  QList<UsoCreditoEfd> linhas = LinhasUsoCreditoEfd(grupos);
  ASSERT_EQ(linhas.size(), 2);
  // Rate and base rounded to cents before the credit is found.
  EXPECT_EQ(linhas[0].aliquota, ValorBlocoM("1.65"));
  EXPECT_EQ(linhas[0].valBasCal, ValorBlocoM("1000"));
  EXPECT_EQ(linhas[0].valCreApu, ValorBlocoM("16.5"));
  EXPECT_EQ(linhas[0].valCreUti, linhas[0].valCreApu);
  linhas[1].valCreUti = ValorBlocoM("0.1");
  AplicarUsoCreditoEfd(grupos, linhas);
  EXPECT_EQ(grupos["10101"].valCreUti, ValorBlocoM("16.5"));
  EXPECT_EQ(grupos["20101"].valCreUti, ValorBlocoM("0.1"));
}

}  // namespace
