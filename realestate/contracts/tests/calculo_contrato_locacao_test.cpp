// The rents, owner transfers and events of a rental contract, computed
// without a database: the due dates, the pro rata at the start and at the
// end, the administration fee and the first-rent brokerage, and the rule
// that every rent instalment is the sum of its events.
#include <gtest/gtest.h>

#include <QStringList>

#include "business/quadro.h"
#include "realestate/contracts/geracao_contrato_locacao.h"

namespace {

QDate Dt(int d, int m, int a) { return QDate(a, m, d); }
Decimal Dec(const char* t) { return *Decimal::LerSimples(QString::fromLatin1(t)); }

DadosContratoLocacao Locacao(const char* aluguel, QDate inicio, int diaBas, int diaVen, int diaRep, int n) {
  DadosContratoLocacao d;
  d.codImo = 1;
  d.datAss = inicio;
  d.datCon = inicio;
  d.diaBas = diaBas;
  d.diaVenPar = diaVen;
  d.diaVenPro = diaRep;
  d.praAdi = n;
  d.durCon = n;
  d.valPar = Dec(aluguel);
  d.locatarios = {{1, Decimal(100)}};
  return d;
}

ImovelLocacao Imovel(int taxa, QVector<ProprietarioLocacao> donos = {{7, Decimal(100)}}) {
  ImovelLocacao im;
  im.taxAdm = Decimal(taxa);
  im.proprietarios = donos;
  im.alugadoAntes = true;
  return im;
}

// "1@01/03/2025=1133.3333[20:133.3333]": number, due date, value and events.
QString Texto(const ParcelaLocacao& p) {
  QStringList ev;
  for (const EventoParcelaLocacao& e : p.eventos) ev << QString::number(e.codEveFin) + ':' + e.valor.TextoSimples();
  return QStringLiteral("%1@%2=%3[%4]")
      .arg(p.numero)
      .arg(p.vencimento.toString(QStringLiteral("dd/MM/yyyy")), p.valor.TextoSimples(), ev.join(u' '));
}

Decimal SomaEventos(const ParcelaLocacao& p) {
  Decimal s;
  for (const EventoParcelaLocacao& e : p.eventos) s += e.valor;
  return s;
}

TEST(CalculoContratoLocacao, AntecipadoAmbosProporcionalNoInicioENoFim) {
  const ContratoLocacaoCalculado c = CalcularContratoLocacao(Locacao("1000", Dt(1, 3, 2025), 5, 5, 10, 12), Imovel(0));
  EXPECT_EQ(c.dias, 4);
  EXPECT_EQ(c.valPro, Dec("133.3333"));
  ASSERT_EQ(c.receber.size(), 12);
  EXPECT_EQ(Texto(c.receber[0]), "1@01/03/2025=1133.3333[10:1000 20:133.3333]");
  EXPECT_EQ(Texto(c.receber[1]), "2@05/04/2025=1000[10:1000]");
  EXPECT_EQ(Texto(c.receber[10]), "11@05/01/2026=1000[10:1000]");
  EXPECT_EQ(Texto(c.receber[11]), "12@05/02/2026=866.6667[20:866.6667]");
  Decimal soma;
  for (const ParcelaLocacao& p : c.receber) soma += p.valor;
  EXPECT_EQ(soma, Decimal(12000));
  EXPECT_EQ(c.totalAlocacao, Decimal(12000));
  EXPECT_TRUE(c.repasses.isEmpty());  // rate 0: nothing to transfer
}

TEST(CalculoContratoLocacao, ProximoComecaSoComProporcional) {
  DadosContratoLocacao d = Locacao("900", Dt(10, 3, 2025), 5, 5, 5, 12);
  d.calTipAlu = TipoAluguel::Proximo;
  const ContratoLocacaoCalculado c = CalcularContratoLocacao(d, Imovel(0));
  EXPECT_EQ(c.dias, 26);
  EXPECT_EQ(c.valPro, Decimal(780));
  EXPECT_EQ(Texto(c.receber[0]), "1@05/04/2025=780[20:780]");
  EXPECT_EQ(Texto(c.receber[1]), "2@05/05/2025=900[10:900]");
  EXPECT_EQ(Texto(c.receber[11]), "12@05/03/2026=1020[10:900 20:120]");
}

// A day the month lacks is its last day; the next month takes the day back.
TEST(CalculoContratoLocacao, VencimentosNoFimDoMes) {
  struct Caso {
    QDate inicio;
    int dia;
    QStringList esperado;
  };
  const Caso casos[] = {
      {Dt(30, 1, 2025), 30, {"30/01/2025", "28/02/2025", "30/03/2025", "30/04/2025"}},
      {Dt(31, 1, 2024), 31, {"31/01/2024", "29/02/2024", "31/03/2024", "30/04/2024"}},
      {Dt(31, 3, 2025), 31, {"31/03/2025", "30/04/2025", "31/05/2025", "30/06/2025"}},
  };
  for (const Caso& k : casos) {
    const ContratoLocacaoCalculado c = CalcularContratoLocacao(Locacao("1000", k.inicio, k.dia, k.dia, k.dia, 4), Imovel(0));
    QStringList datas;
    for (const ParcelaLocacao& p : c.receber) datas << p.vencimento.toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(datas, k.esperado) << k.inicio.toString(Qt::ISODate).toStdString();
  }
}

// Base day 31 with an April start is the 30th: the start on the 10th has 20
// days of pro rata, and the dates can all be built.
TEST(CalculoContratoLocacao, DiaBase31EmAbril) {
  const ContratoLocacaoCalculado c = CalcularContratoLocacao(Locacao("600", Dt(10, 4, 2025), 31, 31, 31, 3), Imovel(0));
  EXPECT_EQ(c.dias, 20);
  EXPECT_EQ(c.valPro, Decimal(400));
  EXPECT_EQ(Texto(c.receber[0]), "1@10/04/2025=1000[10:600 20:400]");
  EXPECT_EQ(Texto(c.receber[1]), "2@31/05/2025=600[10:600]");
  EXPECT_EQ(Texto(c.receber[2]), "3@30/06/2025=200[20:200]");
}

TEST(CalculoContratoLocacao, DiaImpossivelOuPrazoNuloFalhamOuNadaGeram) {
  EXPECT_THROW(CalcularContratoLocacao(Locacao("600", Dt(10, 4, 2025), 32, 5, 5, 3), Imovel(0)), tMeuErroMeu);
  EXPECT_THROW(CalcularContratoLocacao(Locacao("600", Dt(10, 4, 2025), 5, 0, 5, 3), Imovel(0)), tMeuErroMeu);
  EXPECT_TRUE(CalcularContratoLocacao(Locacao("600", Dt(10, 4, 2025), 5, 5, 5, 0), Imovel(10)).receber.isEmpty());
}

TEST(CalculoContratoLocacao, PrimeiroAluguelRetemAngariacao) {
  ImovelLocacao im = Imovel(10);
  im.priAlu = Decimal(50);
  im.alugadoAntes = false;
  const ContratoLocacaoCalculado c = CalcularContratoLocacao(Locacao("1000", Dt(5, 3, 2025), 5, 5, 10, 3), im);
  ASSERT_EQ(c.repasses.size(), 1);
  const QVector<ParcelaLocacao>& r = c.repasses[0].parcelas;
  EXPECT_EQ(Texto(r[0]), "1@10/03/2025=450[10:1000 26:-450 25:-100]");
  EXPECT_EQ(Texto(r[1]), "2@10/04/2025=900[10:1000 25:-100]");

  im.alugadoAntes = true;
  EXPECT_EQ(Texto(CalcularContratoLocacao(Locacao("1000", Dt(5, 3, 2025), 5, 5, 10, 3), im).repasses[0].parcelas[0]),
            "1@10/03/2025=900[10:1000 25:-100]");
}

TEST(CalculoContratoLocacao, RepasseDividePelaParticipacao) {
  const ContratoLocacaoCalculado c = CalcularContratoLocacao(
      Locacao("1000", Dt(5, 3, 2025), 5, 5, 10, 2), Imovel(10, {{7, Decimal(60)}, {8, Decimal(40)}}));
  ASSERT_EQ(c.repasses.size(), 2);
  EXPECT_EQ(c.repasses[0].codFor, 7);
  EXPECT_EQ(Texto(c.repasses[0].parcelas[1]), "2@10/04/2025=540[10:600 25:-60]");
  EXPECT_EQ(Texto(c.repasses[1].parcelas[1]), "2@10/04/2025=360[10:400 25:-40]");
}

// Owners without a share: nothing is transferred, the rent and fee events
// are split equally.
TEST(CalculoContratoLocacao, ProprietariosSemParticipacao) {
  const ContratoLocacaoCalculado c = CalcularContratoLocacao(
      Locacao("1000", Dt(5, 3, 2025), 5, 5, 10, 2), Imovel(10, {{7, Decimal()}, {8, Decimal()}, {9, Decimal()}}));
  ASSERT_EQ(c.repasses.size(), 3);
  for (const RepasseProprietario& r : c.repasses)
    EXPECT_EQ(Texto(r.parcelas[1]), "2@10/04/2025=0[10:333.33 25:-33.33]");
}

// The transfer date follows the due date: a transfer day before the due day
// falls in the next month.
TEST(CalculoContratoLocacao, RepasseDepoisDoVencimento) {
  const ContratoLocacaoCalculado c = CalcularContratoLocacao(Locacao("1000", Dt(20, 3, 2025), 20, 20, 5, 2), Imovel(10));
  EXPECT_EQ(c.receber[1].vencimento, Dt(20, 4, 2025));
  EXPECT_EQ(c.repasses[0].parcelas[0].vencimento, Dt(5, 4, 2025));
  EXPECT_EQ(c.repasses[0].parcelas[1].vencimento, Dt(5, 5, 2025));
}

// The owners get what the tenants pay: a pro rata charged only at the
// other end of the contract is not transferred twice.
TEST(CalculoContratoLocacao, RepasseSegueOQueOLocatarioPaga) {
  struct Caso {
    LocalProporcional local;
    TipoAluguel tipo;
    QDate inicio;
    QStringList receber, repasse;
  };
  const Caso casos[] = {
      {LocalProporcional::Fim, TipoAluguel::Antecipado, Dt(1, 3, 2025), {"1000", "1000", "133.3333"}, {"900", "900", "120"}},
      {LocalProporcional::Inicio, TipoAluguel::Proximo, Dt(10, 3, 2025), {"780", "900", "900"}, {"702", "810", "810"}},
  };
  for (const Caso& k : casos) {
    DadosContratoLocacao d = Locacao("900", k.inicio, 5, 5, 10, 3);
    if (k.local == LocalProporcional::Fim) d.valPar = Decimal(1000);
    d.calPro = k.local;
    d.calTipAlu = k.tipo;
    const ContratoLocacaoCalculado c = CalcularContratoLocacao(d, Imovel(10));
    QStringList receber, repasse;
    for (const ParcelaLocacao& p : c.receber) receber << p.valor.TextoSimples();
    for (const ParcelaLocacao& p : c.repasses[0].parcelas) repasse << p.valor.TextoSimples();
    EXPECT_EQ(receber, k.receber) << int(k.local);
    EXPECT_EQ(repasse, k.repasse) << int(k.local);
  }
}

TEST(CalculoContratoLocacao, BonificacaoEEventosPredefinidos) {
  DadosContratoLocacao d = Locacao("1000", Dt(1, 3, 2025), 5, 5, 10, 3);
  d.calBon = true;
  d.valBon = Decimal(60);
  d.eventos = {{40, QStringLiteral("Condomínio"), Decimal(200), Decimal(150), 2, QStringLiteral("Taxa")}};
  const ContratoLocacaoCalculado c = CalcularContratoLocacao(d, Imovel(10, {{7, Decimal(50)}, {8, Decimal(50)}}));
  EXPECT_EQ(Texto(c.receber[0]), "1@01/03/2025=1325.3333[11:-8 10:1000 20:133.3333 40:200]");
  EXPECT_EQ(Texto(c.receber[1]), "2@05/04/2025=1140[11:-60 10:1000 40:200]");
  EXPECT_EQ(Texto(c.receber[2]), "3@05/05/2025=858.6667[11:-8 20:866.6667]");
  EXPECT_EQ(c.totalAlocacao, Dec("2924"));
  // The owner's instalment grows by the owner's part of the event.
  EXPECT_EQ(Texto(c.repasses[0].parcelas[1]), "2@10/04/2025=498[10:470 25:-47 40:75]");
}

// Every rent instalment equals its events; with "Ambos", no bonus and no
// predefined event the whole contract charges n rents.
TEST(CalculoContratoLocacao, ParcelaIgualASomaDosEventos) {
  struct Caso {
    LocalProporcional local;
    TipoAluguel tipo;
    bool bonus;
    QDate inicio;
    int diaBas, diaVen;
  };
  const LocalProporcional locais[] = {LocalProporcional::Inicio, LocalProporcional::Fim, LocalProporcional::Ambos};
  const TipoAluguel tipos[] = {TipoAluguel::Antecipado, TipoAluguel::Proximo};
  const QDate inicios[] = {Dt(1, 3, 2025), Dt(5, 3, 2025), Dt(20, 3, 2025), Dt(31, 1, 2025)};
  for (LocalProporcional local : locais)
    for (TipoAluguel tipo : tipos)
      for (bool bonus : {false, true})
        for (const QDate& inicio : inicios)
          for (int diaVen : {3, 5, 28}) {
            DadosContratoLocacao d = Locacao("1234.56", inicio, 5, diaVen, 10, 6);
            d.calPro = local;
            d.calTipAlu = tipo;
            d.calBon = bonus;
            d.valBon = Dec("45.5");
            const ContratoLocacaoCalculado c = CalcularContratoLocacao(d, Imovel(8));
            const std::string onde = QStringLiteral("local %1 tipo %2 bonus %3 inicio %4 dia %5")
                                         .arg(int(local)).arg(int(tipo)).arg(bonus).arg(inicio.toString(Qt::ISODate))
                                         .arg(diaVen).toStdString();
            Decimal soma;
            for (const ParcelaLocacao& p : c.receber) {
              EXPECT_EQ(p.valor, SomaEventos(p)) << onde << " parcela " << p.numero;
              soma += p.valor;
            }
            if (local == LocalProporcional::Ambos && !bonus) {
              EXPECT_EQ(soma, Dec("1234.56") * Decimal(6)) << onde;
            }
          }
}

}  // namespace
