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

JanelaPrincipal::JanelaPrincipal(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
  setObjectName("fMenPri");
  setWindowTitle(QStringLiteral("Zelkor NORVEL"));
  setCentralWidget(area_);
  DefinirAreaMdi(area_);  // forms open here
  new Despachante(*this);  // the menu commands open their forms through it
  CriarMenuPrincipal(*this);
  CriarPainelInicial(*this);  // start panel, side panel and shortcuts
  InstalarFimDeSessao(*this);  // log-off or shut-down: finish the database work
  auto* rodape = new QLabel(this);
  rodape->setObjectName(QStringLiteral("lRodape"));
  statusBar()->addWidget(rodape, 1);
  ShowHint(rodape);
  InstalarTeclasJanelaPrincipal(*this, ForcarConferenciaTabelas);
  resize(1024, 700);
}
