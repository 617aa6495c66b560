// test-label: db
// Writing a sale contract: its plan lines, the receivable's instalments
// numbered and dated as the slips and the receivables register read them,
// the part-owned property charged to its owner, and a failure that keeps
// nothing of the contract.
#include "realestate/contracts/geracao_contrato_venda.h"
#include "realestate/registers/tests/banco_imoveis.h"

namespace {

QDate D(int d, int m, int a) { return QDate(a, m, d); }

class GeracaoContratoTeste : public BancoImoveis {
protected:
  void SetUp() override {
    BancoImoveis::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into cliente (cod, fan) values (3, 'Caio'), (4, 'Dono do Loteamento');"
             "insert into imovel (cod, desimo, tipadm, valimo, porcom, codlot) values "
             "(3, 'Lote 3', 0, 200000, 30, 12), (4, 'Lote 4', 0, 200000, 30, 12), (5, 'Lote 5', 1, 200000, 30, 13), "
             "(6, 'Lote 6', 0, 200000, 30, 14);"
             "insert into cliimo (codimo, codcli, pordir) values (3, 2, 100), (12, 4, 100), (13, 3, 100)");
  }

  // A full sale of property 1 to Ana (60 %) and Beto (40 %), broker 5 at 5 %.
  static DadosContratoVenda Venda() {
    DadosContratoVenda d;
    d.codImo = 1;
    d.datInc = D(16, 6, 2026);
    d.valImo = Decimal(250000);
    d.porImo = Decimal(100);
    d.valPorImo = Decimal(250000);
    d.codCat = 7;
    d.codCenCus = 8;
    d.compradores = {{1, Decimal(60)}, {2, Decimal(40)}};
    d.corretores = {{5, Decimal(5)}, {0, Decimal()}};
    return d;
  }

  int Contratos() { return Texto("select count(*) from contrato").toInt(); }
  QString Parcelas(long long codRec) {
    return Texto(QStringLiteral("select string_agg(trim(numpar) || '@' || to_char(datven, 'DD/MM/YYYY') || '=' || "
                                "vlrpag::float8, ' ' order by cod) from parrec where codrec = %1")
                     .arg(codRec));
  }
};

TEST_F(GeracaoContratoTeste, EntradasUmaLinhaPorUnidadeUmMesAparte) {
  DadosContratoVenda d = Venda();
  d.entradas = {{2, Decimal(1000), D(16, 6, 2026), QStringLiteral("sinal")}, {1, Decimal(500), D(15, 8, 2026), {}}};
  d.chavePlaCon = 21;
  const ContratoVendaGerado g = GerarContratoVenda(d);

  EXPECT_EQ(Texto(QStringLiteral("select tipcon || ':' || numcon || ':' || nument || ':' || valent || ':' || ativo "
                                 "|| ':' || codusucad from contrato where cod = %1").arg(g.cod)),
            QStringLiteral("1:%1:3:833.3333:1:2").arg(g.cod));
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(trim(numpar) || '@' || to_char(datpar, 'DD/MM/YYYY') || '=' || "
                                 "valpar::float8 || coalesce('/' || obsparent, ''), ' ' order by cod) "
                                 "from parcon where codcon = %1").arg(g.cod)),
            "E01@16/06/2026=1000/sinal E02@16/07/2026=1000/sinal E03@15/08/2026=500");
  EXPECT_EQ(Parcelas(g.codRec), "E01@16/06/2026=1000 E02@16/07/2026=1000 E03@15/08/2026=500");
  EXPECT_EQ(Texto(QStringLiteral("select doc || ':' || codmov || ':' || tipcodmov || ':' || codcli || ':' || codcat "
                                 "|| ':' || pag || ':' || to_char(datemi, 'DD/MM/YYYY') from receber where cod = %1")
                      .arg(g.codRec)),
            QStringLiteral("%1:%1:101:1:7:0:16/06/2026").arg(g.cod));
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(codcli || '=' || pordir::float8 || '/' || ativo, ' ' order by codcli) "
                                 "from concli where codcon = %1").arg(g.cod)),
            "1=60/1 2=40/1");
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(codcom || '=' || porcom::float8, ' ') from comvenimo "
                                 "where codcon = %1").arg(g.cod)),
            "5=5");
  EXPECT_EQ(Texto(QStringLiteral("select codplacon || ':' || codcencus || ':' || val::float8 || ':' || "
                                 "to_char(dat, 'DD/MM/YYYY') from movplaco where tipmov = 3 and codmov = %1")
                    .arg(g.codRec)),
            "21:8:2500:16/06/2026");
}

// Groups numbered on across groups, each counted from its own first date,
// a day the month lacks becoming its last; balloons keep their row's place.
TEST_F(GeracaoContratoTeste, GruposEBaloes) {
  DadosContratoVenda d = Venda();
  d.grupos = {{12, Decimal::LerSimples(u"1000.005").value(), D(31, 1, 2028), 1}, {0, Decimal(), QDate(), 1},
              {24, Decimal(800), D(10, 3, 2029), 2}};
  d.baloes = {{Decimal(5000), D(1, 12, 2028), QStringLiteral("13º")}, {Decimal(), QDate(), {}},
              {Decimal(3000), D(1, 12, 2029), {}}};
  d.mesBas = 1;
  const ContratoVendaGerado g = GerarContratoVenda(d);

  const QStringList p = Parcelas(g.codRec).split(u' ');
  ASSERT_EQ(p.size(), 12 + 24 + 2);
  const std::vector<std::pair<int, const char*>> casos = {
      {0, "01@31/01/2028=1000.01"}, {1, "02@29/02/2028=1000.01"}, {2, "03@31/03/2028=1000.01"},
      {3, "04@30/04/2028=1000.01"}, {11, "12@31/12/2028=1000.01"}, {12, "13@10/03/2029=800"},
      {13, "14@10/05/2029=800"}, {35, "36@10/01/2033=800"}, {36, "B01@01/12/2028=5000"}, {37, "B03@01/12/2029=3000"}};
  for (const auto& [i, esperado] : casos) EXPECT_EQ(p[i], QString::fromUtf8(esperado)) << i;
  EXPECT_EQ(Texto(QStringLiteral("select numpre || ':' || valpre::float8 || ':' || to_char(datvenpri, 'DD/MM/YYYY') "
                                 "|| ':' || mesbas || ':' || anorea from contrato where cod = %1").arg(g.cod)),
            "12:1000.005:31/01/2028:1:2028");
}

TEST_F(GeracaoContratoTeste, NumeroDigitadoEPlanoLongoNumaSoTransacao) {
  DadosContratoVenda d = Venda();
  d.numero = 12000042;
  d.grupos = {{250, Decimal(100), D(10, 7, 2026), 1}};
  const ContratoVendaGerado g = GerarContratoVenda(d);
  EXPECT_EQ(g.cod, 12000042);
  EXPECT_EQ(Texto(QStringLiteral("select count(*) from parrec where codrec = %1").arg(g.codRec)), "250");
  EXPECT_EQ(Texto(QStringLiteral("select trim(numpar) from parrec where codrec = %1 order by cod desc limit 1")
                      .arg(g.codRec)),
            "250");
  EXPECT_EQ(Texto("select numcon from contrato where cod = 12000042"), "12000042");
}

// A property the firm owns in part (30 % of 200,000): the firm's share is
// charged once, today, to the owner or else to the development's customer.
TEST_F(GeracaoContratoTeste, ImovelDeParteDaFirma) {
  struct Caso {
    int codImo;
    const char* receber;   // tipcodmov:codcli
    const char* compradores;
  };
  const std::vector<Caso> casos = {
      {3, "103:2", "2=100"},   // its own owner
      {5, "103:3", "3=100"},   // administration type 1: the development's row is the owner
      {4, "104:4", "1=60 2=40"},  // no owner: the development's customer
  };
  for (const Caso& c : casos) {
    DadosContratoVenda d = Venda();
    d.codImo = c.codImo;
    d.porImo = Decimal(30);
    d.valPorImo = Decimal(60000);
    d.totFinanciando = Decimal::LerSimples(u"60000.004").value();
    d.entradas = {{1, Decimal(60000), D(16, 6, 2026), {}}};
    d.chavePlaCon = 21;
    const ContratoVendaGerado g = GerarContratoVenda(d);
    EXPECT_EQ(Texto(QStringLiteral("select tipcon || ':' || valimo::float8 || ':' || porcom::float8 || ':' || "
                                   "to_char(datinc, 'DD/MM/YYYY') from contrato where cod = %1").arg(g.cod)),
              "11:60000:30:16/06/2026") << c.codImo;
    EXPECT_EQ(Texto(QStringLiteral("select tipcodmov || ':' || codcli from receber where cod = %1").arg(g.codRec)),
              QString::fromLatin1(c.receber)) << c.codImo;
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(codcli || '=' || pordir::float8, ' ' order by codcli) "
                                   "from concli where codcon = %1").arg(g.cod)),
              QString::fromLatin1(c.compradores)) << c.codImo;
    EXPECT_EQ(Parcelas(g.codRec), "1@16/06/2026=60000") << c.codImo;
    EXPECT_EQ(Texto(QStringLiteral("select e.codevefin || ':' || e.valeve::float8 || '|' || m.val::float8 || ':' || "
                                   "to_char(m.dat, 'DD/MM/YYYY') from parrec p join movevefin e on e.tipmov = 5 "
                                   "and e.codmov = p.cod join movplaco m on m.tipmov = 3 and m.codmov = p.codrec "
                                   "where p.codrec = %1").arg(g.codRec)),
              "30:60000|60000:16/06/2026") << c.codImo;
  }
}

// Refused or failed writings keep no row of the contract.
TEST_F(GeracaoContratoTeste, FalhaNaoGuardaNada) {
  // The database refuses the contract's 10th instalment.
  Preparar("alter table parrec add constraint parcela_dez_recusada check (trim(numpar) <> '10')");
  struct Caso {
    const char* nome;
    int codImo;
    const char* mensagem;
  };
  const std::vector<Caso> casos = {
      {"10ª parcela recusada pelo banco", 1, "parcela_dez_recusada"},
      {"parte da firma sem proprietário", 6, "Imóvel sem proprietário"},
  };
  for (const Caso& c : casos) {
    DadosContratoVenda d = Venda();
    d.codImo = c.codImo;
    d.porImo = Decimal(30);
    d.entradas = {{2, Decimal(1000), D(16, 6, 2026), {}}};
    d.grupos = {{12, Decimal(100), D(10, 7, 2026), 1}};
    try {
      GerarContratoVenda(d);
      ADD_FAILURE() << c.nome;
    } catch (const std::exception& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.mensagem))) << c.nome << e.what();
    }
    EXPECT_EQ(Texto("select (select count(*) from contrato)::text || (select count(*) from parcon) || "
                    "(select count(*) from concli) || (select count(*) from comvenimo) || "
                    "(select count(*) from receber) || (select count(*) from parrec) || "
                    "(select count(*) from movevefin) || (select count(*) from movplaco)"),
              "00000000") << c.nome;
  }
}

}  // namespace
