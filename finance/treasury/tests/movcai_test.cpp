// test-label: db
// The desk cash register as the operator reaches it: "Comercial > Caixa"
// with the right to move the cash register, on this computer's desk, the
// operation typed by code and run by "Efetuar" on the simulated printer.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "business/tipos_caixa.h"
#include "finance/treasury/caixa/movcai.h"
#include "finance/treasury/tests/banco_tesouraria.h"
#include "finance/treasury/tests/impressora_roteiro.h"
#include "foundation/relogio.h"
#include "testsupport/pasta_teste.h"

namespace {

class MovCaiTeste : public BancoTesouraria {
protected:
  void SetUp() override {
    BancoTesouraria::SetUp();
    if (HasFatalFailure()) return;
    pasta = std::make_unique<PastaTeste>();
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0)); });
    ImpressoraRoteiro::Instalar();
    CriarTiposCaixaFixos();
    Exec("insert into caixa (cod, nomcom, saldin, salche, cup, porcup, ativo) values "
         "(1, 'OUTRO', 500, 0, 0, 'COM2', 1), (2, 'CAIXA01', 100, 40, 0, 'COM1', 1)");
    Pg.gNomeComputador = QStringLiteral("CAIXA01");
  }
  void TearDown() override {
    DefinirFabricaImpressoraFiscal({});
    Relogio::DefinirAgora({});
    pasta.reset();
    BancoTesouraria::TearDown();
  }

  // Opens "Comercial > Caixa" and runs acao on the register while it is
  // shown; false when no register was shown.
  bool AbrirCaixa(std::function<void(tMovCai&)> acao) {
    bool mostrado = false;
    dialogos.EsperarModal("MovCai", [&](QWidget& w) {
      mostrado = true;
      acao(dynamic_cast<tMovCai&>(w));
      return int(mrCancel);
    });
    QAction* item = ItemDoMenu("Co&mercial", "Caixa");
    if (!item) return false;
    item->trigger();
    QCoreApplication::processEvents();
    return mostrado;
  }
  static void Digitar(tMovCai& f, const QString& codigo) { f.findChild<QLineEdit*>("eCodTipCai")->setText(codigo); }
  static QString Texto(tMovCai& f, const char* nome) { return f.findChild<QLineEdit*>(nome)->text(); }

  std::unique_ptr<PastaTeste> pasta;
};

TEST_F(MovCaiTeste, AbreOCaixaDesteComputadorEFazSuprimento) {
  UsuarioComRegras({});
  ASSERT_TRUE(AbrirCaixa([this](tMovCai& f) {
    EXPECT_FALSE(f.ErroNoInicio);
    ASSERT_TRUE(f.Caixa());
    EXPECT_EQ(f.Caixa()->Cod, 2);
    EXPECT_EQ(Texto(f, "eDat"), "10/06/2026");
    EXPECT_EQ(Texto(f, "eSalDin"), "100,00");
    EXPECT_EQ(Texto(f, "eSalChe"), "40,00");
    auto* efetuar = f.findChild<QPushButton*>("bEfe");
    for (const char* codigo : {"99", "7", "", "2x"}) {
      Digitar(f, codigo);
      EXPECT_TRUE(Texto(f, "eDesMov").isEmpty()) << codigo;
      EXPECT_FALSE(efetuar->isEnabled()) << codigo;
    }
    Digitar(f, "01");
    EXPECT_EQ(Texto(f, "eDesMov"), "Suprimento");
    ASSERT_TRUE(efetuar->isEnabled());
    dialogos.EsperarValor("Suprimento", mrOk, "12,34");
    efetuar->click();
    EXPECT_EQ(f.CodUltOpe, 1);
    auto* lista = f.findChild<QTableWidget*>("gLisLan");
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(lista->horizontalHeaderItem(0)->text(), "Descrição");
    EXPECT_EQ(lista->item(0, 0)->text(), "Suprimento");
    EXPECT_EQ(lista->item(0, 1)->text(), "12,34");
    EXPECT_EQ(Texto(f, "eSalDin"), "112,34");
    Digitar(f, "11");
    EXPECT_EQ(Texto(f, "eDesMov"), "Retirada Dinheiro");
    dialogos.EsperarValor("Valor Máximo", mrOk, "112,35").EsperarMensagem("Não pode retirar", 1);
    efetuar->click();
    EXPECT_EQ(Texto(f, "eSalDin"), "112,34");
  }));
  EXPECT_EQ(TextoEm(ExecutarMeu("select saldin::numeric(12,2) from caixa where cod = 1"), 0, 0), "500.00");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTeste, SemCaixaParaEsteComputadorAvisaEFecha) {
  UsuarioComRegras({});
  Pg.gNomeComputador = QStringLiteral("SEMCAIXA");
  dialogos.EsperarMensagem("Não existe caixa com este nome", 1);
  EXPECT_TRUE(AbrirCaixa([](tMovCai& f) {
    EXPECT_TRUE(f.ErroNoInicio);
    EXPECT_FALSE(f.Caixa());
  }));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTeste, SemODireitoDeMovimentarOCaixaNaoAbre) {
  UsuarioComRegras({"MovCai"});
  dialogos.EsperarMensagem("", 1);
  AbrirCaixa([](tMovCai& f) {
    EXPECT_TRUE(f.ErroNoInicio);
    EXPECT_FALSE(f.Caixa());
  });
  EXPECT_EQ(TextoEm(ExecutarMeu("select count(*) from lancai"), 0, 0), "0");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
