// test-label: db
// The sales order form opened from "Comercial > Vendas", offscreen on a
// real database: the money side of a sale (the tax panel of the selected
// item, the SUFRAMA discounts, the repricing from cost, the order's
// profitability), the item grid's description lines, the tabs, the notes
// size, the header layout kept on close and the last-sales window beside
// the item dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QTabBar>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QHeaderView>
#include <QTest>
#include <QApplication>
#include <memory>
#include <stdexcept>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "business/gbd.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ini/ini.h"
#include "sales/documents/visultcom.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "masterdata/prices/registro.h"
#include "masterdata/taxes/movaltconimp.h"
#include "masterdata/taxes/registro.h"
#include "sales/documents/gervalven.h"
#include "sales/documents/registro.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/movvenven.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/modulos_teste.h"

namespace {

class VendaValoresForm : public BancoParceiros, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosEntradaItens();
    RegistrarFormulariosVenda();
    RegistrarFormulariosImpostos();
    RegistrarFormulariosDocumentosVenda();
    RegistrarFormulariosPrecos();
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    (*modulos)->Financeiro = true;
    (*modulos)->NotaFiscal = true;
    UsarGBD = false;
    Exec("insert into cidade (cod, uf) values (1, 'SP')");
    Exec("insert into cliente (cod, raz, fan, ativo, codcid) values (1, 'Ana Ltda', 'Ana', 1, 1)");
    Exec("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'C'), (4, 'PIS', 'D'), (6, 'ISS', '')");
    Exec("insert into cfo (cfo, desnotfis) values ('5102', 'Venda')");
    Exec("insert into sitopesimnac (cod, sitopesimnac) values (0, 'Tributada')");
    Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ('5102', 1, '10', 'SP', 18, 100)");
    Exec("insert into mercador (cod, codbar, mer, uni, codclafis, valven, valcus, ativo) values "
         "(1, '10', 'Parafuso', 'UN', '10', 100, 10, 1), (2, '11', 'Porca', 'UN', '10', 20, 10, 1)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, codcfo, valbru, valliq, valcom, valimp, valdes, "
         "pordesvis, bai, codcom, vencon) values (10, '2026-05-04', 1, 1, 1, '5102', 140, 140, 0, 8.35, 0, 0, 0, 0, 1)");
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, valcus, porcom) values "
         "(100, 10, 1, 1, 100, 6, 0), (101, 10, 2, 2, 20, 4, 0)");
    Exec("insert into imppedsa (cod, coditepedsai, codimp, bascal, porbascal, ali, valimp, codsittri) values "
         "(1000, 100, 1, 100, '100', 10, 10, 0), (1001, 100, 4, 100, '100', 1.65, 1.65, 1)");
    SemearCatalogoPermissoes(LinhasPermissao());
    for (const char* direito : {"CadPedSai", "CadPedSai.VisTotPed", "CadPedSai.VisImp", "CadPedSai.GerValVen",
                                "MovCusPro"})
      MudarDireito(direito, 1);
    ControlarAcesso = true;
    MontarJanela();
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modulos.reset();
    BancoParceiros::TearDown();
  }
  void MudarDireito(const QString& chave, int valor) {
    conexao->ExecSQL("update cadastro set valdef = $2 where lower(cad) = lower($1)", {chave, valor});
    LiberarConsultasPermissao();
  }
  // "Comercial > Vendas", the sale shown and its item selected.
  tcadPedSai& AbrirVenda(int item = 100) {
    QAction* vendas = janela.findChild<QAction*>("Orcamento1");
    EXPECT_NE(vendas, nullptr);
    vendas->trigger();
    tcadPedSai* f = nullptr;
    for (QMdiSubWindow* j : area->subWindowList())
      if (auto* form = qobject_cast<tcadPedSai*>(j->widget())) f = form;
    if (!f) throw std::runtime_error("Vendas não abriu");
    f->sgIte->setCurrentCell(f->LinhaDoItem(item), 4);
    return *f;
  }
  static QAction* Acao(tcadPedSai& f, const char* nome) {
    auto* a = f.findChild<QAction*>(QLatin1String(nome));
    EXPECT_NE(a, nullptr) << nome;
    return a;
  }
  // The codes of the tax rows the panel shows.
  static QString LinhasDoPainel(tcadPedSai& f) {
    QStringList r;
    if (!f.tImpVen->Active()) return "fechado";
    for (f.tImpVen->First(); !f.tImpVen->Eof(); f.tImpVen->Next())
      r << f.tImpVen->FieldByName("codimp")->AsString() + "/" + f.tImpVen->FieldByName("valimp")->AsCurrency().TextoSimples();
    return r.join(' ');
  }
  static std::function<int(QWidget&)> DefinirImposto(const char* imp, const char* ali) {
    return [imp, ali](QWidget& w) {
      auto& d = static_cast<TMovAltConImp&>(w);
      if (d.eCodImp->isEnabled()) QTest::keyClicks(d.eCodImp->EditCodigo(), imp);
      d.eAli->selectAll();
      QTest::keyClicks(d.eAli, ali);
      if (d.eCodSitTri->EditCodigo()->text().isEmpty()) QTest::keyClicks(d.eCodSitTri->EditCodigo(), "0");
      d.bCon->click();
      return d.ModalResult();
    };
  }
  QString ValImp() { return Texto("select valimp::float8::text from pedsai where cod = 10"); }

  std::unique_ptr<ModulosTeste> modulos;
};

TEST_F(VendaValoresForm, PainelDeImpostosInsereAlteraEExcluiAsLinhasDoItem) {
  tcadPedSai& f = AbrirVenda();
  ASSERT_FALSE(f.pImpVen->isHidden());
  EXPECT_TRUE(f.bInsImp->isEnabled());
  EXPECT_EQ(LinhasDoPainel(f), "1/10 4/1.65");

  // "I": the item's total and fiscal class go to the dialog; ISS 5 % added.
  dialogos.EsperarModal("MovAltConImp", [](QWidget& w) {
    auto& d = static_cast<TMovAltConImp&>(w);
    EXPECT_EQ(d.eValPro->text(), "100,00");
    EXPECT_EQ(d.eUF->text(), "SP");
    EXPECT_EQ(d.eCodClaFis->text(), "10");
    return DefinirImposto("6", "5")(w);
  });
  dialogos.EsperarMensagem("Deseja inserir outro imposto para este produto?", 2);
  f.bInsImp->click();
  EXPECT_EQ(LinhasDoPainel(f), "1/10 4/1.65 6/5");
  EXPECT_EQ(ValImp(), "8.35");   // ISS is neither charged nor deducted

  // "A" on the ICMS row: 10.00 -> 12.50 raises the sale's taxes by 2.50.
  ASSERT_TRUE(f.tImpVen->Locate("cod", 1000));
  dialogos.EsperarModal("MovAltConImp", DefinirImposto("", "12,5"));
  f.bAltImp->click();
  EXPECT_EQ(LinhasDoPainel(f), "1/12.5 4/1.65 6/5");
  EXPECT_EQ(ValImp(), "10.85");
  EXPECT_EQ(f.p->FieldByName("ValImp")->AsCurrency().TextoSimples(), "10.85");

  // "E" after the question: the PIS row goes, a deducted tax leaves the
  // sale's taxes; the ICMS row takes its value off them.
  ASSERT_TRUE(f.tImpVen->Locate("cod", 1001));
  dialogos.EsperarMensagem("Confirma exclusão do Imposto", 1);
  f.bExcImp->click();
  EXPECT_EQ(LinhasDoPainel(f), "1/12.5 6/5");
  EXPECT_EQ(ValImp(), "10.85");
  ASSERT_TRUE(f.tImpVen->Locate("cod", 1000));
  dialogos.EsperarMensagem("Confirma exclusão do Imposto", 1);
  f.bExcImp->click();
  EXPECT_EQ(LinhasDoPainel(f), "6/5");
  EXPECT_EQ(ValImp(), "-1.65");

  // The panel follows the selected item.
  f.sgIte->setCurrentCell(f.LinhaDoItem(101), 4);
  EXPECT_EQ(LinhasDoPainel(f), "");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(VendaValoresForm, PainelDeImpostosRecusaVendaBaixada) {
  Exec("update pedsai set bai = 1");
  tcadPedSai& f = AbrirVenda();
  dialogos.EsperarMensagem("Venda já baixada", 1);
  f.bInsImp->click();
  ASSERT_TRUE(f.tImpVen->Locate("cod", 1000));
  dialogos.EsperarMensagem("Venda já baixada", 1);
  f.bAltImp->click();
  dialogos.EsperarMensagem("Venda já baixada", 1);
  f.bExcImp->click();
  EXPECT_EQ(LinhasDoPainel(f), "1/10 4/1.65");
  EXPECT_EQ(ValImp(), "8.35");
}

// Another workstation posts the sale in a transaction still open when the
// tax dialog, the deletion's question or the Suframa panel closes: the
// rows and the sale's values change only once the sale, locked, is read
// unposted, so the command waits for the other workstation, then refuses
// with its heading and nothing moves.
TEST_F(VendaValoresForm, ImpostosEsperamEAVendaBaixadaEmOutraEstacaoRecusa) {
  const auto recusa = [this] { dialogos.EsperarMensagem("Venda já baixada", 1); };
  const struct {
    const char* titulo;
    std::function<void(tcadPedSai&)> comando;
  } casos[] = {
      {"Não pode inserir imposto.",
       [&](tcadPedSai& f) {
         dialogos.EsperarModal("MovAltConImp", DefinirImposto("6", "5"));
         recusa();
         f.bInsImp->click();
       }},
      {"Não pode alterar imposto.",
       [&](tcadPedSai& f) {
         ASSERT_TRUE(f.tImpVen->Locate("cod", 1000));
         dialogos.EsperarModal("MovAltConImp", DefinirImposto("", "12,5"));
         recusa();
         f.bAltImp->click();
       }},
      {"Não pode excluir imposto.",
       [&](tcadPedSai& f) {
         ASSERT_TRUE(f.tImpVen->Locate("cod", 1000));
         dialogos.EsperarMensagem("Confirma exclusão do Imposto", 1);
         recusa();
         f.bExcImp->click();
       }},
      {"Não pode Alterar",
       [&](tcadPedSai& f) {
         dialogos.EsperarModal("fImpSuf", [&f](QWidget& w) {
           f.tImpSuf->Locate("CodImp", 1);
           f.tImpSuf->Edit();
           f.tImpSuf->FieldByName("AliImp")->SetAsCurrency(Decimal(7));
           f.tImpSuf->FieldByName("ValImp")->SetAsCurrency(Decimal(9));
           f.bOkImpSuf->click();
           return static_cast<TForm&>(w).ModalResult();
         });
         recusa();
         Acao(f, "ImpostosSuframa1")->trigger();
       }},
  };
  tcadPedSai& f = AbrirVenda();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.titulo);
    Exec("update pedsai set bai = 0 where cod = 10");
    f.p->Refresh();
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->StartTransaction();
    outra->ExecSQL("update pedsai set bai = 1 where cod = 10");
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { c.comando(f); }));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, QString::fromUtf8(c.titulo));
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(Texto("select string_agg(codimp || '/' || valimp::float8, ' ' order by cod) from imppedsa "
                    "where coditepedsai = 100"),
              "1/10 4/1.65");
    EXPECT_EQ(ValImp(), "8.35");
    EXPECT_EQ(Contar("select count(*) from impsuf"), 0);
    EXPECT_EQ(Texto("select coalesce(valdes, 0)::float8 || '/' || valliq::float8 from pedsai where cod = 10"), "0/140");
  }
}

// The taxes panel follows the item a turn leaves selected: a new item shows
// its own rows, the item altered its rows made again.
TEST_F(VendaValoresForm, PainelDeImpostosSegueOItemDeCadaTurno) {
  CalcularImpostosItens = true;
  CodigoImpostoICMS = 1;
  for (const char* direito : {"CadPedSai.Alt", "CadPedSai.VenEstNeg"}) MudarDireito(direito, 1);
  for (const char* direito : {"CadPedSai.VisUltVen", "CadPedSai.AviMerRep", "CadPedSai.AviLimCre",
                              "CadPedSai.InsAceAut", "CadPedSai.SolNumTab"})
    MudarDireito(direito, 0);
  Exec("insert into mercador (cod, codbar, mer, uni, codclafis, valven, valcus, ativo) values "
       "(3, '12', 'Arruela', 'UN', '10', 5, 2, 1)");
  tcadPedSai& f = AbrirVenda();
  ASSERT_EQ(LinhasDoPainel(f), "1/10 4/1.65");
  const auto quantidade = [](const char* qua) {
    return [qua](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eQua->selectAll();
      QTest::keyClicks(d.eQua, qua);
      d.bAdi->click();
      return d.ModalResult();
    };
  };
  // "&Inserir": Arruela at 5.00, then the dialog closed.
  dialogos.EsperarModal("TmovInsPro", [&quantidade](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    d.eCodMer->setFocus();
    QTest::keyClicks(d.eCodMer, "12");
    QTest::keyClick(d.eCodMer, Qt::Key_Return);
    return quantidade("1")(w);
  });
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  f.BitBtn1->click();
  const int novo = Contar("select cod from itepedsa where codmer = 3");
  EXPECT_EQ(f.sgIte->currentRow(), f.LinhaDoItem(novo));
  EXPECT_EQ(LinhasDoPainel(f), "1/0.9");
  // "&Alterar" on Parafuso: 1 -> 2, its taxes made again.
  f.sgIte->setCurrentCell(f.LinhaDoItem(100), 4);
  EXPECT_EQ(LinhasDoPainel(f), "1/10 4/1.65");
  dialogos.EsperarModal("TmovInsPro", quantidade("2"));
  f.SpeedButton3->click();
  CalcularImpostosItens = false;
  CodigoImpostoICMS = 0;
  EXPECT_EQ(f.sgIte->currentRow(), f.LinhaDoItem(100));
  EXPECT_EQ(LinhasDoPainel(f), "1/36");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(VendaValoresForm, ImpostosSuframaViramODescontoDaVenda) {
  tcadPedSai& f = AbrirVenda();
  QAction* suframa = Acao(f, "ImpostosSuframa1");
  ASSERT_TRUE(suframa->isEnabled());
  dialogos.EsperarModal("fImpSuf", [&f](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Impostos Suframa");
    EXPECT_EQ(f.tImpSuf->RecordCount(), 3);   // the first entry lists every tax
    EXPECT_TRUE(f.tImpSuf->Locate("CodImp", 1));
    f.tImpSuf->Edit();
    f.tImpSuf->FieldByName("AliImp")->SetAsCurrency(Decimal(7));
    f.tImpSuf->FieldByName("ValImp")->SetAsCurrency(Decimal(9));
    f.bOkImpSuf->click();
    return static_cast<TForm&>(w).ModalResult();
  });
  suframa->trigger();
  EXPECT_EQ(Texto("select string_agg(codimp || ':' || alides::float8 || '/' || valdes::float8, ' ') from impsuf"),
            "1:7/9");
  EXPECT_EQ(Texto("select valdes::float8 || '/' || valliq::float8 from pedsai where cod = 10"), "9/131");
  EXPECT_EQ(f.p->FieldByName("ValLiq")->AsCurrency().TextoSimples(), "131");

  // Cancelling the next entry changes nothing.
  dialogos.EsperarModal("fImpSuf", [&f](QWidget& w) {
    EXPECT_EQ(f.tImpSuf->RecordCount(), 1);
    f.bCanImpSuf->click();
    return static_cast<TForm&>(w).ModalResult();
  });
  suframa->trigger();
  EXPECT_EQ(Contar("select count(*) from impsuf"), 1);

  Exec("update pedsai set bai = 1");
  dialogos.EsperarMensagem("Venda já baixada", 1);
  suframa->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// "Cadastro de Vendas" (NfeNew "1") has the same panels: "I" comes with
// "Tem Ipi" ticked at the item's last IPI value and asks before a second
// IPI; "Impostos Suframa" with only ICMS writes one row that becomes the
// sale's discount; a posted sale's tax row is not altered.
TEST_F(VendaValoresForm, VendaNovaImpostosIpiSuframaEVendaBaixada) {
  Exec("insert into config (con, val) values ('NfeNew', '1')");
  Exec("insert into imposto (cod, imp, ope) values (2, 'IPI', 'C')");
  Exec("insert into triipi (cod, triipi) values (0, 'Entrada')");
  Exec("insert into imppedsa (cod, coditepedsai, codimp, bascal, porbascal, ali, valimp, codsittri) values "
       "(1002, 100, 2, 100, '100', 2, 2, 0), (1003, 100, 2, 100, '100', 3, 3, 0)");
  CodigoImpostoIPI = 2;
  tcadPedSai& f = AbrirVenda();
  EXPECT_STREQ(f.metaObject()->className(), "tcadPedSaiNew");
  EXPECT_EQ(LinhasDoPainel(f), "1/10 2/2 2/3 4/1.65");
  dialogos.EsperarModal("MovAltConImp", [](QWidget& w) {
    auto& d = static_cast<TMovAltConImp&>(w);
    EXPECT_TRUE(d.cbIpi->isChecked());
    EXPECT_EQ(d.eValIpi->text(), "3,00");
    return DefinirImposto("2", "4")(w);
  });
  dialogos.EsperarMensagem("Já existe este imposto para o produto selecionado", 2);
  f.bInsImp->click();
  CodigoImpostoIPI = 0;
  EXPECT_EQ(LinhasDoPainel(f), "1/10 2/2 2/3 4/1.65");
  EXPECT_EQ(ValImp(), "8.35");

  dialogos.EsperarModal("fImpSuf", [&f](QWidget& w) {
    EXPECT_TRUE(f.tImpSuf->Locate("CodImp", 1));
    f.tImpSuf->Edit();
    f.tImpSuf->FieldByName("AliImp")->SetAsCurrency(Decimal(7));
    f.tImpSuf->FieldByName("ValImp")->SetAsCurrency(Decimal(9));
    f.bOkImpSuf->click();
    return static_cast<TForm&>(w).ModalResult();
  });
  Acao(f, "ImpostosSuframa1")->trigger();
  EXPECT_EQ(Texto("select string_agg(codimp || ':' || alides::float8 || '/' || valdes::float8, ' ') from impsuf"),
            "1:7/9");
  EXPECT_EQ(Texto("select valdes::float8 || '/' || valliq::float8 from pedsai where cod = 10"), "9/131");

  Exec("update pedsai set bai = 1");
  f.p->Refresh();
  ASSERT_TRUE(f.tImpVen->Locate("cod", 1000));
  dialogos.EsperarMensagem("Venda já baixada", 1);
  f.bAltImp->click();
  EXPECT_EQ(LinhasDoPainel(f), "1/10 2/2 2/3 4/1.65");
  EXPECT_EQ(ValImp(), "8.35");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(VendaValoresForm, QuemAcompanhaAsRequisicoesNaoVeImpostosSuframa) {
  MudarDireito("MonReqFat", 1);
  tcadPedSai& f = AbrirVenda();
  EXPECT_FALSE(Acao(f, "ImpostosSuframa1")->isVisible());
}

TEST_F(VendaValoresForm, SemNotaFiscalOPainelNaoMexeNosImpostos) {
  (*modulos)->NotaFiscal = false;
  tcadPedSai& f = AbrirVenda();
  EXPECT_FALSE(f.bInsImp->isEnabled());
  EXPECT_FALSE(f.bAltImp->isEnabled());
  EXPECT_FALSE(f.bExcImp->isEnabled());
  EXPECT_EQ(LinhasDoPainel(f), "fechado");
}

TEST_F(VendaValoresForm, ValorDeVendaPeloCustoRefazGradeETotaisSemAviso) {
  tcadPedSai& f = AbrirVenda();
  QAction* gerar = Acao(f, "GerarValorVendaCusto1");
  ASSERT_TRUE(gerar->isEnabled());
  dialogos.EsperarModal("movGerValVen", [this](QWidget& w) {
    auto& d = static_cast<tmovGerValVen&>(w);
    QTest::keyClicks(d.ePorLuc, "30");
    dialogos.EsperarMensagem("Confirma Alteração?", 1);
    d.bExe->click();
    return d.ModalResult();
  });
  gerar->trigger();
  // 30 % on each item's own cost (6.00 and 4.00).
  EXPECT_EQ(Texto("select string_agg(cod || ':' || valcus::float8 || '/' || valven::float8, ' ' order by cod) "
                  "from itepedsa"),
            "100:6/7.8 101:4/5.2");
  EXPECT_EQ(Texto("select valbru::float8 || '/' || valliq::float8 from pedsai where cod = 10"), "18.2/18.2");
  EXPECT_EQ(f.sgIte->item(f.LinhaDoItem(101), 7)->text().trimmed(), "5,20");
  EXPECT_EQ(f.sgTot->item(0, 8)->text().trimmed(), "18,20");
  for (const auto& pedido : dialogos.Pedidos()) EXPECT_NE(pedido.titulo, "Valor de Venda Errado");
  // The item taxes were made again from the rules: the ICMS row only.
  EXPECT_EQ(LinhasDoPainel(f), "1/1.4");
}

TEST_F(VendaValoresForm, LucratividadeComCustoAtualOuDeQuandoVendeu) {
  struct Caso { const char* acao; const char* custo; };
  const Caso casos[] = {{"CustoAtualdoProduto1", "30,00"}, {"CustodoProdutodeQuandoVendeu1", "14,00"}};
  tcadPedSai& f = AbrirVenda();
  ASSERT_TRUE(f.LucratividadePedido1->isEnabled());
  for (const Caso& c : casos) {
    dialogos.EsperarMensagem("Aviso importante", 1);
    QString mostrado;
    dialogos.EsperarModal("TmovCusPro", [&mostrado](QWidget& w) {
      mostrado = w.findChild<QLineEdit*>("eValCus")->text().trimmed();
      return int(mrCancel);
    });
    Acao(f, c.acao)->trigger();
    EXPECT_EQ(mostrado, c.custo) << c.acao;
  }
}

// ---- drawing, notes, layout, last sales ----

// The "Mercadoria" cell: the name, " Lote " and the batch when the item has
// one, then the description's lines, the row as tall as its three lines.
TEST_F(VendaValoresForm, DescricaoDoItemAumentaALinhaDaGrade) {
  Exec("insert into desips (coditepedsai, des) values (101, E'Rosca fina\r\nZincada')");
  Exec("update itepedsa set numlot = 'L7' where cod = 101");
  tcadPedSai& f = AbrirVenda();
  const int padrao = f.sgIte->verticalHeader()->defaultSectionSize();
  EXPECT_EQ(f.sgIte->rowHeight(f.LinhaDoItem(100)), padrao);
  EXPECT_EQ(f.sgIte->rowHeight(f.LinhaDoItem(101)), 3 * padrao);
  EXPECT_EQ(f.sgIte->item(f.LinhaDoItem(101), 4)->text(), "Porca Lote L7\rRosca fina\r\nZincada");
  EXPECT_FALSE(f.sgIte->item(f.LinhaDoItem(100), 4)->text().contains("Lote"));
}

TEST_F(VendaValoresForm, AbaAtivaEmPretoAsOutrasEmCinza) {
  tcadPedSai& f = AbrirVenda();
  f.PageControl1->addTab(new QWidget, "Outra");
  QTabBar* abas = f.PageControl1->tabBar();
  EXPECT_EQ(abas->tabTextColor(0), QColor(Qt::black));
  f.PageControl1->setCurrentIndex(1);
  EXPECT_EQ(abas->tabTextColor(0), QColor(Qt::gray));
  EXPECT_EQ(abas->tabTextColor(1), QColor(Qt::black));
}

// The active tab's caption is drawn from 2 pixels right of and below the
// tab's corner: its black ink starts there, not centred in the tab.
TEST_F(VendaValoresForm, LegendaDaAbaADoisPixelsDoCanto) {
  tcadPedSai& f = AbrirVenda();
  QTabBar* abas = f.PageControl1->tabBar();
  abas->resize(abas->sizeHint());
  const QImage imagem = abas->grab().toImage();
  const QRect aba = abas->tabRect(f.PageControl1->currentIndex());
  int esquerda = aba.right(), topo = aba.bottom();
  for (int y = aba.top(); y <= aba.bottom(); ++y)
    for (int x = aba.left(); x <= aba.right(); ++x)
      if (qGray(imagem.pixel(x, y)) < 40) {
        esquerda = std::min(esquerda, x);
        topo = std::min(topo, y);
      }
  const QFontMetrics medidas(abas->font());
  EXPECT_GE(esquerda - aba.left(), 2);
  EXPECT_LE(esquerda - aba.left(), 2 + medidas.horizontalAdvance('P') / 2);
  EXPECT_GE(topo - aba.top(), 2);
  EXPECT_LE(topo - aba.top(), 2 + medidas.ascent() - medidas.capHeight() + 1);
}

TEST_F(VendaValoresForm, ObservacaoDoTamanhoDoDicionario) {
  struct Caso { const char* declaracao; int maximo; };
  const Caso casos[] = {{"character(30)", 30}, {"text", 32767}, {"bytea", 32767}};
  for (const Caso& c : casos) {
    GravarValorIni("\\ini\\tabelas.ini", "PedSai.campos", "Obs", c.declaracao);
    tcadPedSai& f = AbrirVenda();
    EXPECT_EQ(f.eObs->maxLength(), c.maximo) << c.declaracao;
    f.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(VendaValoresForm, LayoutDoCabecalhoGravadoSoQuandoMuda) {
  {
    tcadPedSai& f = AbrirVenda();
    f.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(LerValorIni("\\ini\\telas.ini", "cadPedSai.layout", "eObs"), "");
  {
    tcadPedSai& f = AbrirVenda();
    f.eObs->setGeometry(300, 210, 250, 22);
    f.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(LerValorIni("\\ini\\telas.ini", "cadPedSai.layout", "eObs"), "300,210,250,22,sbDad");
}

TEST_F(VendaValoresForm, UltimasVendasAoLadoDoDialogoDoItemComODireito) {
  struct Caso { int direito; bool mostra; };
  for (const Caso c : {Caso{1, true}, Caso{0, false}}) {
    MudarDireito("CadPedSai.VisUltVen", c.direito);
    tcadPedSai& f = AbrirVenda();
    bool viu = false;
    dialogos.EsperarModal("TmovInsPro", [&viu](QWidget&) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<TmovVisUltCom*>(w); j && j->isVisible())
          viu = j->windowTitle() == "Últimas Vendas do item";
      return int(mrCancel);
    });
    f.BitBtn1->click();
    EXPECT_EQ(viu, c.mostra) << c.direito;
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_EQ(qobject_cast<TmovVisUltCom*>(w), nullptr);   // freed with the item entry
    f.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The item data set carries, per tax shown in item grids (ExiPed 1), the
// tax's name, rate, value and base of each item's tax row; the computed
// item fields follow the item; without the invoicing switch there are none.
TEST_F(VendaValoresForm, ItensTrazemOsImpostosExibidosPorItem) {
  Exec("update imposto set exiped = 1 where cod in (1, 4)");
  Exec("update itepedsa set valdes = 25 where cod = 100");
  {
    tcadPedSai& f = AbrirVenda();
    Consulta* itens = f.tItePed;
    ASSERT_TRUE(itens->Active());
    EXPECT_EQ(f.findChild<Consulta*>("tItePed"), itens);
    EXPECT_EQ(itens->FindField("ItemNomeImpostoISS"), nullptr);   // not shown in item grids
    ASSERT_TRUE(itens->Locate("cod", 100));
    EXPECT_EQ(itens->FieldByName("ItemNomeImpostoICMS")->AsString(), "ICMS");
    EXPECT_EQ(itens->FieldByName("ItemAliImpostoICMS")->AsCurrency().TextoSimples(), "10");
    EXPECT_EQ(itens->FieldByName("ItemVlrImpostoPIS")->AsCurrency().TextoSimples(), "1.65");
    EXPECT_EQ(itens->FieldByName("ItemBaseCalculoPIS")->AsCurrency().TextoSimples(), "100");
    EXPECT_EQ(itens->FieldByName("ValTot")->AsCurrency().TextoSimples(), "100");
    EXPECT_EQ(itens->FieldByName("ValOri")->AsCurrency().TextoSimples(), "125");
    EXPECT_EQ(itens->FieldByName("PorDes")->AsCurrency().TextoSimples(), "20");
    ASSERT_TRUE(itens->Locate("cod", 101));   // an item without tax rows
    EXPECT_TRUE(itens->FieldByName("ItemVlrImpostoICMS")->IsNull());
    EXPECT_EQ(itens->FieldByName("ValTot")->AsCurrency().TextoSimples(), "40");
    EXPECT_EQ(f.sgIte->rowCount(), 2);
    f.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  (*modulos)->NotaFiscal = false;
  tcadPedSai& f = AbrirVenda();
  EXPECT_EQ(f.tItePed->FindField("ItemNomeImpostoICMS"), nullptr);
  EXPECT_EQ(f.sgIte->rowCount(), 2);
}

// ---- "Cadastro de Vendas" (NfeNew "1"): price and cost tools ----

class VendaNovaValoresForm : public VendaValoresForm {
protected:
  void SetUp() override {
    VendaValoresForm::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into config (con, val) values ('NfeNew', '1')");
  }
  QString ItensComCusto() {
    return Texto("select string_agg(cod || ':' || valcus::float8 || '/' || valven::float8, ' ' order by cod) "
                 "from itepedsa");
  }
  // The cost dialog with the three percentages typed ("" leaves one empty),
  // then its question answered "Sim".
  void EsperarPorcentagensDoCusto(const char* porCus, const char* porLuc, const char* porValVen) {
    dialogos.EsperarModal("movGerValVen", [porCus, porLuc, porValVen](QWidget& w) {
      auto& d = static_cast<tmovGerValVen&>(w);
      QTest::keyClicks(d.ePorCus, porCus);
      QTest::keyClicks(d.ePorLuc, porLuc);
      QTest::keyClicks(d.ePorValVen, porValVen);
      d.bExe->click();
      return d.ModalResult();
    });
    dialogos.EsperarMensagem("Confirma Alteração?", 1);
  }
};

// Product 1 costs 10.00: 90 % of it is the item's cost, 50 % on that its
// price; -10 % on the price takes 20.00 to 18.00.  The taxes follow the new
// prices (ICMS 18 %, no IPI), and the sale's gross value its items.
TEST_F(VendaNovaValoresForm, ValorPeloCustoComAsTresPorcentagens) {
  struct Caso { const char *porCus, *porLuc, *porValVen, *itens, *valImp, *valBru; };
  const Caso casos[] = {
      {"90", "50", "", "100:9/13.5 101:9/13.5", "7.29", "40.5"},
      {"", "", "-10", "100:6/90 101:4/18", "22.68", "126"},
  };
  tcadPedSai& f = AbrirVenda();
  EXPECT_STREQ(f.metaObject()->className(), "tcadPedSaiNew");
  for (const Caso& c : casos) {
    Exec("update itepedsa set valcus = case cod when 100 then 6 else 4 end, valven = case cod when 100 then 100 "
         "else 20 end");
    EsperarPorcentagensDoCusto(c.porCus, c.porLuc, c.porValVen);
    Acao(f, "GerarValorVendaCusto1")->trigger();
    EXPECT_EQ(ItensComCusto(), c.itens) << c.itens;
    EXPECT_EQ(ValImp(), c.valImp) << c.itens;
    EXPECT_EQ(Texto("select valbru::float8 from pedsai where cod = 10"), c.valBru) << c.itens;
    EXPECT_EQ(Contar("select count(*) from imppedsa where codimp <> 1"), 0) << c.itens;
  }
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A failure of the item taxes keeps the items, their tax rows and the plan.
TEST_F(VendaNovaValoresForm, FalhaDosImpostosMantemItensImpostosEPlano) {
  Exec("insert into parped (codped, tip, dat, val) values (10, 'V', '2026-06-04', 70), (10, 'V', '2026-07-04', 70)");
  Exec("create function recusar_imposto_valores() returns trigger language plpgsql as "
       "$$ begin raise exception 'imposto travado'; end $$");
  Exec("create trigger recusar_imposto_valores before insert on imppedsa for each row "
       "execute function recusar_imposto_valores()");
  tcadPedSai& f = AbrirVenda();
  const QString itens = ItensComCusto();
  EsperarPorcentagensDoCusto("", "30", "");
  dialogos.EsperarMensagem("Não foi possível alterar valores", 1);
  Acao(f, "GerarValorVendaCusto1")->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(ItensComCusto(), itens);
  EXPECT_EQ(Texto("select string_agg(cod || ':' || valimp::float8, ' ' order by cod) from imppedsa"),
            "1000:10 1001:1.65");
  EXPECT_EQ(Texto("select string_agg(val::float8::text, ' ' order by dat) from parped where codped = 10"), "70 70");
  EXPECT_EQ(ValImp(), "8.35");
  EXPECT_FALSE(conexao->InTransaction());
}

// The plan of a sale with a receivable is its receivable's: the tools
// refuse as the instalment list does, before anything changes.
TEST_F(VendaNovaValoresForm, ComReceberRecusaAntesDeMudar) {
  Exec("update pedsai set conrec = 1");
  Exec("insert into parped (codped, tip, dat, val) values (10, 'V', '2026-06-04', 140)");
  tcadPedSai& f = AbrirVenda();
  const QString itens = ItensComCusto();
  EsperarPorcentagensDoCusto("", "30", "");
  dialogos.EsperarMensagem("Não pode Recriar Parcelas", 1);
  Acao(f, "GerarValorVendaCusto1")->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos().back().texto, "Venda já baixada");
  EXPECT_EQ(ItensComCusto(), itens);
  EXPECT_EQ(Contar("select count(*) from parped where codped = 10"), 1);
}

// "Aplicar Tabela de Preços": the promotion wins over the table's price;
// a table price of 0 keeps the item's price and warns; a product the table
// lacks keeps its price without a warning.  Taxes are made again only for
// the items that had them, without the sale's discount.
TEST_F(VendaNovaValoresForm, TabelaDePrecosPromocaoZeroEAusente) {
  MudarDireito("CadPedSai.AplTabPre", 1);
  MudarDireito("CadPedSai.Alt", 1);
  Exec("update pedsai set valliq = 126, pordesvis = 10");
  Exec("insert into tabpre (cod, tabpre, ativo) values (1, 'Promoção', 1), (2, 'Balcão', null)");
  Exec("insert into itetabpr (codtabpre, codmer, valven, valpro) values (1, 1, 15, 12), (1, 2, 0, 0), (2, 1, 15, 0)");
  struct Caso { const char *tabela, *mensagem, *itens; };
  const Caso casos[] = {
      {"1", "igual a 0 (zero) na tabela de preços selecionada", "100:6/12 101:4/20"},
      {"2", "A tabela de preços foi aplicada com sucesso.", "100:6/15 101:4/20"},
  };
  tcadPedSai& f = AbrirVenda();
  for (const Caso& c : casos) {
    dialogos.EsperarModal("fSolTab", [&f, &c](QWidget&) {
      EXPECT_FALSE(f.ePorRea->isVisibleTo(f.pSolTab));
      Digitar(f.eCodTabPre, c.tabela);
      f.bOkTab->click();
      return int(mrOk);
    });
    dialogos.EsperarMensagem(c.mensagem, 1);
    f.AplicarTabelaPrecos1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u) << c.tabela;
    EXPECT_EQ(ItensComCusto(), c.itens) << c.tabela;
  }
  EXPECT_EQ(Texto("select string_agg(codimp || ':' || valimp::float8, ' ' order by codimp) from imppedsa "
                  "where coditepedsai = 100"),
            "1:2.7");
  EXPECT_EQ(Contar("select count(*) from imppedsa where coditepedsai = 101"), 0);
  EXPECT_TRUE(f.ePorRea->isVisibleTo(f.pSolTab));
}

// Another workstation exports, posts or commissions the sale while the
// table is being chosen: the prices change only once the sale, locked, still
// allows it, so the items, their taxes and the plan stay, the refusal is
// told in the menu's words and no success is announced.
TEST_F(VendaNovaValoresForm, TabelaDePrecosRecusadaQuandoAVendaMudaDuranteAEscolha) {
  MudarDireito("CadPedSai.AplTabPre", 1);
  MudarDireito("CadPedSai.Alt", 1);
  Exec("insert into tabpre (cod, tabpre, ativo) values (2, 'Balcão', null)");
  Exec("insert into itetabpr (codtabpre, codmer, valven, valpro) values (2, 1, 15, 0)");
  Exec("insert into parped (codped, tip, dat, val) values (10, 'V', '2026-06-04', 140)");
  const QString impostos = Texto("select string_agg(cod || ':' || valimp::float8, ' ' order by cod) from imppedsa");
  const struct {
    const char* outra;
    const char* texto;
  } casos[] = {
      {"update pedsai set exportou = 1 where cod = 10", "Venda já foi exportada."},
      {"update pedsai set bai = 1 where cod = 10", "Venda já foi baixada."},
      {"update pedsai set codcom = 3 where cod = 10", "Venda já gerou comissão de vendedor."},
  };
  tcadPedSai& f = AbrirVenda();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.outra);
    dialogos.EsperarModal("fSolTab", [&](QWidget&) {
      Digitar(f.eCodTabPre, "2");
      OutraConexao()->ExecSQL(c.outra);
      f.bOkTab->click();
      return int(mrOk);
    });
    dialogos.EsperarMensagem(c.texto, 1);
    f.AplicarTabelaPrecos1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode Alterar");
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(ItensComCusto(), "100:6/100 101:4/20");
    EXPECT_EQ(Texto("select string_agg(cod || ':' || valimp::float8, ' ' order by cod) from imppedsa"), impostos);
    EXPECT_EQ(Contar("select count(*) from parped where codped = 10"), 1);
    Exec("update pedsai set exportou = 0, bai = 0, codcom = 0 where cod = 10");
  }
}

// An inactive table cannot be chosen: the prompt answers 2 (cancel) even
// after "&Confirmar", and nothing changes.
TEST_F(VendaNovaValoresForm, TabelaInativaNaoSeEscolhe) {
  MudarDireito("CadPedSai.AplTabPre", 1);
  MudarDireito("CadPedSai.Alt", 1);
  Exec("insert into tabpre (cod, tabpre, ativo) values (3, 'Antiga', 0)");
  Exec("insert into itetabpr (codtabpre, codmer, valven, valpro) values (3, 1, 15, 0)");
  tcadPedSai& f = AbrirVenda();
  const auto escolherTres = [&f](QWidget&) {
    Digitar(f.eCodTabPre, "3");
    f.bOkTab->click();
    return int(mrOk);
  };
  dialogos.EsperarModal("fSolTab", escolherTres);
  EXPECT_EQ(f.SolTab("Tabela de Preço"), 2);
  dialogos.EsperarModal("fSolTab", escolherTres);
  f.AplicarTabelaPrecos1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(ItensComCusto(), "100:6/100 101:4/20");
}

// At today's costs a product of a section of kind 0, 6 or 10 costs its
// computed cost: 1 x 7.00 + 2 x 10.00; at the costs of the sale 1 x 6.00 +
// 2 x 4.00.  A sale being edited is written first.
TEST_F(VendaNovaValoresForm, LucratividadePeloCustoCalculadoDaSecao) {
  Exec("insert into secmer (cod, secmer, tip) values (1, 'Fabricados', 0), (2, 'Revenda', 1)");
  Exec("update mercador set valcuscal = 7, codsecmer = case cod when 1 then 1 else 2 end");
  struct Caso { const char *acao, *custo; };
  const Caso casos[] = {{"CustoAtualdoProduto1", "27,00"}, {"CustodoProdutodeQuandoVendeu1", "14,00"}};
  tcadPedSai& f = AbrirVenda();
  for (const Caso& c : casos) {
    f.p->Edit();
    f.p->FieldByName("obs")->SetAsString(c.acao);
    dialogos.EsperarMensagem("Aviso importante", 1);
    QString mostrado;
    dialogos.EsperarModal("TmovCusPro", [&mostrado](QWidget& w) {
      mostrado = w.findChild<QLineEdit*>("eValCus")->text().trimmed();
      return int(mrCancel);
    });
    Acao(f, c.acao)->trigger();
    EXPECT_EQ(mostrado, c.custo) << c.acao;
    EXPECT_EQ(Texto("select obs from pedsai where cod = 10"), c.acao);
  }
}

// The costs of the time of sale read the sale again, and the open further
// sellers window its sellers with it.
TEST_F(VendaNovaValoresForm, LucratividadeDeQuandoVendeuReleOsVendedoresAuxiliares) {
  tcadPedSai& f = AbrirVenda();
  ASSERT_NE(f.VendedoresAuxiliares(), nullptr);
  const int antes = f.VendedoresAuxiliares()->tVenVen->RecordCount();
  Exec("insert into venven (codpedsai, codven, porcom) values (10, 1, 2)");
  dialogos.EsperarMensagem("Aviso importante", 1);
  dialogos.EsperarModal("TmovCusPro", [](QWidget&) { return int(mrCancel); });
  Acao(f, "CustodoProdutodeQuandoVendeu1")->trigger();
  EXPECT_EQ(f.VendedoresAuxiliares()->tVenVen->RecordCount(), antes + 1);
}

}  // namespace
