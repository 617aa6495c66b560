// test-label: gui
// The value-recompute form the main window holds: created at start-up in a
// production installation, its queue in the footer at every tick, and the
// log-off refused while it works.
#include "shell/recalculo_valores.h"

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/geral/cadastro_pesquisa.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/encerramento.h"
#include "shell/etapas_inicio.h"
#include "shell/telas_inicio.h"
#include "shell/temporizadores.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

namespace {
// What the main window reads of the real form: the queue and the flag.
class TMovAtuValTeste : public TForm {
  Q_OBJECT
  Q_PROPERTY(bool liberado MEMBER liberado)
public:
  explicit TMovAtuValTeste(QWidget* dono = nullptr) : TForm(dono), codMer(new QListWidget(this)) {
    codMer->setObjectName("codMer");
  }
  void Enfileirar(int n) {
    for (int i = 0; i < n; ++i) codMer->addItem(QString::number(i));
  }
  QListWidget* codMer;
  bool liberado = true;
};

void RegistrarCompleto() { RegistrarFormulario<TMovAtuValTeste>("TMovAtuVal"); }
// A form of that name that lacks the queue list.
void RegistrarSemLista() {
  RegistrarFormulario("TMovAtuVal", [](QWidget* dono) -> TForm* {
    auto* f = new TForm(dono);
    f->setProperty("liberado", true);
    return f;
  });
}

// The box's answer runs one more tick first, as the timer does while a
// modal box is open.
class DialogosComTique : public DialogosRoteiro {
public:
  std::function<void()> durante;
  int Mensagem(const QString& titulo, const QString& texto, int figura, int botoes) override {
    if (auto f = std::exchange(durante, nullptr)) f();
    return DialogosRoteiro::Mensagem(titulo, texto, figura, botoes);
  }
};

class RecalculoValores_ : public ::testing::Test {
protected:
  void SetUp() override {
    etapasAnteriores = EtapasInicioAtuais();
    pgAnterior = Pg;
    modulos->Producao = true;
    RegistrarCompleto();
    InstalarEtapasTemporizadores();
  }
  void TearDown() override {
    delete RecalculoValores();
    DefinirCadastroDaPesquisa(nullptr);
    EtapasInicioAtuais() = etapasAnteriores;
    Pg = pgAnterior;
  }
  // The start-up's step that creates the form.
  TForm* CriarRegistrado() {
    ExecutarEtapa(EtapasInicioAtuais().ParametrosModulos, janela);
    return RecalculoValores();
  }
  TMovAtuValTeste* Criar() { return qobject_cast<TMovAtuValTeste*>(CriarRegistrado()); }

  PastaTeste pasta;
  EtapasInicio etapasAnteriores;
  tPg pgAnterior;
  QMainWindow janela;
  ModulosTeste modulos;  // put back before the window goes
};

TEST_F(RecalculoValores_, CriadoUmaVezSoComProducao) {
  RegCli.Cadastro[EmpresaAtual].Producao = false;
  EXPECT_EQ(Criar(), nullptr);

  RegCli.Cadastro[EmpresaAtual].Producao = true;
  TMovAtuValTeste* f = Criar();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Criar(), f);  // a second pass keeps the one instance
  delete f;
  EXPECT_EQ(RecalculoValores(), nullptr);  // whoever frees it, the window forgets it
}

class ContadorRodape : public RecalculoValores_ {
protected:
  void SetUp() override {
    RecalculoValores_::SetUp();
    ExecutarEtapa(EtapasInicioAtuais().TemporizadorInicial, janela);
    t = TemporizadoresDe(janela);
    ASSERT_NE(t, nullptr);
    t->Timer1->stop();  // the test ticks itself
  }
  QString Contador() {
    auto* l = janela.findChild<QLabel*>("lAtu");
    return l ? l->text() : QString("<sem rótulo>");
  }
  TemporizadoresJanela* t = nullptr;
};

TEST_F(ContadorRodape, FilaEmTresDigitosOuVazio) {
  t->Timer1Timer();
  EXPECT_EQ(Contador(), "<sem rótulo>");  // no form, no counter

  TMovAtuValTeste* f = Criar();
  ASSERT_NE(f, nullptr);
  const std::pair<int, const char*> casos[] = {{3, "003"}, {0, ""}, {1, "001"}, {27, "027"}, {1234, "1234"}};
  for (const auto& [fila, texto] : casos) {
    f->codMer->clear();
    f->Enfileirar(fila);
    t->Timer1Timer();
    EXPECT_EQ(Contador(), texto) << fila;
  }

  f->Enfileirar(5);
  t->Timer1Timer();
  delete f;  // freed elsewhere: the tick goes on without it
  t->Timer1Timer();
  EXPECT_EQ(Contador(), "1239");
}

TEST_F(ContadorRodape, FormularioIlegivelMostraErroUmaVezPorCaixa) {
  RegistrarSemLista();
  ASSERT_NE(CriarRegistrado(), nullptr);
  DialogosComTique dialogos;
  dialogos.EsperarMensagem("codMer", 1);
  dialogos.durante = [this] { t->Timer1Timer(); };  // no second box over the first
  t->Timer1Timer();
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].titulo, "Erro");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 1);
  EXPECT_EQ(dialogos.Pedidos()[0].botoes, 1);
}

class SaidaComRecalculo : public RecalculoValores_ {
protected:
  void SetUp() override {
    RecalculoValores_::SetUp();
    conexaoAnterior = Conexao;
    Conexao = new TConexao;  // the log-off frees it when the program may end
    telasAnteriores = InstalarTelasInicio({[] { return false; }, nullptr, nullptr});  // login cancelled
    areaAnterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    InstalarEncerramento(janela);
    janela.show();
  }
  void TearDown() override {
    if (Conexao != conexaoAnterior) delete Conexao;
    Conexao = conexaoAnterior;
    InstalarTelasInicio(telasAnteriores);
    DefinirAreaMdi(areaAnterior);
    RecalculoValores_::TearDown();
  }
  QMdiArea* area = new QMdiArea;
  QMdiArea* areaAnterior = nullptr;
  TConexao* conexaoAnterior = nullptr;
  TelasInicio telasAnteriores;
};

TEST_F(SaidaComRecalculo, OcupadoNaoDeixaSairLivreSai) {
  struct Caso {
    const char* nome;
    bool producao;
    int fila;
    bool liberado;
    bool fica;
  };
  const Caso casos[] = {
      {"fila com produtos", true, 2, true, true},
      {"trabalho não liberado", true, 0, false, true},
      {"parado", true, 0, true, false},
      {"sem produção", false, 4, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TMovAtuValTeste* f = Criar();
    ASSERT_NE(f, nullptr);
    f->Enfileirar(c.fila);
    f->liberado = c.liberado;
    RegCli.Cadastro[EmpresaAtual].Producao = c.producao;
    {
      DialogosRoteiro dialogos;
      if (c.fica) dialogos.EsperarMensagem("Programa atualizando valores", 1);
      EXPECT_EQ(janela.close(), !c.fica);
      if (c.fica) {
        ASSERT_EQ(dialogos.Pedidos().size(), 1u);
        EXPECT_EQ(dialogos.Pedidos()[0].titulo, "Não pode sair");
        EXPECT_EQ(dialogos.Pedidos()[0].figura, 1);
        EXPECT_EQ(dialogos.Pedidos()[0].botoes, 1);
      }
    }
    EXPECT_EQ(janela.isVisible(), c.fica);
    EXPECT_EQ(Conexao != nullptr, c.fica);  // the connection goes only with the program
    // The next case starts with a fresh form and an open window.
    delete f;
    RegCli.Cadastro[EmpresaAtual].Producao = true;
    if (!Conexao) Conexao = new TConexao;
    janela.show();
  }
}

TEST_F(SaidaComRecalculo, FormularioIlegivelNaoDeixaSair) {
  RegistrarSemLista();
  ASSERT_NE(CriarRegistrado(), nullptr);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("codMer", 1);
  EXPECT_FALSE(janela.close());
  EXPECT_TRUE(janela.isVisible());
}
}  // namespace

#include "recalculo_valores_test.moc"
