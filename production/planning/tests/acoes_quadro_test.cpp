// test-label: db
// The tracking board's actions as a person takes them: the board opened
// from "Produção > Relatórios > Situação da Ordem de Produção", "Consultar",
// then a double-click on a row's operation or "Prev. Término", or
// "Estornar Ultimo Movimento"; what the dialogs offer, what is written
// (transfers, items, stock, conclusion) and what the board row shows after.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/radiogroup.h"
#include "production/planning/rsitorpr.h"
#include "production/planning/tests/banco_situacao.h"

namespace {

const QStringList kMenuQuadroAcoes = {"Produção", "Relatórios", "Situação da Ordem de Produção"};

// The fixture's sheet of REF gets its cells (Corte 7, Costura 8) and the
// finishing operation (cell 9, 2 days, 1,50 a piece); sizes P, M, G.
class AcoesQuadro : public SituacaoBanco {
protected:
  void SetUp() override {
    SituacaoBanco::SetUp();
    if (HasFatalFailure()) return;
    for (const char* direito : {"relSitOrdPro", "CadTraPro.Ins", "CadTraPro.Alt", "CadTraPro.Exc"})
      Direito(QString::fromLatin1(direito), true);
    Preparar("update opeprome set codcencus = 7 where codopepro = 1;"
             "update opeprome set codcencus = 8 where codopepro = 2;"
             "insert into opeprome (codmerpro, codopepro, codcencus, tem, valuni) values (11, 3, 9, 2, 1.5);"
             "insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3)");
  }
  // The board opened from the menu and consulted (the situation's preview
  // closed unprinted); then the answers queued by respostas are expected
  // while acao works on the open board.
  void NoQuadro(const std::function<void()>& respostas, const std::function<void(TrelSitOrdPro&)>& acao,
                const std::function<void(TrelSitOrdPro&)>& filtro = {}) {
    AbrirPeloMenuPrincipal(kMenuQuadroAcoes, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<TrelSitOrdPro*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      if (filtro) filtro(*f);
      dialogos.EsperarModal("tRelSof1", [](QWidget&) { return int(mrOk); });
      f->bImp->click();
      if (respostas) respostas();
      acao(*f);
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
  }
  // Selects the order's row and double-clicks the field's column.
  static void DuploClique(TrelSitOrdPro& f, int ordem, const QString& campo) {
    ASSERT_TRUE(IrParaOrdem(f, ordem));
    const QModelIndex celula = f.DBGrid2->model()->index(f.tPlaPro->RecNo() - 1, f.DBGrid2->ColunaDoCampo(campo));
    emit f.DBGrid2->doubleClicked(celula);
  }
  static bool IrParaOrdem(TrelSitOrdPro& f, int ordem) {
    for (f.tPlaPro->First(); !f.tPlaPro->Eof(); f.tPlaPro->Next())
      if (f.tPlaPro->FieldByName(QStringLiteral("CodPedPro"))->AsInteger() == ordem) return true;
    return false;
  }
  static QString Campo(TrelSitOrdPro& f, int ordem, const char* campo) {
    if (!IrParaOrdem(f, ordem)) return QStringLiteral("?");
    return f.tPlaPro->FieldByName(QLatin1String(campo))->AsString();
  }
  // The order's transfers: "stage/origin>destination sitdes sta [product:qty ...]".
  QString Transferencias(int ordem) {
    return Texto(QStringLiteral(
        "select string_agg(coalesce(t.codetades::text, '-') || '/' || coalesce(t.codcelori::text, '-') || '>' || "
        "coalesce(t.codceldes::text, '-') || ' ' || coalesce(t.sitdes, 0) || ' ' || coalesce(t.sta, 0) || ' [' || "
        "coalesce((select string_agg(i.codmer || ':' || i.qua::float8, ' ' order by i.codmer) from itetra i "
        "where i.codtra = t.cod), '') || ']', ', ' order by t.cod) from transfer t where t.codpedpro = %1")
                     .arg(ordem));
  }
  // The quantity grid of the dialog typed row by row (empty: left as proposed).
  static void DigitarGrade(QWidget& w, const QList<QStringList>& linhas) {
    auto* g = w.findChild<QTableWidget*>(QStringLiteral("sgQua"));
    ASSERT_NE(g, nullptr);
    for (int l = 0; l < linhas.size(); ++l)
      for (int c = 0; c < linhas[l].size(); ++c) DefinirCelula(g, l, 2 + c, linhas[l][c]);
  }
  static QStringList GradeMostrada(QWidget& w) {
    auto* g = w.findChild<QTableWidget*>(QStringLiteral("sgQua"));
    QStringList l;
    if (!g) return l;
    QStringList titulos;
    for (int c = 2; c < g->columnCount(); ++c) titulos << Titulo(g, c);
    l << titulos.join(u' ');
    for (int r = 0; r < g->rowCount(); ++r) {
      QStringList celulas{Celula(g, r, 1)};
      for (int c = 2; c < g->columnCount(); ++c) celulas << Celula(g, r, c);
      l << celulas.join(u' ');
    }
    return l;
  }
  // "Prev. Término" ticked in "Colunas visíveis": shown from the next opening on.
  void MostrarPrevisaoTermino() {
    dialogos.EsperarModal("fColunas", [](QWidget& w) {
      auto* lista = w.findChild<QListWidget*>(QStringLiteral("lbColEscolha"));
      for (int i = 0; lista && i < lista->count(); ++i)
        if (lista->item(i)->text() == "Prev. Término") lista->item(i)->setCheckState(Qt::Checked);
      return int(mrOk);
    });
    dialogos.EsperarMensagem("próxima abertura", 1);
    AbrirPeloMenuPrincipal(kMenuQuadroAcoes, [](QMdiArea& area) {
      auto* f = qobject_cast<TrelSitOrdPro*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      f->Colunas1->trigger();
      f->Close();
    });
  }
  void ComGrade(bool ligada) { RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = ligada; }
};

// Order 100 holds 6 pieces in sewing (10 in, 4 sent on): the grid offers
// them by colour and size, and sending them all into finishing (an
// end-of-production operation) raises the stock, empties the operation
// and concludes the order; the next double-click only asks to conclude.
TEST_F(AcoesQuadro, SendingTheRemainingPiecesIntoFinishingRaisesStockAndConcludes) {
  ComGrade(true);
  const auto respostas = [this] {
  dialogos.EsperarModal("fNovTra", [](QWidget& w) {
    EXPECT_EQ(GradeMostrada(w), (QStringList{"P", "Azul 1", "Vermelho 5"}));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lQtdTot"))->text(), "6");
    // Every operation of the sheet has its cell: the stage and cells stay hidden.
    EXPECT_TRUE(w.findChild<QFrame*>(QStringLiteral("pDadTra"))->isHidden());
    EXPECT_TRUE(w.findChild<QFrame*>(QStringLiteral("pQuaTra"))->isHidden());
    EXPECT_EQ(w.findChild<tEditFind*>(QStringLiteral("eCodEtaDes"))->Text(), "3");
    EXPECT_EQ(w.findChild<tEditFind*>(QStringLiteral("eCodCelDes"))->Text(), "9");
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("eValIte"))->text(), "1,50");
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Deseja Imprimir?", 2);
  dialogos.EsperarMensagem("Essa operação já terminou todos os produtos", 2);
  };
  NoQuadro(respostas, [](TrelSitOrdPro& f) {
    DuploClique(f, 100, QStringLiteral("OpePro_2"));
    EXPECT_EQ(Campo(f, 100, "OpePro_2"), "0");
    EXPECT_EQ(Campo(f, 100, "OpePro_3"), "10");
    EXPECT_EQ(Campo(f, 100, "CodCenCusDes_3"), "9");
    EXPECT_EQ(Campo(f, 100, "DatIniCenCus_3"), "10/03/2026");
    EXPECT_EQ(Campo(f, 100, "TemPro_3"), "2");
    DuploClique(f, 100, QStringLiteral("OpePro_2"));
  });
  EXPECT_EQ(Transferencias(100), "1/->7 0 3 [11:6 14:6], 2/7>8 1 3 [11:5 14:5], 3/8>9 2 3 [11:4], "
                                 "3/8>9 2 3 [11:1 14:5]");
  EXPECT_EQ(Estoques(), "1:10/10 2:3/0 3:20/20 11:1/1 14:5/5");
  EXPECT_EQ(Texto("select string_agg(distinct val::float8::text, ',') from itetra i join transfer t on t.cod = i.codtra "
                  "where t.codpedpro = 100 and t.cod = (select max(cod) from transfer)"),
            "1.5");
}

// The pieces typed become items the same way whether the company takes
// them by colour and size or as one quantity spread over the variants.
TEST_F(AcoesQuadro, TheTypedPiecesBecomeOneItemPerVariant) {
  struct Caso {
    const char* nome;
    bool grade;
    std::function<void(QWidget&)> digitar;
  };
  const Caso casos[] = {
      {"grid 3 P and 2 M", true, [](QWidget& w) { DigitarGrade(w, {{"3", "2"}}); }},
      {"one quantity of 5", false,
       [](QWidget& w) {
         auto* e = w.findChild<QLineEdit*>(QStringLiteral("eQuaTra"));
         EXPECT_EQ(e->text(), "5");
         e->setText("5");
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Preparar("delete from itetra where codtra in (select cod from transfer where codpedpro = 103);"
             "delete from transfer where codpedpro = 103");
    Transferencia(103, 1, 0, 0, 7, "2026-03-06", "11:3 12:2");
    ComGrade(caso.grade);
    const auto respostas = [&] {
      dialogos.EsperarModal("fNovTra", [&](QWidget& w) {
        caso.digitar(w);
        return int(mrOk);
      });
      dialogos.EsperarMensagem("Deseja Imprimir?", 2);
    };
    NoQuadro(respostas, [](TrelSitOrdPro& f) {
      DuploClique(f, 103, QStringLiteral("OpePro_1"));
      EXPECT_EQ(Campo(f, 103, "OpePro_1"), "0");
      EXPECT_EQ(Campo(f, 103, "OpePro_2"), "5");
      EXPECT_EQ(Campo(f, 103, "TemPro_2"), "5");
    });
    EXPECT_EQ(Transferencias(103), "1/->7 0 0 [11:3 12:2], 2/7>8 1 0 [11:3 12:2]");
  }
}

// Sizes off: more than the cell holds is refused and the dialog comes back;
// cancelling it writes nothing.
TEST_F(AcoesQuadro, MoreThanTheCellHoldsIsRefusedBeforeAnythingIsWritten) {
  ComGrade(false);
  const auto respostas = [this] {
    dialogos.EsperarModal("fNovTra", [](QWidget& w) {
      w.findChild<QLineEdit*>(QStringLiteral("eQuaTra"))->setText("7");
      return int(mrOk);
    });
    dialogos.EsperarMensagem("A quantidade deve estar entre 1 e 6", 1);
    dialogos.EsperarModal("fNovTra", [](QWidget&) { return int(mrCancel); });
  };
  const QString antes = Transferencias(100);
  NoQuadro(respostas, [](TrelSitOrdPro& f) {
    DuploClique(f, 100, QStringLiteral("OpePro_2"));
    EXPECT_EQ(Campo(f, 100, "OpePro_2"), "6");
  });
  EXPECT_EQ(Transferencias(100), antes);
}

// Order 101's sewing went to two cells: the user picks the origin, and
// only what that cell received is offered.
TEST_F(AcoesQuadro, ASubDividedStageAsksWhichCellToMove) {
  ComGrade(false);
  const auto respostas = [this] {
  dialogos.EsperarModal("fSelOri", [](QWidget& w) {
    auto* lista = w.findChild<QComboBox*>(QStringLiteral("cbSelOri"));
    EXPECT_EQ(lista->count(), 2);
    lista->setCurrentText("9");
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lSelOriNom"))->text(), "Oficina Externa");
    return int(mrOk);
  });
  dialogos.EsperarModal("fNovTra", [](QWidget& w) {
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("eQuaTra"))->text(), "2");
    EXPECT_EQ(w.findChild<tEditFind*>(QStringLiteral("eCodCelOri"))->Text(), "9");
    return int(mrCancel);
  });
  };
  NoQuadro(respostas, [](TrelSitOrdPro& f) { DuploClique(f, 101, QStringLiteral("OpePro_2")); });
}

// The refusals and the questions that end a send, each on its own row.
TEST_F(AcoesQuadro, AnOperationThatCannotSendSaysWhyAndMayConcludeTheOrder) {
  struct Caso {
    const char* nome;
    int ordem;
    const char* campo;
    const char* mensagem;
    int resposta;
    int concluidas;   // transfers of the order concluded after
  };
  const Caso casos[] = {
      {"nothing received", 101, "OpePro_3", "Essa operação ainda não recebeu produtos.", 1, 0},
      {"last operation, kept open", 100, "OpePro_3", "consta que essa é a última etapa", 2, 0},
      {"last operation, concluded", 100, "OpePro_3", "consta que essa é a última etapa", 1, 3},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    NoQuadro([&] { dialogos.EsperarMensagem(QString::fromUtf8(caso.mensagem), caso.resposta); },
             [&](TrelSitOrdPro& f) { DuploClique(f, caso.ordem, QLatin1String(caso.campo)); });
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from transfer where codpedpro = %1 and sta = 3").arg(caso.ordem)),
              caso.concluidas);
  }
}

// A reference without operations on its sheet: the user is told, types the
// stage and the destination, and the send takes the time 1000.
TEST_F(AcoesQuadro, WithoutOperationsOnTheSheetTheUserTypesStageAndDestination) {
  ComGrade(false);
  Preparar("insert into mercador (cod, codbar, mer, uni, codsecmer, codpad, codtam, ativo) values "
           "(21, 'LISA', 'Saia Lisa', 'UN', 1, 'AZ', 'P', 1)");
  Transferencia(104, 1, 0, 0, 7, "2026-03-06", "21:4");
  const auto respostas = [this] {
  dialogos.EsperarMensagem("Cadastro de Produto incompleto", 1);
  dialogos.EsperarModal("fNovTra", [](QWidget& w) {
    EXPECT_FALSE(w.findChild<QFrame*>(QStringLiteral("pDadTra"))->isHidden());
    EXPECT_EQ(w.findChild<tEditFind*>(QStringLiteral("eCodEtaDes"))->Text(), "");
    // The shown parts one under another inside the dialog, as high as they
    // are plus the buttons' 60 pixels; each caption inside its part.
    auto* painel = w.findChild<QFrame*>(QStringLiteral("pTra"));
    int abaixo = 0, soma = 0;
    for (const char* nome : {"pDadTra", "pQuaTra"}) {
      auto* parte = w.findChild<QFrame*>(QString::fromLatin1(nome));
      EXPECT_GE(parte->y(), abaixo) << nome;
      abaixo = parte->y() + parte->height();
      soma += parte->height();
    }
    EXPECT_LE(abaixo, painel->height());
    EXPECT_EQ(painel->height(), soma + 60);
    for (tEditFind* e : w.findChildren<tEditFind*>()) EXPECT_GE(e->Rotulo()->x(), 0) << e->Caption().toStdString();
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Informe a etapa e o destino", 1);
  dialogos.EsperarModal("fNovTra", [](QWidget& w) {
    w.findChild<tEditFind*>(QStringLiteral("eCodEtaDes"))->SetText("2");
    w.findChild<tEditFind*>(QStringLiteral("eCodCelDes"))->SetText("8");
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Deseja Imprimir?", 2);
  };
  NoQuadro(respostas, [](TrelSitOrdPro& f) {
    DuploClique(f, 104, QStringLiteral("OpePro_1"));
    EXPECT_EQ(Campo(f, 104, "OpePro_2"), "4");
    EXPECT_EQ(Campo(f, 104, "TemPro_2"), "1000");
  });
  EXPECT_EQ(Transferencias(104), "1/->7 0 0 [21:4], 2/7>8 1 0 [21:4]");
}

// Undoing the last movement: the finishing transfer's pieces leave stock,
// go back to sewing on the board, and the concluded order reopens;
// "&Não Estornar" and a run with a single stage change nothing.
TEST_F(AcoesQuadro, UndoingAFinalStageTakesItsStockBackAndReopensTheOrder) {
  Preparar("update transfer set sta = 3 where codpedpro = 100;"
           "insert into iteest (codest, codmer, estest, estatu) values (3, 11, 4, 4)");
  const auto respostas = [this] {
  dialogos.EsperarMensagem("OP: 100", 2);
  dialogos.EsperarMensagem("OP: 100|Data: 08/03/2026|Etapa: 3 - Acabamento|Origem: 8 - Costura|Destino: 9 - "
                           "Oficina Externa",
                           1);
  dialogos.EsperarMensagem("Movimento estornado.", 1);
  };
  const QString antes = Transferencias(100);
  NoQuadro(
      respostas, [this, &antes](TrelSitOrdPro& f) {
        ASSERT_TRUE(IrParaOrdem(f, 100));
        f.bEstUltMov->click();
        EXPECT_EQ(Transferencias(100), antes);
        f.bEstUltMov->click();
        EXPECT_EQ(Campo(f, 100, "OpePro_3"), "");
        EXPECT_EQ(Campo(f, 100, "OpePro_2"), "10");
      },
      [](TrelSitOrdPro& f) { f.rgSta->SetItemIndex(2); });
  EXPECT_EQ(Transferencias(100), "1/->7 0 0 [11:6 14:6], 2/7>8 1 0 [11:5 14:5]");
  EXPECT_EQ(Estoques(), "1:10/10 2:3/0 3:20/20 11:0/0");

  // Order 102 alone: a single stage in the run, nothing is asked or written.
  NoQuadro(
      {}, [](TrelSitOrdPro& f) {
        ASSERT_TRUE(IrParaOrdem(f, 102));
        f.bEstUltMov->click();
      },
      [](TrelSitOrdPro& f) {
        f.rgSta->SetItemIndex(2);
        f.eCodPedProIni->setText("102");
        f.eCodPedProFin->setText("102");
      });
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from transfer where codpedpro = 102")), 1);
}

// A paid transfer is refused under the lock, with nothing undone.
TEST_F(AcoesQuadro, APaidLastTransferIsNotUndone) {
  Preparar("update transfer set pag = 1 where codpedpro = 100 and codetades = 3");
  const auto respostas = [this] {
    dialogos.EsperarMensagem("OP: 100", 1);
    dialogos.EsperarMensagem("já foi paga", 1);
  };
  const QString antes = Transferencias(100);
  NoQuadro(respostas, [](TrelSitOrdPro& f) {
    ASSERT_TRUE(IrParaOrdem(f, 100));
    f.bEstUltMov->click();
    EXPECT_EQ(Campo(f, 100, "OpePro_3"), "4");
  });
  EXPECT_EQ(Transferencias(100), antes);
}

// "Prev. Término": the date typed is the order's expected end, written
// into its details (a new row, then the same one) and shown on the row.
TEST_F(AcoesQuadro, TheExpectedEndIsWrittenAndShown) {
  MostrarPrevisaoTermino();
  const auto respostas = [this] {
    dialogos.EsperarValor("Data", 1, "20/03/2026");
    dialogos.EsperarValor("Data", 1, "25/03/2026");
  };
  NoQuadro(respostas, [](TrelSitOrdPro& f) {
    DuploClique(f, 101, QStringLiteral("DatPreTer"));
    EXPECT_EQ(f.tPlaPro->FieldByName(QStringLiteral("DatPreTer"))->AsDate(), QDate(2026, 3, 20));
    DuploClique(f, 101, QStringLiteral("DatPreTer"));
  });
  EXPECT_EQ(Texto("select string_agg(datpreter::text, ',') from detordpro where codpedpro = 101"), "2026-03-25");
}

// The actions write transfers: without the transfer rights a fresh
// installation leaves off, they are refused and nothing is written.
TEST_F(AcoesQuadro, WithoutTheTransferRightsNothingIsWritten) {
  for (const char* direito : {"CadTraPro.Ins", "CadTraPro.Alt", "CadTraPro.Exc"})
    Direito(QString::fromLatin1(direito), false);
  LiberarConsultasPermissao();
  MostrarPrevisaoTermino();
  const QString antes = Transferencias(100);
  NoQuadro([this] { for (int i = 0; i < 3; ++i) dialogos.EsperarMensagem("Acesso Negado", 1); },
           [](TrelSitOrdPro& f) {
    DuploClique(f, 100, QStringLiteral("OpePro_2"));
    DuploClique(f, 100, QStringLiteral("DatPreTer"));
    ASSERT_TRUE(IrParaOrdem(f, 100));
    f.bEstUltMov->click();
  });
  EXPECT_EQ(Transferencias(100), antes);
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from detordpro")), 0);
}

}  // namespace
