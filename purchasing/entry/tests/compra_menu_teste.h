#pragma once
// The purchase form opened from "Comercial > Compras" on the shipped schema,
// with the invoicing module on, stock location 3 and the company's NF-e
// settings file (regime and CNPJ).
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>

#include "business/tests/banco_vendas.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/registro.h"
#include "sales/order/itementry/registro.h"
#include "shell/empresa.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class CompraMenuTeste : public BancoVendas, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tcadPedEnt"))) RegistrarComprasFormularios();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    (*modulos)->NotaFiscal = true;
    usuarioAnterior = Pg.gCodUsuario;
    Pg.gCodUsuario = QStringLiteral("1");   // the supervisor logged in
    Regime(3);
    MontarJanela();
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    Pg.gCodUsuario = usuarioAnterior;
    BancoVendas::TearDown();
  }
  void Regime(int crt) {
    QFile f(pasta->Arquivo(QStringLiteral("ini/NFe%1.ini").arg(CategoriaAtual)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUf=SP\r\nCRT=%1\r\n").arg(crt).toUtf8());
    f.close();
    LerEmitenteNFe();
  }
  tcadPedEnt* Abrir() {
    for (QAction* a : janela.findChildren<QAction*>()) {
      const auto* pai = qobject_cast<QMenu*>(a->parent());
      if (a->text() == QStringLiteral("Compras") && pai && pai->title() == QStringLiteral("Co&mercial")) {
        a->trigger();
        break;
      }
    }
    QCoreApplication::processEvents();
    for (QMdiSubWindow* s : area->subWindowList())
      if (auto* f = qobject_cast<tcadPedEnt*>(s->widget())) return f;
    return nullptr;
  }
  // The form's menu command, by its object name.
  static void Comando(tcadPedEnt& f, const char* nome) {
    auto* acao = f.findChild<QAction*>(QLatin1String(nome));
    if (!acao) {
      ADD_FAILURE() << nome;
      return;
    }
    acao->trigger();
  }

  DialogosRoteiro dialogos;
  QString usuarioAnterior;
};

}  // namespace
