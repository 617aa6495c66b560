// test-label: db
// "Produção > Relatórios > Produção por Centro de Custo": per cost centre
// and order what entered and left it, what is missing, paid and to pay, in
// the four report types on fixed expected files; the option boxes; the
// pay list of the unpaid exits with each reference at its own value; the
// payment from the panel into one payable, and the payables form opened on
// it only for who holds its right.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPicture>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "production/orders/registro.h"
#include "production/orders/transfers/cadtrapro.h"
#include "foundation/ui/contador.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/radiogroup.h"
#include "production/planning/rprocen.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelProCen = {"Produção", "Relatórios", "Produção por Centro de Custo"};

// The texts of a recorded page drawn over another: a character left of the
// one before it in its text, or two texts of one row sharing columns.
QStringList TextosSobrepostos(const QStringList& pagina) {
  static const QRegularExpression re(QStringLiteral("^texto (-?\\d+) (-?\\d+) \"(.*)\" .*? x=([\\d,]+)$"));
  struct Texto {
    int y, de, ate;
    QString texto;
  };
  std::vector<Texto> textos;
  QStringList sobre;
  for (const QString& linha : pagina) {
    const QRegularExpressionMatch m = re.match(linha);
    if (!m.hasMatch()) continue;
    const QStringList xs = m.captured(4).split(u',');
    for (qsizetype i = 1; i < xs.size(); ++i)
      if (xs[i].toInt() <= xs[i - 1].toInt()) sobre << m.captured(3);
    textos.push_back({m.captured(2).toInt(), xs.first().toInt(), xs.last().toInt(), m.captured(3)});
  }
  for (size_t i = 0; i < textos.size(); ++i)
    for (size_t j = i + 1; j < textos.size(); ++j)
      if (textos[i].y == textos[j].y && textos[i].de <= textos[j].ate && textos[j].de <= textos[i].ate)
        sobre << textos[i].texto + QStringLiteral(" / ") + textos[j].texto;
  return sobre;
}

// Corte (7) sent order 700 to Costura (8): 10 AAA at 2,00 on 01/03; Costura
// sent 2 on 02/03 (paid, due 20/03) and 4 on 05/03.  Order 701: 3 BBB at
// 1,50 into Costura on 20/12/2025, all 3 back on 10/01/2026.
class RelProCenForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("RelProCen"), true);
    SaidaEmArquivo("relProCen.ini");
    Preparar(
        "insert into transfer (cod, codpedpro, dat, codcelori, codceldes, codetades, sta, pag, datpag) values "
        "(100, 700, '2026-03-01', 7, 8, 2, 0, null, null), (101, 700, '2026-03-02', 8, 7, 3, 0, 1, '2026-03-20'), "
        "(102, 700, '2026-03-05', 8, 7, 3, 0, 0, null), (110, 701, '2025-12-20', 7, 8, 2, 0, null, null), "
        "(111, 701, '2026-01-10', 8, 7, 3, 0, null, null);"
        "insert into itetra (codtra, codmer, qua, val) values (100, 1, 10, 2), (101, 1, 2, 0), (102, 1, 4, 0), "
        "(110, 2, 3, 1.5), (111, 2, 3, 0)");
  }
  QByteArray Relatorio(const std::function<void(tRelProCen&)>& preencher,
                       const std::function<void(tRelProCen&)>& depois = {}) {
    return Rodar<tRelProCen>(kMenuRelProCen, preencher, [&](tRelProCen& f) {
             f.bImp->click();
             if (depois) depois(f);
           }).value(0);
  }
  static void Tipo(tRelProCen& f, int tipo) { f.rgTipRel->Botao(tipo)->setChecked(true); }
  static QString Pagamento(tRelProCen& f) {
    QStringList l;
    for (int i = 1; i <= f.tPagTra->RecordCount(); ++i) {
      f.tPagTra->SetRecNo(i);
      const auto c = [&f](const char* n) { return f.tPagTra->FieldByName(QLatin1String(n)); };
      l << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(c("Sel")->AsBoolean())
               .arg(c("CodTra")->AsInteger())
               .arg(c("CodPedPro")->AsInteger())
               .arg(c("Qua")->AsFloat())
               .arg(c("Val")->AsCurrency().Formatar(2));
    }
    return l.join(u';');
  }
};

TEST_F(RelProCenForm, DetailedPerCostCentreWithTheOrderSummaries) {
  const QByteArray texto = Relatorio([](tRelProCen&) {});
  CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/rprocen_detalhado.txt"));
  // Ten in, six out: four missing, worth 8,00.
  EXPECT_TRUE(texto.contains("Ent:   10      Sai:    6      Falta:    4    VlrFal:     8,00")) << texto.toStdString();
}

// The preview draws every line on a row of its own, in every report type:
// the title's lines, the filters, the column heads and the sums never over
// one another (a page's texts of one row are kept as one text, whose
// characters then stand left to right).
TEST_F(RelProCenForm, ThePreviewDrawsNoTextOverAnother) {
  for (int tipo : {0, 1, 2, 3}) {
    std::vector<QStringList> paginas;
    dialogos.EsperarModal("tRelSof1", [&paginas](QWidget& w) {
      for (const QPicture& p : static_cast<tRelSof1&>(w).Paginas()) paginas.push_back(SaidasGravadas::Ler(p));
      return int(mrCancel);
    });
    Rodar<tRelProCen>(
        kMenuRelProCen,
        [tipo](tRelProCen& f) {
          Tipo(f, tipo);
          f.eCodCenCus->SetText("8");
        },
        [](tRelProCen& f) { f.bImp->click(); }, 0);
    ASSERT_FALSE(paginas.empty()) << tipo;
    for (const QStringList& pagina : paginas) EXPECT_EQ(TextosSobrepostos(pagina), QStringList()) << tipo;
  }
}

TEST_F(RelProCenForm, EveryTypeOfOneCostCentre) {
  const std::pair<int, const char*> casos[] = {{0, "rprocen_tipo0.txt"}, {1, "rprocen_tipo1.txt"},
                                               {2, "rprocen_tipo2.txt"}, {3, "rprocen_tipo3.txt"}};
  for (const auto& [tipo, dourado] : casos) {
    const QByteArray texto = Relatorio([tipo](tRelProCen& f) {
      Tipo(f, tipo);
      f.eCodCenCus->SetText("8");
    });
    CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/") + QString::fromLatin1(dourado));
  }
}

// AAA comes in P (blue, the lines above) and M (3 in, 1 out); the detailed
// lines show colour and sizes under the heading, the summary what is
// missing per size; "Resumido" places them by the reference's own sizes.
TEST_F(RelProCenForm, SizesAndColoursWidenThePageTo135Columns) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
  RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = true;
  Preparar("insert into tamanho (tam, ord) values ('P', 1), ('M', 2);"
           "insert into padmer (cod, padmer) values (1, 'Azul');"
           "update mercador set codtam = 'P', codpad = 1 where cod = 1;"
           "insert into mercador (cod, codbar, mer, uni, codtam, codpad, ativo) values (11, 'AAA', 'Produto A', 'UN', 'M', 1, 1);"
           "insert into itetra (codtra, codmer, qua, val) values (100, 11, 3, 2), (102, 11, 1, 0)");
  for (int tipo : {0, 1}) {
    const QByteArray texto = Relatorio([tipo](tRelProCen& f) {
      Tipo(f, tipo);
      f.eCodCenCus->SetText("8");
      f.cbImpTam->setChecked(true);
    });
    CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/rprocen_135_%1.txt").arg(tipo));
  }
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
  RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = false;
}

TEST_F(RelProCenForm, OptionBoxesFollowTheReportType) {
  Rodar<tRelProCen>(
      kMenuRelProCen,
      [](tRelProCen& f) {
        const bool esperado[4][4] = {{false, true, true, true}, {true, false, true, true},
                                     {true, false, true, true}, {false, false, false, false}};
        for (int tipo : {1, 2, 3, 0}) {
          f.cbApePag->setChecked(true);
          Tipo(f, tipo);
          EXPECT_FALSE(f.cbApePag->isChecked()) << tipo;
          const QCheckBox* caixas[] = {f.cbSemPen, f.cbApeRec, f.cbImpTam, f.cbApePag};
          for (int c = 0; c < 4; ++c) EXPECT_EQ(caixas[c]->isEnabled(), esperado[tipo][c]) << tipo << " " << c;
        }
      },
      [](tRelProCen&) {}, 0);
}

TEST_F(RelProCenForm, TwoUnitValuesAreFlaggedAndTheFirstNonZeroIsUsed) {
  Preparar("insert into itetra (codtra, codmer, qua, val) values (100, 1, 1, 0), (100, 1, 2, 3)");
  const QString t = QString::fromUtf8(Relatorio([](tRelProCen& f) {
    Tipo(f, 1);
    f.eCodCenCus->SetText("8");
  }));
  EXPECT_TRUE(t.contains(QStringLiteral("VlrUnit: 2,00"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("\r\nObs: Valor Diferente\r\n"))) << t.toStdString();
}

// "Cancelar" on the progress counter after the first line (order 700's
// entry of 10 AAA at 2,00 into Costura): the reading stops and the sums,
// the general totals and the month table hold that line alone.
TEST_F(RelProCenForm, CancellingAfterTheFirstLinePrintsTheTotalsOfThatLine) {
  struct Caso {
    int tipo;
    QStringList presentes, ausentes;
  };
  const Caso casos[] = {
      {0,
       {"700  100    Ent 01/03/26              AAA                    10   2,00     20,00",
        "O.P.: 700          Ent:   10      Sai:    0      Falta:   10    VlrFal:    20,00",
        "Soma Costura:      Ent:   10      Sai:    0       Falta:   10   $: 20,00",
        "Movimento Geral:   Ent:   10      Sai:    0       Falta:   10   $: 20,00"},
       {" 101 ", "O.P.: 701"}},
      {3,
       {"03/26          10         0         0         0         0,00         0,00",
        "Total:         10         0         0         0         0,00         0,00"},
       {"01/26", "12/25"}},
  };
  for (const Caso& caso : casos) {
    QTimer vigia;
    int maximo = 0;
    vigia.setInterval(0);
    const QString t = QString::fromUtf8(Relatorio([&](tRelProCen& f) {
      Tipo(f, caso.tipo);
      f.eCodCenCus->SetText("8");
      // Every run is cancelled so: the preview's and the print's from it.
      QObject::connect(&vigia, &QTimer::timeout, &f, [&f, &maximo] {
        for (tContador* c : f.findChildren<tContador*>())
          if (c->Progress() == 1 && !c->Cancel()) maximo = c->MaxValue(), c->Botao()->click();
      });
      vigia.start();
    }, [](tRelProCen& f) {
      EXPECT_TRUE(f.findChildren<tContador*>().isEmpty());
      EXPECT_EQ(f.tPagTra->RecordCount(), 0);
    }));
    EXPECT_EQ(maximo, 5) << caso.tipo;
    for (const QString& linha : caso.presentes) EXPECT_TRUE(t.contains(linha)) << caso.tipo << t.toStdString();
    for (const QString& linha : caso.ausentes) EXPECT_FALSE(t.contains(linha)) << caso.tipo << t.toStdString();
  }
}

TEST_F(RelProCenForm, OnlyReceivedPrintsTheExitLinesAlone) {
  const QString t = QString::fromUtf8(Relatorio([](tRelProCen& f) {
    f.eCodCenCus->SetText("8");
    f.cbApeRec->setChecked(true);
  }));
  EXPECT_TRUE(t.contains(QStringLiteral("700  102    Sai 05/03/26 nao")));
  EXPECT_FALSE(t.contains(QStringLiteral(" Ent "))) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("O.P.: "))) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("Soma "))) << t.toStdString();
}

TEST_F(RelProCenForm, SumOnlyPrintsNoOrderLines) {
  const QString t = QString::fromUtf8(Relatorio([](tRelProCen& f) { Tipo(f, 2); }));
  EXPECT_FALSE(t.contains(QStringLiteral("O.P.: "))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Soma Costura:"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Movimento Geral:"))) << t.toStdString();
}

// The operation filters the entries alone; an exit whose entry is left
// out is valued 0.
TEST_F(RelProCenForm, TheOperationFilterAppliesToEntriesOnly) {
  Preparar("insert into opepro (cod, opepro) values (9, 'Bordar')");
  const QString t = QString::fromUtf8(Relatorio([](tRelProCen& f) {
    f.eCodCenCus->SetText("8");
    f.eCodOpePro->SetText("9");
  }));
  EXPECT_FALSE(t.contains(QStringLiteral(" Ent "))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("700  102    Sai 05/03/26 nao"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("VlrUnit: 0,00"))) << t.toStdString();
}

// The entry of 01/03 lies outside the period: the exits are valued 0.
TEST_F(RelProCenForm, ExitsWhoseEntryLiesOutsideTheDatesAreValuedZero) {
  const QString t = QString::fromUtf8(Relatorio(
      [](tRelProCen& f) {
        f.eCodCenCus->SetText("8");
        f.eDat->SetText("02/03/2026 a 31/03/2026");
      },
      [](tRelProCen& f) { EXPECT_EQ(Pagamento(f), "1 102 700 4 0,00"); }));
  EXPECT_TRUE(t.contains(QStringLiteral("Data da Transf.: 02/03/2026 a 31/03/2026\r\n"))) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral(" Ent "))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Ent:    0      Sai:    6      Falta:   -6    VlrFal:     0,00"))) << t.toStdString();
}

TEST_F(RelProCenForm, ThePayListHoldsTheUnpaidExitsEachReferenceAtItsOwnValue) {
  Preparar("update config set val = '0' where con = 'BloCenCusDif';"
           "insert into itetra (codtra, codmer, qua, val) values (100, 3, 5, 7), (102, 3, 1, 0)");
  Relatorio([](tRelProCen& f) { f.eCodCenCus->SetText("8"); },
            [](tRelProCen& f) {
              EXPECT_FALSE(f.pPag->isHidden());
              EXPECT_EQ(Pagamento(f), "1 102 700 4 8,00;1 102 700 1 7,00;1 111 701 3 4,50");
              EXPECT_EQ(f.eTotVal->text(), "19,50");
              EXPECT_EQ(f.eTotPec->text(), "8");
              // A click in the first row's tick leaves it out of both totals.
              const QModelIndex marca = f.dbPagTra->model()->index(0, 0);
              QTest::mouseClick(f.dbPagTra->viewport(), Qt::LeftButton, {},
                                f.dbPagTra->visualRect(marca).center());
              EXPECT_EQ(Pagamento(f), "0 102 700 4 8,00;1 102 700 1 7,00;1 111 701 3 4,50");
              EXPECT_EQ(f.eTotVal->text(), "11,50");
              EXPECT_EQ(f.eTotPec->text(), "4");
            });
}

TEST_F(RelProCenForm, WithoutACostCentreThePaymentPanelStaysHidden) {
  Relatorio([](tRelProCen&) {}, [](tRelProCen& f) { EXPECT_TRUE(f.pPag->isHidden()); });
}

// The payment through the panel: one payable, the transfers marked, the
// list emptied; the payables form opens on the new payable only for who
// holds its right (a fresh installation does not grant it).
TEST_F(RelProCenForm, PayingFromThePanelOpensThePayablesFormByRight) {
  QString aberto;
  RegistrarFormulario(QStringLiteral("TRelPagar"), [](QWidget* dono) { return new TForm(dono); });
  RegistrarFormulario(QStringLiteral("TCadPag"), [](QWidget* dono) {
    auto* f = new TForm(dono);
    f->setObjectName(QStringLiteral("CadPagFalso"));
    return f;
  });
  for (bool direito : {false, true}) {
    Direito(QStringLiteral("CadPag"), direito);
    Preparar("update transfer set pag = 0, codpag = null, datpag = null where cod in (102, 111); delete from parpag; "
             "delete from pagar");
    Relatorio([](tRelProCen& f) { f.eCodCenCus->SetText("8"); },
              [&](tRelProCen& f) {
                f.eDatPag->setText("30/03/2026");
                dialogos.EsperarMensagem("Confirma pagar as transferências selecionadas?", 1);
                if (direito)
                  dialogos.EsperarModal("CadPagFalso", [&aberto](QWidget& w) {
                    aberto = w.property("AbrirNoCodigo").toString();
                    return int(mrOk);
                  });
                else
                  dialogos.EsperarMensagem("Você não tem permissão", 1);
                f.Button2->click();
                EXPECT_EQ(f.tPagTra->RecordCount(), 0);
                EXPECT_TRUE(f.eTotPec->text().isEmpty());
              });
    const QString pagar = Texto("select max(cod) from pagar");
    EXPECT_EQ(Texto("select count(*) || ' ' || sum(vlrpag)::numeric(12,2) from parpag where codpag = " + pagar),
              "1 12.50");
    EXPECT_EQ(Texto("select string_agg(cod || ':' || coalesce(codpag::text, '-') || ':' || "
                    "coalesce(to_char(datpag, 'DD/MM'), '-'), ' ' order by cod) from transfer where pag = 1"),
              "101:-:20/03 102:" + pagar + ":30/03 111:" + pagar + ":30/03");
    if (direito) EXPECT_EQ(aberto, pagar);
  }
}

// The report filtered on reference AAA lists transfer 102's AAA row alone;
// paying it would mark 102 paid whole and its CCC piece would never be paid.
// The payment refuses, names the transfer and writes nothing.
TEST_F(RelProCenForm, APayListFilteredOnAReferenceDoesNotPayPartOfATransfer) {
  Preparar("insert into itetra (codtra, codmer, qua, val) values (102, 3, 1, 0)");
  Relatorio(
      [](tRelProCen& f) {
        f.eCodCenCus->SetText("8");
        f.eCodMer->SetText("AAA");
      },
      [&](tRelProCen& f) {
        EXPECT_EQ(Pagamento(f), "1 102 700 4 8,00");
        f.eDatPag->setText("30/03/2026");
        dialogos.EsperarMensagem("Confirma pagar as transferências selecionadas?", 1);
        dialogos.EsperarMensagem("A transferência 102 tem itens fora do filtro do relatório", 1);
        f.Button2->click();
        EXPECT_EQ(dialogos.Pendentes(), 0u);
      });
  EXPECT_EQ(Texto("select count(*) from pagar"), "0");
  EXPECT_EQ(Texto("select count(*) from transfer where pag = 1"), "1");
}

// The transfer form's "Prod. C. Custo" opens this report as the menu does.
TEST_F(RelProCenForm, TheTransferFormsButtonOpensTheReport) {
  if (!FormularioRegistrado(QStringLiteral("tcadTraPro"))) RegistrarFormulariosProducao();
  Direito(QStringLiteral("CadTraPro"), true);
  AbrirPeloMenuPrincipal({"Produção", "Transferências"}, [](QMdiArea& area) {
    ASSERT_EQ(area.subWindowList().size(), 1);
    auto* f = qobject_cast<tcadTraPro*>(area.subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(f->bProCenCus->isHidden());
    f->bProCenCus->click();
    QStringList abertas;
    for (QMdiSubWindow* j : area.subWindowList()) abertas << j->widget()->objectName();
    abertas.sort();
    EXPECT_EQ(abertas, (QStringList{"RelProCen", "cadTraPro"}));
  });
}

TEST_F(RelProCenForm, TheRowNeedsTheRightAFreshInstallationLeavesToGrant) {
  Direito(QStringLiteral("RelProCen"), false);
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  AbrirPeloMenuPrincipal(kMenuRelProCen, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
