// test-label: db
// The purchase form opened from "Comercial > Compras", offscreen on the
// shipped schema: a purchase entered with its header and items through the
// item dialog, the header's checks and guards, the change log, the
// instalments shown, the tax panel with the invoicing module on and off.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "business/tests/banco_vendas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/ini/ini.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/editbarr.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "masterdata/taxes/movaltconimp.h"
#include "masterdata/taxes/registro.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/entry/formatos_compra.h"
#include "purchasing/entry/painel_ipi_compra.h"
#include "purchasing/registro.h"
#include "sales/documents/registro.h"
#include "sales/documents/visultcom.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "shell/tests/usuario_restrito_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class CompraForm : public BancoVendas, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tcadPedEnt"))) RegistrarComprasFormularios();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    if (!FormularioRegistrado(QStringLiteral("TMovAltConImp"))) RegistrarFormulariosImpostos();
    if (!FormularioRegistrado(QStringLiteral("TmovVisUltCom"))) RegistrarFormulariosDocumentosVenda();
    CodigoImpostoIPI = 1;
    Preparar("insert into forneced (cod, fan) values (7, 'Atacado Sul'), (8, 'Frete Rápido');"
             "insert into mercador (cod, codbar, mer, fatconuni) select g, 'R' || g, 'Produto ' || g, 0 "
             "from generate_series(1, 5) g;"
             "insert into iteest (codest, codmer, estest, estatu) select 3, g, 100, 100 from generate_series(1, 5) g;"
             "insert into imposto (cod, imp, ope, exiped) values (1, 'IPI', 'C', 1), (3, 'ICMS', 'C', 1), (4, 'PIS', 'D', 0)");
    MontarJanela();
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SairDoUsuarioRestrito();
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }
  void UsuarioSem(const QStringList& negados) {
    EntrarComoUsuarioRestrito(*conexao, negados);
  }
  QAction* Compras() const {
    for (QAction* a : janela.findChildren<QAction*>()) {
      const auto* pai = qobject_cast<QMenu*>(a->parent());
      if (a->text() == QStringLiteral("Compras") && pai && pai->title() == QStringLiteral("Co&mercial")) return a;
    }
    return nullptr;
  }
  tcadPedEnt* Abrir() {
    QAction* item = Compras();
    if (!item) return nullptr;
    item->trigger();
    QCoreApplication::processEvents();
    for (QMdiSubWindow* s : area->subWindowList())
      if (auto* f = qobject_cast<tcadPedEnt*>(s->widget())) return f;
    return nullptr;
  }
  // The item dialog answered: one column per (product, quantity), the
  // unit value typed.
  void DialogoItens(QList<std::pair<int, QString>> colunas, const QString& valor) {
    dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
      auto& d = dynamic_cast<TmovInsPro&>(w);
      EXPECT_EQ(d.TipMov, QStringLiteral("CadPedEnt"));
      EXPECT_EQ(d.lVal->text(), QStringLiteral("Vlr Compra:"));
      DigitarColunasItens(d, colunas, valor);
      return int(mrOk);
    });
  }
  void FecharDialogoItens() {
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
  // A purchase entered through the form, header and one item.
  tcadPedEnt* CompraDigitada(const QString& numNot = "NF-1") {
    tcadPedEnt* f = Abrir();
    if (!f) return nullptr;
    f->nav->Insert();
    f->p->FieldByName("CodFor")->SetAsInteger(7);
    f->p->FieldByName("NumNot")->SetAsString(numNot);
    f->p->FieldByName("NumPed")->SetAsString("P-9");
    f->p->FieldByName("ValFre")->SetAsString("5");
    f->p->FieldByName("valdes")->SetAsString("2");
    f->p->Post();
    return f;
  }

  DialogosRoteiro dialogos;
};

TEST_F(CompraForm, CompraDigitadaPeloMenuMoveOEstoqueEstimado) {
  UsuarioSem({});
  ASSERT_NE(Compras(), nullptr);
  EXPECT_TRUE(Compras()->isVisible());
  tcadPedEnt* f = CompraDigitada();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Cadastro de Compra"));
  EXPECT_EQ(f->lNomFor->text(), QStringLiteral("Atacado Sul"));
  // The supplier's and the company's names stand right beside their codes.
  const std::pair<QWidget*, QWidget*> nomes[] = {{f->eCodFor, f->lNomFor}, {f->eCodCat, f->lNomCat}};
  for (const auto& [codigo, nome] : nomes) {
    const QRect c(codigo->mapTo(f, QPoint()), codigo->size()), n(nome->mapTo(f, QPoint()), nome->size());
    EXPECT_EQ(n.center().y(), c.center().y()) << qPrintable(nome->objectName());
    EXPECT_LE(std::abs(n.left() - c.right()), 12) << qPrintable(nome->objectName());
  }
  DialogoItens({{1, "2"}, {2, "0"}, {3, "5"}}, "10,00");
  DialogoItens({{4, "1"}}, "3,3333");
  FecharDialogoItens();
  f->bIns->click();
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || qua::float8, ' ' order by cod) from itepeden"),
            QStringLiteral("1x2 3x5 4x1"));
  EXPECT_EQ(Estoques(), QStringLiteral("1:102/100 2:100/100 3:105/100 4:101/100 5:100/100"));
  EXPECT_EQ(Texto("select valbru::float8 || '/' || valfre::float8 || '/' || valdes::float8 || '/' || trim(numped) "
                  "from pedent"),
            QStringLiteral("73.33/5/2/P-9"));
  EXPECT_EQ(f->lValBru->text(), QStringLiteral("73,33"));
  EXPECT_EQ(f->lValProImp->text(), QStringLiteral("76,33"));
  EXPECT_EQ(f->lQua->text().trimmed(), QStringLiteral("8,00"));
  EXPECT_EQ(f->qIte->RecordCount(), 3);
  // The dialog's place is kept per user.
  EXPECT_EQ(f->gIte->model()->headerData(0, Qt::Horizontal).toString().isEmpty(), false);
}

TEST_F(CompraForm, AlterarEExcluirItemPelosBotoes) {
  UsuarioSem({});
  tcadPedEnt* f = CompraDigitada();
  ASSERT_NE(f, nullptr);
  DialogoItens({{1, "10"}}, "5");
  FecharDialogoItens();
  f->bIns->click();
  dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
    auto& d = dynamic_cast<TmovInsPro&>(w);
    EXPECT_TRUE(d.Alterando);
    EXPECT_EQ(d.eCodMer->text(), QStringLiteral("R1"));
    EXPECT_EQ(d.eVal->text(), QStringLiteral("5"));
    EXPECT_EQ(d.eQua->text(), QStringLiteral("10"));
    d.eQua->setText("6");
    return int(mrOk);
  });
  f->bAlt->click();
  EXPECT_EQ(Texto("select valbru::float8::text from pedent"), QStringLiteral("30"));
  EXPECT_EQ(Estoques().section(u' ', 0, 0), QStringLiteral("1:106/100"));
  dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1);
  f->bExc->click();
  EXPECT_EQ(Contar("select count(*) from itepeden"), 0);
  EXPECT_EQ(Estoques().section(u' ', 0, 0), QStringLiteral("1:100/100"));
  EXPECT_EQ(f->lValBru->text(), QStringLiteral("0,00"));
  dialogos.EsperarMensagem("Não existem itens para serem excluídos", 1);
  f->bExc->click();
}

// With the reasons required, each is asked before its transaction opens:
// the item's change (none for an edit that changes nothing logged), the
// item's deletion and the purchase's deletion; each log row keeps its own.
TEST_F(CompraForm, MotivosDosItensPedidosAntesDaTransacao) {
  UsuarioSem({});
  Executar("insert into conlog values ('ItePedEn', 'Alteração'), ('PedEnt', 'Exclusão I'), ('PedEnt', 'Exclusão')");
  tcadPedEnt* f = CompraDigitada();
  ASSERT_NE(f, nullptr);
  DialogoItens({{1, "10"}, {2, "4"}}, "5");
  FecharDialogoItens();
  f->bIns->click();
  const auto quantidade = [](const char* qua) {
    return [=](QWidget& w) {
      dynamic_cast<TmovInsPro&>(w).eQua->setText(QString::fromUtf8(qua));
      return int(mrOk);
    };
  };
  dialogos.EsperarModal("TmovInsPro", quantidade("6"))
      .EsperarValor("Digite o Motivo da Operação: Alteração.", 1, "contagem");
  f->bAlt->click();
  dialogos.EsperarModal("TmovInsPro", quantidade("6"));   // nothing logged changes: no reason
  f->bAlt->click();
  dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1)
      .EsperarValor("Digite o Motivo da Operação: Exclusão I.", 1, "item errado");
  f->bExc->click();
  dialogos.EsperarMensagem("Confirma Exclusão?", 1).EsperarValor("Digite o Motivo da Operação: Exclusão.", 1, "nota cancelada");
  f->ExcluirCompraAtual();
  EXPECT_EQ(Contar("select count(*) from pedent"), 0);
  EXPECT_EQ(Texto("select string_agg(trim(tipmov) || ':' || left(ope, 10) || ':' || mot, ',' order by cod) from log"),
            QStringLiteral("ItePedEn:Alteração:contagem,PedEnt:Exclusão I:item errado,PedEnt:Exclusão:nota cancelada"));
}

struct CasoDuplicada {
  QStringList negados;
  const char* mensagem;
  int compras;
};

TEST_F(CompraForm, NotaDoFornecedorJaLancada) {
  Preparar("insert into pedent (codfor, numnot, dat, bai) values (7, 'NF-1', current_date, 0)");
  const CasoDuplicada casos[] = {
      {{}, "Essa compra já foi lançada, verifique se está correto", 2},
      {{"CadPedEnt.InsComDup"}, "Compra já lançada", 1},
  };
  for (const CasoDuplicada& c : casos) {
    SCOPED_TRACE(c.mensagem);
    Preparar("delete from pedent where cod > (select min(cod) from pedent)");
    UsuarioSem(c.negados);
    tcadPedEnt* f = Abrir();
    ASSERT_NE(f, nullptr);
    f->nav->Insert();
    f->p->FieldByName("CodFor")->SetAsInteger(7);
    f->p->FieldByName("NumNot")->SetAsString("NF-1");
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    try {
      f->p->Post();
    } catch (const std::exception&) {
      f->p->Cancel();
    }
    EXPECT_EQ(Contar("select count(*) from pedent"), c.compras);
    delete f;
  }
  // An edited purchase is not checked.
  UsuarioSem({"CadPedEnt.InsComDup"});
  Preparar("insert into pedent (cod, codfor, numnot, dat, bai) values (50, 7, 'NF-2', current_date, 0)");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", 50));
  f->p->Edit();
  f->p->FieldByName("NumNot")->SetAsString("NF-1");
  f->p->Post();
  EXPECT_EQ(Contar("select count(*) from pedent where trim(numnot) = 'NF-1'"), 2);
}

struct CasoEdicao {
  const char* situacao;
  const char* preparo;
  QStringList negados;
  bool vEstFin;
  const char* mensagem;   // empty: the edit starts
};

TEST_F(CompraForm, GuardasDoCabecalho) {
  const CasoEdicao casos[] = {
      {"ontem sem direito", "update pedent set dat = current_date - 1", {"CadPedEnt.AltComDatAnt"}, false,
       "Data do pedido é menor que a data atual."},
      {"ontem com direito", "update pedent set dat = current_date - 1", {}, false, ""},
      {"hoje sem direito", "update pedent set dat = current_date", {"CadPedEnt.AltComDatAnt"}, false, ""},
      {"exportada", "update pedent set exportou = 1", {}, false, "Pedido já exportado"},
      {"baixada", "update pedent set bai = 1", {}, false, "Pedido já baixado"},
      {"baixada pelo financeiro", "update pedent set bai = 1", {}, true, ""},
  };
  for (const CasoEdicao& c : casos) {
    SCOPED_TRACE(c.situacao);
    Preparar("delete from pedent; insert into pedent (cod, codfor, dat, bai, exportou) values (60, 7, current_date, 0, 0)");
    Preparar(c.preparo);
    UsuarioSem(c.negados);
    tcadPedEnt* f = Abrir();
    ASSERT_NE(f, nullptr);
    f->vEstFin = c.vEstFin;
    const bool permitido = QString(c.mensagem).isEmpty();
    if (!permitido) dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    try {
      f->p->Edit();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(f->p->State() == TDataSetState::dsEdit, permitido);
    if (f->p->Editando()) f->p->Cancel();
    delete f;
  }
}

TEST_F(CompraForm, AlteracaoDoCabecalhoRegistraCadaCampo) {
  UsuarioSem({});
  Preparar("insert into pedent (cod, codfor, numnot, dat, bai, valfre) values (70, 7, 'A', current_date, 0, 1)");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", 70));
  f->p->Edit();
  f->p->FieldByName("NumNot")->SetAsString("B");
  f->p->FieldByName("ValFre")->SetAsString("9");
  f->p->Post();
  EXPECT_EQ(Texto("select string_agg(lower(trim(camalt)) || ':' || obs, ' ' order by cod) from log where tipmov = 'PedEnt'"),
            QStringLiteral("numnot:Valor Anterior = A valfre:Valor Anterior = 1"));
}

TEST_F(CompraForm, ParcelasSoDaCompraEDoFrete) {
  UsuarioSem({});
  Preparar("insert into pedent (cod, codfor, dat, bai) values (80, 7, current_date, 0);"
           "insert into parped (codped, tip, dat, val) values (80, 'C', current_date + 30, 10), "
           "(80, 'F', current_date + 60, 4), (80, 'V', current_date + 90, 99), (81, 'C', current_date, 1)");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", 80));
  EXPECT_EQ(f->tParPed->RecordCount(), 2);
  f->tParPed->First();
  EXPECT_EQ(f->tParPed->FieldByName("tipo")->AsString(), QStringLiteral("Compra"));
  f->tParPed->Next();
  EXPECT_EQ(f->tParPed->FieldByName("tipo")->AsString(), QStringLiteral("Frete"));
  EXPECT_EQ(f->lPra->text(), QStringLiteral("30/60 dias"));
}

TEST_F(CompraForm, ExcluirCompraPeloNavegador) {
  UsuarioSem({});
  tcadPedEnt* f = CompraDigitada();
  ASSERT_NE(f, nullptr);
  DialogoItens({{2, "4"}}, "1");
  FecharDialogoItens();
  f->bIns->click();
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  f->ExcluirCompraAtual();
  EXPECT_EQ(Contar("select count(*) from pedent"), 0);
  EXPECT_EQ(Estoques().section(u' ', 1, 1), QStringLiteral("2:100/100"));
}

// The tax panel: a "C" tax raises the total, a "D" one lowers it; with the
// invoicing module off the buttons do nothing.
TEST_F(CompraForm, ImpostosDoItemPeloPainel) {
  UsuarioSem({});
  (*modulos)->NotaFiscal = true;
  tcadPedEnt* f = CompraDigitada();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->pImp->isVisibleTo(f));
  DialogoItens({{1, "10"}}, "100");
  FecharDialogoItens();
  f->bIns->click();
  auto imposto = [&](int cod, const char* base, const char* ali, const char* valor, const char* mva) {
    dialogos.EsperarModal("TMovAltConImp", [=](QWidget& w) {
      auto& d = dynamic_cast<TMovAltConImp&>(w);
      EXPECT_EQ(d.Ope, QStringLiteral("InsImpIte"));
      d.eCodImp->EditCodigo()->setText(QString::number(cod));
      d.ePorBasCal->setText("100");
      d.eBasCal->setText(base);
      d.eAli->setText(ali);
      d.eValImp->setText(valor);
      d.ePorIva->setText(mva);
      return int(mrOk);
    });
  };
  imposto(3, "100,00", "18", "18,00", "40");
  dialogos.EsperarMensagem("Deseja inserir outro imposto para este produto?", 1);
  imposto(4, "1000,00", "0,2", "2,00", "0");
  dialogos.EsperarMensagem("Deseja inserir outro imposto para este produto?", 1);
  imposto(3, "1,00", "1", "1,00", "0");
  dialogos.EsperarMensagem("Já existe este imposto", 2);
  f->bInsImp->click();
  EXPECT_EQ(Texto("select string_agg(codimp || ':' || bascal::float8 || ':' || valimp::float8, ' ' order by cod) "
                  "from imppeden"),
            QStringLiteral("3:140:18 4:1000:2"));
  EXPECT_EQ(Texto("select valimp::float8::text from pedent"), QStringLiteral("16"));
  EXPECT_EQ(f->lValImp->text(), QStringLiteral("16,00"));
  EXPECT_EQ(f->qTotImp->RecordCount(), 2);
  // The "D" row goes: the total rises by its value.
  f->tImpPedEnt->Last();
  dialogos.EsperarMensagem("Confirma exclusão do Imposto", 1);
  f->bExcImp->click();
  EXPECT_EQ(Texto("select valimp::float8::text from pedent"), QStringLiteral("18"));
  // The IPI panel: 50 % of 1,000.00 at 10.
  dialogos.EsperarModal("pInsImp", [](QWidget& w) {
    auto& painel = dynamic_cast<PainelIpiCompra&>(w);
    EXPECT_EQ(painel.eBasCal->text().trimmed(), QStringLiteral("1000,00"));
    painel.ePorBasCal->setText("abc");
    EXPECT_FALSE(painel.bCon->isEnabled());
    EXPECT_TRUE(painel.eValImp->text().isEmpty());
    painel.ePorBasCal->setText("50");
    painel.eAli->setText("10");
    EXPECT_EQ(painel.eValImp->text().trimmed(), QStringLiteral("50,00"));
    return 1;
  });
  f->AlterarImposto1->trigger();
  EXPECT_EQ(Texto("select string_agg(codimp || ':' || valimp::float8, ' ' order by codimp) from imppeden"),
            QStringLiteral("1:50 3:18"));
  EXPECT_EQ(Texto("select valimp::float8::text from pedent"), QStringLiteral("68"));

  (*modulos)->NotaFiscal = false;
  f->bExcImp->click();
  f->bInsImp->click();
  f->AlterarImposto1->trigger();
  EXPECT_EQ(Contar("select count(*) from imppeden"), 2);
}

TEST_F(CompraForm, PainelDeImpostosSoComODireito) {
  UsuarioSem({"CadPedEnt.ExiImp"});
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->pImp->isVisibleTo(f));
  // Forms of later subsystems: hidden until registered.
  EXPECT_FALSE(f->ExcluirTodas1->isVisible());
  EXPECT_FALSE(f->ExibirRecados1->isVisible());
}

// "Localizar:" finds a purchase by its code; "Fornecedor" hands the
// supplier to the main window's register look-up; a new purchase gets
// today, open, and the current company.
TEST_F(CompraForm, LocalizarFornecedorENovaCompra) {
  UsuarioSem({});
  Preparar("insert into pedent (cod, codfor, dat, bai) values (91, 7, current_date, 0), (92, 8, current_date, 0)");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->eLoc->setText("92");
  f->Localizar();
  EXPECT_EQ(f->p->FieldByName("cod")->AsInteger(), 92);
  EXPECT_EQ(f->lNomFor->text(), QStringLiteral("Frete Rápido"));
  f->Fornecedor1->trigger();
  EXPECT_EQ(Pg.gAbrirQuem, QStringLiteral("forneced"));
  EXPECT_EQ(Pg.gValorProcurado, QStringLiteral("8"));
  const int categoria = CategoriaAtual;
  CategoriaAtual = 3;
  f->nav->Insert();
  CategoriaAtual = categoria;
  EXPECT_EQ(f->p->FieldByName("Dat")->AsDateTime().date(), Relogio::Agora().date());
  EXPECT_EQ(f->p->FieldByName("bai")->AsInteger(), 0);
  EXPECT_EQ(f->p->FieldByName("CodCat")->AsInteger(), 3);
  f->p->Cancel();
}

// With the invoicing module the list carries each shown tax of the item
// (one query for the purchase); without it no tax column exists.  The
// description shows only where the installation declares it.
TEST_F(CompraForm, ColunasDeImpostoEDescricaoDosItens) {
  UsuarioSem({});
  Preparar("insert into pedent (cod, codfor, dat, bai) values (80, 7, current_date, 0);"
           "insert into itepeden (cod, codped, codmer, qua, val) values (801, 80, 1, 2, 50), (802, 80, 2, 1, 10);"
           "insert into imppeden (coditepedent, codimp, ali, valimp, bascal) values (801, 3, 18, 18, 100), "
           "(801, 4, 1, 1, 100), (802, 1, 5, 0.5, 10)");
  Executar("alter table itepeden add column des character(40)");
  Executar("update itepeden set des = 'azul' where cod = 801");
  for (const bool modulo : {true, false}) {
    (*modulos)->NotaFiscal = modulo;
    GravarValorIni("\\ini\\tabelas.ini", "ItePedEn.campos", "Des", modulo ? "character(40)" : "");
    tcadPedEnt* f = Abrir();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->p->Locate("cod", 80));
    ASSERT_TRUE(f->qIte->Locate("cod", 801));
    TField* icms = f->qIte->FindField("ItemVlrImpostoICMS");
    TField* des = f->qIte->FindField("des");
    ASSERT_NE(des, nullptr);
    EXPECT_EQ(des->Visible, modulo);
    if (!modulo) {
      EXPECT_EQ(icms, nullptr);
    } else {
      ASSERT_NE(icms, nullptr);
      EXPECT_EQ(icms->AsCurrency(), Decimal(18));
      EXPECT_EQ(f->qIte->FieldByName("ItemAliImpostoICMS")->AsCurrency(), Decimal(18));
      EXPECT_TRUE(f->qIte->FieldByName("ItemVlrImpostoIPI")->IsNull());
      EXPECT_EQ(f->qIte->FindField("ItemVlrImpostoPIS"), nullptr);   // not shown in item grids
      EXPECT_EQ(des->DisplayLabel, QStringLiteral("Descrição"));
      EXPECT_EQ(des->AsString().trimmed(), QStringLiteral("azul"));
      ASSERT_TRUE(f->qIte->Locate("cod", 802));
      EXPECT_EQ(f->qIte->FieldByName("ItemVlrImpostoIPI")->AsCurrency() * Decimal(2), Decimal(1));
      EXPECT_TRUE(f->qIte->FieldByName("ItemVlrImpostoICMS")->IsNull());
    }
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The product columns' widths: the remembered ones, else the dictionary's
// size; the person's widths are kept on closing.
TEST_F(CompraForm, LargurasDasColunasDeProduto) {
  UsuarioSem({});
  GravarValorIni("\\ini\\Telas.ini", "cadPedEnt.Mer", "Mer", "12");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->objectName(), QStringLiteral("cadPedEnt"));
  EXPECT_EQ(f->qIte->FieldByName("mer")->DisplayWidth, 12);
  EXPECT_EQ(f->qIte->FieldByName("codbar")->DisplayWidth, TamanhoCampoTabela("Mercador", "codbar"));
  const int coluna = f->gIte->ColunaDoCampo("codbar");
  ASSERT_GE(coluna, 0);
  f->gIte->setColumnWidth(coluna, 20 * f->gIte->fontMetrics().averageCharWidth() + 8);
  f->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(LerValorIni("\\ini\\Telas.ini", "cadPedEnt.Mer", "CodBar"), QStringLiteral("20"));
  EXPECT_EQ(LerValorIni("\\ini\\Telas.ini", "cadPedEnt.Mer", "Mer"), QStringLiteral("12"));
}

// The instalment grid's "Excl&uir": the selected row only, refused on a
// posted purchase.
TEST_F(CompraForm, ExcluirParcelaComAsGuardas) {
  UsuarioSem({});
  Preparar("insert into pedent (cod, codfor, dat, bai) values (80, 7, current_date, 0), (81, 7, current_date, 1);"
           "insert into parped (cod, codped, tip, dat, val) values (1, 80, 'C', current_date + 30, 10), "
           "(2, 80, 'F', current_date + 60, 4), (3, 80, 'P', current_date, 7), (4, 81, 'C', current_date, 1)");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", 80));
  ASSERT_TRUE(f->tParPed->Locate("cod", 2));
  f->bExcPar->click();
  EXPECT_EQ(Texto("select string_agg(cod::text, ' ' order by cod) from parped"), QStringLiteral("1 3 4"));
  EXPECT_EQ(f->tParPed->RecordCount(), 1);
  ASSERT_TRUE(f->p->Locate("cod", 81));
  dialogos.EsperarMensagem("Pedido já baixado", 1);
  f->bExcPar->click();
  EXPECT_EQ(Contar("select count(*) from parped where codped = 81"), 1);
}

// Entering the item list while a new purchase is typed stores the header
// and starts the item entry.
TEST_F(CompraForm, EntrarNaListaDeItensDeUmaCompraNova) {
  UsuarioSem({});
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->nav->Insert();
  f->p->FieldByName("CodFor")->SetAsInteger(7);
  bool abriu = false;
  dialogos.EsperarModal("TmovInsPro", [&abriu](QWidget&) {
    abriu = true;
    return int(mrCancel);
  });
  QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(f->gIte, &entrada);
  QCoreApplication::processEvents();
  EXPECT_TRUE(abriu);
  EXPECT_EQ(Contar("select count(*) from pedent where codfor = 7"), 1);
  // Focus given back by the program does not start it again.
  QFocusEvent devolvido(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(f->gIte, &devolvido);
  QCoreApplication::processEvents();
}

// The last purchases beside the item dialog, with the right only, freed
// with the entry.
TEST_F(CompraForm, UltimasComprasAoLadoDoDialogoComODireito) {
  for (const bool direito : {true, false}) {
    UsuarioSem(direito ? QStringList{} : QStringList{"CadPedEnt.VisUltCom"});
    Preparar("delete from pedent");
    tcadPedEnt* f = CompraDigitada();
    ASSERT_NE(f, nullptr);
    bool viu = false;
    dialogos.EsperarModal("TmovInsPro", [&viu](QWidget&) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<TmovVisUltCom*>(w); j && j->isVisible()) viu = true;
      return int(mrCancel);
    });
    f->bIns->click();
    EXPECT_EQ(viu, direito);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TmovVisUltCom*>(w), nullptr);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The materials-entry plate: a known plate brings its vehicle, an unknown
// one clears it and says so.
TEST_F(CompraForm, PlacaDaEntradaDeMateriais) {
  UsuarioSem({});
  Executar("alter table pedent add column plavei character(8), add column tipvei character(10), add column codtra integer");
  Executar("create table plavei (plavei character(8), tipvei character(10), codtra integer)");
  Executar("insert into plavei values ('ABC-1234', 'Truck', 9)");
  for (const char* campo : {"PlaVei", "TipVei"}) GravarValorIni("\\ini\\tabelas.ini", "PedEnt.campos", campo, "character(8)");
  GravarValorIni("\\ini\\tabelas.ini", "PedEnt.campos", "CodTra", "integer");
  Preparar("insert into pedent (cod, codfor, dat, bai) values (80, 7, current_date, 0)");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->findChild<QWidget*>("PlaVei"), nullptr);
  ASSERT_TRUE(f->p->Locate("cod", 80));
  f->p->Edit();
  f->p->FieldByName("PlaVei")->SetAsString("ABC-1234");
  EXPECT_EQ(f->p->FieldByName("TipVei")->AsString().trimmed(), QStringLiteral("Truck"));
  EXPECT_EQ(f->p->FieldByName("CodTra")->AsInteger(), 9);
  dialogos.EsperarMensagem("A placa do veículo informada não foi encontrada", 1);
  f->p->FieldByName("PlaVei")->SetAsString("XYZ-9999");
  EXPECT_TRUE(f->p->FieldByName("TipVei")->IsNull());
  EXPECT_TRUE(f->p->FieldByName("CodTra")->IsNull());
  // F3 in the plate opens the plates' look-up; the plate chosen comes back
  // with its vehicle.
  InstalarAuxiliaresCampoPadrao();   // as the program's start installs them
  GravarValorIni("\\ini\\tabelas.ini", "tabelas", "plavei", "Placas de Veículos");
  GravarValorIni("\\ini\\tabelas.ini", "plavei.campos", "PlaVei", "character(8)");
  GravarValorIni("\\ini\\tabelas.ini", "plavei.campos", "TipVei", "character(10)");
  QString titulo;
  dialogos.EsperarModal("FinGer", [&titulo](QWidget& w) {
    titulo = w.windowTitle();
    static_cast<TFinGer&>(w).ok->click();
    return int(mrOk);
  });
  QWidget* placa = f->findChild<QWidget*>("PlaVei");
  QApplication::setActiveWindow(f->window());
  placa->setFocus();
  QTest::keyClick(placa, Qt::Key_F3);
  EXPECT_EQ(titulo, QStringLiteral("Encontrar Placas de Veículos"));
  EXPECT_EQ(f->p->FieldByName("PlaVei")->AsString().trimmed(), QStringLiteral("ABC-1234"));
  EXPECT_EQ(f->p->FieldByName("TipVei")->AsString().trimmed(), QStringLiteral("Truck"));
  f->p->Cancel();
}

struct CasoConversao {
  const char* caso;
  const char* qua;
  const char* val;
  const char* fat;
  const char* quaCom;   // nullptr: empty
  const char* esperado;   // ValTot ValUniCom FatConUniRea PerVarFatCon QuaCom ("-": empty)
};

TEST(ConversaoCompra, ColunasCalculadas) {
  const CasoConversao casos[] = {
      {"sem fator", "3", "10,1234", "0", nullptr, "30.37 10.1234 - - -"},
      {"vazia", "24", "1", "12", nullptr, "24 12 12 - 2"},
      {"zero", "24", "1", "12", "0", "24 12 12 - -"},
      {"2 de 12", "24", "1", "12", "2", "24 12 12 - 2"},
      {"3 de 8", "24", "1", "12", "3", "24 8 8 -33.3333 3"},
  };
  for (const CasoConversao& c : casos) {
    ConversaoItemCompra k;
    k.Qua = *Decimal::Ler(QString::fromUtf8(c.qua));
    k.Val = *Decimal::Ler(QString::fromUtf8(c.val));
    k.FatConUni = *Decimal::Ler(QString::fromUtf8(c.fat));
    if (c.quaCom) k.QuaComGravada = *Decimal::Ler(QString::fromUtf8(c.quaCom));
    CalcularConversaoCompra(k);
    QStringList r;
    for (const auto& v : {k.ValTot, k.ValUniCom, k.FatConUniRea, k.PerVarFatCon, k.QuaCom})
      r << (v ? v->TextoSimples() : QStringLiteral("-"));
    EXPECT_EQ(r.join(u' ').toStdString(), std::string(c.esperado)) << c.caso;
  }
  EXPECT_EQ(ValorLiquidoCompra(100, 10, 5, 2, 3), Decimal(116));
  EXPECT_EQ(FormatoCompra("8.3"), QStringLiteral("%8.3n"));
  EXPECT_EQ(FormatoExibicaoCompra("%8.3n"), QStringLiteral("#,##0.000"));
  EXPECT_EQ(LarguraFormatoCompra("%8.3n"), 8);
  EXPECT_EQ(FormatarNumeroCompra("%8.3n", Decimal(1234)), QStringLiteral("1.234,000"));
  EXPECT_EQ(PosicaoDialogoCompra("700"), 0);
  EXPECT_EQ(PosicaoDialogoCompra("-1"), 0);
  EXPECT_EQ(PosicaoDialogoCompra("320"), 320);
}
}  // namespace
