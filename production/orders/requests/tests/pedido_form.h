#pragma once
// The production request form opened as a person opens it, from the main
// menu, with the rights a fresh installation seeds and the administrator's
// grant of the form; the item dialog answered per confirmation.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "business/grade_celulas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/registro.h"
#include "production/orders/requests/cadpedpro.h"
#include "production/orders/requests/grade_pedido.h"
#include "production/orders/requests/movbaiinspro.h"
#include "production/orders/requests/movinfpro.h"
#include "production/orders/requests/movinscom.h"
#include "production/orders/requests/tests/banco_pedido.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_modulos.h"
#include "testsupport/dialogos_roteiro.h"


inline const QStringList CaminhoPedido = {"Produção", "Pedido de Produção"};

class PedidoForm : public PedidoBanco {
protected:
  void SetUp() override {
    PedidoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TcadPedPro"))) RegistrarFormulariosProducao();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gUsuario = QStringLiteral("ANA");
    conexao->ExecSQL("insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing");
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    direitoFresco = Texto("select coalesce(valdef::text, '') from cadastro where lower(cad) = 'cadpedpro'");
    // A fresh installation grants none of the form's rights: the
    // administrator gives them (the refusal has its own test).
    conexao->ExecSQL("update cadastro set valdef = 1 where lower(cad) in "
                     "('cadpedpro', 'cadpedpro.ins', 'cadpedpro.exc', 'cadpedpro.alt', 'relcomins')");
    LiberarConsultasPermissao();
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    Relogio::DefinirAgora({});
    PedidoBanco::TearDown();
  }
  void Abrir(const std::function<void(TcadPedPro&)>& acao) {
    AbrirPeloMenuPrincipal(CaminhoPedido, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<TcadPedPro*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
  // A new request with its note, posted.
  void Novo(TcadPedPro& f, const QString& obs) {
    f.nav->Insert();
    QTest::keyClicks(f.eObs, obs);
    f.p->Post();
    QCoreApplication::processEvents();
  }
  // One pass of the item dialog per list of (variant, quantity), then the
  // dialog cancelled.
  void InserirMercadorias(TcadPedPro& f, const std::vector<std::vector<std::pair<int, QString>>>& passos) {
    for (const auto& colunas : passos)
      dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
        auto& d = static_cast<TmovInsPro&>(w);
        EXPECT_FALSE(d.eVal->isVisibleTo(&d));
        EXPECT_EQ(d.eQua->text(), "1");
        DigitarColunasItens(d, colunas, "0");
        return int(mrOk);
      });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.bInsMer->click();
  }
  // "reference@level" of the grid's rows.
  static QString Grade(const TcadPedPro& f) {
    QStringList s;
    for (int r = 0; r < f.sg->rowCount(); ++r)
      s << Celula(f.sg, r, ColunaPedido::Referencia) + u'@' + Celula(f.sg, r, ColunaPedido::Nivel);
    return s.join(u' ');
  }
  static int Linha(const TcadPedPro& f, const QString& ref, int ocorrencia = 0) {
    for (int r = 0; r < f.sg->rowCount(); ++r)
      if (Celula(f.sg, r, ColunaPedido::Referencia) == ref && ocorrencia-- == 0) return r;
    return -1;
  }
  static void Executar(TcadPedPro& f, const QString& item) {
    auto* a = f.findChild<QAction*>(item);
    ASSERT_NE(a, nullptr) << item.toStdString();
    a->trigger();
    QCoreApplication::processEvents();
  }

  DialogosRoteiro dialogos;
  QString direitoFresco;

private:
  decltype(Pg) pgAnterior_;
};

