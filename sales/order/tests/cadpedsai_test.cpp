// test-label: db
// The sales order form as a person uses it, offscreen on a real database:
// opened from the main menu, the item grid with its sub-items folded, items
// added through the item dialog, altered and deleted with stock, taxes and
// totals kept at once, the header's guards and change log, the whole sale
// deleted, the list for a user without a seller, the widths saved on close.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "business/gbd.h"
#include "business/secoes.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/filtro.h"
#include "foundation/ui/novolabe.h"
#include "sales/documents/cadped.h"
#include "sales/documents/registro.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

namespace {

class FormVenda : public BancoParceiros {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosEntradaItens();
    RegistrarFormulariosVenda();
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    (*modulos)->Financeiro = true;
    CodEstoqueAtual = 3;
    UsarGBD = false;
    CalcularImpostosItens = false;
    UsarDevolucaoAutomatica = false;
    Exec("insert into cliente (cod, raz, fan, ativo) values (1, 'Ana Ltda', 'Ana', 1)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven, valcus, ativo, pesbru, pesliq) values "
         "(7, '200', 'Meia', 'UN', 10, 6, 1, 2, 1), (8, '300', 'Cinto', 'UN', 5, 2, 1, 0, 0), "
         "(9, '400', 'Fivela', 'UN', 3, 1, 1, 0, 0)");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 50, 50), (3, 8, 50, 50), (3, 9, 50, 50)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, "
         "vencon) values (10, '2026-05-04', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1)");
    // The rights as the program seeds them, under control.
    SemearCatalogoPermissoes(LinhasPermissao());
    MudarDireito("CadPedSai.VisTotPed", 1);
    LiberarConsultasPermissao();
    ControlarAcesso = true;
  }
  void MudarDireito(const QString& chave, int valor) {
    conexao->ExecSQL("update cadastro set valdef = $2 where lower(cad) = lower($1)", {chave, valor});
    LiberarConsultasPermissao();
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modulos.reset();
    CodEstoqueAtual = 0;
    BancoParceiros::TearDown();
  }
  static QStringList Linha(const QTableWidget* g, int linha, std::initializer_list<int> colunas) {
    QStringList r;
    for (int c : colunas) r << (g->item(linha, c) ? g->item(linha, c)->text().trimmed() : QString());
    return r;
  }
  std::unique_ptr<tcadPedSai> Abrir() {
    auto f = std::make_unique<tcadPedSai>();
    f->p->Locate("cod", 10);
    return f;
  }
  QString Totais() {
    return Texto("select valbru::float8 || '/' || valliq::float8 || '/' || valcom::float8 from pedsai where cod = 10");
  }
  // The item dialog as a person fills it: reference, quantity, Adicionar.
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

  std::unique_ptr<ModulosTeste> modulos;
};

TEST_F(FormVenda, MenuSemNfeNewAbreAVendaAntiga) {
  Exec("insert into config (con, val) values ('NfeNew', '0')");
  MudarDireito("CadPedSai", 1);
  AbrirVendasPeloMenu<tcadPedSai>([](tcadPedSai& f) {
    EXPECT_STREQ(f.metaObject()->className(), "tcadPedSai");
    EXPECT_EQ(f.windowTitle(), "Vendas");
    EXPECT_EQ(f.eCli->text(), "Ana");
  });
}

TEST_F(FormVenda, SubItensDobramNoPai) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values "
       "(1, 10, 7, 2, 10, 0, -1), (2, 10, 8, 2, 5, 0, 1), (3, 10, 9, 2, 3, 0, 1), (4, 10, 8, 1, 5, 0, 0)");
  Exec("update pedsai set valbru = 41, valliq = 41 where cod = 10");
  auto f = Abrir();
  ASSERT_EQ(f->sgIte->rowCount(), 2);
  const int pai = f->LinhaDoItem(1);
  ASSERT_GE(pai, 0);
  EXPECT_EQ(Linha(f->sgIte, pai, {3, 4, 6, 7, 8}), (QStringList{"200", "Meia", "2,00", "18,00", "36,00"}));
  EXPECT_EQ(f->LinhaDoItem(2), -1);
  EXPECT_EQ(Linha(f->sgTot, 0, {6, 8}), (QStringList{"3,00", "41,00"}));
  EXPECT_TRUE(dialogos.Pedidos().empty());   // the totals agree: no warning
}

TEST_F(FormVenda, FotoDaReferenciaSelecionada) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (1, 10, 7, 1, 10, 0), "
       "(2, 10, 8, 1, 5, 0)");
  Exec("update pedsai set valbru = 15, valliq = 15 where cod = 10");
  const QString anterior = PastaImagens;
  PastaImagens = pasta->Arquivo("img");
  QDir().mkpath(PastaImagens);
  QImage foto(4, 4, QImage::Format_RGB32);
  foto.fill(Qt::red);
  ASSERT_TRUE(foto.save(PastaImagens + "/200_a.jpg", "PNG"));
  auto f = Abrir();
  f->sgIte->setCurrentCell(f->LinhaDoItem(1), 4);
  EXPECT_FALSE(f->Image1->isHidden());
  f->sgIte->setCurrentCell(f->LinhaDoItem(2), 4);
  EXPECT_TRUE(f->Image1->isHidden());
  PastaImagens = anterior;
}

TEST_F(FormVenda, TotalErradoCorrigidoEAvisadoUmaVez) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (1, 10, 7, 2, 10, 5)");
  Exec("update pedsai set valbru = 25, valliq = 25 where cod = 10");
  dialogos.EsperarMensagem("Valor de Venda Errado", 1);
  auto f = Abrir();
  EXPECT_EQ(Totais(), "20/20/1");
  f->SomarItems();   // the same sale again: nothing more to tell
  EXPECT_EQ(dialogos.Pedidos().size(), 1u);
}

// Unit prices with more than two decimals show rounded (1,58 and 2,33) while
// the sale charges them whole (6 x 1,5750 = 9,45 and 3 x 2,3333 = 7,00): the
// totals agree with the items, nothing is told and nothing rewritten.
TEST_F(FormVenda, PrecoComMaisCasasConfereComOTotal) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (1, 10, 7, 6, 1.575, 0), "
       "(2, 10, 8, 3, 2.3333, 0)");
  Exec("update pedsai set valbru = 16.45, valliq = 16.45 where cod = 10");
  auto f = Abrir();
  EXPECT_EQ(Linha(f->sgIte, f->LinhaDoItem(1), {7, 8}), (QStringList{"1,58", "9,45"}));
  EXPECT_EQ(Linha(f->sgTot, 0, {8}), (QStringList{"16,45"}));
  f->SomarItems();
  EXPECT_TRUE(dialogos.Pedidos().empty());
  EXPECT_EQ(Totais(), "16.45/16.45/0");
}

// A sale made from an order discounted by 5%: the net value is stored in
// the program's four places, where the division gave twenty, and the sales
// form the order opens on it shows the two places of its totals; a net value
// an older version stored with twenty places shows the same.
TEST_F(FormVenda, VendaDoPedidoMostraOLiquidoNasCasasDoPrograma) {
  RegistrarFormulariosDocumentosVenda();
  Exec("insert into ped (cod, dat, codcli, codven, valbru, pordes, temven, pro, conrec) "
       "values (4, '2026-05-04', 1, 1, 126, 5, 0, 0, 0)");
  Exec("insert into iteped (cod, codped, codmer, quaped, quaent, val) values (1, 4, 7, 1, 0, 126)");
  QString visto;
  AbrirPeloMenuPrincipal({QStringLiteral("Comercial"), QStringLiteral("Pedido")}, [&](QMdiArea& area) {
    ASSERT_EQ(area.subWindowList().size(), 1);
    auto* f = qobject_cast<tcadPed*>(area.subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    dialogos.EsperarModal("fCliFor", [f](QWidget&) {
      f->bGerVen->click();
      return int(mrOk);
    });
    dialogos.EsperarModal("tcadPedSai", [&visto](QWidget& w) {
      visto = static_cast<tcadPedSai&>(w).eValLiq->text();
      return int(mrCancel);
    });
    f->GerarVenda1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(visto, "119,70");
  EXPECT_EQ(Texto("select valliq::text from pedsai where codped = 4"), "119.7000");
  Exec("update pedsai set valliq = 126 - 5 * 126 / 100.0 where codped = 4");
  tcadPedSai antiga;
  antiga.p->Locate("codped", 4);
  EXPECT_EQ(antiga.eValLiq->text(), "119,70");
}

TEST_F(FormVenda, InserirItensPeloDialogo) {
  auto f = Abrir();
  EsperarItem("200", "3");
  EsperarItem("300", "2");
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  f->BitBtn1->click();
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaven::float8, ' ' order by cod) from itepedsa"), "7x3 8x2");
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || estest::float8, ' ' order by codmer) from iteest"),
            "7:47 8:48 9:50");
  EXPECT_EQ(Totais(), "40/40/0");
  EXPECT_EQ(f->sgIte->rowCount(), 2);
  EXPECT_EQ(Linha(f->sgTot, 0, {6, 8}), (QStringList{"5,00", "40,00"}));
  EXPECT_EQ(f->eValBru->text(), "40,00");
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(FormVenda, EstoqueInsuficienteNaoInsere) {
  MudarDireito("CadPedSai.VenEstNeg", 0);
  auto f = Abrir();
  EsperarItem("200", "60");
  dialogos.EsperarMensagem("Estoque Insuficiente", 1);
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  f->BitBtn1->click();
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 0);
  EXPECT_EQ(dialogos.Pedidos()[1].texto, "O estoque atual desse produto é: 50,00, não é possível fazer a venda");
}

TEST_F(FormVenda, ExcluirItemDevolveEstoqueERefazTotais) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (1, 10, 7, 2, 10, 0), "
       "(2, 10, 8, 1, 5, 0)");
  Exec("update pedsai set valbru = 25, valliq = 25 where cod = 10");
  Exec("update iteest set estest = 48 where codmer = 7");
  auto f = Abrir();
  f->sgIte->setCurrentCell(f->LinhaDoItem(1), 4);
  dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1);
  f->SpeedButton1->click();
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 1);
  EXPECT_EQ(Contar("select estest from iteest where codmer = 7"), 50);
  EXPECT_EQ(Totais(), "5/5/0");
  EXPECT_EQ(f->sgIte->rowCount(), 1);
}

TEST_F(FormVenda, AlterarItemPeloDialogo) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, quaent, valven, valdes, valcus, porcom, aliicm) values "
       "(1, 10, 7, 2, 2, 10, 0, 6, 0, 0)");
  Exec("update pedsai set valbru = 20, valliq = 20 where cod = 10");
  Exec("update iteest set estest = 48 where codmer = 7");
  auto f = Abrir();
  f->sgIte->setCurrentCell(0, 4);
  dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    EXPECT_EQ(d.eQua->text(), "2,00");
    EXPECT_EQ(d.eValVenAtu->text().trimmed(), "10,00");
    Digitar(d.eQua, "5");
    d.bAdi->click();
    return d.ModalResult();
  });
  f->SpeedButton3->click();
  EXPECT_EQ(Texto("select quaven::float8::text from itepedsa where cod = 1"), "5");
  EXPECT_EQ(Contar("select estest from iteest where codmer = 7"), 45);
  EXPECT_EQ(Totais(), "50/50/0");
  EXPECT_EQ(Linha(f->sgIte, 0, {6, 8}), (QStringList{"5,00", "50,00"}));
}

TEST_F(FormVenda, PostarRegistraAsMudancasERefazOLiquido) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (1, 10, 7, 10, 10, 5)");
  Exec("update pedsai set valbru = 100, valliq = 100, valcom = 5 where cod = 10");
  auto f = Abrir();
  f->nav->Edit();
  Digitar(f->eDes, "10");
  f->nav->Post();
  EXPECT_EQ(Totais(), "100/90/4.5");
  EXPECT_EQ(Texto("select string_agg(lower(trim(camalt)) || '=' || trim(obs), ' ' order by lower(trim(camalt))) "
                  "from log where tipmov = 'PedSai' and codmov = 10"),
            "pordesvis=Valor Anterior = 0 valcom=Valor Anterior = 5 valliq=Valor Anterior = 100");
}

TEST_F(FormVenda, VendaBaixadaSoDeixaOsCamposListados) {
  Exec("update pedsai set bai = 1 where cod = 10");
  QDir().mkpath(pasta->Arquivo("ini"));
  {
    TIni tabger(QStringLiteral("\\ini\\TabGer.ini"));
    tabger.WriteString("PedSai.Campos", "CodCfo", "1");
  }
  auto f = Abrir();
  f->nav->Edit();
  EXPECT_FALSE(f->eObs->isReadOnly());
  EXPECT_FALSE(f->eDatPreFat->isReadOnly());
  EXPECT_FALSE(f->eCodCfo->isReadOnly());
  EXPECT_TRUE(f->eDes->isReadOnly());
  EXPECT_TRUE(f->eCodCli->isReadOnly());
  f->nav->Cancel();
  EXPECT_FALSE(f->p->FieldByName("PorDesVis")->ReadOnly);
}

TEST_F(FormVenda, TeclaNoClienteBloqueadoExplica) {
  Exec("update pedsai set valdestro = 5, valliq = -5 where cod = 10");
  auto f = Abrir();
  f->nav->Edit();
  dialogos.EsperarMensagem("Campo cliente bloqueado", 1);
  f->eCodCli->setFocus();
  QTest::keyClick(f->eCodCli, Qt::Key_5);
  f->nav->Cancel();
}

// With the log asking a reason for deleting a sale, the navigator's delete
// asks it after the confirmation and before the transaction, and the log
// row keeps it.
TEST_F(FormVenda, ExcluirVendaPedeOMotivoAntesDeGravar) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values "
       "(1, 10, 7, 2, 10, 0, -1)");
  Exec("update pedsai set valbru = 20, valliq = 20 where cod = 10");
  Exec("insert into conlog values ('PedSai', 'Exclusão')");
  MudarDireito("cadPedSai.Exc", 1);
  auto f = Abrir();
  dialogos.EsperarMensagem("Confirma Exclusão?", 1)
      .EsperarValor("Digite o Motivo da Operação: Exclusão.", 1, "venda em dobro");
  f->nav->Delete();
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
  EXPECT_EQ(Texto("select mot from log where tipmov = 'PedSai' and codmov = 10"), "venda em dobro");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(FormVenda, ExcluirVendaInteiraOuRecusar) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values "
       "(1, 10, 7, 2, 10, 0, -1), (2, 10, 8, 2, 5, 0, 1)");
  Exec("update iteest set estest = 48 where codmer in (7, 8)");
  Exec("update pedsai set codcom = 3, valbru = 30, valliq = 30 where cod = 10");
  MudarDireito("cadPedSai.Exc", 1);
  auto f = Abrir();
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarMensagem("Venda com Comissão já paga", 1);
  f->nav->Delete();
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 2);
  Exec("update pedsai set codcom = 0 where cod = 10");
  f->p->Refresh();
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  f->nav->Delete();
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 0);
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || estest::float8, ' ' order by codmer) from iteest"),
            "7:50 8:50 9:50");
  EXPECT_EQ(f->sgIte->rowCount(), 0);
}

// The sale posted or given its receivable at another workstation after the
// form read it (while the reason of the deletion is asked): the deletion
// decides on the sale locked in its transaction and refuses with the form's
// words; the sale, its items and the stock stay.
TEST_F(FormVenda, ExcluirVendaMudadaEmOutraEstacaoRecusa) {
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom, coditepedsai) values "
       "(1, 10, 7, 2, 10, 0, -1)");
  Exec("update iteest set estest = 48 where codmer = 7");
  Exec("update pedsai set valbru = 20, valliq = 20 where cod = 10");
  Exec("insert into conlog values ('PedSai', 'Exclusão')");
  MudarDireito("cadPedSai.Exc", 1);
  struct Caso {
    const char* outra;
    const char* mensagem;
  } casos[] = {
      {"update pedsai set bai = 1, conrec = 1 where cod = 10", "Venda já baixada, estorne a venda para poder alterar"},
      {"update pedsai set bai = 0, conrec = 1 where cod = 10", "Conta a Receber já gerada"},
  };
  auto f = Abrir();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.outra);
    Exec("update pedsai set bai = 0, conrec = 0 where cod = 10");
    f->p->Refresh();
    dialogos.EsperarMensagem("Confirma Exclusão?", 1)
        .EsperarValor("Digite o Motivo da Operação: Exclusão.", 1, "venda em dobro",
                      [&] { OutraConexao()->ExecSQL(c.outra); })
        .EsperarMensagem(c.mensagem, 1);
    f->nav->Delete();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
    EXPECT_EQ(Contar("select count(*) from itepedsa"), 1);
    EXPECT_EQ(Texto("select estest::float8 from iteest where codmer = 7"), "48");
    EXPECT_EQ(Contar("select count(*) from log where tipmov = 'PedSai'"), 0);
  }
}

TEST_F(FormVenda, SemVerOutrosVendedoresNemVendedorNadaSeLista) {
  MudarDireito("CadPedSai.VisVenOutVen", 0);
  MudarDireito("CadPedSai.VisTotPed", 0);
  Exec("insert into pedsai (cod, codven, bai) values (11, 1, 1), (12, 2, 0)");
  Pg.gUsuario = "Bia";
  Pg.gCodVendedor = "";
  dialogos.EsperarMensagem("Cadastro Incompleto", 1);
  tcadPedSai f;
  EXPECT_TRUE(f.p->IsEmpty());
  EXPECT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_TRUE(dialogos.Pedidos()[0].texto.contains("procure o Bia,|preencha o campo Cód.Usuário com 1,"));
  // With a linked seller: that seller's open sales only.
  Pg.gCodVendedor = "1";
  tcadPedSai g;
  QStringList codigos;
  for (g.p->First(); !g.p->Eof(); g.p->Next()) codigos << g.p->FieldByName("cod")->AsString();
  EXPECT_EQ(codigos, QStringList{"10"});
}

TEST_F(FormVenda, LargurasGravadasSoQuandoMudam) {
  const QString arquivo = pasta->Arquivo("ini/CadPedSai.ini");
  {
    tcadPedSai* f = new tcadPedSai;
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_FALSE(QFile::exists(arquivo));
  {
    tcadPedSai* f = new tcadPedSai;
    f->sgIte->setColumnWidth(4, f->sgIte->columnWidth(4) + 10 * f->sgIte->fontMetrics().horizontalAdvance('M'));
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(LerValorIni("\\ini\\CadPedSai.ini", "SgIte.width", "Mer"), "75");
  EXPECT_EQ(LerValorIni("\\ini\\CadPedSai.ini", "SgIte.width", "CodBar"), "13");
}

// The dictionary declares the sale's own columns too; only the columns an
// installation added become editors of the header, below its controls, and
// they read and write the sale shown.
TEST_F(FormVenda, CamposDoUsuarioNoCabecalho) {
  Exec("alter table pedsai add column endent character(60), add column kmvei integer");
  Exec("update pedsai set endent = 'Rua A', kmvei = 1200 where cod = 10");
  GravarValorIni("\\ini\\tabelas.ini", "PedSai.campos", "EndEnt", "character(60)");
  GravarValorIni("\\ini\\tabelas.ini", "PedSai.campos", "KmVei", "integer");
  GravarValorIni("\\ini\\tabelas.ini", "PedSai.DisplayLabel", "EndEnt", "Endereço Entrega");
  Exec("insert into config (con, val) values ('NfeNew', '0')");
  MudarDireito("CadPedSai", 1);
  AbrirVendasPeloMenu<tcadPedSai>([this](tcadPedSai& f) {
    auto* endereco = f.findChild<TDBEdit*>("EndEnt");
    auto* km = f.findChild<TDBEdit*>("KmVei");
    ASSERT_NE(endereco, nullptr);
    ASSERT_NE(km, nullptr);
    EXPECT_EQ(endereco->text().trimmed(), "Rua A");
    EXPECT_EQ(km->text(), "1200");
    auto* rotulo = f.findChild<tNovoLabel*>("lEndEnt");
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), "Endereço Entrega:");
    // The form's own columns are not made again, shown or not.
    for (const char* proprio : {"bai", "ValImp", "Exportou", "VenCon", "CodCenCus", "AutTecSof", "ConRec", "ValBru"})
      EXPECT_EQ(f.findChild<QWidget*>(proprio), nullptr) << proprio;
    // Below the header's designed controls, inside the header.
    QWidget* cabecalho = f.findChild<QWidget*>("sbDad");
    EXPECT_EQ(endereco->parentWidget(), cabecalho);
    for (QWidget* w : cabecalho->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (w == endereco || w == km || w->objectName() == "lEndEnt" || w->objectName() == "lKmVei") continue;
      EXPECT_FALSE(w->geometry().intersects(endereco->geometry())) << w->objectName().toStdString();
    }
    EXPECT_GE(cabecalho->minimumHeight(), km->geometry().bottom());
    f.nav->Edit();
    Digitar(endereco, "Rua B");
    f.nav->Post();
  });
  EXPECT_EQ(Texto("select trim(endent) from pedsai where cod = 10"), "Rua B");
}

// The item dialog takes the form's lookup filter: the expense sections of
// the start-up list while the expenses panel shows, nothing without it.
TEST_F(FormVenda, DialogoDoItemRecebeAsSecoesDeDespesa) {
  Exec("insert into secmer (cod, secmer, tip) values (4, 'Frete', 11), (5, 'Roupa', 0), (9, 'Montagem', 11)");
  const ListaSecoes anterior = SecoesDespesaAdicional;
  CarregarTiposSecao();
  struct Caso { int direito; QStringList filtro; };
  const Caso casos[] = {
      {1, {"coddesadi=codSecMer=4 or codSecMer=9", "coddesadi.campos=codsecmer"}},
      {0, {}}};
  for (const Caso& c : casos) {
    MudarDireito("CadPedSai.VisDesAdi", c.direito);
    auto f = Abrir();
    QStringList recebido{"nada"};
    dialogos.EsperarModal("TmovInsPro", [&recebido](QWidget& w) {
      recebido = static_cast<TmovInsPro&>(w).Filtro->Filtro();
      return int(mrCancel);
    });
    f->BitBtn1->click();
    EXPECT_EQ(recebido, c.filtro) << c.direito;
  }
  SecoesDespesaAdicional = anterior;
}

// At the counter the order ticket finds its first sale; an unknown ticket
// leaves the sale shown; without the counter option there is no such search.
TEST_F(FormVenda, ComandaDoBalcaoPosicionaNaPrimeiraVenda) {
  Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, vencon, "
       "nummes) values (11, '2026-05-04', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, '12'), "
       "(12, '2026-05-04', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, '12'), (13, '2026-05-04', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, '7')");
  Exec("insert into config (con, val) values ('NfeNew', '0')");
  MudarDireito("CadPedSai", 1);
  for (const bool balcao : {true, false}) {
    SCOPED_TRACE(balcao);
    GravarValorIni("\\ini\\config.ini", QString("Instalacao.%1").arg(EmpresaAtual), "AtalhosBalcao",
                   balcao ? "1" : "0");
    AbrirVendasPeloMenu<tcadPedSai>([balcao](tcadPedSai& f) {
      auto* legenda = f.findChild<QLabel*>("lNumMes");
      ASSERT_NE(legenda, nullptr);
      EXPECT_EQ(legenda->isVisibleTo(&f), balcao);
      EXPECT_EQ(f.eNumMes->isVisibleTo(&f), balcao);
      if (!balcao) return;
      EXPECT_EQ(legenda->text(), "Comanda:");
      // The program's window shown and active, so that the search can be left.
      f.window()->show();
      QApplication::setActiveWindow(f.window());
      ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
      for (const auto& [comanda, venda] : {std::pair{"12", 11}, std::pair{"7", 13}, std::pair{"99", 13}}) {
        f.eNumMes->setFocus();
        f.eNumMes->selectAll();
        QTest::keyClicks(f.eNumMes, comanda);
        f.eCodPedSai->setFocus();   // leaving the search
        EXPECT_EQ(f.p->FieldByName("cod")->AsInteger(), venda) << comanda;
      }
    });
  }
}

// The guide's name beside its code, following the sale and the code typed
// (a code without a guide shows no name);
// hidden with the guide's fields without the right to see them.
TEST_F(FormVenda, NomeDoGuiaAoLadoDoCodigo) {
  Exec("insert into guia (cod, gui) values (4, 'Carlos Guia'), (5, 'Rita Turismo')");
  Exec("update pedsai set codgui = 4 where cod = 10");
  Exec("insert into config (con, val) values ('NfeNew', '0')");
  MudarDireito("CadPedSai", 1);
  for (const bool visGui : {true, false}) {
    SCOPED_TRACE(visGui);
    MudarDireito("CadPedSai.VisGui", visGui ? 1 : 0);
    AbrirVendasPeloMenu<tcadPedSai>([visGui](tcadPedSai& f) {
      ASSERT_TRUE(f.p->Locate("cod", 10));
      EXPECT_EQ(f.eGui->isVisibleTo(&f), visGui);
      EXPECT_EQ(f.eCodGui->isVisibleTo(&f), visGui);
      if (!visGui) return;
      EXPECT_EQ(f.eGui->text(), "Carlos Guia");
      f.nav->Edit();
      Digitar(f.eCodGui, "5");
      f.nav->Post();
      EXPECT_EQ(f.eGui->text(), "Rita Turismo");
      f.nav->Edit();
      Digitar(f.eCodGui, "");
      f.nav->Post();
      EXPECT_EQ(f.eGui->text(), "");
    });
  }
}

}  // namespace
