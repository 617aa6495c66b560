// test-label: db
// The purchase order form opened from "Comercial > Ordem de Compra",
// offscreen on the shipped schema: items through the item dialog, the grid's
// pending rule and order, the rule on orders with a purchase generated, the
// company of the session, the instalment plan, the profitability view, and
// the "Movimento" commands through their panels.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QFile>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/condicoes_pagamento.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/registro.h"
#include "masterdata/prices/registro.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/entry/xml_compra.h"
#include "purchasing/orders/cordcom.h"
#include "purchasing/orders/receber_ordem.h"
#include "purchasing/orders/tests/banco_ordens.h"
#include "purchasing/registro.h"
#include "sales/documents/registro.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "foundation/ini/ini.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "shell/tests/usuario_restrito_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

// The payment conditions: two halves at 30 and 60 days, or none when the
// person applies only the interest ("Juro (pgto em cheque)").
class CondicoesOrdemRoteiro : public TForm, public CondicoesPagamento {
public:
  explicit CondicoesOrdemRoteiro(QWidget* dono) : TForm(dono) {}
  void Preparar(const EntradaCondicoesPagamento& e) override { entrada = e, recebida = e; }
  void PrepararCondicaoPadrao() override {}
  bool MostrarModal() override {
    if (enquanto) enquanto();
    return true;
  }
  CondicaoEscolhida cdsConPag() const override {
    CondicaoEscolhida c;
    c.Por = *Decimal::LerSimples(QStringLiteral("1.5"));
    return c;
  }
  std::vector<ParcelaCondicao> Parcelas() const override {
    const Decimal metade = entrada.ValBru / Decimal(2);
    return {{entrada.DatVen.addDays(30), metade, {}, 0, {}}, {entrada.DatVen.addDays(60), metade, {}, 0, {}}};
  }
  std::vector<VendaCondicao> cdsPedSai() const override { return {}; }
  Decimal eValTotVenSel() const override { return {}; }
  bool pDesVisivel() const override { return false; }
  bool AplicarJuroEParcelas() const override { return juroEParcelas; }
  bool bExcParVisivel() const override { return false; }
  Decimal vValCreCli() const override { return {}; }
  void DefinirValorCreditoCliente(Decimal) override {}
  bool vTemCreCli() const override { return false; }
  void DefinirTemCreditoCliente(bool) override {}
  bool PainelGerarCredito(const QString&, int, const QString&, std::optional<Decimal>&) override { return false; }
  void DefinirDatRec(const QString&) override {}
  void ReceberDiretoDoCondicoesDePagamento() override {}
  QString vCodPed() const override { return {}; }
  std::vector<ParcelaTEC> cdsPar() const override { return {}; }

  EntradaCondicoesPagamento entrada;
  static inline EntradaCondicoesPagamento recebida;
  static inline bool juroEParcelas = true;
  static inline std::function<void()> enquanto;   // another workstation, while the dialog is open
};

QString CelulaOrdemTeste(const QTableWidget* g, int l, int c) {
  const QTableWidgetItem* i = g->item(l, c);
  return i ? i->text().trimmed() : QString();
}

class OrdemForm : public BancoOrdens, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoOrdens::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tCadOrdCom"))) RegistrarComprasFormularios();
    // Each test that imports gives its own importer.
    DefinirImportadorXmlOrdem({});
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    if (!FormularioRegistrado(QStringLiteral("TmovVisUltCom"))) RegistrarFormulariosDocumentosVenda();
    if (!FormularioRegistrado(QStringLiteral("TmovCusPro"))) RegistrarFormulariosPrecos();
    RegistrarFormulario(QLatin1String(ClasseCondicoesPagamento),
                        [](QWidget* dono) -> TForm* { return new CondicoesOrdemRoteiro(dono); });
    CondicoesOrdemRoteiro::juroEParcelas = true;
    CondicoesOrdemRoteiro::enquanto = {};
    Preparar("update mercador set mer = 'Zebra' where cod = 1; update mercador set mer = 'Abacate' where cod = 2");
    MontarJanela();
    CriarMenuPrincipal(janela);
    // A user holding what a fresh installation leaves off only where a test
    // says so; asking before printing and the last purchases stay off.
    UsuarioSem({"CadPedEnt.ConImpAntImp", "CadPedEnt.VisUltCom"});
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DefinirImportadorXmlOrdem({});
    CategoriaAtual = 0;
    SairDoUsuarioRestrito();
    BancoOrdens::TearDown();
  }
  void UsuarioSem(const QStringList& negados) {
    EntrarComoUsuarioRestrito(*conexao, negados);
  }
  tCadOrdCom* Abrir(int codOrdem = 30) {
    QAction* item = nullptr;
    for (QAction* a : janela.findChildren<QAction*>()) {
      const auto* pai = qobject_cast<QMenu*>(a->parent());
      if (a->text() == QStringLiteral("Ordem de Compra") && pai && pai->title() == QStringLiteral("Co&mercial")) item = a;
    }
    if (!item) return nullptr;
    item->trigger();
    QCoreApplication::processEvents();
    for (QMdiSubWindow* s : area->subWindowList())
      if (auto* f = qobject_cast<tCadOrdCom*>(s->widget())) {
        if (codOrdem > 0) f->p->Locate(QStringLiteral("cod"), codOrdem);
        return f;
      }
    for (const auto& p : dialogos.Pedidos()) ADD_FAILURE() << "aberto sem janela: " << p.titulo.toStdString() << " / " << p.texto.toStdString();
    return nullptr;
  }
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
  // The references of the grid, top to bottom.
  static QString Referencias(const tCadOrdCom& f) {
    QStringList r;
    for (int l = 0; l < f.sgIte->rowCount(); ++l) r << CelulaOrdemTeste(f.sgIte, l, 3);
    return r.join(u' ');
  }
  // "Ordens de Compra": the orders offered, then the codes ticked.
  void EscolherOrdens(QStringList* oferecidas, QList<int> marcar) {
    dialogos.EsperarModal("fGerCom", [=](QWidget& w) {
      auto* g = w.findChild<QTableWidget*>(QStringLiteral("dbOrdCom"));
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Ordens de Compra"));
      for (int l = 0; l < g->rowCount(); ++l) {
        if (oferecidas) *oferecidas << CelulaOrdemTeste(g, l, 1);
        if (marcar.contains(CelulaOrdemTeste(g, l, 1).toInt())) g->item(l, 0)->setCheckState(Qt::Checked);
      }
      return int(mrOk);
    });
  }

  PastaTeste pasta;
  DialogosRoteiro dialogos;
};

TEST_F(OrdemForm, NovaOrdemComTresTamanhos) {
  tCadOrdCom* f = Abrir(0);
  ASSERT_NE(f, nullptr);
  f->nav->Insert();
  EXPECT_EQ(f->p->FieldByName("Dat")->AsDate(), Relogio::Agora().date());
  f->p->FieldByName("CodFor")->SetAsInteger(7);
  EXPECT_EQ(f->eCli->text(), QStringLiteral("Atacado Sul Ltda"));
  DialogoItens({{3, "2"}, {4, "0"}, {5, "1,5"}, {2, "1"}}, "10,00");
  FecharDialogoItens();
  f->BitBtn1Click();
  const QString cod = Texto("select max(cod) from ordcom where cod <> 30");
  EXPECT_EQ(f->p->FieldByName("cod")->AsString(), cod);
  EXPECT_EQ(Texto("select valbru::float8 || ':' || temcom || ':' || codfor from ordcom where cod = " + cod),
            QStringLiteral("45:0:7"));
  EXPECT_EQ(Referencias(*f), QStringLiteral("R2 R3 R5"));
  EXPECT_EQ(f->sgIte->horizontalHeaderItem(6)->text(), QStringLiteral("Qtd Pendente"));
  EXPECT_EQ(CelulaOrdemTeste(f->sgTot, 0, 6), QStringLiteral("4,50"));
  EXPECT_EQ(CelulaOrdemTeste(f->sgTot, 0, 8), QStringLiteral("45,00"));
}

TEST_F(OrdemForm, PendenteZeroRecebidoOuConcluido) {
  ItemOrdem(1, 30, 1, "10", "4", "2");
  ItemOrdem(2, 30, 2, "5", "5", "2");
  ItemOrdem(3, 30, 3, "5", "1", "2", 1);
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->sgIte->rowCount(), 3);
  QStringList linhas;
  for (int l = 0; l < 3; ++l)
    linhas << CelulaOrdemTeste(f->sgIte, l, 3) + ":" + CelulaOrdemTeste(f->sgIte, l, 6) + ":" + CelulaOrdemTeste(f->sgIte, l, 8) + ":" + CelulaOrdemTeste(f->sgIte, l, 21);
  EXPECT_EQ(linhas.join(' '), QStringLiteral("R1:6,00:12,00:10,00 R2:0,00:0,00:5,00 R3:0,00:0,00:5,00"));
  EXPECT_EQ(CelulaOrdemTeste(f->sgTot, 0, 8), QStringLiteral("12,00"));
}

// With OrdIteMer and without OrdIteCodBar a new item goes by name; a
// reload is in reference order again.
TEST_F(OrdemForm, OrdemDosItensPelosDireitos) {
  ItemOrdem(1, 30, 3, "1", "0", "1");
  UsuarioSem({"CadPedEnt.OrdIteCodBar", "CadPedEnt.VisUltCom"});
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  DialogoItens({{1, "1"}, {2, "1"}}, "1");
  FecharDialogoItens();
  f->BitBtn1Click();
  EXPECT_EQ(Referencias(*f), QStringLiteral("R2 R3 R1"));   // Abacate, Produto 3, Zebra
  f->CodPedAtu = 0;
  f->dspDataChange();
  EXPECT_EQ(Referencias(*f), QStringLiteral("R1 R2 R3"));
}

TEST_F(OrdemForm, OrdemComCompraSemDireito) {
  Preparar("update ordcom set temcom = 1 where cod = 30");
  ItemOrdem(1, 30, 1, "1", "0", "1");
  UsuarioSem({"CadOrdCom.AltOrdBai"});
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->findChild<QLabel*>("lTemCom")->isVisibleTo(f));
  f->BitBtn1Click();                        // no dialog, no message
  f->SpeedButton1Click();
  EXPECT_EQ(ItensOrdem(), QStringLiteral("1:1/0"));
  dialogos.EsperarMensagem("Seu Usuário Não Possui Permissão Para Alterar Ordem de Compra Baixada", 1);
  EXPECT_ANY_THROW(f->nav->Edit());   // the application's handler shows nothing more
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Não Pode Alterar"));
}

TEST_F(OrdemForm, OrdemComCompraComDireito) {
  Preparar("update ordcom set temcom = 1 where cod = 30");
  UsuarioSem({"CadPedEnt.VisUltCom"});
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  DialogoItens({{1, "2"}}, "3");
  FecharDialogoItens();
  f->BitBtn1Click();
  EXPECT_EQ(ItensOrdem(), QStringLiteral("1:2/0"));
  f->nav->Edit();
  EXPECT_EQ(f->p->State(), TDataSetState::dsEdit);
  f->p->Cancel();
}

TEST_F(OrdemForm, EmpresaAtualFiltraEPreenche) {
  Preparar("insert into categori (cod, cat) values (2, 'Filial'), (3, 'Matriz');"
           "update ordcom set codcat = 3 where cod = 30;"
           "insert into ordcom (cod, codfor, dat, codcat, temcom, valbru) values (40, 7, current_date, 2, 0, 0)");
  CategoriaAtual = 2;
  tCadOrdCom* f = Abrir(0);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->p->Locate(QStringLiteral("cod"), 30));
  EXPECT_TRUE(f->p->Locate(QStringLiteral("cod"), 40));
  EXPECT_FALSE(f->eCodCat->isEnabled());
  f->nav->Insert();
  EXPECT_EQ(f->p->FieldByName("CodCat")->AsInteger(), 2);
  f->p->FieldByName("CodFor")->SetAsInteger(7);
  f->p->Post();
  EXPECT_EQ(Texto("select codcat from ordcom where cod = (select max(cod) from ordcom)"), QStringLiteral("2"));
}

// Deleting the order takes its items, their taxes and its own instalments
// with the header; a customer order's rows of the same code stay.
TEST_F(OrdemForm, ExcluirOrdemLevaItensEParcelas) {
  ItemOrdem(1, 30, 1, "2", "0", "5");
  ItemOrdem(2, 30, 2, "1", "0", "5");
  Preparar("insert into impordcom (coditeordcom, codimp, valimp) values (1, 1, 3);"
           "insert into parped (codped, tip, dat, val) values (30, 'K', '2027-01-10', 15), (30, 'P', '2027-01-10', 7)");
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->sgIte->rowCount(), 2);
  EXPECT_ANY_THROW(f->p->Delete());   // the rows went in the operation's own transaction
  QCoreApplication::processEvents();
  EXPECT_EQ(Contar("select count(*) from ordcom where cod = 30"), 0);
  EXPECT_EQ(Contar("select count(*) from iteordcom") + Contar("select count(*) from impordcom"), 0);
  EXPECT_EQ(Texto("select string_agg(tip, ' ') from parped"), QStringLiteral("P"));
}

TEST_F(OrdemForm, RecriarParcelas) {
  Preparar("update ordcom set valbru = 100, valfre = 10, pordes = 10, valdes = 0, dat = '2027-03-01' where cod = 30;"
           "insert into parped (codped, tip, dat, val) values (30, 'P', '2027-01-01', 7), (30, 'K', '2027-01-01', 1)");
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->bReCriParClick();
  EXPECT_EQ(CondicoesOrdemRoteiro::recebida.TipMov, QChar(u'O'));
  EXPECT_TRUE(CondicoesOrdemRoteiro::recebida.vCodPed.isEmpty());
  EXPECT_EQ(CondicoesOrdemRoteiro::recebida.ValBru.TextoSimples(), QStringLiteral("100"));   // 100 - 10% + 10
  EXPECT_EQ(Texto("select string_agg(tip || ':' || dat || ':' || val::float8, ' ' order by tip, dat) from parped"),
            QStringLiteral("K:2027-03-31:50 K:2027-04-30:50 P:2027-01-01:7"));
  EXPECT_EQ(Texto("select porjurpra::float8 from ordcom where cod = 30"), QStringLiteral("1.5"));
  EXPECT_EQ(f->lConPag->text(), QStringLiteral("30/60 dias"));
  CondicoesOrdemRoteiro::juroEParcelas = false;
  f->bReCriParClick();
  EXPECT_EQ(Texto("select string_agg(tip, ' ') from parped"), QStringLiteral("P"));
  EXPECT_EQ(f->lConPag->text(), QString());
}

// An item entered at another workstation while the dialog is open moves the
// order's net value: the plan made for the old value is refused and the
// order keeps its plan and rates.
TEST_F(OrdemForm, RecriarParcelasComValorMudadoEmOutraEstacaoRecusa) {
  Preparar("update ordcom set valbru = 100, valfre = 10, pordes = 10, valdes = 0, dat = '2027-03-01' where cod = 30;"
           "insert into parped (codped, tip, dat, val) values (30, 'K', '2027-01-01', 100)");
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  CondicoesOrdemRoteiro::enquanto = [this] { OutraConexao()->ExecSQL("update ordcom set valbru = 120 where cod = 30"); };
  dialogos.EsperarMensagem("Total das parcelas diferente do total do pedido", 1);
  f->bReCriParClick();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Não pode confirmar"));
  EXPECT_EQ(Texto("select string_agg(tip || ':' || val::float8, ' ') from parped"), QStringLiteral("K:100"));
  EXPECT_EQ(Texto("select coalesce(porjurpra::float8::text, '') from ordcom where cod = 30"), QString());
}

TEST_F(OrdemForm, LucratividadePeloCustoDaSecao) {
  Preparar("insert into secmer (cod, secmer, tip) values (1, 'Fabricados', 6), (2, 'Revenda', 1);"
           "update mercador set codsecmer = 1 where cod = 1; update mercador set codsecmer = 2 where cod = 2;"
           "update ordcom set valbru = 200 where cod = 30");
  ItemOrdem(1, 30, 1, "2", "0", "50");   // type 6: ValCusCal 10
  ItemOrdem(2, 30, 2, "3", "0", "30");   // type 1: ValCus 2
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("TODOS os dados apresentados DEVEM ser conferidos", 1);
  QString custo;
  dialogos.EsperarModal("TmovCusPro", [&](QWidget& w) {
    custo = w.findChild<QLineEdit*>("eValCus")->text().trimmed();
    return int(mrCancel);
  });
  f->LucratividadeClick();
  EXPECT_EQ(custo, QStringLiteral("26,00"));
}

TEST_F(OrdemForm, GerarCompraPelosPaineis) {
  Preparar("insert into ordcom (cod, codfor, dat, temcom, valbru, numped) values (31, 7, current_date, 0, 0, 'P-31')");
  ItemOrdem(1, 30, 1, "10", "4", "5");
  ItemOrdem(2, 31, 2, "2", "0", "1");
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  QStringList oferecidas;
  EscolherOrdens(&oferecidas, {30});
  dialogos.EsperarModal("fEnvPedSai", [&](QWidget& w) {
    auto* g = w.findChild<QTableWidget*>(QStringLiteral("tDbGridNew1"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Produtos atendidos"));
    EXPECT_EQ(g->rowCount(), 1);
    EXPECT_EQ(CelulaOrdemTeste(g, 0, 7) + "/" + CelulaOrdemTeste(g, 0, 8), QStringLiteral("6,00/6,00"));
    EXPECT_TRUE(g->isColumnHidden(0));
    // Two lots: the row copied by a double click.
    emit g->cellDoubleClicked(0, 3);
    if (g->rowCount() != 2) {
      ADD_FAILURE() << "a linha do novo lote faltou";
      return int(mrCancel);
    }
    g->item(0, 8)->setText("4");
    g->item(0, 9)->setText("L1");
    g->item(1, 8)->setText("2");
    g->item(1, 9)->setText("L2");
    g->setCurrentCell(0, 8);
    w.findChild<QPushButton*>(QStringLiteral("bSomarItem"))->click();
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lSomaItem"))->text(), QStringLiteral("6"));
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Gerar nova linha para lançar novo lote", 1);
  QString aberta;
  dialogos.EsperarModal("tcadPedEnt", [&](QWidget& w) {
    aberta = dynamic_cast<tcadPedEnt&>(w).p->FieldByName("cod")->AsString();
    return int(mrCancel);
  });
  f->GerarCompraClick();
  EXPECT_EQ(oferecidas.join(' '), QStringLiteral("30 31"));
  const QString compra = Texto("select max(cod) from pedent");
  EXPECT_EQ(aberta, compra);
  EXPECT_EQ(Texto("select string_agg(qua::float8 || ':' || trim(numlot), ' ' order by cod) from itepeden"),
            QStringLiteral("4:L1 2:L2"));
  EXPECT_EQ(ItensOrdem(30), QStringLiteral("1:10/10"));
  EXPECT_EQ(Texto("select string_agg(cod || '=' || temcom, ' ' order by cod) from ordcom"), QStringLiteral("30=1 31=0"));
  EXPECT_EQ(CelulaOrdemTeste(f->sgIte, 0, 6), QStringLiteral("0,00"));
}

TEST_F(OrdemForm, GerarCompraSemOrdemMarcadaNadaFaz) {
  ItemOrdem(1, 30, 1, "10", "0", "5");
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  EscolherOrdens(nullptr, {});
  f->GerarCompraClick();
  EXPECT_EQ(Contar("select count(*) from pedent"), 0);
}

TEST_F(OrdemForm, ConcluirPeloPainel) {
  ItemOrdem(1, 30, 1, "10", "4", "5");
  ItemOrdem(2, 30, 2, "3", "0", "5");
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  EscolherOrdens(nullptr, {30});
  dialogos.EsperarModal("fEnvPedSai", [&](QWidget& w) {
    auto* g = w.findChild<QTableWidget*>(QStringLiteral("tDbGridNew1"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Produtos a Concluir Ordem de Compra"));
    EXPECT_FALSE(g->isColumnHidden(0));
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("bZerar"))->isVisibleTo(&w));
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("bConfirmaEnt"))->text(), QStringLiteral("Concluir"));
    g->item(1, 0)->setCheckState(Qt::Checked);
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Ordem de Compra Concluida", 1);
  f->ConcluirOrdemCompraClick();
  EXPECT_EQ(Texto("select string_agg(cod || '=' || coalesce(ordenc, 0), ' ' order by cod) from iteordcom"),
            QStringLiteral("1=0 2=1"));
  EXPECT_EQ(Contar("select count(*) from log where trim(tipmov) = 'OrdCom' and codmov = 30"), 1);
  EXPECT_EQ(CelulaOrdemTeste(f->sgIte, 1, 6), QStringLiteral("0,00"));
}

TEST_F(OrdemForm, RegistroLigaAImportacaoXmlDaCompra) {
  RegistrarComprasFormularios();
  const ImportadorXmlOrdem& importador = ImportadorXmlOrdemAtual();
  ASSERT_TRUE(importador);
  EXPECT_EQ(importador.target<bool (*)(QWidget*, int)>() ? *importador.target<bool (*)(QWidget*, int)>() : nullptr,
            &ImportarXmlCompra);
}

TEST_F(OrdemForm, ImportarXml) {
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("A importação do XML não está disponível.", 1);
  f->ImportarXmlClick();
  QList<int> chamadas;
  DefinirImportadorXmlOrdem([&](QWidget*, int cod) {
    chamadas << cod;
    return true;
  });
  f->ImportarXmlClick();
  EXPECT_EQ(chamadas, QList<int>{30});
  EXPECT_EQ(Texto("select temcom from ordcom where cod = 30"), QStringLiteral("1"));
  // Already used: "Não" changes nothing and imports nothing.
  Preparar("update ordcom set temcom = 1 where cod = 30");
  dialogos.EsperarMensagem("deseja gerar novamente?", 2);
  f->ImportarXmlClick();
  EXPECT_EQ(chamadas.size(), 1);
}

// The e-mail form of the fiscal subsystem, as the report engine fills it.
class EnvioEmailFalso : public TForm {
public:
  explicit EnvioEmailFalso(QWidget* dono) : TForm(dono) {
    setObjectName(QStringLiteral("TformEnvEmailNFE"));
    for (const char* nome : {"ediAnexo", "eMesAno", "eMail"}) (new QLineEdit(this))->setObjectName(QLatin1String(nome));
  }
};

// The printout on a text-mode fixture layout \ini\OrdCom.ini: every named
// value of each band on a line "band.name:" + value.
class ImpressaoOrdem : public OrdemForm {
protected:
  void SetUp() override {
    OrdemForm::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into padmer (cod, padmer) values ('01', 'Azul');"
             "insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
             "update mercador set codbar = 'CAM', mer = 'Camisa', codtam = 'P', codpad = '01' where cod = 1;"
             "update mercador set codbar = 'CAM', mer = 'Camisa', codtam = 'M', codpad = '01' where cod = 2;"
             "update mercador set codbar = 'CAM', mer = 'Camisa', codtam = 'G', codpad = '01' where cod = 3");
    GravarLayout(false);
  }
  void GravarLayout(bool comLarguraDescricao) {
    QByteArray layout = LayoutPedidoTeste({{"pIniRel", {"Ven001", "ValPar001", "DesConPag"}},
                                           {"pCabPag", {"Tamanhos"}},
                                           {"pCabNiv1", {"secmer", "des"}},
                                           {"pNiv1", {"codBar", "Mer", "QuaVen", "ValVen", "ValTot", "tamanhos", "DesFor"}},
                                           {"pNiv2", {"Des"}},
                                           {"pFinRel", {"totqua", "valliq"}}});
    if (comLarguraDescricao)
      layout += "[Label_900]\r\nCaption=<<DES,SILABA,12,>>\r\nTop=0\r\nLeft=400\r\nParent=pNiv2\r\n\r\n";
    QFile f(PastaSistema + QStringLiteral("/ini/OrdCom.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(layout);
  }
  // "Imprimir > Orçamento" on order 30: the lines printed that start with inicio.
  QStringList Imprimir(const QString& inicio) {
    tCadOrdCom* f = Abrir();
    EXPECT_NE(f, nullptr);
    if (!f) return {};
    dialogos.EsperarMensagem("O relatório gerou o arquivo:", 1);
    f->Orcamento1->trigger();
    EXPECT_TRUE(f->Timer1->isActive());
    QStringList linhas;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto)
        for (const QString& l : QString::fromUtf8(t.bytes).split(QStringLiteral("\r\n")))
          if (l.contains(inicio)) linhas << l.mid(l.indexOf(inicio)).simplified();
    return linhas;
  }
  SaidasGravadas gravadas;
};

TEST_F(ImpressaoOrdem, TamanhosNumaLinhaPorValor) {
  ItemOrdem(1, 30, 1, "2", "0", "10");   // P
  ItemOrdem(2, 30, 2, "3", "0", "10");   // M, same value: same line
  ItemOrdem(3, 30, 3, "1", "0", "12");   // G at another value: a line of its own
  // P at 1,5750: shown 1,58, its total 6 x 1,5750 = 9,45 as the order's own
  // line, not 6 x 1,58.
  ItemOrdem(4, 30, 1, "6", "0", "1.575");
  const QStringList tamanhos = Imprimir("pNiv1.tamanhos:");
  EXPECT_EQ(tamanhos, QStringList({"pNiv1.tamanhos: 2 3", "pNiv1.tamanhos: 1", "pNiv1.tamanhos: 6"}));
  EXPECT_EQ(Imprimir("pCabPag.Tamanhos:").value(0), QStringLiteral("pCabPag.Tamanhos: P M G"));
  // Each label up to the next one printed on its line.
  const auto ate = [](const QStringList& linhas) {
    QStringList r;
    for (const QString& l : linhas) r << l.left(l.indexOf(QLatin1String("pNiv"), 1)).trimmed();
    return r;
  };
  gravadas.Limpar();
  EXPECT_EQ(ate(Imprimir("pNiv1.ValVen:")),
            QStringList({"pNiv1.ValVen: 10,00", "pNiv1.ValVen: 12,00", "pNiv1.ValVen: 1,58"}));
  gravadas.Limpar();
  EXPECT_EQ(ate(Imprimir("pNiv1.ValTot:")),
            QStringList({"pNiv1.ValTot: 50,00", "pNiv1.ValTot: 12,00", "pNiv1.ValTot: 9,45"}));
}

TEST_F(ImpressaoOrdem, APrazoOuAVistaETotais) {
  ItemOrdem(1, 30, 1, "2", "0", "10");
  // The text output drops the accents.
  EXPECT_EQ(Imprimir("pIniRel.Ven001:"), QStringList({"pIniRel.Ven001: Pgto a vista"}));
  EXPECT_EQ(Imprimir("pFinRel.valliq:").value(0), QStringLiteral("pFinRel.valliq: 20,00"));
  gravadas.Limpar();
  Preparar("insert into parped (codped, tip, dat, val) values (30, 'K', '2027-05-10', 20), (30, 'P', '2027-01-01', 9)");
  EXPECT_EQ(Imprimir("pIniRel.Ven001:"), QStringList({"pIniRel.Ven001: 10/05/2027"}));
}

// Without a "<<DES...SILABA" object the note prints whole; with one, cut
// to its width.
TEST_F(ImpressaoOrdem, NotaPelaLarguraDoLayout) {
  Preparar("insert into iteordcom (cod, codordcom, codmer, quaped, quaent, val, obs) "
           "values (1, 30, 1, 1, 0, 10, 'tecido leve de algodao')");
  EXPECT_EQ(Imprimir("pNiv2.Des:"), QStringList({"pNiv2.Des: tecido leve de algodao"}));
  gravadas.Limpar();
  GravarLayout(true);
  EXPECT_GT(Imprimir("pNiv2.Des:").size(), 1);
}

TEST_F(ImpressaoOrdem, TituloDeSecaoComNovo) {
  Preparar("insert into secmer (cod, secmer, tip) values (1, 'Camisas', 1);"
           "update mercador set codsecmer = 1;"
           "insert into iteordcom (cod, codordcom, codmer, quaped, quaent, val, obs) values "
           "(1, 30, 4, 1, 0, 0, 'LINHA VERAO'), (2, 30, 1, 2, 0, 10, '')");
  Preparar("update mercador set codbar = 'AAA', mer = 'Abertura' where cod = 4");
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Geral"), QStringLiteral("ImpPedSaiOrdSecMer"),
                 QStringLiteral("1"));
  QFile novo(PastaSistema + QStringLiteral("/Novo.txt"));
  ASSERT_TRUE(novo.open(QIODevice::WriteOnly));
  novo.close();
  const QStringList titulos = Imprimir("pCabNiv1.des:");
  ASSERT_EQ(titulos.size(), 1);
  EXPECT_TRUE(titulos[0].contains(QStringLiteral("LINHA VERAO"))) << titulos[0].toStdString();
  gravadas.Limpar();
  EXPECT_EQ(Imprimir("pNiv1.codBar:"), QStringList({"pNiv1.codBar: CAM"}));   // the title row is no item
}

TEST_F(ImpressaoOrdem, EmailParaOFornecedor) {
  RegistrarFormulario(QStringLiteral("TformEnvEmailNFE"), [](QWidget* dono) -> TForm* { return new EnvioEmailFalso(dono); });
  ItemOrdem(1, 30, 1, "2", "0", "10");
  tCadOrdCom* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->bEnvEmail->isVisibleTo(f));
  QString email, anexo;
  dialogos.EsperarModal("TformEnvEmailNFE", [&](QWidget& w) {
    email = w.findChild<QLineEdit*>("eMail")->text();
    anexo = w.findChild<QLineEdit*>("ediAnexo")->text();
    return int(mrCancel);
  });
  f->bEnvEmail->click();
  EXPECT_EQ(email, QStringLiteral("compras@atacado.test"));
  EXPECT_TRUE(anexo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) << anexo.toStdString();
  EXPECT_TRUE(QFile::exists(anexo));
}

}  // namespace
