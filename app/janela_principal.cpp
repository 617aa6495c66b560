#include "app/janela_principal.h"

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

#include "foundation/geral/dicionario.h"
#include "foundation/ui/form.h"
#include "shell/despachante.h"
#include "shell/fim_sessao.h"
#include "shell/menu_principal.h"
#include "shell/painel_inicial.h"
#include "shell/rodape.h"
#include "shell/teclas_janela.h"
#include "ui_janela_principal.h"

JanelaPrincipal::JanelaPrincipal(QWidget* parent) : QMainWindow(parent) {
  Ui::JanelaPrincipal ui;
  ui.setupUi(this);
  area_ = ui.qt_areaMdi;
  // The footer: the hints take what the labels at the right leave.
  statusBar()->addWidget(ui.lRodape, 1);
  for (QLabel* l : {ui.lUsu, ui.lEmp, ui.lFil, ui.lNumTab, ui.lhora, ui.ldata, ui.lAtu})
    statusBar()->addPermanentWidget(l);
  DefinirAreaMdi(area_);  // forms open here
  new Despachante(*this);  // the menu commands open their forms through it
  CriarMenuPrincipal(*this);
  CriarPainelInicial(*this);  // start panel, side panel and shortcuts
  InstalarFimDeSessao(*this);  // log-off or shut-down: finish the database work
  ShowHint(ui.lRodape);
  InstalarTeclasJanelaPrincipal(*this, ForcarConferenciaTabelas);
  // The whole screen: the forms open inside it, and the larger ones need it.
  setWindowState(windowState() | Qt::WindowMaximized);
}
