// test-label: gui
#include "foundation/ui/aplicacao.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/erros.h"
#include "foundation/ui/teclas_retidas.h"

namespace {
// Collects what reaches the application's error handler during a test.
struct TratadorDeTeste {
  std::vector<std::string> recebidos;
  TratadorDeTeste() {
    Aplicacao::InstalarTratador([this](std::exception_ptr e) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& x) {
        recebidos.push_back(x.what());
      }
    });
  }
  ~TratadorDeTeste() { Aplicacao::InstalarTratador({}); }
};
}  // namespace

TEST(Aplicacao, EOObjetoDeAplicacaoDosTestes) {
  EXPECT_NE(qobject_cast<Aplicacao*>(QCoreApplication::instance()), nullptr);
}

struct CasoClique {
  std::function<void()> lancar;
  std::string mensagem;   // what reaches the handler; empty: nothing
};

class ExcecaoNoClique : public ::testing::TestWithParam<CasoClique> {};

TEST_P(ExcecaoNoClique, ChegaAoTratadorSalvoSemMensagem) {
  TratadorDeTeste tratador;
  QPushButton botao("Gravar");
  botao.show();
  int depois = 0;
  QObject::connect(&botao, &QPushButton::clicked, [&] { GetParam().lancar(); });
  QObject::connect(&botao, &QPushButton::pressed, [&] { ++depois; });
  const std::string& m = GetParam().mensagem;
  QTest::mouseClick(&botao, Qt::LeftButton);
  EXPECT_EQ(tratador.recebidos, m.empty() ? std::vector<std::string>{} : std::vector<std::string>{m});
  QTest::mouseClick(&botao, Qt::LeftButton);   // the program goes on
  EXPECT_EQ(depois, 2);
  EXPECT_EQ(tratador.recebidos.size(), m.empty() ? 0u : 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ExcecaoNoClique,
    ::testing::Values(
        CasoClique{[] { throw tMeuErro("Cliente sem CPF"); }, "Cliente sem CPF"},
        CasoClique{[] { throw tMeuErro("SemMensagem"); }, ""},
        CasoClique{[] { throw EDatabaseError(EDatabaseError::Tipo::ChaveDuplicada, "duplicado"); }, "duplicado"},
        CasoClique{[] { throw std::runtime_error("falha"); }, "falha"}));

// A person walking a form by Tab passes through its memos: Tab leaves the
// memo (Shift+Tab goes back) and types nothing into it.
TEST(Aplicacao, TabAtravessaOsMemos) {
  QWidget janela;
  auto* layout = new QVBoxLayout(&janela);
  auto* antes = new QLineEdit(&janela);
  auto* memo = new QPlainTextEdit(&janela);
  auto* texto = new QTextEdit(&janela);
  auto* depois = new QLineEdit(&janela);
  for (QWidget* w : {static_cast<QWidget*>(antes), static_cast<QWidget*>(memo), static_cast<QWidget*>(texto),
                     static_cast<QWidget*>(depois)})
    layout->addWidget(w);
  janela.show();
  QApplication::setActiveWindow(&janela);
  antes->setFocus();
  QTest::keyClick(antes, Qt::Key_Tab);
  ASSERT_TRUE(memo->hasFocus());
  QTest::keyClick(memo, Qt::Key_Tab);
  ASSERT_TRUE(texto->hasFocus());
  QTest::keyClick(texto, Qt::Key_Tab);
  EXPECT_TRUE(depois->hasFocus());
  QTest::keyClick(depois, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(texto->hasFocus());
  EXPECT_TRUE(memo->toPlainText().isEmpty());
  EXPECT_TRUE(texto->toPlainText().isEmpty());
}

namespace {
// What the windowing system does with a key typed into a window a modal
// window blocks: only the key's shortcut check is sent to its focused box.
void TeclaNaJanelaBloqueada(QWidget& caixa, Qt::Key k, const QString& texto) {
  QKeyEvent e(QEvent::ShortcutOverride, k, Qt::NoModifier, texto);
  QCoreApplication::sendEvent(&caixa, &e);
}
}  // namespace

// A fast typist's keys that reach the window of the letter after the modal
// look-up is shown, but before it holds the focus, still go to its search;
// with no look-up in front the shortcut check takes nothing (the key press
// follows it).
TEST(Aplicacao, TeclasDaJanelaBloqueadaPelaPesquisaVaoParaABusca) {
  QWidget janela;
  auto* codigo = new QLineEdit(&janela);
  janela.show();
  ReterTeclasDaJanela(codigo);
  TeclaNaJanelaBloqueada(*codigo, Qt::Key_X, QStringLiteral("x"));   // nothing modal yet
  QWidget pesquisa;
  pesquisa.setWindowModality(Qt::ApplicationModal);
  auto* busca = new QLineEdit(&pesquisa);
  pesquisa.show();
  TeclaNaJanelaBloqueada(*codigo, Qt::Key_U, QStringLiteral("u"));
  TeclaNaJanelaBloqueada(*codigo, Qt::Key_R, QStringLiteral("r"));
  EntregarTeclasRetidas(busca);
  TeclaNaJanelaBloqueada(*codigo, Qt::Key_I, QStringLiteral("i"));
  PararDeReterTeclas();
  EXPECT_EQ(busca->text(), QStringLiteral("uri"));
  EXPECT_TRUE(codigo->text().isEmpty());
}
