// test-label: db
// The coupon of a sale at the desk cash register, on the simulated printer
// (its journal) and a fake TEF manager answering in the exchange folder
// while the register sleeps: the text channel's coupon with its tax
// positions, net adjustment, payments and closing message; the alternative
// library's coupon closed as one cash payment; the card register's coupon
// with the card authorised, its vouchers and the confirmation; and the
// failures that cancel the coupon and record nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "business/sql_meu.h"
#include "finance/treasury/caixa/comprovante_tef.h"
#include "finance/treasury/caixa/cupom_caixa.h"
#include "finance/treasury/caixa/impressora_caixa.h"
#include "finance/treasury/tests/caixa_roteiro_teste.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "platform/tef.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

const QString RespostaAprovadaCupom =
    "000-000 = CRT\r\n001-000 = 1\r\n002-000 = 000001\r\n003-000 = 3000\r\n009-000 = 0\r\n010-000 = REDE TESTE\r\n"
    "012-000 = 123456\r\n027-000 = FIN01\r\n028-000 = 5\r\n712-000 = 3\r\n713-001 = \"VIA CLIENTE\"\r\n"
    "713-002 = \"CARTAO 1234\"\r\n713-003 = \"VALOR 30,00\"\r\n714-000 = 2\r\n715-001 = \"VIA LOJA\"\r\n"
    "715-002 = \"NSU 123456\"\r\n999-999 = 0\r\n";

class CupomCaixaTeste : public CaixaRoteiroTeste<BancoTeste> {
protected:
  CupomCaixaTeste() : CaixaRoteiroTeste(QDateTime(QDate(2026, 6, 10), QTime(9, 15, 0))) {}
  void SetUp() override {
    CaixaRoteiroTeste::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirDormir([this](int) { Gerenciador(); });
    conexao->ExecSQL("insert into cliente (cod, cgc, raz, rua, bai, fon) values (1, '123.456.789-09', '" +
                     QString(60, 'R') + "', 'Rua A, 10', 'Centro', '3333-4444')");
    conexao->ExecSQL("insert into pedsai (cod, codcli, valbru) values (1, 1, 30), (2, 99, 10)");
    conexao->ExecSQL("insert into mercador (cod, codbar, mer, uni, aliicm) values "
                     "(1, 'CAN', 'Caneta', 'UN', 12), (2, 'CAD', 'Caderno', 'UN', -1), (3, 'TIN', 'Tinta', 'LT', 25)");
    conexao->ExecSQL("insert into itepedsa (codped, codmer, quaven, valven) values (1, 1, 2, 5), (1, 2, 1, 20), (2, 3, 1, 10)");
  }

  // The fake manager: a CRT request is answered with resposta.
  void Gerenciador() {
    QFile req(pasta->Arquivo("Tef_Dial/Req/IntPos.001"));
    if (!req.open(QIODevice::ReadOnly) || !req.readLine().startsWith("000-000 = CRT")) return;
    req.remove();
    QDir().mkpath(pasta->Arquivo("Tef_Dial/Resp"));
    QFile f(pasta->Arquivo("Tef_Dial/Resp/IntPos.001"));
    if (f.open(QIODevice::WriteOnly)) f.write(resposta.toLatin1());
  }
  QString Requisicao() {
    QFile f(pasta->Arquivo("Tef_Dial/Req/IntPos.001"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }

  // The sale as the caller fills it from the order-reading dialog's tables.
  VendaCaixa Venda(int cod) {
    VendaCaixa v;
    const ResultadoPg p = ExecutarMeu("select cod, codcli, valbru from pedsai where cod = $1", {cod});
    v.Cod = InteiroEm(p, 0, 0);
    v.CodCli = InteiroEm(p, 0, 1);
    v.ValBru = DecimalEm(p, 0, 2);
    const ResultadoPg i = ExecutarMeu("select m.codbar, m.mer, m.uni, m.aliicm, i.quaven, i.valven from itepedsa i "
                                      "join mercador m on m.cod = i.codmer where i.codped = $1 order by i.cod", {cod});
    for (int n = 0; n < i.Linhas(); ++n)
      v.Itens.push_back({TextoEm(i, n, 0), TextoEm(i, n, 1), TextoEm(i, n, 2), DecimalEm(i, n, 3), DecimalEm(i, n, 4),
                         DecimalEm(i, n, 5)});
    return v;
  }
  QString Cupons() {
    QStringList linhas;
    const ResultadoPg r = ExecutarMeu("select coalesce(codimp::text, '-'), numserimp, codpedsai, dat, exc, valbru, valdif, "
                                      "coalesce(codconrec::text, '-') from cupom order by cod");
    for (int n = 0; n < r.Linhas(); ++n) {
      QStringList c;
      for (int k = 0; k < 8; ++k) c << (k == 5 || k == 6 ? DecimalEm(r, n, k).TextoSimples() : TextoEm(r, n, k));
      linhas << c.join(';');
    }
    return linhas.join('\n');
  }
  QString Itens() {
    QStringList linhas;
    const ResultadoPg r = ExecutarMeu("select codmer, mer, uni, aliicm, qua, valuni from itecup order by cod");
    for (int n = 0; n < r.Linhas(); ++n)
      linhas << QStringList{TextoEm(r, n, 0), TextoEm(r, n, 1), TextoEm(r, n, 2), TextoEm(r, n, 3),
                            DecimalEm(r, n, 4).TextoSimples(), DecimalEm(r, n, 5).TextoSimples()}.join(';');
    return linhas.join('\n');
  }
  static QString Item(const QString& cod, const QString& mer, const QString& aliquota, const QString& qua,
                      const QString& uni, const QString& total) {
    return cod + " " + mer + " [" + aliquota + "]\n   " + qua + " x " + uni + " " + total.rightJustified(12) + "\n";
  }

  // The second line of the card voucher refused by the printer: the
  // operator is told and answers repetir to "print again?".
  DialogosRoteiro& LinhaDoComprovanteRecusada(DialogosRoteiro& d, int repetir) {
    ImpressoraRoteiro::falhaChamada = "UsarComprovanteVinculado";
    ImpressoraRoteiro::falhaNa = 2;
    return d.EsperarValor("CPF", 1, "")
        .EsperarMensagem("Erro de comunicação com a impressora.", 1)
        .EsperarMensagem("deseja tentar imprimir novamente?", repetir);
  }
  // The newer coupon as the card register prints it: the CPF asked first,
  // the card's vouchers after the coupon was recorded.
  static bool CupomNovoComCpf(ImpressoraCaixa& i, TrocaTef& troca, int pedido, const ValoresCupomCaixa& v,
                              QString& numero, DadosTef& dados) {
    const std::optional<QString> cpf = PerguntarCpfCupomNovo();
    int codCup = 0;
    if (!cpf || !ImprimirCupomNovo(i, troca, pedido, v, *cpf, numero, codCup)) return false;
    EXPECT_GT(codCup, 0);
    return v.ValCar <= Decimal() || ImprimirComprovantesCupomNovo(i, troca, codCup, v.ValCar, dados);
  }
  // Order 1 (30,00) paid whole by card on the newer coupon.
  bool VendaDe30NoCartao() {
    ImpressoraCaixa i("COM1");
    TrocaTef troca("\\Tef_Dial");
    ValoresCupomCaixa v;
    v.ValCar = 30;
    QString numero;
    DadosTef dados;
    return CupomNovoComCpf(i, troca, 1, v, numero, dados);
  }

  QString resposta = RespostaAprovadaCupom;
};

TEST_F(CupomCaixaTeste, CanalDeTextoDoisItensComDesconto) {
  ImpressoraCaixa i("COM1");
  i.Preparar();
  ValoresCupomCaixa v;
  v.ValDes = 3;
  v.ValDin = 27;
  int codCup = 0;
  DialogosRoteiro d;
  ASSERT_TRUE(ImprimirCupom(i, Venda(1), v, "55", codCup));
  const QString regra(48, '-');
  EXPECT_EQ(DiarioRoteiro("COM1"),
            "=== PORTA ABERTA ===\nALIQUOTAS 03180012000700\nSERIE SIMCOM100000000\n"
            "=== CUPOM FISCAL 000001 - 10/06/2026 09:15:00 ===\nCPF/CNPJ: \n"
            "UN UN\n" + Item("CAN", QString("Caneta").leftJustified(29), "02", "2,000", "5,00", "10,00") +
            "UN UN\n" + Item("CAD", QString("Caderno").leftJustified(29), "F ", "1,000", "20,00", "20,00") +
            "SUBTOTAL          30,00\nDESCONTO           3,00\nTOTAL             27,00\nDinheiro          27,00\n"
            "                  Volte Sempre...\n" + regra + "\nCliente.: " + QString(38, 'R') +
            "\nCNPJ/CPF: 123.456.789-09\nEndereco: Rua A, 10\nBairro..: Centro\nFone....: 3333-4444\n" + regra +
            "\n\n=== FIM DO CUPOM ===\n");
  EXPECT_EQ(Cupons(), "1;SIMCOM100000000;1;2026-06-10;0;30;27;55");
  EXPECT_EQ(Itens(), "CAN;Caneta;UN;12;2;5\nCAD;Caderno;UN;-1;1;20");
  EXPECT_EQ(codCup, Contar("select max(cod) from cupom"));
  EXPECT_TRUE(d.Pedidos().empty());
}

TEST_F(CupomCaixaTeste, AcrescimoEDescontoVaoLiquidosEPagamentosNaOrdem) {
  ImpressoraCaixa i("COM1");
  i.Preparar();
  ValoresCupomCaixa v;
  v.ValJur = 5;
  v.ValDes = 2;
  v.ValDin = 10;
  v.ValCar = 15;
  v.ValPra = 8;
  int codCup = 0;
  ASSERT_TRUE(ImprimirCupom(i, Venda(1), v, "", codCup));
  const QString diario = DiarioRoteiro("COM1");
  EXPECT_TRUE(diario.contains("SUBTOTAL          30,00\nACRESCIMO          3,00\nTOTAL             33,00\n"
                              "Dinheiro          10,00\nCartao            15,00\nPrazo              8,00\n"))
      << diario.toStdString();
  EXPECT_EQ(Cupons(), "1;SIMCOM100000000;1;2026-06-10;0;30;33;-");
}

TEST_F(CupomCaixaTeste, AliquotaNaoProgramadaCancelaENadaGrava) {
  ImpressoraCaixa i("COM1");
  i.Preparar();
  ValoresCupomCaixa v;
  v.ValDin = 10;
  int codCup = 0;
  DialogosRoteiro d;
  d.EsperarMensagem("Erro ao imprimir item 14", 1);
  EXPECT_FALSE(ImprimirCupom(i, Venda(2), v, "", codCup));
  EXPECT_TRUE(DiarioRoteiro("COM1").endsWith("=== CUPOM 000001 CANCELADO ===\n"));
  EXPECT_EQ(Contar("select count(*) from cupom"), 0);
  EXPECT_EQ(Contar("select count(*) from itecup"), 0);
}

TEST_F(CupomCaixaTeste, FalhasAntesDeAbrirNaoCancelam) {
  ImpressoraCaixa i("COM1");
  i.Preparar();
  ValoresCupomCaixa v;
  v.ValDin = 30;
  int codCup = 0;
  ImpressoraRoteiro::recusas["71"] = 3;
  DialogosRoteiro d;
  d.EsperarMensagem("Não foi possível Colocar Formas de Pagamento na Impressora", 1);
  EXPECT_FALSE(ImprimirCupom(i, Venda(1), v, "", codCup));
  ImpressoraRoteiro::recusas = {{"30", 5}};
  d.EsperarMensagem("Erro ao pegar número de cupom", 1);
  EXPECT_FALSE(ImprimirCupom(i, Venda(1), v, "", codCup));
  EXPECT_TRUE(DiarioRoteiro("COM1").endsWith("=== CUPOM 000001 CANCELADO ===\n"));   // opened, then cancelled
  EXPECT_EQ(Contar("select count(*) from cupom"), 0);
}

TEST_F(CupomCaixaTeste, BibliotecaAlternativaFechaComoDinheiro) {
  QFile marcador(pasta->Arquivo("ImpressoraAlternativa.txt"));
  ASSERT_TRUE(marcador.open(QIODevice::WriteOnly));
  marcador.close();
  ImpressoraCaixa i("COM1");
  i.NumSerImp = "SERIE9";
  ValoresCupomCaixa v;
  v.ValDes = 3;
  v.ValChe = 12;
  v.ValCar = 15;
  int codCup = 0;
  ASSERT_TRUE(ImprimirCupom(i, Venda(1), v, "7", codCup));
  const QString diario = DiarioRoteiro("COM1");
  EXPECT_TRUE(diario.contains(Item("CAN", "Caneta", "1200", "2,000", "5,00", "10,00")));
  EXPECT_TRUE(diario.contains(Item("CAD", "Caderno", "FF", "1,000", "20,00", "20,00")));
  EXPECT_TRUE(diario.contains("DESCONTO           3,00\nTOTAL             27,00\nDinheiro          27,00\n"
                              "                  Volte Sempre\n"))
      << diario.toStdString();
  EXPECT_FALSE(diario.contains("Cheque"));
  EXPECT_EQ(Cupons(), "-;SERIE9;1;2026-06-10;0;30;27;7");
}

TEST_F(CupomCaixaTeste, NovoComCartaoAutorizadoComprovantesEConfirmacao) {
  ImpressoraCaixa i("COM1");
  TrocaTef troca("\\Tef_Dial");
  ValoresCupomCaixa v;
  v.ValCar = 30;
  QString numero;
  DadosTef dados;
  DialogosRoteiro d;
  d.EsperarValor("CPF", 1, "123.456.789-09");
  ASSERT_TRUE(CupomNovoComCpf(i, troca, 1, v, numero, dados));
  EXPECT_EQ(d.Pedidos().front().titulo, "Abrindo Cupom");
  EXPECT_EQ(numero.trimmed(), "000001");
  EXPECT_EQ(dados.vNSU, "123456");
  const QString diario = DiarioRoteiro("COM1");
  EXPECT_TRUE(diario.contains("CPF/CNPJ: 123.456.789-09\nCAN Caneta [12,00] dep 01"));
  EXPECT_TRUE(diario.endsWith("=== COMPROVANTE VINCULADO Cartão 30,00 CUPOM 000001 ===\n"
                              "VIA CLIENTE\nCARTAO 1234\nVALOR 30,00\n\n\n\n\n\n\n\n--- CORTE ---\n"
                              "VIA LOJA\nNSU 123456\n=== FIM DO COMPROVANTE ===\n"))
      << diario.toStdString();
  EXPECT_EQ(Requisicao(), "000-000 = CNF\r\n001-000 = 1\r\n002-000 = 000001\r\n010-000 = REDE TESTE\r\n"
                          "012-000 = 123456\r\n027-000 = FIN01\r\n999-999 = 0\r\n");
  EXPECT_FALSE(QFile::exists(pasta->Arquivo("Tef_Dial/Resp/IntPos.001")));
  EXPECT_EQ(Cupons(), "1;SIMCOM100000000;1;2026-06-10;0;30;30;-");
  EXPECT_EQ(Itens(), "CAN;Caneta;UN;12;2;5\nCAD;Caderno;UN;-1;1;20");
}

TEST_F(CupomCaixaTeste, NovoCartaoRecusadoCancelaENadaGrava) {
  resposta = "000-000 = CRT\r\n009-000 = 5\r\n999-999 = 0\r\n";
  ImpressoraCaixa i("COM1");
  TrocaTef troca("\\Tef_Dial");
  ValoresCupomCaixa v;
  v.ValCar = 30;
  QString numero;
  DadosTef dados;
  DialogosRoteiro d;
  d.EsperarValor("CPF", 1, "");
  EXPECT_FALSE(CupomNovoComCpf(i, troca, 1, v, numero, dados));
  EXPECT_TRUE(DiarioRoteiro("COM1").endsWith("=== CUPOM 000001 CANCELADO ===\n"));
  EXPECT_EQ(Contar("select count(*) from cupom"), 0);
  EXPECT_EQ(Requisicao(), "");   // nothing to confirm
}

// The coupon is already recorded when its vouchers fail: the card is not
// confirmed and the sale that owns the coupon undoes it.
TEST_F(CupomCaixaTeste, NovoComprovanteRecusadoNaoConfirma) {
  DialogosRoteiro d;
  LinhaDoComprovanteRecusada(d, 2);
  EXPECT_FALSE(VendaDe30NoCartao());
  EXPECT_EQ(d.Pendentes(), 0u);
  EXPECT_EQ(d.Pedidos().back().titulo, "Erro ao imprimir comprovante TEF");
  EXPECT_TRUE(Requisicao().startsWith("000-000 = NCN\r\n001-000 = 1\r\n002-000 = 000001\r\n010-000 = REDE TESTE\r\n"));
  EXPECT_TRUE(DiarioRoteiro("COM1").endsWith("VIA CLIENTE\n"));
  EXPECT_EQ(Contar("select count(*) from cupom"), 1);
}

TEST_F(CupomCaixaTeste, NovoComprovanteDeCupomCanceladoNaoImprime) {
  ImpressoraCaixa i("COM1");
  TrocaTef troca("\\Tef_Dial");
  ValoresCupomCaixa v;
  v.ValCar = 30;
  QString numero;
  int codCup = 0;
  DialogosRoteiro d;
  d.EsperarValor("CPF", 1, "");
  ASSERT_TRUE(ImprimirCupomNovo(i, troca, 1, v, *PerguntarCpfCupomNovo(), numero, codCup));
  ExecutarMeu("update cupom set exc = 1 where cod = $1", {codCup});
  const QString antes = DiarioRoteiro("COM1");
  DadosTef dados;
  EXPECT_FALSE(ImprimirComprovantesCupomNovo(i, troca, codCup, v.ValCar, dados));
  EXPECT_EQ(DiarioRoteiro("COM1"), antes);
  EXPECT_EQ(Requisicao(), "");   // nothing confirmed
}

TEST_F(CupomCaixaTeste, NovoLinhaRecusadaRepetidaComSim) {
  DialogosRoteiro d;
  LinhaDoComprovanteRecusada(d, 1);
  EXPECT_TRUE(VendaDe30NoCartao());
  EXPECT_TRUE(DiarioRoteiro("COM1").contains("VIA CLIENTE\nCARTAO 1234\nVALOR 30,00\n"));
  EXPECT_TRUE(Requisicao().startsWith("000-000 = CNF"));
}

TEST_F(CupomCaixaTeste, NovoCpfCanceladoNaoImprime) {
  ImpressoraCaixa i("COM1");
  TrocaTef troca("\\Tef_Dial");
  ValoresCupomCaixa v;
  v.ValDin = 30;
  QString numero;
  DadosTef dados;
  DialogosRoteiro d;
  d.EsperarValor("CPF", 2);
  EXPECT_FALSE(CupomNovoComCpf(i, troca, 1, v, numero, dados));
  EXPECT_EQ(DiarioRoteiro("COM1"), "");
}

TEST_F(CupomCaixaTeste, NovoPedidoInexistenteCancela) {
  ImpressoraCaixa i("COM1");
  TrocaTef troca("\\Tef_Dial");
  ValoresCupomCaixa v;
  v.ValDin = 30;
  QString numero;
  DadosTef dados;
  DialogosRoteiro d;
  d.EsperarValor("CPF", 1, "").EsperarMensagem("Pedido não encontrado. Código: 77", 1);
  EXPECT_FALSE(CupomNovoComCpf(i, troca, 77, v, numero, dados));
  EXPECT_TRUE(DiarioRoteiro("COM1").endsWith("=== CUPOM 000001 CANCELADO ===\n"));
  EXPECT_EQ(Contar("select count(*) from cupom"), 0);
}
}  // namespace
