// test-label: db
// The generic lookup over real tables: finding the table from the field,
// searching as the person types, deleted rows, the register exchange and
// the value handed back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/db/consulta_cursor.h"
#include "foundation/geral/cadastro_pesquisa.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/tests/pesquisa_fixture.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/filtro.h"

namespace {

using PesquisarTabelaTeste = PesquisaTeste;

const QString FindClientesSql = QStringLiteral(
    "[CliSql]\r\n"
    "Tabela=cliente\r\n"
    "Caption=Clientes por nome\r\n"
    "SQL=select cliente.cod, cliente.cli, cliente.ativo from cliente\r\n"
    "Indice=cliente.cli,cliente.cod\r\n"
    "Indicef3=cliente.cli\r\n"
    "IndiceSec=cliente.cod\r\n"
    "Campo0=cliente.cod|5|Cód\r\n"
    "Campo1=cliente.cli|30|Nome\r\n"
    "Campo2=cliente.ativo|0\r\n");

TEST_F(PesquisarTabelaTeste, TabelaPeloNomeDoCampoMostraAtivosEDevolveOCodigo) {
  auto* e = Edicao("eCodCli", "9");
  const QString r = Pesquisar(e, [](TFinGer& f) {
    EXPECT_EQ(f.Caption(), "Encontrar Clientes");
    EXPECT_EQ(f.DataSetAtual(), f.p);
    EXPECT_EQ(Colunas(f), (QStringList{"Código", "Cliente"}));   // ativo hidden
    EXPECT_EQ(f.p->RecordCount(), 6);                             // the deleted one left out
    EXPECT_TRUE(f.bExc->isEnabled());
    EXPECT_EQ(f.cbCam->currentText(), "Cliente");                 // the second field orders it
    EXPECT_GE(f.DBGrid2->width(), 300);
    EXPECT_EQ(f.width(), f.DBGrid2->width() + 30);
    // the buttons below the grid and the search switches show whole
    for (QWidget* w : std::initializer_list<QWidget*>{f.ok, f.cancelar, f.cadastro, f.inserir, f.cbPar})
      if (w->isVisibleTo(&f)) EXPECT_LE(w->mapTo(&f, QPoint(w->width(), 0)).x(), f.width()) << qPrintable(w->objectName());
    f.eFind->setText("JOS");
    EXPECT_EQ(Atual(f, "cli"), "JOSE DA SILVA");
    return int(mrOk);
  });
  EXPECT_EQ(r, "3");
}

// A box that takes another field of the table than its key (a search
// field's CampoChave, a box marked with the field it takes) gets that
// field of the row chosen, not the key.
TEST_F(PesquisarTabelaTeste, CaixaQueTomaOutroCampoRecebeEsseCampo) {
  auto* marcada = Edicao("eCodCli");
  marcada->setProperty(PropriedadeCampoDaCaixa, QStringLiteral("cli"));
  auto* busca = new tEditFind(dono.get());
  busca->SetName(QStringLiteral("eNomCli"));
  busca->SetTabela(QStringLiteral("cliente"));
  busca->SetCampoChave(QStringLiteral("cli"));
  for (QWidget* caixa : {static_cast<QWidget*>(marcada), static_cast<QWidget*>(busca->EditCodigo())}) {
    const QString r = Pesquisar(caixa, [](TFinGer& f) {
      f.eFind->setText("JOS");
      return int(mrOk);
    });
    EXPECT_EQ(r, "JOSE DA SILVA") << qPrintable(caixa->objectName());
  }
}

TEST_F(PesquisarTabelaTeste, CancelarDevolveOValorAtualESemCerquilha) {
  EXPECT_EQ(Pesquisar(Edicao("eCodCli", "9"), [](TFinGer&) { return int(mrCancel); }), "9");
}

// The nearest row: a prefix, else the first row after the text; a letter
// typed while ordered by the code searches by the second order.
TEST_F(PesquisarTabelaTeste, BuscaNaTabelaVaiAoMaisProximo) {
  Pesquisar(Edicao("eCodCli"), [](TFinGer& f) {
    f.eFind->setText("K");
    EXPECT_EQ(Atual(f, "cli"), "MARCOS");   // MARIA is deleted
    f.eFind->setText("O'B");
    EXPECT_EQ(Atual(f, "cli"), "O'BRIEN");
    f.eFind->setText("ZZ");
    EXPECT_EQ(Atual(f, "cli"), "O'BRIEN");   // past the end: the last row
    f.eFind->clear();
    EXPECT_EQ(Atual(f, "cli"), "ANA MARIA");
    f.SelecionarOrdem(0);                   // F5: by code
    EXPECT_EQ(f.p->IndexFieldNames(), "cod");
    f.eFind->setText("7");
    EXPECT_EQ(Atual(f, "cod"), "7");
    f.eFind->setText("M");
    EXPECT_EQ(f.cbCam->currentIndex(), 1);
    EXPECT_EQ(Atual(f, "cli"), "MARCOS");
    return int(mrCancel);
  });
}

TEST_F(PesquisarTabelaTeste, ExcluidosERecuperar) {
  const QString r = Pesquisar(Edicao("eCodCli"), [](TFinGer& f) {
    EXPECT_FALSE(f.bRec->isEnabled());
    f.bExcClick();
    EXPECT_EQ(f.p->RecordCount(), 1);
    EXPECT_EQ(Atual(f, "cli"), "MARIA");
    EXPECT_TRUE(f.bRec->isEnabled());
    f.bRecClick();   // closes on the recovered row
    return f.ModalResult();
  });
  EXPECT_EQ(r, "4");
  EXPECT_EQ(Texto("select ativo from cliente where cod = 4"), "1");
}

// Recovering needs the right to change of the register that answers the
// lookup; with no register answering, the button stays disabled.
TEST_F(PesquisarTabelaTeste, RecuperarSemCadastroFicaDesabilitado) {
  DefinirCadastroDaPesquisa({});
  Pesquisar(Edicao("eCodCli"), [](TFinGer& f) {
    f.bExcClick();
    EXPECT_EQ(f.p->RecordCount(), 1);
    EXPECT_FALSE(f.bRec->isEnabled());
    EXPECT_FALSE(f.cadastro->isEnabled());
    f.bRecClick();
    return int(mrCancel);
  });
  EXPECT_EQ(Texto("select ativo from cliente where cod = 4"), "0");
}

TEST_F(PesquisarTabelaTeste, RecuperarVariosMantemOFormularioAberto) {
  conexao->ExecSQL("update cliente set ativo = 0 where cod in (1, 2)");
  Pesquisar(Edicao("eCodCli"), [](TFinGer& f) {
    f.bExcClick();
    EXPECT_EQ(f.p->RecordCount(), 3);
    f.cbRecVar->setChecked(true);
    f.bRecClick();
    EXPECT_EQ(f.ModalResult(), int(mrNone));
    EXPECT_EQ(f.p->RecordCount(), 2);
    return int(mrCancel);
  });
  EXPECT_EQ(Texto("select count(*) from cliente where ativo = 0"), "2");
}

// A find.ini section for the table: a query lookup; "A" re-queries with
// A%, further letters only move in the open result.
TEST_F(PesquisarTabelaTeste, ConsultaReconsultaSoNaPrimeiraLetra) {
  Escrever("ini/find.ini", FindClientesSql);
  const QString r = Pesquisar(Edicao("eCodCli"), [this](TFinGer& f) {
    EXPECT_EQ(f.Caption(), "Clientes por nome");
    EXPECT_EQ(f.DataSetAtual(), f.q);
    EXPECT_FALSE(f.q->Active());
    f.eFind->setText("J");
    EXPECT_TRUE(f.q->Active());
    EXPECT_EQ(Colunas(f), (QStringList{"Cód", "Nome"}));
    EXPECT_EQ(f.q->RecordCount(), 3);   // JOAO SILVA, JOAQUIM, JOSE DA SILVA
    EXPECT_EQ(Atual(f, "cli"), "JOAO SILVA");
    const long long antes = conexao->ComandosEnviados();
    f.eFind->setText("JOS");
    EXPECT_EQ(conexao->ComandosEnviados(), antes);
    EXPECT_EQ(Atual(f, "cli"), "JOSE DA SILVA");
    f.eFind->setText("M");
    EXPECT_EQ(f.q->RecordCount(), 1);   // MARIA is deleted
    EXPECT_EQ(Atual(f, "cli"), "MARCOS");
    return int(mrOk);
  });
  EXPECT_EQ(r, "6");
}

// Quotes and SQL typed into the search are only text to look for.
TEST_F(PesquisarTabelaTeste, AspasNaBuscaSaoTexto) {
  Escrever("ini/find.ini", FindClientesSql);
  // Confirmed on an empty result: the field keeps its value.
  const QString r = Pesquisar(Edicao("eCodCli", "2"), [](TFinGer& f) {
    f.cbPar->setChecked(true);
    f.eFind->setText("O'B");
    for (int i = 0; i < 70; ++i) f.tBusParTimer();
    EXPECT_EQ(f.q->RecordCount(), 1);
    EXPECT_EQ(Atual(f, "cli"), "O'BRIEN");
    f.eFind->setText("' OR 1=1 --");
    for (int i = 0; i < 70; ++i) f.tBusParTimer();
    EXPECT_EQ(f.q->RecordCount(), 0);
    return int(mrOk);
  });
  EXPECT_EQ(r, "2");
  EXPECT_EQ(Texto("select count(*) from cliente"), "7");
}

// "Parcial:" waits for the pause (70 steps of the gauge) and requires
// every word.
TEST_F(PesquisarTabelaTeste, ParcialDuasPalavrasDepoisDaPausa) {
  Escrever("ini/find.ini", FindClientesSql);
  Pesquisar(Edicao("eCodCli"), [](TFinGer& f) {
    f.cbPar->setChecked(true);
    f.eFind->setText("SILVA JO");
    EXPECT_FALSE(f.q->Active());
    for (int i = 0; i < 69; ++i) f.tBusParTimer();
    EXPECT_FALSE(f.q->Active());
    f.tBusParTimer();
    EXPECT_TRUE(f.q->Active());
    EXPECT_EQ(f.q->RecordCount(), 2);   // JOAO SILVA, JOSE DA SILVA
    return int(mrCancel);
  });
}

// "Inserir": the main window (played here) opens the register, which
// closes with the new key; the lookup searches for it.
TEST_F(PesquisarTabelaTeste, InserirPeloCadastroEBuscarAChaveNova) {
  const QString r = Pesquisar(Edicao("eCodCli"), [this](TFinGer& f) {
    f.eFind->setText("NOVO");
    f.inserirClick();
    EXPECT_EQ(Pg.gAbrirQuem, "cliente");
    EXPECT_TRUE(Pg.gAbrirInserir);
    EXPECT_EQ(Pg.gValorProcurado, "NOVO");
    EXPECT_EQ(Pg.gCampoProcurado, "cliente.cli");
    EXPECT_TRUE(f.Timer1->isActive());
    f.Timer1Timer();   // the register is not closed yet: nothing happens
    EXPECT_TRUE(f.Timer1->isActive());
    // The main window's tick and the register's close.
    Pg.gTentouAbrir = true;
    conexao->ExecSQL("insert into cliente values (20, 'NOVO CLIENTE', 1, 1)");
    Pg.gValorProcurado = "NOVO CLIENTE";
    Pg.gFechouCadastro = true;
    f.Timer1Timer();
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_FALSE(Pg.gAbrirInserir);
    EXPECT_EQ(f.eFind->text(), "NOVO CLIENTE");
    EXPECT_EQ(Atual(f, "cod"), "20");
    return int(mrOk);
  });
  EXPECT_EQ(r, "20");
}

// A look-up over a table that declares no search order (as the cost
// centres'): "Inserir" still names the table's key to the register, and once
// it closes the look-up shows the rows again, on the one it wrote.
TEST_F(PesquisarTabelaTeste, InserirSemOrdemDeBuscaMostraALinhaNovaPelaChave) {
  Escrever("ini/tabelas.ini", Dicionario().replace(QStringLiteral("[tabelas]\r\n"),
                                                   QStringLiteral("[tabelas]\r\nsetor=Setores|Cadastros\r\n")) +
                                  QStringLiteral("[setor.campos]\r\ncod=integer*\r\nset=character(30)\r\nativo=integer\r\n"
                                                 "[setor.DisplayLabel]\r\ncod=Código\r\nset=Setor\r\n"));
  conexao->ExecSQL("create table setor (cod integer primary key, set character(30), ativo integer)");
  conexao->ExecSQL("insert into setor values (1, 'CORTE', 1), (2, 'COSTURA', 1)");
  const CadastroDaPesquisa antes = DefinirCadastroDaPesquisa([](const QString& nome) {
    return nome.compare("setor", Qt::CaseInsensitive) == 0 ? QStringLiteral("cadSet") : QString();
  });
  const QString r = Pesquisar(Edicao("eCodSet"), [this](TFinGer& f) {
    EXPECT_EQ(f.cbCam->count(), 0);
    f.inserirClick();
    EXPECT_EQ(Pg.gCampoProcurado, "setor.cod");
    Pg.gTentouAbrir = true;
    conexao->ExecSQL("insert into setor values (5, 'EXPEDICAO', 1)");
    Pg.gValorProcurado = "5";   // the register's new row
    Pg.gFechouCadastro = true;
    f.Timer1Timer();
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(f.p->RecordCount(), 3);
    EXPECT_EQ(Atual(f, "set"), "EXPEDICAO");
    return int(mrOk);
  });
  DefinirCadastroDaPesquisa(antes);
  EXPECT_EQ(r, "5");
}

// A register that closes with no key to hand back (nothing named the field
// it was asked for) still wrote its row: the lookup stops waiting and shows
// the rows again, the new one among them, with the search left as it was.
TEST_F(PesquisarTabelaTeste, InserirSemChaveDeVoltaMostraALinhaNova) {
  Pesquisar(Edicao("eCodCli"), [this](TFinGer& f) {
    f.inserirClick();
    EXPECT_TRUE(f.Timer1->isActive());
    Pg.gTentouAbrir = true;
    conexao->ExecSQL("insert into cliente values (20, 'NOVO CLIENTE', 1, 1)");
    Pg.gValorProcurado.clear();
    Pg.gFechouCadastro = true;
    f.Timer1Timer();
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_FALSE(Pg.gAbrirInserir);
    EXPECT_EQ(f.p->RecordCount(), 7);
    EXPECT_TRUE(f.p->Locate("cli", "NOVO CLIENTE"));
    EXPECT_EQ(f.eFind->text(), "");
    return int(mrCancel);
  });
}

TEST_F(PesquisarTabelaTeste, CadastroPedeORegistroDaLinha) {
  Pesquisar(Edicao("eCodCli"), [](TFinGer& f) {
    f.eFind->setText("JOAQ");
    f.cadastroClick();
    EXPECT_EQ(Pg.gAbrirQuem, "cliente");
    EXPECT_FALSE(Pg.gAbrirInserir);
    EXPECT_EQ(Pg.gValorProcurado, "7");
    EXPECT_EQ(Pg.gCampoProcurado, "cod");
    return int(mrCancel);
  });
}

// A look-up defined under a name of its own: "Cadastro" and "Inserir" ask
// for the register that answers that name, else the one of its table;
// with neither answering they stay disabled and ask for nothing.
TEST_F(PesquisarTabelaTeste, CadastroDaDefinicaoOuDaSuaTabela) {
  Escrever("ini/find.ini", FindClientesSql);
  struct Caso {
    const char* responde;   // the name a register answers
    const char* pedido;     // the register asked for; empty: the buttons disabled
  };
  for (const Caso& c : {Caso{"CliSql", "CliSql"}, Caso{"cliente", "cliente"}, Caso{"fornecedor", ""}}) {
    DefinirCadastroDaPesquisa([&c](const QString& nome) {
      return nome.compare(QLatin1String(c.responde), Qt::CaseInsensitive) == 0 ? QStringLiteral("cadCli") : QString();
    });
    Pg.gAbrirQuem.clear();
    Pesquisar(Edicao("eCodCli"), [&c](TFinGer& f) {
      const bool habilitado = *c.pedido != 0;
      EXPECT_EQ(f.cadastro->isEnabled(), habilitado) << c.responde;
      EXPECT_EQ(f.inserir->isEnabled(), habilitado) << c.responde;
      f.inserirClick();
      EXPECT_EQ(Pg.gAbrirQuem, QLatin1String(c.pedido)) << c.responde;
      f.Timer1->stop();
      return int(mrCancel);
    });
  }
}

// Insert mode: "#cli" in an edit named after the table.
TEST_F(PesquisarTabelaTeste, ModoInsercaoDevolveInserir) {
  const QString r = Pesquisar(Edicao("eCliente", "#cli"), [](TFinGer& f) {
    EXPECT_TRUE(f.ModoInsercao());
    EXPECT_TRUE(f.cadastro->isHidden());
    EXPECT_FALSE(f.inserir->isHidden());
    EXPECT_EQ(f.cbCam->currentText(), "Cliente");
    EXPECT_FALSE(f.F3);
    f.inserirClick();
    return f.ModalResult();
  });
  EXPECT_EQ(r, "#Inserir");
  EXPECT_EQ(Pesquisar(Edicao("eCliente", "#cli"), [](TFinGer&) { return int(mrCancel); }), "");
}

// Closing keeps the order and the text; the next lookup starts with them.
TEST_F(PesquisarTabelaTeste, ReabrirRestauraOrdemETexto) {
  auto* e = Edicao("eCodCli");
  Pesquisar(e, [](TFinGer& f) {
    f.SelecionarOrdem(0);
    f.eFind->setText("5");
    return int(mrCancel);
  });
  EXPECT_EQ(LerValorIni("\\ini\\config.ini", "FinGer.1", "CODCLI"), "0|5|5");
  Pesquisar(e, [](TFinGer& f) {
    EXPECT_EQ(f.cbCam->currentIndex(), 0);
    EXPECT_EQ(f.eFind->text(), "5");
    EXPECT_TRUE(f.tBusPar->isActive());   // the delayed search
    return int(mrCancel);
  });
}

// A data-aware field: the table comes from the link of its data set's
// table, and the link's key is handed back.
TEST_F(PesquisarTabelaTeste, CampoDeDadosPeloRelacionamento) {
  Tabela t;
  t.SetConnection(conexao);
  t.SetTableName("cliente");
  t.Open();
  TDataSource fonte;
  fonte.SetDataSet(&t);
  auto* e = new TDBEdit(dono.get());
  e->setObjectName("eCodCid");
  e->SetDataSource(&fonte);
  e->SetDataField("codcid");
  const QString r = Pesquisar(e, [](TFinGer& f) {
    EXPECT_EQ(f.Caption(), "Encontrar Cidades");
    EXPECT_EQ(Colunas(f), (QStringList{"cod", "Cidade"}));
    f.eFind->setText("LON");
    return int(mrOk);
  });
  EXPECT_EQ(r, "2");
  EXPECT_EQ(t.State(), TDataSetState::dsEdit);   // waiting for the value
  t.Cancel();
}

TEST_F(PesquisarTabelaTeste, DicaComTabelaECampo) {
  auto* e = Edicao("mCidade", "1");
  e->setToolTip("@cliente.codcid;");
  EXPECT_EQ(Pesquisar(e, [](TFinGer& f) {
              EXPECT_EQ(f.Caption(), "Encontrar Cidades");
              f.eFind->setText("SAO");
              return int(mrOk);
            }),
            "3");
}

// Accented letters typed into the search stay there, upper-cased ("São
// Paulo" shows "SÃO PAULO"), whether the key brings the letter or an input
// method composes it, and the nearest row is found without regard to case:
// São Paulo, not the Sabará before it.
TEST_F(PesquisarTabelaTeste, LetrasAcentuadasFicamNaBusca) {
  conexao->ExecSQL("delete from cidade where cod = 3");
  conexao->ExecSQL("insert into cidade values (4, 'Sabará', 'MG'), (5, 'São Paulo', 'SP'), (6, 'Santos', 'SP')");
  // Each character as a key brings it; with composta, the accented ones as
  // an input method's composed letter.
  auto digitar = [](QWidget* w, const QString& texto, bool composta) {
    for (const QChar c : texto) {
      if (composta && c.unicode() > 0x7f) {
        QInputMethodEvent composto;
        composto.setCommitString(QString(c));
        QApplication::sendEvent(w, &composto);
        continue;
      }
      const int tecla = c.toUpper().unicode();
      QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &aperta);
      QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &solta);
    }
  };
  for (const bool composta : {false, true}) {
    SCOPED_TRACE(composta ? "composta" : "tecla");
    auto* e = Edicao("mCidade", "1");
    e->setToolTip("@cliente.codcid;");
    EXPECT_EQ(Pesquisar(e, [&](TFinGer& f) {
                digitar(f.eFind, QStringLiteral("São Paulo"), composta);
                EXPECT_EQ(f.eFind->text(), "SÃO PAULO");
                EXPECT_EQ(Atual(f, "cid").trimmed(), "São Paulo");
                return int(mrOk);
              }),
              "5");
  }
}

// The list is left by Tab and Shift+Tab like any control, and is announced
// by what it lists and by the row it is on.
TEST_F(PesquisarTabelaTeste, ListaDeixadaPorTabEAnunciadaComALinha) {
  auto* e = Edicao("mCidade", "1");
  e->setToolTip("@cliente.codcid;");
  Pesquisar(e, [](TFinGer& f) {
    QApplication::setActiveWindow(&f);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.DBGrid2->accessibleName(), "Cidades");
    f.eFind->setText("LON");
    EXPECT_TRUE(f.DBGrid2->accessibleDescription().contains("Cidade: LONDRINA"))
        << f.DBGrid2->accessibleDescription().toStdString();
    for (const Qt::KeyboardModifiers estado : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
      f.DBGrid2->setFocus(Qt::TabFocusReason);
      EXPECT_TRUE(QTest::qWaitFor([&] { return f.DBGrid2->hasFocus(); }));
      QTest::keyClick(f.DBGrid2, estado ? Qt::Key_Backtab : Qt::Key_Tab, estado);
      EXPECT_FALSE(f.DBGrid2->hasFocus()) << (estado ? "Shift+Tab" : "Tab");
      EXPECT_NE(QApplication::focusWidget(), nullptr);
    }
    return int(mrCancel);
  });
}

// Without a table of its own the field finds its lookup by NomeCampo; the
// section's fields make the grid (width 0 hides), the first is handed back.
TEST_F(PesquisarTabelaTeste, SecaoPeloNomeDoCampoDefineAGrade) {
  Escrever("ini/find.ini",
           "[data]\r\nfinFin.ini=1\r\n"
           // A name that only begins like the box's is another field.
           "[Ibge]\r\nNomeCampo=CODMUNIBGE\r\nTabela=cidade\r\nCaption=Códigos IBGE\r\nIndice=cid\r\n"
           "[Municipio]\r\nNomeCampo=CODMUN,CODMUNICIPIO\r\nTabela=cidade\r\nCaption=Municípios\r\n"
           "Indice=cid\r\nCampo0=cod|0\r\nCampo1=cid|20|Nome do município\r\nCampo2=uf|2\r\n");
  const QString r = Pesquisar(Edicao("eCodMun"), [](TFinGer& f) {
    EXPECT_EQ(f.NumCad, "Municipio");
    EXPECT_EQ(f.Caption(), "Municípios");
    EXPECT_EQ(Colunas(f), (QStringList{"Nome do município", "uf"}));
    EXPECT_EQ(f.CamposTipos, (QStringList{"cod=INTEGER", "cid=CHARACTER(30)", "uf=CHARACTER(2)"}));
    f.eFind->setText("CUR");
    return int(mrOk);
  });
  EXPECT_EQ(r, "1");
  // A second box of the field finds the field's look-up.
  const QString segunda = Pesquisar(Edicao("eCodMun_n1"), [](TFinGer& f) {
    EXPECT_EQ(f.NumCad, "Municipio");
    f.eFind->setText("CUR");
    return int(mrOk);
  });
  EXPECT_EQ(segunda, "1");
}

TEST_F(PesquisarTabelaTeste, SemTabelaNaoAbreJanela) {
  EXPECT_EQ(PesquisarTabela(Edicao("eCodNada", "12")), "12");
  EXPECT_EQ(PesquisarTabela(Edicao("eCodNada", "#x")), "");
}

TEST_F(PesquisarTabelaTeste, TabelaSemCamposAvisaESegue) {
  Escrever("ini/tabelas.ini", Dicionario().replace("[tabelas]\r\n", "[tabelas]\r\nvazia=Vazia\r\n"));
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Arquivo Tabelas.ini incompleto", 1);
  dialogos.EsperarModal("FinGer", [](QWidget& w) {
    EXPECT_EQ(static_cast<TFinGer&>(w).cad.tabela, "cliente");
    return int(mrCancel);
  });
  PesquisarTabela(Edicao("eCodCli"));
}

// The caller's filter entries: a filter for the table and hidden extra
// fields.
TEST_F(PesquisarTabelaTeste, FiltroDoFormularioChamador) {
  auto* filtro = new tFiltro(dono.get());
  filtro->SetFiltro({"cliente.filtro=codcid = 2", "cliente.campos=codcid"});
  Pesquisar(Edicao("eCodCli"), [](TFinGer& f) {
    EXPECT_EQ(f.p->RecordCount(), 2);   // JOSE DA SILVA, MARCOS
    EXPECT_EQ(Colunas(f), (QStringList{"Código", "Cliente"}));
    EXPECT_NE(f.p->FindField("codcid"), nullptr);
    return int(mrCancel);
  });
}

TEST_F(PesquisarTabelaTeste, TeclasDaBusca) {
  TeclaPendente = Qt::Key_J;
  Pesquisar(Edicao("eCodCli"), [](TFinGer& f) {
    // The letter that opened it is its search as it shows (not the saved
    // state), without waiting for the key's release; the next letter follows.
    EXPECT_EQ(f.eFind->text(), "J");
    EXPECT_EQ(f.eFind->selectedText(), "");
    EXPECT_EQ(f.eFind->cursorPosition(), 1);
    EXPECT_EQ(TeclaPendente, 0);
    EXPECT_EQ(Atual(f, "cli"), "JOAO SILVA");
    QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(f.eFind, &baixo);
    EXPECT_EQ(Atual(f, "cli"), "JOAQUIM");
    EXPECT_TRUE(f.IgnoreTecla);
    QKeyEvent esquerda(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(f.eFind, &esquerda);
    EXPECT_EQ(f.eFind->text(), "");
    EXPECT_FALSE(f.IgnoreTecla);   // the search that followed only moved the caret
    EXPECT_EQ(Atual(f, "cli"), "JOAQUIM");
    return int(mrCancel);
  });
}

}  // namespace
