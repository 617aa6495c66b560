// test-label: gui
// The on-screen keypad: keys type at the caret over a selection, "Limpar",
// and the value handed to the caller's edit only on "Confirmar".
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "foundation/geral/criar_formulario.h"
#include "shell/form1teste1.h"
#include "shell/registro_shell.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

QPushButton* Tecla(TForm1Teste1& f, const QString& legenda) {
  for (QPushButton* b : f.findChildren<QPushButton*>())
    if (b->text() == legenda) return b;
  ADD_FAILURE() << "no key " << legenda.toStdString();
  return nullptr;
}

TEST(TecladoNumerico, TeclasLimparConfirmarECancelar) {
  RegistrarFormulariosShell();
  QLineEdit destino;
  destino.setText("antigo");
  const struct {
    const char* botaoFinal;
    int resultado;
    const char* destinoDepois;
  } casos[] = {{"&Confirmar", mrOk, "12,75"}, {"&Cancelar", mrCancel, "antigo"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.botaoFinal);
    destino.setText("antigo");
    std::unique_ptr<TForm1Teste1> f(static_cast<TForm1Teste1*>(CriarFormulario("TForm1Teste1")));
    f->Destino = &destino;
    f->SetCaption("Informe a compra");
    DialogosRoteiro dialogos;
    dialogos.EsperarModal("Form1Teste1", [&](QWidget&) {
      for (const char* t : {"9", "9"}) Tecla(*f, t)->click();
      Tecla(*f, "&Limpar")->click();
      EXPECT_TRUE(f->eTec->text().isEmpty());
      for (const char* t : {"1", "2", ",", "7", "0"}) Tecla(*f, t)->click();
      f->eTec->setSelection(4, 1);   // "0" selected: the next key replaces it
      Tecla(*f, "5")->click();
      EXPECT_EQ(f->eTec->text(), "12,75");
      Tecla(*f, c.botaoFinal)->click();
      return f->ModalResult();
    });
    EXPECT_EQ(f->ShowModal(), c.resultado);
    EXPECT_EQ(destino.text(), c.destinoDepois);
  }
}

}  // namespace
