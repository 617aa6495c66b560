// test-label: db
// A new sale as a person starts it, offscreen on a real database: the
// new-sale panel opened by the navigator's insert from "Comercial >
// Vendas", the customer checks, the header posted with the first item; the
// instalment panel (quick split, the grid's guards, the rebuild, the
// payment-conditions dialog while one is registered); labour lines.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <iterator>
#include <memory>
#include <vector>

#include "business/bloqueio_parcelas.h"
#include "business/gbd.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/tests/condicoes_pagamento_falsas.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/despesas_adicionais.h"
#include "sales/documents/escace.h"
#include "sales/documents/travol.h"
#include "business/condicoes_pagamento.h"
#include "business/sql_meu.h"
#include "sales/order/itementry/movclibl.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modelo_sem_producao.h"
#include "testsupport/modulos_teste.h"

namespace {

class NovaVendaForm : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Financeiro = true;
    UsaCreditoCliente = false;
    CalcularImpostosItens = false;
    UsarDevolucaoAutomatica = false;
    Exec("insert into vendedor (cod, ven) values (1, 'Beto')");
    Exec("insert into categori (cod, cat) values (1, 'Loja')");
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0), "
         "(2, 'Bia Ltda', 'Bia', 1, 1), (3, 'Caio Ltda', 'Caio', 0, 0)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven, valcus, ativo, pesbru, pesliq) values "
         "(7, '200', 'Meia', 'UN', 10, 6, 1, 0, 0)");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 50, 50)");
    // Sale 10: one item of 100.00.
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (40, 10, 7, 10, 10, 0)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, "
         "vencon, conrec) values (10, '2026-05-04', 1, 1, 1, 100, 100, 0, 0, 0, 0, 1, 0)");
    for (const char* d : {"CadPedSai.VisTotPed", "CadPedSai.VisConPag", "CadPedSai.VisVen", "CadPedSai.VisCat",
                          "CadPedSai.Alt"})
      MudarDireito(d, 1);
    for (const char* d : {"CadPedSai.SolNumTab", "CadPedSai.IniInsPro", "CadPedSai.AviLimCre", "CadPedSai.AviCliDev",
                          "CadPedSai.SolConPag", "CadPedSai.Rom"})
      MudarDireito(d, 0);
    ControlarAcesso = true;
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UsarGBD = false;
    UsaCreditoCliente = false;
    FormVendaTeste::TearDown();
  }
  std::unique_ptr<tcadPedSai> Abrir() {
    auto f = std::make_unique<tcadPedSai>();
    f->p->Locate("cod", 10);
    return f;
  }
  // The navigator's insert, then the timer's step that opens the panel.
  static void Inserir(tcadPedSai& f) {
    try {
      f.nav->Insert();
    } catch (const tMeuErro&) {
    }
    f.Timer1Timer();
  }
  static void Sair(QWidget* w) {
    QFocusEvent saida(QEvent::FocusOut);
    QCoreApplication::sendEvent(w, &saida);
  }
  void EsperarItem(const QString& referencia, const QString& quantidade) {
    EsperarUmItem(referencia, quantidade);
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
  void EsperarUmItem(const QString& referencia, const QString& quantidade) {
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
  QString Plano(int venda) {
    return Texto(QString("select coalesce(string_agg(to_char(dat, 'DD/MM/YYYY') || ' ' || val::float8, ', ' order by "
                         "dat, cod), '') from parped where tip = 'V' and codped = %1")
                     .arg(venda));
  }

  std::unique_ptr<ModulosTeste> modulos;
};

TEST_F(NovaVendaForm, DoMenuAteOCabecalhoNoPrimeiroItem) {
  MudarDireito("CadPedSai", 1);
  AbrirVendasPeloMenu<tcadPedSai>([this](tcadPedSai& form) {
    tcadPedSai* f = &form;
    bool okAntes = true, okDepois = false;
    QString vendedor;
    dialogos.EsperarModal("fInsPed", [&](QWidget&) {
      okAntes = f->BitBtn->isEnabled();
      vendedor = f->eVenIns->text();
      Digitar(f->eCodCli_n1, "1");
      f->Timer1Timer();
      okDepois = f->BitBtn->isEnabled();
      f->BitBtn->click();
      return int(mrOk);
    });
    EsperarItem("200", "3");
    Inserir(*f);
    EXPECT_FALSE(okAntes);
    EXPECT_TRUE(okDepois);
    EXPECT_EQ(vendedor, "Beto");
    const int cod = Contar("select coalesce(max(cod), 0) from pedsai where cod <> 10");
    EXPECT_GT(cod, 0);
    EXPECT_EQ(Texto(QString("select codcli || ' ' || codven || ' ' || trim(codcfo) || ' ' || bai || ' ' || vencon || "
                            "' ' || dat from pedsai where cod = %1")
                        .arg(cod)),
              QString("1 1 1 0 1 ") + Relogio::Hoje().toString("yyyy-MM-dd"));
    EXPECT_EQ(Texto(QString("select codmer || 'x' || quaven::float8 from itepedsa where codped = %1").arg(cod)),
              "7x3");
    EXPECT_EQ(f->p->FieldByName("cod")->AsInteger(), cod);
    EXPECT_TRUE(f->eIniDes->isEnabled());
    // The two unseen stops of the new sale are still read by a screen reader.
    for (QWidget* parada : {static_cast<QWidget*>(f->eIniDes), static_cast<QWidget*>(f->eIniTra)}) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(parada);
      ASSERT_NE(a, nullptr);
      EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << parada->objectName().toStdString();
    }
  });
}

// While the new-sale dialog is open a curtain covers the form; it goes
// when the dialog closes.
TEST_F(NovaVendaForm, CortinaCobreOFormularioComOPainelAberto) {
  auto f = Abrir();
  bool cobria = false;
  QRect area;
  dialogos.EsperarModal("fInsPed", [&](QWidget&) {
    const auto* cortina = f->findChild<QFrame*>("pEsc");
    cobria = cortina && cortina->isVisibleTo(f.get());
    if (cortina) area = cortina->geometry();
    return int(mrCancel);
  });
  Inserir(*f);
  EXPECT_TRUE(cobria);
  EXPECT_EQ(area, QRect(-5, -5, 2000, 2000));
  EXPECT_TRUE(f->findChild<QFrame*>("pEsc")->isHidden());
}

TEST_F(NovaVendaForm, CancelarOPainelOuOItemNaoDeixaCabecalho) {
  auto f = Abrir();
  dialogos.EsperarModal("fInsPed", [](QWidget&) { return int(mrCancel); });
  Inserir(*f);
  dialogos.EsperarModal("fInsPed", [&](QWidget&) {
    Digitar(f->eCodCli_n1, "1");
    f->BitBtn->click();
    return int(mrOk);
  });
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  Inserir(*f);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
}

TEST_F(NovaVendaForm, CartaoDoClientePelosDigitosSeteADoze) {
  Exec("alter table cliente add column ficsho character(20)");
  Exec("update cliente set ficsho = '123456' where cod = 2");
  auto f = Abrir();
  dialogos.EsperarModal("fInsPed", [&](QWidget&) {
    Digitar(f->eCodCli_n1, "9999991234569");
    Sair(f->eCodCli_n1);
    EXPECT_EQ(f->eCodCli_n1->text(), "2");
    EXPECT_EQ(f->eCliIns->text(), "Bia");
    return int(mrCancel);
  });
  Inserir(*f);
}

TEST_F(NovaVendaForm, ClienteExcluidoRespondidoNaoMantemOKDesligado) {
  auto f = Abrir();
  dialogos.EsperarModal("fInsPed", [&](QWidget&) {
    Digitar(f->eCodCli_n1, "3");
    EXPECT_EQ(f->eCliIns->text(), "excluído");
    Sair(f->eCodCli_n1);
    f->Timer1Timer();
    EXPECT_FALSE(f->BitBtn->isEnabled());
    return int(mrCancel);
  });
  dialogos.EsperarMensagem("O Cliente foi Excluído", 2);
  Inserir(*f);
  EXPECT_EQ(Texto("select ativo from cliente where cod = 3"), "0");
}

// The timer enables the panel's OK only for a named, active customer, a
// named seller that is the user's own, a valid date and a customer that may
// buy; it keeps the seller code read-only and follows the typed customer.
TEST_F(NovaVendaForm, OkDoPainelSoComTudoValido) {
  MudarDireito("CadPedSai.CodVenLiv", 0);
  Exec("insert into vendedor (cod, ven) values (2, 'Caio')");
  const QString hoje = Relogio::Hoje().toString("dd/MM/yyyy");
  const struct {
    const char* caso;
    const char* cliente;
    const char* vendedor;
    QString data;
    bool naoPode;
    bool ok;
  } casos[] = {{"tudo certo", "1", "1", hoje, false, true},
               {"sem cliente", "", "1", hoje, false, false},
               {"cliente inexistente", "99", "1", hoje, false, false},
               {"cliente excluído", "3", "1", hoje, false, false},
               {"outro vendedor", "1", "2", hoje, false, false},
               {"vendedor sem cadastro", "1", "", hoje, false, false},
               {"data inválida", "1", "1", "31/02/2026", false, false},
               {"cliente que não pode comprar", "1", "1", hoje, true, false}};
  auto f = Abrir();
  std::vector<bool> vistos;
  bool somenteLeitura = false;
  int cliente = -1;
  dialogos.EsperarModal("fInsPed", [&](QWidget&) {
    for (const auto& c : casos) {
      f->eCodCli_n1->setText(c.cliente);
      f->eCodVen_n1->setText(c.vendedor);
      f->eDatIns->setText(c.data);
      f->cbNaoPodUsaCli->setChecked(c.naoPode);
      f->Timer1Timer();
      vistos.push_back(f->BitBtn->isEnabled());
    }
    f->cbNaoPodUsaCli->setChecked(false);
    f->eCodCli_n1->setText("2");
    f->Timer1Timer();
    somenteLeitura = f->eCodVen_n1->isReadOnly();
    cliente = f->vCodCli;
    return int(mrCancel);
  });
  Inserir(*f);
  ASSERT_EQ(vistos.size(), std::size(casos));
  for (size_t i = 0; i < vistos.size(); ++i) EXPECT_EQ(vistos[i], casos[i].ok) << casos[i].caso;
  EXPECT_TRUE(somenteLeitura);
  EXPECT_EQ(cliente, 2);
}

// With the right, the panel tells whether the customer has a consignment
// still pending: red when so, black when the customer's are closed.
TEST_F(NovaVendaForm, ConsignadoPendenteDoClienteNoPainel) {
  MudarDireito("CadPedSai.ExiVenConIns", 1);
  Exec("insert into vencon (cod, codcli, entsai, pen) values (1, 1, 'S', 1), (2, 2, 'S', 0)");
  auto f = Abrir();
  QStringList vistos;
  dialogos.EsperarModal("fInsPed", [&](QWidget&) {
    for (const char* cliente : {"1", "2"}) {
      Digitar(f->eCodCli_n1, cliente);
      vistos << f->lInsVenCon->text() + " " + f->lInsVenCon->styleSheet();
    }
    return int(mrCancel);
  });
  Inserir(*f);
  EXPECT_EQ(vistos, (QStringList{"Tem consignado color: red", "não tem consignado color: black"}));
}

TEST_F(NovaVendaForm, DataDistanteNoventaOuNoventaEUmDias) {
  auto f = Abrir();
  dialogos.EsperarModal("fInsPed", [&](QWidget&) {
    f->eDatIns->setText(Relogio::Hoje().addDays(-90).toString("dd/MM/yyyy"));
    EXPECT_TRUE(f->DataInsercaoExit(f->eDatIns));
    f->eDatIns->setText(Relogio::Hoje().addDays(-91).toString("dd/MM/yyyy"));
    EXPECT_FALSE(f->DataInsercaoExit(f->eDatIns));   // "Sim": the focus goes back
    return int(mrCancel);
  });
  dialogos.EsperarMensagem("muito distante", 1);
  Inserir(*f);
}

TEST_F(NovaVendaForm, ClienteBloqueadoPrecisaDaLiberacao) {
  auto f = Abrir();
  bool continuaAberto = false;
  dialogos.EsperarModal("fInsPed", [&](QWidget& w) {
    Digitar(f->eCodCli_n1, "2");
    f->BitBtn->click();
    continuaAberto = w.isVisible();
    return int(mrCancel);
  });
  dialogos.EsperarModal("TMovCliBlo", [](QWidget&) { return int(mrCancel); });
  Inserir(*f);
  EXPECT_TRUE(continuaAberto);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
}

TEST_F(NovaVendaForm, IniInsProComecaSemPainelNemVerificacoes) {
  MudarDireito("CadPedSai.IniInsPro", 1);
  Exec("update cliente set blo = 1 where cod = 1");
  auto f = Abrir();
  EsperarItem("200", "1");
  Inserir(*f);
  EXPECT_EQ(Texto("select codcli || ' ' || codven from pedsai where cod <> 10"), "1 1");
}

TEST_F(NovaVendaForm, GerenciadorDeBancoRecusaOItemSemDeixarCabecalho) {
  auto f = Abrir();
  UsarGBD = true;
  dialogos.EsperarModal("fInsPed", [&](QWidget&) {
    Digitar(f->eCodCli_n1, "1");
    f->BitBtn->click();
    return int(mrOk);
  });
  EsperarUmItem("200", "1");
  dialogos.EsperarMensagem("Gerenciador de Banco de Dados", 1);
  Inserir(*f);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 1);
}

TEST_F(NovaVendaForm, PlacaIncompletaRecusadaNaOficina) {
  RegCli.Cadastro[EmpresaAtual].Mecanica = true;
  auto f = Abrir();
  dialogos.EsperarModal("fInsPed", [&](QWidget&) {
    EXPECT_TRUE(f->ePlaVeiExit());
    Digitar(f->ePlaVei, "ABC12");
    EXPECT_FALSE(f->ePlaVeiExit());
    return int(mrCancel);
  });
  dialogos.EsperarMensagem("Verifique a placa informada", 1);
  Inserir(*f);
}

// "Aplicar" of the instalment panel on a phone sale (stock posted, no
// receivable yet), on both sale forms: the plan table's guard, taken by the
// writer on the locked sale, refuses and writes nothing; also when another
// workstation posted the sale after the window read it.
TEST_F(NovaVendaForm, AplicarRecusaVendaDoDisqueBaixada) {
  for (const bool nova : {false, true})
    for (const bool depois : {false, true}) {
      SCOPED_TRACE(std::string(nova ? "nova" : "antiga") + (depois ? " baixada depois" : " baixada"));
      Exec(QStringLiteral("update pedsai set bai = %1, conrec = 0, vencon = 1 where cod = 10").arg(depois ? 0 : 1));
      const auto aplicar = [&](tcadPedSai& f) {
        if (depois) OutraConexao()->ExecSQL("update pedsai set bai = 1 where cod = 10");
        Digitar(f.eValEnt, "10,00");
        Digitar(f.eNumPar, "3");
        dialogos.EsperarMensagem("Venda já baixada", 1);
        f.Button1->click();
        EXPECT_EQ(dialogos.Pendentes(), 0u);
        EXPECT_EQ(Contar("select count(*) from parped where codped = 10"), 0);
      };
      if (nova) {
        NaVendaNova(10, [&](tcadPedSaiNew& f) { aplicar(f); });
      } else {
        auto f = Abrir();
        aplicar(*f);
      }
    }
}

TEST_F(NovaVendaForm, ParcelamentoRapidoEExclusaoDeParcela) {
  auto f = Abrir();
  ASSERT_TRUE(f->pInfPag->isVisibleTo(f.get()));
  Digitar(f->eValEnt, "x");
  dialogos.EsperarMensagem("Valor da parcela não é válido", 1);
  f->Button1->click();
  Digitar(f->eValEnt, "10,00");
  Digitar(f->eNumPar, "3");
  f->Button1->click();
  const QDate hoje = Relogio::Hoje();
  QDate d1 = hoje.addDays(hoje.daysInMonth());
  QDate d2 = d1.addDays(d1.daysInMonth());
  QDate d3 = d2.addDays(d2.daysInMonth());
  EXPECT_EQ(Plano(10), hoje.toString("dd/MM/yyyy") + " 10, " + d1.toString("dd/MM/yyyy") + " 30, " +
                           d2.toString("dd/MM/yyyy") + " 30, " + d3.toString("dd/MM/yyyy") + " 30");
  EXPECT_TRUE(f->pDesPar->isVisibleTo(f.get()));
  EXPECT_FALSE(f->lConPag->text().isEmpty());
  EXPECT_EQ(f->tParPed->RecordCount(), 4);
  // Deleting one instalment goes through the grid's guard.
  Exec("update pedsai set conrec = 1 where cod = 10");
  f->p->Refresh();
  dialogos.EsperarMensagem("Venda já baixada", 1);
  f->SpeedButton9->click();
  EXPECT_EQ(Contar("select count(*) from parped where codped = 10"), 4);
  Exec("update pedsai set conrec = 0 where cod = 10");
  f->p->Refresh();
  f->SpeedButton9->click();
  EXPECT_EQ(Contar("select count(*) from parped where codped = 10"), 3);
}

TEST_F(NovaVendaForm, GradeDeParcelasRecusaEdicaoDeVendaBaixada) {
  Exec("insert into parped (codped, tip, dat, val, codcat) values (10, 'V', '2026-06-04', 100, 1)");
  Exec("update pedsai set bai = 1 where cod = 10");
  auto f = Abrir();
  ASSERT_EQ(f->tParPed->RecordCount(), 1);
  dialogos.EsperarMensagem("Venda já baixada", 1);
  EXPECT_THROW(f->tParPed->Edit(), tMeuErro);
  dialogos.EsperarMensagem("Venda já baixada", 1);
  EXPECT_THROW(f->tParPed->Append(), tMeuErro);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode Recriar Parcelas");
}

TEST_F(NovaVendaForm, RecriarComCategoriasMisturadasLimpaEMostraACriacao) {
  Exec("insert into parped (codped, tip, dat, val, codcat) values (10, 'V', '2026-06-04', 50, 1), "
       "(10, 'V', '2026-07-04', 50, 2)");
  auto f = Abrir();
  f->bReCriPar->click();
  EXPECT_EQ(Plano(10), "");
  EXPECT_TRUE(f->pCriPar->isVisibleTo(f.get()));
  EXPECT_FALSE(f->pDesPar->isVisibleTo(f.get()));
}

TEST_F(NovaVendaForm, CondicoesDePagamentoSoComODialogoRegistrado) {
  {
    auto f = Abrir();
    EXPECT_FALSE(f->CondicoesPagamento1->isVisible());
  }
  RegistrarFormulario(ClasseCondicoesPagamento, [](QWidget* dono) -> TForm* { return new TmovConPagFalsoVenda(dono); });
  // A customer credit is there, but this command never offers it.
  UsaCreditoCliente = true;
  Exec("insert into salcrecli (codcli, sal) values (1, 50)");
  Exec("insert into parped (codped, tip, dat, val, codcat) values (10, 'V', '2026-06-03', 100, 1)");
  auto f = Abrir();
  EXPECT_TRUE(f->CondicoesPagamento1->isVisible());
  EXPECT_EQ(f->lConPag->text(), "30 dias");
  f->CondicoesPagamento1->trigger();
  EXPECT_EQ(TmovConPagFalsoVenda::mostrados, 0);   // the condition shown applies without the dialog
  EXPECT_EQ(Plano(10), "03/06/2026 50, 03/07/2026 50");
  EXPECT_TRUE(f->pCriPar->isVisibleTo(f.get()));
  // Entering "Vlr Entrada:" with the right shows the dialog.
  MudarDireito("CadPedSai.SolConPag", 1);
  f->eValEnt->setFocus();
  f->eValEntEnter();
  EXPECT_GE(TmovConPagFalsoVenda::mostrados, 1);
}

// Another workstation receives or exports the sale while the payment
// conditions dialog is open (entering "Vlr Entrada:" with the right opens
// it): the plan is rewritten only once the sale, locked, still allows it,
// so the sale keeps its plan and the refusal is told in the window's words.
TEST_F(NovaVendaForm, PlanoMantidoQuandoAVendaMudaDuranteODialogo) {
  RegistrarFormulario(ClasseCondicoesPagamento, [](QWidget* dono) -> TForm* { return new TmovConPagFalsoVenda(dono); });
  MudarDireito("CadPedSai.SolConPag", 1);
  Exec("insert into parped (codped, tip, dat, val, codcat) values (10, 'V', '2026-06-03', 100, 1)");
  const struct {
    const char* outra;
    const char* titulo;
    const char* texto;
  } casos[] = {
      {"update pedsai set conrec = 1 where cod = 10", "Não pode Recriar Parcelas", "Venda já baixada"},
      {"update pedsai set exportou = 1 where cod = 10", "Não pode Alterar", "Venda já exportada"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.outra);
    auto f = Abrir();
    TmovConPagFalsoVenda::enquanto = [&] { OutraConexao()->ExecSQL(c.outra); };
    dialogos.EsperarMensagem(c.texto, 1);
    f->eValEnt->setFocus();
    f->eValEntEnter();
    TmovConPagFalsoVenda::enquanto = nullptr;
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, c.titulo);
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(Plano(10), "03/06/2026 100");
    Exec("update pedsai set conrec = 0, exportou = 0 where cod = 10");
  }
}

// A plan due on the sale's date reads "A Vista"; "ReCriar Parcelas" makes it
// again from the condition "0".
TEST_F(NovaVendaForm, AVistaRefazComACondicaoZero) {
  RegistrarFormulario(ClasseCondicoesPagamento, [](QWidget* dono) -> TForm* { return new TmovConPagFalsoVenda(dono); });
  Exec("insert into parped (codped, tip, dat, val, codcat) values (10, 'V', '2026-05-04', 100, 1)");
  TmovConPagFalsoVenda::ultima = {};
  auto f = Abrir();
  EXPECT_EQ(f->lConPag->text(), "A Vista");
  f->bReCriPar->click();
  EXPECT_EQ(TmovConPagFalsoVenda::ultima.ConPad, "0");
  EXPECT_EQ(TmovConPagFalsoVenda::ultima.vCodPed, "10");
}

TEST_F(NovaVendaForm, ComissaoDaMaoDeObra) {
  Exec("update itepedsa set quaven = 4, valven = 50 where cod = 40");
  Exec("update pedsai set valbru = 200, valliq = 200 where cod = 10");
  Exec("insert into maoobr (coditepedsai, codmaoobr, com, forcom, codpag) values (40, 1, 5, '1', 0), "
       "(40, 1, 5, '1', 9)");
  auto f = Abrir();
  f->sgIte->setCurrentCell(0, 4);
  f->MaodeObra1->trigger();
  EXPECT_TRUE(f->pMaoObr->isVisibleTo(f.get()));
  EXPECT_FALSE(f->pInfPag->isVisibleTo(f.get()));
  ASSERT_EQ(f->tMaoObr->RecordCount(), 2);
  f->tMaoObr->First();
  EXPECT_EQ(f->tMaoObr->FieldByName("TotCom")->AsCurrency(), Decimal(10));
  EXPECT_EQ(f->tMaoObr->FieldByName("ComPag")->AsInteger(), 0);
  EXPECT_EQ(f->tMaoObr->FieldByName("Ven")->AsString(), "Beto");
  f->tMaoObr->Next();
  EXPECT_EQ(f->tMaoObr->FieldByName("ComPag")->AsInteger(), 1);
  // "Alt" on the paid line: the dialog shows its total and the paid mark,
  // the total follows the commission typed, and confirming keeps the
  // payable that paid it.
  dialogos.EsperarModal("fEntMaoObr", [&](QWidget& w) {
    EXPECT_EQ(f->eTotMao->text(), "10,00");
    EXPECT_TRUE(f->cbComPag->isChecked());
    EXPECT_FALSE(f->cbComPag->isEnabled());
    EXPECT_EQ(w.findChild<QLabel*>("lTotMao")->text(), "Total:");
    Digitar(f->eComMao, "6");
    EXPECT_EQ(f->eTotMao->text(), "12,00");
    w.findChild<QPushButton*>("bConTra")->click();
    return int(mrOk);
  });
  f->findChild<QPushButton*>("SpeedButton5")->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(com::float8 || '/' || codpag, ' ' order by codpag) from maoobr"), "5/0 6/9");
  // Another commission form: a value per unit.
  GravarValorIni("\\ini\\PreSer.cfg", "comissao", "UnidadeValor", "2");
  auto g = Abrir();
  g->sgIte->setCurrentCell(0, 4);
  g->MaodeObra1->trigger();
  g->tMaoObr->First();
  EXPECT_EQ(g->tMaoObr->FieldByName("TotCom")->AsCurrency(), Decimal(20));   // 5 x 4 units
}

TEST_F(NovaVendaForm, LinhaDeMaoDeObraPeloPainel) {
  GravarValorIni("\\ini\\PreSer.cfg", "comissao", "ValorPadrao", "7");
  auto f = Abrir();
  f->sgIte->setCurrentCell(0, 4);
  f->MaodeObra1->trigger();
  dialogos.EsperarModal("fEntMaoObr", [&](QWidget& w) {
    EXPECT_EQ(f->eComMao->text(), "7");
    EXPECT_FALSE(f->cbComPag->isChecked());   // a new line is unpaid
    Digitar(f->eCodMaoObr, "1");
    auto* confirmar = w.findChild<QPushButton*>("bConTra");
    EXPECT_NE(confirmar, nullptr);
    if (confirmar) confirmar->click();
    return int(mrOk);
  });
  f->findChild<QPushButton*>("SpeedButton4")->click();
  EXPECT_EQ(Texto("select coditepedsai || ' ' || codmaoobr || ' ' || com::float8 || ' ' || forcom || ' ' || codpag "
                  "from maoobr"),
            "40 1 7 1 0");
  Exec("update pedsai set bai = 1 where cod = 10");
  f->p->Refresh();
  dialogos.EsperarMensagem("Venda já baixada", 1);
  f->findChild<QPushButton*>("SpeedButton6")->click();
  EXPECT_EQ(Contar("select count(*) from maoobr"), 1);
}

// Another workstation posts the sale while the labour panel or the
// deletion's question is open: the line is written or deleted only while
// the sale, locked, is still unposted, so nothing changes and the refusal
// is told in the panel's words.
TEST_F(NovaVendaForm, MaoDeObraRecusadaQuandoAVendaEBaixadaDuranteOPainel) {
  const auto baixar = [this] { OutraConexao()->ExecSQL("update pedsai set bai = 1 where cod = 10"); };
  auto f = Abrir();
  f->sgIte->setCurrentCell(0, 4);
  f->MaodeObra1->trigger();
  dialogos.EsperarModal("fEntMaoObr", [&](QWidget& w) {
    Digitar(f->eCodMaoObr, "1");
    baixar();
    w.findChild<QPushButton*>("bConTra")->click();
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Venda já baixada", 1);
  f->findChild<QPushButton*>("SpeedButton4")->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode Inserir");
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Contar("select count(*) from maoobr"), 0);
  Exec("update pedsai set bai = 0 where cod = 10");
  Exec("insert into maoobr (coditepedsai, codmaoobr, com, forcom, codpag) values (40, 1, 5, '1', 0)");
  f->p->Refresh();
  f->tMaoObr->Refresh();
  dialogos.EsperarMensagem("Continuar", 1, baixar);
  dialogos.EsperarMensagem("Venda já baixada", 1);
  f->findChild<QPushButton*>("SpeedButton6")->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode Excluir");
  EXPECT_EQ(Contar("select count(*) from maoobr"), 1);
}

}  // namespace

namespace {
TEST_F(NovaVendaForm, AplicarTabelaDePrecosPeloPainelDaTabela) {
  MudarDireito("CadPedSai.AplTabPre", 1);
  Exec("insert into tabpre (cod, tabpre, ativo) values (2, 'Atacado', 1)");
  Exec("insert into itetabpr (codtabpre, codmer, valven, valpro) values (2, 7, 8, 0)");
  auto f = Abrir();
  ASSERT_TRUE(f->AplicarTabelaPrecos1->isEnabled());
  bool reajusteVisivel = true;
  QString nome;
  dialogos.EsperarModal("fSolTab", [&](QWidget&) {
    reajusteVisivel = f->ePorRea->isVisibleTo(f->pSolTab);
    EXPECT_TRUE(f->eCodTabPre->text().isEmpty());
    Digitar(f->eCodTabPre, "2");
    nome = f->eTabPre->text();
    f->bOkTab->click();
    return int(mrOk);
  });
  dialogos.EsperarMensagem("A tabela de preços foi aplicada com sucesso.", 1);
  f->AplicarTabelaPrecos1->trigger();
  EXPECT_FALSE(reajusteVisivel);
  EXPECT_EQ(nome, "Atacado");
  EXPECT_EQ(Texto("select valven::float8 from itepedsa where cod = 40"), "8");
  EXPECT_TRUE(f->ePorRea->isVisibleTo(f->pSolTab));
}
}  // namespace

namespace {
// The expenses dialog: "Gravar" writes the rows the test gives, as the
// person typed them, with the sale's own part in one transaction, and on
// OK answers the sum of the sale's rows.
class TmovDesAdiFalsoVendaNova : public TForm, public DespesasAdicionais {
public:
  explicit TmovDesAdiFalsoVendaNova(QWidget* dono) : TForm(dono) { setObjectName("TmovDesAdi"); }
  void Preparar(int codMov, int tipMov) override {
    codMov_ = codMov;
    recebido = QString::number(codMov) + "/" + QString::number(tipMov);
  }
  Decimal vValDes() const override {
    return DecimalEm(ExecutarMeu("select coalesce(sum(val), 0) from desrec where tipmov = 2 and codmov = $1",
                                 {codMov_}),
                     0, 0);
  }
  void DefinirGravacaoDocumento(std::function<void(const Decimal&)> gravar) override { gravar_ = std::move(gravar); }
  // The modal result "Gravar" ends with: the sale refusing keeps nothing.
  int Gravar(const QString& linhas, const Decimal& total) {
    try {
      TransacaoGuarda t;
      if (gravar_) gravar_(total);
      ExecutarMeu(linhas);
      t.Confirmar();
      return mrOk;
    } catch (const RecusaSobBloqueio& r) {
      MostrarRecusaSobBloqueio(r);
      return mrCancel;
    }
  }
  static inline QString recebido;

private:
  int codMov_ = 0;
  std::function<void(const Decimal&)> gravar_;
};

// "Cadastro de Vendas" (NfeNew "1") with the labour module on: labour lines,
// expenses and the new sale's hidden tab stops.
class LadoDaVendaNova : public NovaVendaForm {
protected:
  void SetUp() override {
    NovaVendaForm::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->MaoObrPedSai = true;
    RegistrarFormulario<TmovDesAdiFalsoVendaNova>("TmovDesAdi");
    TmovDesAdiFalsoVendaNova::recebido.clear();
  }
  std::unique_ptr<tcadPedSaiNew> AbrirNova() {
    auto f = std::make_unique<tcadPedSaiNew>();
    f->p->Locate("cod", 10);
    return f;
  }
  // Item 40 of q units at 10.00, the sale's values to match.
  void QuantidadeDoItem(int q) {
    Exec(QString("update itepedsa set quaven = %1, valven = 10 where cod = 40").arg(q));
    Exec(QString("update pedsai set valbru = %1, valliq = %1 where cod = 10").arg(q * 10));
  }
  QString ValoresDaVenda() {
    return Texto("select coalesce(valdesadi, 0)::float8 || '/' || valliq::float8 from pedsai where cod = 10");
  }
};

// The labour settings come from [parametros] of PreSer.cfg, [comissao]
// over them: 10 % of an item of 250.00 is 25.00; 10 a unit on 3 units is
// 30.00.  Ctrl+M shows the panel in place of the instalments; without the
// labour module the menu is not offered.
TEST_F(LadoDaVendaNova, ComissaoDaMaoDeObraPelosParametros) {
  Exec("insert into maoobr (coditepedsai, codmaoobr, com, forcom, codpag) values (40, 1, 10, '1', 0)");
  struct Caso { const char *parametros, *comissao; int quantidade; const char* total; };
  const Caso casos[] = {{"1", nullptr, 25, "25"}, {"0", nullptr, 3, "30"}, {"0", "1", 25, "25"}};
  for (const Caso& c : casos) {
    GravarValorIni("\\ini\\PreSer.cfg", "parametros", "UnidadeValor", c.parametros);
    if (c.comissao) GravarValorIni("\\ini\\PreSer.cfg", "comissao", "UnidadeValor", c.comissao);
    QuantidadeDoItem(c.quantidade);
    auto f = AbrirNova();
    ASSERT_TRUE(f->MaodeObra1->isVisible());
    EXPECT_EQ(f->MaodeObra1->shortcut(), QKeySequence("Ctrl+M"));
    f->sgIte->setCurrentCell(0, 4);
    f->MaodeObra1->trigger();
    EXPECT_TRUE(f->pMaoObr->isVisibleTo(f.get()));
    EXPECT_FALSE(f->pInfPag->isVisibleTo(f.get()));
    ASSERT_EQ(f->tMaoObr->RecordCount(), 1);
    f->tMaoObr->First();
    EXPECT_EQ(f->tMaoObr->FieldByName("TotCom")->AsCurrency().TextoSimples(), c.total) << c.quantidade;
    f->MaodeObra1->trigger();
    EXPECT_FALSE(f->pMaoObr->isVisibleTo(f.get()));
    EXPECT_TRUE(f->pInfPag->isVisibleTo(f.get()));
  }
  (*modulos)->MaoObrPedSai = false;
  EXPECT_FALSE(AbrirNova()->MaodeObra1->isVisible());
}

// A service item (section kind 9) asks who did it as soon as it is in,
// with the commission of [parametros] and the employee remembered.
TEST_F(LadoDaVendaNova, ItemDeServicoAbreAMaoDeObra) {
  GravarValorIni("\\ini\\PreSer.cfg", "parametros", "ValorPadrao", "12");
  Exec("insert into secmer (cod, secmer, tip) values (1, 'Serviços', 9)");
  Exec("insert into mercador (cod, codbar, mer, uni, valven, valcus, ativo, pesbru, pesliq, codsecmer) values "
       "(9, '500', 'Instalação', 'UN', 40, 0, 1, 0, 0, 1)");
  Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 9, 50, 50)");
  auto f = AbrirNova();
  EsperarUmItem("500", "1");
  QString comissao;
  dialogos.EsperarModal("fEntMaoObr", [&](QWidget& w) {
    comissao = f->eComMao->text();
    Digitar(f->eCodMaoObr, "1");
    w.findChild<QPushButton*>("bConTra")->click();
    return int(mrOk);
  });
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  f->BitBtn1->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(comissao, "12");
  EXPECT_EQ(Texto("select i.codmer || ' ' || m.codmaoobr || ' ' || m.com::float8 from maoobr m "
                  "join itepedsa i on i.cod = m.coditepedsai"),
            "9 1 12");
}

// Expenses of 30.00 and 20.00 on a sale of 500.00: 50.00 of expenses and
// 550.00 net; deleting the 20.00 row leaves 30.00 and 530.00.
TEST_F(LadoDaVendaNova, DespesasSomamEExcluirUmaTiraSeuValor) {
  MudarDireito("CadPedSai.VisDesAdi", 1);
  QuantidadeDoItem(50);
  Exec("insert into des (cod, des, ativo) values (1, 'Frete', 1), (2, 'Embalagem', null)");
  auto f = AbrirNova();
  dialogos.EsperarModal("TmovDesAdi", [](QWidget& w) {
    return static_cast<TmovDesAdiFalsoVendaNova&>(w).Gravar(
        "insert into desrec (tipmov, codmov, codmer, val) values (2, 10, 1, 30), (2, 10, 2, 20)", Decimal(50));
  });
  f->findChild<QAction*>("Despesas1")->trigger();
  EXPECT_EQ(TmovDesAdiFalsoVendaNova::recebido, "10/2");
  EXPECT_EQ(ValoresDaVenda(), "50/550");
  ASSERT_TRUE(f->tDesAdi->Active());
  EXPECT_EQ(f->tDesAdi->RecordCount(), 2);
  ASSERT_TRUE(f->tDesAdi->Locate("codmer", 2));
  f->findChild<QPushButton*>("SpeedButton8")->click();
  EXPECT_EQ(ValoresDaVenda(), "30/530");
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || val::float8, ' ') from desrec"), "1:30");
  // A posted sale keeps its expenses.
  Exec("update pedsai set bai = 1 where cod = 10");
  f->p->Refresh();
  dialogos.EsperarMensagem("Venda já baixada", 1);
  f->findChild<QAction*>("Despesas1")->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(ValoresDaVenda(), "30/530");
}

// Another workstation posts the sale while the expenses dialog is open:
// the rows and the sale's total are written together only while the sale,
// locked, is still open, so neither changes and the refusal is told.
TEST_F(LadoDaVendaNova, DespesasRecusadasQuandoAVendaEBaixadaDuranteODialogo) {
  MudarDireito("CadPedSai.VisDesAdi", 1);
  QuantidadeDoItem(50);
  Exec("insert into des (cod, des, ativo) values (1, 'Frete', 1)");
  auto f = AbrirNova();
  dialogos.EsperarModal("TmovDesAdi", [this](QWidget& w) {
    OutraConexao()->ExecSQL("update pedsai set bai = 1 where cod = 10");
    return static_cast<TmovDesAdiFalsoVendaNova&>(w).Gravar(
        "insert into desrec (tipmov, codmov, codmer, val) values (2, 10, 1, 30)", Decimal(30));
  });
  dialogos.EsperarMensagem("Venda já baixada", 1);
  f->findChild<QAction*>("Despesas1")->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode Alterar Despesas");
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(ValoresDaVenda(), "0/500");
  EXPECT_EQ(Contar("select count(*) from desrec"), 0);
}

// The expenses panel follows the sale shown: moving to another sale shows
// that sale's rows, and "Excl&uir" takes the row and its value off the sale
// shown only; the other sale keeps its row and its values.
TEST_F(LadoDaVendaNova, DespesasSeguemAVendaMostrada) {
  MudarDireito("CadPedSai.VisDesAdi", 1);
  QuantidadeDoItem(5);
  Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valdesadi, valcom, pordesvis, bai, "
       "codcom, vencon, conrec) values (11, '2026-05-05', 1, 1, 1, 40, 50, 10, 0, 0, 0, 0, 1, 0)");
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (41, 11, 7, 4, 10, 0)");
  Exec("update pedsai set valdesadi = 10, valliq = 60 where cod = 10");
  Exec("insert into des (cod, des, ativo) values (1, 'Frete', 1), (2, 'Embalagem', 1)");
  Exec("insert into desrec (tipmov, codmov, codmer, val) values (2, 10, 1, 10), (2, 11, 2, 10)");
  const auto despesas = [](tcadPedSai& f) {
    QStringList linhas;
    for (f.tDesAdi->First(); !f.tDesAdi->Eof(); f.tDesAdi->Next())
      linhas << f.tDesAdi->FieldByName("codmov")->AsString() + ":" + f.tDesAdi->FieldByName("DesAdi")->AsString();
    return linhas.join(' ');
  };
  auto f = AbrirNova();
  ASSERT_TRUE(f->tDesAdi->Active());
  EXPECT_EQ(despesas(*f), "10:Frete");
  ASSERT_TRUE(f->p->Locate("cod", 11));
  EXPECT_EQ(despesas(*f), "11:Embalagem");
  f->findChild<QPushButton*>("SpeedButton8")->click();
  EXPECT_EQ(despesas(*f), "");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || coalesce(valdesadi, 0)::float8 || '/' || valliq::float8, ' ' "
                  "order by cod) from pedsai where cod in (10, 11)"),
            "10:10/60 11:0/40");
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || val::float8, ' ') from desrec"), "10:10");
  ASSERT_TRUE(f->p->Locate("cod", 10));
  EXPECT_EQ(despesas(*f), "10:Frete");
}

// An item entry with the right "InsAceAut" runs the accessories of the
// product it added.  A product's default accessories come from its
// composition, which belongs to the production module: on an installation
// without production (no composition tables at all) the entry goes on
// without the chooser; with production the chooser opens on the default.
class AcessoriosNaEntrada : public LadoDaVendaNova {
protected:
  void SetUp() override {
    LadoDaVendaNova::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<TmovEscAce>();
    MudarDireito("CadPedSai.InsAceAut", 1);
    Exec("insert into mercador (cod, codbar, mer, uni, valven, valcus, ativo, pesbru, pesliq) values "
         "(8, '210', 'Cadarço', 'UN', 2, 1, 1, 0, 0)");
    Exec("insert into acemer (cod, acemer, mosdes) values (1, 'Cadarço', 0)");
    Exec("insert into iteacemer (codacemer, codmer) values (1, 8)");
    Exec("insert into merace (codmer, codacemer, qua) values (7, 1, 1)");
  }
  // One unit of product 7 entered on sale 10, where item 40 holds ten at
  // the same price: the unit joins that item.  esperarDoItem lays the
  // dialogs the item's own steps open, between its answer and the next item
  // dialog.  The dialogs met, in order.
  QStringList EntrarItem(tcadPedSaiNew& f, const std::function<void()>& esperarDoItem = {}) {
    EsperarUmItem("200", "1");
    if (esperarDoItem) esperarDoItem();
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select string_agg(cod || ':' || quaven::float8, ' ') from itepedsa where codped = 10"), "40:11");
    QStringList pedidos;
    for (const DialogosRoteiro::Pedido& p : dialogos.Pedidos()) pedidos << p.titulo + ": " + p.texto;
    return pedidos;
  }
};

class AcessoriosSemProducao : public AcessoriosNaEntrada {
  ModeloSemProducao semProducao;
};

TEST_F(AcessoriosSemProducao, EntradaDeItemSemOsAcessoriosDaComposicao) {
  ASSERT_EQ(Contar("select count(*) from pg_tables where tablename = 'commer'"), 0);
  auto f = AbrirNova();
  EXPECT_EQ(EntrarItem(*f).filter("commer", Qt::CaseInsensitive), QStringList());
}

TEST_F(AcessoriosNaEntrada, ComProducaoOPadraoDaComposicaoAbreAEscolha) {
  (*modulos)->Producao = true;
  Exec("insert into commer (codmermas, codmersla, qua) values (7, 8, 1)");
  QString escolhido;
  auto f = AbrirNova();
  EntrarItem(*f, [this, &escolhido] {
    dialogos.EsperarModal("TmovEscAce", [&escolhido](QWidget& w) {
      const auto* arvore = w.findChild<QTreeWidget*>("tv1");
      if (arvore && arvore->topLevelItemCount() > 0) escolhido = arvore->topLevelItem(0)->text(0);
      return int(mrCancel);
    });
  });
  EXPECT_TRUE(escolhido.startsWith("*Cadarço")) << escolhido.toStdString();
}

// On a new sale, tabbing past the header runs the expenses dialog, then the
// transport dialog, and lands on "Vlr Entrada:"; each stop works once.
TEST_F(LadoDaVendaNova, ParadasOcultasAbremDespesasTransporteEEntrada) {
  MudarDireito("CadPedSai.SolDesAdi", 1);
  MudarDireito("CadPedSai.SolTra", 1);
  RegistrarFormulario<TMovTraVol>();
  Exec("insert into des (cod, des, ativo) values (1, 'Frete', 1)");
  auto f = AbrirNova();
  f->show();
  QApplication::setActiveWindow(f.get());
  dialogos.EsperarModal("fInsPed", [&](QWidget&) {
    Digitar(f->eCodCli_n1, "1");
    f->Timer1Timer();
    f->BitBtn->click();
    return int(mrOk);
  });
  EsperarItem("200", "3");
  Inserir(*f);
  ASSERT_TRUE(f->eIniDes->isEnabled());
  QStringList ordem;
  dialogos.EsperarModal("TmovDesAdi", [&](QWidget&) {
    ordem << "despesas";
    return int(mrCancel);
  });
  dialogos.EsperarModal("MovTraVol", [&](QWidget&) {
    ordem << "transporte";
    return int(mrCancel);
  });
  // The instalment creation panel is open, as "ReCriar Parcelas" leaves it.
  f->bReCriPar->click();
  f->eIniDes->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(ordem.join(' '), "despesas transporte");
  EXPECT_FALSE(f->eIniDes->isEnabled());
  EXPECT_FALSE(f->eIniTra->isEnabled());
  EXPECT_EQ(f->focusWidget(), f->eValEnt);
}
}  // namespace

namespace {
// The price-table question of a new sale: an empty code names no table
// and keeps OK (the items take the products' own values); a code that
// finds nothing reads "não encontrado" and OK waits; an inactive table is
// refused even when confirmed.
TEST_F(NovaVendaForm, PerguntaDaTabelaDePrecosPeloCodigo) {
  MudarDireito("CadPedSai.SolNumTab", 1);
  Exec("insert into tabpre (cod, tabpre, ativo) values (2, 'Atacado', 1), (3, 'Antiga', 0)");
  struct Caso {
    const char* codigo;
    const char* nome;
    bool ok;
    bool aceita;
  };
  const Caso casos[] = {{"", "", true, true},
                        {"2", "Atacado", true, true},
                        {"9", "não encontrado", false, false},
                        {"3", "Antiga", true, false}};
  for (const Caso& c : casos) {
    auto f = Abrir();
    QString nome;
    bool ok = false;
    dialogos.EsperarModal("fSolTab", [&](QWidget&) {
      Digitar(f->eCodTabPre, c.codigo);
      nome = f->eTabPre->text();
      ok = f->bOkTab->isEnabled();
      if (ok) f->bOkTab->click();
      return ok ? int(mrOk) : int(mrCancel);
    });
    if (c.aceita) dialogos.EsperarModal("fInsPed", [](QWidget&) { return int(mrCancel); });
    Inserir(*f);
    EXPECT_EQ(nome, QString::fromUtf8(c.nome)) << c.codigo;
    EXPECT_EQ(ok, c.ok) << c.codigo;
    if (c.aceita) EXPECT_EQ(f->NumTab, QString::fromLatin1(c.codigo)) << c.codigo;
    EXPECT_EQ(dialogos.Pendentes(), 0u) << c.codigo;
  }
}
}  // namespace
