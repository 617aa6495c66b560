// test-label: gui
// The rescission form as the customer form opens it: the property and the
// lists loaded from the code typed in, the data unlocked by "Confirma", the
// instalments still owed ticked with space, the rescission confirmed; the
// cheque panel that stops it; the failures that leave the form open; the
// receipt from the form with and without its right.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "foundation/geral/criar_formulario.h"
#include "realestate/contracts/grade_marcada.h"
#include "realestate/contracts/movnovdis.h"
#include "realestate/contracts/tests/banco_contratos.h"
#include "foundation/db/conexao.h"
#include "testsupport/outra_estacao.h"

namespace {

class MovNovDisTeste : public BancoContratos {
protected:
  // The form opened modally on contrato as the customer form opens it;
  // acao works on it and gives the result it ends with.
  int Abrir(int contrato, const std::function<int(tMovNovDis&)>& acao) {
    TForm* f = CriarFormulario(QStringLiteral("tMovNovDis"));
    EXPECT_NE(f, nullptr);
    if (!f) return 0;
    f->setProperty("CodCli", QStringLiteral("15"));
    f->setProperty("CgcCli", QStringLiteral("123.456.789-09"));
    f->setProperty("fan", QStringLiteral("Clara"));
    f->setProperty("CodCon", QString::number(contrato));
    f->setProperty("vTipCon", 4);
    f->findChild<QLineEdit*>(QStringLiteral("eCodDesImo"))->setText(QStringLiteral("1"));
    f->findChild<QLineEdit*>(QStringLiteral("eDatDis"))->setText(QStringLiteral("16/06/2026"));
    dialogos.EsperarModal(QStringLiteral("tMovNovDis"), [&](QWidget& w) { return acao(static_cast<tMovNovDis&>(w)); });
    const int resultado = f->ShowModal();
    delete f;
    return resultado;
  }
  static void Marcar(tMovNovDis& f, int linha) {
    f.dbParRec->setCurrentCell(linha, 1);
    QTest::keyClick(f.dbParRec, Qt::Key_Space);
  }
  static QString Coluna(const QTableWidget* g, int coluna) {
    QStringList t;
    for (int i = 0; i < g->rowCount(); ++i) t << g->item(i, coluna)->text();
    return t.join(u' ');
  }
};

// Instalments 1-3 received: the other nine listed; two ticked show their
// sum; the fine follows the last instalment kept and the rest leave.
TEST_F(MovNovDisTeste, DistratoPeloFormulario) {
  Locacao(100, 12, 0);
  Executar(QStringLiteral("update parrec set pag = 1 where codrec = %1 and numpar in ('1', '2', '3')").arg(ReceberDe(100)));
  const int r = Abrir(100, [&](tMovNovDis& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Novo Distrato "));
    EXPECT_EQ(f.eDesImo->text(), QStringLiteral("Casa da Praia"));
    EXPECT_EQ(f.dbParRec->rowCount(), 9);
    EXPECT_EQ(f.dbParRec->horizontalHeaderItem(3)->text(), QStringLiteral("Á receber"));
    EXPECT_EQ(Coluna(f.dbParRec, 3).section(u' ', 0, 0), QStringLiteral("900,00"));
    EXPECT_EQ(f.eNumParPag->text(), QStringLiteral("3"));
    EXPECT_EQ(f.eValRec->text().trimmed(), QStringLiteral("2.700,00"));
    EXPECT_FALSE(f.pDad->isEnabled());
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    EXPECT_FALSE(f.pChe->isVisibleTo(&f));

    f.bCon->click();
    EXPECT_FALSE(f.pImo->isEnabled());
    EXPECT_TRUE(f.pDad->isEnabled());
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    Marcar(f, 0);
    Marcar(f, 1);
    Marcar(f, 2);
    Marcar(f, 2);
    EXPECT_EQ(f.eValRee->text().trimmed(), QStringLiteral("1.800,00"));

    QTest::keyClicks(f.eValMulRec, QStringLiteral("1a00"));
    EXPECT_EQ(f.eValMulRec->text(), QStringLiteral("100"));
    EXPECT_FALSE(f.eNumParMul->isVisibleTo(&f));
    emit f.eValMulRec->editingFinished();
    EXPECT_TRUE(f.eNumParMul->isVisibleTo(&f));
    QTest::keyClicks(f.eNumParMul, QStringLiteral("2,"));
    EXPECT_EQ(f.eNumParMul->text(), QStringLiteral("2"));
    f.eMotDis->setText(QStringLiteral("Mudança"));
    dialogos.EsperarMensagem(QStringLiteral("Confirmando Distrato"), 1);
    f.BitBtn1->click();
    return f.ModalResult();
  });
  EXPECT_EQ(r, int(mrOk));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(ParcelasDe("parrec", "codrec", ReceberDe(100)),
            "1@10/06/2025=900 2@10/07/2025=900 3@10/08/2025=900 4@10/09/2025=900 5@10/10/2025=900 "
            "M6a@10/10/2025=50 M6b@10/11/2025=50");
  EXPECT_EQ(Texto("select mot || ':' || numparpag || ':' || tipconant from distrato"), "Mudança:3:4");
  EXPECT_EQ(Texto("select tipcon || ':' || ativo from contrato where cod = 100"), "2:0");
}

// An uncleared pre-dated cheque on a received instalment: the cheques are
// shown instead of the data and the list, and "Confirma" stays off.
TEST_F(MovNovDisTeste, ChequePreImpedeODistrato) {
  Locacao(100, 3);
  Preparar(QStringLiteral("insert into banco (cod, ban) values (1, 'Banco do Brasil');"
                          "insert into chrec (cod, codban, age, numcon, ch, vlr, datpre, con) values "
                          "(1, 1, '0001', '123-4', '000101', 900, '2026-07-10', 0);"
                          "insert into chxrec (codchrec, codparrec) select 1, cod from parrec where codrec = %1 "
                          "and trim(numpar) = '1';"
                          "update parrec set pag = 1 where codrec = %1 and trim(numpar) = '1'")
               .arg(ReceberDe(100)));
  Abrir(100, [&](tMovNovDis& f) {
    EXPECT_TRUE(f.pChe->isVisibleTo(&f));
    EXPECT_EQ(f.pChe->title(), QStringLiteral("Cheques Pré não compensado"));
    EXPECT_FALSE(f.pPar->isVisibleTo(&f));
    EXPECT_FALSE(f.pDad->isVisibleTo(&f));
    EXPECT_FALSE(f.bCon->isEnabled());
    EXPECT_EQ(Coluna(f.dbChe, 1) + u'|' + Coluna(f.dbChe, 4) + u'|' + Coluna(f.dbChe, 5) + u'|' + Coluna(f.dbChe, 6),
              "Banco do Brasil|000101|900,00|10/07/2026");
    return int(mrCancel);
  });
}

// An invalid date, a contract gone, a "Não": each leaves the form open
// with nothing written.
TEST_F(MovNovDisTeste, FalhasDeixamOFormularioAberto) {
  Locacao(100, 3);
  Abrir(100, [&](tMovNovDis& f) {
    f.bCon->click();
    dialogos.EsperarMensagem(QStringLiteral("Confirmando Distrato"), 2);
    f.BitBtn1->click();
    f.eDatDis->setText(QStringLiteral("31/02/2026"));
    dialogos.EsperarMensagem(QStringLiteral("Confirmando Distrato"), 1).EsperarMensagem(QStringLiteral("Erro"), 1);
    f.BitBtn1->click();
    f.eDatDis->setText(QStringLiteral("16/06/2026"));
    f.CodCon = QStringLiteral("999");
    dialogos.EsperarMensagem(QStringLiteral("Confirmando Distrato"), 1)
        .EsperarMensagem(QStringLiteral("Contrato não encontrado"), 1);
    f.BitBtn1->click();
    EXPECT_EQ(f.ModalResult(), 0);
    return int(mrCancel);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select count(*) from distrato"), "0");
  EXPECT_EQ(Texto("select tipcon || ':' || ativo from contrato where cod = 100"), "4:1");
}

// "Receber" needs CadRec.Pag (off on a fresh installation); with it the
// ticked instalments go to the receipt wizard and the list is read again.
TEST_F(MovNovDisTeste, ReceberPeloFormulario) {
  Locacao(100, 3);
  Abrir(100, [&](tMovNovDis& f) {
    f.bCon->click();
    Marcar(f, 1);
    EXPECT_EQ(ContasAoReceber(f.bRec), Texto(QStringLiteral("select cod || '|' from parrec where codrec = %1 and trim(numpar) = '2'")
                                .arg(ReceberDe(100))));
    EXPECT_FALSE(LinhaMarcadaGrade(f.dbParRec, 1));  // read again
    return int(mrCancel);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Another workstation changes the contract after the form listed it: an
// instalment received, the contract blocked (both while it holds the row
// the rescission locks, committing once the rescission waits on it), or
// the property ceded (committed before the click).  The rescission refuses
// with the customer form's words, after its rollback: nothing written, the
// form left open.
TEST_F(MovNovDisTeste, MudancaEmOutraEstacaoRecusaODistrato) {
  struct Caso {
    const char* alteracao;   // %1: the receivable
    bool segura;
    const char* texto;
  };
  const Caso casos[] = {
      {"update parrec set pag = 1 where codrec = %1 and trim(numpar) = '5'", true,
       "A parcela 5 foi recebida em outra estação"},
      {"update contrato set blo = 1, desblo = 'Ação judicial' where cod = 100", true,
       "Documento esta Bloqueado pelo Motivo de Ação judicial"},
      {"insert into contrato (cod, codimo, tipcon, datcon, numcon, ativo) values (101, 1, 5, '2026-06-01', 101, 1)",
       false, "O documento selecionado possui cessão de direitos."},
  };
  for (const Caso& caso : casos) {
    Locacao(100, 6);
    const int r = Abrir(100, [&](tMovNovDis& f) {
      f.bCon->click();
      Marcar(f, 0);
      std::unique_ptr<TConexao> outra = OutraConexao();
      outra->StartTransaction();
      outra->ExecSQL(QString::fromUtf8(caso.alteracao).arg(ReceberDe(100)));
      dialogos.EsperarMensagem(QStringLiteral("Confirmando Distrato"), 1)
          .EsperarMensagem(QString::fromUtf8(caso.texto), 1);
      if (caso.segura) {
        EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao(QStringLiteral("OBSERVADOR-usuario3")),
                                           [&] { f.BitBtn1->click(); }))
            << caso.texto;
      } else {
        outra->Commit();
        f.BitBtn1->click();
      }
      EXPECT_EQ(f.ModalResult(), 0) << caso.texto;
      return int(mrCancel);
    });
    EXPECT_EQ(r, int(mrCancel));
    EXPECT_EQ(dialogos.Pendentes(), 0u) << caso.texto;
    EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Não pode Distratar")) << caso.texto;
    EXPECT_EQ(Texto("select count(*) from distrato"), "0") << caso.texto;
    EXPECT_EQ(Texto("select tipcon || ':' || ativo from contrato where cod = 100"), "4:1") << caso.texto;
    EXPECT_EQ(ParcelasDe("parrec", "codrec", ReceberDe(100)),
              "1@10/06/2025=900 2@10/07/2025=900 3@10/08/2025=900 4@10/09/2025=900 5@10/10/2025=900 "
              "6@10/11/2025=900")
        << caso.texto;
    EXPECT_EQ(Texto(QStringLiteral("select count(*) from parpag where codpag = %1").arg(PagarDe(100))), "6");
    Preparar("delete from movevefin; delete from parpag; delete from pagar; delete from parrec; delete from receber; "
             "delete from confia; delete from concli; delete from contrato");
  }
}

}  // namespace
