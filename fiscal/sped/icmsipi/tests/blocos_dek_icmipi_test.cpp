// test-label: db
// Blocks D, E and K of the ICMS/IPI file, each over a small fixture that
// shows what it decides: the CT-e registers, the settlement's arithmetic and
// sums, and the stock at the period's end.
#include <gtest/gtest.h>

#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"
#include "fiscal/sped/icmsipi/selecao_efd_icmipi.h"
#include "fiscal/sped/icmsipi/somas_blocoe_icmipi.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/modulos_teste.h"

namespace {

ParametrosEfdIcmIpi PeriodoDek(const QDate& inicio, const QDate& fim, int atividade = 1) {
  ParametrosEfdIcmIpi p;
  p.inicio = inicio, p.fim = fim, p.atividade = atividade;
  p.codReceita = "046-2";
  return p;
}

QStringList LinhasDek(const EstadoEfdIcmIpi& e) {
  QStringList l = QString::fromLatin1(e.arquivo.Conteudo()).split(QStringLiteral("\r\n"));
  l.removeLast();
  return l;
}

class BlocosDekEfd : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2017, 3, 1), QTime(9, 0)); });
    CodEstoqueAtual = 1;
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    CodEstoqueAtual = 0;
    BancoTeste::TearDown();
  }
  void Dados(const char* sql) {
    for (const QString& comando : QString::fromUtf8(sql).split(QStringLiteral(";\n")))
      if (!comando.trimmed().isEmpty()) Executar(comando);
  }
  QStringList BlocoD(const ParametrosEfdIcmIpi& p) {
    EstadoEfdIcmIpi e;
    e.ufEmpresa = "PR", e.cnpjEmpresa = "12345678000195";
    SelecaoEfdIcmIpi s(p.inicio, p.fim);
    BlocoDIcmIpi(e, p, s);
    return LinhasDek(e);
  }
  QStringList BlocoK(const ParametrosEfdIcmIpi& p) {
    EstadoEfdIcmIpi e;
    SelecaoEfdIcmIpi s(p.inicio, p.fim);
    BlocoKIcmIpi(e, p, s);
    return LinhasDek(e);
  }
};

// ---- block D ---------------------------------------------------------------

// A carrier's CT-e of two items at one rate (an entry, key stored), an own
// CT-e issued to a customer (an exit, key rebuilt) with an item without ICMS.
const char kCtesDek[] = R"SQL(
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, uf, codpai, datemi, datsai, valbru, valdes,
                    chaace)
  values (1, 500, 'T', '57', '1', 1, 12, 'Transportadora', '66.777.888/0001-81', 'SP', 1058, '2017-01-25',
          '2017-01-26', 250.004, -3, '35170166777888000181570010000005001000005006'),
         (2, 77, 'P', '57', '2', 0, 5, 'Cliente', '11.222.333/0001-81', 'PR', 1058, '2017-01-27', null, 90, 2, null);
insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, cfo, qua, valven, codorimer) values
  (1, 1, 500, 50, 'Frete', 'SV', '1352', 1, 150, 0), (2, 1, 500, 51, 'Pedágio', 'SV', '1352', 2, 50, 0),
  (3, 2, 77, 50, 'Frete', 'SV', '5352', 1, 80, 0), (4, 2, 77, 52, 'Seguro', 'SV', '5352', 1, 10, 0);
insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) values
  (1, 1, 150, '100', 12, 18, 0), (2, 1, 100, '100', 12, 12, 0), (3, 1, 80, '50', 12, 4.8, 20)
)SQL";

TEST_F(BlocosDekEfd, UmD100PorCteEUmD190PorGrupo) {
  Dados(kCtesDek);
  const QStringList l = BlocoD(PeriodoDek(QDate(2017, 1, 1), QDate(2017, 1, 31)));
  const QStringList esperado{
      "|D001|0|",
      // an own CT-e issued to a customer: an exit, its key from the company's state and CNPJ, and the
      // ICMS over its items with an ICMS row; VL_SERV counts the uninsured item too
      "|D100|1|0|11222333000181|57|08|2||77|41170112345678000195570020000000771000000775|27012017||0||90,00|2,00|1|"
      "90,00|40,00|4,80||||||",
      "|D190|020|5352|12,00|80,00|40,00|4,80|0,00||",
      // the carrier's: an entry, its stored key, a negative discount as 0,00, two items at one rate in one D190
      "|D100|0|1|66777888000181|57|08|1||500|35170166777888000181570010000005001000005006|25012017|26012017|0|"
      "|250,00|0,00|1|250,00|250,00|30,00||||||",
      "|D190|000|1352|12,00|250,00|250,00|30,00|0,00||",
      "|D990|6|"};
  EXPECT_EQ(l, esperado) << l.join('\n').toStdString();
}

TEST_F(BlocosDekEfd, SemCteSoAbreEFecha) {
  EXPECT_EQ(BlocoD(PeriodoDek(QDate(2017, 1, 1), QDate(2017, 1, 31))), (QStringList{"|D001|1|", "|D990|2|"}));
  // Before 2017 the layout has no towns of origin and destination.
  Dados(kCtesDek);
  Executar("update notfis set datemi = datemi - interval '1 year'");
  const QStringList l = BlocoD(PeriodoDek(QDate(2016, 1, 1), QDate(2016, 1, 31)));
  ASSERT_EQ(l.size(), 6);
  EXPECT_EQ(l[1].count(u'|'), 24) << l[1].toStdString();
}

// ---- block E ---------------------------------------------------------------

struct CasoBlocoE {
  const char* nome;
  int atividade;
  Decimal debitos, entradas, credito190, ipiDebitos, ipiCreditos;
  QStringList esperado;
};

TEST(BlocoEEfd, ApuracaoPelasSomas) {
  const std::vector<CasoBlocoE> casos{
      {"credor: the balance carried, nothing to pay", 1, Decimal(1000), Decimal(1200), Decimal(), Decimal(),
       Decimal(),
       {"|E001|0|", "|E100|01022017|28022017|",
        "|E110|1000,00|0,00|0,00|0,00|1200,00|0,00|0,00|0,00|0,00|0|0,00|0,00|200,00|0,00|",
        "|E116|000|0,00|12042017|046-2|||||022017|", "|E990|5|"}},
      {"devedor: the two credits add up", 1, Decimal(1500), Decimal(300), Decimal(300), Decimal(), Decimal(),
       {"|E001|0|", "|E100|01022017|28022017|",
        "|E110|1500,00|0,00|0,00|0,00|600,00|0,00|0,00|0,00|0,00|900,00|0,00|900,00|0,00|0,00|",
        "|E116|000|900,00|12042017|046-2|||||022017|", "|E990|5|"}},
      {"industrial, IPI only on exits", 0, Decimal(), Decimal(), Decimal(), Decimal(45), Decimal(),
       {"|E001|0|", "|E100|01022017|28022017|",
        "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
        "|E116|000|0,00|12042017|046-2|||||022017|", "|E500|1|01022017|28022017|",
        "|E520|0,00|45,00|0,00|0,00|0,00|0,00|45,00|", "|E990|7|"}},
      {"industrial, IPI credit above the debit", 0, Decimal(), Decimal(), Decimal(), Decimal(10), Decimal(25),
       {"|E001|0|", "|E100|01022017|28022017|",
        "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
        "|E116|000|0,00|12042017|046-2|||||022017|", "|E500|1|01022017|28022017|",
        "|E520|0,00|10,00|25,00|0,00|0,00|15,00|0,00|", "|E990|7|"}},
  };
  for (const CasoBlocoE& c : casos) {
    SCOPED_TRACE(c.nome);
    EstadoEfdIcmIpi e;
    e.vValCre190 = c.credito190;
    SomasBlocoE s;
    s.debitosIcms = c.debitos, s.creditosEntradas = c.entradas, s.debitosIpi = c.ipiDebitos,
    s.creditosIpi = c.ipiCreditos;
    EscreverBlocoE(e, PeriodoDek(QDate(2017, 2, 1), QDate(2017, 2, 28), c.atividade), s);
    EXPECT_EQ(LinhasDek(e), c.esperado) << LinhasDek(e).join('\n').toStdString();
  }
}

// An NF-e and an NFC-e of one number, a cancelled exit, an NF-e entry with
// IPI, a paper-note entry, and an exit with IPI, amounts with a third decimal.
const char kSomasDek[] = R"SQL(
insert into notfis (c, cod, proter, mod, ser, ent, datemi, sitnfe) values
  (1, 100, 'P', '55', '1', 0, '2017-01-05', 3), (2, 100, 'P', '65', '1', 0, '2017-01-06', 3),
  (3, 101, 'P', '55', '1', 0, '2017-01-07', 5), (4, 900, 'T', '55', '1', 1, '2017-01-08', 0),
  (5, 102, 'P', '55', '1', 0, '2017-02-01', 3), (6, 901, 'T', '01', '1', 1, '2017-01-09', 0);
insert into itenotfi (cod, cnotfis, codnotfis, codmer, cfo, qua, valven) values
  (1, 1, 100, 10, '5102', 1, 100), (2, 2, 100, 10, '5102', 1, 50), (3, 3, 101, 10, '5102', 1, 100),
  (4, 4, 900, 10, '1102', 1, 200), (5, 1, 100, 11, '5102', 1, 33.333), (6, 5, 102, 10, '5102', 1, 10),
  (7, 6, 901, 10, '1102', 1, 50);
insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) values
  (1, 1, 100, '100', 18, 18, 0), (2, 1, 50, '100', 18, 9, 0), (3, 1, 100, '100', 18, 18, 0),
  (4, 1, 200, '100', 12, 24, 0), (4, 2, 200, '100', 5, 10, 50), (5, 2, 33.333, '100', 10, 3.333, 50),
  (6, 1, 10, '100', 18, 1.8, 0), (7, 1, 50, '100', 12, 6, 0)
)SQL";

TEST_F(BlocosDekEfd, SomasPorDocumentoEPeriodo) {
  Dados(kSomasDek);
  const SomasBlocoE s = LerSomasBlocoE(QDate(2017, 1, 1), QDate(2017, 1, 31), true);
  // 18 of the NF-e and 9 of the NFC-e, each once; not the cancelled one, not February's.
  EXPECT_EQ(s.debitosIcms, Decimal(27));
  // The paper note's 6; the NF-e entry's 24 comes through block C's groups.
  EXPECT_EQ(s.creditosEntradas, Decimal(6));
  ASSERT_EQ(s.ipiPorCfop.size(), 2u);
  EXPECT_EQ(s.ipiPorCfop[0].cfop, "1102");
  EXPECT_EQ(s.ipiPorCfop[0].ipi, Decimal(10));
  EXPECT_EQ(s.ipiPorCfop[1].cfop, "5102");
  EXPECT_EQ(s.ipiPorCfop[1].base, *Decimal::LerSimples(u"33.33"));
  EXPECT_EQ(s.ipiPorCfop[1].ipi, *Decimal::LerSimples(u"3.33"));
  EXPECT_EQ(s.debitosIpi, *Decimal::LerSimples(u"3.33"));
  EXPECT_EQ(s.creditosIpi, Decimal(10));
  EstadoEfdIcmIpi e;
  BlocoE(e, PeriodoDek(QDate(2017, 1, 1), QDate(2017, 1, 31), 0));
  const QStringList l = LinhasDek(e);
  EXPECT_TRUE(l.contains("|E510|1102|49|200,00|200,00|10,00|")) << l.join('\n').toStdString();
  EXPECT_TRUE(l.contains("|E510|5102|99|33,33|33,33|3,33|")) << l.join('\n').toStdString();
  EXPECT_TRUE(l.contains("|E520|0,00|3,33|10,00|0,00|0,00|6,67|0,00|")) << l.join('\n').toStdString();
}

// ---- block K ---------------------------------------------------------------

// Supplier entries of January: 1 of section type 0 with a stock of 100 and
// 30 bought and 4 sold after the month, 2 of type 2 (outside the stock), 3
// of type 1 without a stock row, 4 of type 0 with a production transfer in
// the month and another after it.  5 is only sold.
const char kEstoqueDek[] = R"SQL(
insert into secmer (cod, secmer, tip) values (1, 'Revenda', 0), (2, 'Serviço', 2), (3, 'Matéria-prima', 1);
insert into mercador (cod, codsecmer, codbar) values (1, 1, 'A'), (2, 2, 'B'), (3, 3, 'C'), (4, 1, 'D'), (5, 1, 'E');
insert into iteest (codest, codmer, estest, estatu) values (1, 1, 100, 100), (1, 4, 12.5, 12.5), (1, 5, 9, 9),
  (2, 3, 40, 40);
insert into notfis (c, cod, proter, mod, ser, ent, datemi) values
  (1, 10, 'T', '55', '1', 1, '2017-01-10'), (2, 11, 'P', '55', '1', 0, '2017-01-11');
insert into itenotfi (cod, cnotfis, codnotfis, codmer, cfo, qua, valven) values
  (1, 1, 10, 1, '1102', 1, 1), (2, 1, 10, 2, '1102', 1, 1), (3, 1, 10, 3, '1102', 1, 1), (4, 1, 10, 4, '1102', 1, 1),
  (5, 2, 11, 5, '5102', 1, 1), (6, 1, 10, 1, '1102', 2, 1);
insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri)
  select cod, 1, 1, '100', 18, 0.18, 0 from itenotfi;
insert into forneced (cod, raz) values (1, 'Fornecedor');
insert into pedent (cod, dat, codfor, codcat) values (1, '2017-02-10', 1, 1);
insert into itepeden (codped, codmer, qua, val) values (1, 1, 30, 1);
insert into cliente (cod, raz) values (1, 'Cliente');
insert into pedsai (cod, dat, codcli, codcat) values (1, '2017-02-15', 1, 1);
insert into itepedsa (codped, codmer, quaven, valven) values (1, 1, 4, 1);
insert into opepro (cod, opepro, tip) values (1, 'Montagem', 0);
insert into transfer (cod, dat, codetades) values (1, '2017-01-20', 1), (2, '2017-02-05', 1), (3, '2017-01-25', 1);
insert into itetra (codtra, codmer, qua, val) values (1, 4, 6, 1), (1, 4, 1.5, 1), (2, 4, 99, 1), (3, 4, 2, 1)
)SQL";

// The transfers count only for a company with the production module: with
// it switched off they are not read, though their rows are still there.
TEST_F(BlocosDekEfd, EstoqueNoFimDoPeriodoEProduzidos) {
  Dados(kEstoqueDek);
  const QStringList estoque{"|K001|0|", "|K100|01012017|31012017|",
                            // 100 - 30 bought + 4 sold after the month
                            "|K200|31012017|1|74|0||",
                            // no stock row at the company's location: from 0
                            "|K200|31012017|3|0|0||",
                            "|K200|31012017|4|12,5|0||"};
  const struct {
    bool producao;
    QStringList fim;
  } casos[] = {// the first transfer of the month, its two rows summed
               {true, {"|K230||||4|7,5|", "|K990|7|"}},
               {false, {"|K990|6|"}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.producao);
    ModulosTeste modulos;
    modulos->Producao = c.producao;
    const QStringList l = BlocoK(PeriodoDek(QDate(2017, 1, 1), QDate(2017, 1, 31)));
    EXPECT_EQ(l, estoque + c.fim) << l.join('\n').toStdString();
  }
}

TEST_F(BlocosDekEfd, MesSemEntradasDeTerceiros) {
  Dados(kEstoqueDek);
  Executar("update notfis set proter = 'P'");
  EXPECT_EQ(BlocoK(PeriodoDek(QDate(2017, 1, 1), QDate(2017, 1, 31))),
            (QStringList{"|K001|0|", "|K100|01012017|31012017|", "|K990|3|"}));
}

}  // namespace
