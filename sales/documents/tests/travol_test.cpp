// test-label: db
// The transport and volumes dialog on a real database: per kind of
// document, what it shows and what "&Confirmar" stores; the first volume's
// weights; the freight supplier of a purchase entry; Enter and deletion in
// the volumes grid; everything undone by any other close.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbradiogroup.h"
#include "sales/documents/registro.h"
#include "sales/documents/travol.h"
#include "sales/documents/tests/dialogos_venda_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class TraVolTeste : public DialogosVendaBase {
protected:
  void SetUp() override {
    DialogosVendaBase::SetUp();
    conexao->ExecSQL("insert into forneced (cod, raz) values (1, 'Transportes Silva'), (2, 'Rápido Sul'), "
                     "(5, 'Frete Fácil')");
  }

  // Shows the dialog for the document as a caller does; acao plays the
  // person and answers the modal result.
  int Abrir(const QString& tipMov, int codPed, const std::function<int(TMovTraVol&)>& acao,
            Decimal pesLiq = Decimal(), Decimal pesBru = Decimal()) {
    QPointer<TMovTraVol> f;
    CriarFormulario(f);
    EXPECT_TRUE(f);
    f->CodPed = codPed;
    f->TipMov = tipMov;
    f->vPesLiq = pesLiq;
    f->vPesBru = pesBru;
    dialogos.EsperarModal("TMovTraVol", [&](QWidget& w) { return acao(static_cast<TMovTraVol&>(w)); });
    const int r = f->ShowModal();
    EXPECT_FALSE(conexao->InTransaction());
    delete f;
    return r;
  }

  static void Digitar(TDBEdit* e, const QString& texto) {
    e->clear();
    QTest::keyClicks(e, texto);
  }
  // Types into a cell of the volumes grid as the grid's editor writes it.
  static void Celula(TMovTraVol& f, const char* campo, const QVariant& valor) {
    TDBGridModelo* m = f.gVol->Modelo();
    for (int c = 0; c < m->columnCount(); ++c)
      if (m->NomeColuna(c).compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) {
        const QModelIndex i = m->index(m->LinhaAtual(), c);
        f.gVol->setCurrentIndex(i);
        m->setData(i, valor, Qt::EditRole);
        return;
      }
    ADD_FAILURE() << "coluna ausente: " << campo;
  }
  static int Confirmar(TMovTraVol& f) {
    f.bCon->click();
    return f.ModalResult();
  }
  // The volumes of a document as "qua/pesbru/pesliq" in key order.
  QString Volumes(const QString& tabela, const QString& chave, int cod) {
    return Texto(QString("select coalesce(string_agg(coalesce(qua::text, '-') || '/' || pesbru::float8 || '/' || "
                         "pesliq::float8, ',' order by cod), '') from %1 where %2 = %3")
                     .arg(tabela, chave)
                     .arg(cod));
  }

};

struct CasoTipo {
  const char* tipMov;
  const char* chave;
  const char* transporte;   // empty: no carrier panel
  const char* volumes;      // empty: no grid
  bool fornecedorFrete;     // "Destinatário" shows the freight supplier
};

TEST_F(TraVolTeste, CadaTipoMostraEGravaSuasTabelas) {
  const CasoTipo casos[] = {
      {"PedSai", "codpedsai", "trapedsa", "volpedsa", false},
      {"Ped", "codped", "traped", "", false},
      {"PedEnt", "codpedent", "trapeden", "volpeden", true},
      {"NotFis", "codnotfis", "", "volnotfi", false},
  };
  for (const CasoTipo& c : casos) {
    SCOPED_TRACE(c.tipMov);
    const bool temTransporte = *c.transporte != 0, temVolumes = *c.volumes != 0;
    const int r = Abrir(c.tipMov, 7, [&](TMovTraVol& f) {
      EXPECT_EQ(!f.pTra->isHidden(), temTransporte);
      EXPECT_EQ(!f.gVol->isHidden(), temVolumes);
      EXPECT_EQ(f.ForestKey.toLower(), QString(c.chave));
      if (temTransporte) {
        Digitar(f.eCodTra, "1");
        EXPECT_EQ(f.eTra->text(), "Transportes Silva");
        Digitar(f.eCodTraRed, "9");
        EXPECT_EQ(f.eTraRed->text(), "não encontrado");
        f.rgSitFre->Botao(1)->click();
        EXPECT_EQ(!f.pTraFre->isHidden(), c.fornecedorFrete);
        if (c.fornecedorFrete) {
          Digitar(f.eCodTraFre, "5");
          EXPECT_EQ(f.eTraFre->text(), "Frete Fácil");
        }
      }
      if (temVolumes) Celula(f, "Qua", 2);
      return Confirmar(f);
    });
    EXPECT_EQ(r, mrOk);
    if (temTransporte) {
      // An unknown supplier code is stored as typed.
      EXPECT_EQ(Texto(QString("select codtra || '/' || codtrared || '/' || sitfre from %1 where %2 = 7")
                          .arg(c.transporte, c.chave)),
                "1/9/1");
      if (c.fornecedorFrete) {
        EXPECT_EQ(Contar(QString("select codtrafre from %1 where %2 = 7").arg(c.transporte, c.chave)), 5);
      }
    }
    if (temVolumes) {
      EXPECT_EQ(Volumes(c.volumes, c.chave, 7), "2/0/0");
    }
  }
  EXPECT_EQ(Contar("select count(*) from trapedsa") + Contar("select count(*) from traped") +
                Contar("select count(*) from trapeden"),
            3);
  EXPECT_EQ(Contar("select count(*) from volpedsa") + Contar("select count(*) from volpeden") +
                Contar("select count(*) from volnotfi"),
            3);
}

TEST_F(TraVolTeste, VendaSemVolumesGravaUmaLinhaSoComAChaveEOsPesos) {
  const int r = Abrir("PedSai", 3, [&](TMovTraVol& f) {
    EXPECT_EQ(f.tVol->State(), TDataSetState::dsInsert);
    EXPECT_EQ(f.tVol->FieldByName("PesBru")->AsCurrency(), Decimal());
    return Confirmar(f);
  });
  EXPECT_EQ(r, mrOk);
  EXPECT_EQ(Volumes("volpedsa", "codpedsai", 3), "-/0/0");
  EXPECT_EQ(Texto("select coalesce(esp, '') || coalesce(mar, '') || coalesce(num, '') from volpedsa"), "");
  EXPECT_EQ(Contar("select count(*) from trapedsa where codpedsai = 3 and codtra is null"), 1);
}

TEST_F(TraVolTeste, NotaSemVolumesRecebeOsPesosDosItensENotaComVolumesOsIgnora) {
  const Decimal liquido = *Decimal::LerSimples(u"12.5"), bruto = *Decimal::LerSimples(u"13.75");
  EXPECT_EQ(Abrir("NotFis", 40, [&](TMovTraVol& f) { return Confirmar(f); }, liquido, bruto), mrOk);
  EXPECT_EQ(Volumes("volnotfi", "codnotfis", 40), "-/13.75/12.5");

  conexao->ExecSQL("insert into volnotfi (codnotfis, qua, pesbru, pesliq) values (41, 3, 1, 0.5)");
  EXPECT_EQ(Abrir("NotFis", 41, [&](TMovTraVol& f) {
              EXPECT_EQ(f.tVol->RecordCount(), 1);
              EXPECT_EQ(f.tVol->State(), TDataSetState::dsBrowse);
              return Confirmar(f);
            }, liquido, bruto),
            mrOk);
  EXPECT_EQ(Volumes("volnotfi", "codnotfis", 41), "3/1/0.5");
}

TEST_F(TraVolTeste, EntradaPassadaAEmitentePerdeOFornecedorDoFrete) {
  conexao->ExecSQL("insert into trapeden (codpedent, codtra, sitfre, codtrafre) values (8, 1, '1', 5)");
  EXPECT_EQ(Abrir("PedEnt", 8, [&](TMovTraVol& f) {
              EXPECT_FALSE(f.pTraFre->isHidden());
              EXPECT_EQ(f.eCodTraFre->text(), "5");
              EXPECT_EQ(f.eTraFre->text(), "Frete Fácil");
              f.rgSitFre->Botao(0)->click();
              EXPECT_TRUE(f.pTraFre->isHidden());
              return Confirmar(f);
            }),
            mrOk);
  EXPECT_EQ(Texto("select sitfre || '/' || coalesce(codtrafre::text, 'nulo') from trapeden where codpedent = 8"),
            "0/nulo");

  // A sale paid by the recipient has no freight supplier to give.
  EXPECT_EQ(Abrir("PedSai", 8, [&](TMovTraVol& f) {
              f.rgSitFre->Botao(1)->click();
              EXPECT_TRUE(f.pTraFre->isHidden());
              return mrCancel;
            }),
            mrCancel);
}

TEST_F(TraVolTeste, EnterNaQuantidadeDeLinhaNovaVaziaARemoveEVaiAoConfirmar) {
  conexao->ExecSQL("insert into volpedsa (codpedsai, qua, esp) values (5, 1, 'CAIXA')");
  EXPECT_EQ(Abrir("PedSai", 5, [&](TMovTraVol& f) {
              f.gVol->setFocus();
              TDBGridModelo* m = f.gVol->Modelo();
              f.gVol->setCurrentIndex(m->index(0, 0));
              // A row with quantity: Enter walks its columns, then opens a new row.
              for (int c = 1; c < m->columnCount(); ++c) {
                QTest::keyClick(f.gVol, Qt::Key_Return);
                EXPECT_EQ(f.gVol->currentIndex().column(), c);
              }
              QTest::keyClick(f.gVol, Qt::Key_Return);
              EXPECT_EQ(f.tVol->State(), TDataSetState::dsInsert);
              EXPECT_EQ(f.gVol->currentIndex().column(), 0);
              // The new row has no quantity: Enter drops it.
              QTest::keyClick(f.gVol, Qt::Key_Return);
              EXPECT_EQ(f.tVol->State(), TDataSetState::dsBrowse);
              EXPECT_EQ(f.focusWidget(), f.bCon);
              return Confirmar(f);
            }),
            mrOk);
  EXPECT_EQ(Contar("select count(*) from volpedsa"), 1);
}

TEST_F(TraVolTeste, ExcluirVolumePerguntaAntes) {
  conexao->ExecSQL("insert into volpedsa (codpedsai, qua, pesbru, pesliq) values (6, 1, 0, 0), (6, 2, 0, 0)");
  EXPECT_EQ(Abrir("PedSai", 6, [&](TMovTraVol& f) {
              dialogos.EsperarMensagem("Confirma Exclusão?", 2).EsperarMensagem("Confirma Exclusão?", 1);
              f.gVol->setFocus();
              QTest::keyClick(f.gVol, Qt::Key_Delete, Qt::ControlModifier);
              EXPECT_EQ(f.tVol->RecordCount(), 2);
              QTest::keyClick(f.gVol, Qt::Key_Delete, Qt::ControlModifier);
              EXPECT_EQ(f.tVol->RecordCount(), 1);
              return Confirmar(f);
            }),
            mrOk);
  EXPECT_EQ(Volumes("volpedsa", "codpedsai", 6), "2/0/0");
}

TEST_F(TraVolTeste, CancelarDepoisDeEditarVariosVolumesDeixaODocumentoComoEstava) {
  conexao->ExecSQL("insert into volpedsa (codpedsai, qua, pesbru, pesliq) values (9, 1, 2, 1), (9, 4, 8, 6)");
  conexao->ExecSQL("insert into trapedsa (codpedsai, codtra, sitfre) values (9, 1, '0')");
  const QString antes = Volumes("volpedsa", "codpedsai", 9);
  for (const bool fecharPelaJanela : {false, true}) {
    SCOPED_TRACE(fecharPelaJanela);
    EXPECT_EQ(Abrir("PedSai", 9, [&](TMovTraVol& f) {
                f.tVol->First();
                Celula(f, "Qua", 10);
                f.tVol->Next();   // posts the first row
                Celula(f, "Qua", 20);
                f.tVol->Append();
                Celula(f, "Qua", 30);
                f.tVol->Post();
                Digitar(f.eCodTra, "2");
                if (fecharPelaJanela) {
                  f.close();
                  return int(f.ModalResult());
                }
                f.bCan->click();
                return f.ModalResult();
              }),
              mrCancel);
    EXPECT_EQ(Volumes("volpedsa", "codpedsai", 9), antes);
    EXPECT_EQ(Contar("select codtra from trapedsa where codpedsai = 9"), 1);
  }
}

// Escape on the dialog as it opened (its rows put in edit, a new row with
// the document's weights) closes it at once, as "Cancelar" does, and
// writes nothing; once a value was changed it asks first, and Não keeps
// the dialog open with the change.
TEST_F(TraVolTeste, EscSemAlteracaoFechaSemPerguntar) {
  conexao->ExecSQL("insert into volpedsa (codpedsai, qua, pesbru, pesliq) values (21, 1, 2, 1)");
  conexao->ExecSQL("insert into trapedsa (codpedsai, codtra, sitfre) values (21, 1, '0')");
  conexao->ExecSQL("insert into trapeden (codpedent, codtra, sitfre, codtrafre) values (22, 1, '1', 5)");
  struct Caso {
    const char* tipMov;
    int cod;
    bool alterar;   // a volume's quantity typed before Escape
  };
  const Caso casos[] = {
      {"PedSai", 21, false}, {"PedSai", 23, false}, {"PedEnt", 22, false},
      {"PedEnt", 24, false}, {"Ped", 25, false},    {"NotFis", 26, false},
      {"PedSai", 21, true},
  };
  const auto retrato = [&] {
    return Volumes("volpedsa", "codpedsai", 21) + u'|' + Volumes("volpedsa", "codpedsai", 23) + u'|' +
           Texto("select count(*) || '|' || coalesce(string_agg(codtra::text, ','), '') from trapedsa") + u'|' +
           Texto("select count(*) || '|' || coalesce(string_agg(codtrafre::text, ','), '') from trapeden") + u'|' +
           Texto("select (select count(*) from volpeden) || '|' || (select count(*) from traped) || '|' || "
                 "(select count(*) from volnotfi)");
  };
  const QString antes = retrato();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipMov) + " " + std::to_string(c.cod) + (c.alterar ? " alterado" : ""));
    bool aberta = false;
    EXPECT_EQ(Abrir(
                  c.tipMov, c.cod,
                  [&](TMovTraVol& f) {
                    QApplication::setActiveWindow(&f);
                    if (c.alterar) {
                      Celula(f, "Qua", 7);
                      dialogos.EsperarMensagem("Descartar o que foi digitado?", 2);
                    }
                    QWidget* foco = QApplication::focusWidget();
                    QTest::keyClick(foco && f.isAncestorOf(foco) ? foco : f.bCan, Qt::Key_Escape);
                    aberta = f.isVisible();
                    if (aberta) f.bCan->click();
                    return int(f.ModalResult());
                  },
                  *Decimal::LerSimples(u"1.5"), Decimal(2)),
              mrCancel);
    EXPECT_EQ(aberta, c.alterar);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  EXPECT_EQ(retrato(), antes);
}

// A post the server refuses at "&Confirmar": nothing of the dialog is kept,
// the person reads why, and the dialog ends as cancelled.
TEST_F(TraVolTeste, ErroAoGravarDesfazTudo) {
  conexao->ExecSQL("alter table volpedsa add constraint sem_noventa_e_nove check (qua <> 99)");
  EXPECT_EQ(Abrir("PedSai", 11, [&](TMovTraVol& f) {
              dialogos.EsperarMensagem("", 1);
              Digitar(f.eCodTra, "1");
              Celula(f, "Qua", 99);
              Confirmar(f);
              return f.ModalResult();
            }),
            mrCancel);
  EXPECT_EQ(Contar("select count(*) from volpedsa"), 0);
  EXPECT_EQ(Contar("select count(*) from trapedsa"), 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// While the dialog is open nothing of the document is held: another
// workstation writes its carrier and volumes at once.  "&Confirmar" then
// finds the rows changed since they were shown and overwrites none of them.
TEST_F(TraVolTeste, OutraEstacaoGravaDuranteODialogoESuaAlteracaoFica) {
  conexao->ExecSQL("insert into volpedsa (codpedsai, qua, pesbru, pesliq) values (14, 1, 0, 0)");
  conexao->ExecSQL("insert into trapedsa (codpedsai, codtra, sitfre) values (14, 1, '0')");
  std::unique_ptr<TConexao> outra = OutraConexao();
  const struct {
    const char* nome;
    const char* sql;   // the other workstation's change
  } casos[] = {
      {"volume alterado", "update volpedsa set qua = 7 where codpedsai = 14"},
      {"volume novo", "insert into volpedsa (codpedsai, qua, pesbru, pesliq) values (14, 8, 0, 0)"},
      {"transportadora alterada", "update trapedsa set codtra = 2 where codpedsai = 14"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    QString volumesDaOutra;
    EXPECT_EQ(Abrir("PedSai", 14, [&](TMovTraVol& f) {
                f.tVol->First();
                Celula(f, "Qua", 3);
                Digitar(f.eCodTra, "5");
                outra->ExecSQL(QString::fromUtf8(c.sql));   // never waits on this dialog
                volumesDaOutra = Volumes("volpedsa", "codpedsai", 14);
                dialogos.EsperarMensagem("alterado em outra estação", 1);
                return Confirmar(f);
              }),
              mrCancel);
    EXPECT_EQ(Volumes("volpedsa", "codpedsai", 14), volumesDaOutra);
    EXPECT_NE(Contar("select codtra from trapedsa where codpedsai = 14"), 5);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

// What was confirmed is what the next opening shows: the volumes keep their
// rows (a changed one, a new one), the carrier row stays one.
TEST_F(TraVolTeste, ConfirmarDuasVezesGuardaUmaLinhaDeTransporte) {
  for (const int quantidade : {2, 4}) {
    EXPECT_EQ(Abrir("PedSai", 15, [&](TMovTraVol& f) {
                Digitar(f.eCodTra, QString::number(quantidade / 2));
                f.tVol->Last();
                Celula(f, "Qua", quantidade);
                return Confirmar(f);
              }),
              mrOk);
  }
  EXPECT_EQ(Volumes("volpedsa", "codpedsai", 15), "4/0/0");
  EXPECT_EQ(Texto("select count(*) || '/' || max(codtra) from trapedsa where codpedsai = 15"), "1/2");
}

TEST_F(TraVolTeste, TipoDesconhecidoNaoTocaEmNenhumaTabela) {
  dialogos.EsperarMensagem("Tipo de movimento não encontrado", 1);
  EXPECT_EQ(Abrir("Orc", 12, [&](TMovTraVol& f) {
              EXPECT_FALSE(f.tTra->Active());
              EXPECT_FALSE(f.tVol->Active());
              return mrCancel;
            }),
            mrCancel);
  ASSERT_EQ(dialogos.Pedidos().size(), 2u);
  EXPECT_EQ(dialogos.Pedidos()[0].titulo, "Erro");
  for (const char* t : {"trapedsa", "traped", "trapeden", "volpedsa", "volpeden", "volnotfi"})
    EXPECT_EQ(Contar(QString("select count(*) from %1").arg(t)), 0) << t;
}

}  // namespace
