// test-label: db
// Slip numbers: the banks' next number and the numbering rules as tables
// with the year from the clock, the weighted checks over a thousand numbers,
// the wallet's number given to an instalment (also by two workstations at
// once), and the payment terms of a plan.
#include <gtest/gtest.h>

#include <QDate>
#include <chrono>
#include <thread>

#include "business/boletos.h"
#include "business/tests/banco_vendas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/relogio.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

class RelogioBoleto2026 : public ::testing::Test {
protected:
  void SetUp() override { Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 2, 3), QTime(9, 0)); }); }
  void TearDown() override { Relogio::DefinirAgora({}); }
};

struct CasoProximoBoleto {
  const char* banco;
  const char* numero;
  const char* proximo;
};

TEST_F(RelogioBoleto2026, ProximoNumeroPorBanco) {
  const CasoProximoBoleto casos[] = {
      {"748", "25200001", "26200002"},          // year 25, sequence 200001
      {"756", "0000099", "0000100"},            // seven characters: a plain sequence
      {"756", "250001234", "260001235"},
      {"1", "999999999", "1000000000"},         // the number grows
      {"104", "12345670000000099", "12345670000000100"},   // head kept, nine-digit counter
      {"748", "25999999999", "261000000000"},
  };
  for (const auto& c : casos) EXPECT_EQ(GerarProximoNumeroBoleto(c.banco, c.numero), c.proximo) << c.numero;
  EXPECT_THROW(GerarProximoNumeroBoleto("1", "12A4"), EConvertError);
}

struct CasoNossoNumero {
  const char* numero;
  int regra;
  const char* proximo;
};

TEST(NossoNumero, RegrasDeNumeracao) {
  const CasoNossoNumero casos[] = {
      {"00000005", 38, "00000007"},              // 0000000006 weighs 10: skipped
      {"123456700000019", 999, "123456700000027"},
      {"1234567000001", 1, "1234567000002"},
      {"12345670000000099", 1, "12345670000000100"},
      {"0099", 1, "0100"},
      {"12ab", 1, "0001"},                       // text that is no number reads 0
      {"5", 7, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(IncrementarNossoNumero(c.numero, c.regra), c.proximo) << c.numero;
  EXPECT_THROW(IncrementarNossoNumero("12x", 38), EConvertError);
  EXPECT_THROW(IncrementarNossoNumero("1234567abcdefg", 999), EConvertError);
}

// The weighted remainder of rule 38 and the check digit of rule 999, written
// from the rules themselves.
int RestoRegra38(const QString& dezDigitos) {
  const int pesos[] = {6, 7, 8, 9, 4, 5, 6, 7, 8, 9};
  int soma = 0;
  for (int i = 0; i < 10; ++i) soma += dezDigitos[i].digitValue() * pesos[i];
  return soma % 11;
}
int DigitoRegra999(const QString& quatorze) {
  int soma = 0;
  for (int peso = 2, i = 13; i >= 7; --i, ++peso) soma += quatorze[i].digitValue() * peso;
  const int r = soma % 11;
  return r <= 1 ? 0 : 11 - r;
}

TEST(NossoNumero, Regra38MilNumerosSeguidos) {
  QString n = "00000000";
  long long anterior = 0;
  for (int i = 0; i < 1000; ++i) {
    n = IncrementarNossoNumero(n, 38);
    ASSERT_GE(n.size(), 8);
    const long long v = n.toLongLong();
    const QString dez = QString::number(v).rightJustified(10, '0');
    ASSERT_NE(RestoRegra38(dez), 10) << n.toStdString();
    for (long long pulado = anterior + 1; pulado < v; ++pulado)   // only tens are skipped
      ASSERT_EQ(RestoRegra38(QString::number(pulado).rightJustified(10, '0')), 10) << pulado;
    anterior = v;
  }
}

TEST(NossoNumero, Regra999MilNumerosSeguidos) {
  QString n = "765432100000000";
  for (int i = 1; i <= 1000; ++i) {
    n = IncrementarNossoNumero(n, 999);
    ASSERT_EQ(n.size(), 15);
    ASSERT_EQ(n.left(7), "7654321");
    ASSERT_EQ(n.mid(7, 7).toInt(), i);
    ASSERT_EQ(n.right(1).toInt(), DigitoRegra999(n.left(14))) << n.toStdString();
  }
}

TEST(PrazosVencimentos, DiasDoPlanoOuDoTexto) {
  const QDate base(2025, 1, 15);
  EXPECT_EQ(CalcularPrazosVencimentos("14/02/2025;15/03/2025;15/04/2025", nullptr, base), "30/60/90");
  EXPECT_EQ(CalcularPrazosVencimentos("15/01/2026", nullptr, base), "360");   // 365 days, to the even ten
  EXPECT_EQ(CalcularPrazosVencimentos("15/02/2025\r\n20/02/2025", nullptr, base), "30/36");
  EXPECT_EQ(CalcularPrazosVencimentos("", nullptr, base), "");
  EXPECT_THROW(CalcularPrazosVencimentos("15/02/2025;;15/03/2025", nullptr, base), EConvertError);
}

class BoletosBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 2, 3), QTime(9, 0)); });
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    parcelas.reset();
    cobranca.reset();
    BancoVendas::TearDown();
  }
  // Instalments 1 and 2 of receivable 1, each with its collection data;
  // wallet 9 of account 3 with its next number.
  void Preparar2Parcelas(const QString& carteira, const QString& proximo, const QString& car = "",
                         const QString& preparo = "") {
    Preparar(QString("insert into parrec (cod, codrec, numpar) values (1, 1, '1'), (2, 1, '2');"
                     "insert into dadcobrec (cod, codparrec, car, bai) values (1, 1, %3, '0'), (2, 2, %3, '0');"
                     "insert into carcobcc (codcc, car, pro, diapro, pronumbol) values (3, '%1', 1, 5, %2)")
                 .arg(carteira, proximo.isNull() ? "null" : "'" + proximo + "'",
                      car.isEmpty() ? "null" : "'" + car + "'"));
    Preparar(preparo);
    parcelas = std::make_unique<Tabela>();
    parcelas->SetConnection(conexao);
    parcelas->SetTableName("parrec");
    parcelas->Open();
    cobranca = std::make_unique<Tabela>();
    cobranca->SetConnection(conexao);
    cobranca->SetTableName("dadcobrec");
    cobranca->Open();
  }
  bool Numerar(int cod, const QString& banco, const QString& carteira, bool avancar) {
    EXPECT_TRUE(parcelas->Locate("cod", cod));
    EXPECT_TRUE(cobranca->Locate("codparrec", cod));
    return AtribuirNumeroBoleto(*parcelas, *cobranca, banco, "3", carteira, avancar);
  }
  QString Numeros() {
    return Texto("select string_agg(cod || ':' || coalesce(trim(numblo), '-') || ':' || "
                 "coalesce(to_char(datemiblo, 'DD/MM/YYYY'), '-'), ' ' order by cod) from parrec");
  }
  QString Carteira() { return Texto("select coalesce(trim(pronumbol), '-') from carcobcc where codcc = 3"); }
  QString Cobranca(int cod) {
    return Texto(QString("select coalesce(trim(car), '-') || ':' || coalesce(trim(disblo), '-') || ':' || "
                         "coalesce(pro, -1) || ':' || coalesce(diapro, -1) from dadcobrec where codparrec = %1")
                     .arg(cod));
  }
  std::unique_ptr<Tabela> parcelas, cobranca;
};

struct CasoCarteira {
  const char* nome;
  const char* proximo;      // the wallet's next number; nullptr: none
  const char* car;          // the collection data's wallet; "": none yet
  const char* preparo;      // more SQL
  const char* banco;
  int parcelas;             // instalments 1.. numbered in turn
  bool avancar;
  const char* mensagem;     // a piece of the message shown; nullptr: none
  const char* titulo;
  bool ok;
  const char* numeros;
  const char* carteira;
  const char* cobranca1;    // the first instalment's collection data after
};

const CasoCarteira CasosCarteira[] = {
    {"CobrancaSemCarteiraTomaAdaExecucao", "25200001", "", "", "104", 2, true, nullptr, "", true,
     "1:25200001:03/02/2026 2:25200002:03/02/2026", "25200003", "11:Banco:1:5"},
    {"BaixaNaoCopiaOProtesto", "25200001", "", "update dadcobrec set bai = '1' where cod = 1", "748", 1, true,
     nullptr, "", true, "1:25200001:03/02/2026 2:-:-", "26200002", "11:-:-1:-1"},
    {"NumeroExistenteFicaECarteiraNaoAnda", "0000099", "11", "update parrec set numblo = '777' where cod = 1", "756",
     1, true, nullptr, "", true, "1:777:- 2:-:-", "0000099", "11:-:-1:-1"},
    {"CarteiraSemProximoNumeroDaNumeroVazio", nullptr, "11", "", "756", 1, true, nullptr, "", true,
     "1::03/02/2026 2:-:-", "-", "11:-:-1:-1"},
    {"SemAvancarAProximaParcelaTemOMesmoNumero", "0000099", "11", "", "756", 2, false, nullptr, "", true,
     "1:0000099:03/02/2026 2:0000099:03/02/2026", "0000099", "11:-:-1:-1"},
    {"CarteiraDiferenteDaCobrancaRecusa", "0000099", "12", "", "756", 1, true,
     "Existe parcela com carteira(12) cadastrada diferente", "Imprimir Boletos", false, "1:-:- 2:-:-", "0000099",
     "12:-:-1:-1"},
    {"ProximoNumeroQueFalhaDeixaACarteiraEPara", "12AB", "11", "", "1", 1, true, "12AB",
     "Erro ao Gerar próximo número de boleto", false, "1:12AB:03/02/2026 2:-:-", "12AB", "11:-:-1:-1"},
};

class BoletosCarteira : public BoletosBanco, public ::testing::WithParamInterface<CasoCarteira> {};

TEST_P(BoletosCarteira, NumeraAParcela) {
  const CasoCarteira& c = GetParam();
  Preparar2Parcelas("11", c.proximo ? QString(c.proximo) : QString(), c.car, c.preparo);
  DialogosRoteiro dialogos;
  if (c.mensagem) dialogos.EsperarMensagem(c.mensagem, 1);
  for (int i = 1; i <= c.parcelas; ++i) EXPECT_EQ(Numerar(i, c.banco, "11", c.avancar), c.ok);
  if (c.mensagem) {
    ASSERT_EQ(dialogos.Pedidos().size(), 1u);
    EXPECT_EQ(dialogos.Pedidos()[0].titulo, c.titulo);
  }
  EXPECT_EQ(Numeros(), c.numeros);
  EXPECT_EQ(Carteira(), c.carteira);
  EXPECT_EQ(Cobranca(1), c.cobranca1);
  EXPECT_FALSE(conexao->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Tabela, BoletosCarteira, ::testing::ValuesIn(CasosCarteira),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(BoletosBanco, DuasEstacoesAoMesmoTempoTemNumerosDistintos) {
  Preparar2Parcelas("11", "0000099", "11");
  // The other workstation holds the wallet while it numbers its own slip.
  auto outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("select pronumbol from carcobcc where codcc = 3 for update");
  std::thread vizinha([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    outra->ExecSQL("update carcobcc set pronumbol = '0000100' where codcc = 3");
    outra->Commit();
  });
  const bool ok = Numerar(1, "756", "11", true);
  vizinha.join();
  EXPECT_TRUE(ok);
  EXPECT_EQ(Numeros(), "1:0000100:03/02/2026 2:-:-");   // not the 0000099 the other one gave
  EXPECT_EQ(Carteira(), "0000101");
}

// Another workstation numbers instalment 1 after this one fetched it and
// before it locks the wallet: the instalment keeps that number (the slip
// printed there stays the valid one) and the wallet is not moved again.
TEST_F(BoletosBanco, ParcelaNumeradaNaOutraEstacaoFicaComONumeroDela) {
  Preparar2Parcelas("11", "0000099", "11");
  auto outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update parrec set numblo = '0000099', datemiblo = '2026-02-02' where cod = 1");
  outra->ExecSQL("update carcobcc set pronumbol = '0000100' where codcc = 3");
  bool ok = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { ok = Numerar(1, "756", "11", true); }));
  EXPECT_TRUE(ok);
  EXPECT_EQ(parcelas->FieldByName("numblo")->AsString().trimmed(), "0000099");
  EXPECT_EQ(Numeros(), "1:0000099:02/02/2026 2:-:-");
  EXPECT_EQ(Carteira(), "0000100");
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(BoletosBanco, PrazosDoPlanoAberto) {
  Preparar("insert into parped (codped, tip, dat, val) values (1, 'V', '2025-02-14', 1), (1, 'V', '2025-03-15', 1),"
           "(1, 'V', '2025-04-15', 1)");
  Consulta plano;
  plano.SetConnection(conexao);
  plano.SQL << "select dat from parped where codped = 1 order by dat";
  EXPECT_EQ(CalcularPrazosVencimentos("", &plano, QDate(2025, 1, 15)), "");   // not open
  plano.Open();
  EXPECT_EQ(CalcularPrazosVencimentos("", &plano, QDate(2025, 1, 15)), "30/60/90");
  Consulta vazio;
  vazio.SetConnection(conexao);
  vazio.SQL << "select dat from parped where codped = 2";
  vazio.Open();
  EXPECT_EQ(CalcularPrazosVencimentos("", &vazio, QDate(2025, 1, 15)), "");
}

}  // namespace
