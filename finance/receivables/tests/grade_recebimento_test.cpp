// test-label: db
// The values grid of the receipt forms: the charge of each instalment on
// the payment date (interest and fine, the remainder of a partial payment,
// a stored difference, the INPC series, the origin chain, the early-payment
// discount, the collector's fee), the editing of the paid value, and the
// rows as both forms show them when ReceberParcelas opens them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "business/grade_celulas.h"
#include "finance/receivables/grade_recebimento.h"
#include "finance/receivables/tests/banco_formularios_recebimento.h"
#include "testsupport/modulos_teste.h"

namespace {

// --- the charge rules on instalments held in memory ---

ParcelaGradeRec ParcelaGradeTeste(long long cod, long long origem, const char* numPar, QDate venc, int valor,
                                  QDate pago = {}, Decimal dif = {}) {
  ParcelaGradeRec p;
  p.cod = cod;
  p.codParOri = origem;
  p.numPar = QString::fromUtf8(numPar);
  p.datVen = venc;
  p.datPag = pago;
  p.vlrPag = Decimal(valor);
  p.vlrDif = dif;
  return p;
}

class GradeRegras : public ::testing::Test {
protected:
  void SetUp() override {
    PercentualMulta = 2;
    PercentualJuroMes = 3;
    DiasCarencia = {0, 0};
    DiasCarenciaCorrecao = 0;
    TipCobJur = "S";
  }
  void TearDown() override {
    PercentualMulta = PercentualJuroMes = 0;
    TipCobJur.clear();
  }
  BuscaParcelaRec Busca() const {
    return [this](long long cod) -> std::optional<ParcelaGradeRec> {
      if (!parcelas.contains(cod)) return std::nullopt;
      return parcelas.value(cod);
    };
  }
  QMap<long long, ParcelaGradeRec> parcelas;
  const QDate pagamento{2026, 6, 10};
};

TEST_F(GradeRegras, EncargoPorCasoDoAssistente) {
  parcelas[1] = ParcelaGradeTeste(1, 0, "1", {2026, 5, 1}, 100, {2026, 6, 5}, Decimal(10));   // paid short
  parcelas[2] = ParcelaGradeTeste(2, 0, "1", {2026, 5, 1}, 100, {2026, 5, 1});                // paid in full
  struct Caso {
    const char* nome;
    ParcelaGradeRec p;
    const char* esperado;
  } casos[] = {
      {"no vencimento", ParcelaGradeTeste(10, 0, "1", {2026, 6, 10}, 100), "0,00"},
      {"atrasada: 9 dias de juro e multa", ParcelaGradeTeste(10, 0, "1", {2026, 6, 1}, 100), "2,90"},
      {"resto de pagamento parcial: sem multa, juro desde o pagamento", ParcelaGradeTeste(10, 1, "1a", {2026, 6, 1}, 100),
       "0,50"},
      {"origem quitada: multa e juro do vencimento", ParcelaGradeTeste(10, 2, "1a", {2026, 6, 1}, 100), "2,90"},
      {"origem inexistente", ParcelaGradeTeste(10, 99, "1", {2026, 6, 1}, 100), "2,90"},
      {"a vencer", ParcelaGradeTeste(10, 0, "1", {2026, 7, 1}, 100), "0,00"},
  };
  for (const Caso& c : casos) {
    SerieCorrecaoRec serie;
    const Decimal e = CalcularEncargoAssistente(c.p, OrigemEncargoAssistente(c.p, Busca()), pagamento, serie);
    EXPECT_EQ(e.Formatar(), c.esperado) << c.nome;
  }
}

TEST_F(GradeRegras, EncargoPorCasoDaTelaUnica) {
  // A chain: 201 paid late, 202 its short-paid follow-up ... and loops.
  parcelas[201] = ParcelaGradeTeste(201, 0, "1", {2026, 4, 1}, 100, {2026, 4, 1});
  parcelas[202] = ParcelaGradeTeste(202, 201, "1a", {2026, 5, 1}, 60, {2026, 5, 1});
  parcelas[301] = ParcelaGradeTeste(301, 0, "1", {2026, 4, 1}, 100, {2026, 4, 20});   // paid after its due date
  parcelas[302] = ParcelaGradeTeste(302, 301, "1a", {2026, 5, 1}, 60, {2026, 5, 1});
  parcelas[401] = ParcelaGradeTeste(401, 402, "1", {2026, 4, 1}, 100, {2026, 4, 1});  // two that point at each other
  parcelas[402] = ParcelaGradeTeste(402, 401, "2", {2026, 5, 1}, 100, {2026, 5, 1});
  parcelas[501] = ParcelaGradeTeste(501, 0, "1", {2026, 5, 1}, 100, {2026, 6, 5}, Decimal(10));
  struct Caso {
    const char* nome;
    ParcelaGradeRec p;
    const char* esperado;
  } casos[] = {
      // 40 late 9 days: 0,36 interest; fine on 60 + 40 = 100
      {"cadeia: multa sobre a soma", ParcelaGradeTeste(203, 202, "1b", {2026, 6, 1}, 40), "2,36"},
      // the first of the chain paid late counts too: fine on 200
      {"cadeia com a primeira atrasada", ParcelaGradeTeste(303, 302, "1b", {2026, 6, 1}, 40), "4,36"},
      {"origem que aponta para si mesma", ParcelaGradeTeste(601, 601, "1", {2026, 6, 1}, 100), "2,90"},
      {"laço entre duas origens", ParcelaGradeTeste(403, 402, "3", {2026, 6, 1}, 100), "4,90"},
      // remainder: no fine, interest from the earlier of due date and origin's payment
      {"resto", ParcelaGradeTeste(502, 501, "1a", {2026, 6, 1}, 100), "0,90"},
  };
  for (const Caso& c : casos) {
    parcelas[c.p.cod] = c.p;
    const Decimal e = CalcularEncargoTelaUnica(c.p, OrigemEncargoTelaUnica(c.p, Busca()), pagamento, 0);
    EXPECT_EQ(e.Formatar(), c.esperado) << c.nome;
  }
}

TEST_F(GradeRegras, DescontoPorAntecipacao) {
  struct Caso {
    int valor;
    QDate vencimento;
    double taxa;
    const char* esperado;
  } casos[] = {
      {1000, {2026, 9, 10}, 0.01, "-29,41"},   // three whole months
      {1000, {2026, 7, 10}, 0.01, "-9,90"},    // one month
      {1000, {2026, 6, 25}, 0.01, "-4,96"},    // 15 days: half a month
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DescontoAntecipacao(Decimal(c.valor), pagamento, c.vencimento, c.taxa).Formatar(), c.esperado)
        << c.vencimento.toString().toStdString();
  // the discount replaces interest and fine only for an instalment not yet due
  const ParcelaGradeRec futura = ParcelaGradeTeste(1, 0, "1", {2026, 9, 10}, 1000);
  EXPECT_EQ(CalcularEncargoTelaUnica(futura, {false, futura.datVen, {}}, pagamento, 0.01).Formatar(), "-29,41");
  EXPECT_EQ(CalcularEncargoTelaUnica(futura, {false, futura.datVen, {}}, pagamento, 0).Formatar(), "0,00");
}

// --- the grid as the forms show it ---

class GradeFormulario : public BancoFormulariosRecebimento {
protected:
  // The rows of the wizard's grid on step 1 for the payment date.
  QStringList LinhasAssistente(const QString& contas, const QString& data = "10/06/2026") {
    QStringList linhas;
    PeloAssistente(contas, [&](TmovRecPar& f) {
      f.eDatPgto->setText(data);
      f.Proximo->click();
      EXPECT_EQ(f.etapa, 1);
      linhas = Linhas(f.sgValPag);
      travado = f.vTravarJuro;
      cliente = f.vCliente;
      return int(mrCancel);
    });
    return linhas;
  }
  static QStringList Linhas(QTableWidget* g) {
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) {
      QStringList c;
      for (int k = 0; k < g->columnCount(); ++k) c << Celula(g, i, k).trimmed();
      r << c.join(u'|');
    }
    return r;
  }
  bool travado = false;
  QString cliente;
};

TEST_F(GradeFormulario, AssistenteMontaUmaLinhaPorParcela) {
  Preparar("insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, datpag) values "
           "(110, 10, '4', '2026-06-10', 200, 0, 0, null),"
           "(111, 10, '5', '2026-06-01', 100, 0, 0, null),"
           "(112, 10, '6', '2026-05-01', 100, 10, 1, '2026-06-05'),"
           "(114, 10, '8', '2026-06-01', 100, 12.5, 0, null);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, codparori, pag) values "
           "(113, 10, '6a', '2026-06-01', 100, 112, 0)");
  EXPECT_EQ(LinhasAssistente("110|111|113|"),
            (QStringList{"110|10|4|10/06/2026|200,00|0,00|200,00|200,00||",
                         "111|10|5|01/06/2026|100,00|2,90|102,90|102,90||",
                         "113|10|6a|01/06/2026|100,00|0,50|100,50|100,50||"}));
  EXPECT_FALSE(travado);
  EXPECT_EQ(cliente, "");   // customer 1 has no company name
  // a stored difference is the charge whatever the lateness, and locks it
  EXPECT_EQ(LinhasAssistente("114"), QStringList{"114|10|8|01/06/2026|100,00|12,50|112,50|112,50||"});
  EXPECT_TRUE(travado);
}

TEST_F(GradeFormulario, ValorPagoMenorDaDiferencaNegativaERodape) {
  Preparar("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values (110, 10, '4', '2026-06-10', 200, 0)");
  PeloAssistente("110|101", [](TmovRecPar& f) {
    f.Proximo->click();
    f.sgValPag->item(0, 7)->setText("150,00");   // what a person types in the cell
    EXPECT_EQ(Celula(f.sgValPag, 0, 8).trimmed(), "-50,00");
    EXPECT_EQ(f.eValTot->text().trimmed(), "300,00");
    EXPECT_EQ(f.eValRec->text().trimmed(), "250,00");
    EXPECT_EQ(f.eValDif->text().trimmed(), "-50,00");
    f.sgValPag->item(1, 5)->setText("-10");
    EXPECT_EQ(Celula(f.sgValPag, 1, 6).trimmed(), "90,00");
    EXPECT_EQ(Celula(f.sgValPag, 1, 7).trimmed(), "90,00");
    EXPECT_EQ(f.eValTot->text().trimmed(), "290,00");
    return int(mrCancel);
  });
}

TEST_F(GradeFormulario, VoltarETrocarADataRefazAGrade) {
  Preparar("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values (111, 10, '5', '2026-06-01', 100, 0)");
  PeloAssistente("111", [](TmovRecPar& f) {
    f.Proximo->click();
    EXPECT_EQ(Celula(f.sgValPag, 0, 5).trimmed(), "2,90");
    f.Anterior->click();
    EXPECT_EQ(f.etapa, 0);
    f.eDatPgto->setText("01/06/2026");
    f.Proximo->click();
    EXPECT_EQ(Celula(f.sgValPag, 0, 5).trimmed(), "0,00");
    EXPECT_EQ(f.vlr, Decimal(100));
    return int(mrCancel);
  });
}

TEST_F(GradeFormulario, SerieDoInpcSegueParaAsParcelasSeguintes) {
  (*modulos)->Imobiliaria = true;
  PercentualMulta = 0;
  PercentualJuroMes = 0;
  DiasCarenciaCorrecao = 1;
  Preparar("insert into inpc (mesano, ind) values ('05/2026', 1), ('06/2026', 1);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values "
           "(120, 10, '7', '2026-04-01', 100, 0), (121, 10, '8', '2026-05-25', 100, 0)");
  // 121 alone is still within the correction grace
  EXPECT_EQ(LinhasAssistente("121").value(0).section(u'|', 5, 5), "0,00");
  // after 120, past the grace, the series is on for 121 too
  const QStringList linhas = LinhasAssistente("120|121");
  EXPECT_EQ(linhas.value(0).section(u'|', 5, 5), "2,00");
  EXPECT_EQ(linhas.value(1).section(u'|', 5, 5), "1,00");
}

TEST_F(GradeFormulario, TelaUnicaComTaxaDoCobradorVencimentoAbsurdoEDescapitalizacao) {
  Preparar("insert into cobparrec (codparrec, valcob) values (101, 5)");
  OpcoesReceber.SomarTaxaCobrador = true;
  PelaTelaUnica("101", [](TmovRecParBak& f) {
    EXPECT_EQ(Celula(f.sgValPag, 0, 5).trimmed(), "5,00");
    EXPECT_EQ(Celula(f.sgValPag, 0, 6).trimmed(), "105,00");
    EXPECT_EQ(f.VlrTotJur, Decimal());
    EXPECT_FALSE(f.bDes->isVisibleTo(&f));
    return int(mrCancel);
  });
  OpcoesReceber.SomarTaxaCobrador = false;

  Preparar("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values "
           "(130, 10, '9', '1950-01-01', 100, 0), (131, 10, '10', '2026-09-10', 1000, 0)");
  dialogos.EsperarMensagem("Favor verificar a data de vencimento", 1);
  EXPECT_FALSE(PelaTelaUnica("101|130", [](TmovRecParBak& f) {
    EXPECT_TRUE(f.vErr);
    QCoreApplication::processEvents();
    QTest::qWait(150);
    return f.isVisible() ? int(mrOk) : f.ModalResult();   // the timer closed it as cancelled
  }));

  (*modulos)->Loteamento = true;
  PelaTelaUnica("131", [this](TmovRecParBak& f) {
    EXPECT_TRUE(f.bDes->isVisibleTo(&f));
    dialogos.EsperarMensagem("descapitalizará", 1);
    dialogos.EsperarValor("%Juros/Mês:", 1, "1");
    f.bDes->click();
    EXPECT_EQ(Celula(f.sgValPag, 0, 5).trimmed(), "-29,41");
    EXPECT_EQ(f.eTot->text().trimmed(), "970,59");
    return int(mrCancel);
  });
}

}  // namespace
