// test-label: db
// "Comercial > Devolução de Compras" as a person uses it, with the rights of
// a fresh installation: items of a return leave both stocks with the
// return's value in one transaction, deleting puts each item's own quantity
// back, blocked and linked returns refuse every change, printing blocks and
// "Desbloquear" frees, and the printout pivots the items by size.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "business/tests/banco_vendas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/registro.h"
#include "purchasing/registro.h"
#include "purchasing/returns/cdevcom.h"
#include "sales/documents/acompanhamento_item.h"
#include "sales/documents/registro.h"
#include "sales/documents/soltab.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/saida_gravada.h"

namespace {

// Supplier 7; the reference CAM in sizes P, M and G (products 1 to 3) and
// the reference BLU (product 4), each with 100 in both stocks of location 3.
class DevolucaoForm : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tcadDevCom"))) RegistrarComprasFormularios();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    if (!FormularioRegistrado(QStringLiteral("TmovVisUltCom"))) RegistrarFormulariosDocumentosVenda();
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gUsuario = QStringLiteral("ANA");
    CategoriaAtual = 0;
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    Preparar(
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into forneced (cod, fan) values (7, 'Atacado Sul');"
        "insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Verde');"
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
        "insert into mercador (cod, codbar, mer, uni, codtam, codpad) values (1, 'CAM', 'Camisa', 'UN', 'P', '01'), "
        "(2, 'CAM', 'Camisa', 'UN', 'M', '01'), (3, 'CAM', 'Camisa', 'UN', 'G', '02'), (4, 'BLU', 'Blusa', 'UN', 'P', '01');"
        "insert into iteest (codest, codmer, estest, estatu) select 3, g, 100, 100 from generate_series(1, 4) g");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    BancoVendas::TearDown();
  }
  // Opens "Comercial > Devolução de Compras" from a main window and runs
  // acao on the form.
  void Abrir(const std::function<void(tcadDevCom&)>& acao) {
    QMainWindow janela;
    auto* area = new QMdiArea;
    QMdiArea* anterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    janela.show();
    {
      Despachante despachante(janela);
      CriarMenuPrincipal(janela);
      QAction* comando = nullptr;
      for (QAction* a : janela.findChildren<QAction*>()) {
        auto* menu = qobject_cast<QMenu*>(a->parent());
        if (a->text() == QStringLiteral("Devolução de Compras") && menu && menu->title().remove(u'&') == "Comercial")
          comando = a;
      }
      ASSERT_NE(comando, nullptr);
      EXPECT_TRUE(comando->isVisible());
      comando->trigger();
      ASSERT_EQ(area->subWindowList().size(), 1);
      auto* f = qobject_cast<tcadDevCom*>(area->subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
      for (TForm* form : FormulariosDaAplicacao()) delete form;
    }
    DefinirAreaMdi(anterior);
  }
  // One confirmation of the item dialog: one column per (product,
  // quantity), the unit value typed.
  void Passo(const std::vector<std::pair<int, QString>>& colunas, const QString& valor) {
    dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      EXPECT_EQ(d.TipMov, "CadPedEnt");
      EXPECT_EQ(d.lVal->text(), "Vlr Compra:");
      EXPECT_FALSE(d.pComValCus->isVisible());
      DigitarColunasItens(d, colunas, valor);
      return int(mrOk);
    });
  }
  void FimDosPassos() {
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
  static QString Celula(const QTableWidget* g, int l, int c) {
    return g->item(l, c) ? g->item(l, c)->text().trimmed() : QString();
  }
  // "reference/size xqty" of the grid rows, in grid order.
  static QString LinhasGrade(const tcadDevCom& f) {
    QStringList s;
    for (int l = 0; l < f.sgIte->rowCount(); ++l)
      s << Celula(f.sgIte, l, 3) + "/" + Celula(f.sgIte, l, 15) + "x" + Celula(f.sgIte, l, 6);
    return s.join(' ');
  }
  QString ItensGravados() {
    return Texto("select coalesce(string_agg(codmer || 'x' || qua::float8 || '@' || val::float8, ' ' order by cod), '') "
                 "from itedevco");
  }

  DialogosRoteiro dialogos;

private:
  tPg pgAnterior_;
};

TEST_F(DevolucaoForm, MenuAbreComGradeTituloEUsuario) {
  Abrir([&](tcadDevCom& f) {
    EXPECT_EQ(f.windowTitle(), "Devolução de Compras - ANA");
    EXPECT_EQ(f.sgIte->columnCount(), 18);
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(3)->text(), "Referência");
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(6)->text(), "Quant.");
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(8)->text(), "Vlr Total");
    for (int c : {0, 1, 2, 10, 11, 12}) EXPECT_TRUE(f.sgIte->isColumnHidden(c)) << c;
    EXPECT_FALSE(f.lBlo->isVisible());
    EXPECT_EQ(f.vOrdIte, 0);
  });
}

TEST_F(DevolucaoForm, TresTamanhosUmaConfirmacaoBaixamOsDoisEstoques) {
  Abrir([&](tcadDevCom& f) {
    f.nav->Insert();
    f.p->FieldByName("CodFor")->SetAsInteger(7);
    Passo({{1, "2"}, {2, "3"}, {3, "1"}, {4, "0"}}, "10,5");
    FimDosPassos();
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(ItensGravados(), "1x2@10.5 2x3@10.5 3x1@10.5");
    EXPECT_EQ(Estoques(), "1:98/98 2:97/97 3:99/99 4:100/100");
    EXPECT_EQ(Texto("select valliq::float8::text from devcom"), "63");
    EXPECT_EQ(Texto("select to_char(dat, 'YYYY-MM-DD') = to_char(current_date, 'YYYY-MM-DD') from devcom"), "true");
    EXPECT_EQ(f.sgIte->rowCount(), 3);
    EXPECT_EQ(Celula(f.sgTot, 0, 6), "6,00");
    EXPECT_EQ(Celula(f.sgTot, 0, 8), "63,00");
    EXPECT_EQ(f.eValLiq->text(), "63,00");
    EXPECT_FALSE(conexao->InTransaction());
  });
}

// Products 2 and 1 returned in one confirmation, in that order, while a
// sale at another workstation has moved product 1 and goes on to move 2:
// in the confirmation's order the return would hold 2 and wait on 1, and
// the two would deadlock.  In product order the return waits on 1, the
// sale moves 2 and commits, the return then finishes.
TEST_F(DevolucaoForm, UmaDevolucaoEUmaVendaNosMesmosProdutosEsperamUmaPelaOutra) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest - 5, estatu = estatu - 5 where codest = 3 and codmer = 1");
  Abrir([&](tcadDevCom& f) {
    f.nav->Insert();
    f.p->FieldByName("CodFor")->SetAsInteger(7);
    Passo({{2, "3"}, {1, "2"}}, "10");
    FimDosPassos();
    EXPECT_TRUE(ConfirmarOutraNaEspera(
        *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { f.BitBtn1->click(); },
        [&] {
          outra->ExecSQL("update iteest set estest = estest - 7, estatu = estatu - 7 "
                         "where codest = 3 and codmer = 2");
        }));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(ItensGravados(), "2x3@10 1x2@10");
    EXPECT_EQ(Estoques(), "1:93/93 2:90/90 3:100/100 4:100/100");
    EXPECT_EQ(Texto("select valliq::float8::text from devcom"), "50");
    EXPECT_FALSE(conexao->InTransaction());
  });
}

TEST_F(DevolucaoForm, FornecedorVazioParaAntesDeQualquerEstoque) {
  Abrir([&](tcadDevCom& f) {
    f.nav->Insert();
    dialogos.EsperarMensagem("em branco", 1);
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar("select count(*) from devcom"), 0);
    EXPECT_EQ(Estoques(), "1:100/100 2:100/100 3:100/100 4:100/100");
  });
}

// A confirmation that fails keeps nothing; the next one works as the first
// and the grid shows what the database holds.
TEST_F(DevolucaoForm, ConfirmacaoDesfeitaDepoisUmaBoaGuardaSoABoa) {
  conexao->ExecSQL(
      "create function falha_devcom() returns trigger language plpgsql as $$ begin raise exception "
      "'produto travado'; end $$");
  conexao->ExecSQL(
      "create trigger falha_devcom before insert on itedevco for each row when (new.codmer = 2) "
      "execute function falha_devcom()");
  Abrir([&](tcadDevCom& f) {
    f.nav->Insert();
    f.p->FieldByName("CodFor")->SetAsInteger(7);
    Passo({{1, "2"}, {2, "3"}}, "10");
    dialogos.EsperarMensagem("produto travado", 1);
    Passo({{4, "1"}}, "7");
    FimDosPassos();
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(ItensGravados(), "4x1@7");
    EXPECT_EQ(Estoques(), "1:100/100 2:100/100 3:100/100 4:99/99");
    EXPECT_EQ(Texto("select valliq::float8::text from devcom"), "7");
    EXPECT_EQ(LinhasGrade(f), "BLU/Px1,00");
    EXPECT_EQ(Celula(f.sgTot, 0, 8), "7,00");
  });
}

TEST_F(DevolucaoForm, SemDireitoDeTabelaUsaAPadraoComDireitoPergunta) {
  TabelaPrecoPadrao = 3;
  MudarDireito("CadPedSai.SolNumTab", 1);
  Abrir([&](tcadDevCom& f) {
    f.nav->Insert();
    f.p->FieldByName("CodFor")->SetAsInteger(7);
    dialogos.EsperarModal("TmovSolTab", [](QWidget&) { return int(mrCancel); });
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(f.UltimasCompras(), nullptr);
    MudarDireito("CadPedSai.SolNumTab", 0);
    dialogos.EsperarModal("TmovInsPro", [&](QWidget& w) {
      EXPECT_EQ(static_cast<TmovInsPro&>(w).NumTab, "3");
      EXPECT_NE(f.UltimasCompras(), nullptr);
      return int(mrCancel);
    });
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  TabelaPrecoPadrao = 0;
}

// Return 9: product 1 x 2.5 at 4 and product 4 x 1 at 3, already out of stock.
class DevolucaoComItens : public DevolucaoForm {
protected:
  void SetUp() override {
    DevolucaoForm::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into devcom (cod, dat, codfor, codpedsai, valliq, blo) values (9, current_date, 7, 0, 13, 0);"
        "insert into itedevco (cod, coddevcom, codmer, qua, val) values (21, 9, 1, 2.5, 4), (22, 9, 4, 1, 3);"
        "update iteest set estest = 97.5, estatu = 97.5 where codmer = 1;"
        "update iteest set estest = 99, estatu = 99 where codmer = 4");
  }
};

TEST_F(DevolucaoComItens, ExcluirItemDevolveOsDoisEstoques) {
  Abrir([&](tcadDevCom& f) {
    ASSERT_EQ(f.sgIte->rowCount(), 2);
    int linha = -1;
    for (int l = 0; l < 2; ++l)
      if (Celula(f.sgIte, l, 2) == "1") linha = l;
    f.sgIte->setCurrentCell(linha, 3);
    f.SpeedButton1->click();
    EXPECT_EQ(Estoques(), "1:100/100 2:100/100 3:100/100 4:99/99");
    EXPECT_EQ(Texto("select valliq::float8::text from devcom where cod = 9"), "3");
    EXPECT_EQ(ItensGravados(), "4x1@3");
    EXPECT_EQ(LinhasGrade(f), "BLU/Px1,00");
    EXPECT_EQ(Celula(f.sgTot, 0, 8), "3,00");
  });
}

TEST_F(DevolucaoComItens, ExcluirDevolucaoDevolveCadaItemEmUmaTransacao) {
  Abrir([&](tcadDevCom& f) {
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    try {
      f.nav->Delete();
    } catch (const std::exception&) {
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Estoques(), "1:100/100 2:100/100 3:100/100 4:100/100");
    EXPECT_EQ(Contar("select count(*) from itedevco"), 0);
    EXPECT_EQ(Contar("select count(*) from devcom"), 0);
    EXPECT_FALSE(conexao->InTransaction());
  });
}

TEST_F(DevolucaoComItens, ExcluirDevolucaoComItemSumidoNaoMudaNada) {
  Abrir([&](tcadDevCom& f) {
    Preparar("delete from itedevco where cod = 21");
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    dialogos.EsperarMensagem("Item não encontrado", 1);
    EXPECT_ANY_THROW(f.nav->Delete());
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Estoques(), "1:97.5/97.5 2:100/100 3:100/100 4:99/99");
    EXPECT_EQ(ItensGravados(), "4x1@3");
    EXPECT_EQ(Contar("select count(*) from devcom where cod = 9"), 1);
  });
}

// Blocked and linked returns: header edit, item add and delete, and the
// return's deletion are all refused with the return's own text.
TEST_F(DevolucaoComItens, BloqueadaEVinculadaRecusamAsQuatroMudancas) {
  const struct {
    const char* sql;
    const char* texto;
  } casos[] = {{"update devcom set blo = 1", "Devolução já bloqueada, clique em Movimento>Desbloquear para liberar"},
               {"update devcom set codpedsai = 17", "Já possui vínculo com vendas"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    Preparar("update devcom set blo = 0, codpedsai = 0");
    Preparar(caso.sql);
    Abrir([&](tcadDevCom& f) {
      f.sgIte->setCurrentCell(0, 3);
      dialogos.EsperarMensagem(caso.texto, 1);
      EXPECT_ANY_THROW(f.nav->Edit());
      dialogos.EsperarMensagem(caso.texto, 1);
      f.BitBtn1->click();
      dialogos.EsperarMensagem(caso.texto, 1);
      f.SpeedButton1->click();
      dialogos.EsperarMensagem("Confirma Exclusão?", 1);
      dialogos.EsperarMensagem(caso.texto, 1);
      EXPECT_ANY_THROW(f.nav->Delete());
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(Contar("select count(*) from itedevco"), 2);
      EXPECT_EQ(Estoques(), "1:97.5/97.5 2:100/100 3:100/100 4:99/99");
      EXPECT_EQ(Contar("select count(*) from devcom where cod = 9"), 1);
    });
  }
}

TEST_F(DevolucaoComItens, RecargaOrdenaPorReferenciaSoComODireito) {
  for (const int direito : {1, 0}) {
    MudarDireito("CadPedSai.OrdIteCodBar", direito);
    Abrir([&](tcadDevCom& f) {
      EXPECT_EQ(LinhasGrade(f), direito ? "BLU/Px1,00 CAM/Px2,50" : "CAM/Px2,50 BLU/Px1,00");
      EXPECT_EQ(Celula(f.sgIte, 0, 0), direito ? "0000000022" : "0000000021");
    });
  }
}

// The printout on a layout that prints "band.name:" and the value of each
// name, to a text file.
class ImpressaoDevolucao : public DevolucaoComItens {
protected:
  void SetUp() override {
    DevolucaoComItens::SetUp();
    if (HasFatalFailure()) return;
    QFile arquivo(pasta->Arquivo("ini/ImpDevCom.ini"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(Layout());
  }
  static QByteArray Layout() {
    const std::vector<std::pair<QString, QStringList>> bandas = {
        {"pCabPag", {"Tamanhos"}},
        {"pNiv1", {"codBar", "QuaVen", "ValVen", "ValTot", "CodPad", "tamanhos"}},
        {"pFinRel", {"TOTQUA", "VALLIQ"}}};
    return LayoutPedidoTeste(bandas, QStringLiteral("devolucao.txt"));
  }
  // Prints through "Devolução de Compra"; the text written, or empty.
  QByteArray Imprimir(tcadDevCom& f, bool impresso = true) {
    gravadas.Limpar();
    if (impresso) dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f.DevolucaoCompra1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(f.Timer1->isActive());
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }
  SaidasGravadas gravadas;
};

TEST_F(ImpressaoDevolucao, ImprimirBloqueiaDesbloquearLiberaSoComODireito) {
  Abrir([&](tcadDevCom& f) {
    EXPECT_FALSE(Imprimir(f).isEmpty());
    EXPECT_EQ(Contar("select blo from devcom where cod = 9"), 1);
    EXPECT_TRUE(f.lBlo->isVisible());
    // Printed again: prints without changing it.
    EXPECT_FALSE(Imprimir(f).isEmpty());
    MudarDireito("CadDevCom.Des", 0);
    f.Desbloquear1->trigger();
    EXPECT_EQ(Contar("select blo from devcom where cod = 9"), 1);
    MudarDireito("CadDevCom.Des", 1);
    f.Desbloquear1->trigger();
    EXPECT_EQ(Contar("select blo from devcom where cod = 9"), 0);
    EXPECT_FALSE(f.lBlo->isVisible());
    f.nav->Edit();
    f.p->Cancel();
  });
}

TEST_F(ImpressaoDevolucao, VinculadaNaoImprimeNemBloqueia) {
  Preparar("update devcom set codpedsai = 17");
  Abrir([&](tcadDevCom& f) {
    dialogos.EsperarMensagem("Já possui vínculo com vendas", 1);
    EXPECT_TRUE(Imprimir(f, false).isEmpty());
    EXPECT_EQ(Contar("select blo from devcom where cod = 9"), 0);
  });
}

// ImpPedSaiAgrPad "1": two sizes of one colour on one line, a second colour
// on a line of its own; sizes 0.4 blank and 2.6 as 3.
TEST_F(ImpressaoDevolucao, TamanhosPorCorComAgrPadUm) {
  Preparar(
      "insert into itedevco (cod, coddevcom, codmer, qua, val) values (23, 9, 2, 0.4, 4), (24, 9, 3, 2.6, 4);"
      "delete from itedevco where cod = 22");
  TIni("\\ini\\config.ini").WriteString("Geral", "ImpPedSaiAgrPad", "1");
  Abrir([&](tcadDevCom& f) { CompararComDourado(Imprimir(f), "purchasing/returns/tests/dados/devolucao_por_cor.txt"); });
}

// ImpPedSaiAgrPad "0": the colours of a reference on one line.  Product 4's
// unit value 1,5750 prints 1,58; its line total is 6 x 1,5750 = 9,45, what
// the return credits, not 6 x 1,58.
TEST_F(ImpressaoDevolucao, CoresJuntasComAgrPadZero) {
  Preparar(
      "insert into itedevco (cod, coddevcom, codmer, qua, val) values (23, 9, 2, 0.4, 4), (24, 9, 3, 2.6, 4);"
      "update itedevco set qua = 6, val = 1.575 where cod = 22");
  TIni("\\ini\\config.ini").WriteString("Geral", "ImpPedSaiAgrPad", "0");
  Abrir([&](tcadDevCom& f) { CompararComDourado(Imprimir(f), "purchasing/returns/tests/dados/devolucao_cores_juntas.txt"); });
}

}  // namespace
