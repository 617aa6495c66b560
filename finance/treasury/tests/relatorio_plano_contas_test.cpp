// test-label: db
// The chart-of-accounts report's gathering: allocations spread over the
// instalments that pass, the period columns, the opening balance, the walks
// up the cost-centre and account trees, cheques, requisitions and the
// roll-up to the parent accounts.
#include <gtest/gtest.h>

#include <functional>

#include "finance/treasury/planocontas/relatorio_plano_contas.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"

namespace {

class GatheringPlanoContas : public RelatoriosTesouraria {
protected:
  void SetUp() override {
    RelatoriosTesouraria::SetUp();
    if (HasFatalFailure()) return;
    // A payable of 1 000.00 in 500 + 100 difference and 400, allocated 700
    // to A and 300 to B; a receivable of 500.00 allocated to C.
    Preparar(
        "insert into placon (cod, codseq, placon, codplacon, ativo) values (1, '1', 'Despesas', null, 1), "
        "(2, '1.01', 'Aluguel', 1, 1), (3, '1.02', 'Energia', 1, 1), (4, '2', 'Receitas', null, 1), "
        "(5, '2.01', 'Vendas', 4, 1), (6, '9', 'Antiga', null, 0);"
        "insert into cencus (cod, cencus, codcencus) values (1, 'Administração', null), (2, 'Compras', 1), "
        "(3, 'Loja', null);"
        "insert into forneced (cod, fan) values (1, 'Papelaria Sol');"
        "insert into cliente (cod, fan) values (1, 'Cliente Lua');"
        "insert into pagar (cod, codfor, doc, datemi, codcat) values (10, 1, 'NF 10', '2026-03-05', 1);"
        "insert into parpag (cod, codpag, numpar, vlrpag, vlrdif, datven, pag, datpag) values "
        "(101, 10, '1', 500, 100, '2026-03-10', 1, '2026-03-10'), (102, 10, '2', 400, 0, '2026-04-10', 0, null);"
        "insert into movplaco (codmov, tipmov, codplacon, codcencus, val) values (10, 2, 2, 2, 700), (10, 2, 3, 3, 300);"
        "insert into receber (cod, codcli, doc, datemi, codcat) values (20, 1, 'R 20', '2026-03-06', 1);"
        "insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) values (201, 20, '1', 500, '2026-03-15', 0);"
        "insert into movplaco (codmov, tipmov, codplacon, codcencus, val) values (20, 3, 5, 1, 500)");
  }

  static Decimal Valor(const ResultadoPlanoContas& r, const QString& codSeq) {
    Decimal soma;
    for (const LinhaPlanoContas& l : r.linhas)
      if (l.codSeq == codSeq) soma += l.val;
    return soma;
  }
  static const LinhaPlanoContas* Linha(const ResultadoPlanoContas& r, const QString& codSeq) {
    for (const LinhaPlanoContas& l : r.linhas)
      if (l.codSeq == codSeq) return &l;
    return nullptr;
  }
};

Decimal D(const char* t) { return *Decimal::Ler(QString::fromLatin1(t)); }

struct CasoValores {
  const char* nome;
  std::function<void(FiltrosPlanoContas&)> filtrar;
  const char* aluguel;   // 1.01
  const char* energia;   // 1.02
  const char* vendas;    // 2.01
};

TEST_F(GatheringPlanoContas, ValoresPorContaNosExemplos) {
  const CasoValores casos[] = {
      // Only the first instalment (600 of 1 000, its difference counted in
      // both) falls due in March: 60 % of each allocation.
      {"so a primeira parcela", [](FiltrosPlanoContas& f) { f.vencimentoIni = "01/03/2026", f.vencimentoFim = "31/03/2026"; },
       "-420", "-180", "500"},
      {"tudo", [](FiltrosPlanoContas&) {}, "-700", "-300", "500"},
      {"fornecedor nao deixa receber", [](FiltrosPlanoContas& f) { f.fornecedores = "1"; }, "-700", "-300", "0"},
      {"fornecedor invalido nao filtra", [](FiltrosPlanoContas& f) { f.fornecedores = "x"; }, "-700", "-300", "500"},
      {"pendentes", [](FiltrosPlanoContas& f) { f.situacao = SituacaoPlanoContas::Pendente; }, "-280", "-120", "500"},
      {"quitadas", [](FiltrosPlanoContas& f) { f.situacao = SituacaoPlanoContas::Quitada; }, "-420", "-180", "0"},
      {"categoria sem movimento", [](FiltrosPlanoContas& f) { f.categorias = "2"; }, "0", "0", "0"},
      {"emissao de marco", [](FiltrosPlanoContas& f) { f.emissaoIni = "06/03/2026", f.emissaoFim = "31/03/2026"; },
       "0", "0", "500"},
  };
  for (const CasoValores& c : casos) {
    SCOPED_TRACE(c.nome);
    FiltrosPlanoContas f;
    c.filtrar(f);
    ResultadoPlanoContas r;
    ASSERT_TRUE(ExecutarPlanoContas(f, r));
    EXPECT_EQ(Valor(r, "1.01"), D(c.aluguel));
    EXPECT_EQ(Valor(r, "1.02"), D(c.energia));
    EXPECT_EQ(Valor(r, "2.01"), D(c.vendas));
    EXPECT_EQ(r.somDes, D(c.aluguel) + D(c.energia));
    EXPECT_EQ(r.somRec, D(c.vendas));
  }
}

// Settled with an advance: the instalment never counts; with the
// real-estate modules it also leaves its header's total.
TEST_F(GatheringPlanoContas, ParcelaDeAdiantamentoFicaFora) {
  Exec("update parpag set codforpag = 7 where cod = 102");
  for (bool imobiliario : {false, true}) {
    SCOPED_TRACE(imobiliario);
    FiltrosPlanoContas f;
    f.imobiliario = imobiliario;
    ResultadoPlanoContas r;
    ASSERT_TRUE(ExecutarPlanoContas(f, r));
    EXPECT_EQ(Valor(r, "1.01"), imobiliario ? D("-700") : D("-420"));
    EXPECT_EQ(Valor(r, "1.02"), imobiliario ? D("-300") : D("-180"));
  }
}

TEST_F(GatheringPlanoContas, ContaExcluidaApareceComZero) {
  FiltrosPlanoContas f;
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  const LinhaPlanoContas* antiga = Linha(r, "9");
  ASSERT_NE(antiga, nullptr);
  EXPECT_EQ(antiga->val, Decimal());
  EXPECT_EQ(antiga->plaCon, "Antiga");
}

TEST_F(GatheringPlanoContas, DetalhadoUmaLinhaPorAlocacaoEParcela) {
  FiltrosPlanoContas f;
  f.detalhado = true;
  f.verContas = true;
  Exec("insert into cc (cod, cc) values (4, '111-1')");
  Exec("insert into lancc (cod, codcc, vlr) values (50, 4, 600)");
  Exec("update parpag set codlancc = 50 where cod = 101");
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  ASSERT_EQ(r.linhas.size(), 5u);
  const LinhaPlanoContas& l = r.linhas[0];
  EXPECT_EQ(l.codPag, 10);
  EXPECT_EQ(l.numPar, "1");
  EXPECT_EQ(l.doc, "NF 10");
  EXPECT_EQ(l.forn, "Papelaria Sol");
  EXPECT_EQ(l.tipDoc, " Pagar");
  EXPECT_EQ(l.cenCus, "Compras");
  EXPECT_EQ(l.val, D("-420"));
  EXPECT_EQ(l.pag, 1);
  EXPECT_EQ(r.linhas[4].tipDoc, " Receber");
  // Only the paid instalment has a bank account.
  ASSERT_EQ(r.totConta.size(), 1u);
  EXPECT_EQ(r.totConta[0].chave, "4");
  EXPECT_EQ(r.totConta[0].valPag, D("-600"));
  // Centres in the order first met, payables and receivables with their signs.
  ASSERT_EQ(r.totCentro.size(), 3u);
  EXPECT_EQ(r.totCentro[0].chave, "Compras");
  EXPECT_EQ(r.totCentro[0].valRec, D("-700"));
  EXPECT_EQ(r.totCentro[2].chave, "Administração");
  EXPECT_EQ(r.totCentro[2].valRec, D("500"));
}

TEST_F(GatheringPlanoContas, SemODireitoNaoHaTotalPorConta) {
  Exec("insert into cc (cod, cc) values (4, '111-1')");
  Exec("insert into lancc (cod, codcc, vlr) values (50, 4, 600)");
  Exec("update parpag set codlancc = 50 where cod = 101");
  FiltrosPlanoContas f;
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  EXPECT_TRUE(r.totConta.empty());
}

TEST_F(GatheringPlanoContas, SaldoAnteriorAteAVespera) {
  Preparar(
      "insert into pagar (cod, codfor, datemi) values (11, 1, '2026-04-02');"
      "insert into parpag (cod, codpag, numpar, vlrpag, datven, pag) values (111, 11, '1', 50, '2026-04-30', 0);"
      "insert into movplaco (codmov, tipmov, codplacon, val) values (11, 2, 2, 50)");
  FiltrosPlanoContas f;
  f.saldoAnterior = true;
  f.emissaoIni = "01/04/2026";
  f.emissaoFim = "30/04/2026";
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  EXPECT_EQ(r.salAnt, D("-500"));
  EXPECT_EQ(Valor(r, "1.01"), D("-50"));
  EXPECT_EQ(r.somDes, D("-50"));
}

// Nothing lies before a period without a start.
TEST_F(GatheringPlanoContas, SaldoAnteriorSemPeriodoEZero) {
  FiltrosPlanoContas f;
  f.saldoAnterior = true;
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  EXPECT_EQ(r.salAnt, Decimal());
  EXPECT_EQ(Valor(r, "1.01"), D("-700"));
}

TEST_F(GatheringPlanoContas, SaldoAnteriorComDuasDatasRecusa) {
  FiltrosPlanoContas f;
  f.saldoAnterior = true;
  f.emissaoIni = "01/03/2026";
  f.vencimentoIni = "01/03/2026";
  dialogos.EsperarMensagem("Informação incoerente", 1);
  ResultadoPlanoContas r;
  EXPECT_FALSE(ExecutarPlanoContas(f, r));
  EXPECT_TRUE(r.linhas.empty());
}

TEST_F(GatheringPlanoContas, SaldoAnteriorCancelaResumoMensal) {
  FiltrosPlanoContas f;
  f.saldoAnterior = true;
  f.resumoMensal = true;
  f.emissaoIni = "01/03/2026";
  f.emissaoFim = "31/03/2026";
  dialogos.EsperarMensagem("Resumo mensal cancelado", 1);
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  EXPECT_FALSE(f.resumoMensal);
  EXPECT_TRUE(r.colunas.isEmpty());
}

struct CasoColunas {
  const char* nome;
  bool mensal;
  const char *ini, *fim;
  QStringList colunas;
  bool cancela;
};

TEST_F(GatheringPlanoContas, ColunasDePeriodo) {
  const CasoColunas casos[] = {
      {"tres meses", true, "31/01/2026", "01/03/2026", {"Ano012026", "Ano022026", "Ano032026"}, false},
      {"sem intervalo", true, "", "", {}, true},
      {"anual", false, "01/12/2025", "01/03/2026", {"Ano2025", "Ano2026"}, false},
      {"anual sem intervalo", false, "", "", {}, false},
  };
  for (const CasoColunas& c : casos) {
    SCOPED_TRACE(c.nome);
    FiltrosPlanoContas f;
    (c.mensal ? f.resumoMensal : f.resumoAnual) = true;
    f.emissaoIni = c.ini;
    f.emissaoFim = c.fim;
    if (c.cancela) dialogos.EsperarMensagem("Resumo mensal cancelado", 1);
    ResultadoPlanoContas r;
    ASSERT_TRUE(ExecutarPlanoContas(f, r));
    EXPECT_EQ(r.colunas, c.colunas);
    EXPECT_EQ(f.resumoMensal, c.mensal && !c.cancela);
  }
}

// The period column follows the payment date when a payment range is
// given; a value without that date reaches no column, yet its row.
TEST_F(GatheringPlanoContas, ValorNaColunaDaSuaData) {
  FiltrosPlanoContas f;
  f.resumoMensal = true;
  f.pagamentoIni = "01/03/2026";
  f.pagamentoFim = "30/04/2026";
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  ASSERT_EQ(r.colunas, (QStringList{"Ano032026", "Ano042026"}));
  const LinhaPlanoContas* a = Linha(r, "1.01");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->val, D("-700"));
  EXPECT_EQ(a->periodos[0], D("-420"));
  EXPECT_EQ(a->periodos[1], Decimal());
}

TEST_F(GatheringPlanoContas, CentroAbaixoDoDigitadoPassa) {
  FiltrosPlanoContas f;
  f.centroCusto = "1";
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  EXPECT_EQ(Valor(r, "1.01"), D("-700"));   // Compras lies under Administração
  EXPECT_EQ(Valor(r, "1.02"), Decimal());   // Loja does not
  EXPECT_EQ(Valor(r, "2.01"), D("500"));
}

TEST_F(GatheringPlanoContas, CentroDigitadoInexistenteRecusa) {
  FiltrosPlanoContas f;
  f.centroCusto = "77";
  dialogos.EsperarMensagem("Não foi informado o Centro de Custo corretamente", 1);
  ResultadoPlanoContas r;
  EXPECT_FALSE(ExecutarPlanoContas(f, r));
}

TEST_F(GatheringPlanoContas, CentroDaAlocacaoAusenteParaAReuniao) {
  Exec("update movplaco set codcencus = 99 where codmov = 10 and codplacon = 2");
  FiltrosPlanoContas f;
  f.centroCusto = "1";
  dialogos.EsperarMensagem("A conta a pagar 10 está com centro de custo incorreto", 1);
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  EXPECT_TRUE(r.erro);
  EXPECT_EQ(Valor(r, "2.01"), Decimal());   // the receivables were never gathered
}

TEST_F(GatheringPlanoContas, CentroEmLacoParaApos100Passos) {
  Preparar("insert into cencus (cod, cencus, codcencus) values (7, 'Laço A', 8), (8, 'Laço B', 7);"
           "update movplaco set codcencus = 7 where codmov = 10 and codplacon = 2");
  FiltrosPlanoContas f;
  f.centroCusto = "1";
  // Once per instalment of the payable.
  dialogos.EsperarMensagem("Erro no cadastro do centro de custo", 1).EsperarMensagem("Erro no cadastro do centro de custo", 1);
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  EXPECT_FALSE(r.erro);
  EXPECT_EQ(Valor(r, "1.01"), Decimal());
  EXPECT_EQ(Valor(r, "2.01"), D("500"));
}

TEST_F(GatheringPlanoContas, ContaAbaixoDaDigitadaPassa) {
  FiltrosPlanoContas f;
  f.codPlaCon = 1;
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  EXPECT_EQ(Valor(r, "1.01"), D("-700"));
  EXPECT_EQ(Valor(r, "1.02"), D("-300"));
  EXPECT_EQ(Valor(r, "2.01"), Decimal());
}

TEST_F(GatheringPlanoContas, ContaPaiDeSiMesmaAborta) {
  Preparar("insert into placon (cod, codseq, placon, codplacon) values (7, '3', 'Circular', 7);"
           "update movplaco set codplacon = 7 where codmov = 10 and codplacon = 3");
  FiltrosPlanoContas f;
  f.codPlaCon = 1;
  dialogos.EsperarMensagem("O Plano de Contas Circular está com o plano de contas pai incorreto", 1);
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  EXPECT_TRUE(r.abortado);
}

// Cheques of 300 and 700 paid the single instalment of a 1 000.00 payable.
TEST_F(GatheringPlanoContas, ChequesPelaParteDeCadaUm) {
  Preparar(
      "insert into cc (cod, cc) values (4, '111-1');"
      "insert into pagar (cod, codfor, doc, datemi) values (12, 1, 'NF 12', '2026-03-08');"
      "insert into parpag (cod, codpag, numpar, vlrpag, datven, pag, codforpag) values "
      "(121, 12, '1', 1000, '2026-03-20', 1, 1);"
      "insert into movplaco (codmov, tipmov, codplacon, codcencus, val) values (12, 2, 2, 1, 600), (12, 2, 3, 1, 400);"
      "insert into chemi (codcc, ch, vlr, con, datpre, datcon) values (4, '300', 300, 1, '2026-03-20', '2026-03-21'), "
      "(4, '700', 700, 0, '2026-03-25', null);"
      "insert into chxpag (codparpag, codcc, ch) values (121, 4, '300'), (121, 4, '700')");
  struct Caso {
    SituacaoPlanoContas situacao;
    const char *aluguel, *energia;
  } casos[] = {
      {SituacaoPlanoContas::Ambas, "-1300", "-700"},
      {SituacaoPlanoContas::Pendente, "-700", "-400"},   // plus the open instalment of payable 10
      {SituacaoPlanoContas::Quitada, "-600", "-300"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.situacao));
    FiltrosPlanoContas f;
    f.usarCheques = true;
    f.situacao = c.situacao;
    ResultadoPlanoContas r;
    ASSERT_TRUE(ExecutarPlanoContas(f, r));
    EXPECT_EQ(Valor(r, "1.01"), D(c.aluguel));
    EXPECT_EQ(Valor(r, "1.02"), D(c.energia));
  }
  // Cleared in a range that misses the 300 cheque: only payable 10's paid instalment.
  FiltrosPlanoContas f;
  f.usarCheques = true;
  f.situacao = SituacaoPlanoContas::Quitada;
  f.pagamentoIni = "22/03/2026";
  f.pagamentoFim = "31/03/2026";
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  EXPECT_EQ(Valor(r, "1.01"), Decimal());
}

TEST_F(GatheringPlanoContas, ChequeDeDuasParcelasDaLinhasN) {
  Preparar(
      "insert into cc (cod, cc) values (4, '111-1');"
      "update parpag set pag = 1, codforpag = 1 where codpag = 10;"
      "insert into chemi (codcc, ch, vlr, con, datpre) values (4, '55', 1000, 0, '2026-03-20');"
      "insert into chxpag (codparpag, codcc, ch) values (101, 4, '55'), (102, 4, '55')");
  FiltrosPlanoContas f;
  f.usarCheques = true;
  f.detalhado = true;
  f.docCheque = true;
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  int linhasCheque = 0;
  for (const LinhaPlanoContas& l : r.linhas) {
    if (l.codPag != 10) continue;
    ++linhasCheque;
    EXPECT_EQ(l.numPar, "N");
    EXPECT_EQ(l.doc, "4-55");
    EXPECT_EQ(l.datVen, QDate(2026, 3, 20));
  }
  EXPECT_EQ(linhasCheque, 4);   // two instalments × two allocations
  EXPECT_EQ(Valor(r, "1.01"), D("-700"));
  EXPECT_EQ(r.somDes, D("-1000"));
}

TEST_F(GatheringPlanoContas, RequisicoesPorContaDeItem) {
  Preparar(
      "insert into reqmat (cod, entsai, dat, codplacon, codcencus) values (1, 'S', '2026-03-12', 3, 3), "
      "(2, 'E', '2026-03-13', 3, 3), (3, 'S', '2026-03-14', 3, null), (4, 'X', '2026-03-14', 3, 3);"
      "insert into itereqma (codreqmat, codmer, qua, val, codplacon) values (1, 1, 2, 10, 2), (1, 2, 1, 5, 5), "
      "(2, 1, 3, 4, null), (2, 2, 1, 1, null), (3, 1, 1, 100, null), (4, 1, 1, 100, null)");
  FiltrosPlanoContas f;
  f.detalhado = true;
  f.requisicaoIni = "01/03/2026";
  f.requisicaoFim = "31/03/2026";
  f.emissaoIni = "01/01/2030";   // leave the payables and receivables out
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  ASSERT_EQ(r.linhas.size(), 3u);
  EXPECT_EQ(r.linhas[0].codSeq, "1.01");
  EXPECT_EQ(r.linhas[0].val, D("-20"));
  EXPECT_EQ(r.linhas[1].codSeq, "2.01");
  EXPECT_EQ(r.linhas[1].val, D("-5"));
  EXPECT_EQ(r.linhas[2].codSeq, "1.02");   // the entry's own account with every item
  EXPECT_EQ(r.linhas[2].val, D("13"));
  EXPECT_EQ(r.linhas[2].tipDoc, "Req. Materiais");
  EXPECT_EQ(r.linhas[2].forn, "Requisição de Materiais");
  EXPECT_EQ(r.linhas[2].codReqMat, 2);
  EXPECT_EQ(r.linhas[2].cenCus, "Loja");
  EXPECT_EQ(r.somDes, D("-12"));
  EXPECT_EQ(r.nomCodPlaCon, "CodPlaConReqMat");
}

TEST_F(GatheringPlanoContas, RolagemPelaArvore) {
  Preparar("insert into placon (cod, codseq, placon, codplacon) values (8, '1.01.001', 'Sala', 2), "
           "(9, '5.01', 'Perdida', 55);"
           "insert into movplaco (codmov, tipmov, codplacon, val) values (10, 2, 8, 0)");
  Exec("update movplaco set val = 350 where codmov = 10 and codplacon = 8");
  Exec("update movplaco set val = 350 where codmov = 10 and codplacon = 2");
  Exec("update movplaco set codplacon = 9 where codmov = 10 and codplacon = 3");
  FiltrosPlanoContas f;
  f.resumoMensal = true;
  f.emissaoIni = "01/03/2026";
  f.emissaoFim = "30/04/2026";
  ResultadoPlanoContas r;
  ASSERT_TRUE(ExecutarPlanoContas(f, r));
  ASSERT_TRUE(PreencheNivel(r));
  const LinhaPlanoContas* topo = Linha(r, "1");
  const LinhaPlanoContas* a = Linha(r, "1.01");
  const LinhaPlanoContas* sala = Linha(r, "1.01.001");
  const LinhaPlanoContas* perdida = Linha(r, "5.01");
  ASSERT_TRUE(topo && a && sala && perdida);
  EXPECT_EQ(sala->niv, 3);
  EXPECT_EQ(a->niv, 2);
  EXPECT_EQ(topo->niv, 1);
  EXPECT_EQ(a->val, D("-700"));
  EXPECT_EQ(topo->val, D("-700"));
  EXPECT_EQ(topo->periodos, (QList<Decimal>{D("-700"), Decimal()}));
  EXPECT_EQ(perdida->niv, 0);
  EXPECT_EQ(perdida->val, D("-300"));
}

}  // namespace
