// test-label: db
// Writing a rental contract: the contract, guarantors and tenants, the
// receivable with its rents, one transfer payable per owner, the events of
// every instalment, the earliest start kept in \ini\Bonific.ini, the
// restructure of the active rental, and a failure that keeps nothing.
#include <QFile>
#include <QTextStream>

#include "foundation/ini/ini.h"
#include "realestate/contracts/geracao_contrato_locacao.h"
#include "realestate/registers/tests/banco_imoveis.h"

namespace {

QDate Dl(int d, int m, int a) { return QDate(a, m, d); }

class GeracaoLocacaoTeste : public BancoImoveis {
protected:
  void SetUp() override {
    BancoImoveis::SetUp();
    if (HasFatalFailure()) return;
    Preparar("update imovel set taxadm = 10, prialu = 50 where cod = 1;"
             "insert into forimo (codimo, codfor, pordir) values (1, 7, 60), (1, 8, 40);"
             "insert into cliente (cod, fan) values (3, 'Caio'), (4, 'Dora')");
  }

  // Property 1 rented from 05/03/2025 at 1,000 a month, base, due and
  // transfer day 5: no pro rata; Ana 70 % and Beto 30 %, guarantor Caio.
  static DadosContratoLocacao Locacao(int n = 3) {
    DadosContratoLocacao d;
    d.codImo = 1;
    d.datAss = d.datCon = Dl(5, 3, 2025);
    d.datDurAdi = d.datVenCon = Dl(4, 3, 2026);
    d.diaBas = d.diaVenPar = d.diaVenPro = 5;
    d.praAdi = d.durCon = n;
    d.valPar = Decimal(1000);
    d.porMulCon = Decimal(10);
    d.codCat = 7;
    d.pen = QStringLiteral("RG do fiador");
    d.locatarios = {{1, Decimal(70)}, {2, Decimal(30)}};
    d.fiadores = {3, 0};
    return d;
  }

  QString Linhas(const QString& sql) { return Texto(QStringLiteral("select string_agg(t, ' ') from (%1) q(t)").arg(sql)); }
  QString Bonific() { return LerValorIni(pasta->Arquivo("ini/Bonific.ini"), "Data", "data"); }
  int LinhasGravadas() {
    return Contar("select (select count(*) from contrato) + (select count(*) from receber) + (select count(*) from "
                  "pagar) + (select count(*) from parrec) + (select count(*) from parpag) + (select count(*) from "
                  "movevefin) + (select count(*) from concli) + (select count(*) from confia)");
  }
};

TEST_F(GeracaoLocacaoTeste, ContratoReceberRepassesEEventos) {
  DadosContratoLocacao d = Locacao();
  d.temCaucao = true;
  d.valCau = Decimal(2000);
  d.codCor = 5;
  d.chavePlaCon = 21;
  const ContratoLocacaoGravado g = GerarContratoLocacao(d);

  EXPECT_EQ(Texto(QStringLiteral("select tipcon || ':' || numcon || ':' || ativo || ':' || sit || ':' || "
                                 "to_char(datinc, 'DD/MM/YYYY') || ':' || praadi || ':' || valpar::float8 || ':' || "
                                 "taxadm::float8 || ':' || valcau::float8 || ':' || to_char(datlancau, 'DD/MM/YYYY') "
                                 "|| ':' || codcor || ':' || calpro || ':' || pen from contrato where cod = %1")
                    .arg(g.cod)),
            QStringLiteral("4:%1:1:0:16/06/2026:3:1000:10:2000:05/03/2025:5:2:RG do fiador").arg(g.cod));
  EXPECT_EQ(Texto("select string_agg(codfia::text, ' ') from confia"), "3");
  EXPECT_EQ(Linhas("select codcli || '=' || pordir::float8 from concli order by codcli"), "1=70 2=30");
  EXPECT_EQ(Texto(QStringLiteral("select doc || ':' || codmov || ':' || tipcodmov || ':' || codcli || ':' || codcat || "
                                 "':' || pag || ':' || to_char(datemi, 'DD/MM/YYYY') from receber where cod = %1")
                      .arg(g.codRec)),
            QStringLiteral("%1:%1:102:1:7:0:05/03/2025").arg(g.cod));
  EXPECT_EQ(Linhas("select trim(numpar) || '@' || to_char(datven, 'DD/MM/YYYY') || '=' || vlrpag::float8 "
                   "from parrec order by cod"),
            "1@05/03/2025=1000 2@05/04/2025=1000 3@05/05/2025=1000");
  ASSERT_EQ(g.codPag.size(), 2);
  EXPECT_EQ(Linhas("select codfor || ':' || doc || ':' || tipcodmov || ':' || codcat from pagar order by cod"),
            QStringLiteral("7:%1:102:7 8:%1:102:7").arg(g.cod));
  // The first transfer keeps the owner's part of half the first rent.
  EXPECT_EQ(Linhas("select p.codfor || '/' || trim(pp.numpar) || '=' || pp.vlrpag::float8 from parpag pp "
                   "join pagar p on p.cod = pp.codpag order by pp.cod"),
            "7/1=270 8/1=180 7/2=540 8/2=360 7/3=540 8/3=360");
  EXPECT_EQ(Linhas("select e.tipmov || ':' || e.codevefin || '=' || e.valeve::float8 from movevefin e "
                   "join parpag pp on pp.cod = e.codmov and e.tipmov = 6 where pp.codpag = (select min(cod) from pagar) "
                   "and trim(pp.numpar) = '1' order by e.cod"),
            "6:10=600 6:26=-270 6:25=-60");
  EXPECT_EQ(Texto("select moteve from movevefin where codevefin = 26"), "Pagamento de Angariação do primeiro repasse");
  EXPECT_EQ(Contar("select count(*) from movevefin where tipmov = 5 and codevefin = 10 and moteve = 'Evento Automatico'"),
            3);
  EXPECT_EQ(Texto(QStringLiteral("select codplacon || ':' || val::float8 || ':' || to_char(dat, 'DD/MM/YYYY') "
                                 "from movplaco where tipmov = 3 and codmov = %1").arg(g.codRec)),
            "21:3000:05/03/2025");
  EXPECT_EQ(Texto("select to_char(datprialu, 'DD/MM/YYYY') from imovel where cod = 1"), "16/06/2026");
  EXPECT_EQ(Bonific(), "05/03/2025");
  EXPECT_EQ((QFile(pasta->Arquivo("ini/Bonific.ini")).permissions() & (QFile::ReadOther | QFile::WriteOther)).toInt(), 0);

  // While the rental holds, the property takes no other contract.
  EXPECT_THROW(GerarContratoLocacao(Locacao(1)), tMeuErroMeu);
  EXPECT_EQ(Contar("select count(*) from contrato"), 1);
  // Once it ended, the property was rented before: no brokerage is kept.
  Preparar("update contrato set teraut = 1");
  GerarContratoLocacao(Locacao(1));
  EXPECT_EQ(Contar("select count(*) from movevefin where codevefin = 26"), 2);
}

TEST_F(GeracaoLocacaoTeste, SemTaxaNaoHaRepasse) {
  Preparar("update imovel set taxadm = 0 where cod = 1");
  const ContratoLocacaoGravado g = GerarContratoLocacao(Locacao());
  EXPECT_TRUE(g.codPag.isEmpty());
  EXPECT_EQ(Contar("select (select count(*) from pagar) + (select count(*) from parpag) + "
                   "(select count(*) from movevefin where tipmov = 6)"),
            0);
}

// A failure at the fifth owner instalment keeps nothing: no contract, no
// money rows, the property's first rental date and the file untouched.
TEST_F(GeracaoLocacaoTeste, FalhaNoQuintoRepasseNadaFica) {
  Executar("create sequence falha_parpag");
  Executar("create function falhar_parpag() returns trigger language plpgsql as $$ begin "
           "if nextval('falha_parpag') = 5 then raise exception 'falha forçada'; end if; return new; end $$");
  Executar("create trigger falhar_parpag before insert on parpag for each row execute function falhar_parpag()");
  EXPECT_THROW(GerarContratoLocacao(Locacao()), std::exception);
  EXPECT_EQ(LinhasGravadas(), 0);
  EXPECT_TRUE(Valor("select datprialu from imovel where cod = 1").isNull());
  EXPECT_FALSE(QFile::exists(pasta->Arquivo("ini/Bonific.ini")));
}

TEST_F(GeracaoLocacaoTeste, BonificGuardaOInicioMaisAntigo) {
  struct Caso {
    const char* guardado;  // nullptr: no file
    const char* esperado;
  };
  const Caso casos[] = {{nullptr, "05/03/2025"}, {"", "05/03/2025"}, {"xx/yy", "05/03/2025"},
                        {"10/04/2025", "05/03/2025"}, {"01/01/2020", "01/01/2020"}};
  for (const Caso& c : casos) {
    Preparar("update contrato set teraut = 1");  // the earlier rental ended
    QFile::remove(pasta->Arquivo("ini/Bonific.ini"));
    if (c.guardado) GravarValorIni(pasta->Arquivo("ini/Bonific.ini"), "Data", "data", c.guardado);
    GerarContratoLocacao(Locacao(1));
    EXPECT_EQ(Bonific(), c.esperado) << (c.guardado ? c.guardado : "(sem arquivo)");
  }
}

// The restructure adds the new period to the property's active rental: its
// rents numbered on after the receivable's last one, and each owner's
// transfers, computed as for a new contract but without the first-rent
// brokerage, added to that owner's payable under the same numbers; the
// tenants stay as they were.
TEST_F(GeracaoLocacaoTeste, ReestruturarAcrescentaAoReceberDoContratoAtivo) {
  DadosContratoLocacao d = Locacao(2);
  d.insCon = false;
  EXPECT_THROW(GerarContratoLocacao(d), ErroAditamentoLocacao);
  EXPECT_EQ(LinhasGravadas(), 0);

  const ContratoLocacaoGravado novo = GerarContratoLocacao(Locacao(1));
  d.datAss = d.datCon = Dl(5, 3, 2026);
  d.valPar = Decimal(1100);
  d.fiadores = {4};
  const ContratoLocacaoGravado g = GerarContratoLocacao(d);
  EXPECT_EQ(g.cod, novo.cod);
  EXPECT_EQ(g.codRec, novo.codRec);
  EXPECT_EQ(g.codPag, novo.codPag);
  EXPECT_EQ(Linhas("select trim(numpar) || '@' || to_char(datven, 'DD/MM/YYYY') || '=' || vlrpag::float8 "
                   "from parrec order by cod"),
            "1@05/03/2025=1000 2@05/03/2026=1100 3@05/04/2026=1100");
  // Rent 1,100 less the 10 % fee, shared 60/40: no brokerage this time.
  EXPECT_EQ(Linhas("select p.codfor || '/' || trim(pp.numpar) || '@' || to_char(pp.datven, 'DD/MM/YYYY') || '=' || "
                   "pp.vlrpag::float8 from parpag pp join pagar p on p.cod = pp.codpag order by pp.cod"),
            "7/1@05/03/2025=270 8/1@05/03/2025=180 7/2@05/03/2026=594 8/2@05/03/2026=396 "
            "7/3@05/04/2026=594 8/3@05/04/2026=396");
  EXPECT_EQ(Linhas("select trim(pp.numpar) || ':' || e.codevefin || '=' || e.valeve::float8 from movevefin e "
                   "join parpag pp on pp.cod = e.codmov and e.tipmov = 6 join pagar p on p.cod = pp.codpag "
                   "where p.codfor = 7 and trim(pp.numpar) <> '1' order by e.cod"),
            "2:10=660 2:25=-66 3:10=660 3:25=-66");
  EXPECT_EQ(Contar("select count(*) from movevefin where codevefin = 26"), 2);  // the first period's only
  EXPECT_EQ(Contar("select count(*) from pagar"), 2);
  EXPECT_EQ(Texto("select string_agg(codfia::text, ' ') from confia"), "4");
  EXPECT_EQ(Contar("select count(*) from concli"), 2);
  EXPECT_EQ(Texto(QStringLiteral("select valpar::float8 from contrato where cod = %1").arg(g.cod)), "1100");

  // A second restructure goes on from 3, past a stray non-numbered row.
  Preparar(QStringLiteral("insert into parrec (codrec, numpar, vlrpag, pag) values (%1, 'X1', 0, 0)").arg(g.codRec));
  d.praAdi = d.durCon = 1;
  d.datAss = d.datCon = Dl(5, 3, 2027);
  GerarContratoLocacao(d);
  EXPECT_EQ(Linhas("select string_agg(trim(numpar), ',' order by cod) from parrec union all "
                   "select string_agg(trim(numpar), ',' order by cod) from parpag"),
            "1,2,3,X1,4 1,1,2,2,3,3,4,4");

  Preparar("delete from receber");
  EXPECT_THROW(GerarContratoLocacao(d), ErroAditamentoLocacao);
}

}  // namespace
