// test-label: db
// "Produção > Relatórios > Situação da Ordem de Produção" opened from the
// main menu as a person opens it: the filters, the situation printout on
// fixed expected files (stages, order footers, totals plain and grouped,
// a page break with the full header), the board filled once per query
// whatever the copies, its columns and captions, the cell pictures, a code
// filter that is no number refused, the right a fresh installation leaves
// to grant.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QPushButton>

#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/radiogroup.h"
#include "production/planning/impressao_situacao.h"
#include "production/planning/rsitorpr.h"
#include "production/planning/tests/banco_situacao.h"

namespace {

const QStringList kMenuSitOrdPro = {"Produção", "Relatórios", "Situação da Ordem de Produção"};

class RelSitOrdProForm : public SituacaoBanco {
protected:
  void SetUp() override {
    SituacaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("relSitOrdPro"), true);
    SaidaEmArquivo("RelSitOrdPro.ini");
  }
  // The texts printed from the preview (copias of them) and the board as
  // the form shows it afterwards (olhar runs with the form still open).
  QList<QByteArray> Consultar(const std::function<void(TrelSitOrdPro&)>& preencher,
                              const std::function<void(TrelSitOrdPro&)>& olhar = {}, int copias = 1) {
    return Rodar<TrelSitOrdPro>(kMenuSitOrdPro, preencher, [&](TrelSitOrdPro& f) {
      f.bImp->click();
      if (olhar) olhar(f);
    }, copias);
  }
  static QStringList ColunasVisiveis(TrelSitOrdPro& f) {
    QStringList l;
    for (int c = 0; c < f.DBGrid2->model()->columnCount(); ++c)
      if (!f.DBGrid2->isColumnHidden(c)) l << f.DBGrid2->model()->headerData(c, Qt::Horizontal).toString();
    return l;
  }
  static QStringList Ordens(TrelSitOrdPro& f) {
    QStringList l;
    for (f.tPlaPro->First(); !f.tPlaPro->Eof(); f.tPlaPro->Next())
      l << f.tPlaPro->FieldByName(QStringLiteral("CodPedPro"))->AsString();
    return l;
  }
};

TEST_F(RelSitOrdProForm, TheSituationPrintsStageByStageAndFillsTheBoardOnce) {
  const QList<QByteArray> textos = Consultar(
      [](TrelSitOrdPro& f) {
        // A new user sees only the operation columns.
        EXPECT_EQ(ColunasVisiveis(f), (QStringList{"Corte", "Costura", "Acabamento"}));
        EXPECT_TRUE(f.rgEnt->isHidden());
        EXPECT_TRUE(f.eCodColMer->isHidden());
        EXPECT_EQ(f.tPlaPro->FieldByName(QStringLiteral("DatPed"))->DisplayLabel, "Dt Pedido");
      },
      [](TrelSitOrdPro& f) {
        // Three copies printed from the preview: still one row per order.
        EXPECT_EQ(Ordens(f), (QStringList{"100", "101"}));
        f.tPlaPro->First();
        EXPECT_EQ(f.eTec->text(), "");
        EXPECT_EQ(f.tPlaPro->FieldByName(QStringLiteral("OpeProAtu"))->AsString(), "001 Corte");
        EXPECT_EQ(f.vDatMaxPla(), QDate(2026, 3, 10));
        // Moving to an operation's column names its cell; two cells name none.
        const int costura = f.DBGrid2->ColunaDoCampo(QStringLiteral("OpePro_2"));
        f.DBGrid2->setCurrentIndex(f.DBGrid2->model()->index(0, costura));
        EXPECT_EQ(f.eCenCus->text(), "Costura");
        f.DBGrid2->setCurrentIndex(f.DBGrid2->model()->index(1, costura));
        EXPECT_EQ(f.eCenCus->text(), "");
      },
      3);
  ASSERT_EQ(textos.size(), 3);
  EXPECT_EQ(textos[1], textos[0]);
  EXPECT_EQ(textos[2], textos[0]);
  CompararComDourado(textos[0], QStringLiteral("production/planning/tests/dados/relsitordpro.txt"));

  // Order 300's start stage is open since 18/02: 20 days, and the order
  // counts them too; order 301 has no start stage: "Dias:" with no count.
  Transferencia(300, 1, 0, 0, 7, "2026-02-18", "11:3");
  Transferencia(301, 2, 1, 7, 8, "2026-03-05", "12:2");
  CompararComDourado(Consultar([](TrelSitOrdPro& f) { f.eCodPedProIni->setText("300"); }).value(0),
                     QStringLiteral("production/planning/tests/dados/relsitordpro_dias.txt"));
}

TEST_F(RelSitOrdProForm, GroupedTotalsSortByTheOperationKeyAsText) {
  // Operation 10 at cell 6 comes before operation 2 when the keys are text.
  Preparar("insert into cencus (cod, cencus) values (6, 'Bordados');"
           "insert into opepro (cod, opepro, tip, codcencus, ord) values (10, 'Bordado', 1, 6, 7)");
  Transferencia(101, 10, 1, 8, 6, "2026-03-06", "13:1");
  const QByteArray texto = Consultar([](TrelSitOrdPro& f) {
                             f.cbAgrCenCusOpe->setChecked(true);
                             f.eCodPedProIni->setText("101");
                           }).value(0);
  CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/relsitordpro_agrupado.txt"));
}

TEST_F(RelSitOrdProForm, AnOperationWithoutPiecesLeavesOnlyTheHeaderAndTotalHeadings) {
  const QByteArray texto = Consultar(
                               [](TrelSitOrdPro& f) {
                                 f.eCodPedProIni->setText("101");
                                 f.eCodOpePro_n1->SetText("1");
                               },
                               [](TrelSitOrdPro& f) { EXPECT_TRUE(f.tPlaPro->IsEmpty()); })
                               .value(0);
  CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/relsitordpro_vazio.txt"));
}

TEST_F(RelSitOrdProForm, ALongRunStartsANewPageWithTheFullHeader) {
  for (int ordem = 200; ordem < 212; ++ordem) {
    Transferencia(ordem, 1, 0, 0, 7, "2026-03-01", "12:4");
    Transferencia(ordem, 2, 1, 7, 8, "2026-03-02", "12:4");
  }
  const QByteArray texto = Consultar([](TrelSitOrdPro& f) { f.eCodPedProIni->setText("200"); }).value(0);
  EXPECT_EQ(texto.count("Relatório Situação da Ordem de Produção") + texto.count("Relatorio Situacao da Ordem de Producao"), 2)
      << texto.toStdString();
  CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/relsitordpro_paginas.txt"));
}

TEST_F(RelSitOrdProForm, SalesOrdersChangeTheCaptionsAndTheSaleLine) {
  GravarTabelaConfig("OriPro", "pedsai");
  const QByteArray texto =
      Consultar([](TrelSitOrdPro& f) {
        EXPECT_EQ(f.tPlaPro->FieldByName(QStringLiteral("DatPed"))->DisplayLabel, "Dt Venda");
        EXPECT_EQ(f.tPlaPro->FieldByName(QStringLiteral("QuaVen"))->DisplayLabel, "Qtde Vendida");
        f.eNomCamCli->SetItemIndex(1);
        f.eCodPedProFin->setText("100");
      },
      [](TrelSitOrdPro& f) {
        f.tPlaPro->First();
        EXPECT_EQ(f.tPlaPro->FieldByName(QStringLiteral("DatPed"))->AsDate(), QDate(2026, 2, 21));
      }).value(0);
  EXPECT_TRUE(texto.contains("Venda:  500")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("Cliente:  30 Confec")) << texto.toStdString();
}

// The columns ticked in "Colunas visíveis" show from the next opening on,
// for this user.
TEST_F(RelSitOrdProForm, ChosenColumnsShowAtTheNextOpening) {
  dialogos.EsperarModal("fColunas", [](QWidget& w) {
    auto* lista = w.findChild<QListWidget*>(QStringLiteral("lbColEscolha"));
    EXPECT_NE(lista, nullptr);
    if (!lista) return int(mrCancel);
    EXPECT_EQ(lista->item(0)->text(), "Dt Pedido");
    for (int i = 0; i < lista->count(); ++i)
      if (lista->item(i)->text() == "O.P." || lista->item(i)->text() == "Referência")
        lista->item(i)->setCheckState(Qt::Checked);
    return int(mrOk);
  });
  dialogos.EsperarMensagem("próxima abertura", 1);
  Rodar<TrelSitOrdPro>(
      kMenuSitOrdPro, [](TrelSitOrdPro& f) { f.Colunas1->trigger(); },
      [](TrelSitOrdPro& f) {
        EXPECT_EQ(ColunasVisiveis(f), (QStringList{"Corte", "Costura", "Acabamento"}));
        f.Close();
      },
      0);
  Rodar<TrelSitOrdPro>(
      kMenuSitOrdPro, [](TrelSitOrdPro& f) {
        EXPECT_EQ(ColunasVisiveis(f), (QStringList{"O.P.", "Referência", "Corte", "Costura", "Acabamento"}));
      },
      [](TrelSitOrdPro&) {}, 0);
}

TEST_F(RelSitOrdProForm, ACodeFilterThatIsNoNumberIsRefusedBeforeTheRun) {
  dialogos.EsperarMensagem("Informe um número em \"Marca\"", 1);
  Rodar<TrelSitOrdPro>(
      kMenuSitOrdPro, [](TrelSitOrdPro& f) { f.eCodMar->SetText("4 or 1=1"); },
      [](TrelSitOrdPro& f) {
        f.bImp->click();
        EXPECT_TRUE(f.tPlaPro->IsEmpty());
      },
      0);
}

TEST_F(RelSitOrdProForm, TheBoardDrawsTheErrorPictureOnANegativeBalance) {
  Preparar("insert into cencus (cod, cencus) values (6, 'Passadoria')");
  Transferencia(101, 3, 2, 8, 6, "2026-03-09", "13:6");
  Consultar([](TrelSitOrdPro& f) { f.cbApeErr->setChecked(true); },
            [](TrelSitOrdPro& f) {
              EXPECT_EQ(Ordens(f), QStringList{"101"});
              const EstadoCelula e = f.EstadoDaCelula(1, 2);
              EXPECT_TRUE(e.erro);
              f.DBGrid2->resize(900, 200);
              const int coluna = f.DBGrid2->ColunaDoCampo(QStringLiteral("OpePro_2"));
              const QRect celula = f.DBGrid2->visualRect(f.DBGrid2->model()->index(0, coluna));
              const QImage imagem = f.DBGrid2->viewport()->grab(celula).toImage();
              bool vermelho = false;
              for (int y = 0; y < imagem.height() && !vermelho; ++y)
                for (int x = 0; x < imagem.width() && !vermelho; ++x)
                  vermelho = imagem.pixelColor(x, y) == QColor(220, 40, 40);
              EXPECT_TRUE(vermelho);
            });
}

// On a window too short for the form, each notch of the wheel moves the
// form by one step of its vertical scroll bar, and never above its top.
TEST_F(RelSitOrdProForm, TheWheelScrollsTheFormOneStepPerNotch) {
  Rodar<TrelSitOrdPro>(
      kMenuSitOrdPro,
      [](TrelSitOrdPro& f) {
        auto* rolagem = f.findChild<QScrollArea*>(QStringLiteral("qt_sbRolagem"));
        ASSERT_NE(rolagem, nullptr);
        auto* janela = qobject_cast<QMdiSubWindow*>(f.parentWidget());
        ASSERT_NE(janela, nullptr);
        janela->showNormal();
        janela->resize(1100, 320);
        QCoreApplication::processEvents();
        QScrollBar* barra = rolagem->verticalScrollBar();
        ASSERT_GT(barra->maximum(), 3 * barra->singleStep());
        const auto roda = [rolagem](int delta) {
          const QPointF ponto(10, 10);
          QWheelEvent e(ponto, rolagem->viewport()->mapToGlobal(ponto), QPoint(), QPoint(0, delta), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
          QCoreApplication::sendEvent(rolagem->viewport(), &e);
        };
        // (wheel delta, steps from the top after it): a fine wheel's half
        // notches add up to one.
        const std::pair<int, int> giros[] = {{-120, 1}, {-240, 3}, {-60, 3}, {-60, 4}, {120, 3}, {600, 0}, {120, 0}};
        for (const auto& [delta, passos] : giros) {
          roda(delta);
          EXPECT_EQ(barra->value(), passos * barra->singleStep()) << delta;
        }
      },
      [](TrelSitOrdPro&) {}, 0);
}

TEST_F(RelSitOrdProForm, TheRowNeedsTheRightAFreshInstallationLeavesToGrant) {
  Direito(QStringLiteral("relSitOrdPro"), false);
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  AbrirPeloMenuPrincipal(kMenuSitOrdPro, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// "Data: …" and "Pág: …" end at the page's last column; the 150-column
// movement printout keeps the 80-column places.
TEST(CabecalhoAcompanhamento, DateAndPageEndAtTheLastColumn) {
  for (const auto qual : {ImpressaoAcompanhamento::Situacao, ImpressaoAcompanhamento::Atraso,
                          ImpressaoAcompanhamento::Posicao, ImpressaoAcompanhamento::Planejamento,
                          ImpressaoAcompanhamento::Programacao}) {
    const ModeloCabecalho m = ModeloDoCabecalho(qual, QStringLiteral("X"));
    EXPECT_EQ(m.colunaData + QStringLiteral("Data: 10/03/2026 09:30").size() - 1, m.largura);
    EXPECT_EQ(m.colunaPagina + QStringLiteral("Pág: 01").size() - 1, m.largura);
  }
  const ModeloCabecalho mov = ModeloDoCabecalho(ImpressaoAcompanhamento::Movimentacao, QStringLiteral("X"));
  EXPECT_EQ(mov.colunaData, 59);
  EXPECT_EQ(mov.colunaPagina, 74);
  EXPECT_EQ(mov.largura, 150);
}

TEST(FiltroAcompanhamento, EachSetWritesItsOwnLines) {
  FiltrosImpressos f;
  f.ordemInicial = "10", f.ordemFinal = "20", f.referencia = "REF", f.produto = "Camisa", f.marca = "4";
  f.descMarca = "Boa", f.pedido = "500", f.status = "Aberta", f.entregue = "Ambas", f.cliente = "30";
  f.descCliente = "Silva";
  EXPECT_EQ(LinhasDoFiltro(f, 'A'),
            (QStringList{"Ordem de Corte: 10 ate 20", "Referencia....: REF - Camisa", "Marca.........: 4 - Boa",
                         "Venda/Pedido..: 500", "Status........: Aberta"}));
  EXPECT_EQ(LinhasDoFiltro(f, 'B'),
            (QStringList{"Ordem de Corte: 10 20", "Produto.......: REF Camisa", "Marca.........: 4 Boa",
                         "Venda.........: 500", "Entregue......: Ambas", "Cliente.......: 30 Silva"}));
}

}  // namespace
