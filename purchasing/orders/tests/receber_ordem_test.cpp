// test-label: db
// Ordered goods received into a purchase: the orders offered, the delivery
// list, the purchase generated in one transaction (its items with their
// order item and lot, the estimated stock, the received quantities, the
// orders' mark), the items closed with their log.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/db/conexao.h"
#include "purchasing/orders/receber_ordem.h"
#include "purchasing/orders/tests/banco_ordens.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

class ReceberOrdem : public BancoOrdens {
protected:
  void SetUp() override {
    BancoOrdens::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into ordcom (cod, codfor, dat, temcom, valbru, numped) values "
             "(31, 7, current_date, 0, 0, 'P-31'), (32, 7, current_date, 0, 0, 'P-32'), (33, 8, current_date, 0, 0, 'X');"
             "update ordcom set valfre = 12, valimp = 3 where cod = 30");
  }
  static Decimal D(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }
  QString Lista(const std::vector<LinhaEntregaOrdem>& linhas) {
    QStringList s;
    for (const auto& l : linhas)
      s << l.CodBar + QLatin1Char(':') + l.QuaSal.TextoSimples() + QLatin1Char('/') + l.Qua.TextoSimples() + QLatin1Char('@') +
               l.NumPed;
    return s.join(u' ');
  }
  QString Ordens(int codFor = 7) {
    QStringList s;
    for (const OrdemAberta& o : OrdensAbertasFornecedor(codFor)) s << QString::number(o.Cod);
    return s.join(u' ');
  }
  DialogosRoteiro dialogos;
};

TEST_F(ReceberOrdem, SaldoEntregandoEOrdensOferecidas) {
  ItemOrdem(1, 30, 1, "10", "4", "5");
  ItemOrdem(2, 31, 2, "3", "3", "5");          // fully received
  ItemOrdem(3, 32, 3, "3", "1", "5", 1);       // closed while short
  Preparar("insert into iteordcom (cod, codordcom, codmer, quaped, quaent, val) values (4, 33, 4, 2, null, 1)");
  EXPECT_EQ(Ordens(), QStringLiteral("30"));
  EXPECT_EQ(Ordens(8), QStringLiteral("33"));    // an empty received quantity counts 0
  EXPECT_EQ(Lista(ItensEntregaOrdens({30, 31, 32})), QStringLiteral("R1:6/6@P-30"));
  EXPECT_TRUE(ItensEntregaOrdens({}).empty());
}

TEST_F(ReceberOrdem, GerarCompraDeDuasOrdens) {
  ItemOrdem(1, 30, 1, "10", "4", "5");
  ItemOrdem(2, 31, 2, "2", "0", "2.5");
  ItemOrdem(3, 31, 3, "5", "0", "1");
  std::vector<LinhaEntregaOrdem> linhas = ItensEntregaOrdens({30, 31});
  ASSERT_EQ(linhas.size(), 3u);
  // R1 arrives in two lots (more than its balance); R3 does not arrive.
  linhas[0].Qua = D("4"), linhas[0].NumLot = QStringLiteral("L1");
  LinhaEntregaOrdem lote2 = linhas[0];
  lote2.Qua = D("3"), lote2.NumLot = QStringLiteral("L2");
  linhas.push_back(lote2);
  linhas[2].Qua = Decimal();
  const int compra = GerarCompraOrdens(30, {30, 31}, linhas);
  ASSERT_GT(compra, 0);
  EXPECT_EQ(Texto(QStringLiteral("select codfor || ':' || valfre::float8 || ':' || valimp::float8 || ':' || trim(numped) || "
                                 "':' || valbru::float8 || ':' || bai || ':' || (dat = current_date) from pedent where cod = %1")
                      .arg(compra)),
            QStringLiteral("7:12:3:P-30:40:0:true"));
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(coditeordcom || ':' || codmer || ':' || qua::float8 || ':' || "
                                 "coalesce(numlot, ''), ' ' order by cod) from itepeden where codped = %1").arg(compra)),
            QStringLiteral("1:1:4:L1 2:2:2: 1:1:3:L2"));
  EXPECT_EQ(ItensOrdem(30) + " | " + ItensOrdem(31), QStringLiteral("1:10/11 | 2:2/2 3:5/0"));
  EXPECT_EQ(Estoques(), QStringLiteral("1:107/100 2:102/100 3:100/100 4:100/100 5:100/100"));
  EXPECT_EQ(Texto("select string_agg(cod || '=' || temcom, ' ' order by cod) from ordcom"),
            QStringLiteral("30=1 31=1 32=0 33=0"));
  // Received in full: nothing of R1 and R2 is listed next.
  EXPECT_EQ(Lista(ItensEntregaOrdens({30, 31})), QStringLiteral("R3:5/5@P-31"));
}

TEST_F(ReceberOrdem, FalhaNaLinha150NaoDeixaNada) {
  Preparar("insert into iteordcom (cod, codordcom, codmer, quaped, quaent, val) "
           "select g, 30, 1 + g % 5, 2, 0, 1 from generate_series(1, 200) g");
  Recusar("iteordcom", "new.cod = 150 and tg_op = 'UPDATE'");
  const std::vector<LinhaEntregaOrdem> linhas = ItensEntregaOrdens({30});
  ASSERT_EQ(linhas.size(), 200u);
  dialogos.EsperarMensagem("Não foi possível inserir.||Mensagem:|", 1);
  EXPECT_EQ(GerarCompraOrdens(30, {30}, linhas), 0);
  EXPECT_EQ(Contar("select count(*) from pedent"), 0);
  EXPECT_EQ(Contar("select count(*) from itepeden"), 0);
  EXPECT_EQ(Contar("select count(*) from iteordcom where quaent <> 0"), 0);
  EXPECT_EQ(Contar("select count(*) from iteest where estest <> 100"), 0);
  EXPECT_EQ(Contar("select count(*) from ordcom where temcom = 1"), 0);
}

TEST_F(ReceberOrdem, ItemSumidoAoGerar) {
  ItemOrdem(1, 30, 1, "10", "0", "5");
  std::vector<LinhaEntregaOrdem> linhas = ItensEntregaOrdens({30});
  Preparar("delete from iteordcom");
  dialogos.EsperarMensagem("Item da ordem de compra não encontrado para informar quantidade entregue", 1);
  EXPECT_EQ(GerarCompraOrdens(30, {30}, linhas), 0);
  EXPECT_EQ(Contar("select count(*) from pedent"), 0);
}

// The delivery list read a balance of 6; another workstation then closes
// the line or receives part of it.  The purchase decides on the line locked
// in its transaction, refuses naming the line and writes nothing.
TEST_F(ReceberOrdem, LinhaMudadaEmOutraEstacaoRecusa) {
  struct Caso {
    const char* outra;
    const char* mensagem;
    const char* itens;
  } casos[] = {
      {"update iteordcom set ordenc = 1 where cod = 1", "O item R1 da ordem P-30 foi concluído em outra estação.",
       "1:10/4"},
      {"update iteordcom set quaent = 8 where cod = 1",
       "O item R1 da ordem P-30 foi recebido em outra estação: o saldo agora é 2,00 e chegam 6,00.", "1:10/8"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.outra);
    Preparar("delete from iteordcom");
    ItemOrdem(1, 30, 1, "10", "4", "5");
    const std::vector<LinhaEntregaOrdem> linhas = ItensEntregaOrdens({30});
    OutraConexao()->ExecSQL(c.outra);
    dialogos.EsperarMensagem(c.mensagem, 1);
    EXPECT_EQ(GerarCompraOrdens(30, {30}, linhas), 0);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(ItensOrdem(30), QString::fromUtf8(c.itens));
    EXPECT_EQ(Contar("select count(*) from pedent"), 0);
    EXPECT_EQ(Contar("select count(*) from iteest where estest <> 100"), 0);
    EXPECT_EQ(Texto("select temcom from ordcom where cod = 30"), QStringLiteral("0"));
  }
}

// Two workstations receive the same order from the same list: the second
// waits on the line the first holds and, once the first commits, finds the
// balance gone and refuses; the order is received once.
TEST_F(ReceberOrdem, DuasEstacoesRecebemAMesmaOrdemUmaVez) {
  ItemOrdem(1, 30, 1, "10", "4", "5");
  const std::vector<LinhaEntregaOrdem> linhas = ItensEntregaOrdens({30});
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteordcom set quaent = quaent + 6 where cod = 1");
  outra->ExecSQL("update iteest set estest = estest + 6 where codest = 3 and codmer = 1");
  dialogos.EsperarMensagem("foi recebido em outra estação: o saldo agora é 0,00 e chegam 6,00.", 1);
  int compra = -1;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { compra = GerarCompraOrdens(30, {30}, linhas); }));
  EXPECT_EQ(compra, 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(ItensOrdem(30), QStringLiteral("1:10/10"));
  EXPECT_EQ(Contar("select count(*) from pedent"), 0);
  EXPECT_EQ(Texto("select estest::float8 from iteest where codest = 3 and codmer = 1"), QStringLiteral("106"));
}

TEST_F(ReceberOrdem, ConcluirItensDeDuasOrdens) {
  ItemOrdem(1, 30, 1, "10", "4", "5");
  ItemOrdem(2, 31, 2, "2", "0", "2");
  ItemOrdem(3, 31, 3, "2", "0", "2");
  std::vector<LinhaEntregaOrdem> linhas = ItensEntregaOrdens({30, 31});
  for (auto& l : linhas) l.Sel = l.CodIteOrdCom != 3;
  ASSERT_TRUE(ConcluirItensOrdens({30, 31}, linhas));
  EXPECT_EQ(Texto("select string_agg(cod || '=' || coalesce(ordenc, 0), ' ' order by cod) from iteordcom"),
            QStringLiteral("1=1 2=1 3=0"));
  EXPECT_EQ(Texto("select string_agg(trim(tipmov) || ':' || codmov, ' ' order by codmov) from log"),
            QStringLiteral("OrdCom:30 OrdCom:31"));
  EXPECT_EQ(Ordens(), QStringLiteral("31"));
}

TEST_F(ReceberOrdem, ImportadorXmlPorPadraoAusente) {
  EXPECT_FALSE(ImportadorXmlOrdemAtual());
  MarcarOrdemComCompra(30);
  EXPECT_EQ(Texto("select temcom from ordcom where cod = 30"), QStringLiteral("1"));
}

}  // namespace
