// test-label: gui
// The program-wide keys: a form that is built opens, one that is not is
// left alone, and F10 is always swallowed.
#include "shell/teclas_globais.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/temporizadores.h"
#include "testsupport/dialogos_roteiro.h"

class TmovConMer : public TForm {
  Q_OBJECT
public:
  using TForm::TForm;
};

namespace {
TEST(TeclasGlobais, FormulariosNaoConstruidosNaoAbrem) {
  DialogosRoteiro dialogos;  // nothing shows
  EXPECT_FALSE(TratarTeclaGlobal(Qt::Key_F10, Qt::ControlModifier));
  EXPECT_FALSE(TratarTeclaGlobal(Qt::Key_F12, Qt::ControlModifier));
  EXPECT_FALSE(TratarTeclaGlobal(Qt::Key_A, Qt::NoModifier));
}

TEST(TeclasGlobais, F10SemCtrlEngolida) {
  DialogosRoteiro dialogos;  // no product table: no lookup either
  EXPECT_TRUE(TratarTeclaGlobal(Qt::Key_F10, Qt::NoModifier));
}

TEST(TeclasGlobais, CtrlF10PelaJanelaAbreConsultaDeMercadorias) {
  RegistrarFormulario<TmovConMer>();
  QMainWindow janela;
  janela.show();
  TemporizadoresJanela t(janela);
  t.Timer1->stop();
  t.LigarTeclasGlobais();
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("TmovConMer", [](QWidget&) { return 1; });
  QKeyEvent solta(QEvent::KeyRelease, Qt::Key_F10, Qt::ControlModifier);
  QApplication::sendEvent(janela.windowHandle(), &solta);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos().size(), 1u);
  t.Parar();
}
}  // namespace

#include "teclas_globais_test.moc"
