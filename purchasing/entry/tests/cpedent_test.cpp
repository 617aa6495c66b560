// test-label: db
// The purchase form opened from "Comercial > Compras", offscreen on the
// shipped schema: a purchase entered with its header and items through the
// item dialog, the header's checks and guards, the change log, the
// instalments shown, the tax panel with the invoicing module on and off.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include "business/tests/banco_vendas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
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
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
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
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }
  void UsuarioSem(const QStringList& negados) {
    SemearCatalogoPermissoes(LinhasPermissao());
    Preparar("delete from acesso where codusu = 5;"
             "insert into acesso (codusu, codcad, lib) select 5, cod, 1 from cadastro");
    for (const QString& chave : negados)
      conexao->ExecSQL("update acesso set lib = 0 where codusu = 5 and codcad in "
                       "(select cod from cadastro where lower(cad) = lower($1))",
                       {chave});
    Pg.gCodUsuario = QStringLiteral("5");
    ControlarAcesso = true;
    LiberarConsultasPermissao();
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
      d.sgQua->setRowCount(3);
      d.sgQua->setColumnCount(int(colunas.size()));
      for (int c = 0; c < colunas.size(); ++c) {
        d.sgQua->setItem(0, c, new QTableWidgetItem(QString::number(colunas[c].first)));
        d.sgQua->setItem(2, c, new QTableWidgetItem(colunas[c].second));
      }
      d.eVal->setText(valor);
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
