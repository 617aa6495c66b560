// test-label: db
// Items entered on "Cadastro de Vendas" through the item dialog, offscreen
// on a real database: a short stock fails only the turn and is told, goods
// of the factory skip the stock check, a dialog with several sizes on a
// company without sizes switches sizes on and writes nothing, and the plan
// follows the new value after the entry.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/tests/condicoes_pagamento_falsas.h"
#include "sales/order/tests/form_venda_teste.h"
#include "foundation/ui/registro.h"
#include "business/condicoes_pagamento.h"
#include "business/sql_meu.h"

namespace {

class ItensVendaNovaForm : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    CalcularImpostosItens = false;
    UsarDevolucaoAutomatica = false;
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven, valcus, ativo) values "
         "(7, '200', 'Meia', 'UN', 10, 6, 1), (8, '300', 'Cinto', 'UN', 5, 2, 1)");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 3, 3), (3, 8, 50, 50)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, "
         "vencon) values (10, '2026-05-04', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1)");
    MudarDireito("CadPedSai.VisTotPed", 1);
    MudarDireito("CadPedSai.VisVenOutVen", 1);
    MudarDireito("CadPedSai.Alt", 1);
    MudarDireito("CadPedSai.AviMerRep", 0);
    MudarDireito("CadPedSai.AviLimCre", 0);
    MudarDireito("CadPedSai.VisUltVen", 0);
    MudarDireito("CadPedSai.InsAceAut", 0);
    ControlarAcesso = true;
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CategoriaAtual = 0;
    FormVendaTeste::TearDown();
  }
  std::unique_ptr<tcadPedSaiNew> Abrir() {
    auto f = std::make_unique<tcadPedSaiNew>();
    f->p->Locate("cod", 10);
    f->dspDataChange();
    return f;
  }
  void EsperarItem(const QString& referencia, const QString& quantidade) {
    dialogos.EsperarModal("TmovInsPro", [referencia, quantidade](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, referencia);
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      Digitar(d.eQua, quantidade);
      d.bAdi->click();
      return d.ModalResult();
    });
  }
  void EsperarFim() {
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
  // One turn of the dialog at a price of its own.
  void EsperarItemAoPreco(const QString& referencia, const QString& quantidade, const QString& preco) {
    dialogos.EsperarModal("TmovInsPro", [referencia, quantidade, preco](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, referencia);
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      Digitar(d.eQua, quantidade);
      d.eVal->setText(preco);
      d.bAdi->click();
      return d.ModalResult();
    });
  }
  QString ItensComPreco() {
    return Texto("select coalesce(string_agg(codmer || 'x' || quaven::float8 || '@' || valven::float8, ' ' "
                 "order by cod), '') from itepedsa");
  }
  QString Itens() {
    return Texto("select coalesce(string_agg(codmer || 'x' || quaven::float8, ' ' order by cod), '') from itepedsa");
  }
  QString Estoques() {
    return Texto("select string_agg(codmer || ':' || estest::float8, ' ' order by codmer) from iteest");
  }
  // An ICMS rule of São Paulo, a customer of Campinas, both products of
  // fiscal class 10, the sale's CFOP 5102; no stock check.
  void IcmsDeSaoPauloParaClienteDeCampinas() {
    (*modulos)->NotaFiscal = true;
    CalcularImpostosItens = true;
    CodigoImpostoICMS = 1;
    MudarDireito("CadPedSai.VenEstNeg", 1);
    Exec("insert into imposto (cod, imp, ope, exiped) values (1, 'ICMS', 'C', 1)");
    Exec("insert into cfo (cfo, codcatcfo, desipi, despis, descof, codtriicm) values ('5102', 1, 1, 1, 1, null)");
    Exec("insert into conimp (codcfo, codimp, codclafis, coduf, codtipclifat, ali, alides, pordif, porval, poriva) "
         "values ('5102', 1, '10', 'SP', null, 18, 0, 0, 100, 0)");
    Exec("insert into cidade (cod, cid, uf) values (1, 'Campinas', 'SP')");
    Exec("update cliente set codcid = 1 where cod = 1");
    Exec("update mercador set codclafis = '10' where cod in (7, 8)");
    Exec("update pedsai set codcfo = '5102'");
  }
  void Opcao(const char* chave, const char* valor) {
    TIni("\\ini\\config.ini").WriteString("Instalacao." + QString::number(EmpresaAtual), chave, valor);
  }
  // One entry of those items (reference, quantity) for the customer of
  // Campinas under São Paulo's ICMS rule.
  void EntradaComIcmsDeSaoPaulo(std::initializer_list<std::pair<const char*, const char*>> itens) {
    IcmsDeSaoPauloParaClienteDeCampinas();
    auto f = Abrir();
    for (const auto& [referencia, quantidade] : itens) EsperarItem(referencia, quantidade);
    EsperarFim();
    f->BitBtn1->click();
    CalcularImpostosItens = false;
    CodigoImpostoICMS = 0;
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
};

TEST_F(ItensVendaNovaForm, EstoqueCurtoFalhaOTurnoEAvisa) {
  MudarDireito("CadPedSai.VenEstNeg", 0);
  auto f = Abrir();
  EsperarItem("200", "4");
  dialogos.EsperarMensagem("Estoque Insuficiente", 1);
  dialogos.EsperarMensagem("Erro ao inserir item", 1);
  // The dialog comes back after the failed turn.
  EsperarItem("300", "2");
  EsperarFim();
  f->BitBtn1->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos()[1].texto, "O estoque atual desse produto é: 3,00, não é possível fazer a venda");
  EXPECT_EQ(dialogos.Pedidos()[2].texto, dialogos.Pedidos()[1].texto);
  EXPECT_EQ(Itens(), "8x2");
  EXPECT_EQ(Estoques(), "7:3 8:48");
}

TEST_F(ItensVendaNovaForm, VenEstNegOuMercadoriaDaFabricaPassamSemEstoque) {
  Exec("alter table pedsai add column parent integer");
  CategoriaAtual = 1;
  const struct {
    int venEstNeg;
    const char* perguntarOrigem;
    int origem;   // ParEnt of the sale
  } casos[] = {{1, "0", 0}, {0, "1", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.venEstNeg) + "/" + c.perguntarOrigem);
    Exec("delete from itepedsa");
    Exec("update iteest set estest = 3 where codmer = 7");
    conexao->ExecSQL("update pedsai set parent = $1, valbru = 0, valliq = 0", {c.origem});
    MudarDireito("CadPedSai.VenEstNeg", c.venEstNeg);
    Opcao("PerguntarOrigemProdutos", c.perguntarOrigem);
    auto f = Abrir();
    EsperarItem("200", "4");
    EsperarFim();
    f->BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Itens(), "7x4");
    EXPECT_EQ(Estoques(), "7:-1 8:50");
  }
}

TEST_F(ItensVendaNovaForm, VariosTamanhosSemTamanhosLigaOsTamanhos) {
  (*modulos)->CadMer_Tamanho = false;
  auto f = Abrir();
  // The dialog came back with two size columns though the company has no
  // sizes: the product's variants 7 and 8.
  dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    d.eCodMer->setFocus();
    QTest::keyClicks(d.eCodMer, "200");
    QTest::keyClick(d.eCodMer, Qt::Key_Return);
    d.pTam->setEnabled(false);
    d.pQuaTam->setEnabled(false);
    d.sgQua->setColumnCount(2);
    d.sgQua->setRowCount(3);
    const char* valores[2][3] = {{"7", "", "1"}, {"8", "", "1"}};
    for (int c = 0; c < 2; ++c)
      for (int l = 0; l < 3; ++l) d.sgQua->setItem(l, c, new QTableWidgetItem(valores[c][l]));
    d.eVal->setText("10,00");
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Erro ao inserir item", 1);
  EsperarFim();
  f->BitBtn1->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos()[1].texto,
            "Sua empresa usa tamanhos nos produtos e o sistema não estava pronto para isso, essa alteração já foi "
            "feita, favor lançar o item novamente.");
  EXPECT_EQ(Itens(), "");
  EXPECT_TRUE(RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho);
  EXPECT_EQ(TIni("\\ini\\config.ini").ReadString("Instalacao." + QString::number(EmpresaAtual), "CadMer_Tamanho"),
            "1");
}

// "Aplicar" of the instalment panel: a down payment due today and the
// rest in monthly instalments, the remainder on the first.
TEST_F(ItensVendaNovaForm, AplicarParcelasAMao) {
  MudarDireito("CadPedSai.VisConPag", 1);
  Relogio::DefinirAgora([] { return QDateTime(QDate(2025, 1, 15), QTime(9, 0)); });
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values (1, 10, 7, 10, 10, 0, 0)");
  Exec("update pedsai set valbru = 100, valliq = 100");
  const struct {
    const char* entrada;
    const char* parcelas;
    const char* plano;
  } casos[] = {
      {"", "3", "15/02 33.34, 15/03 33.33, 15/04 33.33"},
      {"10", "2", "15/01 10, 15/02 45, 15/03 45"},
      {"10", "0", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.entrada) + "/" + c.parcelas);
    Exec("delete from parped");
    auto f = Abrir();
    f->eValEnt->setText(c.entrada);
    f->eNumPar->setText(c.parcelas);
    f->Button1->click();
    EXPECT_EQ(Texto("select coalesce(string_agg(to_char(dat, 'DD/MM') || ' ' || val::float8, ', ' order by dat, cod), "
                    "'') from parped where codped = 10 and tip = 'V'"),
              c.plano);
  }
  Relogio::DefinirAgora({});
}

// A new sale through its window: a price of 0 is refused and, with the
// entry cancelled, no header was written; with GBD mode on the entry writes
// nothing either.
TEST_F(ItensVendaNovaForm, NovaVendaSemItemNaoDeixaCabecalho) {
  Exec("insert into vendedor (cod, ven) values (1, 'Beto')");
  UsaCreditoCliente = false;
  for (const char* d : {"CadPedSai.SolNumTab", "CadPedSai.IniInsPro", "CadPedSai.AviCliDev", "CadPedSai.SolConPag",
                        "CadPedSai.Rom"})
    MudarDireito(d, 0);
  for (const bool gbd : {false, true}) {
    SCOPED_TRACE(gbd);
    auto f = Abrir();
    dialogos.EsperarModal("fInsPed", [&f, gbd](QWidget&) {
      Digitar(f->eCodCli_n1, "1");
      f->Timer1Timer();
      f->BitBtn->click();
      return int(mrOk);
    });
    dialogos.EsperarModal("TmovInsPro", [gbd](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, "200");
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      if (!gbd) {
        d.eVal->setText("0,00");
        return int(mrOk);
      }
      Digitar(d.eQua, "1");
      d.bAdi->click();
      // The database manager takes over once the item is confirmed.
      UsarGBD = true;
      return d.ModalResult();
    });
    if (!gbd) {
      dialogos.EsperarMensagem("Produto com valor menor ou igual a zero", 1);
      EsperarFim();
    } else {
      dialogos.EsperarMensagem("Erro ao inserir item", 1);
    }
    try {
      f->nav->Insert();
    } catch (const tMeuErro&) {
    }
    f->Timer1Timer();
    UsarGBD = false;
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
    EXPECT_EQ(Itens(), "");
  }
}

// Items entered on a sale with a plan: the plan is made again from its terms
// at the new net value.
TEST_F(ItensVendaNovaForm, EntradaDeItensRefazOPlano) {
  RegistrarFormulario(ClasseCondicoesPagamento, [](QWidget* dono) -> TForm* { return new TmovConPagFalsoVenda(dono); });
  (*modulos)->Financeiro = true;
  UsaCreditoCliente = false;
  MudarDireito("CadPedSai.VisConPag", 1);
  MudarDireito("CadPedSai.VenEstNeg", 1);
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values (100, 10, 7, 10, 10, 0, 0)");
  Exec("update pedsai set valbru = 100, valliq = 100");
  Exec("insert into parped (codped, tip, dat, val, codcat) values (10, 'V', '2026-06-03', 100, 1)");
  auto f = Abrir();
  EXPECT_EQ(f->lConPag->text(), "30 dias");
  EsperarItem("300", "2");
  EsperarFim();
  f->BitBtn1->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(to_char(dat, 'DD/MM') || ' ' || val::float8, ', ' order by dat, cod) "
                  "from parped where codped = 10 and tip = 'V'"),
            "03/06 55, 03/07 55");
}

// The payment-conditions dialog of a tour-guide ticket: every sale of the
// ticket without a receivable, each with its own value in the list, and
// one condition of two instalments of 100.00 for the whole.
class CondicoesFichaGuiaFalsas : public TmovConPagFalsoVenda {
public:
  using TmovConPagFalsoVenda::TmovConPagFalsoVenda;
  CondicaoEscolhida cdsConPag() const override {
    CondicaoEscolhida c;
    c.ValTot = c.ValLiq = entrada.ValBru;
    return c;
  }
  std::vector<ParcelaCondicao> Parcelas() const override {
    return {{QDate(2026, 6, 1), Decimal(100), {}, 1, {}}, {QDate(2026, 7, 1), Decimal(100), {}, 1, {}}};
  }
  std::vector<VendaCondicao> cdsPedSai() const override {
    std::vector<VendaCondicao> v;
    for (const QString& c : entrada.vCodPed.split(u',')) {
      const ResultadoPg r = ExecutarMeu(QStringLiteral("select valliq from pedsai where cod = $1"), {c.toInt()});
      v.push_back({true, c.toInt(), DecimalEm(r, 0, 0)});
    }
    return v;
  }
  Decimal eValTotVenSel() const override {
    Decimal total;
    for (const VendaCondicao& v : cdsPedSai()) total += v.ValLiq;
    return total;
  }
};

// The sales of one ticket share the plan by their values: 100, 50 and 50
// under two instalments of 100 give 50+50, 25+25 and 25+25; the ticket's
// exported sale and the one already received keep their plans.
TEST_F(ItensVendaNovaForm, FichaDoGuiaDivideOPlanoEntreAsVendas) {
  RegistrarFormulario(ClasseCondicoesPagamento, [](QWidget* dono) -> TForm* { return new CondicoesFichaGuiaFalsas(dono); });
  (*modulos)->Financeiro = true;
  UsaCreditoCliente = false;
  MudarDireito("CadPedSai.VisConPag", 1);
  MudarDireito("CadPedSai.SolConPag", 1);
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values (100, 10, 7, 10, 10, 0, 0)");
  Exec("update pedsai set valbru = 100, valliq = 100, numficgui = 'G7' where cod = 10");
  Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, numficgui, conrec, exportou, vencon) values "
       "(11, '2026-05-04', 1, 1, 1, 50, 50, 'G7', 0, 0, 1), (12, '2026-05-04', 1, 1, 1, 50, 50, 'G7', null, 0, 1), "
       "(13, '2026-05-04', 1, 1, 1, 70, 70, 'G7', 0, 1, 1), (14, '2026-05-04', 1, 1, 1, 90, 90, 'G7', 1, 0, 1)");
  Exec("insert into parped (codped, tip, dat, val, codcat) values (13, 'V', '2026-06-03', 70, 1), "
       "(14, 'V', '2026-06-03', 90, 1)");
  auto f = Abrir();
  f->eValEntEnter();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(codped || ':' || to_char(dat, 'DD/MM') || '=' || val::float8, ' ' "
                  "order by codped, dat) from parped where tip = 'V'"),
            "10:01/06=50 10:01/07=50 11:01/06=25 11:01/07=25 12:01/06=25 12:01/07=25 13:03/06=70 14:03/06=90");
}

// With the right SolNumTab an existing sale asks its price table first:
// the item dialog prices from it and the choice is remembered; cancelling
// the table ends the entry.
TEST_F(ItensVendaNovaForm, TabelaDePrecoPerguntadaNaVendaExistente) {
  MudarDireito("CadPedSai.SolNumTab", 1);
  Exec("insert into tabpre (cod, tabpre, ativo) values (2, 'Atacado', 1)");
  for (const bool confirmar : {false, true}) {
    SCOPED_TRACE(confirmar);
    auto f = Abrir();
    dialogos.EsperarModal("fSolTab", [&f, confirmar](QWidget&) {
      Digitar(f->eCodTabPre, "2");
      if (!confirmar) return int(mrCancel);
      f->bOkTab->click();
      return int(mrOk);
    });
    QString tabela;
    if (confirmar)
      dialogos.EsperarModal("TmovInsPro", [&tabela](QWidget& w) {
        tabela = static_cast<TmovInsPro&>(w).NumTab;
        return int(mrCancel);
      });
    f->BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(tabela, confirmar ? "2" : "");
    EXPECT_EQ(TIni("\\ini\\config.ini").ReadString("FinMer." + Pg.gCodUsuario, "CodTabPre"), confirmar ? "2" : "");
  }
}

// The item's taxes follow the state of the customer's city: an ICMS rule of
// São Paulo applies to a customer of Campinas.
TEST_F(ItensVendaNovaForm, ImpostosDoItemPeloEstadoDoCliente) {
  EntradaComIcmsDeSaoPaulo({{"300", "2"}});
  EXPECT_EQ(Texto("select coalesce(string_agg(codimp || ':' || bascal::float8 || '/' || ali::float8 || '/' || "
                  "valimp::float8, ' '), '') from imppedsa"),
            "1:10/18/1.8");
  EXPECT_EQ(Texto("select valimp::float8::text from pedsai where cod = 10"), "1.8");
}

// Every turn of one entry takes the customer's state: the second item has
// its ICMS row as the first.
TEST_F(ItensVendaNovaForm, ImpostosPeloEstadoDoClienteEmCadaTurno) {
  EntradaComIcmsDeSaoPaulo({{"300", "2"}, {"200", "1"}});
  EXPECT_EQ(Texto("select string_agg(i.codmer || ':' || p.codimp || '/' || p.valimp::float8, ' ' order by i.codmer) "
                  "from imppedsa p join itepedsa i on i.cod = p.coditepedsai"),
            "7:1/1.8 8:1/1.8");
  EXPECT_EQ(Texto("select valimp::float8::text from pedsai where cod = 10"), "3.6");
}

// The customer's data shown stay as the entry read them while its items go
// in, and the next entry reads them again: a name changed meanwhile at
// another workstation shows then.
TEST_F(ItensVendaNovaForm, DadosDoClienteRelidosEmCadaEntrada) {
  auto f = Abrir();
  const struct {
    const char* fantasia;
    const char* esperado;
  } entradas[] = {{nullptr, "Ana"}, {"Ana Nova", "Ana Nova"}, {"", "Ana Ltda"}};
  for (const auto& e : entradas) {
    SCOPED_TRACE(e.esperado);
    if (e.fantasia) conexao->ExecSQL("update cliente set fan = $1 where cod = 1", {QString::fromUtf8(e.fantasia)});
    EsperarItem("300", "1");
    EsperarItem("300", "1");
    EsperarFim();
    f->BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(f->eCli->text(), QString::fromUtf8(e.esperado));
    EXPECT_EQ(f->p->FieldByName("Cli")->AsString(), QString::fromUtf8(e.esperado));
  }
  EXPECT_EQ(Itens(), "8x6");
}

// "Excluir" of the item panel: a posted sale asks first and then refuses,
// keeping the item; otherwise the last item goes and the gross value is 0.
TEST_F(ItensVendaNovaForm, ExcluirItemPerguntaERecusaVendaBaixada) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values (100, 10, 8, 2, 5, 0, 0)");
  Exec("update iteest set estest = 48 where codmer = 8");
  for (const int bai : {1, 0}) {
    SCOPED_TRACE(bai);
    conexao->ExecSQL("update pedsai set valbru = 10, valliq = 10, bai = $1", {bai});
    auto f = Abrir();
    f->sgIte->setCurrentCell(0, 4);
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1);
    if (bai == 1) dialogos.EsperarMensagem("Venda já baixada, estorne a venda para poder alterar", 1);
    f->SpeedButton1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Itens(), bai == 1 ? "8x2" : "");
    EXPECT_EQ(Texto("select valbru::float8::text from pedsai where cod = 10"), bai == 1 ? "10" : "0");
    EXPECT_EQ(Estoques(), bai == 1 ? "7:3 8:48" : "7:3 8:50");
  }
}

// An item altered through the dialog: stock and totals follow, and the plan
// is made again at the new value without offering the customer's credit.
TEST_F(ItensVendaNovaForm, AlterarItemRefazOPlanoSemOferecerCredito) {
  RegistrarFormulario(ClasseCondicoesPagamento, [](QWidget* dono) -> TForm* { return new TmovConPagFalsoVenda(dono); });
  (*modulos)->Financeiro = true;
  UsaCreditoCliente = true;
  MudarDireito("CadPedSai.VisConPag", 1);
  MudarDireito("CadPedSai.VenEstNeg", 1);
  Exec("insert into salcrecli (codcli, sal) values (1, 50)");
  Exec("insert into itepedsa (cod, codped, codmer, quaven, quaent, valven, valdes, valcus, porcom, aliicm, "
       "coditepedsai) values (100, 10, 7, 10, 10, 10, 0, 6, 0, 0, 0)");
  Exec("update pedsai set valbru = 100, valliq = 100");
  Exec("insert into parped (codped, tip, dat, val, codcat) values (10, 'V', '2026-06-03', 100, 1)");
  auto f = Abrir();
  f->sgIte->setCurrentCell(0, 4);
  dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    Digitar(d.eQua, "12");
    d.bAdi->click();
    return d.ModalResult();
  });
  f->SpeedButton3->click();
  UsaCreditoCliente = false;
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Itens(), "7x12");
  // 3 in stock, 10 back and 12 out.
  EXPECT_EQ(Estoques(), "7:1 8:50");
  EXPECT_EQ(Texto("select valliq::float8::text from pedsai where cod = 10"), "120");
  EXPECT_EQ(Texto("select string_agg(to_char(dat, 'DD/MM') || ' ' || val::float8, ', ' order by dat, cod) "
                  "from parped where codped = 10 and tip = 'V'"),
            "03/06 60, 03/07 60");
}

// A product with three sizes given 2, 0 and 1: the size left at 0 writes
// nothing, the other two make one item each.
TEST_F(ItensVendaNovaForm, TresTamanhosComUmZeradoEscrevemDoisItens) {
  (*modulos)->CadMer_Tamanho = true;
  MudarDireito("CadPedSai.VenEstNeg", 1);
  Exec("insert into mercador (cod, codbar, mer, uni, valven, valcus, ativo) values (9, '400', 'Meia G', 'UN', 10, 6, 1)");
  auto f = Abrir();
  dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    d.eCodMer->setFocus();
    QTest::keyClicks(d.eCodMer, "200");
    QTest::keyClick(d.eCodMer, Qt::Key_Return);
    d.pTam->setEnabled(true);
    d.sgQua->setColumnCount(3);
    d.sgQua->setRowCount(3);
    const char* valores[3][3] = {{"7", "P", "2"}, {"8", "M", "0"}, {"9", "G", "1"}};
    for (int c = 0; c < 3; ++c)
      for (int l = 0; l < 3; ++l) d.sgQua->setItem(l, c, new QTableWidgetItem(valores[c][l]));
    d.eVal->setText("10,00");
    return int(mrOk);
  });
  EsperarFim();
  f->BitBtn1->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(ItensComPreco(), "7x2@10 9x1@10");
  EXPECT_EQ(Estoques(), "7:1 8:50 9:-1");
  EXPECT_EQ(Texto("select valbru::float8::text from pedsai where cod = 10"), "30");
}

// The same product entered again, with the batch panel hidden, grows its
// item at the same price and makes a new one at another; an item that came
// from a consignment is never grown, nor any under automatic returns.
TEST_F(ItensVendaNovaForm, MesmoProdutoCresceNoMesmoPrecoNuncaNoConsignado) {
  MudarDireito("CadPedSai.VenEstNeg", 1);
  MudarDireito("CadPedSai.VisNumLot", 0);
  const struct {
    const char* nome;
    int oriCon;         // the item already in the sale came from a consignment
    bool devolucao;     // automatic returns on
    const char* preco;  // of the second turn
    const char* itens;  // a new item's code is below the one put in by hand
  } casos[] = {
      {"MesmoPreco", 0, false, "5,00", "8x4@5"},
      {"OutroPreco", 0, false, "6,00", "8x2@6 8x2@5"},
      {"Consignado", 1, false, "5,00", "8x2@5 8x2@5"},
      {"DevolucaoAutomatica", 0, true, "5,00", "8x2@5 8x2@5"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    UsarDevolucaoAutomatica = c.devolucao;
    Exec("delete from itepedsa");
    conexao->ExecSQL("insert into itepedsa (cod, codped, codmer, quaven, quaent, valven, valdes, valcus, porcom, "
                     "aliicm, coditepedsai, oricon) values (100, 10, 8, 2, 2, 5, 0, 2, 0, 0, 0, $1)",
                     {c.oriCon});
    Exec("update pedsai set valbru = 10, valliq = 10");
    auto f = Abrir();
    EsperarItemAoPreco("300", "2", c.preco);
    EsperarFim();
    f->BitBtn1->click();
    UsarDevolucaoAutomatica = false;
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(ItensComPreco(), c.itens);
  }
}

// A failure while the item's taxes are written takes the whole turn back:
// the stock, the item and the sale's totals stay as they were.
TEST_F(ItensVendaNovaForm, FalhaNosImpostosDesfazOTurno) {
  IcmsDeSaoPauloParaClienteDeCampinas();
  Exec("insert into itepedsa (cod, codped, codmer, quaven, quaent, valven, valdes, valcus, porcom, aliicm, "
       "coditepedsai) values (100, 10, 7, 1, 1, 10, 0, 6, 0, 0, 0)");
  Exec("update pedsai set codcfo = '5102', valbru = 10, valliq = 10, valimp = 0");
  conexao->ExecSQL("create function recusar_imposto() returns trigger language plpgsql as "
                   "$$ begin raise exception 'imposto travado'; end $$");
  Exec("create trigger recusar_imposto before insert on imppedsa for each row execute function recusar_imposto()");
  auto f = Abrir();
  EsperarItem("300", "2");
  dialogos.EsperarMensagem("Erro ao inserir item", 1);
  EsperarFim();
  f->BitBtn1->click();
  CalcularImpostosItens = false;
  CodigoImpostoICMS = 0;
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(ItensComPreco(), "7x1@10");
  EXPECT_EQ(Estoques(), "7:3 8:50");
  EXPECT_EQ(Contar("select count(*) from imppedsa"), 0);
  EXPECT_EQ(Texto("select valbru::float8 || '/' || valliq::float8 || '/' || coalesce(valimp, 0)::float8 "
                  "from pedsai where cod = 10"),
            "10/10/0");
}

// Altering 5 units to 3 of an item that came from a customer order: the
// estimated stock gets 5 back and loses 3, 2 go back to the order item,
// and each changed column is logged with its value before.
TEST_F(ItensVendaNovaForm, AlterarCincoParaTresDevolveAOrigemERegistra) {
  MudarDireito("CadPedSai.VenEstNeg", 1);
  Exec("insert into ped (cod, temven, valbru) values (50, 1, 50)");
  Exec("insert into iteped (cod, codped, codmer, quaped, quaent, val) values (60, 50, 7, 5, 5, 10)");
  Exec("insert into itepedsa (cod, codped, codmer, quaven, quaent, valven, valdes, valcus, porcom, aliicm, "
       "coditepedsai, coditeped) values (100, 10, 7, 5, 5, 10, 0, 6, 0, 0, 0, 60)");
  Exec("update pedsai set codped = 50, valbru = 50, valliq = 50");
  // The item's description comes to the dialog and stays.
  (*modulos)->UtiDesVenIte = true;
  Exec("insert into desips (coditepedsai, des) values (100, 'Listrada')");
  auto f = Abrir();
  f->sgIte->setCurrentCell(0, 4);
  dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    EXPECT_EQ(d.mDesIte->toPlainText(), "Listrada");
    Digitar(d.eQua, "3");
    d.bAdi->click();
    return d.ModalResult();
  });
  dialogos.EsperarMensagem("deseja voltar esse item para o(a) Pedido original?", 1);
  f->SpeedButton3->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(ItensComPreco(), "7x3@10");
  EXPECT_EQ(Estoques(), "7:5 8:50");
  EXPECT_EQ(Texto("select quaent::float8::text from iteped where cod = 60"), "3");
  EXPECT_EQ(Texto("select valbru::float8 || '/' || valliq::float8 from pedsai where cod = 10"), "30/30");
  EXPECT_EQ(Texto("select string_agg(trim(camalt) || '=' || obs, ' ' order by camalt) from log "
                  "where tipmov = 'ItePedSa' and codmov = 100"),
            "quaent=Valor Anterior = 5 quaven=Valor Anterior = 5");
  EXPECT_EQ(Texto("select des from desips where coditepedsai = 100"), "Listrada");
}

// "ReCriar Parcelas" offers the customer's credit in its panel: more than
// the sale is refused and changes nothing; the whole sale takes it off the
// balance and records it as a negative expense of the sale.
TEST_F(ItensVendaNovaForm, CreditoDoClienteAbatidoPeloPainel) {
  MudarDireito("CadPedSai.VisConPag", 1);
  UsaCreditoCliente = true;
  Exec("insert into des (des) values ('Credito de Cliente')");
  Exec("insert into salcrecli (codcli, sal) values (1, 50)");
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values (100, 10, 8, 6, 5, 0, 0)");
  Exec("update pedsai set valbru = 30, valliq = 30");
  auto f = Abrir();
  for (const char* valor : {"40,00", "30,00"}) {
    SCOPED_TRACE(valor);
    dialogos.EsperarMensagem("O cliente desta venda possui um crédito disponível com a loja de    50,00 reais.", 1);
    dialogos.EsperarModal("fAbaCreCli", [&f, valor](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Abater crédito de cliente");
      EXPECT_EQ(f->eCliAbaCre->text(), "1");
      EXPECT_EQ(f->pAbaCreCli->findChild<QLabel*>("lFanCliAbaCre")->text(), "Ana");
      EXPECT_EQ(f->eSalAbaCre->text(), "   50,00");
      Digitar(f->eValAbaCre, valor);
      f->pAbaCreCli->findChild<QPushButton*>("bOkAbaCre")->click();
      return static_cast<TForm&>(w).ModalResult();
    });
    if (QString(valor) == "40,00")
      dialogos.EsperarMensagem("Não foi possível abater o crédito do cliente na venda.", 1);
    f->bReCriPar->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  UsaCreditoCliente = false;
  EXPECT_EQ(Texto("select sal::float8::text from salcrecli where codcli = 1"), "20");
  EXPECT_EQ(Texto("select valliq::float8 || '/' || valdesadi::float8 from pedsai where cod = 10"), "0/-30");
  EXPECT_EQ(Texto("select string_agg(tipmov || ' ' || val::float8, ', ') from desrec where codmov = 10"), "2 -30");
}

// Another workstation receives or exports the sale while the credit panel
// is open: the credit is taken off only once the sale, locked, may still
// change, so the balance, the sale and its expenses stay as they were.
TEST_F(ItensVendaNovaForm, CreditoDoClienteRecusadoQuandoAVendaMudaDuranteOPainel) {
  MudarDireito("CadPedSai.VisConPag", 1);
  UsaCreditoCliente = true;
  Exec("insert into des (des) values ('Credito de Cliente')");
  Exec("insert into salcrecli (codcli, sal) values (1, 50)");
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values (100, 10, 8, 6, 5, 0, 0)");
  Exec("update pedsai set valbru = 30, valliq = 30");
  const struct {
    const char* outra;
    const char* texto;
  } casos[] = {
      {"update pedsai set conrec = 1 where cod = 10", "Venda já baixada"},
      {"update pedsai set exportou = 1 where cod = 10", "Venda já exportada"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.outra);
    auto f = Abrir();
    dialogos.EsperarMensagem("O cliente desta venda possui um crédito disponível", 1);
    dialogos.EsperarModal("fAbaCreCli", [&](QWidget& w) {
      Digitar(f->eValAbaCre, "30,00");
      OutraConexao()->ExecSQL(c.outra);
      f->pAbaCreCli->findChild<QPushButton*>("bOkAbaCre")->click();
      return static_cast<TForm&>(w).ModalResult();
    });
    dialogos.EsperarMensagem(c.texto, 1);
    f->bReCriPar->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(Texto("select sal::float8::text from salcrecli where codcli = 1"), "50");
    EXPECT_EQ(Texto("select valliq::float8 || '/' || coalesce(valdesadi, 0)::float8 from pedsai where cod = 10"), "30/0");
    EXPECT_EQ(Contar("select count(*) from desrec where codmov = 10"), 0);
    Exec("update pedsai set conrec = 0, exportou = 0 where cod = 10");
  }
  UsaCreditoCliente = false;
}

}  // namespace
