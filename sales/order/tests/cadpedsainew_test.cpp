// test-label: db
// The newer sales order form "Cadastro de Vendas" as a person meets it,
// offscreen on a real database: opened by the main menu with NfeNew "1", the
// latest sales loaded and the search by code widening the list, the list's
// filters, and the guards where it differs from the older form (deleting an
// exported sale, the customer of a sale with consignment items).
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <utility>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/editbarr.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/layout_grade_venda.h"
#include "sales/order/plano_parcelas.h"
#include "sales/order/politica_venda_nova.h"
#include "sales/order/tests/form_venda_teste.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/pasta_teste.h"

namespace {

class VendaNovaForm : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0)");
    MudarDireito("CadPedSai.VisTotPed", 1);
    MudarDireito("CadPedSai.VisVenOutVen", 1);
    MudarDireito("CadPedSai.Alt", 1);
    ControlarAcesso = true;
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CategoriaAtual = 0;
    FormVendaTeste::TearDown();
  }
  // Sales 1 to n of customer 1; seller 2 for the even codes, posted stock
  // for the multiples of three.
  void Vendas(int n) {
    conexao->ExecSQL(
        "insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, "
        "vencon) select g, '2026-05-04', 1, case when g % 2 = 0 then 2 else 1 end, 1, 0, 0, 0, 0, "
        "case when g % 3 = 0 then 1 else 0 end, 0, 1 from generate_series(1, $1::int) g",
        {n});
    // The next sale the form writes takes the code after them.
    Exec("select setval(pg_get_serial_sequence('pedsai', 'cod'), (select max(cod) from pedsai))");
  }
  static QList<int> Codigos(TDataSet* p) {
    QList<int> r;
    for (p->First(); !p->Eof(); p->Next()) r << p->FieldByName("cod")->AsInteger();
    return r;
  }
  static QList<int> De(int primeiro, int ultimo, int passo = 1) {
    QList<int> r;
    for (int c = primeiro; c <= ultimo; c += passo) r << c;
    return r;
  }
  void Procurar(tcadPedSai& f, const QString& codigo) {
    f.eCodPedSai->setFocus();
    f.eCodPedSai->clear();
    QTest::keyClicks(f.eCodPedSai, codigo);
    QTest::keyClick(f.eCodPedSai, Qt::Key_Return);
  }
  void Opcao(const char* chave, const char* valor) {
    TIni("\\ini\\config.ini").WriteString("Instalacao." + QString::number(EmpresaAtual), chave, valor);
  }
};

TEST_F(VendaNovaForm, MenuComNfeNewAbreCadastroDeVendas) {
  Vendas(1);
  Exec("insert into config (con, val) values ('NfeNew', '1')");
  MudarDireito("CadPedSai", 1);
  // Registering the form put its own key in the catalogue, granted.
  EXPECT_EQ(Contar("select valdef from cadastro where lower(cad) = 'cadpedsainew'"), 1);
  AbrirVendasPeloMenu<tcadPedSaiNew>([](tcadPedSaiNew& f) {
    EXPECT_EQ(f.windowTitle(), "Cadastro de Vendas");
    EXPECT_EQ(f.eCli->text(), "Ana");
  });
}

// The newer form shows its totals, company, payment form and billing date
// under its own captions, with the tax charged on top of the sale
// read-only; the older form keeps its captions.
TEST_F(VendaNovaForm, TotaisComAsLegendasDaVendaNova) {
  Vendas(1);
  Exec("update pedsai set valimp = 12.5 where cod = 1");
  Exec("insert into config (con, val) values ('NfeNew', '1')");
  MudarDireito("CadPedSai", 1);
  struct Legenda {
    const char* rotulo;
    const char* nova;
    const char* antiga;
  };
  static const Legenda legendas[] = {
      {"lValBru", "Prod:", "Vlr Bruto:"},          {"lDes", "Desc.: %", "% Desc.:"},
      {"lPorJurPra", "Juro: %", "% Juros:"},       {"lPorDesAta", "Des. Ata.: %", "% Atacado:"},
      {"lValDes", "Desc. R$:", "Desc. R$:"},       {"lValJur", "Juro R$:", "Juros R$:"},
      {"lValDesTro", "Troca R$:", "Troca:"},       {"lValDesAdi", "Desp:", "Despesas:"},
      {"lValLiq", "Líq.:", "Vlr Líquido:"},        {"lCom", "Comis.:", "Comissão:"},
      {"lPorCom", "% Comiss:", "% Comissão:"},    {"lCodCat", "Categ.:", "Empresa:"},
      {"lCodForPag", "Forma Pgto:", "Forma Pag.:"}, {"lDatPreFat", "Fat:", "Prev. Fat.:"},
  };
  AbrirVendasPeloMenu<tcadPedSaiNew>([](tcadPedSaiNew& f) {
    for (const Legenda& l : legendas)
      EXPECT_EQ(f.findChild<QLabel*>(l.rotulo)->text(), QString::fromUtf8(l.nova)) << l.rotulo;
    auto* imposto = f.findChild<TDBEdit*>("eValImp");
    ASSERT_NE(imposto, nullptr);
    EXPECT_EQ(f.findChild<QLabel*>("lValImp")->text(), "Imp:");
    EXPECT_EQ(f.findChild<QLabel*>("lValImp")->buddy(), imposto);
    EXPECT_TRUE(imposto->isReadOnly());
    EXPECT_EQ(imposto->DataField(), "ValImp");
    EXPECT_TRUE(imposto->text().startsWith("12,5")) << imposto->text().toStdString();
    EXPECT_EQ(f.eCodPedSai->toolTip(), "Localizar uma venda pelo código");
  });
  tcadPedSai antiga;
  for (const Legenda& l : legendas)
    EXPECT_EQ(antiga.findChild<QLabel*>(l.rotulo)->text(), QString::fromUtf8(l.antiga)) << l.rotulo;
  EXPECT_EQ(antiga.findChild<QWidget*>("eValImp"), nullptr);
}

// The seller, company, agreement and payment form show their names beside
// their codes, following the sale shown and the code typed (a code naming
// nothing shows none).
TEST_F(VendaNovaForm, NomesAoLadoDosCodigosDoCabecalho) {
  Vendas(1);
  Exec("insert into vendedor (cod, ven) values (11, 'Rui Lima'), (12, 'Bia Souza')");
  Exec("insert into categori (cod, cat) values (5, 'Matriz'), (6, 'Filial Sul')");
  Exec("insert into convenio (cod, nom) values (3, 'Unimed'), (4, 'Sesc')");
  Exec("insert into forpag (cod, forpag) values (6, 'Boleto'), (7, 'Cartão')");
  Exec("update pedsai set codven = 11, codcat = 5, codcon = 3, codforpag = 6 where cod = 1");
  // Seeing the four, and changing the seller.
  for (const char* direito : {"VisVen", "VisCat", "VisCodCon", "VisCodForPag", "AltVenPad"})
    MudarDireito(QStringLiteral("CadPedSai.") + QLatin1String(direito), 1);
  struct Caso {
    TDBEdit* tcadPedSai::*codigo;
    QLineEdit* tcadPedSai::*nome;
    const char *nomeGravado, *outroCodigo, *outroNome;
  };
  const Caso casos[] = {{&tcadPedSai::eCodVen, &tcadPedSai::eVen, "Rui Lima", "12", "Bia Souza"},
                        {&tcadPedSai::eCodCat, &tcadPedSai::eCat, "Matriz", "6", "Filial Sul"},
                        {&tcadPedSai::eCodCon, &tcadPedSai::eCon, "Unimed", "4", "Sesc"},
                        {&tcadPedSai::eCodForPag, &tcadPedSai::eForPag, "Boleto", "7", "Cartão"}};
  NaVendaNova(1, [&](tcadPedSaiNew& f) {
    for (const Caso& c : casos) {
      EXPECT_TRUE((f.*c.nome)->isVisibleTo(&f)) << c.nomeGravado;
      EXPECT_EQ((f.*c.nome)->text(), c.nomeGravado);
    }
    for (const Caso& c : casos)
      for (const auto& [codigo, nome] : {std::pair{c.outroCodigo, c.outroNome}, std::pair{"99", ""}}) {
        f.nav->Edit();
        Digitar(f.*c.codigo, QString::fromUtf8(codigo));
        f.nav->Post();
        EXPECT_EQ((f.*c.nome)->text(), QString::fromUtf8(nome)) << c.nomeGravado << " " << codigo;
      }
  });
}

// A name longer than its box shows its start, after the sale shown and
// after a code typed; the customer's name is no stop for Enter; the money
// of the totals shows its two places.
TEST_F(VendaNovaForm, NomeLongoMostraOInicioEValoresEmDuasCasas) {
  Vendas(1);
  const QString longo = QStringLiteral("CARLOS ALBERTO DE SOUZA FIGUEIREDO P");
  Exec("insert into vendedor (cod, ven) values (13, '" + longo + "'), (14, 'BIA " + longo + "')");
  Exec("update cliente set raz = 'Ana " + longo + "', fan = 'Ana " + longo + "' where cod = 1");
  Exec("insert into mercador (cod, codbar, mer, uni, valven, ativo) values (7, '200', 'Meia', 'UN', 39.9, 1)");
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values (1, 1, 7, 3, 39.9, 0, 0)");
  Exec("update pedsai set codven = 13, valbru = 119.7, valliq = 119.7 where cod = 1");
  for (const char* direito : {"VisVen", "AltVenPad"}) MudarDireito(QStringLiteral("CadPedSai.") + QLatin1String(direito), 1);
  NaVendaNova(1, [&](tcadPedSaiNew& f) {
    f.window()->show();
    const auto inicio = [](QLineEdit* nome, const QString& esperado) {
      EXPECT_EQ(nome->text().trimmed(), esperado);
      EXPECT_GT(nome->fontMetrics().horizontalAdvance(nome->text()), nome->width()) << nome->objectName().toStdString();
      EXPECT_EQ(nome->cursorPosition(), 0) << nome->objectName().toStdString();
    };
    inicio(f.eVen, longo);
    inicio(f.eCli, "Ana " + longo);
    EXPECT_EQ(f.eValBru->text(), "119,70");
    EXPECT_EQ(f.eValLiq->text(), "119,70");
    f.nav->Edit();
    Digitar(f.eCodVen, "14");
    f.nav->Post();
    inicio(f.eVen, "BIA " + longo);
    QApplication::setActiveWindow(f.window());
    f.eCodCli->setFocus();
    QTest::keyClick(f.eCodCli, Qt::Key_Return);
    auto* foco = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(foco, nullptr);
    EXPECT_NE(foco, f.eCli);
    EXPECT_FALSE(foco->isReadOnly()) << foco->objectName().toStdString();
  });
}

TEST_F(VendaNovaForm, AbreAsUltimasVendasEABuscaCarregaTodas) {
  Vendas(120);
  tcadPedSaiNew f;
  EXPECT_EQ(Codigos(f.p), De(70, 120));
  Procurar(f, "12");
  EXPECT_EQ(f.p->FieldByName("cod")->AsInteger(), 12);
  EXPECT_EQ(Codigos(f.p), De(1, 120));
  // The older form lists every sale from the start.
  tcadPedSai antiga;
  EXPECT_EQ(Codigos(antiga.p).size(), 120);
}

// Opening reads the window of the latest sales once, in the list's order.
TEST_F(VendaNovaForm, AbrirLeSoAsUltimasVendasUmaVez) {
  Vendas(120);
  tcadPedSaiNew f;
  EXPECT_EQ(f.p->LinhasBuscadas(), 51);
  EXPECT_EQ(f.p->IndexFieldNames(), "cod");
  EXPECT_EQ(f.p->FieldByName("cod")->AsInteger(), 70);
}

TEST_F(VendaNovaForm, SoAsVendasDoVendedorEAbertasMesmoAposAlargar) {
  Vendas(120);
  MudarDireito("CadPedSai.VisTotPed", 0);
  MudarDireito("CadPedSai.VisVenOutVen", 0);
  Pg.gCodVendedor = "2";
  tcadPedSaiNew f;
  // Even codes of seller 2, multiples of three posted: 70 to 120 by 2, no multiple of 6.
  QList<int> esperado;
  for (int c : De(70, 120, 2))
    if (c % 3 != 0) esperado << c;
  EXPECT_EQ(Codigos(f.p), esperado);
  // A posted sale of the seller stays out after the list widens.
  Procurar(f, "12");
  EXPECT_NE(f.p->FieldByName("cod")->AsInteger(), 12);
  EXPECT_EQ(Codigos(f.p).size(), 40);   // the even codes of 1..120 that are not multiples of 6
  Procurar(f, "14");
  EXPECT_EQ(f.p->FieldByName("cod")->AsInteger(), 14);
}

TEST_F(VendaNovaForm, UsuarioSemVendedorRecebeAvisoEListaVazia) {
  Vendas(5);
  MudarDireito("CadPedSai.VisVenOutVen", 0);
  Pg.gUsuario = "Bia";
  Pg.gCodVendedor = "";
  dialogos.EsperarMensagem("Cadastro Incompleto", 1);
  tcadPedSaiNew f;
  EXPECT_TRUE(f.p->IsEmpty());
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_TRUE(dialogos.Pedidos()[0].texto.contains("procure o Bia,|preencha o campo Cód.Usuário com "));
}

TEST_F(VendaNovaForm, ExcluirVendaExportadaSoComAOpcaoDeExcluir) {
  Vendas(1);
  Exec("update pedsai set exportou = 1");
  MudarDireito("cadPedSai.Exc", 1);
  MudarDireito("CadPedSai.AltVenExp", 1);
  struct Caso {
    const char* opcao;   // the installation key set to "1" (nullptr: none)
    const char* mensagem;
    int vendasDepois;
  };
  const Caso casos[] = {
      {nullptr, "Venda já exportado", 1},
      // The older form's key lets an edit go on, not a delete here.
      {"AlterarVendaExportada", "Venda já exportado", 1},
      {"ExcluirVendaExportada", "Essa alteração fará com que as informações da Fábrica", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.opcao ? c.opcao : "(none)");
    if (c.opcao) Opcao(c.opcao, "1");
    tcadPedSaiNew f;
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    dialogos.EsperarMensagem(c.mensagem, 1);
    f.nav->Delete();
    EXPECT_EQ(Contar("select count(*) from pedsai"), c.vendasDepois);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  EXPECT_EQ(Contar("select count(*) from log where tipmov = 'PedSai' and ope = 'Exclusão' and obs like "
                   "'Venda já exportada%'"),
            1);
}

TEST_F(VendaNovaForm, ExcluirVendaExportadaSemODireitoRecusa) {
  Vendas(1);
  Exec("update pedsai set exportou = 1");
  MudarDireito("cadPedSai.Exc", 1);
  MudarDireito("CadPedSai.AltVenExp", 0);
  Opcao("ExcluirVendaExportada", "1");
  tcadPedSaiNew f;
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarMensagem("Alterar venda exportada", 1);
  try {
    f.nav->Delete();
  } catch (const tMeuErro&) {   // told already; the event loop drops it
  }
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
  EXPECT_EQ(Contar("select count(*) from log"), 0);
}

TEST_F(VendaNovaForm, ClienteDeVendaComConsignadoLivreSoComAOpcao) {
  Vendas(1);
  Exec("insert into mercador (cod, codbar, mer, uni, valven, ativo) values (7, '200', 'Meia', 'UN', 10, 1)");
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, oricon) values (1, 1, 7, 1, 10, 0, 1)");
  Exec("update pedsai set valbru = 10, valliq = 10");
  const struct {
    bool opcao;
    bool nova;
    bool bloqueado;
  } casos[] = {{false, true, true}, {true, true, false}, {true, false, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(QString("opcao %1 nova %2").arg(c.opcao ? 1 : 0).arg(c.nova ? 1 : 0).toStdString());
    Opcao("ClienteLivreComConsignado", c.opcao ? "1" : "0");
    std::unique_ptr<tcadPedSai> f(c.nova ? new tcadPedSaiNew : new tcadPedSai);
    f->nav->Edit();
    EXPECT_EQ(f->eCodCli->isReadOnly(), c.bloqueado);
    f->nav->Cancel();
    EXPECT_FALSE(f->p->FieldByName("codcli")->ReadOnly);
  }
}

TEST_F(VendaNovaForm, ExcluirVendaComAdicionalFalhaNoSegundoItemNadaMuda) {
  Vendas(1);
  Exec("insert into mercador (cod, codbar, mer, uni, valven, ativo) values (7, '200', 'Meia', 'UN', 10, 1), "
       "(8, '300', 'Cinto', 'UN', 5, 1), (9, '400', 'Fivela', 'UN', 3, 1)");
  Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 48, 50), (3, 8, 49, 50), (3, 9, 47, 50)");
  // Item 2 is an add-on of item 1: no grid row of its own, but stored.
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values "
       "(1, 1, 7, 2, 10, 0, 0), (2, 1, 8, 1, 5, 0, 1), (3, 1, 9, 3, 3, 0, 0)");
  Exec("update pedsai set valbru = 39, valliq = 39 where cod = 1");
  MudarDireito("cadPedSai.Exc", 1);
  conexao->ExecSQL("create function recusar_item_2() returns trigger language plpgsql as "
                   "$$ begin if old.cod = 2 then raise exception 'item preso'; end if; return old; end $$");
  Exec("create trigger recusar_item_2 before delete on itepedsa for each row execute function recusar_item_2()");
  const QString estoque = "select string_agg(codmer || ':' || estest::float8, ' ' order by codmer) from iteest";
  tcadPedSaiNew f;
  EXPECT_EQ(f.sgIte->rowCount(), 2);
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarMensagem("item preso", 1);
  f.nav->Delete();
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 3);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
  EXPECT_EQ(Texto(estoque), "7:48 8:49 9:47");
  EXPECT_FALSE(conexao->InTransaction());
  Exec("drop trigger recusar_item_2 on itepedsa");
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  f.nav->Delete();
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 0);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
  // The add-on's quantity goes back too, though it had no row in the grid.
  EXPECT_EQ(Texto(estoque), "7:50 8:50 9:50");
}

// Goods of the factory never left this shop's stock: deleting their sale
// gives nothing back; goods of the shop, or without the question, go back.
TEST_F(VendaNovaForm, ExcluirVendaDaFabricaNaoDevolveEstoque) {
  Exec("alter table pedsai add column parent integer");
  Exec("insert into mercador (cod, codbar, mer, uni, valven, ativo) values (7, '200', 'Meia', 'UN', 10, 1)");
  MudarDireito("cadPedSai.Exc", 1);
  CategoriaAtual = 1;
  const struct {
    const char* opcao;     // PerguntarOrigemProdutos
    int origem;            // ParEnt
    const char* estoque;   // estimated stock of product 7 afterwards
  } casos[] = {{"1", 1, "48"}, {"1", 0, "50"}, {"0", 1, "50"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.opcao) + "/" + std::to_string(c.origem));
    for (const char* tabela : {"iteest", "itepedsa", "pedsai"}) Exec(QString("delete from ") + tabela);
    Vendas(1);
    conexao->ExecSQL("update pedsai set parent = $1, valbru = 20, valliq = 20", {c.origem});
    Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 48, 50)");
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values (1, 1, 7, 2, 10, 0, 0)");
    Opcao("PerguntarOrigemProdutos", c.opcao);
    tcadPedSaiNew f;
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    f.nav->Delete();
    EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
    EXPECT_EQ(Texto("select estest::float8::text from iteest where codmer = 7"), c.estoque);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

// The grid's layout of the form the menu opened: the font grows while the
// columns fit and steps back one point at the first overflow.
TEST_F(VendaNovaForm, LayoutDaGradeCresceEVoltaUmPonto) {
  Vendas(1);
  Exec("insert into config (con, val) values ('NfeNew', '1')");
  MudarDireito("CadPedSai", 1);
  AbrirVendasPeloMenu<tcadPedSaiNew>([](tcadPedSaiNew& f) {
    f.sgIte->resize(2400, 200);
    f.LayoutGrid();
    EXPECT_TRUE(f.LayoutFeito());
    const QFont fonte = f.sgIte->font();
    EXPECT_GT(fonte.pointSize(), 8);
    OpcoesLayoutGradeVenda o;
    const int m = QFontMetrics(fonte).horizontalAdvance('M');
    o.LarguraReferencia = (f.sgIte->columnWidth(3) - 4) / m;
    o.LarguraDescricao = (f.sgIte->columnWidth(4) - 4) / m;
    o.Custo = !f.sgIte->isColumnHidden(10);
    o.Comissao = !f.sgIte->isColumnHidden(9);
    o.DescontoItem = !f.sgIte->isColumnHidden(20);
    o.Cor = !f.sgIte->isColumnHidden(16);
    o.Tamanho = !f.sgIte->isColumnHidden(15);
    EXPECT_TRUE(CabeGradeVenda(LargurasGradeVenda(fonte, o), 2400));
    QFont maior = fonte;
    maior.setPointSize(fonte.pointSize() + 1);
    EXPECT_FALSE(CabeGradeVenda(LargurasGradeVenda(maior, o), 2400));
    EXPECT_EQ(f.sgTot->font().pointSize(), fonte.pointSize());
  });
}

// Coming back to the window lays the grid out again: its font refitted to
// the size the window has now, the product column to the width its
// settings file gives now.
TEST_F(VendaNovaForm, LayoutDaGradeRefeitoAoVoltarAJanela) {
  Vendas(1);
  Exec("insert into config (con, val) values ('NfeNew', '1')");
  MudarDireito("CadPedSai", 1);
  AbrirVendasPeloMenu<tcadPedSaiNew>([](tcadPedSaiNew& f) {
    f.sgIte->resize(200, 200);
    f.LayoutGrid();
    const int estreita = f.sgIte->font().pointSize();
    GravarValorIni(f.Variante().ArquivoLarguras, QStringLiteral("SgIte.width"), QStringLiteral("Mer"),
                   QStringLiteral("30"));
    f.sgIte->resize(2400, 200);
    QMdiSubWindow* s = f.SubJanela();
    ASSERT_NE(s, nullptr);
    s->mdiArea()->setActiveSubWindow(nullptr);
    s->mdiArea()->setActiveSubWindow(s);
    EXPECT_GT(f.sgIte->font().pointSize(), estreita);
    const int m = QFontMetrics(f.sgIte->font()).horizontalAdvance('M');
    EXPECT_EQ((f.sgIte->columnWidth(4) - 4) / m, 30);
  });
}

// The customer's document, phone, address and district beside the sale,
// and the sale's load, delivery order and receipt date in their edits.
TEST_F(VendaNovaForm, CabecalhoMostraDadosDoClienteEDaEntrega) {
  Vendas(1);
  Exec("update cliente set cgc = '12.345.678/0001-95', fon = '(11) 5555-0101', rua = 'Rua das Flores, 10', "
       "bai = 'Centro' where cod = 1");
  Exec("update pedsai set rom = 'R7', ordent = '3', datrec = '2026-05-06'");
  for (const char* d : {"CadPedSai.VisCgc", "CadPedSai.VisFon", "CadPedSai.VisEnd", "CadPedSai.VisBai",
                        "CadPedSai.Rom", "CadPedSai.VisDatRec"})
    MudarDireito(d, 1);
  tcadPedSaiNew f;
  const struct {
    const char* edit;
    const char* rotulo;
    const char* legenda;
    const char* texto;
  } casos[] = {
      {"eCgc", "lCgc", "CNPJ/CGC:", "12.345.678/0001-95"}, {"eFon", "lFon", "Telefone:", "(11) 5555-0101"},
      {"eRua", "lRua", "Endereço:", "Rua das Flores, 10"}, {"eBair", "lBair", "Bairro:", "Centro"},
      {"eRom", "lRom", "Romaneio:", "R7"},                 {"eOrdEnt", "lOrdEnt", "Entrega:", "3"},
      {"eDatRec", "lDatRec", "Recebido:", "06/05/2026"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.edit);
    auto* e = f.findChild<QLineEdit*>(c.edit);
    auto* l = f.findChild<QLabel*>(c.rotulo);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(e->text().trimmed(), c.texto);
    EXPECT_EQ(l->text(), c.legenda);
    EXPECT_FALSE(e->isHidden());
  }
}

TEST_F(VendaNovaForm, DireitosMostramOuEscondemOsCamposDoCabecalho) {
  Vendas(1);
  Exec("insert into tipmar (cod, nom) values (4, 'Rádio')");
  Exec("update pedsai set codtipmar = 4");
  const VariantePedSai& v = VariantePedSaiNova();
  ASSERT_EQ(v.Direitos.size(), 26u);
  for (int valor : {0, 1}) {
    SCOPED_TRACE(valor);
    for (const ControlesPorDireito& d : v.Direitos) MudarDireito(QString("CadPedSai.") + d.direito, valor);
    tcadPedSaiNew f;
    int vistos = 0;
    for (const ControlesPorDireito& d : v.Direitos)
      for (const QString& nome : d.controles) {
        // Only the header's controls: the panels follow other switches too.
        QWidget* w = f.findChild<QWidget*>(nome);
        if (!w || !w->parentWidget() || w->parentWidget()->objectName() != "sbDad") continue;
        EXPECT_EQ(w->isHidden(), valor == 0) << d.direito << " " << nome.toStdString();
        ++vistos;
      }
    EXPECT_GE(vistos, 30);
    ASSERT_NE(f.findChild<QLineEdit*>("eCodTipMar"), nullptr);
    if (valor == 1) {
      EXPECT_EQ(f.findChild<QLineEdit*>("eTipMar")->text(), "Rádio");
    }
  }
}

TEST_F(VendaNovaForm, OrigemDosProdutosCanceladaOuDaLoja) {
  Vendas(1);
  Exec("alter table pedsai add column parent integer");
  Exec("insert into vendedor (cod, ven) values (1, 'Beto')");
  Exec("insert into categori (cod, cat) values (1, 'Loja')");
  Exec("insert into mercador (cod, codbar, mer, uni, valven, valcus, ativo) values (7, '200', 'Meia', 'UN', 10, 6, 1)");
  Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 50, 50)");
  UsaCreditoCliente = false;
  CalcularImpostosItens = false;
  UsarDevolucaoAutomatica = false;
  for (const char* d : {"CadPedSai.VisVen", "CadPedSai.VisCat", "CadPedSai.Alt"}) MudarDireito(d, 1);
  for (const char* d : {"CadPedSai.SolNumTab", "CadPedSai.IniInsPro", "CadPedSai.AviLimCre", "CadPedSai.AviCliDev",
                        "CadPedSai.SolConPag", "CadPedSai.Rom"})
    MudarDireito(d, 0);
  CategoriaAtual = 1;
  Opcao("PerguntarOrigemProdutos", "1");
  tcadPedSaiNew f;
  const auto inserir = [&f] {
    try {
      f.nav->Insert();
    } catch (const tMeuErro&) {
    }
    f.Timer1Timer();
  };
  // "Cancelar": no new-sale window.
  dialogos.EsperarMensagem("Qual origem dos produtos que você vai lançar", 8);
  inserir();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].legendas, (QStringList{"Loja", "Fábrica", "Cancelar"}));
  // "Loja": the header written with the first item keeps the origin 0.
  dialogos.EsperarMensagem("Inserindo Venda", 6);
  dialogos.EsperarModal("fInsPed", [&f](QWidget&) {
    Digitar(f.eCodCli_n1, "1");
    f.Timer1Timer();
    f.BitBtn->click();
    return int(mrOk);
  });
  dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    d.eCodMer->setFocus();
    QTest::keyClicks(d.eCodMer, "200");
    QTest::keyClick(d.eCodMer, Qt::Key_Return);
    Digitar(d.eQua, "1");
    d.bAdi->click();
    return d.ModalResult();
  });
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  inserir();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(coalesce(parent::text, '-'), ' ' order by cod) from pedsai"), "- 0");
}

TEST_F(VendaNovaForm, AniversarioDoClienteNaNovaVenda) {
  Vendas(1);
  Exec("update cliente set datnas = '1990-05-05' where cod = 1");
  const struct {
    const char* hoje;
    const char* texto;   // empty: the panel stays hidden
  } casos[] = {
      {"2026-05-20", "Cliente Fez Aniversário Dia 5."},
      {"2026-05-01", "Cliente Faz Aniversário Dia 5."},
      {"2026-05-05", "Cliente Faz Aniversário Dia 5."},
      {"2026-06-05", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.hoje);
    const QDateTime agora(QDate::fromString(c.hoje, Qt::ISODate), QTime(10, 0));
    Relogio::DefinirAgora([agora] { return agora; });
    tcadPedSaiNew f;
    f.CriarPaineisNovaVenda();
    Digitar(f.eCodCli_n1, "1");
    EXPECT_EQ(f.pDatNas->isHidden(), QString(c.texto).isEmpty());
    if (!QString(c.texto).isEmpty()) {
      EXPECT_EQ(f.lDatNas->text(), c.texto);
    }
  }
  Relogio::DefinirAgora({});
}

TEST_F(VendaNovaForm, MarcaDeConsignacaoPelaVenCon) {
  Vendas(2);
  Exec("update pedsai set vencon = 0 where cod = 2");
  tcadPedSaiNew f;
  for (const auto& [cod, marca] : {std::pair{1, false}, std::pair{2, true}}) {
    SCOPED_TRACE(cod);
    f.p->Locate("cod", cod);
    f.dspDataChange();
    EXPECT_EQ(!f.lVC->isHidden(), marca);
  }
}

TEST_F(VendaNovaForm, OrigemDosProdutosNaoMudaNaEdicao) {
  Vendas(1);
  Exec("alter table pedsai add column parent integer");
  Exec("update pedsai set parent = 1");
  for (const bool opcao : {false, true}) {
    SCOPED_TRACE(opcao);
    Opcao("PerguntarOrigemProdutos", opcao ? "1" : "0");
    CategoriaAtual = 1;
    tcadPedSaiNew f;
    f.nav->Edit();
    EXPECT_EQ(f.p->FieldByName("ParEnt")->ReadOnly, opcao);
    f.nav->Cancel();
  }
}

TEST_F(VendaNovaForm, GuardasDeExclusaoEEdicao) {
  Vendas(1);
  Exec("insert into mercador (cod, codbar, mer, uni, valven, ativo) values (7, '200', 'Meia', 'UN', 10, 1)");
  MudarDireito("cadPedSai.Exc", 1);
  const struct {
    const char* estado;     // SQL that puts the sale in the state
    const char* exclusao;   // the delete's refusal
    const char* edicao;     // the edit's refusal (nullptr: the edit starts)
  } casos[] = {
      {"update pedsai set exportou = 1", "Venda já exportado", "Venda já exportada"},
      {"update pedsai set bai = 1", "Venda já baixada, estorne a venda para poder alterar", nullptr},
      {"update pedsai set codcom = 2", "Venda com Comissão já paga", nullptr},
      {"update pedsai set codtrodev = 5", "Venda vinculado a Troca.||Remova a troca antes de excluir", nullptr},
      {"insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, oricon) values (9, 1, 7, 1, 0, 0, 1)",
       "Venda possui itens com origem no consignado.", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.estado);
    Exec("update pedsai set exportou = 0, bai = 0, codcom = 0, codtrodev = 0");
    Exec("delete from itepedsa");
    Exec(c.estado);
    tcadPedSaiNew f;
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    dialogos.EsperarMensagem(c.exclusao, 1);
    f.nav->Delete();
    EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
    if (c.edicao) dialogos.EsperarMensagem(c.edicao, 1);
    try {
      f.nav->Edit();
    } catch (const tMeuErro&) {   // told already; the event loop drops it
    }
    EXPECT_EQ(f.p->State() == TDataSetState::dsEdit, c.edicao == nullptr);
    if (f.p->Editando()) f.nav->Cancel();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

}  // namespace
