// test-label: gui
#include "foundation/ui/aplicacao.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/erros.h"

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
