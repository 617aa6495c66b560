#pragma once
// The sales reports' fixture on the shipped schema: the sales and finance
// modules on, user 2 "BIA" with the rights of a fresh installation plus
// the sales report's own (as the administrator grants it), the clock at
// 16/06/2026 10:30, and four June sales of seller 1 "Ana":
//   101: gross equal to the exchange, 2 sold and 2 taken back, a
//        receivable due on the sale's day (cash);
//   102: 2 sold and 5 taken back (more than sold), a receivable instalment
//        due later (credit);
//   103: 10 % surcharge, 3 sold at cost 50, only a planned later instalment
//        (credit), billed in July;
//   104: 0.6 of a free sample, no receivable, no plan (cash), billed on
//        20/06.
#include <QCoreApplication>
#include <QDateTime>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <optional>

#include "business/tests/banco_vendas.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "sales/order/registro.h"
#include "sales/reports/registro.h"
#include "sales/reports/relpedsai.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

inline const QStringList kMenuRelPedSai = {"Comercial", "Relatórios", "Vendas"};
inline const QStringList kMenuRelResAta = {"Comercial", "Relatórios", "Resumo Loja de Atacado"};

class RelatoriosVendaBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tRelPedSai"))) RegistrarFormulariosRelatoriosVenda();
    if (!FormularioRegistrado(QStringLiteral("tcadPedSai"))) RegistrarFormulariosVenda();
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("2");
    Pg.gUsuario = QStringLiteral("BIA");
    cabecalho_.emplace(QStringLiteral("Comércio Exemplo Ltda"), QStringLiteral("SISTEMA"),
                       QDateTime(QDate(2026, 6, 16), QTime(10, 30)));
    Preparar(
        "insert into usuario (cod, usu) values (2, 'BIA') on conflict do nothing;"
        "insert into vendedor (cod, ven, porcom) values (1, 'Ana', 5);"
        "insert into cidade (cod, cid, uf) values (1, 'Pelotas', 'RS');"
        "insert into guia (cod, numgui, gui) values (1, 'G7', 'Rui');"
        "insert into cliente (cod, fan, raz, codcid) values (1, 'Mercado Sol', 'Sol Comércio Ltda', 1), "
        "(2, 'Loja Lua', 'Lua ME', 1);"
        "insert into pedsai (cod, dat, datprefat, codcli, codven, codgui, valbru, valdestro, valliq, codtrodev, "
        "nummes, conrec) values "
        "(101, '2026-06-01', '2026-06-25', 1, 1, 1, 100, 100, 0, 1, '12', 1), "
        "(102, '2026-06-02', null, 2, 1, null, 200, 50, 140, 2, '15', 1), "
        "(103, '2026-06-03', '2026-07-15', 1, 1, 1, 300, 0, 330, null, '7', 0), "
        "(104, '2026-06-04', '2026-06-20', 2, 1, null, 50, 0, 45, null, null, null);"
        "insert into itepedsa (codped, codmer, quaven, valven, valcus) values (101, 1, 2, 50, 30), "
        "(102, 1, 2, 100, 20), (103, 1, 1.4, 100, 50), (103, 2, 1.6, 100, 50), (104, 3, 0.6, 75, 0);"
        "insert into itetrode (codtrodev, codmer, qua, valcus) values (1, 1, 2, 30), (2, 1, 5, 20);"
        "insert into receber (cod, codped, codcli) values (1, 101, 1), (2, 102, 2);"
        "insert into parrec (codrec, datven) values (1, '2026-06-01'), (2, '2026-06-02'), (2, '2026-07-02');"
        "insert into parped (codped, tip, dat) values (103, 'V', '2026-07-03')");
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    MudarDireito(QStringLiteral("RelPedSai"), 1);
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelResAta.ini"));
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cabecalho_.reset();
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    BancoVendas::TearDown();
  }

  // The sales report opened from its menu row; acao gets it.
  void NoRelPedSai(const std::function<void(tRelPedSai&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuRelPedSai, [&](QMdiArea& area) {
      ASSERT_FALSE(area.subWindowList().isEmpty());
      auto* f = qobject_cast<tRelPedSai*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }

  DialogosRoteiro dialogos;
  SaidasGravadas gravadas;

private:
  std::optional<CabecalhoRelatorioTeste> cabecalho_;
  tPg pgAnterior_;
};
