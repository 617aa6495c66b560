// The simulated fiscal printer: its memory survives the object (serial
// number, coupon counter, movement day, reductions), it refuses what a
// printer refuses (a coupon while a reduction is pending or after today's
// reduction, a closing not covered by the payments, commands out of turn)
// and it keeps a readable journal of what it printed.
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/ini/caminho.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "platform/impressora_fiscal.h"
#include "testsupport/pasta_teste.h"

namespace {

class ImpressoraFiscalTeste : public ::testing::Test {
protected:
  void SetUp() override {
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    Hoje(QDate(2026, 6, 10));
  }
  void TearDown() override { Relogio::DefinirAgora({}); }
  void Hoje(const QDate& d) {
    Relogio::DefinirAgora([d] { return QDateTime(d, QTime(18, 30, 5)); });
  }
  static QString Diario() {
    QFile f(ResolverCaminho(ImpressoraFiscalSimulada::ArquivoDiario("COM1")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  // A coupon of one item of 10,00 paid with pago.
  static int Vender(ImpressoraFiscal& i, const QString& pago) {
    if (i.AbrirCupom("123") < 1) return 0;
    i.VenderItem("A1", "Caneta", "II", "   10,000", "  1,000", "0", "0", "01", "UN");
    i.IniciarFechamento("D", "$", "0");
    i.EfetuarPagamento("Dinheiro", pago);
    return i.TerminarFechamento("Volte Sempre!!!");
  }
  PastaTeste pasta;
};

TEST_F(ImpressoraFiscalTeste, MemoriaPorPortaSobreviveAoObjeto) {
  QString serie, outra, numero, data;
  {
    ImpressoraFiscalSimulada i("COM1");
    EXPECT_EQ(i.NumeroSerie(serie), 1);
    EXPECT_EQ(serie.size(), 15);
    EXPECT_EQ(i.DataMovimento(data), 1);
    EXPECT_EQ(data, "000000");
    EXPECT_EQ(Vender(i, "10,00"), 1);
  }
  ImpressoraFiscalSimulada i("COM1");
  i.NumeroSerie(outra);
  EXPECT_EQ(outra, serie);
  EXPECT_EQ(Vender(i, "20,00"), 1);
  i.NumeroCupom(numero);
  EXPECT_EQ(numero, "000002");
  i.DataMovimento(data);
  EXPECT_EQ(data, "100626");
  ImpressoraFiscalSimulada j("/dev/ttyS1");   // another port, another memory
  j.NumeroCupom(numero);
  EXPECT_EQ(numero, "000000");
}

TEST_F(ImpressoraFiscalTeste, ReducaoPendenteEBloqueioDoDia) {
  ImpressoraFiscalSimulada i("COM1");
  ASSERT_EQ(Vender(i, "10,00"), 1);
  Hoje(QDate(2026, 6, 11));
  EXPECT_EQ(i.AbrirCupom("1"), 0);   // yesterday's movement is not reduced
  EXPECT_EQ(i.ReducaoZ("", ""), 1);
  QString u, m, r, t;
  i.DataUltimaReducao(u);
  i.DataMovimento(m);
  i.DataHoraReducao(r, t);
  EXPECT_EQ(u, "110626");
  EXPECT_EQ(m, "000000");
  EXPECT_EQ(r + " " + t, "110626 183005");
  EXPECT_EQ(Vender(i, "10,00"), 1);   // the reduction closed yesterday: today sells
  EXPECT_EQ(i.ReducaoZ("", ""), 1);   // today's own reduction
  EXPECT_EQ(i.AbrirCupom("1"), 0);    // blocked until the day ends
  EXPECT_EQ(i.ReducaoZ("", ""), 0);
  Hoje(QDate(2026, 6, 12));
  EXPECT_EQ(Vender(i, "10,00"), 1);
}

TEST_F(ImpressoraFiscalTeste, RecusasForaDeOrdemEPagamentoInsuficiente) {
  ImpressoraFiscalSimulada i("COM1");
  EXPECT_EQ(i.VenderItem("A", "B", "II", "1,000", "1,000", "0", "0", "01", "UN"), 0);   // no coupon open
  EXPECT_EQ(i.CancelarCupom(), 0);                                                        // nothing to cancel
  EXPECT_EQ(Vender(i, "9,99"), 0);
  EXPECT_EQ(i.AbrirCupom("1"), 0);   // still open
  EXPECT_EQ(i.CancelarCupom(), 1);
  EXPECT_EQ(Vender(i, "10,00"), 1);
  EXPECT_TRUE(Diario().contains("=== CUPOM 000001 CANCELADO ==="));
}

TEST_F(ImpressoraFiscalTeste, RelatorioGerencialEmWindows1252) {
  ImpressoraFiscalSimulada i("COM1");
  EXPECT_EQ(i.FecharRelatorioGerencial(), 0);
  EXPECT_EQ(i.RelatorioGerencial(QByteArray("Jo\xe3o\n\rCurso: Nata\xe7\xe3o\n\r")), 1);
  EXPECT_EQ(i.AbrirCupom("1"), 0);   // the report is printing
  EXPECT_EQ(i.FecharRelatorioGerencial(), 1);
  EXPECT_EQ(Diario(), "=== RELATORIO GERENCIAL ===\nJoão\nCurso: Natação\n=== FIM DO RELATORIO ===\n");
}

TEST_F(ImpressoraFiscalTeste, FabricaDosTestesSubstituiOSimulador) {
  int aberturas = 0;
  DefinirFabricaImpressoraFiscal([&aberturas](const QString& porta) {
    ++aberturas;
    return std::make_unique<ImpressoraFiscalSimulada>(porta + "X");
  });
  QString serie;
  AbrirImpressoraFiscal("COM1")->NumeroSerie(serie);
  DefinirFabricaImpressoraFiscal({});
  EXPECT_EQ(aberturas, 1);
  EXPECT_TRUE(QFile::exists(ResolverCaminho(ImpressoraFiscalSimulada::ArquivoMemoria("COM1X"))));
  EXPECT_FALSE(QFile::exists(ResolverCaminho(ImpressoraFiscalSimulada::ArquivoMemoria("COM1"))));
}
// The copy of the detail memory the CAT 52 file is made from: coupons 2 and
// 3 of two days (the third cancelled) against the recorded copy; by date
// the second day's coupons; a range the printer cannot read is refused and
// writes nothing.
TEST_F(ImpressoraFiscalTeste, CopiaDaMemoriaPorCooEPorData) {
  ImpressoraFiscalSimulada i("COM1");
  Hoje(QDate(2026, 3, 5));
  ASSERT_EQ(Vender(i, "10,00"), 1);
  ASSERT_EQ(Vender(i, "20,00"), 1);
  ASSERT_EQ(i.ReducaoZ("", ""), 1);
  Hoje(QDate(2026, 3, 6));
  ASSERT_EQ(Vender(i, "10,00"), 1);
  ASSERT_EQ(i.CancelarCupom(), 1);
  ASSERT_EQ(Vender(i, "10,00"), 1);
  auto ler = [](const QString& nome) {
    QFile f(ResolverCaminho(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  ASSERT_EQ(i.BaixarMemoria("\\coo.mfd", "2", "2", "000003", "1"), 1);
  EXPECT_EQ(ler("\\coo.mfd"), ler(PastaTeste::Fontes() + "/platform/tests/dados/memoria_coo_2_3.mfd"));
  ASSERT_EQ(i.BaixarMemoria("\\data.mfd", "1", "06/03/2026", "06/03/2026", "1"), 1);
  const QString porData = QString::fromLatin1(ler("\\data.mfd"));
  EXPECT_EQ(porData.count("=== CUPOM FISCAL "), 2);
  EXPECT_TRUE(porData.contains("=== CUPOM FISCAL 000003 ") && porData.contains("=== CUPOM FISCAL 000004 "));

  struct Recusa {
    const char* tipo;
    const char* primeiro;
    const char* ultimo;
  };
  for (const Recusa& r : {Recusa{"2", "abc", "3"}, Recusa{"2", "3", "2"}, Recusa{"1", "06/03/2026", "05/03/2026"},
                          Recusa{"1", "32/03/2026", "06/03/2026"}, Recusa{"3", "1", "2"}}) {
    SCOPED_TRACE(std::string(r.tipo) + " " + r.primeiro + " " + r.ultimo);
    EXPECT_EQ(i.BaixarMemoria("\\recusa.mfd", r.tipo, r.primeiro, r.ultimo, "1"), 0);
    EXPECT_FALSE(QFile::exists(ResolverCaminho("\\recusa.mfd")));
  }
  // A coupon left open: the printer is busy.
  ASSERT_EQ(i.AbrirCupom(""), 1);
  EXPECT_EQ(i.BaixarMemoria("\\recusa.mfd", "2", "1", "4", "1"), 0);
}
}  // namespace
