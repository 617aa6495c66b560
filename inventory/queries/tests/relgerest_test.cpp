// test-label: db
// "Comercial > Relatórios > Gerencial de Estoque" with the rights of a
// fresh installation: the products with stock at this location that have
// not sold since the date, the price table filter, the branches (their
// folder checked, their own stock location and sales), the value pair
// shown and sorted on, and the printed report on a fixed expected file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>

#include "business/tests/banco_vendas.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "inventory/queries/relgerest.h"
#include "inventory/registro.h"
#include "reports/engine/rsof1.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

// Company 1 on stock location 3.  At location 3: CAM P (1) 5 never sold,
// CAM G (2) 3 sold on 10/03, BLU (3) 2 sold on 01/02 by company 1 and on
// 01/03 by branch 2; SAI (4) has stock only at location 9.  Branch 2
// keeps BLU 7 and CAM P 1 at its own location 2.  Table 1 prices CAM P 20
// and BLU 45; costs 8, 9 and 30.
class GerencialEstoque : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("trelGerEst"))) RegistrarFormulariosEstoque();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 20), QTime(10, 15)); });
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gUsuario = QStringLiteral("ANA");
    CategoriaAtual = 1;
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    Preparar(
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into categori (cod, cat, codest) values (1, 'Loja', 3);"
        "insert into marca (cod, mar) values (5, 'Norte');"
        "insert into tabpre (cod, tabpre) values (1, 'Varejo'), (2, 'Atacado');"
        "insert into mercador (cod, codbar, mer, codtam, codmar, valcus, valven) values "
        "(1, 'CAM', 'Camisa', 'P', 5, 8, 25), (2, 'CAM', 'Camisa', 'G', 5, 9, 26), "
        "(3, 'BLU', 'Blusa', '', null, 30, 60), (4, 'SAI', 'Saia', '', null, 10, 15);"
        "insert into iteest (codest, codmer, estest, estatu) values (3, 1, 5, 5), (3, 2, 3, 3), (3, 3, 2, 2), "
        "(9, 4, 6, 6), (2, 3, 7, 7), (2, 1, 1, 1);"
        "insert into itetabpr (codtabpre, codmer, valven) values (1, 1, 20), (1, 3, 45), (2, 1, 99);"
        "insert into pedsai (cod, dat, codcat) values (1, '2026-03-10', 1), (2, '2026-02-01', 1), "
        "(3, '2026-03-01', 2);"
        "insert into itepedsa (codped, codmer, quaven, valven) values (1, 2, 1, 26), (2, 3, 1, 60), "
        "(3, 3, 4, 60)");
    ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/relGerEst.ini", "gerencial.txt"));
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Relogio::DefinirAgora({});
    CategoriaAtual = 0;
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    BancoVendas::TearDown();
  }
  // Branch 2 with its folder; with falta, branch 4 whose folder is gone.
  void Filiais(bool falta) {
    Preparar(QStringLiteral("insert into categori (cod, cat, codest, dirfil) values (2, 'Centro', 2, '%1')")
                 .arg(pastaFilial.path()));
    if (falta) Preparar("insert into categori (cod, cat, codest, dirfil) values (4, 'Praia', 4, '/nao/existe')");
  }
  void Abrir(const std::function<void(trelGerEst&)>& acao) {
    AbrirPeloMenuPrincipal({"Comercial", "Relatórios", "Gerencial de Estoque"}, [&](QMdiArea& area) {
      QCoreApplication::processEvents();
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<trelGerEst*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
  static void Consultar(trelGerEst& f, const QString& data) {
    f.eDatVen->setText(data);
    f.bCon->click();
  }
  // The visible cells of every row, "|"-joined, rows by "/".
  static QString Grade(const QTableWidget* g) {
    QStringList linhas;
    for (int l = 0; l < g->rowCount(); ++l) {
      QStringList c;
      for (int col = 0; col < g->columnCount(); ++col)
        if (!g->isColumnHidden(col)) c << (g->item(l, col) ? g->item(l, col)->text().trimmed() : QString());
      linhas << c.join(u'|');
    }
    return linhas.join(u'/');
  }
  static QString Titulos(const QTableWidget* g) {
    QStringList t;
    for (int c = 0; c < g->columnCount(); ++c)
      if (!g->isColumnHidden(c)) t << g->horizontalHeaderItem(c)->text();
    return t.join(u'|');
  }

  DialogosRoteiro dialogos;
  QTemporaryDir pastaFilial;
  decltype(Pg) pgAnterior_;
};

TEST_F(GerencialEstoque, ListaOQueNaoVendeDesdeADataNestaLocalizacao) {
  Abrir([&](trelGerEst& f) {
    EXPECT_EQ(f.Caption(), QStringLiteral("Relatório Gerencial de Estoque"));
    EXPECT_FALSE(f.eCodGenMer->isVisibleTo(&f));
    f.eCodTabPre->SetText(QStringLiteral("1"));
    Consultar(f, QStringLiteral("10/03/2026"));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    // No branch: the fixed columns only; by cost, largest total first.
    EXPECT_EQ(f.sgIte->columnCount(), 11);
    EXPECT_EQ(Titulos(f.sgIte), QStringLiteral("Referência|Produto|Tam|Est|Vlr.Custo|Vlr.Tot.Cus."));
    EXPECT_EQ(Grade(f.sgIte), QStringLiteral("BLU|Blusa||2|30,00|60,00/CAM|Camisa|P|5|8,00|40,00"));
    EXPECT_EQ(Grade(f.sgTot), QStringLiteral("TOTAL:|||7||100,00"));
    // The day after the sale, CAM G is listed too.
    Consultar(f, QStringLiteral("11/03/2026"));
    EXPECT_EQ(f.sgIte->rowCount(), 3);
  });
}

TEST_F(GerencialEstoque, VendaMostraESortaPeloParDeVenda) {
  Abrir([&](trelGerEst& f) {
    f.eCodTabPre->SetText(QStringLiteral("1"));
    Consultar(f, QStringLiteral("10/03/2026"));
    f.rbVen->setChecked(true);
    EXPECT_EQ(Titulos(f.sgIte), QStringLiteral("Referência|Produto|Tam|Est|Vlr.Venda|Vlr.Tot.Ven"));
    EXPECT_EQ(Grade(f.sgIte), QStringLiteral("CAM|Camisa|P|5|20,00|100,00/BLU|Blusa||2|45,00|90,00"));
    EXPECT_EQ(Grade(f.sgTot), QStringLiteral("TOTAL:|||7||190,00"));
    f.rbCus->setChecked(true);
    EXPECT_EQ(Grade(f.sgIte), QStringLiteral("BLU|Blusa||2|30,00|60,00/CAM|Camisa|P|5|8,00|40,00"));
  });
}

TEST_F(GerencialEstoque, TabelaDePrecoUnicaOuAPadraoDaConfiguracao) {
  GravarTabelaConfig(QStringLiteral("tabelapreco"), QStringLiteral("2"));
  Abrir([&](trelGerEst& f) {
    f.eCodTabPre->SetText(QStringLiteral("1,2"));
    dialogos.EsperarMensagem("Escolha apenas uma tabela de preços.", 1);
    Consultar(f, QStringLiteral("10/03/2026"));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(f.sgIte->rowCount(), 0);
    f.eCodTabPre->SetText(QString());
    f.rbVen->setChecked(true);
    Consultar(f, QStringLiteral("10/03/2026"));
    EXPECT_EQ(f.eCodTabPre->Text(), QStringLiteral("2"));
    EXPECT_EQ(Grade(f.sgIte), QStringLiteral("CAM|Camisa|P|5|99,00|495,00/BLU|Blusa||2|0,00|0,00"));
  });
}

TEST_F(GerencialEstoque, FilialSemPastaParaOuFicaDeFora) {
  Filiais(true);
  Abrir([&](trelGerEst& f) {
    dialogos.EsperarMensagem("diretório da filial Praia está incorreto", 1);
    Consultar(f, QStringLiteral("10/03/2026"));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(f.sgIte->rowCount(), 0);
    dialogos.EsperarMensagem("diretório da filial Praia está incorreto", 2);
    dialogos.EsperarMensagem("a filial Praia não entrará na análise do relatório.", 1);
    f.eCodTabPre->SetText(QStringLiteral("1"));
    Consultar(f, QStringLiteral("10/03/2026"));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    // Branch 2 alone: its stock at location 2, only its own sales.
    EXPECT_EQ(f.sgIte->columnCount(), 14);
    EXPECT_EQ(Titulos(f.sgIte),
              QStringLiteral("Referência|Produto|Tam|Est|Vlr.Custo|Vlr.Tot.Cus.|Est.2|QVen2|DatUltVen.2"));
    EXPECT_EQ(Grade(f.sgIte),
              QStringLiteral("BLU|Blusa||2|30,00|60,00|7|4|01/03/2026/CAM|Camisa|P|5|8,00|40,00|1||"));
    EXPECT_EQ(Grade(f.sgTot), QStringLiteral("TOTAL:|||7||100,00|8|4|"));
  });
}

TEST_F(GerencialEstoque, EstoqueDeOutraLocalizacaoNaoConta) {
  Abrir([&](trelGerEst& f) {
    f.eCodMer->SetText(QStringLiteral("SAI"));
    dialogos.EsperarMensagem("Não há informações no intervalo especificado.", 1);
    Consultar(f, QStringLiteral("10/03/2026"));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

TEST_F(GerencialEstoque, ImprimeComFiliaisMarcaEValores) {
  Filiais(false);
  SaidasGravadas gravadas;
  Abrir([&](trelGerEst& f) {
    f.eCodTabPre->SetText(QStringLiteral("1"));
    Consultar(f, QStringLiteral("10/03/2026"));
    EsperarRelatorioEmArquivo(dialogos);
    f.bImp->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  CompararComDourado(texto, "inventory/queries/tests/dados/gerencial_estoque.txt");
}

// A page filled by the rows and the totals: the branch totals line goes
// onto the next page, under the headers, not past the page's last line.
TEST_F(GerencialEstoque, TotaisDasFiliaisDeUmaPaginaCheiaVaoParaAProxima) {
  Filiais(false);
  Preparar("insert into mercador (cod, codbar, mer, codtam, valcus, valven) select g, 'R' || lpad(g::text, 3, '0'), "
           "'Produto ' || g, '', 1, 2 from generate_series(10, 24) g;"
           "insert into iteest (codest, codmer, estest, estatu) select 3, g, 1, 1 from generate_series(10, 24) g");
  SaidasGravadas gravadas;
  Abrir([&](trelGerEst& f) {
    Consultar(f, QStringLiteral("10/03/2026"));
    EsperarRelatorioEmArquivo(dialogos);
    f.bImp->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  CompararComDourado(texto, "inventory/queries/tests/dados/gerencial_estoque_pagina_cheia.txt");
}

}  // namespace
