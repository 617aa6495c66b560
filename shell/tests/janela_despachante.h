#pragma once
// The main window's MDI area with the dispatcher over it, as the running
// program has them, for fixtures that open forms through abreForm.
// MontarJanela() in SetUp; DesmontarJanela() in TearDown, before the
// database goes: it deletes the forms still open, drops the dispatcher and
// puts the previous MDI area back.  LinhaDoMenu finds a row of the main
// menu (once CriarMenuPrincipal(janela) built it) by its caption.
#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <memory>

#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/form.h"
#include "shell/despachante.h"

class JanelaDespachante {
protected:
  void MontarJanela() {
    areaAnterior_ = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    despachante = std::make_unique<Despachante>(janela);
  }
  void DesmontarJanela() {
    for (TForm* f : FormulariosDaAplicacao()) delete f;
    despachante.reset();
    DefinirAreaMdi(areaAnterior_);
  }
  QAction* LinhaDoMenu(const QString& texto) const {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == texto) return a;
    return nullptr;
  }

  QMainWindow janela;
  QMdiArea* area = new QMdiArea;
  std::unique_ptr<Despachante> despachante;

private:
  QMdiArea* areaAnterior_ = nullptr;
};
