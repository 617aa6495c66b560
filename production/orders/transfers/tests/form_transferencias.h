#pragma once
// "Produção > Transferências" opened from the main menu on the transfers'
// fixture, with the forms it calls registered and the register's own rights
// given as an administrator gives them.
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <functional>
#include <utility>
#include <vector>

#include "business/grade_celulas.h"
#include "foundation/geral/novonavi.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "masterdata/products/registro.h"
#include "production/orders/registro.h"
#include "production/orders/transfers/tests/formularios_producao_teste.h"
#include "production/orders/transfers/cadtrapro.h"
#include "production/orders/transfers/tests/banco_transferencias.h"
#include "sales/documents/registro.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"

namespace {

class TraProForm : public TransferenciasBanco {
protected:
  void SetUp() override {
    TransferenciasBanco::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCadastroProducao(QStringLiteral("tcadTraPro"));
    empresa_ = RegCli.Cadastro[EmpresaAtual];
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gUsuario = QStringLiteral("ANA");
    Preparar("insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing");
    // A fresh installation grants none of the register's own rights: the
    // administrator gives them (the refusal has its own test).
    for (const char* chave : {"CadTraPro", "CadTraPro.Ins", "CadTraPro.Alt", "CadTraPro.Exc"}) Direito(chave, true);
  }
  void TearDown() override {
    RegCli.Cadastro[EmpresaAtual] = empresa_;
    Pg = pgAnterior_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TransferenciasBanco::TearDown();
  }
  void Direito(const char* chave, bool concedido) { MudarDireito(QString::fromLatin1(chave), concedido ? 1 : 0); }
  // The form from the menu, on its last transfer.
  void Abrir(const std::function<void(tcadTraPro&)>& acao) {
    AbrirPeloMenuPrincipal({"Produção", "Transferências"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tcadTraPro*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      f->nav->Last();
      QCoreApplication::processEvents();
      acao(*f);
    });
  }
  // Passes of the item dialog (product, quantity), then the dialog closed.
  void Passos(tcadTraPro& f, const std::vector<std::vector<std::pair<int, QString>>>& passos,
              const QString& valor = QStringLiteral("3")) {
    for (const auto& colunas : passos)
      dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
        auto& d = static_cast<TmovInsPro&>(w);
        EXPECT_EQ(d.TipMov, "CadTraPro");
        DigitarColunasItens(d, colunas, valor);
        return int(mrOk);
      });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.BitBtn1->click();
  }
  static QStringList Coluna(const QTableWidget* g, int c) {
    QStringList r;
    for (int l = 0; l < g->rowCount(); ++l) r << Celula(g, l, c).trimmed();
    return r;
  }

  tRegCliCad empresa_;
  decltype(Pg) pgAnterior_;
};

}  // namespace
