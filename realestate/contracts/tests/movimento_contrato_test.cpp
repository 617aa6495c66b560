// test-label: db
// A contract's money as the financial events form reads and edits it: the
// contracts of a customer, the pairing of receivable and transfer
// instalments, the late charges of open ones, the automatic transfer events
// by the administration rate, and events deleted or added keeping an
// instalment's value the sum of its events.
#include "business/configuracao.h"
#include "realestate/contracts/movimento_contrato.h"
#include "realestate/contracts/tests/banco_contratos.h"

namespace {

class MovimentoContratoTeste : public BancoContratos {
protected:
  void SetUp() override {
    BancoContratos::SetUp();
    multa_ = PercentualMulta;
    juro_ = PercentualJuroMes;
    PercentualMulta = 1.25f;
    PercentualJuroMes = 0;
  }
  void TearDown() override {
    PercentualMulta = multa_;
    PercentualJuroMes = juro_;
    BancoContratos::TearDown();
  }
  long long Parcela(const QString& tabela, const QString& pai, int doc, const QString& numero) {
    return Texto(QStringLiteral("select cod from %1 where %2 = %3 and trim(numpar) = '%4'")
                     .arg(tabela, pai)
                     .arg(doc)
                     .arg(numero))
        .toLongLong();
  }

private:
  float multa_ = 0, juro_ = 0;
};

TEST_F(MovimentoContratoTeste, ContratosDoClienteAtivosOuTodos) {
  Locacao(100, 2);
  Locacao(101, 2);
  Executar("update contrato set ativo = 0 where cod = 101");
  const auto codigos = [](const QVector<ContratoMovimento>& v) {
    QStringList t;
    for (const auto& c : v) t << QString::number(c.cod) + u'/' + TextoTipoContrato(c.tipCon) + u'/' + c.fanFor;
    return t.join(u' ');
  };
  EXPECT_EQ(codigos(BuscarContratosMovimento(BuscaMovimento::Cliente, 15, false)), "100/Locação/Fornecedor 3");
  EXPECT_EQ(codigos(BuscarContratosMovimento(BuscaMovimento::Cliente, 15, true)),
            "100/Locação/Fornecedor 3 101/Locação/Fornecedor 3");
  EXPECT_EQ(codigos(BuscarContratosMovimento(BuscaMovimento::Fornecedor, 3, false)), "100/Locação/Fornecedor 3");
  EXPECT_EQ(codigos(BuscarContratosMovimento(BuscaMovimento::Imovel, 2, true)), "");
}

TEST_F(MovimentoContratoTeste, ParcelaComLetraAPareiaComONumero) {
  const struct {
    const char *rec, *pag;
    bool mesma;
  } casos[] = {{"3a", "3", true}, {"3", "3", true}, {"3b", "3", false}, {"E01a", "E01", false}, {"13a", "1", false}};
  for (const auto& c : casos)
    EXPECT_EQ(MesmaParcelaMovimento(QString::fromLatin1(c.rec), QString::fromLatin1(c.pag)), c.mesma) << c.rec;
}

// Open instalments carry today's late charges (the fine here), paid ones
// their recorded difference; instalment "3a" is shown beside transfer 3.
TEST_F(MovimentoContratoTeste, ParcelasPareadasComAcrescimos) {
  Locacao(100, 3);
  const int rec = ReceberDe(100);
  Preparar(QStringLiteral("update parrec set vlrpag = 1000 where codrec = %1 and trim(numpar) = '2';"
                          "update parrec set pag = 1, vlrdif = 5, datpag = '2025-06-12' where codrec = %1 "
                          "and trim(numpar) = '1';"
                          "update parrec set numpar = '3a' where codrec = %1 and trim(numpar) = '3'")
               .arg(rec));
  const MovimentoContrato m = LerMovimentoContrato(100, 3, QDate(2026, 6, 16));
  ASSERT_EQ(m.parcelas.size(), 3);
  QStringList linhas;
  for (const ParcelaMovimento& p : m.parcelas)
    linhas << QStringLiteral("%1 %2+%3=%4 %5 | %6 %7+%8 %9")
                  .arg(p.rec.numPar, p.rec.vlrPar.TextoSimples(), p.rec.vlrDif.TextoSimples(),
                       p.rec.vlrPag.TextoSimples(), p.rec.paga ? "Sim" : "Não", p.pag.numPar,
                       p.pag.vlrPar.TextoSimples(), p.pag.vlrDif.TextoSimples(), p.pag.paga ? "Sim" : "Não");
  EXPECT_EQ(linhas.join(u'\n'),
            "1 900+5=905 Sim | 1 810+10.13 Não\n"
            "2 1000+12.5=1012.5 Não | 2 810+10.13 Não\n"
            "3a 900+11.25=911.25 Não | 3 810+10.13 Não");
  EXPECT_EQ(m.totRec, *Decimal::LerSimples(u"1923.75"));
  EXPECT_EQ(m.totRep, *Decimal::LerSimples(u"2460.39"));
}

// The transfer's rent and fee by the administration rate: the plain rent
// when the transfer and the fee make it, else the rent the transfer implies.
TEST_F(MovimentoContratoTeste, EventosAutomaticosDoRepasse) {
  const struct {
    const char *vlrPar, *vlrParPag, *aluguel, *taxa;
  } casos[] = {{"1000", "900", "1000", "-100"}, {"1000", "850", "944.44", "-94.44"}, {"900", "810", "900", "-90"}};
  for (const auto& c : casos) {
    const EventosRepasse e = CalcularEventosRepasse(Decimal(10), *Decimal::LerSimples(QString::fromLatin1(c.vlrPar)),
                                                    *Decimal::LerSimples(QString::fromLatin1(c.vlrParPag)));
    EXPECT_EQ(e.aluguel.TextoSimples() + u'/' + e.taxa.TextoSimples(),
              QString::fromLatin1(c.aluguel) + u'/' + QString::fromLatin1(c.taxa))
        << c.vlrParPag;
  }
  Locacao(100, 2);
  const long long pag = Parcela("parpag", "codpag", PagarDe(100), "2");
  Executar(QStringLiteral("delete from movevefin where codmov = %1 and tipmov = 6").arg(pag));
  EXPECT_TRUE(GravarEventosAutomaticos(6, pag, {Decimal(1000), Decimal(-100)}));
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(codevefin || '=' || valeve::float8 || ' ' || moteve, ';' order by cod) "
                                 "from movevefin where codmov = %1 and tipmov = 6").arg(pag)),
            "10=1000 Movimento Automático;25=-100 Movimento Automático");
  EXPECT_FALSE(GravarEventosAutomaticos(6, pag, {Decimal(1000), Decimal(-100)}));  // it has events now
}

// Deleting an event lowers the instalment and its slip value; a paid
// instalment's events stay.  An event posted makes the value the sum of the
// instalment's events.
TEST_F(MovimentoContratoTeste, EventosExcluidosEInseridos) {
  Locacao(100, 3);
  const long long parcela = Parcela("parrec", "codrec", ReceberDe(100), "2");
  Preparar(QStringLiteral("insert into movevefin (codmov, tipmov, codevefin, valeve, moteve) values "
                          "(%1, 5, 11, -50, 'Bônus');"
                          "update parrec set vlrpag = 850, valblopro = 850 where cod = %1")
               .arg(parcela));
  const long long bonus = Texto(QStringLiteral("select cod from movevefin where codmov = %1 and codevefin = 11").arg(parcela))
                              .toLongLong();
  ASSERT_TRUE(ExcluirEventoParcela(bonus));
  EXPECT_EQ(Texto(QStringLiteral("select vlrpag::float8 || '/' || valblopro::float8 from parrec where cod = %1").arg(parcela)),
            "900/900");

  const long long paga = Parcela("parrec", "codrec", ReceberDe(100), "1");
  Executar(QStringLiteral("update parrec set pag = 1 where cod = %1").arg(paga));
  const long long aluguel = Texto(QStringLiteral("select cod from movevefin where codmov = %1 and tipmov = 5").arg(paga))
                                .toLongLong();
  EXPECT_FALSE(ExcluirEventoParcela(aluguel));
  EXPECT_EQ(Texto(QStringLiteral("select count(*) from movevefin where cod = %1").arg(aluguel)), "1");

  Executar(QStringLiteral("insert into movevefin (codmov, tipmov, codevefin, valeve) values (%1, 5, 40, 120)")
               .arg(parcela));
  AjustarParcelasAoEvento(ReceberDe(100), 100, QStringLiteral("2"), 2);
  EXPECT_EQ(ParcelasDe("parrec", "codrec", ReceberDe(100)), "1@10/06/2025=900 2@10/07/2025=1020 3@10/08/2025=900");
}

}  // namespace
