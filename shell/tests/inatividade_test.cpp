// test-label: db
// The inactivity watch: only the person's keys and clicks restart tFecTel;
// the question comes only over the customer-order form, and the automatic
// close never posts the record being typed.
#include "shell/inatividade.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/despachante.h"
#include "shell/encerramento.h"
#include "shell/temporizadores.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/cadastro_teste.h"
#include "foundation/mensagem.h"
#include "testsupport/dialogos_roteiro.h"

// Stands for the customer-order form: a register created last.
class tcadPed : public tcadTeste {
  Q_OBJECT
public:
  using tcadTeste::tcadTeste;
};

namespace {
void LiberarInatividade() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

TEST(ContaComoAtividade, SoTeclasECliques) {
  const std::pair<QEvent::Type, bool> casos[] = {
      {QEvent::KeyPress, true},       {QEvent::KeyRelease, true},        {QEvent::MouseButtonPress, true},
      {QEvent::MouseButtonDblClick, true}, {QEvent::Wheel, true},        {QEvent::MouseMove, false},
      {QEvent::NonClientAreaMouseMove, false}, {QEvent::HoverMove, false}, {QEvent::Paint, false},
      {QEvent::Timer, false},         {QEvent::UpdateRequest, false},
  };
  for (const auto& [tipo, conta] : casos) EXPECT_EQ(ContaComoAtividade(tipo), conta) << tipo;
}

class Inatividade : public BancoCadastroTeste, protected JanelaDespachante {
protected:
  void SetUp() override {
    BancoCadastroTeste::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("insert into cadteste (nom, cid) values ('ANA', 'X')");
    RegistrarFormulario<tcadPed>();
    RegistrarFormulario<tcadTeste>();
    MontarJanela();
    InstalarEncerramento(janela);
    janela.show();
  }
  void TearDown() override {
    DesmontarJanela();
    BancoCadastroTeste::TearDown();
  }
  // The order form with a half-typed change of the first row.
  tcadTeste* PedidoEditando() {
    auto* f = qobject_cast<tcadTeste*>(abreForm("tcadPed"));
    if (!f) return nullptr;
    // The real order form derives from TForm itself and so gets the shared
    // close handler, which posts what is being edited.
    if (!f->OnClose) f->OnClose = SalvarEstadoFormulario;
    f->p->First();
    f->p->Edit();
    f->p->FieldByName("nom")->SetAsString("MEIO DIGITADO");
    return f;
  }
  QString NomeGravado() {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << "select nom from cadteste";
    q.Open();
    return q.FieldByName("nom")->AsString().trimmed();
  }

  int Abertas() const {
    int n = 0;
    for (QMdiSubWindow* s : area->subWindowList()) n += s->isHidden() ? 0 : 1;
    return n;
  }
};

TEST_F(Inatividade, FecharCancelaOQueNaoFoiConfirmado) {
  ASSERT_NE(PedidoEditando(), nullptr);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Sistema Inativo", 1);
  tFecTelTimer(janela);
  LiberarInatividade();
  EXPECT_TRUE(Abertas() == 0);  // the close handling closed the order form
  EXPECT_EQ(NomeGravado(), "ANA");
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto, "O sistema está inativo por muito tempo, o que deseja fazer:");
  EXPECT_EQ(dialogos.Pedidos()[0].legendas, QStringList({"Fechar", "Continuar"}));
}

// The question closing by itself after ten seconds answers 1, as "Fechar"
// (the box's own rule); a person who closes it is there: nothing closes.
TEST_F(Inatividade, PerguntaFechadaPelaPessoaMantemAEdicao) {
  tcadTeste* f = PedidoEditando();
  ASSERT_NE(f, nullptr);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Sistema Inativo", kSemResposta);
  tFecTelTimer(janela);
  ASSERT_EQ(Abertas(), 1);
  EXPECT_EQ(f->p->State(), TDataSetState::dsEdit);
}

TEST_F(Inatividade, ContinuarMantemAEdicao) {
  tcadTeste* f = PedidoEditando();
  ASSERT_NE(f, nullptr);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Sistema Inativo", 2);
  tFecTelTimer(janela);
  ASSERT_EQ(Abertas(), 1);
  EXPECT_EQ(f->p->State(), TDataSetState::dsEdit);
  EXPECT_EQ(f->p->FieldByName("nom")->AsString().trimmed(), "MEIO DIGITADO");
}

TEST_F(Inatividade, OutroFormularioPorUltimoNaoPergunta) {
  ASSERT_NE(PedidoEditando(), nullptr);
  ASSERT_NE(abreForm("tcadTeste"), nullptr);
  DialogosRoteiro dialogos;  // no dialog expected
  tFecTelTimer(janela);
  EXPECT_EQ(Abertas(), 2);
}

TEST_F(Inatividade, VigiaReiniciaComTeclaNaoComMouse) {
  TemporizadoresJanela t(janela);
  t.Timer1->stop();
  t.LigarVigiaInatividade();
  QMouseEvent mover(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&janela, &mover);
  EXPECT_FALSE(t.tFecTel->isActive());
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(&janela, &tecla);
  EXPECT_TRUE(t.tFecTel->isActive());
  EXPECT_EQ(t.tFecTel->interval(), 60000);
  t.Parar();
  QApplication::sendEvent(&janela, &tecla);
  EXPECT_FALSE(t.tFecTel->isActive());
}
}  // namespace

#include "inatividade_test.moc"
