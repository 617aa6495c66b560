// test-label: db
// Late interest, fine and index correction: the lateness count with its
// weekends, holidays and graces, simple and compound interest (the compound
// expectations computed with bc -l, apart from the program), the IGPM file
// and the INPC table with its program-wide switch.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "business/juros.h"
#include "business/tests/banco_recebimento.h"

namespace {

QDate DiaJuros(const char* texto) { return QDate::fromString(QString::fromLatin1(texto), "dd/MM/yyyy"); }

void GravarArquivoJuros(const QString& caminho, const QByteArray& conteudo) {
  QDir().mkpath(QFileInfo(caminho).path());
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(conteudo);
}

class Juros : public BancoRecebimento {};

struct CasoJuros {
  const char* nome;
  const char* modo;            // TipCobJur
  int carenciaJuro, carenciaMulta;
  const char* vencimento;
  const char* pagamento;
  const char* valor;
  const char* taxaJuro;
  const char* taxaMulta;
  const char* baseMulta;
  const char* feriados;        // Feriados.ini, "" none
  const char* esperado;
};

// Friday 10/04/2026, Saturday 11/04, Monday 13/04; Monday 01/06/2026.
const CasoJuros CasosJuros[] = {
    {"SextaPagaNaSegundaEstaAtrasada", "S", 0, 0, "10/04/2026", "13/04/2026", "100", "3", "0", "0", "", "0,30"},
    {"SabadoPagoNaSegundaNaoEstaAtrasado", "S", 0, 0, "11/04/2026", "13/04/2026", "100", "3", "2", "0", "", "0,00"},
    {"PagaNoVencimento", "S", 0, 0, "10/04/2026", "10/04/2026", "100", "3", "2", "0", "", "0,00"},
    {"SeteDiasSemLerFeriados", "S", 0, 0, "10/04/2026", "17/04/2026", "100", "3", "0", "0",
     "[DiasVariaveis]\r\n11/04/2026=1\r\n12/04/2026=1\r\n13/04/2026=1\r\n14/04/2026=1\r\n15/04/2026=1\r\n"
     "16/04/2026=1\r\n17/04/2026=1\r\n",
     "0,70"},
    {"FeriadoNaSegundaNaoConta", "S", 0, 0, "10/04/2026", "13/04/2026", "100", "3", "2", "0",
     "[DiasVariaveis]\r\n13/04/2026=1\r\n", "0,00"},
    {"FeriadoFixoNaoConta", "S", 0, 0, "10/04/2026", "13/04/2026", "100", "3", "2", "0", "[DiasFixos]\r\n13/04=1\r\n",
     "0,00"},
    {"CarenciaCincoPagaNoQuintoDia", "S", 5, 5, "01/06/2026", "06/06/2026", "100", "3", "2", "0", "", "0,00"},
    {"CarenciaCincoPagaNoSextoCobraOsSeisDias", "S", 5, 5, "01/06/2026", "07/06/2026", "100", "3", "0", "0", "", "0,60"},
    {"SimplesDezDias", "S", 0, 0, "01/06/2026", "11/06/2026", "100", "3", "0", "0", "", "1,00"},
    {"SimplesComMulta", "S", 0, 0, "01/06/2026", "11/06/2026", "100", "3", "2", "0", "", "3,00"},
    // 100 * (e(l(1.03) * (16/31 + 15/30)) - 1) = 3.0491
    {"CompostoDeMarcoAAbril", "C", 0, 0, "15/03/2026", "15/04/2026", "100", "3", "0", "0", "", "3,05"},
    // 100 * (e(l(1.03) * 10/30) - 1) = 0.9902
    {"CompostoNoMesmoMes", "C", 0, 0, "10/06/2026", "20/06/2026", "100", "3", "0", "0", "", "0,99"},
    // 200 * (e(l(1.02) * (21/31 + 1 + 5/31)) - 1) = 7.4165
    {"CompostoAtravessaFevereiro", "C", 0, 0, "10/01/2026", "05/03/2026", "200", "2", "0", "0", "", "7,42"},
    {"SemModoSoAMulta", "", 0, 0, "01/06/2026", "11/06/2026", "100", "3", "2", "0", "", "2,00"},
    {"MultaSobreABase", "", 0, 0, "01/06/2026", "11/06/2026", "100", "3", "2", "50", "", "1,00"},
    {"CarenciaDaMultaMaiorQueADoJuro", "S", 0, 10, "01/06/2026", "05/06/2026", "100", "3", "2", "0", "", "0,40"},
    {"PassadaACarenciaDaMulta", "S", 0, 10, "01/06/2026", "12/06/2026", "100", "3", "2", "0", "", "3,10"},
};

class JurosCasos : public Juros, public ::testing::WithParamInterface<CasoJuros> {};

TEST_P(JurosCasos, CalculaJurosEMulta) {
  const CasoJuros& c = GetParam();
  TipCobJur = c.modo;
  DiasCarencia = {static_cast<std::uint16_t>(c.carenciaJuro), static_cast<std::uint16_t>(c.carenciaMulta)};
  QFile::remove(pasta->Arquivo("ini/Feriados.ini"));
  if (*c.feriados) GravarArquivoJuros(pasta->Arquivo("ini/Feriados.ini"), c.feriados);
  const Decimal r = CalcularJuros(static_cast<std::uint16_t>(c.carenciaJuro), DiaJuros(c.vencimento),
                                  DiaJuros(c.pagamento), *Decimal::Ler(QString(c.valor)), *Decimal::Ler(QString(c.taxaJuro)),
                                  *Decimal::Ler(QString(c.taxaMulta)), *Decimal::Ler(QString(c.baseMulta)));
  EXPECT_EQ(r.Formatar(2), QString(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Tabela, JurosCasos, ::testing::ValuesIn(CasosJuros),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Juros, MultaSozinhaNaoArredondaERespeitaACarencia) {
  EXPECT_EQ(CalcularMulta(0, DiaJuros("01/06/2026"), DiaJuros("11/06/2026"), *Decimal::Ler(u"100,55"), Decimal(2)),
            *Decimal::Ler(u"2,011"));
  EXPECT_EQ(CalcularMulta(10, DiaJuros("01/06/2026"), DiaJuros("11/06/2026"), Decimal(100), Decimal(2)), Decimal());
  EXPECT_EQ(CalcularMulta(0, DiaJuros("11/04/2026"), DiaJuros("13/04/2026"), Decimal(100), Decimal(2)), Decimal());
}

TEST_F(Juros, IgpmMultiplicaOsMesesDoVencimentoAoPagamento) {
  GravarArquivoJuros(pasta->Arquivo("Db/igpm.db"), "[igpm]\r\n23/12=9\r\n24/01=1\r\n24/02=2\r\n24/03=3\r\n24/04=\r\n");
  // 100 * (1.01 * 1.02 * 1.03 - 1) = 6.1106, in cents
  EXPECT_EQ(CalcularCorrecaoIGPM(30, DiaJuros("15/01/2024"), DiaJuros("10/03/2024"), Decimal(100)),
            *Decimal::Ler(u"6,11"));
  // A due month after the last key, a payment within the grace, and no file.
  EXPECT_EQ(CalcularCorrecaoIGPM(30, DiaJuros("15/05/2024"), DiaJuros("10/07/2024"), Decimal(100)), Decimal());
  EXPECT_EQ(CalcularCorrecaoIGPM(30, DiaJuros("15/01/2024"), DiaJuros("10/02/2024"), Decimal(100)), Decimal());
  QFile::remove(pasta->Arquivo("Db/igpm.db"));
  EXPECT_EQ(CalcularCorrecaoIGPM(30, DiaJuros("15/01/2024"), DiaJuros("10/03/2024"), Decimal(100)), Decimal());
}

// Series whose exact charge ends in half a cent: the charge is money,
// rounded half away from zero to cents, never a fraction of a cent (nor a
// binary product one step short of the half).
TEST_F(Juros, IgpmEmCentavosQuandoOExatoTerminaEmMeioCentavo) {
  struct Caso {
    const char* indices;   // January, February, March 2024
    const char* valor;
    const char* esperado;  // the exact charge in the comment
  };
  const Caso casos[] = {
      {"1|0|0", "100,50", "1,01"},      // 1.005
      {"1|0,5|0", "100", "1,51"},       // 101.505 - 100
      {"0,5|0,5|0", "200", "2,01"},     // 200 * 1.005^2 - 200 = 2.005
      {"-1,5|0|0", "33", "-0,50"},      // -0.495
      {"2,5|0|0", "10,10", "0,25"},     // 0.2525, below the half
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.indices);
    const QStringList i = QString::fromUtf8(c.indices).split('|');
    GravarArquivoJuros(pasta->Arquivo("Db/igpm.db"),
                       ("[igpm]\r\n24/01=" + i[0] + "\r\n24/02=" + i[1] + "\r\n24/03=" + i[2] + "\r\n").toUtf8());
    EXPECT_EQ(CalcularCorrecaoIGPM(30, DiaJuros("15/01/2024"), DiaJuros("10/03/2024"), *Decimal::Ler(QString::fromUtf8(c.valor))),
              *Decimal::Ler(QString::fromUtf8(c.esperado)));
  }
}

TEST_F(Juros, IgpmComparaOsAnosDeDoisDigitosComoMeses) {
  GravarArquivoJuros(pasta->Arquivo("Db/igpm.db"), "[igpm]\r\n99/11=7\r\n99/12=1\r\n00/01=2\r\n00/02=5\r\n");
  // December 1999 and January 2000: 100 * (1.01 * 1.02 - 1)
  EXPECT_EQ(CalcularCorrecaoIGPM(30, DiaJuros("10/12/1999"), DiaJuros("20/01/2000"), Decimal(100)),
            *Decimal::Ler(u"3,02"));
}

TEST_F(Juros, InpcSoDepoisDaCarenciaEDaiEmDianteParaTodas) {
  Preparar("insert into inpc (mesano, ind) values ('02/2026', 0.5), ('03/2026', 0.4), ('04/2026', 0.3), ('xx/2026', 9)");
  // Without a real-estate module nothing is corrected and the switch stays off.
  EXPECT_EQ(CalcularCorrecaoINPC(2, DiaJuros("10/01/2026"), DiaJuros("20/04/2026"), Decimal(100)), Decimal());
  EXPECT_FALSE(CorrecaoIniciada);
  (*modulos)->Imobiliaria = true;
  // Inside the two months of grace: nothing, and the switch stays off.
  EXPECT_EQ(CalcularCorrecaoINPC(2, DiaJuros("10/01/2026"), DiaJuros("20/02/2026"), Decimal(100)), Decimal());
  EXPECT_FALSE(CorrecaoIniciada);
  // Past it: the indices of February to April added.
  EXPECT_EQ(CalcularCorrecaoINPC(2, DiaJuros("10/01/2026"), DiaJuros("20/04/2026"), Decimal(100)), *Decimal::Ler(u"1,2"));
  EXPECT_TRUE(CorrecaoIniciada);
  // From then on the grace is not tested.
  EXPECT_EQ(CalcularCorrecaoINPC(2, DiaJuros("10/01/2026"), DiaJuros("20/02/2026"), Decimal(100)), *Decimal::Ler(u"0,5"));
}

}  // namespace
