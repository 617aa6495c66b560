#pragma once
// The payables register opened from the main menu on the payables fixture:
// the work to do while it is open, the dialogs answered as the test says, a
// user with the rights of a fresh installation (every key granted but the
// given ones, the keys seeded with their defaults), and a scripted payment
// assistant registered as "TmovPaga".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>

#include "business/tests/assistente_falso.h"
#include "finance/payables/cadpag.h"
#include "finance/payables/registro_contas_pagar.h"
#include "finance/payables/relpagar.h"
#include "finance/payables/tests/banco_contas_pagar.h"
#include "finance/receivables/registro.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "shell/tests/usuario_restrito_teste.h"
#include "testsupport/dialogos_roteiro.h"

// The payment assistant as the payment sees it: one grid row per
// instalment handed over, paid whole in cash.
class AssistenteContasPagarFalso : public AssistenteFalsoBase {
public:
  explicit AssistenteContasPagarFalso(QWidget* dono = nullptr) : AssistenteFalsoBase(dono) {
    setObjectName(QStringLiteral("TmovPaga"));   // the name the scripts wait for
    sgValPag = Criar<QTableWidget>("sgValPag");
    sgValPag->setColumnCount(10);
    for (const char* nome : {"cheque", "dinheiro", "CC", "rbCheCli", "rbConRec"}) Criar<QRadioButton>(nome);
    for (const char* nome : {"eDatPgto", "eValPag", "eDatnovovcto"}) Criar<QLineEdit>(nome);
  }
  // Every instalment handed over, paid whole.
  void PagarTudo() {
    Marcar("dinheiro");
    Texto("eDatPgto", "10/06/2026");
    for (const QString& c : property("contas").toString().split(u'|', Qt::SkipEmptyParts))
      Linha(sgValPag, c + QStringLiteral(";0;;;0;0;0;0;0;"));
  }
  QTableWidget* sgValPag;
};

class ContasPagarPeloMenu : public BancoContasPagar {
protected:
  void SetUp() override {
    BancoContasPagar::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosReceber();
    RegistrarFormulariosContasPagar();
    RegistrarFormulario<AssistenteContasPagarFalso>(QStringLiteral("TmovPaga"));
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    BancoContasPagar::TearDown();
  }
  QAction* ItemDespesas() {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == QStringLiteral("Despesas (Contas a &Pagar)")) return a;
    return nullptr;
  }
  // The work to do in the register while it is open.
  void PeloMenu(std::function<void(TCadPag&)> acao) {
    dialogos.EsperarModal("TCadPag", [acao](QWidget& w) {
      QApplication::setActiveWindow(&w);
      QCoreApplication::processEvents();
      acao(dynamic_cast<TCadPag&>(w));
      return int(mrCancel);
    });
  }
  // The list the register shows at once (without CadPag.NaoExiConAbr).
  void Lista(std::function<int(TRelPagar&)> acao) {
    dialogos.EsperarModal("TRelPagar", [acao](QWidget& w) { return acao(dynamic_cast<TRelPagar&>(w)); });
  }
  // The assistant pays every instalment handed over.
  void Assistente() {
    dialogos.EsperarModal("TmovPaga", [](QWidget& w) {
      static_cast<AssistenteContasPagarFalso&>(w).PagarTudo();
      return int(mrOk);
    });
  }
  void Abrir() {
    ASSERT_NE(ItemDespesas(), nullptr);
    ItemDespesas()->trigger();
  }
  // The catalogue as the start-up seeds it and user 5 logged in, granted
  // every key but the given ones; the keys that narrow what the user sees
  // (CadPag.VisMovCon) only when listed in restricoes.
  void UsuarioComum(const QStringList& negados, const QStringList& restricoes = {}) {
    QStringList recusados = negados;
    if (!restricoes.contains(QStringLiteral("CadPag.VisMovCon"))) recusados << QStringLiteral("CadPag.VisMovCon");
    EntrarComoUsuarioRestrito(*conexao, recusados);
  }

  QMainWindow janela;
  DialogosRoteiro dialogos;
};
