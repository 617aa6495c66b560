// test-label: db
// A workstation whose shortcut starts the program with "desossa": after
// the login the main window shows with every menu, as on any workstation;
// the parameter only allows the deboning station, which opens from
// "Rotinas Específicas > Velínto Alimentos > Lançar Cortes" on stock
// location 1, asks the purchase on its keypad and shows its pieces; with no
// scale on the line the weight is typed.
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "app/inicio.h"
#include "app/tests/estrada_venda_teste.h"
#include "production/orders/movgerreqmattra.h"

namespace {

class EstradaDesossa : public EstradaVenda {
protected:
  TmovGerReqMatTra* Estacao() {
    for (TForm* f : FormulariosDaAplicacao())
      if (auto* e = qobject_cast<TmovGerReqMatTra*>(f)) return e;
    return nullptr;
  }
};

TEST_P(EstradaDesossa, JanelaPrincipalEEstacaoPeloMenu) {
  ASSERT_NO_FATAL_FAILURE(PrimeiraPartida());
  conexao->ExecSQL(QStringLiteral("insert into pedent (cod, dat) values (7, current_date)"));
  {
    QFile config(pasta_.filePath(QStringLiteral("ini/config.ini")));
    ASSERT_TRUE(config.open(QIODevice::Append));
    config.write("\r\n[Balanca]\r\nPorta=" + pasta_.filePath(QStringLiteral("sem_balanca")).toUtf8() + "\r\n");
  }
  EncerrarProgramaTeste(janela_, doTeste_);
  janela_ = std::make_unique<JanelaPrincipal>();
  EsperarLogin();
  const OpcoesInicio opcoes = LerOpcoesInicio({QStringLiteral("norvel"), QStringLiteral("--pasta"), pasta_.path(),
                                               QStringLiteral("desossa")});
  EXPECT_TRUE(IniciarSistema(*janela_, opcoes));
  Assentar();
  // Nothing takes the screen: the main window and its menus are there.
  EXPECT_TRUE(janela_->isVisible());
  EXPECT_EQ(Estacao(), nullptr);
  EXPECT_NE(Menu("Cadastros|Produtos"), nullptr);
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  dialogos.EsperarMensagem(QStringLiteral("Instalação completada"), 1);
  dialogos.EsperarMensagem(QStringLiteral("Erro ao abrir porta"), 1);
  dialogos.EsperarModal(QStringLiteral("TForm1Teste1"), [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Informe a compra"));
    w.findChild<QLineEdit*>(QStringLiteral("eTec"))->setText(QStringLiteral("7"));
    return int(mrOk);
  });
  Menu("Utilitários|Outros Utilitários|Rotinas Específicas|Velínto Alimentos|Lançar Cortes")->trigger();
  Assentar();
  TmovGerReqMatTra* estacao = Estacao();
  ASSERT_NE(estacao, nullptr);
  EXPECT_TRUE(estacao->isVisible());
  EXPECT_NE(estacao->SubJanela(), nullptr);
  EXPECT_TRUE(janela_->isVisible());
  EXPECT_EQ(estacao->lPec->text(), QStringLiteral("Escolha peça para desossa"));
  EXPECT_EQ(CodEstoqueAtual, 1);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FormulariosVenda, EstradaDesossa, ::testing::Values("0"));

}  // namespace
