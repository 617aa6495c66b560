// test-label: db
// From "Produção > Transferências": sending the goods on (Ctrl+E) and the
// output requisition through the form's dialog panel, with its grid of
// pieces by colour and size; the tool bar's ways to the tracking and cost
// centre forms; the reservation; the header layout kept on close.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "foundation/geral/edit_find.h"
#include "foundation/geral/registro_geral.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/form.h"
#include "production/orders/transfers/tests/form_transferencias.h"
#include "production/orders/transfers/transferencias.h"
#include "testsupport/usuario_teste.h"

namespace {

class TraProEnvio : public TraProForm {
protected:
  void SetUp() override {
    TraProForm::SetUp();
    if (HasFatalFailure()) return;
    // Reference AAA in two colours runs through the three operations.
    Preparar("insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Verde');"
             "update mercador set codpad = '01' where cod in (1, 2);"
             "insert into mercador (cod, codbar, mer, uni, codsecmer, codtam, codpad, codmar, valven, ativo) values "
             "(4, 'AAA', 'Camisa', 'UN', 1, 'P', '02', 4, 30, 1);"
             "insert into opeprome (codmerpro, codopepro, codcencus, valuni) values "
             "(1, 1, 10, 1.5), (1, 2, 20, 2.25), (1, 3, 10, 3), (2, 1, 10, 1.5), (2, 2, 20, 2.25), (2, 3, 10, 3), "
             "(4, 1, 10, 1.5), (4, 2, 20, 2.25), (4, 3, 10, 3)");
  }
  void ComGrade() {
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = true;
  }
  // The form from the menu, on the given transfer.
  void AbrirEm(int codTra, const std::function<void(tcadTraPro&)>& acao) {
    Abrir([&](tcadTraPro& f) {
      ASSERT_TRUE(f.PosicionarTransferencia(codTra));
      acao(f);
    });
  }
  static QStringList Linhas(const QTableWidget* g) {
    QStringList r;
    for (int l = 0; l < g->rowCount(); ++l) {
      QStringList celulas;
      for (int c = 0; c < g->columnCount(); ++c) celulas << Celula(g, l, c).trimmed();
      r << celulas.join(u'|');
    }
    return r;
  }
  static QStringList Titulos(const QTableWidget* g) {
    QStringList r;
    for (int c = 0; c < g->columnCount(); ++c) r << Titulo(g, c);
    return r;
  }
  // Pieces typed into a cell of the grid, Enter after them.
  static void Digitar(QTableWidget* g, int linha, int coluna, const QString& texto) {
    usuario::DigitarNaCelula(*g, g->model()->index(linha, coluna), texto);
  }
};

// Ctrl+E from a producing transfer: the next operation with its cell and
// value, the pieces not yet sent out of this cell by colour and size; what
// is typed goes into the new transfer, into stock for an end-of-production
// operation, and the form moves to it.
TEST_F(TraProEnvio, CtrlESendsTheTypedPiecesOnAndMovesToTheNewTransfer) {
  ComGrade();
  const int cod = Transferencia(5, 1, 0, 0, QStringLiteral("1:6 2:3 4:2"), 0, 20);
  Transferencia(5, 2, 0, 0, QStringLiteral("1:2"), 20, 10);   // 2 P in blue already left cell 20
  const int ultimo = Contar("select max(cod) from transfer");
  AbrirEm(cod, [&](tcadTraPro& f) {
    EXPECT_EQ(f.EnviarProximaEtapa1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    dialogos.EsperarModal("fNovTra", [&](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Nova Transferência");
      EXPECT_LE(w.width(), 1366);
      EXPECT_LE(w.height(), 768);
      EXPECT_EQ(f.eCodCelOriEnv->text(), "20");
      EXPECT_EQ(f.eCelOriEnv->text(), "Oficina Externa");
      EXPECT_EQ(f.eDatEnv->text(), "10/03/2026");
      EXPECT_EQ(f.efOpeEnv->Text(), "3");
      EXPECT_EQ(f.efCelDesEnv->Text(), "10");
      EXPECT_TRUE(f.pVal->isVisible());
      EXPECT_EQ(f.eValIte->text(), "3,00");
      EXPECT_FALSE(f.pDesReqMat->isVisible());
      EXPECT_TRUE(f.pQuaTam->isVisible());
      EXPECT_EQ(Titulos(f.sgQua), (QStringList{"Cor", "Cor", "P", "M"}));
      EXPECT_EQ(Linhas(f.sgQua), (QStringList{"01|Azul|4|3", "02|Verde|2|"}));
      EXPECT_EQ(f.lQtdTot->text(), "9");
      // The shown parts stand one under another inside the dialog; every
      // box of the send has its row, its caption inside the part.
      int abaixo = 0;
      for (QWidget* parte : {static_cast<QWidget*>(f.pEnvProEta), static_cast<QWidget*>(f.pVal),
                             static_cast<QWidget*>(f.pQuaTam)}) {
        EXPECT_GE(parte->y(), abaixo) << parte->objectName().toStdString();
        abaixo = parte->y() + parte->height();
      }
      EXPECT_EQ(f.pTra->height(), abaixo + 60);
      const QList<QWidget*> caixas{f.eCodCelOriEnv, f.eDatEnv, f.efOpeEnv, f.efCelDesEnv};
      for (qsizetype i = 0; i < caixas.size(); ++i) {
        EXPECT_GE(caixas[i]->height(), 24) << caixas[i]->objectName().toStdString();
        EXPECT_TRUE(f.pEnvProEta->rect().contains(caixas[i]->geometry())) << caixas[i]->objectName().toStdString();
        for (qsizetype j = i + 1; j < caixas.size(); ++j)
          EXPECT_FALSE(caixas[i]->geometry().intersects(caixas[j]->geometry())) << caixas[j]->objectName().toStdString();
      }
      for (tEditFind* e : {f.efOpeEnv, f.efCelDesEnv}) {
        EXPECT_GE(e->Rotulo()->x(), 0) << e->Caption().toStdString();
        EXPECT_EQ(e->Rotulo()->parentWidget(), f.pEnvProEta);
      }
      // Another operation typed brings its cell and value; the proposed one back again.
      usuario::Digitar(f.efOpeEnv->EditCodigo(), "2");
      EXPECT_EQ(f.efCelDesEnv->Text(), "20");
      EXPECT_EQ(f.eValIte->text(), "2,25");
      usuario::Digitar(f.efOpeEnv->EditCodigo(), "3");
      EXPECT_EQ(f.efCelDesEnv->Text(), "10");
      EXPECT_EQ(f.eValIte->text(), "3,00");
      // Typed with Enter, the cell takes the pieces and the next column the typing.
      Digitar(f.sgQua, 0, 2, "3");
      EXPECT_EQ(f.sgQua->currentColumn(), 3);
      EXPECT_TRUE(f.sgQua->property("focado").toBool());
      Digitar(f.sgQua, 0, 3, "0");
      EXPECT_EQ(f.sgQua->currentRow(), 1);
      EXPECT_EQ(f.sgQua->currentColumn(), 2);
      EXPECT_EQ(f.lQtdTot->text(), "5");
      return int(mrOk);
    });
    f.EnviarProximaEtapa1->trigger();
    const int nova = Contar("select max(cod) from transfer");
    ASSERT_GT(nova, ultimo);
    EXPECT_EQ(f.CodigoAtual(), nova);
    EXPECT_EQ(Itens(nova), "1:3@3 4:2@3");
    EXPECT_EQ(Texto(QStringLiteral("select codpedpro || ' ' || codcelori || '>' || codceldes || ' @' || codetades || "
                                   "' s' || sitdes || ' ' || dat from transfer where cod = %1").arg(nova)),
              "5 20>10 @3 s2 2026-03-10");
    EXPECT_EQ(Estoques(), "1:3/3 4:2/2");
    EXPECT_EQ(Coluna(f.sgIte, 3), (QStringList{"AAA", "AAA"}));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

// Without VisValIte the value is not shown; without ValSer nothing comes
// from the operation, and the value typed in a send stays for the next
// while the form is open.  Without the company's switches there is no
// grid and every item goes on whole.
TEST_F(TraProEnvio, TheValueFollowsItsRightsAndWithoutTheGridEveryItemGoesWhole) {
  const int cod = Transferencia(5, 0, 0, 0, QStringLiteral("1:6 3:2"), 0, 10);
  for (bool valores : {true, false}) {
    SCOPED_TRACE(valores);
    Direito("CadTraPro.VisValIte", valores);
    Direito("CadTraPro.ValSer", false);
    AbrirEm(cod, [&](tcadTraPro& f) {
      dialogos.EsperarModal("fNovTra", [&](QWidget&) {
        EXPECT_EQ(f.pVal->isVisible(), valores);
        EXPECT_FALSE(f.pQuaTam->isVisible());
        EXPECT_EQ(f.efCelDesEnv->Text(), "");
        usuario::Digitar(f.efCelDesEnv->EditCodigo(), "20");
        if (valores) usuario::Digitar(f.eValIte, "4,50");
        return int(mrOk);
      });
      f.EnviarProximaEtapa1->trigger();
      EXPECT_EQ(Itens(f.CodigoAtual()), valores ? "1:6@4.5 3:2@4.5" : "1:6@0 3:2@0");
      f.PosicionarTransferencia(cod);
      dialogos.EsperarModal("fNovTra", [&](QWidget&) {
        EXPECT_EQ(f.eValIte->text(), valores ? "4,50" : "");
        return int(mrCancel);
      });
      const int antes = Contar("select count(*) from transfer");
      f.EnviarProximaEtapa1->trigger();
      EXPECT_EQ(Contar("select count(*) from transfer"), antes);
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
  }
}

// "Gerar Requisição de Saída": the destination instead of the send's part,
// the pieces not yet requisitioned with the colour names; more than is
// available is refused and the dialog comes back, then the requisition is
// written, its form opened on it and the remaining pieces asked about.
TEST_F(TraProEnvio, TheOutputRequisitionRefusesMoreThanAvailableAndOpensTheRequisition) {
  ComGrade();
  QString aberta;
  RegistrarFormulario(QStringLiteral("tcadReqMat"), [](QWidget* dono) -> TForm* {
    auto* f = new TForm(dono);
    f->setObjectName(QStringLiteral("cadReqMat"));
    return f;
  });
  const int cod = Transferencia(5, 2, 0, 0, QStringLiteral("1:10 2:2 4:1"), 20, 10);
  conexao->ExecSQL("insert into iteest (codmer, codest, estest, estatu) values (1, 3, 20, 20), (2, 3, 5, 5)");
  AbrirEm(cod, [&](tcadTraPro& f) {
    int vez = 0;
    const auto painel = [&](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Nova Requisição");
      EXPECT_FALSE(f.pEnvProEta->isVisible());
      EXPECT_FALSE(f.pVal->isVisible());
      EXPECT_TRUE(f.pDesReqMat->isVisible());
      if (vez++ == 0) {
        EXPECT_EQ(Linhas(f.sgQua), (QStringList{"01|Azul|10|2", "02|Verde|1|"}));
        EXPECT_EQ(f.lQtdTot->text(), "13");
        Digitar(f.sgQua, 0, 2, "11");
      } else {
        EXPECT_EQ(Linhas(f.sgQua), (QStringList{"01|Azul|11|2", "02|Verde|1|"}));
        Digitar(f.sgQua, 0, 2, "6");
        Digitar(f.sgQua, 0, 3, "1");
        Digitar(f.sgQua, 1, 2, "0");
        usuario::Digitar(f.efDesReq->EditCodigo(), "20");
      }
      return int(mrOk);
    };
    dialogos.EsperarModal("fNovReq", painel);
    dialogos.EsperarMensagem("O produto AAA na cor 01 no tamanho P tem apenas 10 peças disponíveis", 1);
    dialogos.EsperarModal("fNovReq", painel);
    dialogos.EsperarModal("cadReqMat", [&](QWidget& w) {
      aberta = w.property("AbrirNoCodigo").toString();
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Ainda restam peças para enviar, deseja continuar enviando", 2);
    f.GerarRequisicaoSaida1->trigger();
    const int req = Contar("select max(cod) from reqmat");
    EXPECT_EQ(aberta, QString::number(req));
    EXPECT_EQ(Texto(QStringLiteral("select entsai || ' ' || codpedpro || ' ' || codcencus from reqmat where cod = %1")
                        .arg(req)),
              "S 5 20");
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(codmer || ':' || qua::float8, ' ' order by codmer) from itereqma "
                                   "where codreqmat = %1").arg(req)),
              "1:6 2:1");
    EXPECT_EQ(Estoques(), "1:14/14 2:4/4");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

// The tool bar's "Sit. Ord. Prod" and "Prod. C. Custo" stay hidden while
// their forms do not exist; once registered they open them as the main
// menu does.
TEST_F(TraProEnvio, TheToolBarOpensTheTrackingAndCostCentreFormsOnceTheyExist) {
  Transferencia(5, 0);
  ASSERT_FALSE(FormularioRegistrado(QStringLiteral("trelSitOrdPro")));
  Abrir([&](tcadTraPro& f) {
    EXPECT_TRUE(f.bSitOrdPro->isHidden());
    EXPECT_TRUE(f.bProCenCus->isHidden());
  });
  for (const char* classe : {"trelSitOrdPro", "tRelProCen"})
    RegistrarFormulario(QString::fromLatin1(classe), [classe](QWidget* dono) -> TForm* {
      auto* f = new TForm(dono);
      f->setObjectName(QString::fromLatin1(classe).mid(1));
      return f;
    });
  // As at the program's start: the catalogue holds the keys of the registered
  // forms; both reports are the administrator's to give.
  SemearCatalogoPermissoes(LinhasPermissao());
  LiberarConsultasPermissao();
  Direito("RelProCen", true);
  Direito("relSitOrdPro", true);
  AbrirPeloMenuPrincipal({"Produção", "Transferências"}, [&](QMdiArea& area) {
    auto* f = qobject_cast<tcadTraPro*>(area.subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->bSitOrdPro->text(), "Sit. Ord. Prod");
    EXPECT_EQ(f->bProCenCus->text(), "Prod. C. Custo");
    ASSERT_FALSE(f->bSitOrdPro->isHidden());
    ASSERT_FALSE(f->bProCenCus->isHidden());
    f->bSitOrdPro->click();
    f->bProCenCus->click();
    QStringList abertas;
    for (QMdiSubWindow* j : area.subWindowList()) abertas << j->widget()->objectName();
    abertas.sort();
    EXPECT_EQ(abertas, (QStringList{"RelProCen", "cadTraPro", "relSitOrdPro"}));
  });
}

// "Reserva" on an operation whose materials the order's start items use:
// the reservation is written and told.
TEST_F(TraProEnvio, TheReservationOfAKnownOperationIsWritten) {
  Preparar("insert into mercador (cod, codbar, mer, uni, codsecmer, ativo) values (30, 'LIN', 'Linha', 'M', 1, 1);"
           "insert into commer (codmermas, codmersla, qua, codopepromer) values (1, 30, 2, 1)");
  const int cod = Transferencia(7, kSitInicio, 0, 0, QStringLiteral("1:3"));
  AbrirEm(cod, [&](tcadTraPro& f) {
    dialogos.EsperarModal("fGerRes", [](QWidget& w) {
      w.findChild<tEditFind*>(QStringLiteral("efOpe"))->SetText("1");
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Composição do produto lançanda na reserva de mercadorias", 1);
    f.bReserva->click();
    EXPECT_EQ(Texto("select string_agg(r.codpedpro || ' op' || r.codopepro || ' ' || i.codmer || ':' || "
                    "i.quaped::float8, ' ') from resmer r join iteresmer i on i.codresmer = r.cod"),
              "7 op1 30:6");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

// A header dragged down while the layout is edited is saved back under
// the date's designed place, and opens so again.
TEST_F(TraProEnvio, TheHeaderLayoutIsSavedOnCloseUnderTheDesignedDate) {
  Transferencia(5, 0);
  AlternarEditandoLayout();
  Abrir([&](tcadTraPro& f) {
    for (QWidget* w : f.pDad->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      w->move(w->x(), w->y() + 30);
    f.eCodPedPro->move(f.eCodPedPro->x() + 40, f.eCodPedPro->y());
    f.close();
  });
  AlternarEditandoLayout();
  const auto salvo = [](const char* controle) {
    return LerValorIni(QStringLiteral("\\ini\\telas.ini"), QStringLiteral("cadTraPro.layout"),
                       QString::fromLatin1(controle), QString())
        .section(u',', 0, 1);
  };
  EXPECT_EQ(salvo("eDat"), "310,8");
  EXPECT_EQ(salvo("eCodPedPro"), "605,36");
  Abrir([&](tcadTraPro& f) {
    EXPECT_EQ(f.eCodPedPro->pos(), QPoint(605, 36));
    EXPECT_EQ(f.eDat->pos(), QPoint(310, 8));
    EXPECT_GE(f.pDad->minimumHeight(), 213);
  });
  // A header left as designed writes no layout.
  const QString telas = ResolverCaminho(QStringLiteral("\\ini\\telas.ini"));
  ASSERT_TRUE(QFile::remove(telas));
  Abrir([&](tcadTraPro& f) {
    EXPECT_EQ(f.eCodPedPro->pos(), QPoint(565, 36));
    f.close();
  });
  EXPECT_FALSE(QFile::exists(telas));
}

}  // namespace
