#include <gtest/gtest.h>

#include <QByteArray>
#include <ctime>

#include "foundation/erros.h"
#include "foundation/relogio.h"
#include "nfe/model/datas_xml.h"
#include "nfe/model/fuso_horario.h"

namespace {
using Modo = TTimeZoneModoDeteccao;

QDateTime MomentoFusoTeste(int a, int m, int d, int h = 12, int mi = 0, int s = 0) {
  return QDateTime(QDate(a, m, d), QTime(h, mi, s));
}

// The shared setting and the clock are the process's: each test leaves them
// as it found them.
class FusoHorarioTeste : public ::testing::Test {
protected:
  void SetUp() override { anterior_.Assign(PegarTimeZoneConf()); }
  void TearDown() override {
    PegarTimeZoneConf().Assign(anterior_);
    Relogio::DefinirAgora({});
  }
  static void UsarModo(Modo modo) {
    TTimeZoneConf c;
    c.SetModoDeteccao(modo);
    PegarTimeZoneConf().Assign(c);
  }

private:
  TTimeZoneConf anterior_;
};

// The computer's zone for the test: TZ, read again by the C library.
class ZonaDoComputador {
public:
  explicit ZonaDoComputador(const char* zona) : anterior_(qgetenv("TZ")), tinha_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zona);
    tzset();
  }
  ~ZonaDoComputador() {
    if (tinha_) qputenv("TZ", anterior_); else qunsetenv("TZ");
    tzset();
  }

private:
  QByteArray anterior_;
  bool tinha_;
};

TEST_F(FusoHorarioTeste, PorEstadoComHorarioDeVerao) {
  UsarModo(Modo::tzPCN);
  struct Caso {
    const char* uf;
    QDateTime quando;
    const char* fuso;
  } casos[] = {
      {"SP", MomentoFusoTeste(2017, 12, 25), "-02:00"},
      {"SP", MomentoFusoTeste(2018, 10, 21), "-03:00"},        // the 2018 season began in November
      {"SP", MomentoFusoTeste(2018, 11, 3, 23, 59, 59), "-03:00"},
      {"SP", MomentoFusoTeste(2018, 11, 4, 0, 0, 0), "-02:00"},
      {"SP", MomentoFusoTeste(2017, 10, 15, 0, 0, 0), "-02:00"}, // third Sunday of October
      {"SP", MomentoFusoTeste(2017, 10, 14, 23, 0, 0), "-03:00"},
      {"MT", MomentoFusoTeste(2018, 1, 10), "-03:00"},
      {"MS", MomentoFusoTeste(2018, 7, 10), "-04:00"},
      {"AM", MomentoFusoTeste(2018, 1, 10), "-04:00"},
      {"RR", MomentoFusoTeste(2018, 1, 10), "-04:00"},
      {"BA", MomentoFusoTeste(2018, 1, 10), "-03:00"},          // no summer time
      {"AC", MomentoFusoTeste(2018, 1, 10), "-05:00"},
      {"SP", MomentoFusoTeste(2019, 2, 17, 0, 0, 0), "-02:00"},  // the last season's end
      {"SP", MomentoFusoTeste(2019, 2, 17, 0, 0, 1), "-03:00"},
      {"SP", MomentoFusoTeste(2019, 11, 10), "-03:00"},          // abolished since
      {"SP", MomentoFusoTeste(2023, 12, 25), "-03:00"},
      {"MT", MomentoFusoTeste(2023, 1, 10), "-04:00"},
      {"RS", MomentoFusoTeste(2024, 1, 10), "-03:00"},
      {"91", MomentoFusoTeste(2017, 12, 25), "-02:00"},          // the Federal District's
      {"90", MomentoFusoTeste(2017, 7, 25), "-03:00"},
      {"", MomentoFusoTeste(2017, 12, 25), "-02:00"},
      {"XX", MomentoFusoTeste(2017, 12, 25), "-03:00"},
      {"sp", MomentoFusoTeste(2017, 12, 25), "-03:00"},          // abbreviations are upper case
  };
  for (const Caso& c : casos)
    EXPECT_EQ(RetornaFusoHorarioUF(QString::fromLatin1(c.uf), c.quando).toStdString(), c.fuso)
        << c.uf << " " << c.quando.toString(Qt::ISODate).toStdString();
}

TEST_F(FusoHorarioTeste, FimDoVeraoAdiadoPeloCarnaval) {
  // 2012-02-19, 2007-02-18 and 2015-02-15 were Carnival Sundays: the season
  // ended a week later.
  struct Caso {
    QDateTime quando;
    bool verao;
  } casos[] = {
      {MomentoFusoTeste(2012, 2, 26, 0, 0, 0), true},   {MomentoFusoTeste(2012, 2, 26, 0, 0, 1), false},
      {MomentoFusoTeste(2012, 2, 20, 10, 0, 0), true},  {MomentoFusoTeste(2007, 2, 25, 0, 0, 0), true},
      {MomentoFusoTeste(2007, 2, 25, 0, 0, 1), false},  {MomentoFusoTeste(2015, 2, 22, 0, 0, 0), true},
      {MomentoFusoTeste(2015, 2, 22, 0, 0, 1), false},  {MomentoFusoTeste(2014, 2, 16, 0, 0, 1), false},
      {MomentoFusoTeste(2014, 2, 16, 0, 0, 0), true},   {MomentoFusoTeste(2016, 6, 1), false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(VerificarHorarioVerao(QStringLiteral("RJ"), c.quando), c.verao) << c.quando.toString(Qt::ISODate).toStdString();
  EXPECT_FALSE(VerificarHorarioVerao(QStringLiteral("BA"), MomentoFusoTeste(2012, 1, 10)));
  EXPECT_FALSE(VerificarHorarioVerao(QString(), MomentoFusoTeste(2012, 1, 10)));
}

TEST_F(FusoHorarioTeste, DoComputador) {
  Relogio::DefinirAgora([] { return MomentoFusoTeste(2017, 12, 25); });
  UsarModo(Modo::tzSistema);
  struct Caso {
    const char* zona;
    const char* fuso;
  } casos[] = {{"America/Sao_Paulo", "-02:00"}, {"America/Manaus", "-04:00"}, {"Asia/Kolkata", "+05:30"},
               {"UTC", "+00:00"}};
  for (const Caso& c : casos) {
    ZonaDoComputador zona(c.zona);
    EXPECT_EQ(RetornaFusoHorarioSistema().toStdString(), c.fuso) << c.zona;
    EXPECT_EQ(RetornaFusoHorarioUF(QStringLiteral("AC"), MomentoFusoTeste(2020, 1, 1)).toStdString(), c.fuso) << c.zona;
  }
}

TEST_F(FusoHorarioTeste, TextoFixoConferido) {
  ZonaDoComputador zona("America/Sao_Paulo");
  Relogio::DefinirAgora([] { return MomentoFusoTeste(2021, 6, 1); });
  TTimeZoneConf c;
  c.SetTimeZoneStr(QStringLiteral("-05:00"));  // not manual: discarded
  EXPECT_EQ(c.TimeZoneStr().toStdString(), "");
  c.SetModoDeteccao(Modo::tzManual);          // manual without text: the computer's
  EXPECT_EQ(c.TimeZoneStr().toStdString(), "-03:00");

  for (const char* aceito : {"+14:00", "-12:00", "-03:00", "+05:45"}) {
    c.SetTimeZoneStr(QString::fromLatin1(aceito));
    EXPECT_EQ(c.TimeZoneStr().toStdString(), aceito);
  }
  struct Recusa {
    const char* texto;
    const char* mensagem;
  } recusas[] = {
      {"-03:60", "Minuto deve estar entre 0 a 59. Ex: -03:00"},
      {"+15:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
      {"+ab:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
      {"03:00", "Tamanho de TimeZone deve ser 6. Ex: -03:00"},
      {"*03:00", "Primeiro caractere deve ser \"+,-\". Ex: -03:00"},
      {"-03-00", "Quarto caractere deve ser \":\". Ex: -03:00"},
  };
  for (const Recusa& r : recusas) {
    try {
      c.SetTimeZoneStr(QString::fromLatin1(r.texto));
      ADD_FAILURE() << "aceitou " << r.texto;
    } catch (const tMeuErro& e) {
      EXPECT_EQ(e.Mensagem().toStdString(), r.mensagem);
    }
    EXPECT_EQ(c.TimeZoneStr().toStdString(), "+05:45") << "o texto anterior fica";
  }
  c.SetTimeZoneStr(QStringLiteral("  "));
  EXPECT_EQ(c.TimeZoneStr().toStdString(), "-03:00");

  // The shared setting answers with the copied text, unchecked.
  c.SetTimeZoneStr(QStringLiteral("-01:00"));
  PegarTimeZoneConf().Assign(c);
  EXPECT_EQ(RetornaFusoHorarioUF(QStringLiteral("SP"), MomentoFusoTeste(2017, 12, 25)).toStdString(), "-01:00");
  c.SetModoDeteccao(Modo::tzPCN);
  EXPECT_EQ(c.TimeZoneStr().toStdString(), "");
}

TEST(DatasXml, DataHoraEInteiros) {
  EXPECT_EQ(FormatarDataHoraXml(QDateTime(QDate(2019, 5, 10), QTime(14, 30, 0, 999))).toStdString(),
            "2019-05-10T14:30:00");
  EXPECT_EQ(FormatarDataHoraXml(QDateTime(QDate(2001, 1, 2), QTime(3, 4, 5))).toStdString(), "2001-01-02T03:04:05");
  EXPECT_EQ(FormatarDataHoraXml(QDateTime()).toStdString(), "1899-12-30T00:00:00");
  EXPECT_EQ(FormatarInteiroComZeros(12345, 3).toStdString(), "345");
  EXPECT_EQ(FormatarInteiroComZeros(7, 3).toStdString(), "007");
  EXPECT_EQ(FormatarInteiroComZeros(123, 3).toStdString(), "123");
  EXPECT_EQ(FormatarInteiroComZeros(0, 8).toStdString(), "00000000");
}
}  // namespace
