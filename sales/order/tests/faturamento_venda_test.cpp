// test-label: db
// The invoicing hand-off on the shipped schema: the request written into a
// print folder of the test's own, a monitor that answers while the
// requester sleeps on the clock, a nota fiscal form that records what it
// was asked; the passes by kind of item, the model and series, the closing
// of the sales with their stock and receivables, and the invoiced mark.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "business/secoes.h"
#include "business/tests/banco_vendas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/faturamento_venda.h"
#include "sales/order/nota_fiscal_venda.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

// Records the calls; imports one note unless told otherwise.
class NotaFiscalFaturamento : public NotaFiscalVenda {
public:
  void DefinirFaturamento(bool fatVen, const QString& modelo, const QString& serie) override {
    chamadas << QString("Faturamento %1 %2 %3").arg(fatVen).arg(modelo, serie);
  }
  int ImportarVendaTxt(const QString&, const QString& CodPed, const QString& CodCFO, const QString& NatOpe,
                       const QString&, const QString&) override {
    chamadas << "Importar " + CodPed + " " + CodCFO + " " + NatOpe;
    return importa;
  }
  void VerificarCFO() override { chamadas << "VerificarCFO"; }
  void FormShow() override { chamadas << "FormShow"; }
  QString CidUltimaNota() const override { return {}; }
  void AlterarUltimaNota(const QString& cgc, const QString& uf, const QString& cid) override {
    chamadas << "Nota " + cgc + " " + uf + " " + cid;
  }
  void DefinirPerguntarImpressao(bool) override { chamadas << "PerguntarImpressao"; }
  bool EnviarNota(bool) override {
    chamadas << "Enviar";
    return envia;
  }
  void ExcluirUltimaNota() override { chamadas << "Excluir"; }
  void MostrarUltimaNota() override { chamadas << "Mostrar"; }

  QStringList chamadas;
  int importa = 1;
  bool envia = true;
};

class FaturamentoVendaBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    pastaAnterior = PastaImpressao;
    PastaImpressao = pasta.Arquivo("impressao");
    QDir().mkpath(PastaImpressao);
    secoesAnteriores = SecoesServico;
    SecoesServico.fill(-1);
    SecoesServico[0] = 9;
    // The monitor answers a request the first time the requester sleeps.
    Relogio::DefinirDormir([this](int) {
      ++sonos;
      QFile prn(PastaImpressao + "/Req.prn");
      if (!responde || !prn.open(QIODevice::ReadOnly)) return;
      requisicoes << prn.readAll();
      prn.close();
      prn.remove();
      QFile res(PastaImpressao + "/Req.res");
      ASSERT_TRUE(res.open(QIODevice::WriteOnly));
    });
    Preparar("insert into secmer (cod, secmer, tip) values (1, 'ROUPA', 0), (9, 'SERVICO', 9);"
             "insert into mercador (cod, codbar, mer, codsecmer) values (1, 'C1', 'Camisa', 1), (2, 'S1', 'Conserto', 9);"
             "insert into cfo (cfo) values ('5102');"
             "insert into pedsai (cod, codcli, dat, valbru, valliq, bai, conrec, notfisimp) values "
             "(12, 5, '2026-03-01', 10, 10, 0, 0, 0), (13, 5, '2026-03-01', 10, 10, 0, 0, 0), "
             "(14, 5, '2026-03-01', 10, 10, 0, 0, 0);"
             "insert into parped (codped, tip, dat, val) values (12, 'V', '2026-04-01', 10), (13, 'V', '2026-04-01', 10), "
             "(14, 'V', '2026-04-01', 10);"
             "insert into itepedsa (codped, codmer, quaven, valven) values (12, 1, 1, 10), (13, 2, 1, 10)");
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    SecoesServico = secoesAnteriores;
    PastaImpressao = pastaAnterior;
    BancoVendas::TearDown();
  }
  PedidoFaturamento Pedido(const QString& lista, bool nfce = false) {
    PedidoFaturamento p;
    p.nfce = nfce;
    p.lista = lista;
    p.cfop = "5102";
    p.natOpe = "Venda";
    p.criarNota = [this] { return &nota; };
    p.liberarNota = [this](NotaFiscalVenda*) { nota.chamadas << "Liberar"; };
    return p;
  }
  QString Marcas() {
    return Texto("select string_agg(cod || ':' || notfisimp || bai || conrec, ' ' order by cod) from pedsai");
  }

  PastaTeste pasta;
  QString pastaAnterior;
  ListaSecoes secoesAnteriores;
  DialogosRoteiro dialogos;
  NotaFiscalFaturamento nota;
  QList<QByteArray> requisicoes;
  bool responde = true;
  int sonos = 0;
};

TEST_F(FaturamentoVendaBanco, RequisicaoDeProdutosEDeServicos) {
  EXPECT_TRUE(FaturarVendas(Pedido("15230,15231")));
  ASSERT_EQ(requisicoes.size(), 1);
  EXPECT_EQ(requisicoes[0], QByteArray("15230,15231"));
  PedidoFaturamento servico = Pedido("13");
  EXPECT_TRUE(FaturarVendas(servico));
  ASSERT_EQ(requisicoes.size(), 2);
  EXPECT_EQ(requisicoes[1], QByteArray("&13"));
  EXPECT_TRUE(nota.chamadas.contains("Faturamento 1 01 004"));
  EXPECT_EQ(Marcas(), "12:000 13:100 14:000");
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.res"));
}

TEST_F(FaturamentoVendaBanco, AmbosOsTiposDuasRequisicoesEFechaDepoisDaSegunda) {
  PedidoFaturamento p = Pedido("12,13");
  p.gerarReceber = true;
  p.escolherDivisao = [] { return 1; };
  QStringList marcasNoPasso;
  nota.importa = 1;
  p.criarNota = [&] {
    marcasNoPasso << Marcas();
    return &nota;
  };
  EXPECT_TRUE(FaturarVendas(p));
  EXPECT_EQ(requisicoes, QList<QByteArray>({"12,13", "&12,13"}));
  EXPECT_EQ(marcasNoPasso, QStringList({"12:000 13:000 14:000", "12:000 13:000 14:000"}));
  EXPECT_EQ(nota.chamadas.count("Mostrar"), 2);
  EXPECT_EQ(Marcas(), "12:111 13:111 14:000");
}

TEST_F(FaturamentoVendaBanco, PrimeiroPassoSemRespostaNaoFechaNada) {
  PedidoFaturamento p = Pedido("12,13");
  p.escolherDivisao = [] { return 1; };
  responde = false;
  dialogos.EsperarMensagem("O servidor não retornou resposta", 1);
  EXPECT_FALSE(FaturarVendas(p));
  EXPECT_EQ(sonos, 90);
  EXPECT_EQ(Marcas(), "12:000 13:000 14:000");
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));
  EXPECT_TRUE(nota.chamadas.isEmpty());
}

TEST_F(FaturamentoVendaBanco, SegundaRequisicaoRecusadaEnquantoPendente) {
  QFile outra(PastaImpressao + "/Req.prn");
  ASSERT_TRUE(outra.open(QIODevice::WriteOnly));
  outra.write("99");
  outra.close();
  responde = false;
  dialogos.EsperarMensagem("Já existe uma requisição de nota em andamento", 1);
  EXPECT_FALSE(FaturarVendas(Pedido("12")));
  EXPECT_EQ(sonos, 0);
  // Another workstation's request is not taken away.
  EXPECT_TRUE(QFile::exists(PastaImpressao + "/Req.prn"));
}

struct CasoModelo {
  bool nfce, servico;
  const char* escolhido;
  const char* modelo;
  const char* serie;
};

TEST_F(FaturamentoVendaBanco, TabelaDeModeloESerie) {
  const CasoModelo casos[] = {{true, false, "", "65", "002"},  {false, false, "", "55", "007"},
                              {false, false, "65", "65", "002"}, {false, false, "02", "02", ""},
                              {false, true, "", "01", "004"}};
  Preparar("insert into config (con, val) values ('SerNotFis', '007')");
  for (const CasoModelo& c : casos) {
    const ModeloSerieNota ms = ModeloSerieFaturamento(c.nfce, c.servico, c.escolhido);
    EXPECT_EQ(ms.modelo, c.modelo);
    EXPECT_EQ(ms.serie, c.serie) << c.modelo;
  }
}

TEST_F(FaturamentoVendaBanco, NfceNaoEnviadaApagaANotaENaoMarca) {
  PedidoFaturamento p = Pedido("12", true);
  p.cpf = "123.456.789-09";
  nota.envia = false;
  dialogos.EsperarMensagem("Não foi possível enviar a Nota Fiscal de Consumidor eletrônica.", 1);
  EXPECT_FALSE(FaturarVendas(p));
  EXPECT_EQ(nota.chamadas, QStringList({"Faturamento 1 65 002", "Importar 12 5102 Venda", "FormShow",
                                        "Nota 123.456.789-09  ", "Enviar", "Excluir", "Liberar"}));
  EXPECT_EQ(Marcas(), "12:000 13:000 14:000");
}

TEST_F(FaturamentoVendaBanco, ListaDigitada) {
  EXPECT_EQ(ListaPedidosFaturamento("12, 13 ,14"), std::optional<QString>("12,13,14"));
  for (const char* recusada : {"12;drop", "", "12,,13", "1 2", "-3", "12,x"})
    EXPECT_FALSE(ListaPedidosFaturamento(recusada)) << recusada;
  EXPECT_TRUE(FaturarVendas(Pedido(*ListaPedidosFaturamento("12, 13 ,14"))));
  EXPECT_EQ(requisicoes.value(0), QByteArray("12,13,14"));
}

TEST_F(FaturamentoVendaBanco, UmPedidoSemReceberEAvisadoOsOutrosRecebem) {
  Preparar("update pedsai set exportou = 1 where cod = 13; update itepedsa set codmer = 1");
  PedidoFaturamento p = Pedido("12,13,14");
  p.gerarReceber = true;
  p.podeAbrirReceber = true;
  QList<int> mostrados;
  p.mostrarReceber = [&](int cod) { mostrados << cod; };
  dialogos.EsperarMensagem("Pedido Exportado", 1);
  EXPECT_TRUE(FaturarVendas(p));
  // Sale 13's posting and receivable are one transaction: the refused
  // receivable leaves its stock unposted too.
  EXPECT_EQ(Marcas(), "12:111 13:100 14:111");
  EXPECT_EQ(mostrados.size(), 2);
  EXPECT_EQ(Texto("select string_agg(codped::text, ' ' order by codped) from receber"), "12 14");
}

TEST_F(FaturamentoVendaBanco, CfopConferido) {
  dialogos.EsperarMensagem("Faltou informar o CFOp", 1).EsperarMensagem("CFOp não cadastrado ou não encontrado", 1);
  EXPECT_FALSE(ConferirCfopFaturamento(" "));
  EXPECT_FALSE(ConferirCfopFaturamento("6108"));
  EXPECT_TRUE(ConferirCfopFaturamento("5102"));
  Preparar("insert into catcfo (cod, catcfo) values (3, 'Vendas')");
  EXPECT_TRUE(ConferirCfopFaturamento("3"));
}

TEST_F(FaturamentoVendaBanco, NovoDocumentoFiscalLiberaAVenda) {
  MarcarDocumentoFiscalImpresso(12);
  Preparar("insert into notfismov (codtipmov, codmov, cnotfis) values (2, 12, 77), (1, 12, 78)");
  EXPECT_EQ(Marcas(), "12:100 13:000 14:000");
  EXPECT_TRUE(LiberarNovoDocumentoFiscal(12));
  EXPECT_EQ(Marcas(), "12:000 13:000 14:000");
  EXPECT_EQ(Texto("select string_agg(cnotfis::text, ' ') from notfismov"), "78");
}

}  // namespace
