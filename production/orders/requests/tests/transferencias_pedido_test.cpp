// test-label: db
// A production request's transfers between stages: the stage types kept
// with each transfer, items written all or nothing per confirmation, a
// deletion that keeps everything when an item fails, and the progress per
// stage that the chart draws.
#include <gtest/gtest.h>

#include "production/orders/requests/tests/banco_pedido.h"
#include "production/orders/requests/transferencias_pedido.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class TransferenciasBanco : public PedidoBanco {
protected:
  QString Itens(int codTra) {
    return Texto(QStringLiteral("select coalesce(string_agg(codmer || 'x' || qua::float8 || '@' || tipmer, ' ' "
                                "order by cod), '') from itetra where codtra = %1")
                     .arg(codTra));
  }
  static QString Forma(const GraficoProducao& g) {
    QStringList s{QString::number(g.maximo)};
    for (const AndamentoEtapa& e : g.etapas) s << QStringLiteral("%1:%2/%3").arg(e.etapa).arg(e.enviado).arg(e.recebido);
    return s.join(u' ');
  }
};

TEST_F(TransferenciasBanco, ATransferKeepsTheTypesOfItsStages) {
  const int pedido = NovoPedido(1);
  const int t = InserirTransferencia(pedido, QDate(2026, 3, 11), 2, 3, 1, 1);
  ASSERT_GT(t, 0);
  EXPECT_EQ(Texto(QStringLiteral("select codpedpro || ' ' || dat || ' ' || codceldes || ' ' || codetades || ' ' || "
                                 "sitdes || ' ' || codcelori || ' ' || codetaori || ' ' || sitori from transfer")),
            QStringLiteral("%1 2026-03-11 2 3 2 1 1 0").arg(pedido));
  // A stage that is not found leaves the type empty.
  const int semEtapa = InserirTransferencia(pedido, QDate(2026, 3, 12), 1, 99);
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from transfer where cod = %1 and sitdes is null").arg(semEtapa)), 1);
  const std::vector<TransferenciaPedido> lista = TransferenciasDoPedido(pedido);
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0].etaDes, "Acabamento");
  EXPECT_EQ(lista[0].celDes, "Célula B");
  EXPECT_EQ(TextoSituacaoTransferencia(lista[0].sitDes), "Fim");
  EXPECT_EQ(TextoSituacaoTransferencia(lista[1].sitDes), "");
}

TEST_F(TransferenciasBanco, AConfirmationWithAMissingProductWritesNoneOfItsItems) {
  const int t = InserirTransferencia(NovoPedido(1), QDate(2026, 3, 11), 1, 1);
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Mercadoria não encontrada", 1);
    EXPECT_TRUE(InserirItensTransferencia(t, {{10, Decimal(2)}, {77, Decimal(1)}}).empty());
  }
  EXPECT_EQ(Itens(t), "");
  const std::vector<int> codigos = InserirItensTransferencia(t, {{10, Decimal(2)}, {11, Decimal(0)}, {20, Decimal(3)}});
  EXPECT_EQ(codigos.size(), 2u);
  EXPECT_EQ(Itens(t), "10x2@0 20x3@1");
  conexao->ExecSQL(QStringLiteral("update mercador set codsecmer = 99 where cod = 21"));
  DialogosRoteiro d;
  d.EsperarMensagem("Seção da mercadoria não encontrada", 1);
  EXPECT_TRUE(InserirItensTransferencia(t, {{21, Decimal(1)}}).empty());
  EXPECT_EQ(Itens(t), "10x2@0 20x3@1");
  // The message names the section the product points to.
  EXPECT_TRUE(d.Pedidos().back().texto.contains("A seção 99 do produto ")) << d.Pedidos().back().texto.toStdString();
}

TEST_F(TransferenciasBanco, AFailedItemDeletionKeepsTheTransferAndAllItsItems) {
  const int t = InserirTransferencia(NovoPedido(1), QDate(2026, 3, 11), 1, 1);
  InserirItensTransferencia(t, {{10, Decimal(2)}, {20, Decimal(3)}});
  conexao->ExecSQL(QStringLiteral(
      "create function falha_item() returns trigger language plpgsql as $$ begin if old.codmer = 20 then raise "
      "exception 'item preso'; end if; return old; end $$;"));
  conexao->ExecSQL(QStringLiteral("create trigger falha_item before delete on itetra for each row execute function "
                                  "falha_item()"));
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Não pode baixar Estoque Estimado.||Mensagem:|", 1);
    EXPECT_FALSE(ExcluirTransferencia(t));
  }
  EXPECT_EQ(Itens(t), "10x2@0 20x3@1");
  EXPECT_EQ(Contar("select count(*) from transfer"), 1);
  conexao->ExecSQL(QStringLiteral("drop trigger falha_item on itetra"));
  const int item = Contar(QStringLiteral("select cod from itetra where codmer = 10"));
  EXPECT_TRUE(ExcluirItemTransferencia(item));
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Favor re-indexar os arquivos", 1);
    EXPECT_FALSE(ExcluirItemTransferencia(item));
  }
  EXPECT_TRUE(ExcluirTransferencia(t));
  EXPECT_EQ(Contar("select count(*) from transfer") + Contar("select count(*) from itetra"), 0);
}

TEST_F(TransferenciasBanco, TheChartSumsWhatEachStageSentAndReceived) {
  const int pedido = NovoPedido(1);
  EXPECT_EQ(Forma(GraficoDoPedido(pedido)), "0");
  // Into the start stage (type 0): what entered production.
  const int entrada = InserirTransferencia(pedido, QDate(2026, 3, 11), 1, 1);
  InserirItensTransferencia(entrada, {{10, Decimal(6)}, {11, Decimal::DeBruto(46000)}});
  // Cut to sewing, sewing to finishing.
  const int corte = InserirTransferencia(pedido, QDate(2026, 3, 12), 1, 2, 1, 1);
  InserirItensTransferencia(corte, {{10, Decimal(5)}});
  const int costura = InserirTransferencia(pedido, QDate(2026, 3, 13), 2, 3, 1, 2);
  InserirItensTransferencia(costura, {{10, Decimal(2)}});
  // Another request's transfer counts nothing here.
  InserirItensTransferencia(InserirTransferencia(NovoPedido(1), QDate(2026, 3, 13), 1, 1), {{10, Decimal(50)}});
  EXPECT_EQ(Forma(GraficoDoPedido(pedido)), "11 Corte:5/11 Costura:2/5 Acabamento:0/2");
  // Stage names are free text: another stage named alike is the same gauge.
  conexao->ExecSQL(QStringLiteral("insert into etaprome (cod, etapromer, tip) values (4, ' costura ', 1)"));
  InserirItensTransferencia(InserirTransferencia(pedido, QDate(2026, 3, 14), 1, 4, 1, 1), {{10, Decimal(1)}});
  EXPECT_EQ(Forma(GraficoDoPedido(pedido)), "11 Corte:6/11 Costura:2/6 Acabamento:0/2");
}

TEST_F(TransferenciasBanco, TheScheduleKeepsItsStagesPerRequest) {
  const int pedido = NovoPedido(1), outro = NovoPedido(1);
  const int a = InserirEtapaCronograma(pedido);
  GravarEtapaCronograma({a, "Corte", QDate(2026, 3, 20)});
  const int b = InserirEtapaCronograma(pedido);
  InserirEtapaCronograma(outro);
  ExcluirEtapaCronograma(b);
  const std::vector<EtapaCronograma> c = CronogramaDoPedido(pedido);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].eta, "Corte");
  EXPECT_EQ(c[0].datIni, QDate(2026, 3, 20));
}

}  // namespace
