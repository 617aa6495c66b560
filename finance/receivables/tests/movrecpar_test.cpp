// test-label: gui
// The receipt wizard opened by ReceberParcelas: the steps each way of
// payment takes, the account checks, the rights, the cheques grid (an even
// first cheque repeated, the remainder with the next number, a cheque
// reader's line) and the checks at Concluir, with what the receipt posts.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "business/grade_celulas.h"
#include "finance/receivables/movrecpar_cheques.h"
#include "finance/receivables/tests/banco_formularios_recebimento.h"

namespace {

class AssistenteRecebimento : public BancoFormulariosRecebimento {
protected:
  void SetUp() override {
    BancoFormulariosRecebimento::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values "
             "(140, 10, '4', '2026-06-10', 300, 0), (141, 10, '5', '2026-06-10', 250, 0),"
             "(142, 10, '6', '2026-06-10', 200, 0), (143, 10, '7', '2026-06-10', 480, 0)");
  }
  // From the date to the cheques step.
  static void AteCheques(TmovRecPar& f) {
    f.Proximo->click();
    f.cheque->setChecked(true);
    f.Proximo->click();
  }
  static void Cheque(TmovRecPar& f, int linha, const QStringList& celulas) {
    for (int c = 0; c < celulas.size(); ++c)
      if (c != 1) f.sgChe->item(linha, c) ? f.sgChe->item(linha, c)->setText(celulas[c])
                                          : f.sgChe->setItem(linha, c, new QTableWidgetItem(celulas[c]));
  }
  static void EnterNoEmitente(TmovRecPar& f) {
    f.sgChe->setFocus();
    f.sgChe->setCurrentCell(f.sgChe->rowCount() - 1, 7);
    QTest::keyClick(f.sgChe, Qt::Key_Return);
  }
  static QStringList Cheques(TmovRecPar& f) {
    QStringList r;
    for (int i = 0; i < f.sgChe->rowCount(); ++i)
      r << QStringList{Celula(f.sgChe, i, 0), Celula(f.sgChe, i, 4), Celula(f.sgChe, i, 5).trimmed(),
                       Celula(f.sgChe, i, 6)}
               .join(u'|');
    return r;
  }
};

TEST_F(AssistenteRecebimento, CadaFormaDeRecebimentoSegueSeusPassos) {
  struct Caso {
    const char* radio;
    int passo;
    int voltaPara;
  } casos[] = {{"cheque", 3, 1}, {"dinheiro", 4, 1}, {"CC", 2, 1}, {"Descontar", 2, 1}};
  for (const Caso& c : casos) {
    PeloAssistente("140", [&c](TmovRecPar& f) {
      EXPECT_EQ(f.windowTitle(), "Assistente de Recebimento v3.2");
      EXPECT_EQ(f.etapa, 0);
      EXPECT_FALSE(f.Anterior->isEnabled());
      EXPECT_FALSE(f.bConcluir->isEnabled());
      f.Proximo->click();
      EXPECT_TRUE(f.etapas[1]->isVisibleTo(&f));
      f.findChild<QRadioButton*>(c.radio)->setChecked(true);
      f.Proximo->click();
      EXPECT_EQ(f.etapa, c.passo) << c.radio;
      EXPECT_TRUE(f.etapas[c.passo]->isVisibleTo(&f));
      EXPECT_FALSE(f.etapas[1]->isVisibleTo(&f));
      EXPECT_EQ(f.bConcluir->isEnabled(), c.passo == 4) << c.radio;
      f.Anterior->click();
      EXPECT_EQ(f.etapa, c.voltaPara) << c.radio;
      return int(mrCancel);
    });
  }
  EXPECT_EQ(Contar("select count(*) from parrec where pag = 1"), 1);
}

TEST_F(AssistenteRecebimento, DataInvalidaFicaNoPrimeiroPasso) {
  PeloAssistente("140", [](TmovRecPar& f) {
    f.eDatPgto->setText("31/02/2026");
    QTest::keyClick(f.eDatPgto, Qt::Key_Return);
    EXPECT_EQ(f.etapa, 0);
    f.eDatPgto->setText("09/06/2026");
    QTest::keyClick(f.eDatPgto, Qt::Key_Return);
    EXPECT_EQ(f.etapa, 1);
    return int(mrCancel);
  });
}

TEST_F(AssistenteRecebimento, ContaExcluidaOuSemDireitoNaoPassaDoPasso2) {
  Direitos({"CadCc.Mov-6"});
  dialogos.EsperarModal("TmovRecPar", [this](QWidget& w) {
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    auto& f = dynamic_cast<TmovRecPar&>(w);
    f.Proximo->click();
    f.CC->setChecked(true);
    f.Proximo->click();
    EXPECT_FALSE(f.Proximo->isEnabled());   // nothing typed yet
    f.eCodCC->setText("8");
    EXPECT_FALSE(f.Proximo->isEnabled());
    EXPECT_EQ(f.eBan->text(), "");
    dialogos.EsperarMensagem("A conta selecionada está excluída", 1);
    f.eCodCC->setFocus();
    QTest::keyClick(f.eCodCC, Qt::Key_Return);
    EXPECT_EQ(f.etapa, 2);
    f.eCodCC->setText("6");
    EXPECT_TRUE(f.Proximo->isEnabled());
    EXPECT_EQ(f.eBan->text(), "Banco do Brasil");
    EXPECT_EQ(f.eCC->text(), "999-0");
    dialogos.EsperarMensagem("Você não tem permissão para movimentar essa conta", 1);
    f.Proximo->click();
    EXPECT_EQ(f.etapa, 2);
    f.eCodCC->setText("5");
    f.Proximo->click();
    EXPECT_EQ(f.etapa, 4);
    return int(mrCancel);
  });
  AuxRecNov = false;
  EXPECT_FALSE(ReceberParcelas("140", false));
}

TEST_F(AssistenteRecebimento, ApenasBaixarSoComDireito) {
  Direitos({"CadRec.ApeBai"});
  for (bool direito : {false, true}) {
    if (direito) {
      conexao->ExecSQL("update cadastro set valdef = 1 where cad = 'CadRec.ApeBai'");
      LiberarConsultasPermissao();
    }
    dialogos.EsperarModal("TmovRecPar", [direito](QWidget& w) {
      auto& f = dynamic_cast<TmovRecPar&>(w);
      f.Proximo->click();
      EXPECT_EQ(f.dinheiro->isEnabled(), direito);
      return int(mrCancel);
    });
    AuxRecNov = false;
    EXPECT_FALSE(ReceberParcelas("140", false));
  }
}

TEST_F(AssistenteRecebimento, ContaCorrenteRecebeNaConta) {
  EXPECT_TRUE(PeloAssistente("140", [](TmovRecPar& f) {
    f.Proximo->click();
    f.CC->setChecked(true);
    f.Proximo->click();
    f.eCodCC->setText("5");
    f.Proximo->click();
    return Concluir(f);
  }));
  EXPECT_EQ(Texto("select codtipcc || ':' || vlr::numeric(10,2)::text from lancc where codcc = 5"), "3:300.00");
  EXPECT_EQ(Texto("select pag || ':' || codforpag from parrec where cod = 140"), "1:3");
}

TEST_F(AssistenteRecebimento, PrimeiroChequeRepetidoOuRestoNoSeguinte) {
  struct Caso {
    const char* nome;
    const char* parcela;
    QStringList primeiro;
    QStringList esperado;
  } casos[] = {
      {"300,00 em cheques de 100,00", "140",
       {"341", "", "1234", "5678", "000100", "100,00", "10/06/2026", "Fulano"},
       {"341|000100|100,00|10/06/2026", "341|000100|100,00|10/07/2026", "341|000100|100,00|10/08/2026"}},
      {"código 998 não repete", "140",
       {"998", "", "1234", "5678", "000100", "100,00", "10/06/2026", "Fulano"},
       {"998|000100|100,00|10/06/2026", "998|000101|200,00|10/07/2026"}},
      {"250,00: o resto com o número seguinte um mês depois", "141",
       {"341", "", "1234", "5678", "000100", "100,00", "10/03/2026", "Fulano"},
       {"341|000100|100,00|10/03/2026", "341|000101|150,00|10/04/2026"}},
  };
  for (const Caso& c : casos) {
    PeloAssistente(c.parcela, [&c](TmovRecPar& f) {
      AteCheques(f);
      EXPECT_EQ(f.etapa, 3);
      Cheque(f, 0, c.primeiro);
      EXPECT_EQ(Celula(f.sgChe, 0, 1), c.primeiro[0] == QLatin1String("341") ? "Itaú" : "não encontrado");
      EnterNoEmitente(f);
      EXPECT_EQ(Cheques(f), c.esperado) << c.nome;
      EXPECT_EQ(f.sgChe->currentColumn(), 0) << c.nome;
      return int(mrCancel);
    });
  }
}

TEST_F(AssistenteRecebimento, PassoDosChequesPreencheOPrimeiroELeCmc7) {
  PeloAssistente("141", [](TmovRecPar& f) {
    AteCheques(f);
    EXPECT_EQ(Cheques(f), QStringList{"||250,00|10/06/2026"});
    EXPECT_EQ(f.eTotChe->text().trimmed(), "250,00");
    f.sgChe->setItem(0, 0, new QTableWidgetItem("<3411234567890007771234566543219>0"));
    EXPECT_EQ(QStringList({Celula(f.sgChe, 0, 0), Celula(f.sgChe, 0, 1), Celula(f.sgChe, 0, 2),
                           Celula(f.sgChe, 0, 3), Celula(f.sgChe, 0, 4)})
                  .join(u'|'),
              "341|Itaú|1234|654321-9|000777");
    EXPECT_EQ(f.sgChe->currentColumn(), 5);
    return int(mrCancel);
  });
}

TEST_F(AssistenteRecebimento, ConcluirConfereChequesComTroco) {
  struct Caso {
    const char* troco;
    bool aceito;
  } casos[] = {{"10,00", false}, {"20,00", true}};
  for (const Caso& c : casos) {
    const bool recebeu = PeloAssistente("143", [this, &c](TmovRecPar& f) {
      AteCheques(f);
      Cheque(f, 0, {"341", "", "1234", "5678", "000100", "500,00", "10/06/2026", "Fulano"});
      f.eValTro->setText(c.troco);
      f.eCodCc_NTro->setText("5");
      f.Proximo->click();
      if (!c.aceito) dialogos.EsperarMensagem("Valor dos cheques (500,00) diferente do valor recebido (490,00)", 1);
      return Concluir(f);
    });
    EXPECT_EQ(recebeu, c.aceito) << c.troco;
  }
  EXPECT_EQ(Texto("select count(*) || ':' || sum(vlr)::numeric(10,2)::text from chrec"), "1:500.00");
  EXPECT_EQ(Texto("select vlr::numeric(10,2)::text from lancc where codtipcc = 7"), "-20.00");
}

TEST_F(AssistenteRecebimento, RecebimentoMenorPedeNovoVencimento) {
  for (const char* nova : {"", "10/07/2026"}) {
    const bool recebeu = PeloAssistente("142", [this, nova](TmovRecPar& f) {
      f.Proximo->click();
      f.dinheiro->setChecked(true);
      f.Proximo->click();
      f.sgValPag->item(0, 7)->setText("150,00");
      f.sgValPag->item(0, 9)->setText(nova);
      if (!*nova) dialogos.EsperarMensagem("O valor total (VlrOriginal + VlrJuro) não é igual ao valor pago", 1);
      return Concluir(f);
    });
    EXPECT_EQ(recebeu, *nova != 0) << nova;
  }
  EXPECT_EQ(Texto("select trim(numpar) || ':' || vlrpag::numeric(10,2)::text || ':' || to_char(datven, 'DD/MM/YYYY') "
                  "from parrec where codparori = 142"),
            "6b:50.00:10/07/2026");
}

}  // namespace

namespace {

// Three cheques or more are kept for the user's next receipt: "Carregar"
// brings them back.
TEST_F(AssistenteRecebimento, ChequesGuardadosECarregadosNoProximo) {
  PeloAssistente("140", [](TmovRecPar& f) {
    AteCheques(f);
    Cheque(f, 0, {"341", "", "1234", "5678", "000100", "100,00", "10/06/2026", "Fulano"});
    EnterNoEmitente(f);
    EXPECT_EQ(f.sgChe->rowCount(), 3);
    f.Proximo->click();
    return int(mrCancel);
  });
  PeloAssistente("141", [this](TmovRecPar& f) {
    dialogos.EsperarModal("", [](QWidget&) { return int(mrOk); });   // the notice of the saved cheques
    AteCheques(f);
    EXPECT_EQ(f.sgChe->rowCount(), 1);
    f.SpeedButton2->click();
    EXPECT_EQ(Cheques(f), (QStringList{"341|000100|100,00|10/06/2026", "341|000100|100,00|10/07/2026",
                                       "341|000100|100,00|10/08/2026"}));
    EXPECT_EQ(f.eTotChe->text().trimmed(), "300,00");
    return int(mrCancel);
  });
  const QFileInfo arquivo(ArquivoChequesUsuarioRec());
  EXPECT_FALSE(arquivo.permissions() & QFileDevice::ReadOther);
}

}  // namespace
