// test-label: db
// The transfers, schedule and chart pages of "Produção > Pedido de
// Produção": a transfer entered in the dialog "Inserindo Transferência"
// followed by its items, an item removed, the gauges of each stage, and the
// schedule's stage list taken from the request's lines.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>

#include <QFile>

#include "production/orders/requests/movcropedpro.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "testsupport/saida_gravada.h"
#include "production/orders/requests/tests/pedido_form.h"
#include "production/orders/requests/transferencias_pedido.h"

namespace {

class TransferenciasForm : public PedidoForm {
protected:
  // One pass of the transfer dialog: date, cell and stage typed, then OK.
  void Transferir(TcadPedPro& f, const QString& celula, const QString& etapa, const QString& nomeEtapa) {
    dialogos.EsperarModal("fInsTra", [=, &f](QWidget&) {
      EXPECT_EQ(f.eDatTra->text(), "10/03/2026");
      f.eCodCelDes->setText(celula);
      f.eCodEtaDes->setText(etapa);
      EXPECT_EQ(f.eEtaDes->text(), nomeEtapa);
      return int(mrOk);
    });
  }
  static QStringList Textos(const QFrame* faixa) {
    QStringList s;
    for (const QLabel* l : faixa->findChildren<QLabel*>()) s << l->text();
    return s;
  }
  static QStringList Medidas(const QFrame* faixa) {
    QStringList s;
    for (const QProgressBar* b : faixa->findChildren<QProgressBar*>())
      s << QStringLiteral("%1/%2").arg(b->value()).arg(b->maximum());
    return s;
  }
};

TEST_F(TransferenciasForm, ATransferEnteredWithItsItemsShowsInTheGridsAndTheChart) {
  const int pedido = NovoPedido(1, {{11, Decimal(1)}});
  Abrir([&](TcadPedPro& f) {
    f.nav->Last();
    QCoreApplication::processEvents();
    ASSERT_EQ(f.CodigoAtual(), pedido);
    EXPECT_EQ(f.pcPedPro->currentWidget(), f.tsTra);
    // Into the start stage: 6 shirts, the other variant of the pass at 0; a
    // pass naming a missing product writes nothing of it.
    Transferir(f, "1", "1", "Corte");
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      DigitarColunasItens(static_cast<TmovInsPro&>(w), std::vector<std::pair<int, QString>>{{10, "6"}, {77, "1"}}, "0");
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Mercadoria não encontrada", 1);
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      DigitarColunasItens(static_cast<TmovInsPro&>(w),
                          std::vector<std::pair<int, QString>>{{10, "6"}, {11, "0"}, {20, "2"}}, "0");
      return int(mrOk);
    });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.bInsTra->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    ASSERT_EQ(f.gTra->rowCount(), 1);
    EXPECT_EQ(Celula(f.gTra, 0, 1), "10/03/2026");
    EXPECT_EQ(Celula(f.gTra, 0, 2), "Corte");
    EXPECT_EQ(Celula(f.gTra, 0, 3), "Célula A");
    EXPECT_EQ(Celula(f.gTra, 0, 4), "Início");
    ASSERT_EQ(f.sgIteTra->rowCount(), 2);
    EXPECT_EQ(Celula(f.sgIteTra, 0, 3), "CAM");
    EXPECT_EQ(Celula(f.sgIteTra, 1, 3), "TEC");
    EXPECT_EQ(Celula(f.sgIteTra, 0, 6).trimmed(), "6,00");
    EXPECT_EQ(Celula(f.sgTotTra, 0, 6).trimmed(), "8,00");
    EXPECT_EQ(f.sgIteTra->horizontalHeaderItem(3)->text(), "Cód de Barras");
    EXPECT_FALSE(f.bAltIte->isEnabled());
    EXPECT_EQ(Texto("select coalesce(string_agg(codmer || '@' || tipmer, ' ' order by codmer), '') from itetra"),
              "10@0 20@1");
    // The fabric taken out again.
    f.sgIteTra->setCurrentCell(1, 3);
    f.bExcIte->click();
    EXPECT_EQ(f.sgIteTra->rowCount(), 1);
    EXPECT_EQ(Celula(f.sgTotTra, 0, 6).trimmed(), "6,00");
    // Sewing receives 4 of the cut.
    const int t = InserirTransferencia(pedido, QDate(2026, 3, 11), 2, 2, 1, 1);
    InserirItensTransferencia(t, {{10, Decimal(4)}});
    Executar(f, "Grafico1");
    EXPECT_EQ(f.pcPedPro->currentWidget(), f.tsGra);
    EXPECT_EQ(Textos(f.pEta), QStringList({"Corte", "Costura"}));
    EXPECT_EQ(Medidas(f.pEnv), QStringList({"4/6", "0/6"}));
    EXPECT_EQ(Medidas(f.pRec), QStringList({"6/6", "4/6"}));
    // The transfer deleted with its item.
    f.gTra->setCurrentCell(0, 1);
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    f.bExcTra->click();
    EXPECT_EQ(f.gTra->rowCount(), 1);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Contar("select count(*) from itetra"), 1);
}

// OK of "Inserindo Transferência" without a registered stage is refused
// with a message and the dialog stays open; nothing is stored until the
// stage is typed.
TEST_F(TransferenciasForm, ATransferIsRefusedWithoutItsStage) {
  const int pedido = NovoPedido(1, {{11, Decimal(1)}});
  Abrir([&](TcadPedPro& f) {
    f.nav->Last();
    QCoreApplication::processEvents();
    ASSERT_EQ(f.CodigoAtual(), pedido);
    dialogos.EsperarModal("fInsTra", [this, &f](QWidget& w) {
      f.eCodCelDes->setText("1");
      for (const char* digitada : {"", "99"}) {
        f.eCodEtaDes->setText(QString::fromLatin1(digitada));
        f.bOkTra->click();
        EXPECT_EQ(static_cast<TForm&>(w).ModalResult(), 0) << digitada;
        EXPECT_EQ(Contar("select count(*) from transfer"), 0) << digitada;
      }
      f.eCodEtaDes->setText("2");
      f.bOkTra->click();
      return static_cast<TForm&>(w).ModalResult();
    });
    dialogos.EsperarMensagem("Informe a etapa destino da transferência.", 1)
        .EsperarMensagem("A etapa 99 não está cadastrada.", 1);
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.bInsTra->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Texto("select string_agg(codetades || '/' || codceldes, ' ') from transfer"), "2/1");
}

TEST_F(TransferenciasForm, TheScheduleOffersTheStagesOfTheRequestLines) {
  const int pedido = NovoPedido(0, {{10, Decimal(1)}});
  conexao->ExecSQL("insert into etapedpr (codpedpro, eta, datini) values (" + QString::number(pedido) +
                   ", 'Corte', '2026-03-20')");
  Abrir([&](TcadPedPro& f) {
    f.nav->Last();
    QCoreApplication::processEvents();
    dialogos.EsperarModal("movCroPedPro", [&](QWidget& w) {
      auto& d = static_cast<TmovCroPedPro&>(w);
      EXPECT_EQ(d.gEta->horizontalHeaderItem(1)->text(), "Etapa");
      EXPECT_EQ(d.gEta->rowCount(), 1);
      EXPECT_EQ(Celula(d.gEta, 0, 2), "20/03/2026");
      d.bIns->click();
      EXPECT_EQ(d.gEta->rowCount(), 2);
      // The product lines' dash fillers are no stage.
      auto* editor = qobject_cast<QComboBox*>(d.gEta->itemDelegateForColumn(1)->createEditor(d.gEta, {}, {}));
      QStringList oferecidas;
      for (int i = 0; i < editor->count(); ++i) oferecidas << editor->itemText(i);
      delete editor;
      EXPECT_EQ(oferecidas, QStringList({"Corte", "Costura"}));
      DefinirCelula(d.gEta, 1, 1, "Costura");
      DefinirCelula(d.gEta, 1, 2, "25/03/2026");
      d.gEta->setCurrentCell(0, 1);
      dialogos.EsperarMensagem("Confirma exclusão da etapa selecionada?", 1);
      d.bExc->click();
      return int(mrOk);
    });
    Executar(f, "DefinirCronograma1");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Texto("select string_agg(eta || ' ' || datini, ',') from etapedpr"), "Costura 2026-03-25");
}

TEST_F(TransferenciasForm, TheTransferPrintPivotsTheItemsBySize) {
  QFile arquivo(pasta->Arquivo("ini/ImpTra.ini"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(LayoutPedidoTeste({{"pNiv1", {"Tamanhos"}},
                                   {"pNiv2", {"codBar", "Mer", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom", "ValCus",
                                              "ValTotCus", "PesLiq", "PesBru", "CodPad", "Pad", "tamanhos"}},
                                   {"pNiv3", {}},
                                   {"pFinRel", {}}},
                                  QStringLiteral("transferencia.txt")));
  arquivo.close();
  Preparar("insert into tamanho (tam, ord) values ('P', 1), ('G', 2);"
           "insert into padmer (cod, padmer) values ('01', 'Azul')");
  const int pedido = NovoPedido(1);
  const int t = InserirTransferencia(pedido, QDate(2026, 3, 11), 1, 1);
  InserirItensTransferencia(t, {{10, Decimal(6)}, {11, Decimal(4)}, {20, Decimal(2)}});
  SaidasGravadas gravadas;
  Abrir([&](TcadPedPro& f) {
    f.nav->Last();
    QCoreApplication::processEvents();
    // The preview, printed from its own button.
    dialogos.EsperarModal("RelSof1", [](QWidget& w) {
      static_cast<tRelSof1&>(w).bImpClick();
      return int(mrCancel);
    });
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    EXPECT_EQ(f.Button1->text(), "&4 Imprimir");
    f.Button1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  QByteArray texto;
  for (const TrabalhoGravado& tr : gravadas.Trabalhos())
    if (tr.tipo == TrabalhoGravado::Texto) texto = tr.bytes;
  CompararComDourado(texto, "production/orders/requests/tests/dados/transferencia_tamanhos.txt");
}

// A fresh installation prints the transfer on the layout it ships: the
// transfer's number, request, date, situation, stage and cell, then its
// items pivoted by size with their quantities.
TEST_F(TransferenciasForm, AFreshInstallationPrintsTheTransferOnItsShippedLayout) {
  ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/ImpTra.ini", "transferencia.txt"));
  Preparar("insert into tamanho (tam, ord) values ('P', 1), ('G', 2);"
           "insert into padmer (cod, padmer) values ('01', 'Azul')");
  const int pedido = NovoPedido(1);
  const int t = InserirTransferencia(pedido, QDate(2026, 3, 11), 2, 1);
  Preparar(QStringLiteral("update transfer set sitdes = 1 where cod = %1").arg(t));
  InserirItensTransferencia(t, {{10, Decimal(6)}, {11, Decimal(4)}, {20, Decimal(2)}});
  SaidasGravadas gravadas;
  Abrir([&](TcadPedPro& f) {
    f.nav->Last();
    QCoreApplication::processEvents();
    EsperarRelatorioEmArquivo(dialogos);
    f.Button1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  QByteArray texto;
  for (const TrabalhoGravado& tr : gravadas.Trabalhos())
    if (tr.tipo == TrabalhoGravado::Texto) texto = tr.bytes;
  ASSERT_FALSE(texto.trimmed().isEmpty()) << "a blank print";
  CompararComDourado(texto, "production/orders/requests/tests/dados/transferencia_instalacao.txt");
}

}  // namespace
