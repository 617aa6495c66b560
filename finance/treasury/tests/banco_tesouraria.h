#pragma once
// A fresh database with the shipped schema, the main window's menu and
// dispatcher, the treasury's forms registered, the dialog seam answering
// as the test says, and (UsuarioComRegras) the catalogue as start-up seeds
// it with a logged-in user who holds every right but the ones denied.
#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStringList>

#include "finance/treasury/registro.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "shell/tests/usuario_restrito_teste.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"

class BancoTesouraria : public BancoCadastroTeste, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoCadastroTeste::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tcadCC"))) RegistrarFormulariosTesouraria();
    MontarJanela();
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    BancoCadastroTeste::TearDown();
  }
  void Exec(const QString& sql, const QVariantList& valores = {}) { conexao->ExecSQL(sql, valores); }

  // The catalogue as the start-up seeds it and user 5 logged in with every
  // right but the given ones (a right the catalogue grants by default
  // stays as the catalogue has it unless denied here).
  void UsuarioComRegras(const QStringList& negados) {
    EntrarComoUsuarioRestrito(*conexao, negados);
  }

  // The menu row: caption under its menu's title.
  QAction* ItemDoMenu(const QString& menu, const QString& legenda) const {
    for (QAction* a : janela.findChildren<QAction*>()) {
      const auto* pai = qobject_cast<QMenu*>(a->parent());
      if (a->text() == legenda && pai && pai->title() == menu) return a;
    }
    return nullptr;
  }
  // Triggers the row and answers the window it opened in the MDI area.
  template <class F>
  F* AbrirPeloMenu(const QString& menu, const QString& legenda) {
    QAction* item = ItemDoMenu(menu, legenda);
    if (!item) return nullptr;
    item->trigger();
    QCoreApplication::processEvents();
    for (QMdiSubWindow* s : area->subWindowList())
      if (auto* f = qobject_cast<F*>(s->widget())) return f;
    return nullptr;
  }

  DialogosRoteiro dialogos;
};
