// test-label: db
// "Comercial > Movimento Consignado (Entrada/Saída)" and "Consignação de
// Fornecedor" as a person uses them: each row opens its own mode with its
// hidden settlement screen, a new movement asks its direction and, when the
// party already has one that day, whether to make another ("&Não lançar"
// makes nothing), lines move both stocks and a return is checked against
// the pieces still out, and a movement listed by another workstation's
// settlement screen refuses every change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/ui/auxiliar_campo.h"
#include "sales/documents/cadvencon.h"
#include "sales/documents/efetivacao_consignado.h"
#include "sales/documents/motor_consignado.h"
#include "foundation/ui/registro.h"
#include "sales/order/acerto_consignado.h"
#include "sales/documents/movvencon.h"
#include "sales/documents/tests/form_pedido_teste.h"
#include "sales/documents/tests/registro_consignado_form_teste.h"

namespace {

TEST_F(RegistroConsignadoForm, CadaLinhaDoMenuAbreSeuModoComOMotorEscondido) {
  struct Caso {
    const char* linha;
    const char* legenda;
    std::vector<int> movimentos;
    bool cliente;
  };
  for (const Caso& c : {Caso{"Movimento Consignado (Entrada/Saída)", "Venda em Consignação - ", {21, 22}, true},
                        Caso{"Consignação de Fornecedor", "Consignação de Fornecedor - ", {23}, false}}) {
    SCOPED_TRACE(c.linha);
    AbrirRegistro(QString::fromUtf8(c.linha), [&](tcadVenCon& f) {
      EXPECT_EQ(f.VenCon, c.cliente);
      EXPECT_TRUE(f.windowTitle().startsWith(QString::fromUtf8(c.legenda)));
      std::vector<int> vistos;
      for (f.p->First(); !f.p->Eof(); f.p->Next()) vistos.push_back(f.CodigoAtual());
      EXPECT_EQ(vistos, c.movimentos);
      ASSERT_NE(f.Motor(), nullptr);
      EXPECT_TRUE(f.Motor()->NaoFechar);
      EXPECT_EQ(f.Motor()->ModoCliente(), c.cliente);
      EXPECT_FALSE(f.Motor()->isVisible());
      EXPECT_EQ(f.sgIte->columnCount(), 18);
    });
  }
}

// The header shows the movement's direction and state in words, the sale
// its settlement wrote under "Venda:", and the names of the party (the
// customer's or the supplier's short name by mode) and of the seller.
TEST_F(RegistroConsignadoForm, CabecalhoMostraDirecaoSituacaoVendaENomes) {
  ExecutarVariosPedido(*conexao, "update vencon set pen = 0, codpedsai = 90 where cod = 22");
  struct Linha {
    int movimento;
    const char *direcao, *situacao, *venda, *parte;
  };
  const auto conferir = [](tcadVenCon& f, const Linha& l) {
    SCOPED_TRACE(l.movimento);
    ASSERT_TRUE(f.p->Locate("cod", l.movimento));
    EXPECT_EQ(f.eEntSai->text(), l.direcao);
    EXPECT_EQ(f.ePen->text(), l.situacao);
    EXPECT_EQ(f.eCodPedSai->text(), l.venda);
    EXPECT_EQ(f.eCodPedSai->toolTip(), "Número da venda gerada no acerto");
    EXPECT_EQ(f.eCli->text(), l.parte);
    EXPECT_EQ(f.eVen->text(), "RUI");
  };
  AbrirCliente([&](tcadVenCon& f) {
    EXPECT_EQ(f.findChild<QLabel*>("lCodPedSai")->text(), "Venda:");
    conferir(f, {21, "SAIDA", "PENDENTE", "", "UM"});
    conferir(f, {22, "ENTRADA", "CONCLUIDO", "90", "UM"});
  });
  AbrirRegistro(QStringLiteral("Consignação de Fornecedor"),
                [&](tcadVenCon& f) { conferir(f, {23, "ENTRADA", "PENDENTE", "", "FAB"}); });
}

// The insert asks the direction, shows the panel, and with a movement of
// the same party, date and direction asks again: "&Lançar" makes the header
// and starts the line entry, "&Não lançar" makes nothing.
TEST_F(RegistroConsignadoForm, MovimentoRepetidoPerguntaENaoLancarNaoCriaNada) {
  for (int resposta : {2, 1}) {
    SCOPED_TRACE(resposta);
    const int antes = Contar("select count(*) from vencon");
    AbrirCliente([&](tcadVenCon& f) {
      dialogos.EsperarMensagem(QStringLiteral("O movimento é uma:"), 1);
      dialogos.EsperarModal(QStringLiteral("fIns"), [&](QWidget&) {
        EXPECT_EQ(f.eDatIns->text(), "10/03/2026");
        EXPECT_EQ(f.eEntSaiIns->text(), "Saída");
        f.eCodCliIns->setText(QStringLiteral("1"));
        f.eCodVenIns->setText(QStringLiteral("1"));
        EXPECT_EQ(f.eCliIns->text(), "UM");
        return int(mrOk);
      });
      dialogos.EsperarMensagem(QStringLiteral("Já existe um romaneio de Saída desse Cliente nessa data. Deseja mesmo "
                                              "inserir outro romaneio?"),
                               resposta);
      if (resposta == 1) FimDosPassos();
      try {
        f.p->Insert();
      } catch (const std::exception&) {
      }
      QCoreApplication::processEvents();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    EXPECT_EQ(Contar("select count(*) from vencon"), antes + (resposta == 1 ? 1 : 0));
  }
  EXPECT_EQ(Texto("select entsai || pen || clifor || codcli || codven || dat::text from vencon where cod not in (21, 22, 23)"),
            "S1C112026-03-10");
}

// The party's code looks up the table the mode names, from the keys a
// person presses: F3 in the insert panel's party box opens the suppliers'
// look-up in "Consignação de Fornecedor" and the customers' in the customer
// register; the one chosen is the new movement's party, and F3 in the
// header's party box then changes it to another of the same kind.
TEST_F(RegistroConsignadoForm, PesquisaDaParteSegueOModo) {
  ExecutarVariosPedido(*conexao, "insert into forneced (cod, raz, fan) values (8, 'Oficina', 'OFI'), "
                                 "(9, 'Serraria', 'SER');"
                                 "insert into cliente (cod, raz, fan) values (2, 'CLIENTE DOIS', 'DOIS'), "
                                 "(3, 'CLIENTE TRES', 'TRES')");
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({});
  InstalarAuxiliaresCampoPadrao();
  IncorporarArquivosIni(QStringLiteral("Fin"));   // the look-ups as start-up assembles them
  // The settlement's new-feature notice was seen enough times already.
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("movVenCon.HisMovIteCon.1"),
                 QStringLiteral("NovoRecurso"), QStringLiteral("9"));
  struct Caso {
    const char *linha, *acerto;         // the register's and the settlement's menu rows
    const char* titulo;
    const char *parte, *nome, *codigo;  // searched in the panel and the settlement, its short name and code
    const char* outra;                  // searched in the header
    const char* gravado;                // the movement's party and mark once posted
  };
  for (const Caso& c : {Caso{"Consignação de Fornecedor", "Acerto de Consignado de Fornecedor (Fecha Movimento)",
                             "Encontrar Fornecedores", "Ofi", "OFI", "8", "Ser", "9F"},
                        Caso{"Movimento Consignado (Entrada/Saída)", "Acerto de Consignado (Fecha Movimento)",
                             "Encontrar Clientes", "CLIENTE D", "DOIS", "2", "CLIENTE T", "3C"}}) {
    SCOPED_TRACE(c.linha);
    QStringList titulos;
    const auto procurar = [&](const char* texto) {
      dialogos.EsperarModal(QStringLiteral("FinGer"), [&titulos, texto](QWidget& w) {
        titulos << w.windowTitle();
        QTest::keyClicks(static_cast<TFinGer&>(w).eFind, QString::fromUtf8(texto));
        return int(mrOk);
      });
    };
    AbrirRegistro(QString::fromUtf8(c.linha), [&](tcadVenCon& f) {
      dialogos.EsperarMensagem(QStringLiteral("O movimento é uma:"), 1);
      dialogos.EsperarModal(QStringLiteral("fIns"), [&](QWidget& painel) {
        QApplication::setActiveWindow(&painel);
        f.eCodCliIns->setFocus();
        QTest::keyClick(f.eCodCliIns, Qt::Key_F3);
        EXPECT_EQ(f.eCliIns->text(), c.nome);
        f.eCodVenIns->setText(QStringLiteral("1"));
        return int(mrOk);
      });
      procurar(c.parte);
      FimDosPassos();
      try {
        f.p->Insert();
      } catch (const std::exception&) {
      }
      QCoreApplication::processEvents();
      f.p->Edit();   // "Alterar"
      QApplication::setActiveWindow(&f);
      f.eCodCli->setFocus();
      procurar(c.outra);
      QTest::keyClick(f.eCodCli, Qt::Key_F3);
      f.p->Post();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    // The settlement screen of the same mode.
    {
      QMainWindow janela;
      Despachante despachante(janela);
      CriarMenuPrincipal(janela);
      QAction* acerto = AcaoComercial(janela, QString::fromUtf8(c.acerto));
      ASSERT_NE(acerto, nullptr);
      dialogos.EsperarModal(QStringLiteral("movVenCon"), [&](QWidget& w) {
        auto& tela = static_cast<tmovVenCon&>(w);
        QApplication::setActiveWindow(&tela);
        tela.eCodCli->setFocus();
        procurar(c.parte);
        QTest::keyClick(tela.eCodCli, Qt::Key_F3);
        EXPECT_EQ(tela.eCodCli->text(), c.codigo);
        return int(mrCancel);
      });
      acerto->trigger();
    }
    EXPECT_EQ(titulos, QStringList(3, QString::fromUtf8(c.titulo)));
    EXPECT_EQ(Texto("select codcli || clifor from vencon where cod not in (21, 22, 23)"), c.gravado);
    ExecutarVariosPedido(*conexao, "delete from vencon where cod not in (21, 22, 23)");
  }
  InstalarAuxiliaresCampo(antes);
}

// Exit lines leave both stocks (summed into the line of the same product
// and value), return lines come back in, a return of
// more pieces than are out is refused and writes nothing, and deleting a
// line gives back its stored quantity.
TEST_F(RegistroConsignadoForm, LinhasMovemOsDoisEstoquesEDevolucaoConfereOSaldo) {
  // Without the least efficiency, the open balance is what refuses.
  MudarDireito(QStringLiteral("CadVenCon.SemLim"), 1);
  AbrirCliente([&](tcadVenCon& f) {
    Ir(f, 21);
    Passo(1, "3", "10");
    FimDosPassos();
    f.BitBtn1->click();
    EXPECT_EQ(Estoque(1), "47/47");
    Ir(f, 22);
    Passo(1, "2", "10");
    Passo(1, "7", "10");
    dialogos.EsperarMensagem(QStringLiteral("Quantidade do acerto menor que quantidade devolvida"), 1);
    Passo(1, "1", "12");
    dialogos.EsperarMensagem(QStringLiteral("Referência no acerto com valor diferente"), 1);
    FimDosPassos();
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Estoque(1), "49/49");
    EXPECT_EQ(Texto("select string_agg(codvencon || ':' || qua::float8, ' ' order by cod) from itevenco"),
              "21:8 22:2");
    ASSERT_EQ(f.sgIte->rowCount(), 1);
    f.sgIte->setCurrentCell(0, 3);
    dialogos.EsperarMensagem(QStringLiteral("Deseja excluir o item selecionado?"), 1);
    f.SpeedButton1->click();
    EXPECT_EQ(Estoque(1), "47/47");
    EXPECT_EQ(Contar("select count(*) from itevenco where codvencon = 22"), 0);
    EXPECT_EQ(f.sgIte->rowCount(), 0);
    EXPECT_FALSE(conexao->InTransaction());
  });
}

// An edited header logs each changed field with its former value; a
// settled movement refuses the edit.
TEST_F(RegistroConsignadoForm, EdicaoDoCabecalhoRegistraCadaCampoMudado) {
  conexao->ExecSQL(QStringLiteral("update vencon set pen = 0 where cod = 22"));
  AbrirCliente([&](tcadVenCon& f) {
    Ir(f, 21);
    f.p->Edit();
    f.p->FieldByName("Obs")->SetAsString(QStringLiteral("entregue"));
    f.p->FieldByName("CodVen")->SetAsInteger(2);
    f.p->Post();
    EXPECT_EQ(Texto("select string_agg(tipmov || '|' || codmov || '|' || ope || '|' || obs, ' ') from log "
                    "where lower(camalt) = 'codven'"),
              "Vencon|21|Alteração|Valor Anterior = 1");
    EXPECT_EQ(Contar("select count(*) from log where lower(camalt) = 'obs'"), 1);
    EXPECT_EQ(Contar("select count(*) from log"), 2);
    Ir(f, 22);
    dialogos.EsperarMensagem(QStringLiteral("Movimento já concluído"), 1);
    try {
      f.p->Edit();
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(f.p->Editando());
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

// Deleting an exit line whose pieces came back is refused; deleting the
// whole movement gives every line's stored quantity back.
TEST_F(RegistroConsignadoForm, ExclusoesConferemOSaldoEDevolvemOEstoque) {
  conexao->ExecSQL(QStringLiteral("insert into itevenco (codvencon, codmer, qua, val) values (22, 1, 4, 10), "
                                  "(21, 2, 1.256, 4)"));
  AbrirCliente([&](tcadVenCon& f) {
    Ir(f, 21);
    ASSERT_EQ(f.sgIte->rowCount(), 2);
    const int linha = Celula(f.sgIte, 0, 2) == "1" ? 0 : 1;
    EXPECT_EQ(Celula(f.sgIte, 1 - linha, 6), "1,26");
    f.sgIte->setCurrentCell(linha, 3);
    dialogos.EsperarMensagem(QStringLiteral("Deseja excluir o item selecionado?"), 1);
    dialogos.EsperarMensagem(QStringLiteral("Quantidade do acerto menor que quantidade excluída"), 1);
    f.SpeedButton1->click();
    EXPECT_EQ(Contar("select count(*) from itevenco where codvencon = 21"), 2);
    try {
      f.p->Delete();
    } catch (const std::exception&) {
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Contar("select count(*) from vencon where cod = 21"), 0);
    EXPECT_EQ(Contar("select count(*) from itevenco where codvencon = 21"), 0);
    EXPECT_EQ(Estoque(1), "55/55");
    EXPECT_EQ(Estoque(2), "51.256/51.256");
  });
}

// With VisSal a return's item entry shows "Saldo do consignado" beside the
// dialog and goes with it; an exit shows none.
TEST_F(RegistroConsignadoForm, DevolucaoMostraOSaldoDoConsignadoComVisSal) {
  MudarDireito(QStringLiteral("CadVenCon.VisSal"), 1);
  AbrirCliente([&](tcadVenCon& f) {
    for (int mov : {21, 22}) {
      SCOPED_TRACE(mov);
      Ir(f, mov);
      dialogos.EsperarModal("TmovInsPro", [&](QWidget&) {
        EXPECT_EQ(f.JanelaSaldo() != nullptr, mov == 22);
        if (f.JanelaSaldo()) {
          EXPECT_EQ(f.JanelaSaldo()->windowTitle(), "Saldo do consignado");
          EXPECT_TRUE(f.JanelaSaldo()->isVisible());
        }
        return int(mrCancel);
      });
      f.BitBtn1->click();
      EXPECT_EQ(f.JanelaSaldo(), nullptr);
    }
  });
}

// "Visualizar Acerto" shows the settlement screen on the movement's party,
// which lists and marks its pending movements until it is closed.
TEST_F(RegistroConsignadoForm, VisualizarAcertoMostraATelaDaParteEMarcaOsMovimentos) {
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("movVenCon.HisMovIteCon.1"),
                 QStringLiteral("NovoRecurso"), QStringLiteral("9"));
  AbrirCliente([&](tcadVenCon& f) {
    Ir(f, 21);
    dialogos.EsperarModal(QStringLiteral("movVenCon"), [&](QWidget& w) {
      auto& tela = static_cast<tmovVenCon&>(w);
      EXPECT_EQ(tela.eCodCli->text(), "1");
      EXPECT_FALSE(tela.eCodCli->isEnabled());
      EXPECT_EQ(tela.gVenCon->rowCount(), 2);
      EXPECT_EQ(Contar("select count(*) from vencon where acecon = 1"), 2);
      return int(mrCancel);
    });
    f.VisualizarAcerto1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(f.Motor()->isVisible());
    EXPECT_EQ(Contar("select count(*) from vencon where acecon = 1"), 0);
  });
}

// Another workstation's settlement screen lists the movement: the line
// entry, the line delete and the header delete refuse with the in-use text
// and change nothing.
TEST_F(RegistroConsignadoForm, MovimentoEmUsoEmOutraEstacaoRecusaMudancas) {
  auto outra = OutraConexao();
  ASSERT_EQ(outra->ExecSQL(QStringLiteral("update vencon set acecon = 1 where cod = 21")), 1);
  const QString emUso = QStringLiteral(" Acerto de Consignado iniciado e este movimento esta em uso no acerto");
  AbrirCliente([&](tcadVenCon& f) {
    Ir(f, 21);
    dialogos.EsperarMensagem(emUso, 1);
    f.BitBtn1->click();
    f.sgIte->setCurrentCell(0, 3);
    dialogos.EsperarMensagem(emUso, 1);
    f.SpeedButton1->click();
    dialogos.EsperarMensagem(emUso, 1);
    try {
      f.p->Delete();
    } catch (const std::exception&) {
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Contar("select count(*) from itevenco where codvencon = 21"), 1);
  EXPECT_EQ(Contar("select count(*) from vencon where cod = 21"), 1);
}

// Another workstation concludes or exports the movement while the item
// dialog is open: the line is written only once the movement, locked, still
// takes lines, so the refusal is told in the window's words, the line keeps
// its pieces, no stock moves and the dialog is not offered again.
TEST_F(RegistroConsignadoForm, MovimentoMudadoEmOutraEstacaoDuranteODialogoNaoGanhaLinha) {
  MudarDireito(QStringLiteral("CadVenCon.SemLim"), 1);
  const struct {
    const char* outra;
    const char* mensagem;
  } casos[] = {
      {"update vencon set pen = 0 where cod = 21", "Movimento já concluído"},
      {"update vencon set exportou = 1 where cod = 21", "Pedido já exportado"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.outra);
    const QString estoque = Estoque(1);
    AbrirCliente([&](tcadVenCon& f) {
      Ir(f, 21);
      dialogos.EsperarModal("TmovInsPro", [&](QWidget& w) {
        auto& d = static_cast<TmovInsPro&>(w);
        d.sgQua->setColumnCount(1);
        d.sgQua->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        d.sgQua->setItem(2, 0, new QTableWidgetItem(QStringLiteral("3")));
        d.eVal->setText(QStringLiteral("10"));
        OutraConexao()->ExecSQL(QString::fromUtf8(c.outra));
        return int(mrOk);
      });
      dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
      f.BitBtn1->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Não pode Alterar"));
      EXPECT_FALSE(conexao->InTransaction());
    });
    EXPECT_EQ(Texto("select string_agg(codmer || 'x' || qua::float8, ' ') from itevenco where codvencon = 21"), "1x5");
    EXPECT_EQ(Estoque(1), estoque);
    Executar("update vencon set pen = 1, exportou = 0 where cod = 21");
  }
}

// The customer's movements settled into a sale: "Estornar Acerto" on the
// register, and the same reversal run unseen as the sales forms run it
// (the register created by class name, placed on the sale).
class AcertoConsignadoForm : public RegistroConsignadoForm {
protected:
  void SetUp() override {
    RegistroConsignadoForm::SetUp();
    if (HasFatalFailure()) return;
    MotorConsignado m;
    m.eCodCli = QStringLiteral("1");
    m.Consultar();
    venda = EfetivarConsignado(m, 1).CodDocumento;
    ASSERT_GT(venda, 0);
    ASSERT_EQ(Contar("select count(*) from vencon where pen = 0 and clifor = 'C'"), 2);
  }
  void Estorno() {
    dialogos.EsperarMensagem(QStringLiteral("Tem certeza de que deseja estornar o acerto?"), 1);
    dialogos.EsperarModal(QStringLiteral("pEstAceCon"), [](QWidget&) { return int(mrOk); });
    dialogos.EsperarMensagem(QStringLiteral("O acerto de consignado foi estornado com sucesso."), 1);
  }
  int venda = 0;
};

TEST_F(AcertoConsignadoForm, EstornarAcertoNoRegistroDeixaOsMovimentosPendentes) {
  AbrirCliente([&](tcadVenCon& f) {
    Ir(f, 21);
    EXPECT_EQ(f.p->FieldByName(QStringLiteral("Pen"))->AsInteger(), 0);
    Estorno();
    f.bEstAceCon->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(f.p->FieldByName(QStringLiteral("Pen"))->AsInteger(), 1);
  });
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 1 and codpedsai is null and clifor = 'C'"), 2);
}

TEST_F(AcertoConsignadoForm, FormularioDeVendaEstornaPeloNomeDaClasse) {
  ASSERT_TRUE(FormularioRegistrado(QLatin1String(ClasseAcertoConsignado)));
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseAcertoConsignado)));
  auto* acerto = dynamic_cast<AcertoConsignado*>(f.get());
  ASSERT_NE(acerto, nullptr);
  EXPECT_FALSE(acerto->LocalizarVenda(venda + 100));
  ASSERT_TRUE(acerto->LocalizarVenda(venda));
  Estorno();
  acerto->EstornarAcerto();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 1 and codpedsai is null and clifor = 'C'"), 2);
}

}  // namespace
