// test-label: db
// "Comercial > Diferenças de Estoque" as a person uses it, with the rights
// of a fresh installation: the direction asked on a new document, items
// moving both stocks, repeated products summed, deletions giving the stock
// back in one transaction, count documents refusing every change, documents
// kept to the company, and the printed bands.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "business/grade_celulas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/caddifest.h"
#include "inventory/counts/diferenca_estoque.h"
#include "inventory/counts/tests/banco_balanco.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "inventory/registro.h"
#include "sales/documents/registro.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

class DifEstForm : public BalancoBanco {
protected:
  void SetUp() override {
    BalancoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tcadDifEst"))) RegistrarFormulariosEstoque();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    if (!FormularioRegistrado(QStringLiteral("TmovSolTab"))) RegistrarFormulariosDocumentosVenda();
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    direitoFresco = Texto("select valdef from cadastro where lower(cad) = 'caddifest'");
    // A fresh installation grants none of the form's rights: the
    // administrator gives them (the refusal has its own test).
    conexao->ExecSQL("update cadastro set valdef = 1 where lower(cad) in "
                     "('caddifest', 'caddifest.ins', 'caddifest.exc', 'caddifest.alt')");
    LiberarConsultasPermissao();
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BalancoBanco::TearDown();
  }
  void Abrir(const std::function<void(tcadDifEst&)>& acao) {
    AbrirPeloMenuPrincipal({"Comercial", "Diferenças de Estoque"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tcadDifEst*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
  // "Cadastro > Novo": the direction answered (1 Saída, 2 Entrada, 3 Cancelar).
  void Novo(tcadDifEst& f, int direcao) {
    dialogos.EsperarMensagem("Você quer inserir uma:", direcao);
    try {
      f.nav->Insert();
    } catch (const std::exception&) {
    }
    QCoreApplication::processEvents();
  }
  // One pass of the item dialog, then the dialog closed.
  void Passos(tcadDifEst& f, const std::vector<std::vector<std::pair<int, QString>>>& passos, const QString& valor,
              const QString& descricao = {}) {
    for (const auto& colunas : passos)
      dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
        auto& d = static_cast<TmovInsPro&>(w);
        EXPECT_EQ(d.TipMov, "CadPedSai");
        DigitarColunasItens(d, colunas, valor);
        d.mDesIte->setPlainText(descricao);
        return int(mrOk);
      });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.BitBtn1->click();
  }
  QString Itens() {
    return Texto("select coalesce(string_agg(codmer || 'x' || qua::float8 || '@' || val::float8, ' ' order by cod), '') "
                 "from itedifes where coddifest <> 900");
  }

  DialogosRoteiro dialogos;
  QString direitoFresco;
};

TEST_F(DifEstForm, AFreshInstallationRefusesTheForm) {
  EXPECT_NE(direitoFresco, "1");
  conexao->ExecSQL("update cadastro set valdef = 0 where lower(cad) = 'caddifest'");
  LiberarConsultasPermissao();
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  AbrirPeloMenuPrincipal({"Comercial", "Diferenças de Estoque"},
                         [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
}

TEST_F(DifEstForm, AnExitDocumentMovesBothStocksAndItsItemDeletionGivesThemBack) {
  Abrir([&](tcadDifEst& f) {
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(3)->text(), "Referência");
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(6)->text(), "Quant.");
    Novo(f, 1);
    EXPECT_EQ(f.eEntSai->text(), "SAIDA");
    EXPECT_EQ(Texto("select entsai || ' ' || dat || ' ' || codcat from difest where cod <> 900"), "S 2026-03-10 1");
    Passos(f, {{{1, "3"}}}, "20");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Itens(), "1x3@20");
    EXPECT_EQ(Estoques(), "1:7/7 2:5/5 3:4/4");
    EXPECT_EQ(Celula(f.sgIte, 0, 6).trimmed(), "3,00");
    EXPECT_EQ(Celula(f.sgIte, 0, 8).trimmed(), "60,00");
    EXPECT_EQ(Celula(f.sgTot, 0, 8).trimmed(), "60,00");
    f.sgIte->setCurrentCell(0, 3);
    f.SpeedButton1->click();
    EXPECT_EQ(Itens(), "");
    EXPECT_EQ(Estoques(), "1:10/10 2:5/5 3:4/4");
    EXPECT_EQ(f.sgIte->rowCount(), 0);
    EXPECT_FALSE(conexao->InTransaction());
  });
}

TEST_F(DifEstForm, TheSameProductAndValueSumsUnlessADescriptionIsGiven) {
  Abrir([&](tcadDifEst& f) {
    Novo(f, 2);
    EXPECT_EQ(f.eEntSai->text(), "ENTRADA");
    Passos(f, {{{2, "1"}}, {{2, "2"}}}, "5");
    EXPECT_EQ(Itens(), "2x3@5");
    Passos(f, {{{2, "1"}}, {{2, "1"}}}, "5", "Avaria");
    EXPECT_EQ(Itens(), "2x3@5 2x1@5 2x1@5");
    EXPECT_EQ(Estoques(), "1:10/10 2:10/10 3:4/4");
    // Cancelling the direction writes nothing.
    Novo(f, 3);
    EXPECT_EQ(Contar("select count(*) from difest"), 2);
  });
}

TEST_F(DifEstForm, ACountDocumentRefusesEveryChange) {
  Preparar("insert into difest (cod, dat, entsai, oribal, codbal, codcat) values (901, '2026-03-10', 'S', 1, 1, 1);"
           "insert into itedifes (coddifest, codmer, qua) values (901, 1, 2)");
  Abrir([&](tcadDifEst& f) {
    f.nav->Last();
    QCoreApplication::processEvents();
    ASSERT_EQ(f.CodigoAtual(), 901);
    EXPECT_TRUE(f.lBal->isVisibleTo(&f));
    dialogos.EsperarMensagem("Não pode alterar", 1);
    EXPECT_ANY_THROW(f.nav->Edit());
    dialogos.EsperarMensagem("Não pode inserir", 1);
    f.BitBtn1->click();
    f.sgIte->setCurrentCell(0, 3);
    dialogos.EsperarMensagem("Não pode excluir", 1);
    f.SpeedButton1->click();
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    dialogos.EsperarMensagem("criada ao Concluir Balanço não pode ser alterada.", 1);
    EXPECT_ANY_THROW(f.nav->Delete());
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Contar("select count(*) from itedifes where coddifest = 901"), 1);
  EXPECT_EQ(Estoques(), "1:10/10 2:5/5 3:4/4");
}

TEST_F(DifEstForm, OtherCompaniesDocumentsAreNotShown) {
  Preparar("insert into difest (cod, dat, entsai, codcat) values (902, '2026-03-10', 'E', 2)");
  Abrir([&](tcadDifEst& f) {
    f.nav->Last();
    EXPECT_EQ(f.CodigoAtual(), 900);
    EXPECT_FALSE(f.eCodCat->isEnabled());
    EXPECT_EQ(f.eCat->text(), "Loja");
  });
}

TEST_F(DifEstForm, TheOrderRightsSortTheItems) {
  Preparar("insert into mercador (cod, codbar, mer) values (20, 'ZZZ', 'Anel'), (21, 'AAA', 'Brinco');"
           "insert into difest (cod, dat, entsai, codcat) values (905, '2026-03-10', 'E', 1);"
           "insert into itedifes (cod, coddifest, codmer, qua) values (50, 905, 21, 1), (51, 905, 20, 1), (52, 905, 12, 1)");
  struct Caso {
    const char* direitos;   // granted, comma-separated
    const char* ordem;      // references as listed
  };
  for (const Caso& c : {Caso{"", "AAA ZZZ SAI"}, Caso{"caddifest.orditecodbar", "AAA SAI ZZZ"},
                        Caso{"caddifest.orditemer", "ZZZ AAA SAI"},
                        Caso{"caddifest.orditecodbar,caddifest.orditemer", "AAA SAI ZZZ"}}) {
    SCOPED_TRACE(c.direitos);
    conexao->ExecSQL("update cadastro set valdef = 0 where lower(cad) like 'caddifest.ordite%'");
    for (const QString& d : QString::fromLatin1(c.direitos).split(u',', Qt::SkipEmptyParts))
      conexao->ExecSQL("update cadastro set valdef = 1 where lower(cad) = $1", {d});
    LiberarConsultasPermissao();
    Abrir([&](tcadDifEst& f) {
      f.nav->Last();
      QCoreApplication::processEvents();
      QStringList refs;
      for (int l = 0; l < f.sgIte->rowCount(); ++l) refs << Celula(f.sgIte, l, 3).trimmed();
      EXPECT_EQ(refs.join(u' '), QString::fromLatin1(c.ordem));
    });
  }
}

// With CadPedSai.SolNumTab the price table is asked first; leaving its
// dialog otherwise than with "Confirmar" enters nothing.
TEST_F(DifEstForm, ThePriceTableRightAsksBeforeItems) {
  for (bool direito : {false, true}) {
    SCOPED_TRACE(direito);
    conexao->ExecSQL("update cadastro set valdef = $1 where lower(cad) = 'cadpedsai.solnumtab'", {direito ? 1 : 0});
    LiberarConsultasPermissao();
    Abrir([&](tcadDifEst& f) {
      f.nav->Last();
      QCoreApplication::processEvents();
      if (direito)
        dialogos.EsperarModal("TmovSolTab", [](QWidget&) { return int(mrCancel); });
      else
        dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
      f.BitBtn1->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
  }
  EXPECT_EQ(Itens(), "");
}

// A document of 200 items whose 150th cannot give its stock back: the
// deletion keeps everything.
TEST_F(DifEstForm, ADeletionFailingAtTheHundredAndFiftiethItemKeepsAll) {
  Preparar("insert into mercador (cod, codbar, mer) select g, 'P' || g, 'Peça' from generate_series(1000, 1199) g;"
           "insert into difest (cod, dat, entsai, codcat) values (903, '2026-03-10', 'E', 1);"
           "insert into itedifes (coddifest, codmer, qua) select 903, g, 1 from generate_series(1000, 1199) g;"
           "insert into iteest (codest, codmer, estest, estatu) select 3, g, 1, 1 from generate_series(1000, 1199) g");
  Executar("create function falha_estoque() returns trigger language plpgsql as $$ begin "
           "if new.codmer = 1149 then raise exception 'estoque travado'; end if; return new; end $$");
  Executar("create trigger falha_estoque before update on iteest for each row execute function falha_estoque()");
  dialogos.EsperarMensagem("estoque travado", 1);
  EXPECT_FALSE(ExcluirDiferencaEstoque(903));
  EXPECT_EQ(Contar("select count(*) from itedifes where coddifest = 903"), 200);
  EXPECT_EQ(Contar("select count(*) from iteest where codmer >= 1000 and estest = 1 and estatu = 1"), 200);
  EXPECT_EQ(Contar("select count(*) from difest where cod = 903"), 1);
  Executar("drop trigger falha_estoque on iteest");
  EXPECT_TRUE(ExcluirDiferencaEstoque(903));
  EXPECT_EQ(Contar("select count(*) from iteest where codmer >= 1000 and estest = 0 and estatu = 0"), 200);
  EXPECT_EQ(Contar("select count(*) from difest where cod = 903"), 0);
}

TEST_F(DifEstForm, PrintedBandsPivotTheSizes) {
  QFile arquivo(pasta->Arquivo("ini/ImpDifEst.ini"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(LayoutPedidoTeste({{"pCabPag", {"Tamanhos"}},
                                   {"pNiv1", {"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom",
                                              "ValCus", "ValTotCus", "PesLiq", "PesBru", "CodPad", "Pad", "tamanhos"}},
                                   {"pNiv2", {}},
                                   {"pFinRel", {"TOTQUA", "VALLIQ"}}},
                                  QStringLiteral("difest.txt")));
  arquivo.close();
  Preparar("insert into tamanho (tam, ord) values ('P', 1), ('G', 2);"
           "insert into padmer (cod, padmer) values ('01', 'Azul');"
           "insert into mercador (cod, codbar, mer, uni, codtam, codpad) values (5, 'CAM', 'Camisa', 'UN', 'G', '01');"
           "update mercador set uni = 'UN' where cod = 1;"
           "insert into difest (cod, dat, entsai, codcat) values (904, '2026-03-10', 'S', 1);"
           "insert into itedifes (coddifest, codmer, qua, val) values (904, 1, 2, 20), (904, 5, 3, 20)");
  SaidasGravadas gravadas;
  Abrir([&](tcadDifEst& f) {
    f.nav->Last();
    QCoreApplication::processEvents();
    ASSERT_EQ(f.CodigoAtual(), 904);
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f.Pedido1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  CompararComDourado(texto, "inventory/counts/tests/dados/diferenca_tamanhos.txt");
}

}  // namespace
