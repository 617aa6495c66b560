// test-label: gui
// "Estorno de Duplicata Devolvida": an instalment the bank settled into an
// account comes back; the dialog takes its amount out of the account with a
// type-11 entry, marks the settlement entry and reopens the instalment.
// Refusals (no, an invalid date, a settlement gone) write nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "business/tests/banco_financeiro.h"
#include "finance/collection/movestdupdev.h"
#include "finance/collection/registro_cobranca.h"
#include "foundation/geral/criar_formulario.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saldo_conta_teste.h"

namespace {

const char* const kParcelaEstDupDev =
    "select concat_ws('|', pag, coalesce(to_char(datpag, 'DD/MM/YYYY'), '-'), coalesce(vlrdif, -1)::numeric(12,2), "
    "coalesce(codforpag::text, '-'), coalesce(codlancc::text, '-')) from parrec where cod = 7";
const char* const kLancamentosEstDupDev =
    "select string_agg(concat_ws('|', codcc, to_char(datlan, 'DD/MM/YYYY'), vlr::numeric(12,2), codtipcc, tem, "
    "coalesce(trim(doc), '')), ',' order by datlan, cod) from lancc";

class MovEstDupDevTeste : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCobranca();
    // 200,00 received into account 1 with 5,00 of interest: the bank's entry
    // of 205,00 is the account's whole balance.
    Preparar("insert into cliente (cod, raz) values (5, 'Padaria São João'), (6, 'Outro Cliente');"
             "insert into cc (cod, cc, sal, salblo, salexp) values (1, '1234-5', 205, 0, 0);"
             "insert into lancc (cod, datlan, codcc, vlr, codtipcc, tem, doc) "
             "  values (40, '2026-06-01', 1, 205, 3, 1, 'Receb 7');"
             "insert into receber (cod, codcli) values (3, 5);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, datpag, codforpag, codlancc) values "
             "  (7, 3, '1', '2026-05-30', 200, 5, 1, '2026-06-01', 3, 40),"
             "  (8, 3, '2', '2026-04-30', 100, 0, 1, '2026-05-02', 1, null),"
             "  (9, 3, '3', '2026-07-30', 100, 0, 0, null, null, null)");
    ASSERT_TRUE(ConferirSaldoConta(1));
  }

  // Opens the dialog as the menu does and runs acao while it is shown.
  // The messages the dialog shows while open, with their answers.
  int NoDialogo(const std::vector<std::pair<const char*, int>>& mensagens, std::function<void(TmovEstDupDev&)> acao) {
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TmovEstDupDev")));
    EXPECT_NE(f, nullptr);
    if (!f) return mrNone;
    dialogos.EsperarModal("TmovEstDupDev", [acao](QWidget& w) {
      QApplication::setActiveWindow(&w);
      QCoreApplication::processEvents();
      auto& d = dynamic_cast<TmovEstDupDev&>(w);
      acao(d);
      return d.ModalResult() ? d.ModalResult() : int(mrCancel);
    });
    for (const auto& [trecho, resposta] : mensagens) dialogos.EsperarMensagem(trecho, resposta);
    return f->ShowModal();
  }
  static void PesquisarCliente(TmovEstDupDev& d, const QString& codigo) {
    d.eCodCli->setFocus();
    QTest::keyClicks(d.eCodCli, codigo);
    QTest::mouseClick(d.bPes, Qt::LeftButton);
  }
  void NadaMudou() {
    EXPECT_EQ(Texto(kParcelaEstDupDev), "1|01/06/2026|5.00|3|40");
    EXPECT_EQ(Texto(kLancamentosEstDupDev), "1|01/06/2026|205.00|3|1|Receb 7");
    EXPECT_EQ(Texto("select sal::numeric(12,2)::text from cc where cod = 1"), "205.00");
  }
  DialogosRoteiro dialogos;
};

TEST_F(MovEstDupDevTeste, ListaAsLiquidadasEmContaEEstornaAPrimeira) {
  const int r = NoDialogo({{"Continuar", 1}, {"Estorno concluído", 1}}, [](TmovEstDupDev& d) {
    EXPECT_FALSE(d.bCon->isEnabled());
    PesquisarCliente(d, "5");
    EXPECT_EQ(d.eRaz->text(), QStringLiteral("Padaria São João"));
    // Only the instalment settled into an account (form 3) is listed.
    ASSERT_EQ(d.sgDup->rowCount(), 1);
    EXPECT_EQ(d.sgDup->horizontalHeaderItem(0)->text(), "Valor");
    EXPECT_EQ(d.sgDup->item(0, 0)->text(), "205,00");
    EXPECT_EQ(d.sgDup->item(0, 1)->text(), "01/06/2026");
    EXPECT_EQ(d.sgDup->item(0, 2)->text(), "30/05/2026");
    EXPECT_EQ(d.eVal->text(), "205,00");
    EXPECT_TRUE(d.bCon->isEnabled());
    d.eDat->setText("10/06/2026");
    QTest::mouseClick(d.bCon, Qt::LeftButton);
  });
  EXPECT_EQ(r, mrOk);
  EXPECT_EQ(Texto(kParcelaEstDupDev), "0|-|0.00|-|-");
  EXPECT_EQ(Texto(kLancamentosEstDupDev),
            "1|01/06/2026|205.00|3|1|Duplicata Devolvida,1|10/06/2026|-205.00|11|1|");
  EXPECT_EQ(Texto("select sal::numeric(12,2)::text from cc where cod = 1"), "0.00");
  EXPECT_TRUE(ConferirSaldoConta(1));
}

TEST_F(MovEstDupDevTeste, RecusasNaoGravamNada) {
  struct Caso {
    const char* nome;
    const char* data;
    bool apagarLancamento;
    std::vector<std::pair<const char*, int>> mensagens;
  };
  const Caso casos[] = {
      {"Não", "10/06/2026", false, {{"Continuar", 2}}},
      {"data inválida", "31/02/2026", false, {{"Data inválida", 1}}},
      {"data vazia", "", false, {{"Data inválida", 1}}},
      // Another workstation removed the settlement entry after the search.
      {"lançamento apagado", "10/06/2026", true, {{"Continuar", 1}, {"Lançamento ou conta não encontrados", 1}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoDialogo(c.mensagens, [&](TmovEstDupDev& d) {
      PesquisarCliente(d, "5");
      if (c.apagarLancamento) Preparar("update parrec set codlancc = 41 where cod = 7");
      d.eDat->setText(c.data);
      QTest::mouseClick(d.bCon, Qt::LeftButton);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    if (c.apagarLancamento) {
      EXPECT_EQ(Texto("select coalesce(codlancc, 0) from parrec where cod = 7"), "41");
      Preparar("update parrec set codlancc = 40 where cod = 7");
    }
    NadaMudou();
  }
}

TEST_F(MovEstDupDevTeste, ClienteSemLiquidacoesDeixaConfirmarDesligado) {
  NoDialogo({}, [](TmovEstDupDev& d) {
    PesquisarCliente(d, "6");
    EXPECT_EQ(d.sgDup->rowCount(), 0);
    EXPECT_FALSE(d.bCon->isEnabled());
  });
  NadaMudou();
}

}  // namespace
