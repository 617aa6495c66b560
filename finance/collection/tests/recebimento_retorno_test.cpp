// test-label: db
// Receiving the paid rows of a bank return: the difference split over a
// grouped slip, the rows refused with their reason, only the paid
// occurrences, and an instalment received meanwhile by another
// workstation reported, never paid twice.
#include <gtest/gtest.h>

#include <memory>

#include "business/tests/banco_financeiro.h"
#include "finance/collection/recebimento_retorno.h"
#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/saldo_conta_teste.h"

namespace {

Decimal ValorRetornoTeste(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

TEST(ValoresParcelaRetorno, DiferencaRepartidaComOsCentavosNaPrimeira) {
  struct Caso {
    const char* nome;
    std::vector<ParcelaValoresRetorno> parcelas;
    const char* diferencaLinha;
    const char* valorLinha;
    const char* esperado;  // received/difference of each instalment
  };
  const auto d = [](const char* t) { return ValorRetornoTeste(t); };
  const Caso casos[] = {
      {"pago exato", {{d("100"), d("0")}}, "0", "100", "100.00/0.00"},
      {"12,34 em três", {{d("100"), d("0")}, {d("100"), d("0")}, {d("100"), d("0")}}, "12.34", "300",
       "100.00/4.12 100.00/4.11 100.00/4.11"},
      {"prorrogada paga exata", {{d("100"), d("103")}}, "0", "103", "100.00/3.00"},
      {"grupo prorrogado pago com juros", {{d("100"), d("103")}, {d("100"), d("103")}}, "6", "206",
       "103.00/6.00 103.00/6.00"},
      // 0,10 in proportion to three slips of 101: 0,03 each and the lost cent on the first.
      {"grupo prorrogado com centavos", {{d("100"), d("101")}, {d("100"), d("101")}, {d("100"), d("101")}}, "0.10",
       "303", "100.04/1.04 100.03/1.03 100.03/1.03"},
  };
  for (const Caso& c : casos) {
    QStringList obtido;
    for (const ValoresParcelaRetorno& v : CalcularValoresParcelasRetorno(c.parcelas, d(c.diferencaLinha), d(c.valorLinha)))
      obtido << v.recebido.Formatar(2, false).replace(u',', u'.') + u'/' + v.diferenca.Formatar(2, false).replace(u',', u'.');
    EXPECT_EQ(obtido.join(u' '), QString::fromLatin1(c.esperado)) << c.nome;
  }
}

class RecebimentoRetornoTeste : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    auxRecNov_ = AuxRecNov;
    AuxRecNov = true;
    Preparar("insert into banco (cod, ban) values (756, 'Sicoob'), (1001, 'Conta 1');"
             "insert into cc (cod, codban, age, cc, sal, salblo, salexp) values (1, 756, '03069', '12345', 0, 0, 0);"
             "insert into cliente (cod, raz, fan, cgc) values (5, 'Padaria', 'PADARIA', '123.456.789-09');"
             "insert into receber (cod, codcli) values (3, 5), (4, 5);"
             // One slip for three instalments of 100,00.
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, numblo) values "
             "  (11, 3, '1', '2026-06-01', 100, 0, '0000000777'),"
             "  (12, 3, '2', '2026-06-01', 100, 0, '0000000777'),"
             "  (13, 3, '3', '2026-06-01', 100, 0, '0000000777'),"
             "  (21, 4, '1', '2026-06-01', 50, 0, '0000000888')");
  }
  void TearDown() override {
    AuxRecNov = auxRecNov_;
    BancoFinanceiro::TearDown();
  }
  static LinhaRetorno Linha(const char* ocorrencia, const char* nosNum, const char* valOri, const char* valPag) {
    LinhaRetorno l;
    l.SerCodMov = QString::fromLatin1(ocorrencia);
    l.NosNum = QString::fromLatin1(nosNum);
    l.ValOri = ValorRetornoTeste(valOri);
    l.ValPag = ValorRetornoTeste(valPag);
    l.DatRec = QDate(2026, 6, 8);
    l.DatLanCc = QDate(2026, 6, 9);
    l.Cgc = QStringLiteral("000012345678909");
    return l;
  }
  static PedidoRecebimentoRetorno Pedido(const char* banco = "756") {
    PedidoRecebimentoRetorno p;
    p.banco = QString::fromLatin1(banco);
    p.conta = 1;
    return p;
  }
  QString Parcelas() {
    return Texto("select string_agg(concat_ws('|', cod, pag, coalesce(vlrdif, 0)::numeric(12,2)), ',' order by cod) "
                 "from parrec");
  }

  DialogosRoteiro dialogos;
  bool auxRecNov_ = false;
};

TEST_F(RecebimentoRetornoTeste, BoletoAgrupadoRecebeAsTresComADiferencaRepartida) {
  std::vector<LinhaRetorno> linhas{Linha("06", "0000000777", "300", "312.34")};
  ReceberLinhasRetorno(linhas, Pedido());
  EXPECT_EQ(linhas[0].Sit, "O");
  EXPECT_EQ(linhas[0].DesSit, "Recebida");
  EXPECT_EQ(Parcelas(), "11|1|4.12,12|1|4.11,13|1|4.11,21|0|0.00");
  EXPECT_EQ(Texto("select sum(vlr)::numeric(12,2)::text from lancc where codcc = 1"), "312.34");
  EXPECT_TRUE(ConferirSaldoConta(1));
}

// With the log asking a reason for receipts, the import asks it once, before
// the first line's transaction opens (the dialog seam fails a question met
// inside one), and every receivable's row takes it.
TEST_F(RecebimentoRetornoTeste, MotivoDoLogPedidoUmaVezParaOArquivo) {
  Executar("insert into conlog values ('Receber', 'Receber')");
  dialogos.EsperarValor("Digite o Motivo da Operação: Receber.", 1, "retorno do banco");
  std::vector<LinhaRetorno> linhas{Linha("06", "0000000777", "300", "300"), Linha("06", "0000000888", "50", "50")};
  ReceberLinhasRetorno(linhas, Pedido());
  EXPECT_EQ(linhas[0].DesSit + linhas[1].DesSit, "RecebidaRecebida");
  // The grouped slip receives its three instalments one by one: three rows of receivable 3.
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || trim(mot), ' ' order by codmov) from log where ope = 'Receber'"),
            "3:retorno do banco 3:retorno do banco 3:retorno do banco 4:retorno do banco");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A slip postponed for two instalments (103,00 each) paid with 6,00 of
// interest: each takes its postponement and half the interest, and the
// account gets all that was paid.
TEST_F(RecebimentoRetornoTeste, BoletoProrrogadoAgrupadoPeloValorDoBoleto) {
  Preparar("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, numblo, valblopro) values "
           "  (41, 4, '2', '2026-06-01', 100, 0, '0000000555', 103), (42, 4, '3', '2026-06-01', 100, 0, '0000000555', 103)");
  LinhaRetorno l = Linha("06", "0000000555", "206", "212");
  l.ValBloPro = l.ValOri;
  std::vector<LinhaRetorno> linhas{l};
  ReceberLinhasRetorno(linhas, Pedido());
  EXPECT_EQ(linhas[0].DesSit, "Recebida");
  EXPECT_EQ(Texto("select string_agg(concat_ws('|', cod, pag, vlrdif::numeric(12,2)), ',' order by cod) from parrec "
                  "where cod in (41, 42)"),
            "41|1|6.00,42|1|6.00");
  EXPECT_EQ(Texto("select sum(vlr)::numeric(12,2)::text from lancc where codcc = 1"), "212.00");
  EXPECT_TRUE(ConferirSaldoConta(1));
}

TEST_F(RecebimentoRetornoTeste, LinhasRecusadasDizemPorqueENadaGravam) {
  struct Caso {
    const char* nome;
    LinhaRetorno linha;
    const char* banco;
    const char* sit;
    const char* desSit;
  };
  LinhaRetorno outroCpf = Linha("06", "0000000888", "50", "50");
  outroCpf.Cgc = QStringLiteral("000098765432100");
  const Caso casos[] = {
      {"soma diferente", Linha("06", "0000000777", "250", "250"), "756", "E", "Valor Diferente"},
      {"outro CPF", outroCpf, "756", "E", "CPF/CNPJ Diferente"},
      {"não encontrada", Linha("06", "0000000999", "50", "50"), "756", "E", "Não Encontrada"},
      {"05 de outro banco", Linha("05", "0000000888", "50", "50"), "001", "", ""},
      {"baixa", Linha("09", "0000000888", "50", "50"), "756", "", ""},
  };
  for (const Caso& c : casos) {
    std::vector<LinhaRetorno> linhas{c.linha};
    ReceberLinhasRetorno(linhas, Pedido(c.banco));
    EXPECT_EQ(linhas[0].Sit, c.sit) << c.nome;
    EXPECT_EQ(linhas[0].DesSit, c.desSit) << c.nome;
    EXPECT_EQ(Parcelas(), "11|0|0.00,12|0|0.00,13|0|0.00,21|0|0.00") << c.nome;
    EXPECT_EQ(Contar("select count(*) from lancc"), 0) << c.nome;
  }
  // 05 is a payment for bank 756.
  std::vector<LinhaRetorno> linhas{Linha("05", "0000000888", "50", "50")};
  ReceberLinhasRetorno(linhas, Pedido("756"));
  EXPECT_EQ(linhas[0].DesSit, "Recebida");
  EXPECT_TRUE(ConferirSaldoConta(1));
}

TEST_F(RecebimentoRetornoTeste, LinhaSemCodigoNemNossoNumeroParaTudo) {
  std::vector<LinhaRetorno> linhas{Linha("06", "", "50", "50"), Linha("06", "0000000888", "50", "50")};
  dialogos.EsperarMensagem("Arquivo retorno incorreto", 1);
  const ResultadoRecebimentoRetorno r = ReceberLinhasRetorno(linhas, Pedido());
  EXPECT_TRUE(r.arquivoIncorreto);
  EXPECT_EQ(linhas[1].Sit, "");
  EXPECT_EQ(Contar("select count(*) from lancc"), 0);
}

// With the right to remit from the return, the receivable's next open
// instalment joins the remittance; a real-estate contract with a
// readjustment month keeps back one due after the next readjustment, and
// says so.
TEST_F(RecebimentoRetornoTeste, ProximaParcelaVaiParaARemessaSalvoAlemDoReajuste) {
  Preparar("insert into contrato (cod, mesbas, caltipalu, anorea) values (9, 3, 0, 2025);"
           "insert into receber (cod, codcli, codmov) values (6, 5, 9);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, numblo) values "
           "  (61, 6, '1', '2026-06-01', 70, 0, '0000000961'),"
           "  (62, 6, '2', '2026-07-01', 70, 0, null),"
           "  (63, 6, '3', '2026-08-01', 70, 0, null)");
  const bool imobiliaria = UsaImobiliaria;
  for (const bool imovel : {false, true}) {
    SCOPED_TRACE(imovel ? "imobiliária" : "sem imobiliária");
    UsaImobiliaria = imovel;
    if (imovel) dialogos.EsperarMensagem("Não pode gerar Boleto", 1);
    std::vector<LinhaRetorno> linhas{Linha("06", "0000000961", "70", "70")};
    PedidoRecebimentoRetorno pedido = Pedido();
    pedido.gerarRemessa = true;
    const ResultadoRecebimentoRetorno r = ReceberLinhasRetorno(linhas, pedido);
    EXPECT_EQ(linhas[0].DesSit, "Recebida");
    EXPECT_EQ(r.remessa, imovel ? QStringList() : QStringList{"62"});
    EXPECT_TRUE(ConferirSaldoConta(1));
    Preparar("delete from lancc; update cc set sal = 0; delete from movplaco;"
             "update parrec set pag = 0, datpag = null, vlrdif = null, codlancc = null, codforpag = null where cod = 61");
  }
  UsaImobiliaria = imobiliaria;
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Another workstation receives instalment 12 of the grouped slip while this
// one settles the return: the row waits for it, is refused with the
// reason, and instalment 11 (received first in the row) is left open too.
TEST_F(RecebimentoRetornoTeste, RecebidaNaOutraEstacaoDeixaALinhaInteiraEmAberto) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update parrec set pag = 1, codforpag = 2, datpag = '2026-06-09' where cod = 12");
  std::vector<LinhaRetorno> linhas{Linha("06", "0000000777", "300", "300"), Linha("06", "0000000888", "50", "50")};
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { ReceberLinhasRetorno(linhas, Pedido()); }));
  EXPECT_EQ(linhas[0].Sit, "E");
  EXPECT_EQ(linhas[0].DesSit, "Erro ao Receber");
  EXPECT_EQ(linhas[0].Obs, "Conta já recebida");
  EXPECT_EQ(linhas[1].DesSit, "Recebida");
  EXPECT_EQ(Texto("select string_agg(cod || '|' || pag, ',' order by cod) from parrec"), "11|0,12|1,13|0,21|1");
  EXPECT_TRUE(ConferirSaldoConta(1));
}

// Another workstation changes instalment 21's value while this one settles
// the return that matched it at 50,00: the row waits for that change, is
// refused as a different value and nothing is received.
TEST_F(RecebimentoRetornoTeste, ValorAlteradoNaOutraEstacaoRecusaALinha) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update parrec set vlrpag = 60 where cod = 21");
  std::vector<LinhaRetorno> linhas{Linha("06", "0000000888", "50", "50")};
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { ReceberLinhasRetorno(linhas, Pedido()); }));
  EXPECT_EQ(linhas[0].Sit, "E");
  EXPECT_EQ(linhas[0].DesSit, "Valor Diferente");
  EXPECT_EQ(Texto("select string_agg(cod || '|' || pag, ',' order by cod) from parrec"), "11|0,12|0,13|0,21|0");
  EXPECT_EQ(Contar("select count(*) from lancc"), 0);
  EXPECT_TRUE(ConferirSaldoConta(1));
}

// Another workstation receives the whole grouped slip while this one reads
// the return: the slip's instalments are read as they are once that receipt
// is in, so the line says the slip is received (not a different value) and
// writes nothing more.
TEST_F(RecebimentoRetornoTeste, BoletoAgrupadoRecebidoNaOutraEstacaoDizQueEstaRecebido) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update parrec set pag = 1, codforpag = 2, datpag = '2026-06-08' where cod in (11, 12, 13)");
  std::vector<LinhaRetorno> linhas{Linha("06", "0000000777", "300", "300")};
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { ReceberLinhasRetorno(linhas, Pedido()); }));
  EXPECT_EQ(linhas[0].Sit, "O");
  EXPECT_EQ(linhas[0].DesSit, "Recebida");
  EXPECT_EQ(linhas[0].Obs, "Essa conta já está recebida.");
  EXPECT_EQ(Contar("select count(*) from lancc"), 0);
  EXPECT_TRUE(ConferirSaldoConta(1));
}

}  // namespace
