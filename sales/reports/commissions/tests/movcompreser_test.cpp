// test-label: gui
// "Financeiro > Comissão Prest.&Serviço" opened from the main menu: the
// labour lines of a period with their commissions, the filters, the totals
// per employee, the settlement into one payable per employee, its
// reversal from the payables, and the listings.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "finance/payables/exclusao_pagar.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/getcon.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/commissions/movcompreser.h"
#include "sales/reports/commissions/tests/banco_comissao.h"
#include "shell/despachante.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "testsupport/menu_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

TEST(PorComissaoMaoObra, PercentualOuValorDireto) {
  struct Caso {
    const char* forCom;
    const char* unidade;
    const char* esperado;
  } casos[] = {
      {"1", "1", "10"}, {"1", "2", "20"}, {"", "1", "10"}, {"0", "2", "20"},
      // Recorded as a direct value by the sale: whatever the unit now.
      {"2", "1", "20"}, {"2", "2", "20"},
      {"3", "1", "0"},
  };
  for (const Caso& c : casos) {
    LinhaMaoObra l;
    l.QuaVen = Decimal(2);
    l.ValVen = Decimal(50);
    l.Com = Decimal(10);
    l.ForCom = QString::fromLatin1(c.forCom);
    EXPECT_EQ(PorComissao(l, QString::fromLatin1(c.unidade)).TextoSimples(), c.esperado) << c.forCom << "/" << c.unidade;
  }
  LinhaMaoObra quebrada;
  quebrada.QuaVen = Decimal(1);
  quebrada.ValVen = *Decimal::LerSimples(u"33.35");
  quebrada.Com = *Decimal::LerSimples(u"1.5");
  EXPECT_EQ(PorComissao(quebrada, "1").TextoSimples(), "0.5003");
}

const QStringList kMenuComissaoMaoObra = {"Financeiro", "Comissão Prest.Serviço"};

class MovComPreSerTeste : public ComissaoBanco {
protected:
  void SetUp() override {
    ComissaoBanco::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->MaoObrPedSai = true;
    // Sale 10 of 05/05 (item 100: 2 x 50,00 of "Troca de óleo"), sale 11
    // of 06/05 (item 101: 1 x 80,00), sale 15 in June (item 102).
    Preparar("insert into mercador (cod, mer) values (1, 'Troca de óleo'), (2, 'Alinhamento e balanceamento');"
             "insert into categori (cod, cat) values (3, 'Oficina')");
    Venda(10, 1, "100");
    Venda(11, 2, "80", {}, "2026-05-06");
    Venda(15, 1, "10", {}, "2026-06-02");
    Preparar("insert into itepedsa (cod, codped, codmer, quaven, valven) values "
             "(100, 10, 1, 2, 50), (101, 11, 2, 1, 80), (102, 15, 1, 1, 10);"
             "insert into desips (coditepedsai, des) values (100, 'Motor 1.0 flex')");
    // Ana 10 % of item 100 (10,00) and 1,5 % of a 33,35 item (0,5003);
    // Beto 5,00 a unit on item 100 (10,00), rate 0 and 2,5 % (2,00) on
    // item 101; Ana on the June sale.
    Preparar("insert into itepedsa (cod, codped, codmer, quaven, valven) values (103, 11, 2, 1, 33.35);"
             "insert into maoobr (cod, coditepedsai, codmaoobr, com, forcom, codpag) values "
             "(1, 100, 1, 10, '1', 0), (2, 100, 2, 5, '2', 0), (3, 101, 2, 0, '1', 0), (4, 101, 2, 2.5, '1', null),"
             "(5, 102, 1, 10, '1', 0), (6, 103, 1, 1.5, '1', 0)");
  }
  // The main window as the start-up leaves it (modules applied), its
  // menu item caminho run; acao gets the item (null when missing).
  void PeloMenuPrincipal(const std::function<void(QAction*, QMdiArea&)>& acao) {
    QMainWindow janela;
    auto* area = new QMdiArea;
    QMdiArea* anterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    {
      Despachante despachante(janela);
      QMenuBar* barra = CriarMenuPrincipal(janela);
      AplicarModulosMenu(janela);
      OcultarMenus(*barra);
      FiltrarItensSemFormulario(*barra);
      acao(AcaoDoMenu(*barra, kMenuComissaoMaoObra), *area);
      for (TForm* form : FormulariosDaAplicacao()) delete form;
    }
    DefinirAreaMdi(anterior);
  }
  void PeloMenu(const std::function<void(tmovComPreSer&)>& acao) {
    PeloMenuPrincipal([&](QAction* item, QMdiArea& area) {
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(item->isVisible());
      item->trigger();
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tmovComPreSer*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      f->eDatIni->setText("01/05/2026");
      f->eDatFin->setText("31/05/2026");
      acao(*f);
    });
  }
  // "employee:sale:rate:commission" of every row, "*" when ticked.
  static QString Lista(tmovComPreSer& f) {
    QStringList r;
    for (int i = 1; i <= f.tMovComMO->RecordCount(); ++i) {
      f.tMovComMO->SetRecNo(i);
      const auto c = [&](const char* n) { return f.tMovComMO->FieldByName(QLatin1String(n)); };
      r << c("CodVen")->AsString() + u':' + c("CodPedSai")->AsString() + u':' + c("Com")->AsCurrency().TextoSimples() +
               u':' + c("ValCom")->AsCurrency().TextoSimples() + (c("Sel")->AsBoolean() ? QStringLiteral("*") : QString());
    }
    return r.join(u' ');
  }
  static QString Totais(tmovComPreSer& f) {
    QStringList r;
    for (int i = 0; i < f.sgSom->rowCount(); ++i) {
      QStringList celulas;
      for (int c : {0, 1, 3}) celulas << (f.sgSom->item(i, c) ? f.sgSom->item(i, c)->text().trimmed() : QString());
      r << celulas.join(u'|');
    }
    return r.join(QStringLiteral(" / "));
  }
  // "employee:supplier:doc:type:issued:category=instalment value@due" of every payable.
  QString Pagares() {
    return Texto("select coalesce(string_agg(coalesce(p.codfor::text, '-') || ':' || trim(p.doc) || ':' || p.tipcodmov || ':' "
                 "|| p.datemi || ':' || p.datlan || ':' || coalesce(p.codcat::text, '-') || '=' || pp.vlrpag::float8 || '@' "
                 "|| pp.datven || ':' || pp.pag, ' ' order by p.codfor), '') from pagar p join parpag pp on pp.codpag = p.cod");
  }
  // "line=supplier of its payable" of every labour line.
  QString Marcas() {
    return Texto("select string_agg(m.cod || '=' || coalesce((select p.codfor::text from pagar p where p.cod = m.codpag), "
                 "m.codpag::text, '-'), ' ' order by m.cod) from maoobr m");
  }
  void Baixar(tmovComPreSer& f, const std::function<void()>& depois = {}) {
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem("Confirma?", 1);
    if (depois) depois();
    f.Button2->click();
  }
};

TEST_F(MovComPreSerTeste, SemOModuloDeMaoDeObraALinhaNaoAparece) {
  (*modulos)->MaoObrPedSai = false;
  PeloMenuPrincipal([](QAction* item, QMdiArea&) {
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
  });
}

TEST_F(MovComPreSerTeste, AplicarListaCalculaETotalizaPorFuncionario) {
  QFile::remove(pasta->Arquivo("ini/PreSer.cfg"));
  PeloMenu([&](tmovComPreSer& f) {
    EXPECT_EQ(f.windowTitle(), "Pagamento de Comissão sobre Prest.Serviço");
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f.eDatPag->text(), "10/06/2026");
    EXPECT_FALSE(f.Button2->isEnabled());
    // The unit was missing: written as a percentage, with its description.
    TPerfil ini(pasta->Arquivo("ini/PreSer.cfg"));
    EXPECT_EQ(ini.ReadString("Parametros", "UnidadeValor"), "1");
    EXPECT_EQ(ini.ReadString("Descricoes", "UnidadeValor"),
              "Unidade de Valor|Informe 1 para calcular comissao em percentual, 2 para valor direto");
    f.Button1->click();
    EXPECT_TRUE(f.Button2->isEnabled());
    // The rate 0 line and the June sale are not listed.
    EXPECT_EQ(Lista(f), "001:10:10:10* 001:11:1.5:0.5003* 002:10:5:10* 002:11:2.5:2*");
    EXPECT_EQ(Totais(f), "001|Ana|10,50 / 002|Beto|12,00 / Total||22,50");
    // No plate column in this installation.
    EXPECT_FALSE(f.tMovComMO->FieldByName("PlaVei")->Visible);
    f.tMovComMO->First();
    EXPECT_EQ(f.mDesIte->toPlainText(), "Motor 1.0 flex");
    QTest::keyClick(f.dbMovComMO, Qt::Key_Space);
    EXPECT_EQ(Totais(f), "001|Ana|0,50 / 002|Beto|12,00 / Total||12,50");
    // Under a unit of money per unit, percentage lines are valued by quantity.
    GravarValorIni("\\ini\\PreSer.cfg", "Parametros", "UnidadeValor", "2");
    f.Button1->click();
    EXPECT_EQ(Lista(f), "001:10:10:20* 001:11:1.5:1.5* 002:10:5:10* 002:11:2.5:2.5*");
    GravarValorIni("\\ini\\PreSer.cfg", "Parametros", "UnidadeValor", "1");
    // One employee; a code typed disables the settlement until Apply.
    f.eCodVen->EditCodigo()->setText("2");
    f.eCodVen->EditCodigo()->editingFinished();
    EXPECT_FALSE(f.Button2->isEnabled());
    f.Button1->click();
    EXPECT_EQ(Lista(f), "002:10:5:10* 002:11:2.5:2*");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovComPreSerTeste, SituacaoECodigoDoPagarFiltram) {
  Preparar("insert into pagar (cod, codfor, doc, tipcodmov, pag) values (70, 1, 'Comissão', 4, 0), (71, 2, 'Comissão', 4, 0);"
           "update maoobr set codpag = 70 where cod = 1; update maoobr set codpag = 71 where cod = 2");
  PeloMenu([&](tmovComPreSer& f) {
    f.rbPag->click();
    f.Button1->click();
    EXPECT_EQ(Lista(f), "001:10:10:10* 002:10:5:10*");
    f.eCodPag->setText("71");
    f.Button1->click();
    EXPECT_EQ(Lista(f), "002:10:5:10*");
    f.eCodPag->clear();
    f.rbAPag->click();
    f.Button1->click();
    EXPECT_EQ(Lista(f), "001:11:1.5:0.5003* 002:11:2.5:2*");
    f.rbAmb->click();
    f.Button1->click();
    EXPECT_EQ(f.tMovComMO->RecordCount(), 4);
    // A paid line in the list: nothing is settled.
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem("Há comissões que já foram pagas", 1);
    f.Button2->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from pagar"), 2);
}

TEST_F(MovComPreSerTeste, LinhaSemVendaEApagadaComOsDoisAvisos) {
  Preparar("insert into maoobr (cod, coditepedsai, codmaoobr, com, forcom, codpag) values (9, 999, 1, 10, '1', 0)");
  PeloMenu([&](tmovComPreSer& f) {
    dialogos.EsperarMensagem("sem pedido", 1);
    dialogos.EsperarMensagem("Favor click em aplicar novamente", 1);
    f.Button1->click();
    EXPECT_EQ(f.tMovComMO->RecordCount(), 4);
    // The second Apply finds nothing to correct.
    f.Button1->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from maoobr where cod = 9"), 0);
}

TEST_F(MovComPreSerTeste, BaixaUmPagarPorFuncionarioEEstornoLibera) {
  PeloMenu([&](tmovComPreSer& f) {
    f.Button1->click();
    f.eCodCat->EditCodigo()->setText("3");
    Baixar(f, [&] {
      dialogos.EsperarMensagem("Deseja imprimí-lo?", 2);
      dialogos.EsperarMensagem("Baixa efetuada", 1);
    });
    // Settled lines are no longer pending.
    EXPECT_EQ(f.tMovComMO->RecordCount(), 0);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  // The instalment carries the total as shown, to the cent.
  EXPECT_EQ(Pagares(), "1:Comissão:4:2026-06-10:2026-06-10:3=10.5@2026-06-15:0 "
                       "2:Comissão:4:2026-06-10:2026-06-10:3=12@2026-06-15:0");
  EXPECT_EQ(Marcas(), "1=1 2=2 3=0 4=2 5=0 6=1");
  EXPECT_EQ(Contar("select count(*) from pagar where codmov is not null"), 0);
  // Deleting Ana's payable makes her lines pending again.
  MudarDireito("CadPag.Exc", 1);
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarMensagem("Comissão não Paga", 1);
  EXPECT_TRUE(ExcluirContaPagar(Contar("select cod from pagar where codfor = 1"), true));
  EXPECT_EQ(Marcas(), "1=0 2=2 3=0 4=2 5=0 6=0");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovComPreSerTeste, FuncionarioSemFornecedorParaAntesDeQualquerPagar) {
  Preparar("update vendedor set codfor = null where cod = 2");
  PeloMenu([&](tmovComPreSer& f) {
    f.Button1->click();
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem(
        "Funcionário 2 - Beto não possui um código de fornecedor, preencha no cadastro de funcionário.", 1);
    f.Button2->click();
    // An invalid payment date: refused too.
    f.eDatPag->setText("31/02/2026");
    dialogos.EsperarMensagem("Data Inválida", 1);
    f.Button2->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from pagar") + Contar("select count(*) from maoobr where codpag > 0"), 0);
}

// The second employee's marks fail: the first keeps his payable and
// marks, the second is left as he was.
TEST_F(MovComPreSerTeste, FalhaDeUmFuncionarioNaoDesfazOutro) {
  conexao->ExecSQL("create function falhar_beto() returns trigger as $$ begin "
                   "if new.codmaoobr = 2 and new.codpag > 0 then raise exception 'marca recusada'; end if; return new; "
                   "end $$ language plpgsql");
  Preparar("create trigger maoobr_falha before update on maoobr for each row execute function falhar_beto()");
  PeloMenu([&](tmovComPreSer& f) {
    f.Button1->click();
    Baixar(f, [&] {
      dialogos.EsperarMensagem("marca recusada", 1);
      dialogos.EsperarMensagem("Deseja imprimí-lo?", 2);
      dialogos.EsperarMensagem("Baixa efetuada", 1);
    });
    EXPECT_EQ(Lista(f), "002:10:5:10* 002:11:2.5:2*");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Pagares(), "1:Comissão:4:2026-06-10:2026-06-10:-=10.5@2026-06-15:0");
  EXPECT_EQ(Marcas(), "1=1 2=0 3=0 4=- 5=0 6=1");
}

// Another workstation pays one of Ana's lines while the question waits:
// her settlement is refused inside its transaction, Beto's goes through.
TEST_F(MovComPreSerTeste, LinhaPagaPorOutraEstacaoRecusaSoAqueleFuncionario) {
  auto outra = OutraConexao();
  PeloMenu([&](tmovComPreSer& f) {
    f.Button1->click();
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem("Confirma?", 1, [&] { outra->ExecSQL("update maoobr set codpag = 99 where cod = 6"); });
    dialogos.EsperarMensagem("Há comissões que já foram pagas", 1);
    dialogos.EsperarMensagem("Deseja imprimí-lo?", 2);
    dialogos.EsperarMensagem("Baixa efetuada", 1);
    f.Button2->click();
    EXPECT_EQ(Lista(f), "001:10:10:10*");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Pagares(), "2:Comissão:4:2026-06-10:2026-06-10:-=12@2026-06-15:0");
  EXPECT_EQ(Marcas(), "1=0 2=2 3=0 4=2 5=0 6=99");
}

TEST_F(MovComPreSerTeste, ConfigurarPedeODireito) {
  PeloMenu([&](tmovComPreSer& f) {
    dialogos.EsperarMensagem("Não pode configurar", 1);
    f.Button3->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    MudarDireito("MovComMO.configurar", 1);
    dialogos.EsperarModal("tgetCon", [](QWidget&) { return int(mrOk); });
    f.Button3->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

class ListagemMaoObraTeste : public MovComPreSerTeste {
protected:
  void SetUp() override {
    MovComPreSerTeste::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/movComPreSer.ini", "maoobra.txt"));
  }
};

TEST_F(ListagemMaoObraTeste, DetalhadaSemPlacaComPlacaEResumida) {
  PeloMenu([&](tmovComPreSer& f) {
    f.Button1->click();
    CompararComDourado(TextoImpressoPelaPrevia(f.bImp), "sales/reports/commissions/tests/dados/maoobra_detalhada.txt");
    EXPECT_TRUE(f.Impresso());
    CompararComDourado(TextoImpressoPelaPrevia(f.bImpRes), "sales/reports/commissions/tests/dados/maoobra_resumida.txt");
    // Printed: the settlement does not remind.
    Baixar(f, [&] { dialogos.EsperarMensagem("Baixa efetuada", 1); });
  });
  // Settled lines listed under "Ambas" print as paid.
  Preparar("alter table pedsai add column plavei character(8); update pedsai set plavei = 'ABC1D23' where cod = 10");
  PeloMenu([&](tmovComPreSer& f) {
    f.rbAmb->click();
    f.Button1->click();
    EXPECT_TRUE(f.ComPlaca());
    EXPECT_TRUE(f.tMovComMO->FieldByName("PlaVei")->Visible);
    CompararComDourado(TextoImpressoPelaPrevia(f.bImp), "sales/reports/commissions/tests/dados/maoobra_placa.txt");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A list longer than a page: the page is ejected and its header printed
// again, the total once at the end.
TEST_F(ListagemMaoObraTeste, ListaLongaRepeteOCabecalho) {
  Preparar("insert into maoobr (cod, coditepedsai, codmaoobr, com, forcom, codpag) "
           "select 100 + g, 100, 1, 1, '1', 0 from generate_series(1, 70) g");
  PeloMenu([&](tmovComPreSer& f) {
    f.Button1->click();
    const QString texto = QString::fromLatin1(TextoImpressoPelaPrevia(f.bImp));
    EXPECT_EQ(texto.count("Vendedor     Pedido Mercadoria"), 2);
    EXPECT_TRUE(texto.contains("Pag: 02"));
    // The page ejected in between and the run's last one.
    EXPECT_EQ(texto.count("\f"), 2);
    EXPECT_EQ(texto.count("Total "), 1);
    EXPECT_TRUE(texto.trimmed().endsWith("92,50"));
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
