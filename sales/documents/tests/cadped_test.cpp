// test-label: db
// "Comercial > Pedido" as a person uses it: the menu opens the customer
// order, items come in through the item dialog, the plan is made by hand,
// the order becomes a sale through the panel of products to sell, and the
// price variation applies only on OK.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "sales/documents/cadped.h"
#include "sales/documents/registro.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/soltab.h"
#include "sales/documents/tests/pedido_teste.h"
#include "foundation/ui/editbarr.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

// The action of "Comercial" captioned texto.
QAction* AcaoComercial(QMainWindow& janela, const QString& texto) {
  for (QAction* a : janela.findChildren<QAction*>()) {
    auto* menu = qobject_cast<QMenu*>(a->parent());
    if (a->text() == texto && menu && menu->title().remove(u'&') == QLatin1String("Comercial")) return a;
  }
  return nullptr;
}

class FormPedido : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    RegistrarFormulariosEntradaItens();
    RegistrarFormulariosDocumentosVenda();
    pgAnterior_ = Pg;
    Pg = tPg{};
    Pg.gCodUsuario = "1";
    Pg.gCodVendedor = "1";
    CodEstoqueAtual = 3;
    CategoriaAtual = 0;
    controleAnterior_ = ControlarAcesso;
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    ExecutarVariosPedido(*conexao,
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into vendedor (cod, ven) values (1, 'RUI');"
        "insert into cliente (cod, raz, fan) values (1, 'CLIENTE UM', 'UM');"
        "insert into mercador (cod, codbar, mer, uni, valven) select g, 'R' || g, 'Produto ' || g, 'UN', 10 "
        "from generate_series(1, 3) g;"
        "insert into iteest (codest, codmer, estest, estatu) values (3, 1, 50, 50), (3, 2, 50, 50);"
        "insert into ped (cod, dat, codcli, codven, valbru, temven, pro, conrec) values (4, '2026-03-02', 1, 1, 0, 0, 0, 0)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    Relogio::DefinirAgora({});
    CodEstoqueAtual = 0;
    ControlarAcesso = controleAnterior_;
    modulos.reset();
    Pg = pgAnterior_;
    BancoTeste::TearDown();
  }
  void MudarDireito(const QString& chave, int valor) {
    conexao->ExecSQL("update cadastro set valdef = $2 where lower(cad) = lower($1)", {chave, valor});
    LiberarConsultasPermissao();
  }
  // Opens "Comercial > Pedido" from a main window and runs acao on the form.
  void AbrirPeloMenu(const std::function<void(tcadPed&)>& acao) {
    QMainWindow janela;
    auto* area = new QMdiArea;
    QMdiArea* anterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    {
      Despachante despachante(janela);
      CriarMenuPrincipal(janela);
      QAction* pedido = AcaoComercial(janela, "Pedido");
      ASSERT_NE(pedido, nullptr);
      EXPECT_TRUE(pedido->isVisible());
      pedido->trigger();
      ASSERT_EQ(area->subWindowList().size(), 1);
      auto* f = qobject_cast<tcadPed*>(area->subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
      for (TForm* form : FormulariosDaAplicacao()) delete form;
    }
    DefinirAreaMdi(anterior);
  }
  // The item dialog answering one product and quantity, then cancelled.
  void ItemNoDialogo(const QString& referencia, const QString& quantidade, const QString& valor) {
    dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, referencia);
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      d.eQua->setText(quantidade);
      d.eVal->setText(valor);
      d.bAdi->click();
      return d.ModalResult();
    });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
  static QString Celula(QTableWidget* g, int l, int c) {
    return g->item(l, c) ? g->item(l, c)->text().trimmed() : QString();
  }

  std::unique_ptr<ModulosTeste> modulos;
  PastaTeste pasta;
  DialogosRoteiro dialogos;

private:
  tPg pgAnterior_;
  bool controleAnterior_ = false;
};

TEST_F(FormPedido, MenuAbreOPedidoComSuaGrade) {
  AbrirPeloMenu([&](tcadPed& f) {
    EXPECT_EQ(f.objectName(), "cadPed");
    EXPECT_EQ(f.sgIte->columnCount(), 22);
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(6)->text(), "QtdPen");
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(21)->text(), "QtdPed");
    EXPECT_EQ(f.sgIte->rowCount(), 0);
    EXPECT_TRUE(f.GerarVenda1->isVisible());
  });
}

TEST_F(FormPedido, InserirItensPeloDialogoMoveValBru) {
  AbrirPeloMenu([&](tcadPed& f) {
    ItemNoDialogo("R1", "3", "12,50");
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaped::float8 || '@' || val::float8, ' ') from iteped"),
              "1x3@12.5");
    EXPECT_EQ(Texto("select valbru::float8::text from ped where cod = 4"), "37.5");
    ASSERT_EQ(f.sgIte->rowCount(), 1);
    EXPECT_EQ(Celula(f.sgIte, 0, 3), "R1");
    EXPECT_EQ(Celula(f.sgTot, 0, 8), "37,50");
    EXPECT_FALSE(conexao->InTransaction());
  });
}

TEST_F(FormPedido, ProducaoRecusaMudarItens) {
  ExecutarVariosPedido(*conexao, "update ped set pro = 1 where cod = 4");
  AbrirPeloMenu([&](tcadPed& f) {
    dialogos.EsperarMensagem("Este Pedido já foi enviado para Produção", 1);
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar("select count(*) from iteped"), 0);
  });
}

TEST_F(FormPedido, PlanoManualPeloPainel) {
  ExecutarVariosPedido(*conexao, "update ped set valbru = 100 where cod = 4");
  AbrirPeloMenu([&](tcadPed& f) {
    f.eValEnt->setText("10");
    f.eNumPar->setText("4");
    f.Button1->click();
    EXPECT_EQ(Texto("select string_agg(tip || val::float8, ' ' order by dat, cod) from parped where codped = 4"),
              "P10 P22.5 P22.5 P22.5 P22.5");
    f.eNumPar->setText("x");
    dialogos.EsperarMensagem("Número de parcelas não é válido", 1);
    f.Button1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

TEST_F(FormPedido, GerarVendaPeloPainelEEstoqueCurtoVolta) {
  MudarDireito("CadPedSai.VenEstNeg", 0);
  ExecutarVariosPedido(*conexao,
      "insert into iteped (cod, codped, codmer, quaped, quaent, val) values (1, 4, 1, 5, 0, 10), (2, 4, 2, 3, 0, 2);"
      "update ped set valbru = 56 where cod = 4;"
      "update iteest set estest = 2 where codmer = 2");
  AbrirPeloMenu([&](tcadPed& f) {
    // First try: everything pending, product 2 short of stock: the panel comes back.
    dialogos.EsperarModal("fCliFor", [&](QWidget&) {
      EXPECT_EQ(f.eTotPec->text(), "8,00");
      f.bGerVen->click();
      return int(mrOk);
    });
    dialogos.EsperarMensagem("O estoque atual do produto R2-Produto 2 é 2,00", 1);
    dialogos.EsperarModal("fCliFor", [&](QWidget&) {
      f.tDbGridNew1->item(0, 3)->setText("3");
      f.tDbGridNew1->item(1, 3)->setText("2");
      f.bGerVen->click();
      return int(mrOk);
    });
    f.GerarVenda1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select string_agg(quaent::float8::text, ' ' order by cod) from iteped"), "3 2");
    EXPECT_EQ(Texto("select valbru::float8 || ' ' || temven from ped where cod = 4"), "22 1");
    EXPECT_EQ(Contar("select count(*) from pedsai where codped = 4"), 1);
    EXPECT_EQ(Celula(f.sgIte, 0, 6), "2,00");
  });
}

TEST_F(FormPedido, VariacaoSoComOk) {
  ExecutarVariosPedido(*conexao,
      "insert into iteped (cod, codped, codmer, quaped, quaent, val) values (1, 4, 1, 2, 0, 10);"
      "update ped set valbru = 20 where cod = 4;"
      "insert into parped (codped, tip, dat, val) values (4, 'P', '2026-04-01', 20), (4, 'V', '2026-04-01', 5)");
  AbrirPeloMenu([&](tcadPed& f) {
    dialogos.EsperarValor("% Variação:", mrCancel, "50");
    f.AplicarVariao1->trigger();
    EXPECT_EQ(Texto("select valbru::float8::text from ped where cod = 4"), "20");
    EXPECT_EQ(Contar("select count(*) from parped where codped = 4"), 2);
    dialogos.EsperarValor("% Variação:", mrOk, "10");
    f.AplicarVariao1->trigger();
    EXPECT_EQ(Texto("select val::float8::text from iteped where cod = 1"), "11");
    EXPECT_EQ(Texto("select valbru::float8::text from ped where cod = 4"), "22");
    EXPECT_EQ(Texto("select string_agg(tip, '') from parped where codped = 4"), "V");
  });
}

TEST_F(FormPedido, FinanceiroOuVendaRecusamExcluir) {
  struct Caso {
    const char* sql;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"update ped set conrec = 1 where cod = 4", "Pedido possui financeiro."},
      {"update ped set conrec = 0, temven = 1 where cod = 4", "Pedido possui venda vinculada."},
  };
  ExecutarVariosPedido(*conexao, "insert into iteped (cod, codped, codmer, quaped, quaent, val) values (1, 4, 1, 1, 0, 1)");
  for (const Caso& c : casos) {
    ExecutarVariosPedido(*conexao, c.sql);
    AbrirPeloMenu([&](tcadPed& f) {
      dialogos.EsperarMensagem(c.mensagem, 1);
      try {
        f.p->Delete();
      } catch (const std::exception&) {
      }
      EXPECT_EQ(dialogos.Pendentes(), 0u) << c.mensagem;
      EXPECT_EQ(Contar("select count(*) from ped where cod = 4"), 1);
      EXPECT_EQ(Contar("select count(*) from iteped"), 1);
    });
  }
  ExecutarVariosPedido(*conexao, "update ped set temven = 0 where cod = 4");
  AbrirPeloMenu([&](tcadPed& f) {
    try {
      f.p->Delete();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(Contar("select count(*) from ped where cod = 4"), 0);
    EXPECT_EQ(Contar("select count(*) from iteped"), 0);
    EXPECT_FALSE(conexao->InTransaction());
  });
}

TEST_F(FormPedido, BancoAntigoPerdeValLiqNumaTransacao) {
  ExecutarVariosPedido(*conexao, "alter table ped add valliq numeric; update ped set valliq = 80 where cod = 4");
  AbrirPeloMenu([&](tcadPed&) {
    EXPECT_EQ(Texto("select valbru::float8::text from ped where cod = 4"), "80");
    EXPECT_EQ(Contar("select count(*) from information_schema.columns where table_name = 'ped' "
                     "and column_name = 'valliq'"),
              0);
  });
}

TEST_F(FormPedido, AbrirNoCodigoMostraOPedidoPedido) {
  ExecutarVariosPedido(*conexao,
      "insert into ped (cod, dat, codcli, codven, valbru, temven, pro) values (9, '2026-03-05', 1, 1, 0, 1, 1);"
      "insert into iteped (cod, codped, codmer, quaped, quaent, val, coditeped) values (1, 9, 2, 4, 1, 3, 0), "
      "(2, 9, 3, 1, 0, 1, 1)");
  Pg.gUsuario = "ANA";
  TForm* form = CriarFormulario("tcadPed");
  auto* f = qobject_cast<tcadPed*>(form);
  ASSERT_NE(f, nullptr);
  f->setProperty("AbrirNoCodigo", "9");
  f->show();
  EXPECT_EQ(f->CodPedAtu, 9);
  EXPECT_EQ(f->windowTitle(), "Pedido - ANA");
  EXPECT_FALSE(f->lPro->isHidden());
  EXPECT_FALSE(f->lPedSai->isHidden());
  // The accessory line stays out of the grid; the pending quantity is 3.
  ASSERT_EQ(f->sgIte->rowCount(), 1);
  EXPECT_EQ(Celula(f->sgIte, 0, 6), "3,00");
  EXPECT_EQ(Celula(f->sgIte, 0, 21), "4,00");
  EXPECT_EQ(Celula(f->sgTot, 0, 8), "9,00");
  delete form;
}

TEST_F(FormPedido, TabelaDePrecoPedidaAntesDosItens) {
  MudarDireito("CadPedSai.SolNumTab", 1);
  ExecutarVariosPedido(*conexao, "insert into tabpre (cod, tabpre, ativo) values (7, 'VELHA', 0), (8, 'NOVA', 1)");
  struct Caso {
    const char* tabela;
    const char* esperado;
  };
  const Caso casos[] = {{"7", "0"}, {"8", "8"}, {"99", "0"}};
  AbrirPeloMenu([&](tcadPed& f) {
    for (const Caso& c : casos) {
      dialogos.EsperarModal("TmovSolTab", [&](QWidget& w) {
        auto& d = static_cast<TmovSolTab&>(w);
        d.eCodTabPre->SetText(c.tabela);
        d.ePorRea->setText("5");
        d.bCon->click();
        return d.ModalResult();
      });
      dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
      f.BitBtn1->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      // A refused table leaves the default one.
      const QString esperado = c.esperado == QLatin1String("0") ? QString::number(TabelaPrecoPadrao) : c.esperado;
      EXPECT_EQ(f.NumTab, esperado) << c.tabela;
    }
  });
}

TEST_F(FormPedido, NovoPedidoRecusadoComTransacaoAberta) {
  AbrirPeloMenu([&](tcadPed& f) {
    IniciarTransacao();
    dialogos.EsperarMensagem("Devido a testes de novos recursos", 1);
    try {
      f.p->Append();
    } catch (const std::exception&) {
    }
    conexao->Rollback();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_NE(f.p->State(), TDataSetState::dsInsert);
  });
}

TEST_F(FormPedido, ComparativoComTabela) {
  ExecutarVariosPedido(*conexao,
      "update mercador set valcus = 4 where cod = 1;"
      "insert into tabpre (cod, tabpre, ativo) values (3, 'ATACADO', 1);"
      "insert into itetabpr (codtabpre, codmer, valven, valpro) values (3, 1, 8, 0), (3, 2, 0, 0);"
      "insert into iteped (cod, codped, codmer, quaped, quaent, val) values (1, 4, 1, 2, 0, 10), (2, 4, 2, 1, 0, 5), "
      "(3, 4, 3, 1, 0, 7)");
  SaidasGravadas gravadas;
  Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
  {
    QFile layout(pasta.Arquivo("ini/RelComPedTabPre.ini"));
    ASSERT_TRUE(layout.exists());
    ASSERT_TRUE(layout.open(QIODevice::Append));
    layout.write("Arquivo=1\r\nSaida=comparativo.txt\r\n");
  }
  AbrirPeloMenu([&](tcadPed& f) {
    dialogos.EsperarValor("Tabela", mrOk, "3");
    dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
      static_cast<tRelSof1&>(w).bImpClick();
      return int(mrOk);
    });
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f.CompararcomTabela1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  ASSERT_FALSE(texto.isEmpty());
  EXPECT_TRUE(texto.contains("   NE  "));
  EXPECT_TRUE(texto.contains("   TZ  "));
  EXPECT_TRUE(texto.contains("%Dif"));
  Relogio::DefinirAgora({});
  CompararComDourado(texto, "sales/documents/tests/dados/comparativo_tabela.txt");
}

TEST_F(FormPedido, ExportarEImportarPedidoTxt) {
  QDir().mkpath(pasta.Arquivo("exp"));
  {
    TIni config("\\ini\\config.ini");
    config.WriteString("Geral", "ExpPed", "1");
    config.WriteString("Geral", "LocExp", pasta.Arquivo("exp"));
  }
  ExecutarVariosPedido(*conexao,
      "update cliente set cgc = '11.222.333/0001-81', rua = 'RUA A', cep = '88000-000', datcad = '2020-01-15' "
      "where cod = 1;"
      "update ped set pordes = 5, valbru = 25, obs = 'entregar cedo' where cod = 4;"
      "insert into iteped (cod, codped, codmer, quaped, quaent, val, valcus, obs) values "
      "(1, 4, 1, 2, 0, 10, 6, E'azul\r\nlinha 2'), (2, 4, 2, 1, 0, 5, 3, null)");
  const QString arquivo = pasta.Arquivo("exp/Pedido.txt");
  AbrirPeloMenu([&](tcadPed& f) {
    dialogos.EsperarMensagem("A exportação do pedido foi efetuada com sucesso", 1);
    f.Exportar1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    QFile gravado(arquivo);
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    CompararComDourado(gravado.readAll(), "sales/documents/tests/dados/pedido_exportado.txt");
    EXPECT_EQ(Contar("select count(*) from ped") + Contar("select count(*) from iteped"), 0);
    // A second export while the file waits is refused.
    dialogos.EsperarMensagem("Existe um arquivo de exportação no disquete", 1);
    f.Exportar1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  // The customer changed meanwhile: the import brings its data back by cgc.
  ExecutarVariosPedido(*conexao, "update cliente set fan = 'VELHO' where cod = 1");
  AbrirPeloMenu([&](tcadPed& f) {
    f.Importa1->trigger();
    EXPECT_FALSE(QFile::exists(arquivo));
  });
  EXPECT_EQ(Texto("select fan from cliente where cod = 1"), "UM");
  EXPECT_EQ(Contar("select count(*) from cliente"), 1);
  EXPECT_EQ(Texto("select codcli || ' ' || valbru::float8 || ' ' || pordes::float8 || ' ' || obs from ped"),
            "1 25 5 entregar cedo");
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaped::float8 || '@' || val::float8 || '/' || quaent::float8, ' ' "
                  "order by codmer) from iteped where codped = (select cod from ped)"),
            "1x2@10/0 2x1@5/0");
}

}  // namespace
