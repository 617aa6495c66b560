// test-label: db
// "Comercial > Trocas e Devoluções" as a person uses it: returned items go
// back into both stocks and make the credit, deleting takes each item's own
// quantity out again, a document linked to a sale refuses every change,
// header edits are logged, an opener can start the item entry, and the
// printout on \ini\ImpTroDev.ini keeps colours apart or merges them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/ui/dbedit.h"
#include "sales/documents/cadtrodev.h"
#include "sales/documents/tests/form_pedido_teste.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/saida_gravada.h"

namespace {

// Exchange 7 of customer 1 with no items; products 1 to 3 with 50 of each
// stock (product 3 too).
class FormTroca : public FormPedido {
protected:
  void SetUp() override {
    FormPedido::SetUp();
    if (HasFatalFailure()) return;
    ExecutarVariosPedido(*conexao,
        "insert into iteest (codest, codmer, estest, estatu) values (3, 3, 50, 50);"
        "insert into trodev (cod, dat, codcli, codven, valliq, codpedsai) values (7, '2026-03-02', 1, 1, 0, 0)");
  }
  // Opens "Comercial > Trocas e Devoluções" from a main window.
  void AbrirTroca(const std::function<void(tcadTroDev&)>& acao) {
    QMainWindow janela;
    auto* area = new QMdiArea;
    QMdiArea* anterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    {
      Despachante despachante(janela);
      CriarMenuPrincipal(janela);
      QAction* troca = AcaoComercial(janela, "Trocas e Devoluções");
      ASSERT_NE(troca, nullptr);
      EXPECT_TRUE(troca->isVisible());
      troca->trigger();
      ASSERT_EQ(area->subWindowList().size(), 1);
      auto* f = qobject_cast<tcadTroDev*>(area->subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
      for (TForm* form : FormulariosDaAplicacao()) delete form;
    }
    DefinirAreaMdi(anterior);
  }
  // One confirmation of the item dialog: the reference typed, then the
  // quantities of the given products and the unit value.
  void Passo(const QString& referencia, const std::vector<std::pair<int, QString>>& quantidades, const QString& valor) {
    dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, referencia);
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      DigitarColunasItens(d, quantidades, valor);
      return int(mrOk);
    });
  }
  void FimDosPassos() {
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
  QString Estoques() {
    return Texto("select string_agg(codmer || ':' || estatu::float8 || '/' || estest::float8, ' ' order by codmer) "
                 "from iteest where codest = 3");
  }
};

TEST_F(FormTroca, MenuAbreATrocaSemPlanoNemAlterar) {
  ExecutarVariosPedido(*conexao,
      "insert into categori (cod, cat) values (5, 'LOJA SUL'); update trodev set codcat = 5 where cod = 7");
  AbrirTroca([&](tcadTroDev& f) {
    EXPECT_EQ(f.eCat->text(), "LOJA SUL");
    EXPECT_EQ(f.objectName(), "cadTroDev");
    EXPECT_EQ(f.sgIte->columnCount(), 18);
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(6)->text(), "Quant.");
    EXPECT_TRUE(f.sgIte->isColumnHidden(10));
    EXPECT_TRUE(f.sgIte->isColumnHidden(11));
    EXPECT_FALSE(f.SpeedButton3->isEnabled());
    EXPECT_FALSE(f.Movimento1->menuAction()->isVisible());
    EXPECT_FALSE(f.pInfPag->isVisible());
    EXPECT_EQ(f.Pedido1->text(), "Trocas / Devolução");
    EXPECT_EQ(f.eValBru->DataField(), "valliq");
  });
}

TEST_F(FormTroca, ItensVoltamAosDoisEstoquesEFazemOCredito) {
  AbrirTroca([&](tcadTroDev& f) {
    Passo("R1", {{1, "2"}}, "10");
    Passo("R2", {{2, "3"}}, "5");
    FimDosPassos();
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Estoques(), "1:52/52 2:53/53 3:50/50");
    EXPECT_EQ(Texto("select valliq::float8::text from trodev where cod = 7"), "35");
    EXPECT_EQ(Texto("select string_agg(codmer || 'x' || qua::float8 || '@' || val::float8, ' ' order by cod) "
                    "from itetrode where codtrodev = 7"),
              "1x2@10 2x3@5");
    ASSERT_EQ(f.sgIte->rowCount(), 2);
    EXPECT_EQ(Celula(f.sgIte, 0, 4), "Produto 1");
    EXPECT_EQ(Celula(f.sgTot, 0, 8), "35,00");
    EXPECT_FALSE(conexao->InTransaction());
  });
}

// Another workstation attaches the exchange to a sale while the item
// dialog is open: the items go in only while the exchange, locked, is
// still free, so no stock moves, the credit stays and the form's words
// tell why.
TEST_F(FormTroca, VinculadaAVendaDuranteODialogoNaoGanhaItens) {
  AbrirTroca([&](tcadTroDev& f) {
    dialogos.EsperarModal("TmovInsPro", [this](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, "R1");
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      DigitarColunasItens(d, std::vector<std::pair<int, QString>>{{1, "2"}}, "10");
      ExecutarVariosPedido(*OutraConexao(), "update trodev set codpedsai = 17 where cod = 7");
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Já possui vínculo com vendas", 1);
    FimDosPassos();
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(Estoques(), "1:50/50 2:50/50 3:50/50");
    EXPECT_EQ(Contar("select count(*) from itetrode"), 0);
    EXPECT_EQ(Texto("select valliq::float8::text from trodev where cod = 7"), "0");
  });
}

TEST_F(FormTroca, PassoComSegundoProdutoRecusadoNaoGuardaNada) {
  ExecutarVariosPedido(*conexao,
      "create function falha_troca() returns trigger language plpgsql as $$ begin raise exception "
      "'produto travado'; end $$;"
      "create trigger falha_troca before insert on itetrode for each row when (new.codmer = 2) "
      "execute function falha_troca()");
  AbrirTroca([&](tcadTroDev& f) {
    Passo("R1", {{1, "2"}, {2, "3"}}, "10");
    dialogos.EsperarMensagem("produto travado", 1);
    FimDosPassos();
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Estoques(), "1:50/50 2:50/50 3:50/50");
    EXPECT_EQ(Contar("select count(*) from itetrode"), 0);
    EXPECT_EQ(Texto("select valliq::float8::text from trodev where cod = 7"), "0");
    EXPECT_EQ(f.sgIte->rowCount(), 0);
  });
}

// Products 2 and 1 returned in one step, in that order, while a sale at
// another workstation has moved product 1 and goes on to move 2: taking its
// rows in the step's order the exchange would hold 2 and wait on 1, and the
// two would deadlock.  In product order the exchange waits on 1, the sale
// moves 2 and commits, the exchange then finishes: the stock is what both
// documents say.
TEST_F(FormTroca, UmaTrocaEUmaVendaNosMesmosProdutosEsperamUmaPelaOutra) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest - 5, estatu = estatu - 5 where codest = 3 and codmer = 1");
  AbrirTroca([&](tcadTroDev& f) {
    Passo("R1", {{2, "3"}, {1, "2"}}, "10");
    FimDosPassos();
    EXPECT_TRUE(ConfirmarOutraNaEspera(
        *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { f.BitBtn1->click(); },
        [&] {
          outra->ExecSQL("update iteest set estest = estest - 7, estatu = estatu - 7 "
                         "where codest = 3 and codmer = 2");
        }));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Estoques(), "1:47/47 2:46/46 3:50/50");
    EXPECT_EQ(Texto("select string_agg(codmer || 'x' || qua::float8, ' ' order by cod) from itetrode "
                    "where codtrodev = 7"),
              "2x3 1x2");
    EXPECT_EQ(Texto("select valliq::float8::text from trodev where cod = 7"), "50");
    EXPECT_FALSE(conexao->InTransaction());
  });
}

// Quantities stored as they were entered; the grid shows them rounded.
class TrocaComItens : public FormTroca {
protected:
  void SetUp() override {
    FormTroca::SetUp();
    if (HasFatalFailure()) return;
    ExecutarVariosPedido(*conexao,
        "insert into itetrode (cod, codtrodev, codmer, qua, val) values (11, 7, 1, 2, 10), (12, 7, 2, 1.255, 4), "
        "(13, 7, 3, 4, 1);"
        "update trodev set valliq = 29.02 where cod = 7;"
        "update iteest set estest = estest + 10, estatu = estatu + 10");
  }
};

TEST_F(TrocaComItens, ExcluirDocumentoTiraACadaItemASuaQuantidade) {
  AbrirTroca([&](tcadTroDev& f) {
    ASSERT_EQ(f.sgIte->rowCount(), 3);
    f.sgIte->setCurrentCell(2, 3);
    try {
      f.p->Delete();
    } catch (const std::exception&) {
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Estoques(), "1:58/58 2:58.745/58.745 3:56/56");
    EXPECT_EQ(Contar("select count(*) from itetrode"), 0);
    EXPECT_EQ(Contar("select count(*) from trodev"), 0);
    EXPECT_FALSE(conexao->InTransaction());
  });
}

TEST_F(TrocaComItens, ExcluirItemTiraSuaQuantidadeSoComSim) {
  AbrirTroca([&](tcadTroDev& f) {
    const int linha = f.LinhaDoItem(11);
    ASSERT_GE(linha, 0);
    f.sgIte->setCurrentCell(linha, 3);
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 2);
    f.SpeedButton1->click();
    EXPECT_EQ(Estoques(), "1:60/60 2:60/60 3:60/60");
    f.sgIte->setCurrentCell(linha, 3);
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1);
    f.SpeedButton1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Estoques(), "1:58/58 2:60/60 3:60/60");
    EXPECT_EQ(Texto("select valliq::float8::text from trodev where cod = 7"), "9.02");
    EXPECT_EQ(Texto("select ope from log where tipmov = 'IteTroDe' and codmov = '11'"), "Exclusão");
    EXPECT_EQ(f.sgIte->rowCount(), 2);
  });
}

// With the log asking a reason for deleting an exchange item, it is asked
// after the question and before the transaction; the log row keeps it.
TEST_F(TrocaComItens, ExcluirItemPedeOMotivoAntesDeGravar) {
  conexao->ExecSQL("insert into conlog values ('IteTroDe', 'Exclusão')");
  AbrirTroca([&](tcadTroDev& f) {
    f.sgIte->setCurrentCell(f.LinhaDoItem(12), 3);
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1)
        .EsperarValor("Digite o Motivo da Operação: Exclusão.", 1, "troca desfeita");
    f.SpeedButton1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select mot from log where tipmov = 'IteTroDe' and codmov = '12'"), "troca desfeita");
    EXPECT_EQ(f.sgIte->rowCount(), 2);
  });
}

// After the form read item 11 (while the reason is asked) another
// workstation deletes it, or links the exchange to a sale: the deletion
// reads the exchange and the item locked, refuses with the form's words and
// moves neither stock nor value.
TEST_F(TrocaComItens, ExcluirItemMudadoEmOutraEstacaoRecusa) {
  conexao->ExecSQL("insert into conlog values ('IteTroDe', 'Exclusão')");
  struct Caso {
    const char* outra;
    const char* mensagem;
    const char* estoques;
    const char* valor;
  } casos[] = {   // in this order: the second takes the item away
      {"update trodev set codpedsai = 17 where cod = 7", "Já possui vínculo com vendas", "1:60/60 2:60/60 3:60/60",
       "29.02"},
      {"delete from itetrode where cod = 11; update iteest set estest = estest - 2, estatu = estatu - 2 "
       "where codest = 3 and codmer = 1; update trodev set valliq = valliq - 20 where cod = 7",
       "Item não encontrado", "1:58/58 2:60/60 3:60/60", "9.02"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.outra);
    AbrirTroca([&](tcadTroDev& f) {
      f.sgIte->setCurrentCell(f.LinhaDoItem(11), 3);
      dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1)
          .EsperarValor("Digite o Motivo da Operação: Exclusão.", 1, "duas vezes",
                        [&] { ExecutarVariosPedido(*OutraConexao(), c.outra); })
          .EsperarMensagem(c.mensagem, 1);
      f.SpeedButton1->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(Estoques(), c.estoques);
      EXPECT_EQ(Texto("select valliq::float8::text from trodev where cod = 7"), c.valor);
      EXPECT_EQ(Contar("select count(*) from log where tipmov = 'IteTroDe'"), 0);
      EXPECT_FALSE(conexao->InTransaction());
    });
    ExecutarVariosPedido(*conexao, "update trodev set codpedsai = 0");
  }
}

// Two workstations delete the same item: the second waits on the exchange
// the first holds and, once the first commits, finds the item gone; the
// stock and the value move once.
TEST_F(TrocaComItens, DuasEstacoesExcluemOMesmoItemUmaVez) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("select cod from trodev where cod = 7 for update");
  outra->ExecSQL("delete from itetrode where cod = 11");
  outra->ExecSQL("update iteest set estest = estest - 2, estatu = estatu - 2 where codest = 3 and codmer = 1");
  outra->ExecSQL("update trodev set valliq = valliq - 20 where cod = 7");
  AbrirTroca([&](tcadTroDev& f) {
    f.sgIte->setCurrentCell(f.LinhaDoItem(11), 3);
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1).EsperarMensagem("Item não encontrado", 1);
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { f.SpeedButton1->click(); }));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Estoques(), "1:58/58 2:60/60 3:60/60");
    EXPECT_EQ(Texto("select valliq::float8::text from trodev where cod = 7"), "9.02");
    EXPECT_FALSE(conexao->InTransaction());
  });
}

TEST_F(TrocaComItens, VinculadaAVendaRecusaAsQuatroMudancas) {
  ExecutarVariosPedido(*conexao, "update trodev set codpedsai = 17 where cod = 7");
  AbrirTroca([&](tcadTroDev& f) {
    f.sgIte->setCurrentCell(0, 3);
    dialogos.EsperarMensagem("Já possui vínculo com vendas", 1);
    EXPECT_ANY_THROW(f.nav->Edit());
    dialogos.EsperarMensagem("Já possui vínculo com vendas", 1);
    f.BitBtn1->click();
    dialogos.EsperarMensagem("Já possui vínculo com vendas", 1);
    f.SpeedButton1->click();
    dialogos.EsperarMensagem("Já possui vínculo com vendas", 1);
    EXPECT_ANY_THROW(f.p->Delete());
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar("select count(*) from itetrode"), 3);
    EXPECT_EQ(Estoques(), "1:60/60 2:60/60 3:60/60");
    EXPECT_EQ(Contar("select count(*) from trodev where cod = 7"), 1);
  });
}

TEST_F(FormTroca, EdicaoDaDataRegistraUmaMudancaDocumentoNovoNenhuma) {
  AbrirTroca([&](tcadTroDev& f) {
    f.nav->Edit();
    f.p->FieldByName("Dat")->SetAsDate(QDate(2026, 3, 5));
    f.p->Post();
    EXPECT_EQ(Texto("select string_agg(tipmov || '|' || codmov || '|' || ope || '|' || camalt || '|' || obs, ' ') "
                    "from log"),
              "TroDev|7|Alteração|dat|Valor Anterior =02/03/2026");
    f.p->Append();
    f.p->FieldByName("CodCli")->SetAsInteger(1);
    f.p->FieldByName("CodVen")->SetAsInteger(1);
    f.p->Post();
    EXPECT_EQ(Contar("select count(*) from log"), 1);
    EXPECT_EQ(Contar("select count(*) from trodev where coalesce(codpedsai, 1) = 0"), 2);
  });
}

// The reading dialog's way in: the form shown modally with vInsIteAbr
// starts the item entry at its first activation, once.
TEST_F(FormTroca, AbertoComInsercaoComecaOsItensUmaVez) {
  dialogos.EsperarModal("cadTroDev", [](QWidget& w) {
    auto& f = static_cast<tcadTroDev&>(w);
    // Activated twice: the entry starts at the first only.
    for (int i = 0; i < 2; ++i) {
      QEvent ativar(QEvent::WindowActivate);
      QApplication::sendEvent(&f, &ativar);
    }
    EXPECT_FALSE(f.vInsIteAbr);
    return int(mrOk);
  });
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  QPointer<tcadTroDev> f;
  CriarFormulario(f);
  ASSERT_TRUE(f);
  f->vInsIteAbr = true;
  f->ShowModal();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  delete f;
}

// A lookup that asked the register to insert hands over through Pg: the
// form's timer starts the item entry once and takes the request.
TEST_F(FormTroca, PedidoDaConsultaComecaOsItensUmaVez) {
  AbrirTroca([&](tcadTroDev& f) {
    Pg.gAbrirInserir = true;
    Pg.gAbrirQuem = "cadtrodev";
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    QTest::qWait(350);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(Pg.gAbrirQuem.isEmpty());
    QTest::qWait(350);
    EXPECT_TRUE(f.Timer1->isActive());
  });
}

// Two colours of one reference: two rows with ImpPedSaiAgrPad "0", one
// with "1".  The socks' unit value 1,5750 prints 1,58; their line total is
// 6 x 1,5750 = 9,45, what the exchange credits, not 6 x 1,58.
class ImpressaoTroca : public FormTroca {
protected:
  void SetUp() override {
    FormTroca::SetUp();
    if (HasFatalFailure()) return;
    ExecutarVariosPedido(*conexao,
        "insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Verde');"
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2);"
        "update mercador set codbar = 'CAM', mer = 'Camisa', codtam = 'P', codpad = '01' where cod = 1;"
        "update mercador set codbar = 'CAM', mer = 'Camisa', codtam = 'M', codpad = '02' where cod = 2;"
        "update mercador set codbar = 'MEI', mer = 'Meia' where cod = 3;"
        "insert into itetrode (cod, codtrodev, codmer, qua, val) values (11, 7, 1, 2, 10), (12, 7, 2, 3, 10), "
        "(13, 7, 3, 6, 1.575);"
        "update trodev set valliq = 59.45 where cod = 7");
    QFile arquivo(pasta.Arquivo("ini/ImpTroDev.ini"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(LayoutTroca());
  }
  // One line per named value: "band.name:" then its value.
  static QByteArray LayoutTroca() {
    const std::vector<std::pair<QString, QStringList>> bandas = {
        {"pCabPag", {"Tamanhos"}},
        {"pNiv1", {"codBar", "Mer", "QuaVen", "ValVen", "ValTot", "CodPad", "tamanhos"}},
        {"pFinRel", {"TOTQUA", "VALLIQ"}}};
    return LayoutPedidoTeste(bandas, QStringLiteral("troca.txt"));
  }
  QByteArray Imprimir() {
    QByteArray texto;
    AbrirTroca([&](tcadTroDev& f) {
      dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
      f.Pedido1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_TRUE(f.Timer1->isActive());
    });
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }
  SaidasGravadas gravadas;
};

TEST_F(ImpressaoTroca, CoresSeparadasComAgrPadZero) {
  TIni("\\ini\\config.ini").WriteString("Geral", "ImpPedSaiAgrPad", "0");
  CompararComDourado(Imprimir(), "sales/documents/tests/dados/troca_cores_separadas.txt");
}

TEST_F(ImpressaoTroca, CoresJuntasComAgrPadUm) {
  TIni("\\ini\\config.ini").WriteString("Geral", "ImpPedSaiAgrPad", "1");
  CompararComDourado(Imprimir(), "sales/documents/tests/dados/troca_cores_juntas.txt");
}

}  // namespace
