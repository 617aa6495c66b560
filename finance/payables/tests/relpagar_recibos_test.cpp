// test-label: gui
// The payables list's receipts ("Recibo", or "Repasse" with the real-estate
// switch), the real-estate columns and filters, Ctrl+Ins back to the
// register for a new payable, and the status line that explains the focused
// control.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "business/recibos.h"
#include "finance/payables/tests/contas_pagar_pelo_menu.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/modulos_teste.h"

namespace {

namespace recibos_gravados {
// The receipt form as the receipts see it: what each one was handed, shown
// (ShowModal through the script) or printed at once (bImpClick).
class tmovEmiRec : public TForm {
  Q_OBJECT
public:
  explicit tmovEmiRec(QWidget* dono = nullptr) : TForm(dono) {
    for (const char* nome : {"eNumRec", "eRef", "eValPag", "eEmi", "eDev"}) {
      auto* e = new QLineEdit(this);
      e->setObjectName(nome);
    }
  }
  Q_INVOKABLE void bImpClick() { impressos.push_back(findChild<QLineEdit*>("eNumRec")->text()); }
  static inline std::vector<QString> impressos;
};
}  // namespace recibos_gravados

class RelPagarRecibosTeste : public ContasPagarPeloMenu {
protected:
  void SetUp() override {
    ContasPagarPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<recibos_gravados::tmovEmiRec>(QStringLiteral("tmovEmiRec"));
    recibos_gravados::tmovEmiRec::impressos.clear();
    ImprimirReciboDireto = false;
    // 22: instalment 221 paid; 30: a rental contract's payable (origin 102)
    // on the property "Casa Azul" of lot 7.
    Preparar("insert into pagar (cod, codfor, doc, datemi, datlan, codcat, tipcodmov, codmov) values "
             "(22, 1, 'NF-22', '2026-06-03', '2026-06-03', 1, 0, 0),"
             "(30, 2, 'AL-1', '2026-06-03', '2026-06-03', 1, 102, 9);"
             "insert into parpag (cod, codpag, numpar, datven, vlrpag, vlrdif, pag, datpag, codforpag) values "
             "(221, 22, '1', '2026-06-05', 30, 0, 1, '2026-06-05', 2),"
             "(301, 30, '1', '2026-06-15', 900, 0, 0, null, null);"
             "insert into loteamen (cod, lot) values (7, 'Jardim');"
             "insert into imovel (cod, desimo, codlot) values (5, 'Casa Azul', 7);"
             "insert into contrato (cod, codimo, coddis) values (9, 5, 0)");
    UsuarioComum({"CadPag.NaoExiConAbr"});
  }
  void TearDown() override {
    ImprimirReciboDireto = false;
    ContasPagarPeloMenu::TearDown();
  }
  // The list with every row (the long-query question answered); roteiro:
  // the dialogs the work in the list opens, in turn.
  void NaLista(std::function<void(TRelPagar&)> acao, std::function<void()> roteiro = {}) {
    Lista([acao](TRelPagar& l) {
      l.rbTod->setChecked(true);
      l.BitBtn1->click();
      acao(l);
      l.rbApa->setChecked(true);   // the state the list keeps for the next opening
      return int(mrCancel);
    });
    dialogos.EsperarMensagem("A consulta solicitada demorará alguns minutos.", 1);
    if (roteiro) roteiro();
    PeloMenu([](TCadPag&) {});
    Abrir();
  }
  static int Linha(const TRelPagar& l, const QString& parcela) {
    for (int i = 0; i < l.Linhas(); ++i)
      if (l.Texto(i, cCodPar) == parcela) return i;
    return -1;
  }
};

TEST_F(RelPagarRecibosTeste, ReciboSoDeParcelasPagas) {
  struct Caso {
    const char* nome;
    const char* marcada;   // row marked first, or none
    const char* atual;     // current row
    const char* mensagem;  // refusal, or none: the receipt of 221 shows
  };
  const Caso casos[] = {
      {"marcada não paga", "201", "221", "Existem parcelas NÃO pagas selecionadas"},
      {"atual não paga", nullptr, "201", "Parcela NÃO paga"},
      {"atual paga", nullptr, "221", nullptr},
      {"marcada paga", "221", "201", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    recibos_gravados::tmovEmiRec::impressos.clear();
    QString mostrado;
    NaLista(
        [&](TRelPagar& l) {
          EXPECT_EQ(l.bRecRep->text(), "Recibo");
          EXPECT_FALSE(l.eCodLot->isVisible());
          if (c.marcada) l.MarcarLinha(Linha(l, c.marcada));
          l.s->setCurrentCell(Linha(l, c.atual), 1);
          l.bRecRep->click();
        },
        [&] {
          if (c.mensagem) {
            dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
          } else {
            dialogos.EsperarModal("tmovEmiRec", [&mostrado](QWidget& w) {
              mostrado = w.findChild<QLineEdit*>("eNumRec")->text();
              return int(mrCancel);
            });
          }
        });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(mostrado, c.mensagem ? QString() : QStringLiteral("NF-22 - 1"));
    EXPECT_TRUE(recibos_gravados::tmovEmiRec::impressos.empty());
  }
}

TEST_F(RelPagarRecibosTeste, ListaVaziaNaoTemContasSelecionadas) {
  NaLista(
      [&](TRelPagar& l) {
        l.rbApa->setChecked(true);
        l.eDoc->setText("nenhum");
        l.BitBtn1->click();
        ASSERT_EQ(l.Linhas(), 0);
        l.bRecRep->click();
      },
      [&] { dialogos.EsperarMensagem("Não existe contas selecionadas", 1); });
}

// With the real-estate switch the receipts are passed-on payments: unpaid
// instalments are accepted and every receipt prints without showing.
TEST_F(RelPagarRecibosTeste, RepasseComImobiliariaImprimeDireto) {
  ModulosTeste modulos;
  modulos->Imobiliaria = true;
  NaLista([&](TRelPagar& l) {
    EXPECT_EQ(l.bRecRep->text(), "Repasse");
    EXPECT_TRUE(l.eCodLot->isVisible());
    EXPECT_TRUE(l.cbRepGar->isVisible());
    EXPECT_EQ(l.Texto(Linha(l, "301"), cLot), "Casa Azul");
    l.MarcarLinha(Linha(l, "201"));
    l.MarcarLinha(Linha(l, "221"));
    l.bRecRep->click();
    // The lot filter keeps the contract's payable only.
    l.rbApa->setChecked(true);
    l.eCodLot->setText("7");
    l.BitBtn1->click();
    ASSERT_EQ(l.Linhas(), 1);
    EXPECT_EQ(l.Texto(0, cCodPar), "301");
  });
  ASSERT_EQ(recibos_gravados::tmovEmiRec::impressos.size(), 2u);
  EXPECT_EQ(recibos_gravados::tmovEmiRec::impressos[0], "NF-22 - 1");   // grid order: by due date
  EXPECT_EQ(recibos_gravados::tmovEmiRec::impressos[1], "NF-10 - 1");
}

TEST_F(RelPagarRecibosTeste, CtrlInsVoltaAoCadastroComContaNova) {
  bool inserindo = false;
  Lista([](TRelPagar& l) {
    QTest::keyClick(l.eDoc, Qt::Key_Insert, Qt::ControlModifier);
    return l.ModalResult();
  });
  PeloMenu([&inserindo](TCadPag& c) { inserindo = c.p->State() == TDataSetState::dsInsert; });
  dialogos.EsperarMensagem("Conta em Branco", 2);   // closed with the new payable still blank
  Abrir();
  EXPECT_TRUE(inserindo);
}

TEST_F(RelPagarRecibosTeste, RodapeMostraADicaDoControleComFoco) {
  NaLista([&](TRelPagar& l) {
    auto* rodape = l.findChild<QLabel*>("Rodape");
    ASSERT_NE(rodape, nullptr);
    l.eCodForPag->setFocus();
    QTest::qWait(450);   // two ticks of the clock
    EXPECT_EQ(rodape->text(), l.eCodForPag->toolTip());
    EXPECT_FALSE(l.findChild<QLabel*>("lhora")->text().isEmpty());
  });
}

}  // namespace

#include "relpagar_recibos_test.moc"
