#pragma once
// The receivables register opened from the main menu on the receivables
// fixture: the work to do while it is open, the dialogs answered as the test
// says, and a user with every right but some.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <functional>

#include "finance/receivables/cadrec.h"
#include "finance/receivables/registro.h"
#include "finance/receivables/tests/banco_receber.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/venda_exportada.h"
#include "foundation/ui/form.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "shell/tests/usuario_restrito_teste.h"
#include "testsupport/dialogos_roteiro.h"

class CadRecPeloMenu : public BancoReceber {
protected:
  void SetUp() override {
    BancoReceber::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosReceber();
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    DefinirLiberacaoVendaExportada({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    BancoReceber::TearDown();
  }
  QAction* ItemReceitas() {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == QStringLiteral("Receitas (Contas a &Receber)")) return a;
    return nullptr;
  }
  // The work to do in the register while it is open; the dialogs the work
  // opens are scripted after this call, and Abrir() opens it from the menu.
  void PeloMenu(std::function<void(TcadRec&)> acao) {
    dialogos.EsperarModal("TcadRec", [acao](QWidget& w) {
      QApplication::setActiveWindow(&w);   // the window comes to the front first
      QCoreApplication::processEvents();
      acao(dynamic_cast<TcadRec&>(w));
      return int(mrCancel);
    });
  }
  void Abrir() {
    ASSERT_NE(ItemReceitas(), nullptr);
    ItemReceitas()->trigger();
  }
  // The catalogue as the start-up seeds it and user 5 logged in, granted
  // every key but the given ones.
  void UsuarioComum(const QStringList& negados) {
    EntrarComoUsuarioRestrito(*conexao, negados);
  }
  static void Digitar(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Return);
  }

  QMainWindow janela;
  DialogosRoteiro dialogos;
};
