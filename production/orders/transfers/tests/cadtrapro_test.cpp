// test-label: db
// "Produção > Transferências" as a person uses it, with the rights of a
// fresh installation: the header and its defaults, the operation choice,
// the order number, the item grid's columns by rights and company
// switches, items under the cut and the final-stage stock, the payment
// lock, and the whole order concluded and reopened.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QHeaderView>
#include <QScrollArea>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "business/grade_celulas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/cadastro_pesquisa.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "masterdata/products/registro.h"
#include "production/orders/registro.h"
#include "production/orders/transfers/cadtrapro.h"
#include "production/orders/transfers/tests/banco_transferencias.h"
#include "production/orders/transfers/tests/form_transferencias.h"
#include "production/orders/transfers/transferencias.h"
#include "sales/documents/registro.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"
#include "shell/menu_modulos.h"
#include "shell/tests/menu_modulo_teste.h"

namespace {

// The label form as its callers see it: the product list and the sum.
class EtiquetasFalsasTra : public TForm {
  Q_OBJECT
public:
  explicit EtiquetasFalsasTra(QWidget* dono) : TForm(dono) {
    setObjectName(QStringLiteral("relEtiMer"));
    lbMer = new QListWidget(this);
    lbMer->setObjectName(QStringLiteral("lbMer"));
  }
  Q_INVOKABLE void SomarQtdeEtiqueta() { somou = true; }
  QListWidget* lbMer;
  bool somou = false;
};

TEST_F(TraProForm, TheMenuRowFollowsTheProductionModule) {
  VerificarLinhaSegueModuloProducao([&](bool ligado) { (*modulos)->Producao = ligado; }, {"Produção", "Transferências"});
}

TEST_F(TraProForm, AFreshInstallationRefusesTheRegisterUntilGranted) {
  Direito("CadTraPro", false);
  dialogos.EsperarMensagem("Seu usuário não tem permissão para acessar o: Produção > Transferências", 1);
  AbrirPeloMenuPrincipal({"Produção", "Transferências"},
                         [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// The columns shown follow VisValIte of the transfers, MudValCus of sales
// and the company's size and colour switches.
TEST_F(TraProForm, TheGridShowsItsColumnsByRightsAndCompanySwitches) {
  const int cod = Transferencia(7, kSitFinal, 0, 0, QStringLiteral("1:2@3 3:1.5@4"), 20);
  struct Caso {
    bool valores, tamanho, padrao;
  };
  for (const Caso c : {Caso{true, false, false}, Caso{false, true, true}}) {
    SCOPED_TRACE(c.valores);
    Direito("CadTraPro.VisValIte", c.valores);
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = c.tamanho;
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = c.padrao;
    Abrir([&](tcadTraPro& f) {
      ASSERT_EQ(f.CodigoAtual(), cod);
      EXPECT_EQ(f.windowTitle(), "Transferência - " + Pg.gUsuario);
      EXPECT_EQ(f.sgIte->columnCount(), 19);
      for (const auto& [col, titulo] : std::vector<std::pair<int, QString>>{
               {3, "Referência"}, {4, "Mercadoria"}, {5, "Uni"}, {6, "Quant."}, {7, "Vlr Unit"}, {8, "Vlr Total"},
               {15, "Tam"}, {16, "Cód"}, {17, "Padrão"}})
        EXPECT_EQ(f.sgIte->horizontalHeaderItem(col)->text(), titulo);
      EXPECT_EQ(f.sgIte->isColumnHidden(7), !c.valores);
      EXPECT_EQ(f.sgIte->isColumnHidden(8), !c.valores);
      EXPECT_EQ(f.sgTot->isColumnHidden(8), !c.valores);
      EXPECT_EQ(f.sgIte->isColumnHidden(15), !c.tamanho);
      EXPECT_EQ(f.sgIte->isColumnHidden(16), !c.padrao);
      EXPECT_EQ(f.sgIte->isColumnHidden(17), !c.padrao);
      for (int h : {0, 1, 2, 9, 10, 11, 12, 13, 14, 18}) EXPECT_TRUE(f.sgIte->isColumnHidden(h)) << h;
      EXPECT_EQ(Coluna(f.sgIte, 3), QStringList({"AAA", "BBB"}));
      EXPECT_EQ(Coluna(f.sgIte, 6), QStringList({"2,00", "1,50"}));
      EXPECT_EQ(Coluna(f.sgIte, 8), QStringList({"6,00", "6,00"}));
      EXPECT_EQ(Celula(f.sgTot, 0, 6).trimmed(), "3,50");
      EXPECT_EQ(Celula(f.sgTot, 0, 8).trimmed(), "12,00");
      EXPECT_EQ(f.eEtaDes->text(), "Acabamento");
      EXPECT_EQ(f.eCelOri->text(), "Oficina Externa");
      EXPECT_EQ(f.eCelDes->text(), "Corte");
      EXPECT_EQ(f.eSta->text(), "Aberta");
      EXPECT_EQ(f.eSitDes->text(), "Final Prod");
    });
  }
}

// A new transfer: status open, today, the session's company and the next
// order number; the operation brings its situation and cell; the proposal
// is confirmed at the post, the next free one when another workstation
// took it meanwhile.
TEST_F(TraProForm, ANewTransferTakesItsDefaultsAndTheOperationsCell) {
  Transferencia(7, kSitInicio);
  Abrir([&](tcadTraPro& f) {
    f.nav->Insert();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.eCodPedPro->text().trimmed(), "8");
    EXPECT_EQ(f.eSta->text(), "Aberta");
    EXPECT_EQ(f.eDat->text(), "10/03/2026");
    EXPECT_EQ(f.eCodCat->text().trimmed(), "1");
    f.eCodEtaDes->setFocus();
    QTest::keyClicks(f.eCodEtaDes, "2");
    f.eCodPedSai->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.eSitDes->text(), "Produzindo");
    EXPECT_EQ(f.eCodCelDes->text().trimmed(), "20");
    EXPECT_EQ(f.eCelDes->text(), "Oficina Externa");
    // Another workstation writes order 8 while this one types.
    Transferencia(8, kSitInicio);
    f.nav->Post();
    EXPECT_EQ(Texto(QStringLiteral("select codpedpro || ' ' || sta || ' ' || sitdes || ' ' || codceldes || ' ' || "
                                   "dat || ' ' || codcat from transfer where cod = %1")
                        .arg(f.CodigoAtual())),
              "9 0 1 20 2026-03-10 1");
    EXPECT_EQ(f.eCodPedPro->text().trimmed(), "9");
  });
  EXPECT_FALSE(conexao->InTransaction());
}

// "Operação:", "Origem:" and "Destino:" are look-ups (F3) over the
// operations and the cost centres, with their registers' "Inserir"; the
// row chosen fills the code, its name shows beside it and the post keeps it.
TEST_F(TraProForm, F3OnTheHeaderCodesOpensTheirLookUps) {
  IncorporarArquivosIni(QStringLiteral("Fin,Pro"));   // the dictionary as the start-up assembles it
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({});
  InstalarAuxiliaresCampoPadrao();   // as the program's start installs them
  struct Caso {
    TDBEdit* tcadTraPro::*codigo;
    QLineEdit* tcadTraPro::*nome;
    int escolhido;
    const char* esperado;
  };
  const Caso casos[] = {
      {&tcadTraPro::eCodEtaDes, &tcadTraPro::eEtaDes, 2, "Costura"},
      {&tcadTraPro::eCodCelOri, &tcadTraPro::eCelOri, 20, "Oficina Externa"},
      {&tcadTraPro::eCodCelDes, &tcadTraPro::eCelDes, 10, "Corte"},
  };
  Abrir([&](tcadTraPro& f) {
    // The main window answers which register inserts for a look-up's
    // table; here the two registers answer.
    QStringList perguntados;
    const CadastroDaPesquisa cadastroAntes = DefinirCadastroDaPesquisa([&](const QString& nome) {
      perguntados << nome.toLower();
      return nome.compare("OpePro", Qt::CaseInsensitive) == 0   ? QStringLiteral("cadopepro")
             : nome.compare("CenCus", Qt::CaseInsensitive) == 0 ? QStringLiteral("CadCenCus")
                                                                 : QString();
    });
    f.nav->Insert();
    QCoreApplication::processEvents();
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.esperado);
      TDBEdit* codigo = f.*c.codigo;
      bool pesquisou = false;
      dialogos.EsperarModal("FinGer", [&](QWidget& w) {
        pesquisou = true;
        auto* busca = qobject_cast<TFinGer*>(&w);
        if (!busca || !busca->DataSetAtual()) return int(mrCancel);
        EXPECT_TRUE(busca->inserir->isEnabled());
        return busca->DataSetAtual()->Locate("cod", c.escolhido) ? int(mrOk) : int(mrCancel);
      });
      codigo->setFocus();
      QTest::keyClick(codigo, Qt::Key_F3);
      EXPECT_TRUE(pesquisou);
      EXPECT_EQ(codigo->text().trimmed(), QString::number(c.escolhido));
      EXPECT_EQ((f.*c.nome)->text(), c.esperado);
    }
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(perguntados, QStringList({"opepro", "cencus", "cencus"}));
    f.p->FieldByName(QStringLiteral("CodPedPro"))->SetAsInteger(1);   // a transfer belongs to an order
    f.nav->Post();
    EXPECT_EQ(Texto("select codetades || ' ' || codcelori || ' ' || codceldes from transfer"), "2 20 10");
    DefinirCadastroDaPesquisa(cadastroAntes);
  });
  InstalarAuxiliaresCampo(antes);
}

// Also: the record menu's "Alterar" answers Ctrl+Enter only while the
// transfer is not being typed.
TEST_F(TraProForm, WithoutTransfersANewOneHasNoOrderNumber) {
  Abrir([&](tcadTraPro& f) {
    QAction* alterar = nullptr;
    for (QAction* a : f.findChildren<QAction*>())
      if (a->objectName().compare("Alterar1", Qt::CaseInsensitive) == 0) alterar = a;
    ASSERT_NE(alterar, nullptr);
    EXPECT_TRUE(alterar->isEnabled());
    EXPECT_EQ(alterar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    f.nav->Insert();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.eCodPedPro->text().trimmed(), "");
    EXPECT_FALSE(alterar->isEnabled());
    EXPECT_TRUE(alterar->shortcut().isEmpty());
    f.nav->Cancel();
    EXPECT_TRUE(alterar->isEnabled());
    EXPECT_EQ(alterar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
  });
}

// A start transfer has no origin yet: its post is refused and nothing written.
TEST_F(TraProForm, AStartTransferWithAnOriginIsNotPosted) {
  Abrir([&](tcadTraPro& f) {
    f.nav->Insert();
    f.eCodEtaDes->setFocus();
    QTest::keyClicks(f.eCodEtaDes, "1");
    f.eCodCelOri->setFocus();
    QTest::keyClicks(f.eCodCelOri, "20");
    f.eCodPedPro->setFocus();
    QTest::keyClicks(f.eCodPedPro, "3");
    dialogos.EsperarMensagem("Quando se inicia uma produção não existe origem ainda", 1);
    try {
      f.nav->Post();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(Contar("select count(*) from transfer"), 0);
    f.eCodCelOri->setFocus();
    f.eCodCelOri->selectAll();
    QTest::keyClick(f.eCodCelOri, Qt::Key_Delete);
    f.nav->Post();
    EXPECT_EQ(Texto("select codpedpro || ' ' || sitdes || ' ' || coalesce(codcelori::text, '-') from transfer"),
              "3 0 -");
  });
}

// Items of a final transfer enter the stock; the new row is selected and
// totalled; deleting it takes the stock back.
TEST_F(TraProForm, ItemsOfAFinalTransferMoveTheStockAndAreSelected) {
  Transferencia(7, kSitInicio, 0, 0, QStringLiteral("1:10 2:10"));
  const int cod = Transferencia(7, kSitFinal, 0, 0, {}, 20);
  Abrir([&](tcadTraPro& f) {
    ASSERT_EQ(f.CodigoAtual(), cod);
    Passos(f, {{{1, "10"}}, {{2, "4"}}});
    EXPECT_EQ(Itens(cod), "1:10@3 2:4@3");
    EXPECT_EQ(Estoques(), "1:10/10 2:4/4");
    EXPECT_EQ(f.sgIte->rowCount(), 2);
    EXPECT_EQ(f.sgIte->currentRow(), 1);
    EXPECT_EQ(Celula(f.sgTot, 0, 6).trimmed(), "14,00");
    EXPECT_EQ(Celula(f.sgTot, 0, 8).trimmed(), "42,00");
    f.sgIte->setCurrentCell(0, 3);
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1);
    f.SpeedButton1->click();
    EXPECT_EQ(Itens(cod), "2:4@3");
    EXPECT_EQ(Estoques(), "1:0/0 2:4/4");
    // A final-production item is deleted and entered again, never altered.
    dialogos.EsperarMensagem("Essa transferência é Final de Produção", 1);
    f.SpeedButton3->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_FALSE(conexao->InTransaction());
}

// An intermediate transfer takes only the products of the order's open
// start transfers; the other variants of the same entry go in.
TEST_F(TraProForm, AnIntermediateTransferKeepsToTheCut) {
  Transferencia(7, kSitInicio, 0, 0, QStringLiteral("1:10"));
  const int cod = Transferencia(7, 1, 0, 0, {}, 10, 20);
  Abrir([&](tcadTraPro& f) {
    ASSERT_EQ(f.CodigoAtual(), cod);
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      DigitarColunasItens(static_cast<TmovInsPro&>(w), std::vector<std::pair<int, QString>>{{1, "3"}, {2, "2"}}, "1");
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Mercadoria não consta no corte", 1);
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.BitBtn1->click();
    EXPECT_EQ(Itens(cod), "1:3@1");
    EXPECT_EQ(Estoques(), "");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

// A paid transfer out of this destination cell: the alteration opens with
// the value locked, and the value of all items stops.
TEST_F(TraProForm, APaidCellLocksTheItemsValue) {
  const int cod = Transferencia(7, 1, 0, 0, QStringLiteral("1:2@3"), 10, 20);
  Transferencia(7, 1, 0, 1, {}, 20, 10);
  Abrir([&](tcadTraPro& f) {
    f.nav->First();
    QCoreApplication::processEvents();
    ASSERT_EQ(f.CodigoAtual(), cod);
    dialogos.EsperarMensagem("não será possível alterar o valor, pois já houve pagamento integral ou parcial dessa OP "
                             "no dia 05/03/2026, gerando a conta a pagar N° 77, para o Centro de Custo 20-Oficina Externa.",
                             1);
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      EXPECT_TRUE(d.vPag);
      EXPECT_TRUE(d.Alterando);
      DigitarColunasItens(d, std::vector<std::pair<int, QString>>{{1, "5"}}, "99");
      d.eQua->setText("5");
      return int(mrOk);
    });
    f.SpeedButton3->click();
    EXPECT_EQ(Itens(cod), "1:5@3");
    dialogos.EsperarMensagem("Não será possível alterar o valor", 1);
    f.AlterarValorTodos1->trigger();
    EXPECT_EQ(Itens(cod), "1:5@3");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

// The value of all items is read as money; a text without a number is refused.
TEST_F(TraProForm, TheValueOfAllItemsIsReadAsMoney) {
  const int cod = Transferencia(7, 1, 0, 0, QStringLiteral("1:2@3 3:1@4"), 10, 20);
  Abrir([&](tcadTraPro& f) {
    dialogos.EsperarValor("Valor", 1, "abc");
    dialogos.EsperarMensagem("Valor inválido", 1);
    f.AlterarValorTodos1->trigger();
    EXPECT_EQ(Itens(cod), "1:2@3 3:1@4");
    dialogos.EsperarValor("Valor", 1, "1.234,50");
    f.AlterarValorTodos1->trigger();
    EXPECT_EQ(Itens(cod), "1:2@1234.5 3:1@1234.5");
    EXPECT_EQ(Coluna(f.sgIte, 7), QStringList({"1.234,50", "1.234,50"}));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

// Concluding from one transfer concludes the whole order; its items are
// then frozen; reopening opens them all again.
TEST_F(TraProForm, TheOrderIsConcludedAndReopenedAsAWhole) {
  Transferencia(7, kSitInicio);
  Transferencia(8, kSitInicio);
  const int cod = Transferencia(7, 1, 0, 0, QStringLiteral("1:2"), 10, 20);
  Abrir([&](tcadTraPro& f) {
    ASSERT_EQ(f.CodigoAtual(), cod);
    dialogos.EsperarMensagem("Confirma conclusão", 2);
    f.ConcluirOrdem1->trigger();
    EXPECT_EQ(Status(7), "0 0");
    dialogos.EsperarMensagem("Confirma conclusão", 1);
    f.ConcluirOrdem1->trigger();
    EXPECT_EQ(Status(7), "3 3");
    EXPECT_EQ(Status(8), "0");
    EXPECT_EQ(f.eSta->text(), "Concluída");
    dialogos.EsperarMensagem("Não é possível alterar transf. concluídas", 1);
    f.BitBtn1->click();
    dialogos.EsperarMensagem("Confirma estorno", 1);
    f.EstornarConclusao1->trigger();
    EXPECT_EQ(Status(7), "0 0");
    EXPECT_EQ(f.eSta->text(), "Aberta");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

// A paid transfer keeps its header and is not deleted; deleting an open
// final transfer takes its items and their stock with it.
TEST_F(TraProForm, APaidHeaderIsKeptAndADeletionTakesTheItemsAndStock) {
  const int paga = Transferencia(7, 1, 0, 1, {}, 10, 20);
  Abrir([&](tcadTraPro& f) {
    ASSERT_EQ(f.CodigoAtual(), paga);
    dialogos.EsperarMensagem("Não é possível alterar transf. pagas", 1);
    try {
      f.nav->Edit();
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(f.p->Editando());
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    dialogos.EsperarMensagem("Não é possível excluir transf. pagas", 1);
    try {
      f.nav->Delete();
    } catch (const std::exception&) {
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from transfer where cod = %1").arg(paga)), 1);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  Transferencia(7, kSitInicio, 0, 0, QStringLiteral("1:10"));
  const int final = Transferencia(7, kSitFinal, 0, 0, {}, 20);
  Abrir([&](tcadTraPro& f) {
    ASSERT_EQ(f.CodigoAtual(), final);
    Passos(f, {{{1, "6"}}});
    EXPECT_EQ(Estoques(), "1:6/6");
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    try {
      f.nav->Delete();
    } catch (const std::exception&) {
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from transfer where cod = %1").arg(final)), 0);
    EXPECT_EQ(Itens(final), "");
    EXPECT_EQ(Estoques(), "1:0/0");
  });
  EXPECT_FALSE(conexao->InTransaction());
}

// "Etiqueta de Mercadoria": one ticked line per item, the label code the
// product's six digits and the order's four, the quantity whole.
TEST_F(TraProForm, TheGoodsLabelsGoToTheLabelForm) {
  if (!FormularioRegistrado(QStringLiteral("tRelEtiMer")))
    Abrir([](tcadTraPro& f) { EXPECT_EQ(f.EtiquetaMercadoria1, nullptr); });
  RegistrarFormulario(QStringLiteral("tRelEtiMer"), [](QWidget* dono) -> TForm* { return new EtiquetasFalsasTra(dono); });
  Preparar("update mercador set cod = 345 where cod = 3");
  Transferencia(12, kSitInicio, 0, 0, QStringLiteral("345:2.6 1:1"));
  Abrir([&](tcadTraPro& f) {
    ASSERT_NE(f.EtiquetaMercadoria1, nullptr);
    QStringList recebidas;
    bool somou = false;
    dialogos.EsperarModal("relEtiMer", [&](QWidget& w) {
      auto& e = static_cast<EtiquetasFalsasTra&>(w);
      somou = e.somou;
      for (int i = 0; i < e.lbMer->count(); ++i) {
        EXPECT_EQ(e.lbMer->item(i)->checkState(), Qt::Checked);
        recebidas << e.lbMer->item(i)->text();
      }
      return int(mrOk);
    });
    f.EtiquetaMercadoria1->trigger();
    EXPECT_TRUE(somou);
    ASSERT_EQ(recebidas.size(), 2);
    // The label form's product line: the quantity second, the label code and the order at its end.
    const QString calca = recebidas.filter(QRegularExpression("^345\\t")).value(0);
    EXPECT_TRUE(calca.startsWith("345\t2\tBBB\tCalça\t")) << calca.toStdString();
    EXPECT_TRUE(calca.contains("\t0003450012\t12\t")) << calca.toStdString();
  });
}

// "Reserva": the operation asked in "Gerando Reserva"; an unknown one is
// refused, a known one goes to the shared reservation of the order.
TEST_F(TraProForm, TheReservationAsksTheOperation) {
  Transferencia(7, kSitInicio, 0, 0, QStringLiteral("1:2"));
  Abrir([&](tcadTraPro& f) {
    ASSERT_NE(f.bReserva, nullptr);
    EXPECT_EQ(f.bReserva->toolTip(), "Cadastro Reserva de Mercadorias");
    const auto operacao = [&](const QString& codigo) {
      dialogos.EsperarModal("fGerRes", [codigo](QWidget& w) {
        auto* ope = w.findChild<tEditFind*>(QStringLiteral("efOpe"));
        EXPECT_NE(ope, nullptr);
        if (ope) ope->SetText(codigo);
        return int(mrOk);
      });
    };
    operacao("99");
    dialogos.EsperarMensagem("Operação inválida", 1);
    f.bReserva->click();
    operacao("2");
    dialogos.EsperarMensagem("Nenhum item pertence a operação selecionada", 1);
    f.bReserva->click();
    EXPECT_EQ(Contar("select count(*) from resmer"), 0);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

// The order's details: typed in their panel (an invalid date stored
// empty), shown under the header only with the installation's option.
TEST_F(TraProForm, TheOrderDetailsAreTypedAndShownByTheOption) {
  Transferencia(7, kSitInicio);
  for (bool ligada : {false, true}) {
    SCOPED_TRACE(ligada);
    GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                   QStringLiteral("ExibirDetalhesOrdemProducao"), ligada ? QStringLiteral("1") : QStringLiteral("0"));
    Abrir([&](tcadTraPro& f) {
      EXPECT_EQ(f.pDetOrdPro->isVisibleTo(&f), ligada);
      const auto detalhes = [&](const QString& data, int resultado) {
        dialogos.EsperarModal("fDetOrdPro", [=](QWidget& w) {
          w.findChild<QLineEdit*>("eDatPreTer")->setText(data);
          w.findChild<QLineEdit*>("eNumPecPil")->setText("PP-1");
          w.findChild<QLineEdit*>("eObsDet")->setText("Tecido novo");
          return resultado;
        });
        f.InserirDetalhes1->trigger();
      };
      detalhes("20/04/2026", int(mrCancel));
      EXPECT_EQ(Contar("select count(*) from detordpro"), ligada ? 1 : 0);
      detalhes(ligada ? "99/99/2026" : "20/04/2026", int(mrOk));
      EXPECT_EQ(Texto("select codpedpro || ' ' || coalesce(datpreter::text, '-') || ' ' || trim(numpecpil) || ' ' || "
                      "trim(obs) from detordpro"),
                ligada ? "7 - PP-1 Tecido novo" : "7 2026-04-20 PP-1 Tecido novo");
      if (ligada) {
        EXPECT_EQ(f.lNumPecPil->text(), "PP-1");
        EXPECT_EQ(f.lObsDet->text(), "Tecido novo");
        EXPECT_EQ(f.lDatPreTer->text(), "");
      }
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
  }
}

// The header's own controls take the places the user's saved layout gives them.
TEST_F(TraProForm, TheHeaderFollowsTheSavedLayout) {
  GravarValorIni(QStringLiteral("\\ini\\telas.ini"), QStringLiteral("cadTraPro.layout"), QStringLiteral("eCodPedPro"),
                 QStringLiteral("600,120,90,40"));
  Abrir([&](tcadTraPro& f) {
    EXPECT_EQ(f.eCodPedPro->geometry().topLeft(), QPoint(600, 120));
    EXPECT_EQ(f.eCodPedPro->width(), 90);
    EXPECT_EQ(f.eCodCelDes->geometry().topLeft(), QPoint(495, 64));
  });
}

// The current row's reference shows its photo with the file as hint; a
// double click opens the photo viewer on it.
TEST_F(TraProForm, ThePhotoOfTheReferenceOpensTheViewer) {
  const int cod = Transferencia(7, kSitInicio, 0, 0, QStringLiteral("1:1 3:1"));
  QDir().mkpath(pasta->Arquivo("imagens"));
  const QString imagensAntes = PastaImagens;
  PastaImagens = pasta->Arquivo("imagens");
  QImage foto(4, 4, QImage::Format_RGB32);
  foto.fill(Qt::red);
  ASSERT_TRUE(foto.save(PastaImagens + "/AAA_a.jpg", "PNG"));
  Abrir([&](tcadTraPro& f) {
    ASSERT_EQ(f.CodigoAtual(), cod);
    f.sgIte->setCurrentCell(1, 3);
    EXPECT_TRUE(f.Image1->isHidden());
    f.sgIte->setCurrentCell(0, 3);
    EXPECT_FALSE(f.Image1->isHidden());
    EXPECT_TRUE(f.Image1->toolTip().endsWith("AAA_a.jpg"));
    QString aberta;
    dialogos.EsperarModal("relvisfot", [&](QWidget& w) {
      aberta = w.findChild<QLabel*>("iFot") ? w.findChild<QLabel*>("iFot")->toolTip() : QString();
      return int(mrOk);
    });
    QTest::mouseDClick(f.Image1, Qt::LeftButton);
    EXPECT_TRUE(aberta.endsWith("AAA_a.jpg")) << aberta.toStdString();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  PastaImagens = imagensAntes;
}

// "Exibir > Lista" shows the transfers as a grid, under the header's
// captions, in place of the header panel, and back.
TEST_F(TraProForm, TheListShowsTheTransfersInPlaceOfTheHeader) {
  Transferencia(7, kSitInicio);
  Transferencia(8, 1, 0, 0, {}, 10, 20);
  Abrir([&](tcadTraPro& f) {
    ASSERT_NE(f.DBGrid1, nullptr);
    EXPECT_FALSE(f.DBGrid1->isVisibleTo(&f));
    EXPECT_EQ(f.Lista1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    dialogos.EsperarMensagem("para desfazer clique novamente em Exibir > Lista", 1);
    f.Lista1->trigger();
    EXPECT_TRUE(f.DBGrid1->isVisibleTo(&f));
    EXPECT_FALSE(f.sbDad->isVisibleTo(&f));
    EXPECT_EQ(f.DBGrid1->model()->rowCount(), 2);
    QStringList titulos;
    const QHeaderView* cabecalho = f.DBGrid1->horizontalHeader();
    for (int v = 0; v < cabecalho->count(); ++v)
      if (const int c = cabecalho->logicalIndex(v); !f.DBGrid1->isColumnHidden(c))
        titulos << f.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
    titulos.sort();
    EXPECT_EQ(titulos, QStringList({"Cat.", "Código", "Data", "Destino", "Observação", "Operação", "Ordem de Produção",
                                    "Origem", "Ped. Cliente", "Pedido", "Prazo", "Pri.", "Status", "Tipo"}));
    dialogos.EsperarMensagem("Você clicou em tirar a lista", 1);
    f.Lista1->trigger();
    EXPECT_FALSE(f.DBGrid1->isVisibleTo(&f));
    EXPECT_TRUE(f.sbDad->isVisibleTo(&f));
  });
}

}  // namespace

#include "cadtrapro_test.moc"
