// test-label: db
// "Produção > Ordem de Corte por Referência" as a person uses it, with the
// rights and modules of a fresh installation: variants of one reference
// added through the item dialog (one transaction per confirmation), items
// and orders deleted, sales orders linked and unlinked, and the printout
// on a fixture layout that prints every named value.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <functional>
#include <utility>
#include <vector>

#include "business/grade_celulas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/requisitions/tests/banco_requisicao.h"
#include "production/planning/movordcor.h"
#include "production/planning/registro.h"
#include "sales/documents/movleipedsai.h"
#include "sales/documents/registro.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using ColunasCorte = std::vector<std::pair<int, QString>>;

// Reference CAM in blue (P 11, M 12, G 13) and red (P 14); sizes P, M, G
// and GG (no variant); the detail sheet 5 of CAM with two lines; sales
// orders 70 (consignment, customer "Loja Centro") and 71 (not consignment).
class OrdemCorteForm : public RequisicaoBanco {
protected:
  void SetUp() override {
    RequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tmovOrdCor"))) RegistrarFormulariosPlanejamento();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    if (!FormularioRegistrado(QStringLiteral("TmovSolTab"))) RegistrarFormulariosDocumentosVenda();
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = true;
    Preparar(
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3), ('GG', 4);"
        "insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Vermelho');"
        "insert into detmer (cod, detmer) values (5, 'Camisa');"
        "insert into itedetmer (coddetmer, det, des) values (5, 'Tecido', E'Algodão\\r\\nFio 30'), (5, 'Corte', 'Reto');"
        "insert into mercador (cod, codbar, mer, uni, codsecmer, codtam, codpad, coddetmer, ativo) values "
        "(11, 'CAM', 'Camisa', 'PC', 1, 'P', '01', 5, 1), (12, 'CAM', 'Camisa', 'PC', 1, 'M', '01', 5, 1), "
        "(13, 'CAM', 'Camisa', 'PC', 1, 'G', '01', 5, 1), (14, 'CAM', 'Camisa', 'PC', 1, 'P', '02', 5, 1);"
        "insert into cliente (cod, fan, raz) values (9, 'Loja Centro', 'Loja Centro Ltda');"
        "insert into pedsai (cod, dat, codcli, valliq, vencon) values (70, '2026-03-02', 9, 1234.5, 1), "
        "(71, '2026-03-03', 9, 10, 0)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RequisicaoBanco::TearDown();
  }
  // The form as the production menu shows it (modally).
  void Abrir(const std::function<void(tmovOrdCor&)>& acao) {
    dialogos.EsperarModal("tmovOrdCor", [&](QWidget& w) {
      acao(static_cast<tmovOrdCor&>(w));
      return int(mrCancel);
    });
    AbrirPeloMenuPrincipal({"Produção", "Ordem de Corte por Referência"}, [](QMdiArea&) {});
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  void Novo(tmovOrdCor& f) {
    f.nav->Insert();
    // Typed as a person types it.
    f.eDatPreEnt->setText("20/03/2026");
    emit f.eDatPreEnt->textEdited(f.eDatPreEnt->text());
  }
  // The price table confirmed, then one confirmation of the item dialog per
  // entry of passos at the unit value valor, then "Terminar".
  void Passos(tmovOrdCor& f, const std::vector<ColunasCorte>& passos, const QString& valor = "12,5") {
    dialogos.EsperarModal("TmovSolTab", [](QWidget& w) {
      w.findChild<QLineEdit*>("eCodTabPre")->setText("1");
      return int(mrOk);
    });
    for (const ColunasCorte& colunas : passos)
      dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
        auto& d = static_cast<TmovInsPro&>(w);
        EXPECT_EQ(d.TipMov, "CadPedSai");
        EXPECT_EQ(d.NumTab, "1");
        EXPECT_TRUE(d.ePorCom->isHidden());
        EXPECT_TRUE(d.eValCus->isHidden());
        DigitarColunasItens(d, colunas, valor);
        return int(mrOk);
      });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.BitBtn1->click();
  }
  QString Itens() {
    return Texto("select coalesce(string_agg(codordcor || ':' || codmer || 'x' || qua::float8 || '@' || val::float8, ' ' "
                 "order by cod), '') from iteordcor");
  }
  int Ultima() { return Contar("select coalesce(max(cod), 0) from ordcor"); }
  // An order with its items "codmer:qua:val", written as the form leaves it.
  int Ordem(const QString& itens) {
    const int cod = Contar("insert into ordcor (dat) values ('2026-03-05') returning cod");
    for (const QString& item : itens.split(u' ', Qt::SkipEmptyParts)) {
      const QStringList p = item.split(u':');
      conexao->ExecSQL(QStringLiteral("insert into iteordcor (codordcor, codmer, qua, val) values (%1, %2, %3, %4)")
                           .arg(cod)
                           .arg(p[0], p[1], p[2]));
    }
    return cod;
  }
  static QStringList Coluna(const QTableWidget* g, int c) {
    QStringList v;
    for (int l = 0; l < g->rowCount(); ++l) v << Celula(g, l, c).trimmed();
    return v;
  }
};

TEST_F(OrdemCorteForm, TresTamanhosDeUmaConfirmacaoViramTresItensNaOrdemNova) {
  Abrir([&](tmovOrdCor& f) {
    EXPECT_EQ(f.windowTitle(), "Movimento Ordem de Corte - BIA");
    EXPECT_EQ(f.sgIte->columnCount(), 18);
    for (const auto& [coluna, titulo] : std::vector<std::pair<int, QString>>{
             {3, "Referência"}, {4, "Mercadoria"}, {5, "Uni"}, {6, "Quant."}, {7, "Vlr Unit"}, {8, "Vlr Total"},
             {15, "Tam"}, {16, "Cód"}, {17, "Padrão"}}) {
      EXPECT_EQ(f.sgIte->horizontalHeaderItem(coluna)->text(), titulo);
      EXPECT_FALSE(f.sgIte->isColumnHidden(coluna)) << coluna;
    }
    for (int coluna : {0, 1, 2, 10, 11, 12, 13, 14}) EXPECT_TRUE(f.sgIte->isColumnHidden(coluna)) << coluna;
    EXPECT_FALSE(f.sbAlterar->isEnabled());
    // The menus of the record form this form does without.
    for (QMenu* m : f.MainMenu1->findChildren<QMenu*>())
      if (m->title().contains("Ordem") || m->title().contains("Movimento") || m->title().contains("Relatórios"))
        EXPECT_FALSE(m->menuAction()->isVisible()) << m->title().toStdString();

    Novo(f);
    Passos(f, {{{11, "2"}, {12, "0"}, {13, "3"}}, {{14, "1"}}});
    const int cod = Ultima();
    ASSERT_GT(cod, 0);
    EXPECT_EQ(Texto(QStringLiteral("select dat || ' ' || datpreent from ordcor where cod = %1").arg(cod)),
              "2026-03-10 2026-03-20");
    const QString c = QString::number(cod);
    EXPECT_EQ(Itens(), c + ":11x2@12.5 " + c + ":13x3@12.5 " + c + ":14x1@12.5");
    ASSERT_EQ(f.sgIte->rowCount(), 3);
    EXPECT_EQ(Coluna(f.sgIte, 15), QStringList({"P", "G", "P"}));
    EXPECT_EQ(Coluna(f.sgIte, 17), QStringList({"Azul", "Azul", "Vermelho"}));
    EXPECT_EQ(Celula(f.sgIte, 0, 6), "  2,00");
    EXPECT_EQ(Celula(f.sgIte, 1, 8), "    37,50");
    EXPECT_EQ(Celula(f.sgTot, 0, 6), "  6,00");
    EXPECT_EQ(Celula(f.sgTot, 0, 8), "    75,00");
    // The row of the item entered last is the one selected.
    EXPECT_EQ(Celula(f.sgIte, f.sgIte->currentRow(), 2), "14");
    EXPECT_FALSE(conexao->InTransaction());
  });
}

TEST_F(OrdemCorteForm, UmaFalhaNoSegundoTamanhoNaoGravaNenhumEAProximaConfirmacaoGrava) {
  conexao->ExecSQL("create function recusa_corte() returns trigger language plpgsql as $$ begin "
                   "if new.codmer = 12 then raise exception 'tamanho recusado'; end if; return new; end $$");
  conexao->ExecSQL("create trigger recusa_corte before insert on iteordcor for each row execute function recusa_corte()");
  const int cod = Ordem("");
  Abrir([&](tmovOrdCor& f) {
    ASSERT_TRUE(f.p->Locate("cod", cod));
    dialogos.EsperarModal("TmovSolTab", [](QWidget&) { return int(mrOk); });
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      DigitarColunasItens(static_cast<TmovInsPro&>(w), ColunasCorte{{11, "1"}, {12, "1"}, {13, "1"}}, "10");
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Não foi possível inserir.||Mensagem:|", 1);
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      DigitarColunasItens(static_cast<TmovInsPro&>(w), ColunasCorte{{11, "1"}, {13, "4"}}, "10");
      return int(mrOk);
    });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    const QString c = QString::number(cod);
    EXPECT_EQ(Itens(), c + ":11x1@10 " + c + ":13x4@10");
    EXPECT_EQ(f.sgIte->rowCount(), 2);
  });
}

TEST_F(OrdemCorteForm, TabelaDePrecoCanceladaNaoAbreOsItens) {
  const int cod = Ordem("");
  Abrir([&](tmovOrdCor& f) {
    ASSERT_TRUE(f.p->Locate("cod", cod));
    dialogos.EsperarModal("TmovSolTab", [](QWidget&) { return int(mrCancel); });
    f.BitBtn1->click();
    EXPECT_EQ(Itens(), "");
  });
}

// With the right OrdIteCodBar (a fresh installation grants it) by
// reference, without it in the order entered.
TEST_F(OrdemCorteForm, AOrdemDaGradeSegueODireito) {
  Preparar("insert into mercador (cod, codbar, mer, uni, codsecmer, ativo) values (20, 'BER', 'Bermuda', 'PC', 1, 1)");
  const int cod = Ordem("11:1:5 20:1:5 14:2:5");
  for (const auto& [direito, esperado] : std::vector<std::pair<bool, QStringList>>{
           {true, {"BER", "CAM", "CAM"}}, {false, {"CAM", "BER", "CAM"}}}) {
    Direito("CadPedSai.OrdIteCodBar", direito);
    Abrir([&](tmovOrdCor& f) {
      ASSERT_TRUE(f.p->Locate("cod", cod));
      EXPECT_EQ(Coluna(f.sgIte, 3), esperado) << direito;
    });
  }
}

TEST_F(OrdemCorteForm, ExcluirItemSemPerguntaEItemJaExcluidoAvisa) {
  const int cod = Ordem("11:2:5 12:3:5");
  Abrir([&](tmovOrdCor& f) {
    ASSERT_TRUE(f.p->Locate("cod", cod));
    ASSERT_EQ(f.sgIte->rowCount(), 2);
    f.sgIte->setCurrentCell(0, 3);
    f.sbExcluir->click();
    EXPECT_EQ(Itens(), QString::number(cod) + ":12x3@5");
    EXPECT_EQ(f.sgIte->rowCount(), 1);
    EXPECT_EQ(Celula(f.sgTot, 0, 6), "  3,00");
    // Another workstation removed the last one.
    conexao->ExecSQL("delete from iteordcor");
    f.sgIte->setCurrentCell(0, 3);
    dialogos.EsperarMensagem("Favor re-indexar os arquivos", 1);
    f.sbExcluir->click();
    EXPECT_EQ(f.sgIte->rowCount(), 1);
  });
}

TEST_F(OrdemCorteForm, ExcluirAOrdemLevaItensEVinculos) {
  const int cod = Ordem("11:2:5 12:3:5");
  const int outra = Ordem("13:1:5");
  Preparar(QStringLiteral("insert into ordcorpedsai (codordcor, codpedsai) values (%1, 70), (%2, 70)").arg(cod).arg(outra));
  Abrir([&](tmovOrdCor& f) {
    ASSERT_TRUE(f.p->Locate("cod", cod));
    EXPECT_EQ(f.gPedSai->rowCount(), 1);
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    try {
      f.nav->Delete();
    } catch (const std::exception&) {
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(conexao->InTransaction());
  });
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from ordcor where cod = %1").arg(cod)), 0);
  EXPECT_EQ(Itens(), QString::number(outra) + ":13x1@5");
  EXPECT_EQ(Texto("select string_agg(codordcor::text, ' ') from ordcorpedsai"), QString::number(outra));
}

TEST_F(OrdemCorteForm, ItemExcluidoEmOutraEstacaoMantemAOrdemInteira) {
  const int cod = Ordem("11:2:5 12:3:5 13:1:5");
  Preparar(QStringLiteral("insert into ordcorpedsai (codordcor, codpedsai) values (%1, 70)").arg(cod));
  Abrir([&](tmovOrdCor& f) {
    ASSERT_TRUE(f.p->Locate("cod", cod));
    conexao->ExecSQL("delete from iteordcor where codmer = 12");
    dialogos.EsperarMensagem("Confirma Exclusão?", 1).EsperarMensagem("Item não encontrado", 1);
    try {
      f.nav->Delete();
    } catch (const std::exception&) {
    }
    QCoreApplication::processEvents();
  });
  const QString c = QString::number(cod);
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from ordcor where cod = %1").arg(cod)), 1);
  EXPECT_EQ(Itens(), c + ":11x2@5 " + c + ":13x1@5");
  EXPECT_EQ(Contar("select count(*) from ordcorpedsai"), 1);
}

TEST_F(OrdemCorteForm, VincularDuranteAInclusaoGravaAOrdemPrimeiroEDesvincularPergunta) {
  Abrir([&](tmovOrdCor& f) {
    Novo(f);
    dialogos.EsperarModal("tMovLeiPedSai", [](QWidget& w) {
      auto& d = static_cast<tMovLeiPedSai&>(w);
      EXPECT_EQ(d.Tip, 2);
      d.eCodPed->setText("70");
      d.eCodPedChange();
      EXPECT_TRUE(d.bCon->isEnabled());
      return int(mrOk);
    });
    f.sbInserirPS->click();
    const int cod = Ultima();
    ASSERT_GT(cod, 0);
    EXPECT_EQ(Texto("select codordcor || ':' || codpedsai from ordcorpedsai"), QString::number(cod) + ":70");
    ASSERT_EQ(f.gPedSai->rowCount(), 1);
    EXPECT_EQ(f.gPedSai->horizontalHeaderItem(2)->text(), "Data");
    EXPECT_EQ(Celula(f.gPedSai, 0, 1) + "|" + Celula(f.gPedSai, 0, 2) + "|" + Celula(f.gPedSai, 0, 3) + "|" +
                  Celula(f.gPedSai, 0, 4),
              "70|02/03/2026|1.234,50|Loja Centro");

    // A sale that is not on consignment cannot be confirmed.
    dialogos.EsperarModal("tMovLeiPedSai", [](QWidget& w) {
      auto& d = static_cast<tMovLeiPedSai&>(w);
      d.eCodPed->setText("71");
      d.eCodPedChange();
      EXPECT_FALSE(d.bCon->isEnabled());
      return int(mrCancel);
    });
    f.sbInserirPS->click();
    EXPECT_EQ(Contar("select count(*) from ordcorpedsai"), 1);

    f.gPedSai->setCurrentCell(0, 1);
    dialogos.EsperarMensagem("Excluir pedido de saída?", 2);
    f.sbExcluirPS->click();
    EXPECT_EQ(Contar("select count(*) from ordcorpedsai"), 1);
    dialogos.EsperarMensagem("Excluir pedido de saída?", 1);
    f.sbExcluirPS->click();
    EXPECT_EQ(Contar("select count(*) from ordcorpedsai"), 0);
    EXPECT_EQ(f.gPedSai->rowCount(), 0);
  });
}

// Blue P at 10 twice (one summed row), blue G at 1,5750 (a row of its own,
// the value printed 1,58, its total 6 x 1,5750 = 9,45 as the order's own
// line, not 6 x 1,58), red P at 10; size M has no quantity and GG no
// variant: neither is titled.
TEST_F(OrdemCorteForm, ImpressaoPorReferenciaCorEValorComAFichaDoProduto) {
  QFile layout(pasta->Arquivo("ini/OrdCor.ini"));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write(LayoutPedidoTeste({{"pIniRel", {"Cod"}},
                                  {"pCabPag", {"Tamanhos"}},
                                  {"pNiv1", {"codBar", "Mer", "Uni", "QuaVen", "ValVen", "ValTot", "CodPad", "Pad", "tamanhos"}},
                                  {"pNiv2", {"NomeDoDetalhe"}},
                                  {"pNiv3", {"DescricaoDoDetalhe"}},
                                  {"pFinRel", {"totqua", "valliq"}}},
                                 "ordcor.txt"));
  layout.close();
  const int cod = Ordem("11:2:10 11:1:10 13:6:1.575 14:5:10");
  SaidasGravadas gravadas;
  Abrir([&](tmovOrdCor& f) {
    ASSERT_TRUE(f.p->Locate("cod", cod));
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f.OrdemCorte1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(f.Timer1->isActive());
  });
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  CompararComDourado(texto, "production/planning/tests/dados/ordcor.txt");
}

TEST_F(OrdemCorteForm, OrdemSemItemNaoImprime) {
  const int cod = Ordem("");
  SaidasGravadas gravadas;
  Abrir([&](tmovOrdCor& f) {
    ASSERT_TRUE(f.p->Locate("cod", cod));
    f.OrdemCorte1->trigger();
  });
  EXPECT_TRUE(gravadas.Trabalhos().empty());
}

}  // namespace
