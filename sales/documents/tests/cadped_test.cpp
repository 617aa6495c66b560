// test-label: db
// "Comercial > Pedido" as a person uses it: the menu opens the customer
// order, items come in through the item dialog, the plan is made by hand,
// the order becomes a sale through the panel of products to sell, and the
// price variation applies only on OK.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/cadped.h"
#include "sales/documents/tests/form_pedido_teste.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/usuario_teste.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/fin_ger.h"

namespace {

// Orders exported to the given folder, as the settings switch it on.
void LigarExportacaoPedidos(const QString& destino) {
  QDir().mkpath(destino);
  TIni config("\\ini\\config.ini");
  config.WriteString("Geral", "ExpPed", "1");
  config.WriteString("Geral", "LocExp", destino);
}

TEST_F(FormPedido, MenuAbreOPedidoComSuaGrade) {
  AbrirPeloMenu([&](tcadPed& f) {
    EXPECT_EQ(f.objectName(), "cadPed");
    EXPECT_EQ(f.sgIte->columnCount(), 22);
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(6)->text(), "Qtd Pendente");
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(21)->text(), "Qtd Pedida");
    EXPECT_EQ(f.sgIte->rowCount(), 0);
    EXPECT_TRUE(f.GerarVenda1->isVisible());
  });
}

// "Enviar para Produção" reads the production's operations and writes its
// transfers: a company without the module is not offered it.
TEST_F(FormPedido, EnviarParaProducaoSoComOModulo) {
  for (const bool producao : {false, true}) {
    SCOPED_TRACE(producao);
    (*modulos)->Producao = producao;
    AbrirPeloMenu([&](tcadPed& f) { EXPECT_EQ(f.miPro->isVisible(), producao); });
  }
}

// The customer's and the seller's names stand beside their codes.
TEST_F(FormPedido, NomesDoClienteEDoVendedorAoLadoDosCodigos) {
  AbrirPeloMenu([&](tcadPed& f) {
    EXPECT_EQ(f.eCodCli->text().trimmed(), "1");
    EXPECT_EQ(f.eCli->text(), "CLIENTE UM");
    EXPECT_EQ(f.eVen->text(), "RUI");
    EXPECT_TRUE(f.eCli->isReadOnly());
  });
}

// The products to sell: their total under "QTD Total:".
TEST_F(FormPedido, PainelDeVendaComTotalDePecas) {
  AbrirPeloMenu([&](tcadPed& f) {
    dialogos.EsperarModal("fCliFor", [&](QWidget& painel) {
      const QLabel* rotulo = painel.findChild<QLabel*>("lTotPec");
      EXPECT_EQ(rotulo ? rotulo->text() : QString(), "QTD Total:");
      EXPECT_EQ(rotulo ? rotulo->buddy() : nullptr, f.eTotPec);
      return int(mrCancel);
    });
    f.GerarVenda1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

// Sizes in use: a quantity beyond the order's balance, typed in the item
// dialog of the products to sell, is refused naming the size.  The grid
// right is off on a fresh installation: the size and the quantity are typed
// in their fields.
TEST_F(FormPedido, SaldoInsuficienteNomeiaOTamanho) {
  (*modulos)->CadMer_Tamanho = true;
  ExecutarVariosPedido(*conexao,
      "insert into tamanho (tam, ord) values ('P', 1), ('M', 2);"
      "update mercador set codtam = 'M' where cod = 1;"
      "insert into iteped (cod, codped, codmer, quaped, quaent, val) values (1, 4, 1, 2, 0, 10);"
      "update ped set valbru = 20 where cod = 4");
  AbrirPeloMenu([&](tcadPed& f) {
    dialogos.EsperarModal("fCliFor", [&](QWidget&) {
      dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
        auto& d = static_cast<TmovInsPro&>(w);
        EXPECT_FALSE(d.pQuaTam->isEnabled());
        // A person types the reference: a second between keys, so the
        // dialog never takes it for a barcode reader's (which confirms at once).
        Relogio::DefinirAgora([t = Relogio::Agora()]() mutable { return t = t.addSecs(1); });
        d.eCodMer->setFocus();
        QTest::keyClicks(d.eCodMer, "R1");
        QTest::keyClick(d.eCodMer, Qt::Key_Return);
        d.eTam->setFocus();
        QTest::keyClicks(d.eTam, "m");
        d.eQua->setText("5");
        d.bAdi->click();
        return d.ModalResult();
      });
      dialogos.EsperarMensagem("Saldo Insuficiente para o Tamanho M", 1);
      dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
      f.SpeedButton5->click();
      return int(mrCancel);
    });
    f.GerarVenda1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select quaent::float8::text from iteped where cod = 1"), "0");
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

// "Referência:" of the item panel: F3 opens "Encontrar Mercadorias" and
// the product chosen there comes back as its reference (not its internal
// code), with its name, ready to be added.
TEST_F(FormPedido, ProdutoEscolhidoPeloF3ChegaPelaReferencia) {
  IncorporarArquivosIni(QStringLiteral("Fin,Ven"));   // the tables looked up, as the start-up assembles them
  QString visto;
  AbrirPeloMenu([&](tcadPed& f) {
    dialogos.EsperarModal("TmovInsPro", [&](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      dialogos.EsperarModal("FinGer", [&visto](QWidget& b) {
        auto& busca = static_cast<TFinGer&>(b);
        visto = busca.windowTitle() + u'|';
        usuario::ClicarLinha(*busca.DBGrid2, busca.DBGrid2->model()->index(1, 0));   // "Produto 2"
        return int(mrOk);
      });
      usuario::Ativar(d);
      d.eCodMer->setFocus();
      usuario::TeclaNoFoco(Qt::Key_F3);
      d.eQua->setText("1");
      visto += d.eCodMer->text() + u'|' + d.eMer->text() + u'|' + (d.bAdi->isEnabled() ? "Adicionar" : "");
      return int(mrCancel);
    });
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(visto, "Encontrar Mercadorias|R2|Produto 2|Adicionar");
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

// Another workstation sends the order to production while the item dialog
// or the deletion's question is open: the items change only while the
// order, locked, is still unsent, so nothing moves and the form's words
// tell why.
TEST_F(FormPedido, ProducaoEmOutraEstacaoDuranteODialogoRecusaOsItens) {
  const auto enviar = [this] { OutraConexao()->ExecSQL("update ped set pro = 1 where cod = 4"); };
  AbrirPeloMenu([&](tcadPed& f) {
    dialogos.EsperarModal("TmovInsPro", [&](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, "R1");
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      d.eQua->setText("3");
      d.eVal->setText("12,50");
      enviar();
      d.bAdi->click();
      return d.ModalResult();
    });
    dialogos.EsperarMensagem("Este Pedido já foi enviado para Produção", 1);
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(Contar("select count(*) from iteped"), 0);
    EXPECT_EQ(Texto("select valbru::float8::text from ped where cod = 4"), "0");
  });
  ExecutarVariosPedido(*conexao, "update ped set pro = 0, valbru = 37.5 where cod = 4;"
                                 "insert into iteped (cod, codped, codmer, quaped, quaent, val) values (1, 4, 1, 3, 0, 12.5)");
  AbrirPeloMenu([&](tcadPed& f) {
    f.sgIte->setCurrentCell(0, 3);
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1, enviar);
    dialogos.EsperarMensagem("Este Pedido já foi enviado para Produção", 1);
    f.SpeedButton1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar("select count(*) from iteped"), 1);
    EXPECT_EQ(Texto("select valbru::float8::text from ped where cod = 4"), "37.5");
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

// The variation and the export meet on one order, pinned in order: the
// other workstation holds the order as the export does; the variation
// waits on it before touching an item, so the other then takes the items
// too and commits, and the variation goes on after it: no deadlock.
TEST_F(FormPedido, VariacaoEsperaOPedidoAntesDosItens) {
  ExecutarVariosPedido(*conexao,
      "insert into iteped (cod, codped, codmer, quaped, quaent, val) values (1, 4, 1, 2, 0, 10);"
      "update ped set valbru = 20 where cod = 4");
  AbrirPeloMenu([&](tcadPed& f) {
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->StartTransaction();
    outra->ExecSQL("select 1 from ped where cod = 4 for update");
    dialogos.EsperarValor("% Variação:", mrOk, "10");
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                       [&] { f.AplicarVariao1->trigger(); },
                                       [&] { outra->ExecSQL("select 1 from iteped where codped = 4 for update"); }));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Texto("select val::float8::text from iteped where cod = 1"), "11");
  EXPECT_EQ(Texto("select valbru::float8::text from ped where cod = 4"), "22");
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

// With the log asking a reason for deleting an order, it is asked before
// the deletion's transaction; the log row keeps it.
TEST_F(FormPedido, ExcluirPedidoPedeOMotivoAntesDeGravar) {
  ExecutarVariosPedido(*conexao, "insert into iteped (cod, codped, codmer, quaped, quaent, val) values (1, 4, 1, 1, 0, 1);"
                                 "insert into conlog values ('Ped', 'Exclusão')");
  AbrirPeloMenu([&](tcadPed& f) {
    dialogos.EsperarValor("Digite o Motivo da Operação: Exclusão.", 1, "pedido em dobro");
    try {
      f.p->Delete();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(Contar("select count(*) from ped where cod = 4"), 0);
    EXPECT_EQ(Texto("select mot from log where tipmov = 'Ped' and codmov = '4'"), "pedido em dobro");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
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
    dialogos.PermitirTransacaoAberta();   // the test's own transaction is what is refused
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
  ASSERT_TRUE(DesviarLayoutParaArquivo(pasta, "ini/RelComPedTabPre.ini", "comparativo.txt"));
  AbrirPeloMenu([&](tcadPed& f) {
    dialogos.EsperarValor("Tabela", mrOk, "3");
    EsperarRelatorioEmArquivo(dialogos);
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
  LigarExportacaoPedidos(pasta.Arquivo("exp"));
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

// Another workstation adds an item to order 4 and its value while the
// export runs (holding the order, committing once the export waits on it):
// the file carries the item added, and neither the order nor any item is
// left behind.
TEST_F(FormPedido, ExportacaoEsperaItemGravadoEmOutraEstacao) {
  LigarExportacaoPedidos(pasta.Arquivo("exp"));
  ExecutarVariosPedido(*conexao,
      "update ped set valbru = 20 where cod = 4;"
      "insert into iteped (cod, codped, codmer, quaped, quaent, val) values (1, 4, 1, 2, 0, 10)");
  AbrirPeloMenu([&](tcadPed& f) {
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->StartTransaction();
    outra->ExecSQL("update ped set valbru = 25 where cod = 4");
    outra->ExecSQL("insert into iteped (cod, codped, codmer, quaped, quaent, val) values (2, 4, 2, 1, 0, 5)");
    dialogos.EsperarMensagem("A exportação do pedido foi efetuada com sucesso", 1);
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { f.Exportar1->trigger(); }));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  QFile gravado(pasta.Arquivo("exp/Pedido.txt"));
  ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
  const QString texto = QString::fromLatin1(gravado.readAll());
  EXPECT_EQ(texto.count(QStringLiteral("item=")), 2);
  EXPECT_TRUE(texto.contains(QStringLiteral("valbru=25")));
  EXPECT_EQ(Contar("select count(*) from ped") + Contar("select count(*) from iteped"), 0);
}

// A blocked customer typed into the order is refused; the company's name
// follows its code.
TEST_F(FormPedido, ClienteBloqueadoRecusadoENomeDaEmpresa) {
  ExecutarVariosPedido(*conexao,
      "insert into cliente (cod, raz, fan, blo) values (2, 'BLOQUEADO', 'B', 1);"
      "insert into categori (cod, cat) values (7, 'LOJA SUL')");
  AbrirPeloMenu([&](tcadPed& f) {
    f.nav->Edit();
    dialogos.EsperarMensagem("Esse cliente está bloqueado", 1);
    EXPECT_ANY_THROW(f.p->FieldByName("CodCli")->SetAsInteger(2));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(f.p->FieldByName("CodCli")->AsInteger(), 1);
    f.nav->Cancel();
    f.eCodCat->setText("7");
    EXPECT_EQ(f.eCat->text(), "LOJA SUL");
  });
}

// The saved layout places the header's controls and the grid's widths; the
// dictionary's user fields of the order get editors, the form's own
// columns do not; a "char" observation limits its editor.
TEST_F(FormPedido, LayoutSalvoCamposDoUsuarioEObservacao) {
  ExecutarVariosPedido(*conexao, "alter table ped add column porjurpra numeric; update ped set porjurpra = 2.5");
  GravarValorIni("\\ini\\tabelas.ini", "Ped.campos", "PorJurPra", "numeric");
  GravarValorIni("\\ini\\tabelas.ini", "Ped.campos", "Obs", "character(30)");
  GravarValorIni("\\ini\\telas.ini", "cadPed.layout", "eObs", "12,150,400,22");
  GravarValorIni("\\ini\\telas.ini", "cadPed.layout", "sgIte.ColWidths", "0,0,0,77,210");
  AbrirPeloMenu([&](tcadPed& f) {
    EXPECT_EQ(f.eObs->geometry().topLeft(), QPoint(12, 150));
    EXPECT_EQ(f.eObs->maxLength(), 30);
    EXPECT_EQ(f.sgIte->columnWidth(3), 77);
    EXPECT_EQ(f.sgTot->columnWidth(4), 210);
    auto* juros = f.findChild<QLineEdit*>("PorJurPra");
    ASSERT_NE(juros, nullptr);
    EXPECT_EQ(juros->text().trimmed(), "2,5");
    for (const char* proprio : {"ValBru", "TemVen", "ConRec", "Pro", "CodPedRec"})
      EXPECT_EQ(f.findChild<QWidget*>(proprio), nullptr) << proprio;
  });
}

// The product cell's observation lines make the row taller; the current
// row's reference shows its photo, a reference without one hides it.
TEST_F(FormPedido, ObservacaoAumentaLinhaEFotoDaReferencia) {
  ExecutarVariosPedido(*conexao,
      "insert into iteped (cod, codped, codmer, quaped, quaent, val, obs) values "
      "(1, 4, 1, 1, 0, 10, E'linha 1\r\nlinha 2'), (2, 4, 2, 1, 0, 10, null)");
  QDir().mkpath(pasta.Arquivo("imagens"));
  const QString imagensAntes = PastaImagens;
  PastaImagens = pasta.Arquivo("imagens");
  QImage foto(4, 4, QImage::Format_RGB32);
  foto.fill(Qt::red);
  ASSERT_TRUE(foto.save(PastaImagens + "/R1_a.jpg", "PNG"));
  AbrirPeloMenu([&](tcadPed& f) {
    ASSERT_EQ(f.sgIte->rowCount(), 2);
    const int padrao = f.sgIte->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(f.sgIte->rowHeight(0), 3 * padrao);
    EXPECT_EQ(f.sgIte->rowHeight(1), padrao);
    f.sgIte->setCurrentCell(0, 3);
    EXPECT_FALSE(f.Image1->isHidden());
    f.sgIte->setCurrentCell(1, 3);
    EXPECT_TRUE(f.Image1->isHidden());
  });
  PastaImagens = imagensAntes;
}

}  // namespace
