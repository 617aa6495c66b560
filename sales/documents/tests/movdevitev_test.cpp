// test-label: db
// "Mercadoria Vendida" opened from the main menu (shown by
// \ini\Vcl.Menus.ini, modal, right CadPedSai.DevIte): a customer's sales and
// a sale's items on the grids, and the checks and the return that
// "&Confirmar" makes, read back from the database.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "sales/documents/movdevitev.h"
#include "sales/documents/tests/balcao_teste.h"

namespace {

const QStringList CaminhoDevolucao = {"Comercial", "Devoluções apagar tudo e suas referencias em 06/2006",
                                      "Mercadoria Vendida"};

class DevIteVenTeste : public BalcaoTeste {
protected:
  void SetUp() override {
    BalcaoTeste::SetUp();
    if (HasFatalFailure()) return;
    EscreverMenusIni(QStringLiteral("Comercial\nComercial|%1\nComercial|%1|%2\n")
                         .arg(CaminhoDevolucao[1], CaminhoDevolucao[2])
                         .toUtf8());
    MudarDireito("CadPedSai.DevIte", 1);
    // Sale 20 is posted (product 1 sold on two rows), sale 21 is not.
    ExecutarVariosPedido(*conexao,
        "insert into pedsai (cod, codcli, codven, dat, bai, valbru, valliq) values "
        "(20, 7, 1, '2026-03-02', 1, 130, 130), (21, 7, 1, '2026-03-05', 0, 30, 30);"
        "insert into itepedsa (cod, codped, codmer, quaven, valven) values "
        "(201, 20, 1, 5, 10), (202, 20, 2, 3, 20), (203, 20, 1, 2, 10), (211, 21, 3, 1, 30)");
  }
  // Opens the form from the menu; acao plays the person on it, and the
  // message it leads to (if any) is answered.
  void Abrir(const std::function<void(tMovDevIteVen&)>& acao, const QString& mensagem = {}) {
    PeloMenu(CaminhoDevolucao, [&](QAction* item, QMdiArea&) {
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(item->isVisible());
      dialogos.EsperarModal("tMovDevIteVen", [&](QWidget& w) {
        auto& f = static_cast<tMovDevIteVen&>(w);
        acao(f);
        f.bCan->click();
        return f.ModalResult();
      });
      if (!mensagem.isEmpty()) dialogos.EsperarMensagem(mensagem, 1);
      item->trigger();
    });
  }
  static void Digitar(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, texto);
  }
};

TEST_F(DevIteVenTeste, MostraAsVendasDoClienteEOsItensDaVendaEscolhida) {
  Abrir([&](tMovDevIteVen& f) {
    Digitar(f.eCodCli, "7");
    EXPECT_EQ(f.eCli->text(), "MARIA");
    f.bMosVen->click();
    ASSERT_EQ(f.sgPedSai->rowCount(), 2);
    EXPECT_EQ(Celula(f.sgPedSai, 0, 0), "20");
    EXPECT_EQ(Celula(f.sgPedSai, 0, 1), "02/03/2026");
    EXPECT_EQ(Celula(f.sgPedSai, 0, 3), "RUI");
    EXPECT_EQ(Titulo(f.sgPedSai, 5), "Vlr Líquido");
    EXPECT_EQ(f.eCodPedSai->text(), "20");   // the selected sale
    ASSERT_EQ(f.sgIte->rowCount(), 3);
    EXPECT_TRUE(f.bAchouVenda);
    EXPECT_TRUE(f.sgIte->isColumnHidden(0));
    EXPECT_TRUE(f.sgIte->isColumnHidden(1));
    // The first item is taken at once: its product, quantity and value.
    EXPECT_EQ(f.eCodBar->text(), "R1");
    EXPECT_EQ(f.vcodMer, "1");
    EXPECT_EQ(ConverterMoeda(f.eQuaDev->text()), Decimal(5));
    f.sgIte->cellClicked(1, 3);
    EXPECT_EQ(f.eMer->text(), "Produto 2");
    EXPECT_EQ(ConverterMoeda(f.eValUni->text()), Decimal(20));
    f.Timer1Timer();
    EXPECT_EQ(ConverterMoeda(f.eValTot->text()), Decimal(60));

    f.sgPedSai->cellClicked(1, 0);
    EXPECT_EQ(f.eCodPedSai->text(), "21");
    EXPECT_EQ(f.sgIte->rowCount(), 1);
    Digitar(f.eCodPedSai, "99");
    EXPECT_EQ(f.sgIte->rowCount(), 0);
    EXPECT_FALSE(f.bAchouVenda);
    Digitar(f.eCodCli, "55");
    EXPECT_EQ(f.eCli->text(), "não encontrado");
    f.bMosVen->click();
    EXPECT_EQ(f.sgPedSai->rowCount(), 0);
  });
}

// What "&Confirmar" answers for a sale, a reference and a quantity typed,
// and what the sale and the stock hold afterwards.
struct CasoDevolucao {
  const char* nome;
  const char* venda;
  const char* referencia;
  const char* quantidade;
  const char* mensagem;
  const char* itens;     // "item:quantity" of sale 20 afterwards
  const char* estoque;   // EstAtu/EstEst of products 1 and 2
};

const CasoDevolucao CasosDevolucao[] = {
    {"VendaNaoBaixada", "21", "R3", "1", "Pedido nao baixado", "201:5 202:3 203:2", "50/50 50/50"},
    {"QuantidadeExata", "20", "R2", "3", "Devolução Concluída com Sucesso", "201:5 203:2", "50/50 53/53"},
    {"UmaUnidadeAMais", "20", "R2", "4", "Quantidade devolvida maior que vendida", "201:5 202:3 203:2", "50/50 50/50"},
    {"ReferenciaDeOutraVenda", "20", "R3", "1", "A mercadoria não está na venda", "201:5 202:3 203:2", "50/50 50/50"},
    {"VendaInexistente", "99", "R1", "1", "Verificar o Código da Venda", "201:5 202:3 203:2", "50/50 50/50"},
    {"ProdutoVendidoDuasVezesSaiDaPrimeiraLinha", "20", "R1", "2", "Devolução Concluída com Sucesso",
     "201:3 202:3 203:2", "52/52 50/50"},
};

TEST_F(DevIteVenTeste, ConfirmarConfereEDevolve) {
  for (const CasoDevolucao& c : CasosDevolucao) {
    SCOPED_TRACE(c.nome);
    ExecutarVariosPedido(*conexao,
        "delete from itepedsa where codped = 20; delete from dev; delete from itedev;"
        "insert into itepedsa (cod, codped, codmer, quaven, valven) values "
        "(201, 20, 1, 5, 10), (202, 20, 2, 3, 20), (203, 20, 1, 2, 10);"
        "update iteest set estest = 50, estatu = 50; update pedsai set valbru = 130, valliq = 130 where cod = 20");
    Abrir([&](tMovDevIteVen& f) {
      Digitar(f.eCodCli, "7");
      f.bMosVen->click();
      Digitar(f.eCodPedSai, c.venda);
      Digitar(f.eCodBar, c.referencia);
      f.eQuaDev->setFocus();   // leaving the reference looks it up
      Digitar(f.eQuaDev, c.quantidade);
      f.bCon->click();
    }, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(Texto("select string_agg(cod || ':' || quaven::numeric(10,0), ' ' order by cod) from itepedsa "
                    "where codped = 20"),
              c.itens);
    EXPECT_EQ(Texto("select string_agg(estatu::numeric(10,0) || '/' || estest::numeric(10,0), ' ' order by codmer) "
                    "from iteest where codmer in (1, 2)"),
              c.estoque);
  }
}

TEST_F(DevIteVenTeste, DevolucaoBaixaAVendaEGuardaODocumento) {
  Abrir([&](tMovDevIteVen& f) {
    Digitar(f.eCodCli, "7");
    f.bMosVen->click();
    f.sgIte->cellClicked(1, 3);
    Digitar(f.eQuaDev, "1");
    f.bCon->click();
  }, "Devolução Concluída com Sucesso");
  EXPECT_EQ(Texto("select valliq::numeric(10,2)::text from pedsai where cod = 20"), "110.00");
  EXPECT_EQ(Texto("select quaven::numeric(10,0)::text from itepedsa where cod = 202"), "2");
  EXPECT_EQ(Texto("select tipmov || ' ' || dat from dev where codmov = 20"), "PedSai 2026-03-10");
  EXPECT_EQ(Texto("select coditeped || ' ' || qua::numeric(10,0) from itedev where codmov = 20"), "202 1");
}

TEST_F(DevIteVenTeste, SemODireitoOMenuRecusa) {
  MudarDireito("CadPedSai.DevIte", 0);
  dialogos.EsperarMensagem("Sem permissão", 1);
  PeloMenu(CaminhoDevolucao, [&](QAction* item, QMdiArea&) {
    ASSERT_NE(item, nullptr);
    item->trigger();
  });
  EXPECT_EQ(Texto("select count(*)::text from dev"), "0");
}

}  // namespace
