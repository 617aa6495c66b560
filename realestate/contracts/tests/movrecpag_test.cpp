// test-label: gui
// The financial events form as the customer form opens it: the customer's
// active contracts, the instalment lists side by side with the selection
// totals, receiving and slips through the shared forms (and the rights
// that guard them), the automatic events offered on a refill, and an event
// added through the event dialog.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "business/bloqueio_parcelas.h"
#include "business/configuracao.h"
#include "business/recebimento.h"
#include "finance/collection/registro_cobranca.h"
#include "finance/payables/registro_cheques_pagamento.h"
#include "finance/receivables/movinsevefin.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/dbgrid.h"
#include "realestate/contracts/movrecpag.h"
#include "realestate/contracts/tests/banco_contratos.h"
#include "testsupport/usuario_teste.h"

namespace {

class MovRecPagTeste : public BancoContratos {
protected:
  void SetUp() override {
    BancoContratos::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("trelImpBol"))) RegistrarFormulariosCobranca();
    if (!FormularioRegistrado(QStringLiteral("TmovPaga"))) RegistrarFormulariosChequesPagamento();
    multa_ = PercentualMulta;
    PercentualMulta = 1.25f;
    Preparar("insert into evefin (cod, eve) values (10, 'Aluguel'), (25, 'Taxa de Administração'), (40, 'Condomínio')");
    Locacao(100, 12);
    Locacao(101, 2);
    Executar("update contrato set ativo = 0 where cod = 101");
  }
  void TearDown() override {
    PercentualMulta = multa_;
    BancoContratos::TearDown();
  }

  // The form opened modally for customer 15, as the customer form opens it.
  void Abrir(const std::function<void(TmovRecPag&)>& acao) {
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TmovRecPag")));
    ASSERT_NE(f, nullptr);
    f->setProperty("TipPesq", QStringLiteral("Cliente"));
    f->findChild<QLineEdit*>(QStringLiteral("eCod"))->setText(QStringLiteral("15"));
    dialogos.EsperarModal(QStringLiteral("TmovRecPag"), [&](QWidget& w) {
      acao(static_cast<TmovRecPag&>(w));
      return int(mrCancel);
    });
    f->ShowModal();
  }
  static void Marcar(QTableWidget* g, int linha) {
    g->setCurrentCell(linha, 1);
    QTest::keyClick(g, Qt::Key_Space);
  }
  static QString Celula(const QTableWidget* g, int linha, int coluna) { return g->item(linha, coluna)->text(); }
  long long ParcelaRec(const QString& numero) {
    return Texto(QStringLiteral("select cod from parrec where codrec = %1 and trim(numpar) = '%2'")
                     .arg(ReceberDe(100))
                     .arg(numero))
        .toLongLong();
  }

private:
  float multa_ = 0;
};

// Only the active contract; instalment 3a beside transfer 3; ticking an
// open 1.000,00 with 12,50 of fine adds 1.012,50, a paid one nothing.
TEST_F(MovRecPagTeste, ListasEMarcacao) {
  Preparar(QStringLiteral("update parrec set vlrpag = 1000 where codrec = %1 and trim(numpar) = '2';"
                          "update parrec set pag = 1, vlrdif = 0 where codrec = %1 and trim(numpar) = '1';"
                          "update parrec set numpar = '3a' where codrec = %1 and trim(numpar) = '3'")
               .arg(ReceberDe(100)));
  Abrir([&](TmovRecPag& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Movimentação Financeira"));
    // Opened maximised: the whole room below the main menu, less the frame.
    EXPECT_GE(f.width(), AreaLivreJanelas(f).width() - 8);
    EXPECT_GE(f.height(), AreaLivreJanelas(f).height() - 8);
    EXPECT_EQ(f.cbTipBus->currentText(), QStringLiteral("Cliente"));
    EXPECT_EQ(f.eDes->text(), QStringLiteral("Clara"));
    ASSERT_EQ(f.DBGrid4->rowCount(), 1);
    QStringList contrato;
    for (int i = 0; i < f.DBGrid4->columnCount(); ++i) contrato << Celula(f.DBGrid4, 0, i);
    EXPECT_EQ(contrato.join(u'|'), "100|Locação|Fornecedor 3|Casa da Praia|Clara|Davi");
    ASSERT_EQ(f.dgParRec->rowCount(), 12);
    EXPECT_EQ(f.dgParRec->currentRow(), 1);  // the first open instalment
    EXPECT_EQ(Celula(f.dgParRec, 2, 2) + u'/' + Celula(f.DBGParPag, 2, 2), "3a/3");
    EXPECT_EQ(Celula(f.dgParRec, 1, 4) + u' ' + Celula(f.dgParRec, 1, 5) + u' ' + Celula(f.dgParRec, 1, 6) + u' ' +
                  Celula(f.dgParRec, 1, 8),
              "1.000,00 12,50 1.012,50 Não");
    Marcar(f.dgParRec, 1);
    EXPECT_EQ(f.eTotSel->text().trimmed(), QStringLiteral("1.012,50"));
    EXPECT_EQ(f.eTotSelRep->text().trimmed(), QStringLiteral("820,13"));
    Marcar(f.DBGParPag, 0);  // paid on the tenant's side: only the transfer counts
    EXPECT_EQ(f.eTotSel->text().trimmed(), QStringLiteral("1.012,50"));
    EXPECT_EQ(f.eTotSelRep->text().trimmed(), QStringLiteral("1.640,26"));
    EXPECT_TRUE(LinhaMarcadaGrade(f.dgParRec, 0));
    Marcar(f.dgParRec, 1);
    EXPECT_EQ(f.eTotSel->text().trimmed(), QStringLiteral("0,00"));

    f.cbLisTod->setChecked(true);
    f.eCod->setFocus();
    QTest::keyClick(f.eCod, Qt::Key_Return);
    EXPECT_EQ(f.DBGrid4->rowCount(), 2);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// "&Receber" needs the right to receive (off on a fresh installation); the
// ticked open instalments go to the receipt wizard.  "&Imprime Boleto"
// gives the slip form the ticked open instalments.
TEST_F(MovRecPagTeste, ReceberEBoleto) {
  const QString lista = QString::number(ParcelaRec("4")) + u'|' + QString::number(ParcelaRec("5")) + u'|';
  Abrir([&](TmovRecPag& f) {
    Marcar(f.dgParRec, 3);
    Marcar(f.dgParRec, 4);
    EXPECT_EQ(ContasAoReceber(f.bRec), lista);

    Marcar(f.dgParRec, 3);
    Marcar(f.dgParRec, 4);
    QString boletos;
    dialogos.EsperarModal(QStringLiteral("trelImpBol"), [&](QWidget& w) {
      boletos = w.property("pCodParRec").toString();
      return int(mrCancel);
    });
    f.bBol->click();
    EXPECT_EQ(boletos, lista);

    dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
    f.bEst->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// "Re&passar" needs the right to pay (off on a fresh installation); the
// ticked open transfers go to the payment assistant.
TEST_F(MovRecPagTeste, RepassarPeloAssistente) {
  const QString esperado =
      Texto(QStringLiteral("select string_agg(cod::text, '|' order by cod) from parpag where codpag = %1 "
                           "and trim(numpar) in ('3', '4')").arg(PagarDe(100)));
  Abrir([&](TmovRecPag& f) {
    Marcar(f.DBGParPag, 2);
    Marcar(f.DBGParPag, 3);
    dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
    f.bRep->click();
    MudarDireito(QStringLiteral("CadPag.Pag"), 1);
    QString parcelas;
    dialogos.EsperarModal(QStringLiteral("TmovPaga"), [&](QWidget& w) {
      parcelas = w.property("contas").toString();
      return int(mrCancel);
    });
    f.bRep->click();
    EXPECT_EQ(parcelas, esperado);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A transfer without events: nothing asked on the first fill; on the next
// the rent and the fee are offered and written by the rate (10 %).
TEST_F(MovRecPagTeste, EventosAutomaticosNoSegundoPreenchimento) {
  const long long pag = Texto(QStringLiteral("select cod from parpag where codpag = %1 and trim(numpar) = '5'")
                                  .arg(PagarDe(100)))
                            .toLongLong();
  Preparar(QStringLiteral("delete from movevefin where codmov = %1 and tipmov = 6;"
                          "update parpag set vlrpag = 850 where cod = %1;"
                          "update parrec set vlrpag = 1000 where cod = %2")
               .arg(pag)
               .arg(ParcelaRec("5")));
  Abrir([&](TmovRecPag& f) {
    EXPECT_TRUE(dialogos.Pedidos().empty() ||
                dialogos.Pedidos().back().titulo != QStringLiteral("Parcela Sem Evento"));
    dialogos.EsperarMensagem(QStringLiteral("Aluguél e taxa de Administração"), 1);
    f.bLoc->click();
    EXPECT_FALSE(f.Corrige);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(codevefin || '=' || valeve::float8, ' ' order by cod) from movevefin "
                                 "where codmov = %1 and tipmov = 6").arg(pag)),
            "10=944.44 25=-94.44");
}

// An event typed in the event dialog goes to the current instalment on both
// sides, and each instalment's value becomes the sum of its events.
TEST_F(MovRecPagTeste, EventoInseridoSomaAParcela) {
  Abrir([&](TmovRecPag& f) {
    f.dgParRec->setCurrentCell(4, 1);
    dialogos.EsperarModal(QStringLiteral("TmovInsEveFin"), [&](QWidget& w) {
      auto& d = static_cast<TmovInsEveFin&>(w);
      EXPECT_EQ(d.eRep->text(), QStringLiteral("12"));
      d.eCodEve->setText(QStringLiteral("40"));
      d.eValCli->setText(QStringLiteral("120,00"));
      d.eValFor->setText(QStringLiteral("100,00"));
      d.eRep->setText(QStringLiteral("1"));
      d.BitBtn3Click();
      return d.ModalResult();
    });
    f.bInsEveRec->click();
    EXPECT_EQ(f.dgParRec->currentRow(), 4);
    EXPECT_EQ(f.tMovEveFinRec->RecordCount(), 2);
    // The event's name (calculated) beside its code, as read anew for the instalment.
    for (const TDBGrid* g : {f.gEveRec, f.gEvePag})
      EXPECT_EQ(usuario::TitulosDasColunas(*g->model()),
                (QStringList{QStringLiteral("Evento"), QStringLiteral("Nome do Evento"), QStringLiteral("Valor"),
                             QStringLiteral("Motivo")}));
    EXPECT_EQ(Texto(QStringLiteral("select vlrpag::float8 from parrec where cod = %1").arg(ParcelaRec("5"))), "1020");
    EXPECT_EQ(Texto(QStringLiteral("select vlrpag::float8 from parpag where codpag = %1 and trim(numpar) = '5'")
                        .arg(PagarDe(100))),
              "910");

    // The tenant's new event deleted: the instalment back to its rent.
    f.tMovEveFinRec->Last();
    f.bExcEveRec->click();
    EXPECT_EQ(f.tMovEveFinRec->RecordCount(), 1);
    EXPECT_EQ(f.dgParRec->currentRow(), 4);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select vlrpag::float8 from parrec where cod = %1").arg(ParcelaRec("5"))), "900");
}

// Editing an event of an open instalment makes the instalment's value the
// new sum of its events; an event of a paid instalment is not changed.
TEST_F(MovRecPagTeste, EventoEditado) {
  Executar(QStringLiteral("update parrec set pag = 1 where cod = %1").arg(ParcelaRec("1")));
  Abrir([&](TmovRecPag& f) {
    f.dgParRec->setCurrentCell(4, 1);
    EXPECT_FALSE(f.gEveRec->ReadOnly());
    f.tMovEveFinRec->Edit();
    f.tMovEveFinRec->FieldByName(QStringLiteral("valeve"))->SetAsCurrency(Decimal(1100));
    f.tMovEveFinRec->Post();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.dgParRec->currentRow(), 4);
    EXPECT_EQ(Celula(f.dgParRec, 4, 4), QStringLiteral("1.100,00"));

    f.dgParRec->setCurrentCell(0, 1);
    EXPECT_TRUE(f.gEveRec->ReadOnly());
    dialogos.EsperarMensagem(QStringLiteral("Conta já paga"), 1);
    EXPECT_THROW(f.tMovEveFinRec->Edit(), std::exception);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select vlrpag::float8 from parrec where cod = %1").arg(ParcelaRec("5"))), "1100");
  EXPECT_EQ(Texto(QStringLiteral("select vlrpag::float8 from parrec where cod = %1").arg(ParcelaRec("1"))), "900");
}

// A receipt reversed from the form (with the right to reverse): the
// instalment is open again, the reversal logged, the list back on it.
TEST_F(MovRecPagTeste, EstornoDoRecebimento) {
  MudarDireito(QStringLiteral("CadRec.Pag"), 1);
  MudarDireito(QStringLiteral("CadRec.Est"), 1);
  const long long parcela = ParcelaRec("2");
  RecusaSobBloqueio falha;
  ASSERT_NE(BaixarContasReceber(QString::number(parcela), Decimal(900), 2, Decimal(), "10/07/2025", "0", "", Decimal(),
                                false, nullptr, 0, falha),
            -1)
      << qPrintable(falha.texto);
  Abrir([&](TmovRecPag& f) {
    f.dgParRec->setCurrentCell(1, 1);
    EXPECT_EQ(Celula(f.dgParRec, 1, 8), QStringLiteral("Sim"));
    EXPECT_FALSE(f.bInsEveRec->isEnabled());
    f.rbEstRec->setChecked(true);
    f.bEst->click();
    EXPECT_EQ(f.dgParRec->currentRow(), 1);
    EXPECT_EQ(Celula(f.dgParRec, 1, 8), QStringLiteral("Não"));
  });
  EXPECT_EQ(Texto(QStringLiteral("select coalesce(pag, 0) from parrec where cod = %1").arg(parcela)), "0");
  EXPECT_EQ(Texto("select trim(tipmov) || ':' || codmov || ':' || trim(ope) from log where trim(ope) = 'Estornar'"),
            QStringLiteral("Receber:%1:Estornar").arg(parcela));
}

}  // namespace
