// test-label: db
// "Gerar Ordem Compra" of the quotation form: the order of the one chosen
// supplier with the chosen items, the refusals that keep the quotation on
// the screen, the discount gross-up, the items too small to order, the
// ceiling of a limited buyer met exactly, and the answered spreadsheets
// deleted once the last order empties the grid.
#include <QPushButton>

#include "purchasing/quotation/observacao_cotacao.h"
#include "purchasing/quotation/tests/ordem_cotacao_teste.h"

#include <QPlainTextEdit>

namespace {

class OrdemCotacaoForm : public OrdemCotacaoBase {
protected:
  // The "Observação" panel confirmed with texto.
  void Observacao(const QString& texto) {
    dialogos.EsperarModal("MovCotObservacao", [texto](QWidget& w) {
      auto& p = static_cast<TMovCotObservacao&>(w);
      EXPECT_EQ(p.windowTitle(), QStringLiteral("Observação"));
      p.mObs->setPlainText(texto);
      p.bConfirmar->click();
      return p.ModalResult();
    });
  }
};

TEST_F(OrdemCotacaoForm, OrdemDoFornecedorEscolhidoLiquidaARequisicao) {
  TMovCot* f = Cotada(false);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->bCotAciTet->isVisible());
  Escolher(*f, {7});
  const QStringList planilhas = Planilhas(*f);
  Observacao("Entregar na obra");
  dialogos.EsperarMensagem("Intens da cotação enviados a ordem de compra", 1);
  f->bGerOrdCom->click();
  EXPECT_EQ(Ordens(), "7|1|5|0|700|Entregar na obra");
  EXPECT_EQ(ItensOrdem(), Texto("select max(cod) from ordcom") + ":1x4@100 " + Texto("select max(cod) from ordcom") + ":2x6@50");
  EXPECT_EQ(Texto("select dat::text from ordcom"), "2026-06-30");
  EXPECT_EQ(Requisicao(), "100:1/0/ 101:1/0/");
  EXPECT_EQ(Log(), "100:Gerou Orde 101:Gerou Orde");
  // The order moves no stock: its purchase will.
  EXPECT_EQ(Estoques(), "1:0/0 2:0/0");
  // The grid emptied: the quotation is done and its spreadsheets with it.
  EXPECT_EQ(f->cotacao->tCot->RecordCount(), 0);
  EXPECT_EQ(f->cotacao->tFor->RecordCount(), 0);
  EXPECT_TRUE(f->eArq->text().isEmpty());
  for (const QString& p : planilhas) EXPECT_FALSE(QFile::exists(p)) << p.toStdString();
}

// One order per supplier: the first leaves the item not chosen (marked
// again) and the spreadsheets; the second empties the grid and deletes them.
// With the reason required, it is asked once, after the observation and
// before the order is written; every settled item's row keeps it.
TEST_F(OrdemCotacaoForm, MotivoDaOrdemPedidoAntesDeGravar) {
  Executar("insert into conlog values ('Cotacao', 'Gerou Orde')");
  TMovCot* f = Cotada(false);
  ASSERT_TRUE(f);
  Escolher(*f, {7});
  Planilhas(*f);
  Observacao("Entregar na obra");
  dialogos.EsperarValor("Digite o Motivo da Operação: Gerou Orde.", 1, "melhor preço")
      .EsperarMensagem("Intens da cotação enviados a ordem de compra", 1);
  f->bGerOrdCom->click();
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || mot, ' ' order by codmov) from log where tipmov = 'Cotacao'"),
            "100:melhor preço 101:melhor preço");
}

TEST_F(OrdemCotacaoForm, CadaFornecedorSuaOrdemEPlanilhasSoNoFim) {
  TMovCot* f = Cotada(false);
  ASSERT_TRUE(f);
  const QStringList planilhas = Planilhas(*f);
  Escolher(*f, {7});
  Marcar(*f, "Luva", false);
  Observacao("");
  dialogos.EsperarMensagem("Intens da cotação enviados a ordem de compra", 1);
  f->GerarOrdemCompra1->trigger();
  EXPECT_EQ(Grade(*f), "Luva+");
  EXPECT_EQ(f->cotacao->tFor->RecordCount(), 3);
  for (const QString& p : planilhas) EXPECT_TRUE(QFile::exists(p));
  EXPECT_EQ(Requisicao(), "100:1/0/ 101:0/0/");

  Escolher(*f, {8});
  Observacao("Segunda");
  dialogos.EsperarMensagem("Intens da cotação enviados a ordem de compra", 1);
  f->bGerOrdCom->click();
  EXPECT_EQ(Ordens(), "7|1|5|0|400| 8|1|5|0|360|Segunda");
  EXPECT_EQ(f->cotacao->tCot->RecordCount(), 0);
  for (const QString& p : planilhas) EXPECT_FALSE(QFile::exists(p));
}

// Each refusal says why and leaves the quotation as it was.
TEST_F(OrdemCotacaoForm, RecusasMantemACotacao) {
  TMovCot* f = Cotada(false);
  ASSERT_TRUE(f);
  Planilhas(*f);
  const QString lista = f->eArq->text();
  struct Caso {
    const char* texto;
    std::function<void(TMovCot&)> preparar, desfazer;
  };
  const Caso casos[] = {
      {"Não há itens selecionados na cotação",
       [](TMovCot& c) { Marcar(c, "Cano", false), Marcar(c, "Luva", false); },
       [](TMovCot& c) { Marcar(c, "Cano", true), Marcar(c, "Luva", true); }},
      {"Não há Fornecedor selecionado", [](TMovCot& c) { Escolher(c, {}); }, {}},
      {"Mais de um Fornecedor selecionado", [](TMovCot& c) { Escolher(c, {7, 9}); }, {}},
      {"Quantidade de itens em estoque é suficente",
       [](TMovCot& c) { Escolher(c, {7}), Campo(c, "Cano", "QuaCot", "0"), Campo(c, "Luva", "QuaCot", "0"); },
       [](TMovCot& c) { Campo(c, "Cano", "QuaCot", "4"), Campo(c, "Luva", "QuaCot", "6"); }},
      {"Necessário fazer o comparativo com no mínimo 3 fornecedores",
       [](TMovCot& c) {
         Escolher(c, {7});
         ASSERT_TRUE(c.cotacao->tFor->Locate("CodFor", 9));
         c.cotacao->tFor->Delete();
       },
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    c.preparar(*f);
    dialogos.EsperarMensagem(c.texto, 1);
    f->bGerOrdCom->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(f->cotacao->tCot->RecordCount(), 2);
    EXPECT_EQ(f->eArq->text(), lista);
    if (c.desfazer) c.desfazer(*f);
  }
  EXPECT_EQ(f->cotacao->tFor->RecordCount(), 2);
  EXPECT_EQ(Ordens(), "");
  // An empty grid has nothing to order.
  f->cotacao->tCot->Esvaziar();
  dialogos.EsperarMensagem("Não há itens na cotação", 1);
  f->bGerOrdCom->click();
}

TEST_F(OrdemCotacaoForm, CancelarAObservacaoPerguntaAntes) {
  TMovCot* f = Cotada(false);
  ASSERT_TRUE(f);
  Escolher(*f, {7});
  auto cancelar = [this] {
    dialogos.EsperarModal("MovCotObservacao", [](QWidget& w) {
      static_cast<TMovCotObservacao&>(w).bCancelar->click();
      return int(mrCancel);
    });
  };
  cancelar();
  dialogos.EsperarMensagem("Cancelar ordem de compra", 1);
  f->bGerOrdCom->click();
  EXPECT_EQ(Ordens(), "");
  EXPECT_EQ(f->cotacao->tCot->RecordCount(), 2);
  // "Não": the order goes on without an observation.
  cancelar();
  dialogos.EsperarMensagem("Cancelar ordem de compra", 2).EsperarMensagem("Intens da cotação enviados", 1);
  f->bGerOrdCom->click();
  EXPECT_EQ(Ordens(), "7|1|5|0|700|");
}

// The prices carry Alfa's 10 % discount: 900 ordered is 1.000,00 before it.
TEST_F(OrdemCotacaoForm, DescontoDoFornecedorDaOValorBruto) {
  TMovCot* f = Cotada(false);
  ASSERT_TRUE(f);
  Preco(*f, "Cano", 1, "150");
  ASSERT_TRUE(f->cotacao->tFor->Locate("CodFor", 7));
  f->cotacao->tFor->Edit();
  f->cotacao->tFor->FieldByName("PerDes")->SetAsCurrency(Decimal(10));
  f->cotacao->tFor->Post();
  Escolher(*f, {7});
  Observacao("");
  dialogos.EsperarMensagem("Intens da cotação enviados", 1);
  f->bGerOrdCom->click();
  EXPECT_EQ(Ordens(), "7|1|5|10|1000|");
}

TEST(OrdemCotacaoValores, BrutoEArredondamento) {
  EXPECT_EQ(ValorBrutoCotacao(Decimal(900), Decimal(10)), Decimal(1000));
  EXPECT_EQ(ValorBrutoCotacao(Decimal(900), Decimal()), Decimal(900));
  // A discount of 100 % or more would divide by nothing: the total stands.
  EXPECT_EQ(ValorBrutoCotacao(Decimal(900), Decimal(100)), Decimal(900));
  EXPECT_EQ(ValorBrutoCotacao(Decimal(100), Decimal(3)), *Decimal::Ler(u"103,09"));
  const struct {
    const char* v;
    int inteiro;
  } casos[] = {{"0,4", 0}, {"0,5", 0}, {"1,5", 2}, {"2,5", 2}, {"0,6", 1}};
  for (const auto& c : casos) EXPECT_EQ(ArredondarParCotacao(*Decimal::Ler(QString::fromUtf8(c.v))), Decimal(c.inteiro)) << c.v;
}

// The files of a quotation are named without the first "-" and "/" and
// without accents; the comparison text file also without dots and blanks.
TEST(OrdemCotacaoValores, NomesDosArquivos) {
  EXPECT_EQ(ArquivoTextoCotacao(QStringLiteral("Obra-Sul/Centro São"), QDate(2026, 6, 30)),
            QStringLiteral("\\Cotacao_ObraSulCentro_Sao_30_06_2026.txt"));
  EXPECT_EQ(ArquivoTextoCotacao(QStringLiteral("Ed. Central"), QDate(2026, 1, 2)),
            QStringLiteral("\\Cotacao_Ed__Central_02_01_2026.txt"));
  EXPECT_EQ(NomeArquivoCotacao(QStringLiteral("Açaí-Ltda_Obra-A/B")), QStringLiteral("AcaiLtda_Obra-AB"));
  EXPECT_EQ(ArquivosDaListaCotacao(QStringLiteral("/a/x.xlsx;/a/y.xls;")), QStringList({"/a/x.xlsx", "/a/y.xls"}));
}

// An item below one unit is not ordered and stays; with every chosen item
// like it the order is still made, empty.
TEST_F(OrdemCotacaoForm, QuantidadeAbaixoDeUmaUnidadeFicaNaGrade) {
  TMovCot* f = Cotada(false);
  ASSERT_TRUE(f);
  Planilhas(*f);
  Escolher(*f, {7});
  Campo(*f, "Luva", "QuaCot", "0,4");
  Observacao("");
  dialogos.EsperarMensagem("Intens da cotação enviados", 1);
  f->bGerOrdCom->click();
  EXPECT_EQ(Grade(*f), "Luva+");
  EXPECT_EQ(Requisicao(), "100:1/0/ 101:0/0/");
  Campo(*f, "Luva", "QuaCot", "0,5");
  Observacao("");
  dialogos.EsperarMensagem("Intens da cotação enviados", 1);
  f->bGerOrdCom->click();
  EXPECT_EQ(Ordens(), "7|1|5|0|400| 7|1|5|0|0|");
  EXPECT_EQ(Grade(*f), "Luva+");
  EXPECT_FALSE(f->eArq->text().isEmpty());
}

// A limited buyer orders a total equal to the ceiling.
TEST_F(OrdemCotacaoForm, TotalIgualAoTetoGeraAOrdem) {
  Executar("update cencus set valtetpercot = 700 where cod = 1");
  TMovCot* f = Cotada(true);
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->bCotAciTet->isVisible());
  Escolher(*f, {7});
  Observacao("");
  dialogos.EsperarMensagem("Intens da cotação enviados", 1);
  f->bGerOrdCom->click();
  EXPECT_EQ(Ordens(), "7|1|5|0|700|");
}

// Two workstations: an item settled by the other one meanwhile is not
// ordered again and stays in the grid.
TEST_F(OrdemCotacaoForm, ItemLiquidadoPorOutraEstacaoNaoEntra) {
  TMovCot* f = Cotada(false);
  ASSERT_TRUE(f);
  Escolher(*f, {7});
  Observacao("");
  dialogos.EsperarMensagem("Intens da cotação enviados", 1);
  Executar("update itecot set envreqcom = 1 where cod = 101");
  f->bGerOrdCom->click();
  EXPECT_EQ(Ordens(), "7|1|5|0|400|");
  EXPECT_EQ(Grade(*f), "Luva+");
}

}  // namespace
