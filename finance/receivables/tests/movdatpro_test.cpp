// test-label: gui
// "Prorrogar parcela" from the register and as the other forms use it: the
// grid and what accrues up to the new date, the lowered total refused before
// any write, several instalments to one date, and the silent run of the bank
// return inside the caller's transaction.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "business/grade_celulas.h"
#include "business/tests/taxas_cobranca_teste.h"
#include "finance/receivables/movdatpro.h"
#include "finance/receivables/tests/cadrec_pelo_menu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/transacao.h"

namespace {

class MovDatProTeste : public CadRecPeloMenu {
protected:
  void SetUp() override {
    CadRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    DefinirTaxasCobrancaTeste();
  }
  void TearDown() override {
    LimparTaxasCobrancaTeste();
    CadRecPeloMenu::TearDown();
  }
  // "Prorrogar Vencimento" on instalment 101; acao works in the dialog.
  void Prorrogar(std::function<int(TmovDatPro&)> acao) {
    PeloMenu([this, acao](TcadRec& f) {
      ASSERT_TRUE(f.tParRec->Locate("Cod", 101));
      dialogos.EsperarModal("TmovDatPro", [acao](QWidget& w) { return acao(dynamic_cast<TmovDatPro&>(w)); });
      f.InformardatadeProrrogao1->trigger();
    });
    Abrir();
  }
  static QStringList Linha(TmovDatPro& d, int linha) {
    QStringList r;
    for (int c = 0; c < 6; ++c) r << Celula(d.sgParcelas, linha, c).trimmed();
    return r;
  }
  std::unique_ptr<TmovDatPro> Criar() {
    return std::unique_ptr<TmovDatPro>(dynamic_cast<TmovDatPro*>(CriarFormulario("TmovDatPro")));
  }
};

TEST_F(MovDatProTeste, DentroDaCarenciaSemJurosEAceita) {
  DiasCarencia = {10, 10};
  Prorrogar([](TmovDatPro& d) {
    EXPECT_EQ(d.windowTitle(), "Prorrogar parcela");
    EXPECT_EQ(d.eDatPro->text(), "10/07/2026");
    EXPECT_EQ(Linha(d, 0), (QStringList{"1", "100,00", "0", "100,00", "10/07/2026", "101"}));
    d.eDatPro->setText("14/07/2026");
    EXPECT_EQ(Celula(d.sgParcelas, 0, 2).trimmed(), "0,00");
    EXPECT_EQ(d.eTotPar->text(), "100,00");
    d.Concluir->click();
    return d.ModalResult();
  });
  EXPECT_EQ(Texto("select datpro || ' ' || valblopro::numeric(12,2) from parrec where cod = 101"),
            "2026-07-14 100.00");
}

TEST_F(MovDatProTeste, JurosAteANovaDataEEdicaoDaCelula) {
  Prorrogar([](TmovDatPro& d) {
    d.eDatPro->setText("09/08/2026");   // 30 days late: 2 % fine and 3 % interest
    EXPECT_EQ(Celula(d.sgParcelas, 0, 2).trimmed(), "5,00");
    EXPECT_EQ(Celula(d.sgParcelas, 0, 3).trimmed(), "105,00");
    EXPECT_EQ(d.eTotPar->text(), "105,00");
    d.eDatPro->setText("99/99/9999");   // an invalid date leaves the grid as it was
    EXPECT_EQ(Celula(d.sgParcelas, 0, 3).trimmed(), "105,00");
    DefinirCelula(d.sgParcelas, 0, 2, "2,50");
    EXPECT_EQ(Celula(d.sgParcelas, 0, 3).trimmed(), "102,50");
    EXPECT_EQ(d.eTotPar->text(), "102,50");
    d.eDatPro->setText("09/08/2026");
    EXPECT_EQ(Celula(d.sgParcelas, 0, 3).trimmed(), "105,00");
    DefinirCelula(d.sgParcelas, 0, 2, "2,50");
    d.Concluir->click();
    return d.ModalResult();
  });
  EXPECT_EQ(Texto("select datpro || ' ' || valblopro::numeric(12,2) || ' ' || datven || ' ' || "
                  "vlrpag::numeric(12,2) from parrec where cod = 101"),
            "2026-08-09 102.50 2026-07-10 100.00");
}

TEST_F(MovDatProTeste, TotalAbaixoDoValorRecusadoSemGravar) {
  Prorrogar([this](TmovDatPro& d) {
    d.eDatPro->setText("20/07/2026");
    DefinirCelula(d.sgParcelas, 0, 2, "-1,00");
    dialogos.EsperarMensagem("O novo valor tem que ser maior que o valor atual", 1);
    d.Concluir->click();
    EXPECT_EQ(d.ModalResult(), int(mrNone));
    return int(mrCancel);
  });
  EXPECT_EQ(Texto("select coalesce(datpro::text, '-') || ' ' || coalesce(numblo, '-') from parrec where cod = 101"),
            "- 00012345678");
  EXPECT_EQ(Contar("select count(*) from bloalt"), 0);
}

TEST_F(MovDatProTeste, VariasParcelasParaUmaData) {
  auto d = Criar();
  ASSERT_NE(d, nullptr);
  d->Contas = "101,102";
  dialogos.EsperarModal("TmovDatPro", [](QWidget& w) {
    auto& f = dynamic_cast<TmovDatPro&>(w);
    EXPECT_EQ(f.eDatPro->text(), "10/07/2026");
    EXPECT_EQ(f.sgParcelas->rowCount(), 2);
    EXPECT_EQ(Linha(f, 1), (QStringList{"2", "150,50", "0", "150,50", "10/08/2026", "102"}));
    f.eDatPro->setText("09/08/2026");
    f.Concluir->click();
    return f.ModalResult();
  });
  EXPECT_EQ(d->ShowModal(), int(mrOk));
  EXPECT_EQ(Texto("select string_agg(cod || ' ' || datpro, ', ' order by cod) from parrec where cod in (101, 102)"),
            "101 2026-08-09, 102 2026-08-09");
  // Instalment 101 had a slip: logged and discarded; 102 had none.
  EXPECT_EQ(Contar("select count(*) from bloalt"), 1);
  EXPECT_TRUE(Texto("select obs from bloalt").contains("Padaria S/A"));
}

// The bank return: show handler, the date, "&Concluir", never shown, inside
// its own transaction, which decides.
TEST_F(MovDatProTeste, RotinaSilenciosaDentroDaTransacao) {
  {
    TransacaoGuarda t;
    auto d = Criar();
    d->Contas = "102";
    d->FormShow();
    d->eDatPro->setText("20/06/2026");
    d->ConcluirClick();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Texto("select datpro::text from parrec where cod = 102"), "2026-06-20");
  }
  EXPECT_EQ(Texto("select coalesce(datpro::text, '-') from parrec where cod = 102"), "-");
}

}  // namespace
