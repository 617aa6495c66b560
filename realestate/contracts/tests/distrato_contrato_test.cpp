// test-label: db
// Rescinding a contract: the proportional rent of the period in course, the
// instalments left out detached with their owner instalments, the slips
// told, the fines, the refund payable and its supplier, and a failure that
// keeps nothing.
#include "realestate/contracts/distrato_contrato.h"
#include "realestate/contracts/geracao_contrato_locacao.h"
#include "realestate/contracts/tests/banco_contratos.h"

namespace {

QDate Dia(int d, int m, int a) { return QDate(a, m, d); }

class DistratoTeste : public BancoContratos {
protected:
  // The rescission of contrato with the instalments numbered in devidas
  // still owed.
  DadosDistrato Distrato(int contrato, const QDate& data, const QStringList& devidas = {}) {
    DadosDistrato d;
    d.CodCon = contrato;
    d.CodCli = 15;
    d.CgcCli = QStringLiteral("123.456.789-09");
    d.fan = QStringLiteral("Clara");
    d.Data = data;
    d.Motivo = QStringLiteral("Mudança");
    const ListaDistrato lista = LerParcelasDistrato(contrato);
    d.Parcelas = lista.Abertas;
    d.ParcelasPagas = lista.Pagas;
    for (ParcelaDistrato& p : d.Parcelas) p.Sel = devidas.contains(p.NumPar);
    return d;
  }
  static QStringList Numeros(int de, int ate) {
    QStringList n;
    for (int i = de; i <= ate; ++i) n << QString::number(i);
    return n;
  }
  int Contar(const QString& sql) { return Texto(sql).toInt(); }
};

// 20 days into the period of instalment 6: its rent and the owner's events
// are cut to 20/30, due on the rescission date; 7..12 leave both documents
// and come back when negated again.
TEST_F(DistratoTeste, LocacaoProporcionalEDesligamento) {
  Locacao(100, 12);
  const int dis = DistratarContrato(Distrato(100, Dia(30, 10, 2025), Numeros(1, 5)));
  ASSERT_GT(dis, 0);

  const int rec = ReceberDe(100), pag = PagarDe(100);
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(p.vlrpag || '@' || to_char(p.datven, 'DD/MM/YYYY') || ' ' || "
                                 "e.valeve || ' ' || e.moteve, ';') from parrec p join movevefin e on e.codmov = p.cod "
                                 "and e.tipmov = 5 where p.codrec = %1 and trim(p.numpar) = '6'").arg(rec)),
            "600.0000@30/10/2025 600.0000 Proporcinal");
  EXPECT_EQ(Texto(QStringLiteral("select p.vlrpag || ':' || string_agg(e.valeve || ' ' || e.moteve, ';' order by e.cod) "
                                 "from parpag p join movevefin e on e.codmov = p.cod and e.tipmov = 6 "
                                 "where p.codpag = %1 and trim(p.numpar) = '6' group by p.vlrpag").arg(pag)),
            "540.0000:600.0000 Proporcinal;-60.0000 Taxa Proporcinal");
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(trim(numpar), ' ' order by cod) from parrec where codrec = -%1").arg(rec)),
            "7 8 9 10 11 12");
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(trim(numpar), ' ' order by cod) from parpag where codpag = -%1").arg(pag)),
            "7 8 9 10 11 12");
  EXPECT_EQ(Texto(QStringLiteral("select tipcon || ':' || coddis || ':' || ativo from contrato where cod = 100")),
            QStringLiteral("2:%1:0").arg(dis));
  EXPECT_EQ(Texto(QStringLiteral("select to_char(dat, 'DD/MM/YYYY') || ':' || mot || ':' || valdev || ':' || "
                                 "numparpag || ':' || tipconant from distrato where cod = %1").arg(dis)),
            "30/10/2025:Mudança:0:0:4");
  EXPECT_EQ(Texto("select trim(tipmov) || ':' || codmov || ':' || trim(ope) from log"), "Contrato:100:Distrato");
  EXPECT_EQ(Contar("select count(*) from pagar where tipcodmov = 107"), 0);  // a rental refunds nothing

  Executar(QStringLiteral("update parrec set codrec = -codrec where codrec = -%1").arg(rec));
  Executar(QStringLiteral("update parpag set codpag = -codpag where codpag = -%1").arg(pag));
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from parrec where codrec = %1").arg(rec)), 12);
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from parpag where codpag = %1").arg(pag)), 12);
}

// A rental as the rental contract writes it (12 rents of 900.00 from
// 10/05/2025, owner 3's transfers less the 10 % fee): 20 days into the
// period of rent 6 it is prorated on both sides, rents 7-12 leave the
// receivable with their transfers.
TEST_F(DistratoTeste, LocacaoGravadaPeloContratoDeLocacao) {
  DadosContratoLocacao l;
  l.codImo = 1;
  l.datAss = l.datCon = Dia(10, 5, 2025);
  l.datDurAdi = l.datVenCon = Dia(9, 5, 2026);
  l.diaBas = l.diaVenPar = l.diaVenPro = 10;
  l.praAdi = l.durCon = 12;
  l.calPro = LocalProporcional::Fim;
  l.valPar = Decimal(900);
  l.locatarios = {{15, Decimal(100)}};
  const ContratoLocacaoGravado g = GerarContratoLocacao(l);
  ASSERT_EQ(g.codPag.size(), 1);
  const QString datVen6 =
      Texto(QStringLiteral("select to_char(datven, 'YYYY-MM-DD') from parrec where codrec = %1 and trim(numpar) = '6'")
                .arg(g.codRec));
  const QDate data = QDate::fromString(datVen6, Qt::ISODate).addMonths(-1).addDays(20);
  ASSERT_GT(DistratarContrato(Distrato(g.cod, data, Numeros(1, 5))), 0);

  EXPECT_EQ(Texto(QStringLiteral("select string_agg(trim(numpar), ' ' order by cod) from parrec where codrec = -%1")
                      .arg(g.codRec)),
            "7 8 9 10 11 12");
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(trim(numpar), ' ' order by cod) from parpag where codpag = -%1")
                      .arg(g.codPag[0])),
            "7 8 9 10 11 12");
  EXPECT_EQ(Texto(QStringLiteral("select vlrpag || '@' || (datven = '%2') from parrec where codrec = %1 "
                                 "and trim(numpar) = '6'").arg(g.codRec).arg(data.toString(Qt::ISODate))),
            "600.0000@true");
  EXPECT_EQ(Texto(QStringLiteral("select vlrpag = (select sum(valeve) from movevefin where codmov = p.cod and tipmov = 6) "
                                 "and vlrpag < 810 from parpag p where codpag = %1 and trim(numpar) = '6'")
                      .arg(g.codPag[0])),
            "true");
}

// No proportional instalment without the pro rata switch, on the period's
// first day, or before the period starts: the first instalment left out is
// detached like the others.
TEST_F(DistratoTeste, SemProporcionalTodasSaem) {
  const struct {
    const char* nome;
    int calPro;
    QDate data;
  } casos[] = {
      {"sem cálculo proporcional", 0, Dia(30, 10, 2025)},
      {"no início do período", 1, Dia(10, 10, 2025)},
      {"antes do início do período", 1, Dia(1, 9, 2025)},
  };
  int contrato = 300;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Locacao(++contrato, 12, c.calPro);
    ASSERT_GT(DistratarContrato(Distrato(contrato, c.data, Numeros(1, 5))), 0);
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(trim(numpar), ' ' order by cod) from parrec where codrec = -%1")
                        .arg(ReceberDe(contrato))),
              "6 7 8 9 10 11 12");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from movevefin e join parrec p on p.cod = e.codmov and e.tipmov = 5 "
                                    "where p.codrec = -%1 and e.valeve <> 900").arg(ReceberDe(contrato))),
              0);
  }
}

// A slip of a detached instalment is told to the slip log; the instalment
// keeps no slip number.
TEST_F(DistratoTeste, BoletoDaParcelaDesligadaRegistrado) {
  Locacao(100, 12, 0);
  Executar(QStringLiteral("update parrec set numblo = '00012345' where codrec = %1 and trim(numpar) = '8'")
               .arg(ReceberDe(100)));
  ASSERT_GT(DistratarContrato(Distrato(100, Dia(30, 10, 2025), Numeros(1, 5))), 0);
  EXPECT_EQ(Texto("select trim(numblo) || ':' || (obs like '%Distrato%') || ':' || (obs like '%Clara%') from bloalt"),
            "00012345:true:true");
  EXPECT_EQ(Texto(QStringLiteral("select coalesce(trim(numblo), '') from parrec where codrec = -%1 and trim(numpar) = '8'")
                      .arg(ReceberDe(100))),
            "");
}

// Fines follow the last numbered instalment, one a month from its due date;
// the first takes what the rounded shares leave.
TEST_F(DistratoTeste, MultasNumeradasEDatadas) {
  const struct {
    const char* valor;
    int parcelas;
    const char* esperado;
  } casos[] = {
      {"100", 3, "M13a@10/05/2026=33.34 M13b@10/06/2026=33.33 M13c@10/07/2026=33.33"},
      {"200", 3, "M13a@10/05/2026=66.66 M13b@10/06/2026=66.67 M13c@10/07/2026=66.67"},
      {"50", 1, "M13a@10/05/2026=50"},
      {"50", 0, ""},
  };
  int contrato = 400;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado);
    Locacao(++contrato, 12);
    DadosDistrato d = Distrato(contrato, Dia(16, 6, 2026), Numeros(1, 12));
    d.ComMulta = true;
    d.ValorMulta = *Decimal::LerSimples(QString::fromLatin1(c.valor));
    d.ParcelasMulta = c.parcelas;
    ASSERT_GT(DistratarContrato(d), 0);
    EXPECT_EQ(Texto(QStringLiteral("select coalesce(string_agg(trim(numpar) || '@' || to_char(datven, 'DD/MM/YYYY') || "
                                   "'=' || vlrpag::float8, ' ' order by cod), '') from parrec where codrec = %1 "
                                   "and obs = 'Multa Recisão de Contrato'").arg(ReceberDe(contrato))),
              QString::fromLatin1(c.esperado));
  }
}

// A sale's plan numbered "01".. and entries: the fine follows the last of
// them; with nothing left in the list the contract's own receivable takes it.
TEST_F(DistratoTeste, MultaSemParcelasAbertasVaiAoReceberDoContrato) {
  Venda(200, 3);
  Executar(QStringLiteral("update parrec set pag = 1 where codrec = %1").arg(ReceberDe(200)));
  DadosDistrato d = Distrato(200, Dia(16, 6, 2026));
  ASSERT_TRUE(d.Parcelas.isEmpty());
  EXPECT_EQ(d.ParcelasPagas, 3);
  d.ComMulta = true;
  d.ValorMulta = Decimal(300);
  d.ParcelasMulta = 2;
  ASSERT_GT(DistratarContrato(d), 0);
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(trim(numpar) || '=' || vlrpag::float8, ' ' order by cod) "
                                 "from parrec where codrec = %1 and obs like 'Multa%'").arg(ReceberDe(200))),
            "M4a=150 M4b=150");
}

// The refund goes to the supplier with the customer's document, or to one
// made from the customer (person type 4); a customer without document never
// matches a supplier without one.  Only sales and cessions refund.
TEST_F(DistratoTeste, RessarcimentoEFornecedor) {
  Preparar("insert into forneced (cod, fan, cgc) values (70, 'Clara Fornecedora', '123.456.789-09'), "
           "(71, 'Sem Documento', '')");
  const struct {
    const char* nome;
    int tipCon;
    const char* cgc;
    const char* valor;
    const char* pagar;   // fornecedor:value, "novo" for a new supplier, "" for none
  } casos[] = {
      {"venda, documento conhecido", 1, "123.456.789-09", "1500", "70:1500"},
      {"cessão, documento novo", 5, "98.765.432/0001-10", "700", "novo:700"},
      {"venda, cliente sem documento", 1, "", "100", "novo:100"},
      {"venda sem valor", 1, "123.456.789-09", "0", ""},
      {"locação com valor", 4, "123.456.789-09", "500", ""},
  };
  int contrato = 500;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Venda(++contrato, 2, c.tipCon);
    Executar(QStringLiteral("update cliente set cgc = '%1' where cod = 15").arg(QString::fromLatin1(c.cgc)));
    const int fornecedores = Contar("select count(*) from forneced");
    DadosDistrato d = Distrato(contrato, Dia(16, 6, 2026), {QStringLiteral("01"), QStringLiteral("02")});
    d.CgcCli = QString::fromLatin1(c.cgc);
    d.ValorRessarcir = *Decimal::LerSimples(QString::fromLatin1(c.valor));
    const int dis = DistratarContrato(d);
    ASSERT_GT(dis, 0);
    EXPECT_EQ(Texto(QStringLiteral("select valdev from distrato where cod = %1").arg(dis)), QString::fromLatin1(c.valor));
    const QString pagar = Texto(QStringLiteral(
        "select coalesce(max(case when f.cod > %2 then 'novo' else f.cod::text end || ':' || pp.vlrpag::float8), '') "
        "from pagar p join parpag pp on pp.codpag = p.cod join forneced f on f.cod = p.codfor "
        "where p.tipcodmov = 107 and p.codmov = %1 and trim(p.doc) = '%1' and trim(pp.numpar) = '01' "
        "and p.obs = 'Ressarcimento de Recisão Contratual' and p.datemi = '2026-06-16' and pp.datven = '2026-06-16'")
                                    .arg(dis)
                                    .arg(71));
    EXPECT_EQ(pagar, QString::fromLatin1(c.pagar));
    const bool novo = pagar.startsWith(QStringLiteral("novo"));
    EXPECT_EQ(Contar("select count(*) from forneced"), fornecedores + (novo ? 1 : 0));
    if (novo) {
      EXPECT_EQ(Texto("select f.fan || '/' || f.raz || '/' || coalesce(f.cgc, '') || '/' || f.ins || '/' || t.codtippes "
                      "from forneced f join tippesfor t on t.codfor = f.cod order by f.cod desc limit 1"),
                QStringLiteral("Clara/Clara/%1/RG-77/4").arg(QString::fromLatin1(c.cgc)));
    }
  }
}

// Documents of other origins that share the contract's number (a purchase
// payable, an order's receivable) are neither listed, prorated nor detached.
TEST_F(DistratoTeste, OutrasOrigensIntocadas) {
  Locacao(100, 12);
  Preparar("insert into receber (cod, codcli, codmov, tipcodmov) values (900, 15, 100, 1);"
           "insert into parrec (codrec, numpar, datven, vlrpag, pag) values (900, '6', '2025-11-10', 77, 0);"
           "insert into pagar (cod, codfor, codmov, tipcodmov) values (901, 3, 100, 1);"
           "insert into parpag (codpag, numpar, datven, vlrpag, pag) values (901, '6', '2025-11-10', 88, 0), "
           "(901, '7', '2025-12-10', 88, 0)");
  DadosDistrato d = Distrato(100, Dia(30, 10, 2025), Numeros(1, 5));
  EXPECT_EQ(d.Parcelas.size(), 12);
  ASSERT_GT(DistratarContrato(d), 0);
  EXPECT_EQ(ParcelasDe("parrec", "codrec", 900), "6@10/11/2025=77");
  EXPECT_EQ(ParcelasDe("parpag", "codpag", 901), "6@10/11/2025=88 7@10/12/2025=88");
}

// A failure late in a long list (an entry numbered E01 among the rent
// instalments) keeps nothing: no rescission, every instalment attached,
// the contract active.
TEST_F(DistratoTeste, FalhaNaLinha260NaoGuardaNada) {
  Locacao(100, 300, 0);
  Executar(QStringLiteral("update parrec set numpar = 'E01' where codrec = %1 and trim(numpar) = '260'")
               .arg(ReceberDe(100)));
  DadosDistrato d = Distrato(100, Dia(30, 10, 2025));
  ASSERT_EQ(d.Parcelas.size(), 300);
  EXPECT_THROW(DistratarContrato(d), std::exception);
  EXPECT_EQ(Contar("select count(*) from distrato"), 0);
  EXPECT_EQ(Contar("select count(*) from parrec where codrec < 0"), 0);
  EXPECT_EQ(Contar("select count(*) from parpag where codpag < 0"), 0);
  EXPECT_EQ(Texto("select tipcon || ':' || ativo from contrato where cod = 100"), "4:1");
  EXPECT_EQ(Contar("select count(*) from log"), 0);
}

// A missing contract writes nothing; one rescinded meanwhile at another
// workstation is refused, not rescinded twice.
TEST_F(DistratoTeste, ContratoAusenteOuJaDistratado) {
  Locacao(100, 3);
  DadosDistrato d = Distrato(100, Dia(30, 10, 2025));
  d.CodCon = 999;
  EXPECT_EQ(DistratarContrato(d), 0);
  EXPECT_EQ(Contar("select count(*) from distrato"), 0);

  d.CodCon = 100;
  ASSERT_GT(DistratarContrato(d), 0);
  EXPECT_THROW(DistratarContrato(d), std::exception);
  EXPECT_EQ(Contar("select count(*) from distrato"), 1);
}

// Uncleared cheques of paid or open instalments are listed (the first of
// each instalment); cleared ones are not.
TEST_F(DistratoTeste, ChequesNaoCompensadosListados) {
  Locacao(100, 3);
  Preparar(QStringLiteral(
               "insert into banco (cod, ban) values (1, 'Banco do Brasil');"
               "insert into chrec (cod, codban, age, numcon, ch, vlr, datpre, con) values "
               "(1, 1, '0001', '123-4', '000101', 900, '2026-07-10', 0), (2, 1, '0001', '123-4', '000102', 900, "
               "'2026-08-10', 1), (3, 1, '0001', '123-4', '000103', 900, '2026-09-10', 0);"
               "insert into chxrec (codchrec, codparrec) select 1, cod from parrec where codrec = %1 and trim(numpar) = '1';"
               "insert into chxrec (codchrec, codparrec) select 2, cod from parrec where codrec = %1 and trim(numpar) = '2';"
               "insert into chxrec (codchrec, codparrec) select 3, cod from parrec where codrec = %1 and trim(numpar) = '1';"
               "update parrec set pag = 1 where codrec = %1 and trim(numpar) = '1'")
               .arg(ReceberDe(100)));
  const ListaDistrato l = LerParcelasDistrato(100);
  EXPECT_EQ(l.Pagas, 1);
  EXPECT_EQ(l.Recebido, Decimal(900));
  EXPECT_EQ(l.Abertas.size(), 2);
  ASSERT_EQ(l.Cheques.size(), 1);
  EXPECT_EQ(l.Cheques[0].Ban + u'|' + l.Cheques[0].che + u'|' + l.Cheques[0].DatPre.toString(Qt::ISODate),
            "Banco do Brasil|000101|2026-07-10");
}

}  // namespace
