// test-label: db
// The card register as the sales order's "Gerar TEF" drives it: created by
// its registered name, the printer's state asked, one sale run unshown on
// the simulated printer with a fake TEF manager answering in the exchange
// folder: stock, receivable, the payment settled on it, the coupon, and
// everything rolled back when the card is refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "business/log_programa.h"
#include "business/sql_meu.h"
#include "business/tipos_caixa.h"
#include "finance/treasury/caixa/dados_pagamento.h"
#include "finance/treasury/caixa/movcai.h"
#include "finance/treasury/caixa/parcela_caixa.h"
#include "finance/treasury/tests/banco_tesouraria.h"
#include "finance/treasury/tests/caixa_roteiro_teste.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/registro.h"
#include "sales/documents/movleipedsai.h"
#include "sales/order/caixa_tef.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "testsupport/modulos_teste.h"

namespace {

class MovCaiTefTeste : public CaixaRoteiroTeste<BancoTesouraria> {
protected:
  MovCaiTefTeste() : CaixaRoteiroTeste(QDateTime(QDate(2026, 6, 10), QTime(9, 0))) {}
  // The payment dialog answered in cash; whether its card box was enabled.
  void PagarEmDinheiro(const char* valor, bool& cartaoHabilitado) {
    dialogos.EsperarModal("DadPag", [valor, &cartaoHabilitado](QWidget& w) {
      auto& d = static_cast<DadosPagamentoCaixa&>(w);
      cartaoHabilitado = d.eValCar->isEnabled();
      d.eValDin->setText(QString::fromLatin1(valor));
      d.bCon->click();
      return d.ModalResult();
    });
  }
  void SetUp() override {
    CaixaRoteiroTeste::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirDormir([this](int) { Gerenciador(); });
    if (!FormularioRegistrado(QStringLiteral("tMovLeiPedSai"))) RegistrarFormulario<tMovLeiPedSai>();
    CriarTiposCaixaFixos();
    Exec("insert into caixa (cod, nomcom, saldin, salche, cup, porcup, ativo) values "
         "(1, 'AAA', 500, 0, 1, 'COM2', 1), (2, 'CAIXA01', 100, 0, 1, 'COM1', 1)");
    Exec("insert into cliente (cod, raz, fan) values (1, 'Cliente Um', 'UM'), (2, 'Cliente Dois', 'DOIS')");
    Exec("insert into mercador (cod, codbar, mer, uni, aliicm) values (1, 'CAN', 'Caneta', 'UN', 12)");
    Exec("insert into pedsai (cod, dat, codcli, valbru, valliq, notfisimp, bai, conrec, vencon) "
         "values (7, '2026-06-10', 1, 100, 100, 0, 0, 0, 1)");
    Exec("insert into itepedsa (codped, codmer, quaven, valven) values (7, 1, 10, 10)");
    Pg.gNomeComputador = QStringLiteral("CAIXA01");
  }

  // The fake manager: ATV acknowledged, CRT answered with resposta.
  void Gerenciador() {
    QFile req(pasta->Arquivo("Tef_Dial/Req/IntPos.001"));
    if (!req.open(QIODevice::ReadOnly)) return;
    const QByteArray linha = req.readLine();
    QDir().mkpath(pasta->Arquivo("Tef_Dial/Resp"));
    if (linha.startsWith("000-000 = ATV")) {
      if (mudo) return;
      req.remove();
      QFile s(pasta->Arquivo("Tef_Dial/Resp/IntPos.sts"));
      if (s.open(QIODevice::WriteOnly)) s.write("000-000 = ATV\r\n999-999 = 0\r\n");
    } else if (linha.startsWith("000-000 = CRT")) {
      req.remove();
      QFile f(pasta->Arquivo("Tef_Dial/Resp/IntPos.001"));
      if (f.open(QIODevice::WriteOnly)) f.write(resposta.toLatin1());
    }
  }

  // "Gerar TEF" as the sales form runs it; payment fills the dialog, depois
  // scripts what follows it.
  void GerarTef(std::function<void(DadosPagamentoCaixa&)> pagamento, std::function<void()> depois = {}) {
    dialogos.EsperarModal("MovLeiPedSai", [](QWidget& w) {
      auto& d = static_cast<tMovLeiPedSai&>(w);
      EXPECT_FALSE(d.eCodPed->isEnabled());
      EXPECT_EQ(d.eCodPed->text(), "7");
      if (!d.bCon->isEnabled()) return int(mrCancel);
      d.bCon->click();
      return d.ModalResult();
    });
    dialogos.EsperarModal("DadPag", [pagamento](QWidget& w) {
      auto& d = static_cast<DadosPagamentoCaixa&>(w);
      EXPECT_TRUE(d.eValDes->isReadOnly());
      pagamento(d);
      d.bCon->click();
      return d.ModalResult();
    });
    if (depois) depois();
    Vender();
  }
  void Vender() {
    std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseCaixaTef)));
    auto* caixa = dynamic_cast<CaixaTef*>(f.get());
    ASSERT_TRUE(caixa);
    ASSERT_GT(caixa->EstadoImpressora(), 0);
    caixa->EfetuarVenda(7);
  }
  QString Um(const QString& sql) { return TextoEm(ExecutarMeu(sql), 0, 0); }
  // The order dialog of "Gerar TEF" confirmed.
  void ConfirmarPedido() {
    dialogos.EsperarModal("MovLeiPedSai", [](QWidget& w) {
      auto& d = static_cast<tMovLeiPedSai&>(w);
      d.bCon->click();
      return d.ModalResult();
    });
  }
  bool RequisicaoPendente() { return QFile::exists(pasta->Arquivo("Tef_Dial/Req/IntPos.001")); }

  bool mudo = false;   // the manager does not acknowledge ATV

  QString resposta =
      "000-000 = CRT\r\n001-000 = 1\r\n002-000 = 000001\r\n003-000 = 10000\r\n009-000 = 0\r\n010-000 = REDE TESTE\r\n"
      "012-000 = 123456\r\n027-000 = FIN01\r\n028-000 = 1\r\n712-000 = 1\r\n713-001 = \"VIA UNICA\"\r\n999-999 = 0\r\n";
};

TEST_F(MovCaiTefTeste, VendaEmDinheiroEPrazoGeraContaRecebeParteEParcelasNovas) {
  UsuarioComRegras({"CadRec.Pag"});   // the register receives in its operator's name
  const QString usuario = Pg.gCodUsuario;
  GerarTef(
      [](DadosPagamentoCaixa& d) {
        EXPECT_EQ(d.eValTot->text(), "100,00");
        d.eValDin->setText("50");
        EXPECT_EQ(d.eValPra->text(), "50,00");
        d.sgParcelas->item(0, 1)->setText("10/07/2026");
        d.sgParcelas->item(0, 2)->setText("50,00");
        EXPECT_EQ(d.eDif->text(), "0,00");
      },
      [this] { dialogos.EsperarValor("CPF", 1, ""); });
  EXPECT_EQ(Um("select bai || ' ' || conrec || ' ' || notfisimp from pedsai where cod = 7"), "1 1 1");
  const QString rec = Um("select cod from receber where codped = 7");
  EXPECT_EQ(Um("select string_agg(vlrpag::numeric(12,2) || ':' || coalesce(pag, 0) || ':' || coalesce(codforpag, 0) || ':' "
               "|| datven, ' ' order by cod) from parrec where codrec = " + rec),
            "50.00:1:2:2026-06-10 50.00:0:0:2026-07-10");
  EXPECT_EQ(Um("select string_agg(l.codtipcai || '=' || l.val::numeric(12,2) || '@' || p.pag, ' ' order by l.cod) "
               "from lancai l join parrec p on p.cod = l.codcon"),
            "2=50.00@1 42=50.00@0");
  EXPECT_EQ(Um("select saldin::numeric(12,2) from caixa where cod = 2"), "150.00");
  EXPECT_EQ(Um("select saldin::numeric(12,2) from caixa where cod = 1"), "500.00");
  EXPECT_EQ(Um("select count(*) || ' ' || min(codconrec) from cupom where codpedsai = 7"), "1 " + rec);   // undone with it
  EXPECT_TRUE(DiarioRoteiro("COM1").contains("GAVETA ABERTA"));
  EXPECT_EQ(Pg.gCodUsuario, usuario);
  EXPECT_EQ(Um("select codusu from parrec where pag = 1 and codrec = " + rec), usuario);   // received by the operator
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTefTeste, VendaNoCartaoImprimeComprovanteConfirmaEMarcaOLog) {
  UsuarioComRegras({});
  // The program's log, in the working folder, with its switch on.
  const QString antes = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(pasta->Arquivo(".")));
  DefinirLogPrograma(true);
  GravarLog(QString(), true);
  GerarTef([](DadosPagamentoCaixa& d) { d.eValCar->setText("100"); },
           [this] { dialogos.EsperarValor("CPF", 1, ""); });
  DefinirLogPrograma(false);
  QFile log(pasta->Arquivo("norvel.log"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(log.readAll()), "\r\n2012\r\n2019\r\n2020\r\n2031\r\n2038\r\n2042\r\n2050\r\n");
  QDir::setCurrent(antes);
  const QString rec = Um("select cod from receber where codped = 7");
  EXPECT_EQ(Um("select string_agg(vlrpag::numeric(12,2) || ':' || coalesce(pag, 0) || ':' || coalesce(codforpag, 0), ' ' "
               "order by cod) from parrec where codrec = " + rec),
            "100.00:0:3");   // the card part, still to be settled
  EXPECT_EQ(Um("select string_agg(codtipcai || '=' || val::numeric(12,2), ' ' order by cod) from lancai"), "41=100.00");
  EXPECT_EQ(Um("select saldin::numeric(12,2) from caixa where cod = 2"), "100.00");
  const QString diario = DiarioRoteiro("COM1");
  EXPECT_TRUE(diario.contains("COMPROVANTE VINCULADO")) << diario.toStdString();
  EXPECT_FALSE(diario.contains("GAVETA ABERTA"));
  QFile cnf(pasta->Arquivo("Tef_Dial/Req/IntPos.001"));
  ASSERT_TRUE(cnf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(cnf.readAll().startsWith("000-000 = CNF"));
  EXPECT_EQ(Um("select notfisimp from pedsai where cod = 7"), "1");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// The printer refuses the voucher's line: the operator is asked again only
// once the sale is committed, so nothing stays locked while the question
// waits; "Sim" prints the committed coupon's voucher and confirms the card.
TEST_F(MovCaiTefTeste, ComprovanteRecusadoPerguntaDepoisDaVendaGravada) {
  UsuarioComRegras({});
  ImpressoraRoteiro::falhaChamada = "UsarComprovanteVinculado";
  ImpressoraRoteiro::falhaNa = 1;
  bool transacaoAberta = true;
  QString cuponsGravados;
  GerarTef([](DadosPagamentoCaixa& d) { d.eValCar->setText("100"); },
           [&] {
             dialogos.EsperarValor("CPF", 1, "")
                 .EsperarMensagem("Erro de comunicação com a impressora.", 1)
                 .EsperarMensagem("deseja tentar imprimir novamente?", 1, [&] {
                   transacaoAberta = Conexao->InTransaction();
                   cuponsGravados = Um("select count(*) from cupom where codpedsai = 7 and exc = 0");
                 });
           });
  EXPECT_FALSE(transacaoAberta);
  EXPECT_EQ(cuponsGravados, "1");
  const QString diario = DiarioRoteiro("COM1");
  EXPECT_TRUE(diario.contains("COMPROVANTE VINCULADO")) << diario.toStdString();
  EXPECT_FALSE(diario.contains("CANCELADO")) << diario.toStdString();
  QFile cnf(pasta->Arquivo("Tef_Dial/Req/IntPos.001"));
  ASSERT_TRUE(cnf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(cnf.readAll().startsWith("000-000 = CNF"));
  EXPECT_EQ(Um("select count(*) from parrec p join receber r on r.cod = p.codrec where r.codped = 7"), "1");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// "Não": the card is left unconfirmed and the committed sale is undone as
// the last coupon's cancel undoes it.
TEST_F(MovCaiTefTeste, ComprovanteAbandonadoCancelaAVendaGravada) {
  UsuarioComRegras({});
  ImpressoraRoteiro::falhaChamada = "UsarComprovanteVinculado";
  ImpressoraRoteiro::falhaNa = 1;
  bool transacaoAberta = true;
  GerarTef([](DadosPagamentoCaixa& d) { d.eValCar->setText("100"); },
           [&] {
             dialogos.EsperarValor("CPF", 1, "")
                 .EsperarMensagem("Erro de comunicação com a impressora.", 1)
                 .EsperarMensagem("deseja tentar imprimir novamente?", 2,
                                  [&] { transacaoAberta = Conexao->InTransaction(); })
                 .EsperarMensagem("O cupom fiscal foi cancelado.", 1)
                 .EsperarMensagem("A venda foi cancelada.", 1);
           });
  EXPECT_FALSE(transacaoAberta);
  QFile ncn(pasta->Arquivo("Tef_Dial/Req/IntPos.001"));
  ASSERT_TRUE(ncn.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ncn.readAll().startsWith("000-000 = NCN"));
  EXPECT_EQ(Um("select exc from cupom where codpedsai = 7"), "1");
  EXPECT_EQ(Um("select count(*) from receber"), "0");
  EXPECT_EQ(Um("select string_agg(codtipcai::text, ' ' order by cod) from lancai"), "43");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A manager that does not acknowledge: before the payment the operator
// chooses; "Cancelar a operação" writes nothing, "Continuar em dinheiro"
// shows the payment without the card.
TEST_F(MovCaiTefTeste, GerenciadorMudoNaVendaPerguntaComoSeguir) {
  UsuarioComRegras({});
  mudo = true;
  ConfirmarPedido();
  dialogos.EsperarMensagem("O gerenciador TEF não está ativo", 2);
  Vender();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Erro no gerenciador TEF.");
  EXPECT_EQ(Um("select bai || ' ' || coalesce(conrec, 0) from pedsai where cod = 7"), "0 0");
  EXPECT_EQ(Um("select count(*) from receber"), "0");
  EXPECT_EQ(Um("select count(*) from lancai"), "0");
  EXPECT_FALSE(RequisicaoPendente());

  bool cartaoHabilitado = true;
  ConfirmarPedido();
  dialogos.EsperarMensagem("O gerenciador TEF não está ativo", 1);
  PagarEmDinheiro("100", cartaoHabilitado);
  dialogos.EsperarValor("CPF", 1, "");
  Vender();
  EXPECT_FALSE(cartaoHabilitado);
  EXPECT_EQ(Um("select bai from pedsai where cod = 7"), "1");
  EXPECT_EQ(Um("select string_agg(codtipcai || '=' || val::numeric(12,2), ' ' order by cod) from lancai"), "2=100.00");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTefTeste, GerenciadorMudoNoRecebimentoPerguntaAntesDoPagamento) {
  UsuarioComRegras({"CadRec.Pag"});
  mudo = true;
  Exec("insert into receber (cod, codcli) values (40, 2)");
  Exec("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values (401, 40, '1', '2026-06-05', 60, 0)");
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseCaixaTef)));
  auto& caixa = dynamic_cast<tMovCaiTef&>(*f);
  ASSERT_FALSE(caixa.ErroNoInicio);
  caixa.findChild<QLineEdit*>("eCodTipCai")->setText("3");
  auto parcela = [this] {
    dialogos.EsperarModal("ConRec", [](QWidget& w) {
      auto& d = static_cast<PagamentoParcelaCaixa&>(w);
      d.eCodRec->setText("40");
      d.bCon->click();
      return d.ModalResult();
    });
  };
  parcela();
  dialogos.EsperarMensagem("O gerenciador TEF não está ativo", 2);
  caixa.bEfeClick();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Um("select pag from parrec where cod = 401"), "0");
  EXPECT_EQ(Um("select count(*) from lancai"), "0");

  parcela();
  dialogos.EsperarMensagem("O gerenciador TEF não está ativo", 1);
  bool cartaoHabilitado = true;
  PagarEmDinheiro("60", cartaoHabilitado);
  caixa.bEfeClick();
  EXPECT_FALSE(cartaoHabilitado);
  EXPECT_EQ(Um("select pag from parrec where cod = 401"), "1");
  EXPECT_EQ(Um("select string_agg(codtipcai || '=' || val::numeric(12,2), ' ' order by cod) from lancai"), "2=60.00");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTefTeste, PlanoEmDuasParcelasViraOPagamentoDoDialogo) {
  UsuarioComRegras({});
  Exec("insert into parped (codped, tip, dat, val) values (7, 'V', '2026-06-10', 40), (7, 'V', '2026-07-10', 60)");
  GerarTef(
      [](DadosPagamentoCaixa& d) {
        EXPECT_EQ(d.eValDin->text(), "40,00");   // the plan row due today
        ASSERT_EQ(d.sgParcelas->rowCount(), 1);
        EXPECT_EQ(d.sgParcelas->item(0, 1)->text(), "10/07/2026");
        EXPECT_EQ(d.eDif->text(), "0,00");
      },
      [this] { dialogos.EsperarValor("CPF", 1, ""); });
  const QString rec = Um("select cod from receber where codped = 7");
  EXPECT_EQ(Um("select string_agg(vlrpag::numeric(12,2) || ':' || coalesce(pag, 0) || ':' || datven, ' ' order by cod) "
               "from parrec where codrec = " + rec),
            "40.00:1:2026-07-10 60.00:0:2026-07-10");
  EXPECT_EQ(Um("select sum(vlrpag)::numeric(12,2) from parrec where codrec = " + rec), "100.00");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTefTeste, CartaoRecusadoDesfazTudo) {
  UsuarioComRegras({});
  resposta = "000-000 = CRT\r\n009-000 = 5\r\n999-999 = 0\r\n";
  GerarTef([](DadosPagamentoCaixa& d) { d.eValCar->setText("100"); },
           [this] { dialogos.EsperarValor("CPF", 1, "").EsperarMensagem("O cartão não foi autorizado.", 1); });
  EXPECT_EQ(Um("select bai || ' ' || coalesce(conrec, 0) || ' ' || notfisimp from pedsai where cod = 7"), "0 0 0");
  EXPECT_EQ(Um("select count(*) from receber"), "0");
  EXPECT_EQ(Um("select count(*) from lancai"), "0");
  EXPECT_EQ(Um("select count(*) from cupom"), "0");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTefTeste, CartaoComTrocoRecusadoAntesDeGravar) {
  UsuarioComRegras({});
  GerarTef(
      [](DadosPagamentoCaixa& d) {
        d.eValCar->setText("100");
        d.eValDin->setText("10");
      },
      [this] { dialogos.EsperarMensagem("não permite troco", 1); });
  EXPECT_EQ(Um("select bai from pedsai where cod = 7"), "0");
  EXPECT_EQ(Um("select count(*) from receber"), "0");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTefTeste, ContaDeOutroClienteMostraAComparacao) {
  UsuarioComRegras({});
  Exec("update pedsai set conrec = 1 where cod = 7");
  Exec("insert into receber (cod, codcli, codped) values (40, 2, 7)");
  Exec("insert into parrec (cod, codrec, datven, vlrpag, pag) values (401, 40, '2026-06-10', 100, 0)");
  dialogos.EsperarModal("MovLeiPedSai", [](QWidget& w) {
    auto& d = static_cast<tMovLeiPedSai&>(w);
    d.bCon->click();
    return d.ModalResult();
  });
  dialogos.EsperarMensagem("A conta a receber já existe", 1);
  Vender();
  EXPECT_EQ(dialogos.Pedidos().back().texto.contains("Cliente da Conta:   2"), true);
  EXPECT_EQ(Um("select bai from pedsai where cod = 7"), "0");
  EXPECT_EQ(Um("select count(*) from lancai"), "0");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTefTeste, ImpressoraSemEstadoNaoVende) {
  UsuarioComRegras({});
  ImpressoraRoteiro::falhaChamada = "VerificarEstadoImpressora";
  ImpressoraRoteiro::falhaNa = 1;
  ImpressoraRoteiro::falhaResultado = 0;
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseCaixaTef)));
  auto* caixa = dynamic_cast<CaixaTef*>(f.get());
  ASSERT_TRUE(caixa);
  dialogos.EsperarMensagem("", 1);
  EXPECT_LE(caixa->EstadoImpressora(), 0);
  EXPECT_EQ(dynamic_cast<tMovCaiTef&>(*f).Caixa()->Cod, 2);   // this computer's desk, not the first by name
}

TEST_F(MovCaiTefTeste, SemODireitoDeMovimentarOCaixaNaoVende) {
  UsuarioComRegras({"MovCai"});
  dialogos.EsperarMensagem("", 1);
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseCaixaTef)));
  auto* caixa = dynamic_cast<CaixaTef*>(f.get());
  ASSERT_TRUE(caixa);
  EXPECT_LE(caixa->EstadoImpressora(), 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Code 3 on the card register: the instalment is settled through the shared
// receipt in the operator's name (cash received, the card part a new open
// instalment marked 3), its entries and balance written.
TEST_F(MovCaiTefTeste, RecebimentoDeParcelaBaixaAContaEDeixaOCartaoEmAberto) {
  UsuarioComRegras({"CadRec.Pag"});
  Exec("insert into receber (cod, codcli) values (40, 2)");
  Exec("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values (401, 40, '1', '2026-06-05', 60, 0)");
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseCaixaTef)));
  auto& caixa = dynamic_cast<tMovCaiTef&>(*f);
  ASSERT_FALSE(caixa.ErroNoInicio);
  caixa.findChild<QLineEdit*>("eCodTipCai")->setText("3");
  dialogos.EsperarModal("ConRec", [](QWidget& w) {
    auto& d = static_cast<PagamentoParcelaCaixa&>(w);
    d.eCodRec->setText("40");
    EXPECT_EQ(d.gParcelas->rowCount(), 1);
    d.bCon->click();
    return d.ModalResult();
  });
  dialogos.EsperarModal("DadPag", [](QWidget& w) {
    auto& d = static_cast<DadosPagamentoCaixa&>(w);
    EXPECT_EQ(d.eValTot->text(), "60,00");
    d.eValDin->setText("20");
    d.eValCar->setText("40");
    d.bCon->click();
    return d.ModalResult();
  });
  caixa.bEfeClick();
  EXPECT_EQ(caixa.CodUltOpe, 3);
  EXPECT_EQ(Um("select string_agg(vlrpag::numeric(12,2) || ':' || coalesce(pag, 0) || ':' || coalesce(codforpag, 0), ' '"
               " order by pag desc) from parrec where codrec = 40"),
            "20.00:1:2 40.00:0:3");
  EXPECT_EQ(Pg.gCodUsuario, "5");   // received by the operator, the user never switched
  EXPECT_EQ(Um("select string_agg(codtipcai || '=' || val::numeric(12,2), ' ' order by cod) from lancai"),
            "2=20.00 41=40.00");
  EXPECT_EQ(Um("select saldin::numeric(12,2) from caixa where cod = 2"), "120.00");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Code 5 reads the sale through the order dialog in its import mode, the
// order's code not preset.
TEST_F(MovCaiTefTeste, VendaImportadaAbreOPedidoNoModoDeImportacao) {
  UsuarioComRegras({});
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseCaixaTef)));
  auto& caixa = dynamic_cast<tMovCaiTef&>(*f);
  caixa.findChild<QLineEdit*>("eCodTipCai")->setText("5");
  bool importacao = false, codigoLivre = false;
  dialogos.EsperarModal("MovLeiPedSai", [&](QWidget& w) {
    auto& d = static_cast<tMovLeiPedSai&>(w);
    importacao = d.Cai;
    codigoLivre = d.eCodPed->isEnabled();
    return int(mrCancel);
  });
  caixa.bEfeClick();
  EXPECT_TRUE(importacao);
  EXPECT_TRUE(codigoLivre);
  EXPECT_EQ(Um("select count(*) from receber"), "0");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// The sales order form as "Comercial > Vendas" opens it, with the card
// register registered as the program registers it.
class GerarTefPelaVendaTeste : public MovCaiTefTeste {
protected:
  void SetUp() override {
    RegistrarFormulariosEntradaItens();
    RegistrarFormulariosVenda();
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    (*modulos)->Financeiro = true;
    CodEstoqueAtual = 3;
    UsarGBD = false;
    CategoriaAtual = 0;
    Pg.gCodVendedor = QStringLiteral("1");
    MovCaiTefTeste::SetUp();
  }
  void TearDown() override {
    MovCaiTefTeste::TearDown();
    modulos.reset();
    CodEstoqueAtual = 0;
  }
  tcadPedSai* AbrirVenda() {
    auto* f = AbrirPeloMenu<tcadPedSai>(QStringLiteral("Co&mercial"), QStringLiteral("Vendas"));
    if (!f) return nullptr;
    f->p->Locate(QStringLiteral("cod"), 7);
    f->dspDataChange();
    return f;
  }
  std::unique_ptr<ModulosTeste> modulos;
};

// "Gerar TEF" of the sales form sells the order through the card register:
// a printer that gives no state stops it before anything is asked; a
// ready one runs the sale unshown (order, payment, CPF) and posts it.
TEST_F(GerarTefPelaVendaTeste, GerarTefDaVendaVendePeloCaixaComCartao) {
  UsuarioComRegras({});
  tcadPedSai* f = AbrirVenda();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->GerarTEF1->isVisible());
  ImpressoraRoteiro::falhaChamada = "VerificarEstadoImpressora";
  ImpressoraRoteiro::falhaNa = 1;
  ImpressoraRoteiro::falhaResultado = 0;
  dialogos.EsperarMensagem("", 1);
  f->GerarTEF1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Um("select count(*) from receber"), "0");

  ImpressoraRoteiro::falhaChamada.clear();
  dialogos.EsperarModal("MovLeiPedSai", [](QWidget& w) {
    auto& d = static_cast<tMovLeiPedSai&>(w);
    EXPECT_EQ(d.eCodPed->text(), "7");
    d.bCon->click();
    return d.ModalResult();
  });
  dialogos.EsperarModal("DadPag", [](QWidget& w) {
    auto& d = static_cast<DadosPagamentoCaixa&>(w);
    d.eValCar->setText("100");
    d.bCon->click();
    return d.ModalResult();
  });
  dialogos.EsperarValor("CPF", 1, "");
  f->GerarTEF1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Um("select bai || ' ' || notfisimp from pedsai where cod = 7"), "1 1");
  EXPECT_EQ(Um("select string_agg(vlrpag::numeric(12,2) || ':' || coalesce(pag, 0) || ':' || coalesce(codforpag, 0), ' ') "
               "from parrec"),
            "100.00:0:3");
  EXPECT_EQ(Um("select count(*) from cupom where codpedsai = 7"), "1");
  EXPECT_TRUE(DiarioRoteiro("COM1").contains("COMPROVANTE VINCULADO"));
  QFile cnf(pasta->Arquivo("Tef_Dial/Req/IntPos.001"));
  ASSERT_TRUE(cnf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(cnf.readAll().startsWith("000-000 = CNF"));
}

TEST(OperacoesCaixaTef, CodigosDeCadaCaixa) {
  const struct {
    bool tef;
    const char* codigo;
    const char* nome;
  } casos[] = {
      {true, "02", "Venda"}, {true, "27", "Administração TEF"}, {true, "26", "Imprimir Cupom"},
      {false, "27", ""},     {false, "05", ""},                 {false, "03", "Recebimento Parcela"},
      {false, "99", ""},     {true, "99", ""},                  {true, "03", "Recebimento Parcela"},
      {true, "05", "Venda TS"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(NomeOperacaoCaixa(c.tef ? PoliticaMovCaiTef() : PoliticaMovCaiDesk(), c.codigo), QString::fromUtf8(c.nome))
        << c.tef << " " << c.codigo;
}

}  // namespace
