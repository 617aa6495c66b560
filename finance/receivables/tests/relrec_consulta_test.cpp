// test-label: db
// The receivables list's query on a real database: which instalments each
// filter keeps, the values it binds, the refused date ranges and the
// question before a long query.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <functional>

#include "finance/receivables/relrec_consulta.h"
#include "finance/receivables/tests/banco_receber.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "business/sql_meu.h"

namespace {

class RelRecConsultaTeste : public BancoReceber {
protected:
  void SetUp() override {
    BancoReceber::SetUp();
    if (HasFatalFailure()) return;
    // Customers 12 and 15 with one open instalment each (100 and 200);
    // instalment 122 of customer 12 postponed to 20/06/2026.
    Preparar("insert into cliente (cod, raz, ativo) values (12, 'Doze', 1), (15, 'Quinze', 1), (16, 'Dezesseis', 1);"
             "insert into receber (cod, codcli, doc, datemi, datlan, codcat, obs, tipcodmov) values "
             "(12, 12, 'D12', '2026-05-01', '2026-05-01', 1, 'Venda 50% a prazo', 101),"
             "(15, 15, 'D15', '2026-05-02', '2026-05-02', 2, 'outra', 102),"
             "(16, 16, 'D16', '2026-05-03', '2026-05-03', 1, 'Venda 50X a prazo', null);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, datpro) values "
             "(121, 12, '1', '2026-06-01', 100, 0, 0, null),"
             "(122, 12, '2', '2026-06-05', 100.0005, 0, 0, '2026-06-20'),"
             "(151, 15, '1', '2026-06-02', 200, 0, 0, null),"
             "(161, 16, '1', '2026-06-02', 300, 0, 0, null)");
  }

  static FiltrosRelRec Abertas() {
    FiltrosRelRec f;
    f.situacao = SituacaoRelRec::AReceber;
    return f;
  }

  // The instalment codes the query returns, sorted.
  QList<int> Parcelas(const ConsultaRelRec& c) {
    EXPECT_TRUE(c.Valida()) << c.erroTexto.toStdString();
    Consulta q;
    q.SetConnection(Conexao);
    PrepararConsultaRelRec(q, c.linhas, c.valores);
    q.Open();
    QList<int> cods;
    for (q.First(); !q.Eof(); q.Next()) cods << q.FieldByName(QStringLiteral("cod"))->AsInteger();
    std::sort(cods.begin(), cods.end());
    return cods;
  }
  QList<int> Parcelas(const FiltrosRelRec& f) { return Parcelas(MontarConsultaRelRec(f)); }
};

TEST_F(RelRecConsultaTeste, SemSituacaoNadaAcontece) {
  const ConsultaRelRec c = MontarConsultaRelRec(FiltrosRelRec{});
  EXPECT_TRUE(c.parar);
  EXPECT_TRUE(c.linhas.isEmpty());
  EXPECT_TRUE(c.erroTitulo.isEmpty());
}

TEST_F(RelRecConsultaTeste, TabelaDeFiltros) {
  struct Caso {
    const char* nome;
    std::function<void(FiltrosRelRec&)> ajuste;
    QList<int> esperado;
  };
  const std::vector<Caso> casos = {
      {"abertas, pag vazio conta como aberta", [](FiltrosRelRec&) {}, {101, 102, 121, 122, 151, 161}},
      {"todas", [](FiltrosRelRec& f) { f.situacao = SituacaoRelRec::Todas; }, {101, 102, 103, 121, 122, 151, 161}},
      {"recebidas", [](FiltrosRelRec& f) { f.situacao = SituacaoRelRec::Recebidas; }, {103}},
      {"clientes com virgula final", [](FiltrosRelRec& f) { f.codCli = QStringLiteral("12,15,"); }, {121, 122, 151}},
      {"valor exato", [](FiltrosRelRec& f) { f.valIni = QStringLiteral("100"); }, {101, 121, 122}},
      {"faixa de valor",
       [](FiltrosRelRec& f) {
         f.valIni = QStringLiteral("100");
         f.valFin = QStringLiteral("200");
       },
       {101, 102, 121, 122, 151}},
      {"loteamento", [](FiltrosRelRec& f) { f.lot = true; }, {121, 122}},
      {"locacao", [](FiltrosRelRec& f) { f.loc = true; }, {151}},
      {"loteamento e locacao",
       [](FiltrosRelRec& f) {
         f.lot = true;
         f.loc = true;
       },
       {101, 102, 121, 122, 151, 161}},
      {"forma real so com recebidas", [](FiltrosRelRec& f) { f.tpoPgt = QStringLiteral("3"); },
       {101, 102, 121, 122, 151, 161}},
      {"forma real com todas",
       [](FiltrosRelRec& f) {
         f.situacao = SituacaoRelRec::Todas;
         f.tpoPgt = QStringLiteral("3");
       },
       {101, 102, 103, 121, 122, 151, 161}},
      {"forma real com recebidas",
       [](FiltrosRelRec& f) {
         f.situacao = SituacaoRelRec::Recebidas;
         f.tpoPgt = QStringLiteral("2");
       },
       {}},
      {"documento injetado", [](FiltrosRelRec& f) { f.doc = QStringLiteral("x' or '1'='1"); }, {}},
      {"documento", [](FiltrosRelRec& f) { f.doc = QStringLiteral("D15"); }, {151}},
      {"categoria", [](FiltrosRelRec& f) { f.codCat = QStringLiteral("2"); }, {151}},
      {"categorias permitidas", [](FiltrosRelRec& f) { f.categoriasPermitidas = QStringLiteral("2,3"); }, {151}},
      {"obs com porcento literal", [](FiltrosRelRec& f) { f.obs = QStringLiteral("50%"); }, {121, 122}},
      {"obs sublinhado literal", [](FiltrosRelRec& f) { f.obs = QStringLiteral("50_"); }, {}},
      {"vencimento",
       [](FiltrosRelRec& f) {
         f.datIniVct = QStringLiteral("01/06/2026");
         f.datFinVct = QStringLiteral("02/06/2026");
       },
       {121, 151, 161}},
      {"vencimento prorrogado",
       [](FiltrosRelRec& f) {
         f.datIniVct = QStringLiteral("15/06/2026");
         f.datFinVct = QStringLiteral("25/06/2026");
         f.datPro = true;
       },
       {122}},
      {"emissao",
       [](FiltrosRelRec& f) {
         f.datIniEmi = QStringLiteral("02/05/2026");
         f.datFinEmi = QStringLiteral("03/05/2026");
       },
       {151, 161}},
      {"tem boleto", [](FiltrosRelRec& f) { f.temBlo = TresViasRelRec::Sim; }, {101}},
      {"sem cobrador", [](FiltrosRelRec& f) { f.semCobrador = true; }, {101, 102, 121, 122, 151, 161}},
  };
  for (const Caso& caso : casos) {
    FiltrosRelRec f = Abertas();
    caso.ajuste(f);
    EXPECT_EQ(Parcelas(f), caso.esperado) << caso.nome;
  }
}

TEST_F(RelRecConsultaTeste, ValoresEClienteAjustados) {
  FiltrosRelRec f = Abertas();
  f.codCli = QStringLiteral("12,15,");
  f.codCid = QStringLiteral("3, 4");
  f.valIni = QStringLiteral("100");
  ConsultaRelRec c = MontarConsultaRelRec(f);
  EXPECT_EQ(c.codCliAjustado, QStringLiteral("12,15"));
  EXPECT_EQ(c.codCidAjustado, QStringLiteral("34"));
  EXPECT_TRUE(c.valores.contains(QStringLiteral("99.9990")));
  EXPECT_TRUE(c.valores.contains(QStringLiteral("100.0010")));
  f.valFin = QStringLiteral("200");
  c = MontarConsultaRelRec(f);
  EXPECT_TRUE(c.valores.contains(QStringLiteral("200.0010")));
  EXPECT_EQ(c.linhas.last(), QStringLiteral("order by receber.codcli"));
}

TEST_F(RelRecConsultaTeste, ProrrogacaoNaoGravaNada) {
  FiltrosRelRec f = Abertas();
  f.datPro = true;
  f.datIniVct = QStringLiteral("01/06/2026");
  f.datFinVct = QStringLiteral("30/06/2026");
  EXPECT_EQ(Parcelas(f), (QList<int>{121, 122, 151, 161}));
  EXPECT_EQ(InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from parrec where datpro is not null")), 0, 0), 1);
}

TEST_F(RelRecConsultaTeste, FaixasDeDataInvalidas) {
  struct Caso {
    std::function<void(FiltrosRelRec&)> ajuste;
    const char* texto;
  };
  const std::vector<Caso> casos = {
      {[](FiltrosRelRec& f) { f.datIniVct = QStringLiteral("01/06/2026"); },
       "Data de Vencimento, inicial ou final, incorretas"},
      {[](FiltrosRelRec& f) { f.datIniPgt = QStringLiteral("31/02/2026"); },
       "Data de Recebimento, inicial ou final, incorretas"},
      {[](FiltrosRelRec& f) {
         f.datIniEmiBlo = QStringLiteral("01/06/2026");
         f.datFinEmiBlo = QStringLiteral("xx");
       },
       "Data de Emissão do Boleto, inicial ou final, incorretas"},
      {[](FiltrosRelRec& f) { f.datIniEmi = QStringLiteral("01/06/2026"); },
       "Data de Emissão, inicial ou final, incorretas"},
      {[](FiltrosRelRec& f) { f.datIniLan = QStringLiteral("01/06/2026"); },
       "Data de Lançamento, inicial ou final, incorretas"},
  };
  for (const Caso& caso : casos) {
    FiltrosRelRec f = Abertas();
    caso.ajuste(f);
    const ConsultaRelRec c = MontarConsultaRelRec(f);
    EXPECT_EQ(c.erroTitulo, QStringLiteral("Data inválida"));
    EXPECT_EQ(c.erroTexto, QString::fromUtf8(caso.texto));
    EXPECT_FALSE(c.Valida());
  }
  // An issue range with an invalid start is no filter at all.
  FiltrosRelRec f = Abertas();
  f.datIniEmi = QStringLiteral("  /  /    ");
  EXPECT_TRUE(MontarConsultaRelRec(f).Valida());
}

TEST_F(RelRecConsultaTeste, PerguntaDeConsultaDemorada) {
  struct Caso {
    SituacaoRelRec situacao;
    std::function<void(FiltrosRelRec&)> ajuste;
    bool pergunta;
  };
  const std::vector<Caso> casos = {
      {SituacaoRelRec::AReceber, [](FiltrosRelRec&) {}, false},
      {SituacaoRelRec::Todas, [](FiltrosRelRec&) {}, true},
      {SituacaoRelRec::Recebidas, [](FiltrosRelRec&) {}, true},
      {SituacaoRelRec::Todas, [](FiltrosRelRec& f) { f.codCli = QStringLiteral("1"); }, false},
      {SituacaoRelRec::Todas, [](FiltrosRelRec& f) { f.codCid = QStringLiteral("5"); }, false},
      {SituacaoRelRec::Todas, [](FiltrosRelRec& f) { f.valIni = QStringLiteral("5"); }, false},
      {SituacaoRelRec::Todas, [](FiltrosRelRec& f) { f.obs = QStringLiteral("a"); }, false},
      {SituacaoRelRec::Todas, [](FiltrosRelRec& f) { f.codCat = QStringLiteral("1"); }, true},
  };
  for (const Caso& caso : casos) {
    FiltrosRelRec f;
    f.situacao = caso.situacao;
    caso.ajuste(f);
    EXPECT_EQ(MontarConsultaRelRec(f).perguntarDemora, caso.pergunta);
  }
}

TEST_F(RelRecConsultaTeste, TextoLiteralParaOGerenciador) {
  FiltrosRelRec f = Abertas();
  f.doc = QStringLiteral("x' or '1'='1");
  f.codCli = QStringLiteral("12,15");
  const QString texto = TextoLiteralRelRec(MontarConsultaRelRec(f));
  EXPECT_TRUE(texto.contains(QStringLiteral("AND receber.doc = 'x'' or ''1''=''1'"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("AND receber.codcli = any('{\"12\",\"15\"}'::int[])")))
      << texto.toStdString();
  // The text runs as it is and finds what the bound query finds.
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL = QStringList{texto};
  q.Open();
  EXPECT_TRUE(q.IsEmpty());
}

}  // namespace
