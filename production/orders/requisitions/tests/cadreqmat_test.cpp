// test-label: db
// "Requisição de Materiais" as a person uses it from both menus, with the
// rights of a fresh installation: the direction asked on a new requisition,
// items moving both stocks, alteration and deletion giving them back, a
// concluded requisition refusing changes, the price table, the output
// import, and the deletion its data set runs for other forms.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <map>
#include <memory>

#include "business/grade_celulas.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/dicionario.h"
#include "foundation/ini/ini.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/registro.h"
#include "production/orders/requisitions/cadreqmat.h"
#include "production/orders/requisitions/tests/banco_requisicao.h"
#include "sales/documents/registro.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class ReqMatForm : public RequisicaoBanco {
protected:
  void SetUp() override {
    RequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tcadReqMat"))) RegistrarFormulariosProducao();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    if (!FormularioRegistrado(QStringLiteral("TmovSolTab"))) RegistrarFormulariosDocumentosVenda();
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RequisicaoBanco::TearDown();
  }
  void Abrir(const QStringList& caminho, const std::function<void(tcadReqMat&)>& acao) {
    AbrirPeloMenuPrincipal(caminho, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tcadReqMat*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
  void Abrir(const std::function<void(tcadReqMat&)>& acao) { Abrir({"Comercial", "Requisição de Materiais"}, acao); }
  // "Cadastro > Novo": the direction answered (1 Saida, 2 Entrada, 0 closed).
  void Novo(tcadReqMat& f, int direcao) {
    dialogos.EsperarMensagem("O movimento é uma:", direcao);
    try {
      f.nav->Insert();
    } catch (const std::exception&) {
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  // "&Inserir": one pass of the item dialog per entry of passos, then cancel.
  void Passos(tcadReqMat& f, const std::vector<std::vector<std::pair<int, QString>>>& passos, const QString& valor) {
    for (const auto& colunas : passos)
      dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
        auto& d = static_cast<TmovInsPro&>(w);
        EXPECT_EQ(d.TipMov, "CadReqMat");
        DigitarColunasItens(d, colunas, valor);
        return int(mrOk);
      });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.BitBtn1->click();
  }
  int Ultima() { return Contar("select max(cod) from reqmat"); }
};

TEST_F(ReqMatForm, UmaSaidaPeloMenuMoveOsDoisEstoquesEAExclusaoDevolve) {
  Preparar("insert into placon (cod, codseq, placon) values (8, '3.1.01', 'Consumo');"
           "update mercador set codplacon = 8 where cod = 1");
  Abrir([&](tcadReqMat& f) {
    EXPECT_EQ(f.windowTitle().left(23), "Requisição de Materiais");
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(3)->text(), "Referência");
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(6)->text(), "Quant.");
    EXPECT_EQ(f.sgIte->columnCount(), 20);
    Novo(f, 1);
    EXPECT_EQ(f.eEntSai->text(), "SAIDA");
    EXPECT_EQ(f.ePen->text(), "PENDENTE");
    EXPECT_EQ(Texto(QStringLiteral("select entsai || pen || ' ' || dat || ' ' || codusu || ' ' || codcat from reqmat")),
              "S1 2026-03-10 2 1");
    Passos(f, {{{1, "3"}}, {{3, "2"}}}, "5");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Itens(Ultima()), "1:3 3:2");
    EXPECT_EQ(Estoques(), "1:7/7 2:3/0 3:18/18");
    ASSERT_EQ(f.sgIte->rowCount(), 2);
    EXPECT_EQ(Celula(f.sgTot, 0, 8).trimmed(), "25,00");
    // The product's chart-of-accounts entry goes with its item.
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(19)->text(), "Plano de Contas");
    EXPECT_EQ(Celula(f.sgIte, 0, 18) + "/" + Celula(f.sgIte, 0, 19), "3.1.01/Consumo");
    EXPECT_EQ(Celula(f.sgIte, 1, 19), "");

    // "&Alterar": 3 units of A become 4 units of B.
    f.sgIte->setCurrentCell(0, 3);
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      DigitarColunasItens(d, std::vector<std::pair<int, QString>>{{2, "4"}}, "5");
      return int(mrOk);
    });
    f.SpeedButton3->click();
    EXPECT_EQ(Itens(Ultima()), "2:4 3:2");
    EXPECT_EQ(Estoques(), "1:10/10 2:-1/-4 3:18/18");

    f.sgIte->setCurrentCell(0, 3);
    f.SpeedButton1->click();
    EXPECT_EQ(Itens(Ultima()), "3:2");
    EXPECT_EQ(Estoques(), "1:10/10 2:3/0 3:18/18");

    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    try {
      f.nav->Delete();
    } catch (const std::exception&) {
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Contar("select count(*) from reqmat"), 0);
    EXPECT_EQ(Estoques(), "1:10/10 2:3/0 3:20/20");
    EXPECT_FALSE(conexao->InTransaction());
  });
}

// The item dialog opens where this user left it last time.
TEST_F(ReqMatForm, ODialogoDeItensVoltaOndeOUsuarioODeixou) {
  const int cod = Requisicao("S", "");
  GravarValorIni(QStringLiteral("\\ini\\telas.ini"), QStringLiteral("cadReqMat.InsPro.2"), QStringLiteral("LefInsPro"),
                 QStringLiteral("120"));
  GravarValorIni(QStringLiteral("\\ini\\telas.ini"), QStringLiteral("cadReqMat.InsPro.2"), QStringLiteral("TopInsPro"),
                 QStringLiteral("900"));
  Abrir([&](tcadReqMat& f) {
    ASSERT_TRUE(f.p->Locate(QStringLiteral("cod"), cod));
    QPoint aberto;
    dialogos.EsperarModal("TmovInsPro", [&](QWidget& w) {
      aberto = w.pos();
      w.move(140, 60);
      return int(mrCancel);
    });
    f.BitBtn1->click();
    // A position beyond 500 starts again at 0.
    EXPECT_EQ(aberto, QPoint(120, 0));
  });
  EXPECT_EQ(LerValorIni(QStringLiteral("\\ini\\telas.ini"), QStringLiteral("cadReqMat.InsPro.2"), QStringLiteral("LefInsPro"), {}),
            "140");
  EXPECT_EQ(LerValorIni(QStringLiteral("\\ini\\telas.ini"), QStringLiteral("cadReqMat.InsPro.2"), QStringLiteral("TopInsPro"), {}),
            "60");
}

TEST_F(ReqMatForm, CaixaFechadaSemBotaoFazUmaEntradaPeloMenuDaProducao) {
  // The production menu shows the form modally.
  dialogos.EsperarModal("tcadReqMat", [&](QWidget& w) {
    auto& f = static_cast<tcadReqMat&>(w);
    Novo(f, 0);
    EXPECT_EQ(f.eEntSai->text(), "ENTRADA");
    Passos(f, {{{2, "4"}}}, "1");
    return int(mrCancel);
  });
  AbrirPeloMenuPrincipal({"Produção", "Requisição de Materiais"}, [](QMdiArea&) {});
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Estoques(), "1:10/10 2:7/4 3:20/20");
}

TEST_F(ReqMatForm, SaidaAlemDoEstoqueSoComODireito) {
  Direito("CadReqMat.ReqEstNeg", false);
  Abrir([&](tcadReqMat& f) {
    Novo(f, 1);
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      DigitarColunasItens(static_cast<TmovInsPro&>(w), std::vector<std::pair<int, QString>>{{2, "5"}}, "1");
      return int(mrOk);
    });
    dialogos.EsperarMensagem("O estoque atual desse produto é: 3,00, não é possível fazer a requisição", 1)
        .EsperarMensagem("Erro ao inserir item", 1);
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.BitBtn1->click();
    EXPECT_EQ(Itens(Ultima()), "");
    EXPECT_EQ(Estoques(), "1:10/10 2:3/0 3:20/20");
  });
}

TEST_F(ReqMatForm, ConcluidaRecusaCadaMudanca) {
  const int cod = Requisicao("S", "1:2");
  conexao->ExecSQL(QStringLiteral("update reqmat set pen = 0 where cod = %1").arg(cod));
  Abrir([&](tcadReqMat& f) {
    EXPECT_EQ(f.ePen->text(), "CONCLUIDO");
    const std::vector<std::function<void()>> mudancas{
        [&] { f.BitBtn1->click(); },
        [&] {
          f.sgIte->setCurrentCell(0, 3);
          f.SpeedButton3->click();
        },
        [&] {
          f.sgIte->setCurrentCell(0, 3);
          f.SpeedButton1->click();
        },
        [&] { f.AplicarTabelaPreco1->trigger(); },
        [&] {
          try {
            f.nav->Edit();
          } catch (const std::exception&) {
          }
        },
    };
    for (const auto& mudanca : mudancas) {
      dialogos.EsperarMensagem("Movimento já concluído", 1);
      mudanca();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    }
    EXPECT_EQ(Itens(cod), "1:2");
    EXPECT_EQ(Estoques(), "1:8/8 2:3/0 3:20/20");
  });
}

TEST_F(ReqMatForm, TabelaDePrecoPeloMenuComPercentualVazio) {
  const int cod = Requisicao("S", "1:1 2:1");
  Abrir([&](tcadReqMat& f) {
    dialogos.EsperarModal("fSolTab", [](QWidget& w) {
      w.findChild<QLineEdit*>("eCodTabPre")->setText("1");
      return int(mrOk);
    });
    f.AplicarTabelaPreco1->trigger();
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(val::float8::text, ' ' order by cod) from itereqma "
                                   "where codreqmat = %1")
                        .arg(cod)),
              "20 1");
    EXPECT_EQ(Celula(f.sgIte, 0, 7).trimmed(), "20,00");
  });
}

TEST_F(ReqMatForm, ImportarSaidasMostraAListaEVaiParaANovaEntrada) {
  const int saida = Requisicao("S", "1:2 3:3");
  Abrir([&](tcadReqMat& f) {
    dialogos.EsperarModal("fImpReqMat", [&](QWidget& w) {
      auto* g = w.findChild<QTableWidget*>("gReqMatImp");
      EXPECT_EQ(g->rowCount(), 1);
      EXPECT_EQ(g->horizontalHeaderItem(4)->text(), "Qtde Total");
      EXPECT_EQ(g->item(0, 0)->text(), QString::number(saida));
      EXPECT_EQ(g->item(0, 4)->text(), "5");
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Importação concluída", 1);
    f.ImportarSaidas1->trigger();
    EXPECT_EQ(f.eEntSai->text(), "ENTRADA");
    EXPECT_EQ(Itens(Ultima()), "1:2 3:3");
    EXPECT_EQ(Estoques(), "1:10/10 2:3/0 3:20/20");
  });
}

// Another form deletes through the data set, as the purchase entry's
// "Excluir todas" does: each delete runs the whole deletion and ends in a
// silent abort, which the caller passes over.
TEST_F(ReqMatForm, ExclusaoPeloConjuntoDeDadosDeOutroFormulario) {
  const int entrada = Requisicao("E", "1:4 3:6");
  const int saida = Requisicao("S", "2:1");
  const int outra = Requisicao("S", "3:2");
  conexao->ExecSQL(QStringLiteral("update reqmat set codreqmatdes = %1 where cod = %2").arg(entrada).arg(saida));
  std::unique_ptr<TForm> form(CriarFormulario(QStringLiteral("tcadReqMat")));
  ASSERT_NE(form, nullptr);
  auto* p = form->findChild<TDataSet*>(QStringLiteral("p"));
  ASSERT_NE(p, nullptr);
  for (int cod : {entrada, outra}) {
    ASSERT_TRUE(p->Locate(QStringLiteral("cod"), cod));
    EXPECT_THROW(p->Delete(), tMeuErro);
  }
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from reqmat where cod in (%1, %2)").arg(entrada).arg(outra)), 0);
  EXPECT_EQ(Texto(QStringLiteral("select coalesce(codreqmatdes::text, 'livre') from reqmat where cod = %1").arg(saida)), "livre");
  EXPECT_EQ(Estoques(), "1:10/10 2:2/-1 3:20/20");
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(ReqMatForm, AbrirNoCodigoMostraARequisicaoPedida) {
  const int primeira = Requisicao("S", "1:1");
  Requisicao("E", "3:2");
  std::unique_ptr<TForm> form(CriarFormulario(QStringLiteral("tcadReqMat")));
  ASSERT_NE(form, nullptr);
  form->setProperty("AbrirNoCodigo", QString::number(primeira));
  form->Show();
  QCoreApplication::processEvents();
  auto& f = static_cast<tcadReqMat&>(*form);
  EXPECT_EQ(f.CodigoAtual(), primeira);
  EXPECT_EQ(f.eEntSai->text(), "SAIDA");
  EXPECT_EQ(f.sgIte->rowCount(), 1);
}

// The first print makes the requisition's layout from the counter sale's;
// later prints keep it.
TEST_F(ReqMatForm, ImpressaoComTamanhosECentroDeCusto) {
  const auto gravarLayout = [&](const char* arquivo, const QByteArray& bytes) {
    QFile f(pasta->Arquivo(QString::fromLatin1(arquivo)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  QFile::remove(pasta->Arquivo("ini/ImpReqMat.ini"));
  const QByteArray layout =
      LayoutPedidoTeste({{"pCabPag", {"Tamanhos", "@ReqMat.EntSai", "@CenCus"}},
                         {"pNiv1", {"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom", "ValCus",
                                    "ValTotCus", "PesLiq", "PesBru", "CodPad", "Pad", "tamanhos"}},
                         {"pNiv2", {}},
                         {"pFinRel", {"TOTQUA", "VALLIQ"}}},
                        QStringLiteral("reqmat.txt"));
  gravarLayout("ini/ImpVenCon.ini", layout);
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
  RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = true;
  Preparar("insert into tamanho (tam, ord) values ('P', 1), ('G', 2);"
           "insert into padmer (cod, padmer) values ('01', 'Azul');"
           "insert into cencus (cod, cencus) values (4, 'Oficina');"
           "insert into mercador (cod, codbar, mer, uni, codtam, codpad) values (5, 'AAA', 'Produto A', 'UN', 'G', '01');"
           "update mercador set codtam = 'P', codpad = '01' where cod = 1");
  const int cod = Requisicao("S", "1:2 5:3 3:6");
  conexao->ExecSQL(QStringLiteral("update reqmat set codcencus = 4 where cod = %1").arg(cod));
  // Product C's unit value 1,5750 prints 1,58; its line total is
  // 6 x 1,5750 = 9,45, as the requisition's own line, not 6 x 1,58.
  conexao->ExecSQL(
      QStringLiteral("update itereqma set val = case codmer when 3 then 1.575 else 10 end where codreqmat = %1").arg(cod));
  SaidasGravadas gravadas;
  Abrir([&](tcadReqMat& f) {
    ASSERT_TRUE(f.p->Locate(QStringLiteral("cod"), cod));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Pedido1->text(), "Requisição");
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f.Pedido1->trigger();
    gravarLayout("ini/ImpVenCon.ini", "[Configuracao]\r\nVersao=2\r\n");
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f.Pedido1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  QFile copia(pasta->Arquivo("ini/ImpReqMat.ini"));
  ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
  EXPECT_EQ(copia.readAll(), layout);
  QList<QByteArray> textos;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) textos << t.bytes;
  ASSERT_EQ(textos.size(), 2);
  EXPECT_EQ(textos[0], textos[1]);
  CompararComDourado(textos[0], "production/orders/requisitions/tests/dados/requisicao_tamanhos.txt");
}

// The company's requisitions only with the installation's ReqMatFiltroCategoria.
TEST_F(ReqMatForm, FiltroDaEmpresaSoComAOpcaoDaInstalacao) {
  Requisicao("S", "1:1");
  conexao->ExecSQL(QStringLiteral("update reqmat set codcat = 2"));
  Requisicao("E", "3:1");
  for (const bool filtrar : {false, true}) {
    SCOPED_TRACE(filtrar);
    GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                   QStringLiteral("ReqMatFiltroCategoria"), filtrar ? QStringLiteral("1") : QStringLiteral("0"));
    Abrir([&](tcadReqMat& f) {
      EXPECT_EQ(f.p->RecordCount(), filtrar ? 1 : 2);
      EXPECT_FALSE(f.eCodCat->isEnabled());
    });
  }
}

}  // namespace

namespace {

// The item grid's titles, the columns shown and their widths in "M" widths
// of the grid font (plus 20 pixels; the reference: the size of the product
// code plus 15), for each variant setting of the installation; a width a
// user saved for the template is not taken.
struct CasoGradeReq {
  bool tamanho, padrao;
  std::vector<int> visiveis;
  int fonte;   // point size; 0: the template's
};

class GradeReq : public ReqMatForm, public ::testing::WithParamInterface<CasoGradeReq> {};

TEST_P(GradeReq, TitulosLargurasEFonte) {
  const CasoGradeReq& caso = GetParam();
  IncorporarArquivosIni(QStringLiteral("Ven"));   // the dictionary as start-up merges it
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = caso.tamanho;
  RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = caso.padrao;
  GravarValorIni(QStringLiteral("\\ini\\telas.ini"), QStringLiteral("cadReqMat"), QStringLiteral("sgIte.ColWidths"),
                 QStringLiteral("5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5"));
  Abrir([&](tcadReqMat& f) {
    const QStringList titulos{"",     "",    "",      "Referência", "Mercadoria", "Uni", "Quant.",
                              "Vlr Unit", "Vlr Total", "%Com", "Vlr Cust", "Vlr TotC", "", "",
                              "",     "Tam", "Cód",   "Padrão",     "Cod. Plano", "Plano de Contas"};
    const std::map<int, int> larguras{{4, 60}, {5, 2},  {6, 12}, {7, 8},   {8, 9},
                                      {15, 4}, {16, 6}, {17, 20}, {18, 12}, {19, 25}};
    ASSERT_EQ(f.sgIte->columnCount(), 20);
    const int m = QFontMetrics(f.sgIte->font()).horizontalAdvance(QLatin1Char('M'));
    std::vector<int> visiveis;
    for (int c = 0; c < 20; ++c) {
      EXPECT_EQ(Titulo(f.sgIte, c), titulos[c]) << c;
      EXPECT_EQ(f.sgIte->isColumnHidden(c), f.sgTot->isColumnHidden(c)) << c;
      if (f.sgIte->isColumnHidden(c)) continue;
      visiveis.push_back(c);
      const int esperada = c == 3 ? 23 * m + 15 : larguras.at(c) * m + 20;   // mercador.CodBar is character(23)
      EXPECT_EQ(f.sgIte->columnWidth(c), esperada) << c;
      EXPECT_EQ(f.sgTot->columnWidth(c), esperada) << c;
    }
    EXPECT_EQ(visiveis, caso.visiveis);
    if (caso.fonte) {
      EXPECT_EQ(f.sgIte->font().pointSize(), caso.fonte);
    }
    EXPECT_FALSE(f.sgIte->font().bold());
    EXPECT_EQ(f.sgTot->font(), f.sgIte->font());
    EXPECT_EQ(f.sgIte->verticalHeader()->defaultSectionSize(), QFontMetrics(f.sgIte->font()).height() + 4);
  });
}

INSTANTIATE_TEST_SUITE_P(Variantes, GradeReq,
                         ::testing::Values(CasoGradeReq{false, false, {3, 4, 5, 6, 7, 8, 18, 19}, 0},
                                           CasoGradeReq{true, false, {3, 4, 5, 6, 7, 8, 15, 18, 19}, 0},
                                           CasoGradeReq{true, true, {3, 4, 5, 6, 7, 8, 15, 16, 17, 18, 19}, 8}));

}  // namespace
