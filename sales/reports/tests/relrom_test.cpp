// test-label: db
// "Comercial > Relatórios > Romaneio": a delivery load's orders in delivery
// order, their items consolidated per product with the load's invoices,
// the separation check by typed codes and the load's listings.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/registro.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/tests/impressao_venda_teste.h"
#include "sales/reports/relrom.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/formulario_na_area.h"
#include "testsupport/impressao_falsa.h"

namespace {

inline const QStringList kMenuRelRom = {"Comercial", "Relatórios", "Romaneio"};

// Load R1: orders 201 (delivery "2", 10 % discount, invoiced by 501 with a
// link), 202 (delivery "10", gross 0, named by invoice 502 without a link)
// and 203 (delivery "3", no invoice); 204 is on load R2.  Product 24 is
// only on an invoice; 23 is of section 2.
class RelRomTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into secmer (cod, secmer) values (1, 'Grãos'), (2, 'Integrais');"
        "insert into forpag (cod, forpag) values (1, 'À Vista'), (2, 'Boleto 30');"
        "insert into mercador (cod, codbar, mer, uni, locdep, pesbru, pesliq, codsecmer) values "
        "(21, '789021', 'Arroz Branco 5kg', 'PC', 'B2', 5.2, 5, 1), "
        "(22, '789022', 'Feijão Preto 1kg', 'KG', 'A1', 1.1, 1, 1), "
        "(23, '789023', 'arroz integral 1kg', 'UN', 'A1', 1, 1, 2), "
        "(24, '789024', 'Óleo de Soja', 'UN', 'C1', 0.9, 0.9, 1);"
        "insert into pedsai (cod, dat, codcli, codven, codforpag, valbru, valdestro, valliq, rom, ordent) values "
        "(201, '2026-06-10', 1, 1, 1, 100, 10, 90, 'R1', '2'), (202, '2026-06-11', 2, 1, 2, 0, 0, 0, 'R1', '10'), "
        "(203, '2026-06-12', 1, 1, 1, 10, 0, 10, 'R1', '3'), (204, '2026-06-12', 1, 1, 1, 100, 0, 100, 'R2', '1');"
        "insert into itepedsa (codped, codmer, quaven, valven, porcom) values "
        "(201, 21, 2, 30, 5), (201, 22, 4, 10, 10), (202, 21, 3, 20, 5), (203, 23, 1, 10, 0), (204, 21, 100, 1, 5);"
        "insert into notfis (c, cod, rom, ordent, codpedsai, valliq) values "
        "(1, 501, 'R1', '2', 201, 88), (2, 502, 'R1', '3', 202, 55), (3, 503, 'R2', '1', 204, 10);"
        "insert into notfismov (codtipmov, codmov, cnotfis) values (2, 201, 1);"
        "insert into itenotfi (cnotfis, codmer, qua) values (1, 21, 2), (1, 24, 1), (3, 21, 100)");
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelRom.ini"));
    MudarDireito(QStringLiteral("relRom"), 1);
  }

  void NoRomaneio(const std::function<void(trelRom&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuRelRom, [&](QMdiArea& area) {
      ASSERT_FALSE(area.subWindowList().isEmpty());
      auto* f = qobject_cast<trelRom*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  static void Consultar(trelRom& f, const QString& carga = QStringLiteral("R1")) {
    f.eRom->setText(carga);
    f.Button1->click();
  }
  QByteArray Imprimir(QPushButton* botao) {
    return TextoImpressoTeste(dialogos, gravadas, [botao] { botao->click(); });
  }
  // "code:field=value ..." of the listed fields, one entry per row.
  static QStringList Linhas(TDataSet& t, const QStringList& campos) {
    QStringList linhas;
    for (t.First(); !t.Eof(); t.Next()) {
      QStringList l;
      for (const QString& c : campos) l << t.FieldByName(c)->AsString();
      linhas << l.join(u' ');
    }
    return linhas;
  }
  // Read into the separation entry, where the focus is, ended with Enter.
  static void Separar(trelRom& f, const QString& codigo) {
    f.eSepMer->setFocus();
    f.eSepMer->setText(codigo);
    QTest::keyClick(f.eSepMer, Qt::Key_Return);
  }
  static QString Dourado(const char* nome) { return QStringLiteral("sales/reports/tests/dados/") + QLatin1String(nome); }
};

// The load's orders by delivery order as text ("10" before "2"), all
// ticked; an empty load is refused with its message.
TEST_F(RelRomTeste, ConsultarPedidosDaCarga) {
  NoRomaneio([&](trelRom& f) {
    dialogos.EsperarMensagem(QStringLiteral("favor informar um romaneio."), 1);
    f.Button1->click();
    EXPECT_TRUE(f.tRom->IsEmpty());
    Consultar(f);
    EXPECT_EQ(Linhas(*f.tRom, {"OrdEnt", "Cod", "Sel", "Raz", "Cid", "ven"}),
              QStringList({"10 202 True Lua ME Pelotas Ana", "2 201 True Sol Comércio Ltda Pelotas Ana",
                           "3 203 True Sol Comércio Ltda Pelotas Ana"}));
    Consultar(f, QStringLiteral("R1' or '1'='1"));
    EXPECT_TRUE(f.tRom->IsEmpty());
  });
}

// "Calculando..." stands while the orders are listed and while their items
// are consolidated, its bar as long as the load's orders, and is gone once
// the list is shown.
TEST_F(RelRomTeste, JanelaCalculandoEnquantoListaEConsolida) {
  NoRomaneio([&](trelRom& f) {
    QStringList vistas;
    const auto olhar = [&vistas](TDataSet&) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == u"Calculando...")
          if (auto* barra = w->findChild<QProgressBar*>()) vistas << QString::number(barra->maximum());
    };
    f.tRom->AfterPost = olhar;
    Consultar(f);
    f.tRom->AfterPost = {};
    f.tIte->AfterPost = olhar;
    f.Button8->click();
    f.tIte->AfterPost = {};
    EXPECT_EQ(vistas.size(), 3 + 4) << vistas.join(u' ').toStdString();   // three orders, four items
    EXPECT_EQ(vistas.filter(QStringLiteral("3")).size(), vistas.size()) << vistas.join(u' ').toStdString();
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_FALSE(w->isVisible() && w->windowTitle() == u"Calculando...");
  });
}

// One row per product: discounted values (gross 0: undiscounted), summed
// quantities and weights; the section filter drops other sections.
TEST_F(RelRomTeste, ConsolidacaoDosItens) {
  const struct {
    const char* nome;
    const char* secao;
    QStringList itens;
  } casos[] = {
      {"todas as seções",
       "",
       {"21 5 114 26 25", "22 4 36 4,4 4", "23 1 10 1 1"}},
      {"seção 1", "1", {"21 5 114 26 25", "22 4 36 4,4 4"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    NoRomaneio([&](trelRom& f) {
      f.eCodSecMer->setText(QLatin1String(c.secao));
      Consultar(f);
      f.Button8->click();
      EXPECT_EQ(f.DBGrid1->DataSource(), f.dsIte);
      EXPECT_EQ(Linhas(*f.tIte, {"CodMer", "QuaVen", "ValVen", "PesBru", "PesLiq"}), c.itens);
      f.eCodSecMer->clear();
    });
  }
}

// Enter in the separation entry counts one unit; an unknown product is a
// new row; a new consolidation starts the counts again; a text that is no
// code is refused.
TEST_F(RelRomTeste, SeparacaoDeMercadorias) {
  NoRomaneio([&](trelRom& f) {
    Consultar(f);
    f.Button8->click();
    for (int i = 0; i < 3; ++i) Separar(f, QStringLiteral("22"));
    Separar(f, QStringLiteral("24"));
    dialogos.EsperarMensagem(QStringLiteral("Código de mercadoria inválido."), 1);
    Separar(f, QStringLiteral("2x"));
    EXPECT_EQ(f.eSepMer->selectedText(), QStringLiteral("2x"));
    EXPECT_EQ(Linhas(*f.tIte, {"CodMer", "QuaVen", "QuaSep", "Mer"}),
              QStringList({"21 5 0 Arroz Branco 5kg", "22 4 3 Feijão Preto 1kg", "23 1 0 arroz integral 1kg",
                           "24 0 1 Óleo de Soja"}));
    f.Button8->click();
    EXPECT_EQ(Linhas(*f.tIte, {"CodMer", "QuaSep"}), QStringList({"21 0", "22 0", "23 0"}));
  });
}

// The items listing by name or stock location, with and without values;
// the invoiced product no order holds appears with its delivered quantity.
TEST_F(RelRomTeste, ListagemDeItens) {
  const struct {
    const char* dourado;
    bool semValores, porLocal;
  } casos[] = {
      {"relrom_itens.txt", false, false},
      {"relrom_itens_sem_valores_local.txt", true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dourado);
    NoRomaneio([&](trelRom& f) {
      f.eRom->setText(QStringLiteral("R1"));
      f.cbSemVal->setChecked(c.semValores);
      f.cbOrdIteLocDep->setChecked(c.porLocal);
      CompararComDourado(Imprimir(f.Button2), Dourado(c.dourado));
      f.cbSemVal->setChecked(false);
      f.cbOrdIteLocDep->setChecked(false);
    });
  }
}

// The orders listing (with "só Faturados" only the linked order) and the
// commission listing.
TEST_F(RelRomTeste, ListagensDeVendasEComissao) {
  NoRomaneio([&](trelRom& f) {
    Consultar(f);
    CompararComDourado(Imprimir(f.Button4), Dourado("relrom_vendas.txt"));
    f.cbFat->setChecked(true);
    CompararComDourado(Imprimir(f.Button4), Dourado("relrom_vendas_faturados.txt"));
    f.cbFat->setChecked(false);
    CompararComDourado(Imprimir(f.Button9), Dourado("relrom_comissao.txt"));
  });
}

// The product search: case-insensitive anywhere in the name, a "%" typed
// is a plain character; without load or product the message and nothing
// printed.
TEST_F(RelRomTeste, LocalizarItens) {
  NoRomaneio([&](trelRom& f) {
    f.eCodMer->setText(QStringLiteral("789021"));
    dialogos.EsperarMensagem(QStringLiteral("favor informar um romaneio."), 1);
    f.Button7->click();
    f.eRom->setText(QStringLiteral("R1"));
    f.eCodMer->clear();
    dialogos.EsperarMensagem(QStringLiteral("favor informar um produto."), 1);
    f.Button7->click();
    f.eMer->setText(QStringLiteral("ARROZ"));
    CompararComDourado(Imprimir(f.Button7), Dourado("relrom_localizar.txt"));
    f.eMer->setText(QStringLiteral("%"));
    const QByteArray nada = Imprimir(f.Button7);
    EXPECT_FALSE(nada.contains("Arroz"));
  });
}

// "Romaneio" of the sales form: the load of its sale with that sale
// current; "Ver Venda" takes the sales form to the order chosen here.
TEST_F(RelRomTeste, AbertoPelaVendaVerVenda) {
  MudarDireito(QStringLiteral("CadPedSai"), 1);
  AbrirPeloMenuPrincipal({"Comercial", "Vendas"}, [&](QMdiArea& area) {
    tcadPedSai* venda = FormularioNaArea<tcadPedSai>(area);
    ASSERT_NE(venda, nullptr);
    ASSERT_TRUE(venda->p->Locate(QStringLiteral("cod"), 201));
    ASSERT_TRUE(venda->Romaneio1->isVisible());
    QString vista;
    dialogos.EsperarModal(QStringLiteral("relRom"), [&](QWidget& w) {
      auto& f = dynamic_cast<trelRom&>(w);
      vista = f.eRom->text() + u' ' + f.tRom->FieldByName(QStringLiteral("Cod"))->AsString() + u' ' +
              QString::number(f.tRom->RecordCount());
      f.tRom->Locate(QStringLiteral("Cod"), 203);
      f.Button6->click();
      return f.ModalResult();
    });
    // The sales form, restricted to the load, shows 202 first, whose gross
    // value of 0 disagrees with its items.
    dialogos.EsperarMensagem(QStringLiteral("Valor de Venda Errado"), 1);
    venda->Romaneio1->trigger();
    EXPECT_EQ(vista, QStringLiteral("R1 201 3"));
    EXPECT_EQ(venda->p->FieldByName(QStringLiteral("cod"))->AsInteger(), 203);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// The load, the product of the item search and the section come back at
// the next opening; the listing options are chosen again at each one.
TEST_F(RelRomTeste, CargaEProdutoVoltamNaProximaAbertura) {
  NoRomaneio([&](trelRom& f) {
    f.eRom->setText(QStringLiteral("R2"));
    f.eCodMer->setText(QStringLiteral("789021"));
    f.eCodSecMer->setText(QStringLiteral("2"));
    f.cbSemVal->setChecked(true);
    f.cbOrdIteLocDep->setChecked(true);
    EXPECT_TRUE(f.Close());
  });
  NoRomaneio([&](trelRom& f) {
    EXPECT_EQ(f.eRom->text(), QStringLiteral("R2"));
    EXPECT_EQ(f.eCodMer->text(), QStringLiteral("789021"));
    EXPECT_EQ(f.eMer->text(), QStringLiteral("Arroz Branco 5kg"));
    EXPECT_EQ(f.eSecMer->text(), QStringLiteral("Integrais"));
    EXPECT_FALSE(f.cbSemVal->isChecked());
    EXPECT_FALSE(f.cbOrdIteLocDep->isChecked());
    f.Button1->click();
    EXPECT_EQ(f.tRom->RecordCount(), 1);
  });
}

// "Imprimir Vendas": the sale document of each ticked order, in the
// list's order; an unticked order is not printed.
TEST_F(RelRomTeste, ImprimirVendasSoAsMarcadas) {
  for (const char* d : {"CadPedSai.VisTotPed", "CadPedSai.ImpSemConPag"}) MudarDireito(QLatin1String(d), 1);
  QFile layout(pasta->Arquivo(QStringLiteral("ini/ImpPedSai.ini")));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write(LayoutImpressaoTeste({{"pFinRel", {"ValLiq"}}}));
  layout.close();
  NoRomaneio([&](trelRom& f) {
    Consultar(f);
    f.tRom->Locate(QStringLiteral("Cod"), 202);
    f.DBGrid1->setFocus();
    QTest::keyClick(f.DBGrid1, Qt::Key_Space);
    EXPECT_EQ(Linhas(*f.tRom, {"Cod", "Sel"}), QStringList({"202 False", "201 True", "203 True"}));
    gravadas.Limpar();
    dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
    dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
    f.Button3->click();
    QStringList impressos;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) impressos << QString::fromUtf8(t.bytes).simplified();
    EXPECT_EQ(impressos, QStringList({"pFinRel.ValLiq: 90,00", "pFinRel.ValLiq: 10,00"}));
  });
}

// "Imprimir Cópia das Notas": the invoice form's copy of each own invoice
// of the load, by delivery order; a received invoice and another load's
// are left out.  It needs the invoicing module (else hidden) and the
// invoice form's right, which a fresh installation does not grant
// (refused, nothing printed).
class RelRomCopiaNotas : public RelRomTeste {
protected:
  void SetUp() override {
    RelRomTeste::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->NotaFiscal = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    if (!FormularioRegistrado(QStringLiteral("tCadNotFis"))) RegistrarFaturamentoFormularios();
    impressao.Adicionar(QStringLiteral("Laser"));
    impressao.DefinirPadrao(QStringLiteral("Laser"));
    Preparar(
        "update notfis set proter = 'P', mod = '04', ser = '1', datemi = '2026-06-15', razsoc = 'Cliente ' || cod;"
        "insert into notfis (c, cod, rom, ordent, proter, mod, razsoc) values (4, 504, 'R1', '1', 'T', '04', "
        "'Fornecedor')");
  }
  // The invoice number of each copy printed, in print order.
  QStringList NotasImpressas() const {
    QStringList notas;
    for (const TrabalhoGravado& t : gravadas.Trabalhos()) {
      if (t.tipo != TrabalhoGravado::Impressora || t.paginas.empty()) continue;
      for (const QString& linha : t.paginas.front())
        if (linha.contains(QLatin1String("\"Cliente 50"))) notas << linha.section(u'"', 1, 1);
    }
    return notas;
  }
  ImpressaoFalsa impressao;
};

TEST_F(RelRomCopiaNotas, UmaCopiaPorNotaPropriaDaCarga) {
  MudarDireito(QStringLiteral("CadNotFis"), 1);
  NoRomaneio([&](trelRom& f) {
    ASSERT_TRUE(f.Button10->isVisibleTo(&f));
    f.eRom->setText(QStringLiteral("R1"));
    gravadas.Limpar();
    f.Button10->click();
    EXPECT_EQ(NotasImpressas(), QStringList({"Cliente 501", "Cliente 502"}));
    f.eRom->setText(QStringLiteral("R9"));
    gravadas.Limpar();
    dialogos.EsperarMensagem(QStringLiteral("Nenhuma nota fiscal emitida neste romaneio."), 1);
    f.Button10->click();
    EXPECT_TRUE(NotasImpressas().isEmpty());
  });
}

TEST_F(RelRomCopiaNotas, SemDireitoOuSemModuloNadaImprime) {
  MudarDireito(QStringLiteral("CadNotFis"), 0);
  NoRomaneio([&](trelRom& f) {
    f.eRom->setText(QStringLiteral("R1"));
    gravadas.Limpar();
    dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
    f.Button10->click();
    EXPECT_TRUE(NotasImpressas().isEmpty());
  });
  (*modulos)->NotaFiscal = false;
  NoRomaneio([&](trelRom& f) { EXPECT_FALSE(f.Button10->isVisibleTo(&f)); });
}

}  // namespace
