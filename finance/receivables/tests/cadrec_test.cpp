// test-label: gui
// The receivables register opened from the main menu on a real database:
// what it shows by the instalment's state, the exported refusal and its
// release, the header checks, the instalments by hand, the collection data
// handed on, the receipt of all, loading a sale, deleting, and the events.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "finance/receivables/cadrec.h"
#include "finance/receivables/movinsevefin.h"
#include "finance/receivables/registro.h"
#include "finance/receivables/tests/banco_receber.h"
#include "finance/receivables/tests/cadrec_pelo_menu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/sessao/venda_exportada.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcombobox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dica.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/letras_janela.h"
#include "testsupport/saidas_registro.h"
#include "testsupport/usuario_teste.h"

namespace {

// The sale reading dialog of the sales: its table tPed stands on sale 40.
TForm* LeituraVendaFalsa(QWidget* dono) {
  auto* f = new TForm(dono);
  f->setObjectName(QStringLiteral("tMovLeiPedSai"));
  auto* t = new Consulta(f);
  t->setObjectName(QStringLiteral("tPed"));
  t->SQL = {QStringLiteral("select cod from pedsai where cod = 40")};
  return f;
}

TForm* FormularioVazioCadRec(QWidget* dono, const char* nome) {
  auto* f = new TForm(dono);
  f->setObjectName(QLatin1String(nome));
  return f;
}

class CadRecTeste : public CadRecPeloMenu {
protected:
  void SetUp() override {
    CadRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario(QStringLiteral("TmovRecPar"), [](QWidget* d) { return FormularioVazioCadRec(d, "TmovRecPar"); });
    RegistrarFormulario(QStringLiteral("tMovLeiPedSai"), LeituraVendaFalsa);
  }
};

TEST_F(CadRecTeste, MenuAbreNaContaComTotais) {
  PeloMenu([](TcadRec& f) {
    EXPECT_EQ(f.windowTitle(), "Cadastro de Receitas");
    EXPECT_EQ(f.p->FieldByName("Cod")->AsInteger(), 10);
    EXPECT_EQ(f.eFan->text(), "Padaria S/A");
    EXPECT_EQ(f.eBru->text().trimmed(), "330,50");
    EXPECT_EQ(f.ePag->text().trimmed(), "80,00");
    EXPECT_EQ(f.eLiq->text().trimmed(), "330,50");
    EXPECT_EQ(f.tParRec->RecordCount(), 3);
  });
  Abrir();
}

// Each command of the register has a letter of its own: "&Exibir" of its
// menu and the reversal button do not share Alt+E ("Receber &Todas" holds
// Alt+T), nor "&Ordem" and the consultation list Alt+O.
TEST_F(CadRecTeste, CadaComandoComSuaLetra) {
  bool visto = false;
  PeloMenu([&](TcadRec& f) {
    visto = true;
    EXPECT_EQ(f.btEst->text(), "E&stornar");
    EXPECT_EQ(f.BitBtn7->text(), "Co&nsultas");
    EXPECT_EQ(letras_janela::LetrasRepetidas(f), QStringList());
  });
  Abrir();
  EXPECT_TRUE(visto);
}

TEST_F(CadRecTeste, EstadoDaParcelaPorPagEFormaDePagamento) {
  Preparar("insert into banco (cod, ban) values (1, 'Banco Um');"
           "insert into cc (cod, cc, codban) values (5, '123-4', 1);"
           "insert into chrec (cod, codban, ch, vlr, con, codcc) values (60, 1, '000777', 150.5, 0, 5);"
           "insert into chxrec (codchrec, codparrec) values (60, 102);"
           "insert into lancc (cod, codcc, codtipcc, datlan) values (70, 5, 3, '2026-06-05')");
  struct Caso {
    const char* nome;
    const char* pag;
    int forma;
    int conCheque;
    const char* mostra;   // the data set of the payment grid, "" none
    bool estornar;
    bool receber;
  };
  const Caso casos[] = {
      {"aberta", "0", 0, 0, "", false, true},
      {"vazia", "null", 0, 0, "", false, true},
      {"cheque", "1", 1, 0, "qDadChe", true, false},
      {"cheque depositado", "1", 1, 1, "qDadChRecDep", true, false},
      {"conta", "1", 3, 0, "qDadCC", true, false},
      {"descontada", "1", 6, 0, "qDadCC", true, false},
      {"sem forma com cheque", "1", 0, 0, "qDadChe", true, false},
      {"adiantamento", "1", 7, 0, "", true, false},
      {"compensada", "2", 7, 0, "", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    conexao->ExecSQL(QString("update parrec set pag = %1, codforpag = $1, codlancc = 70 where cod = 102").arg(c.pag),
                     {c.forma});
    conexao->ExecSQL("update chrec set con = $1", {c.conCheque});
    PeloMenu([&c](TcadRec& f) {
      ASSERT_TRUE(f.tParRec->Locate("Cod", 102));
      TDataSet* mostrado = f.dsDadPag->DataSet();
      EXPECT_EQ(mostrado ? mostrado->objectName() : QString(), QString(c.mostra));
      if (mostrado) {
        EXPECT_EQ(mostrado->RecordCount(), 1);
        // The grid shows titles, never the query's column names.
        const bool cheques = QString(c.mostra) != "qDadCC";
        const QStringList esperados =
            cheques ? QStringList{"Banco", "Agência", "Conta", "Cheque", "Pré-Datado", "Valor", "Con"}
                    : QStringList{"CC", "Banco", "Agência", "Conta", "Lançamento"};
        QAbstractItemModel* m = f.dbgDadPag->model();
        EXPECT_EQ(usuario::TitulosDasColunas(*m), esperados);
        if (cheques)
          EXPECT_EQ(m->index(0, 6).data().toString(), c.conCheque < 1 ? QString("Não") : QString("Sim"));
      }
      EXPECT_EQ(f.btEst->isEnabled(), c.estornar);
      EXPECT_EQ(f.btpagar->isEnabled(), c.receber);
      EXPECT_EQ(f.pcPar->isTabVisible(f.pcPar->indexOf(f.tsDadPag)), QString(c.pag) == "1");
    });
    Abrir();
  }
}

// The instalment grid shows the net value, the state and how each
// instalment was settled, under their titles.
TEST_F(CadRecTeste, GradeDeParcelasComValorLiquidoSituacaoEForma) {
  Preparar("update parrec set vlrdif = 2.25 where cod = 103;"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, codforpag) values "
           "(104, 10, '4', '2026-09-10', 10, 0, 2, 7), (105, 10, '5', '2026-09-10', 10, 0, 1, 5),"
           "(106, 10, '6', '2026-09-10', 10, 0, 1, 6), (107, 10, '7', '2026-09-10', 10, 0, 1, 1),"
           "(108, 10, '8', '2026-09-10', 10, -1, 1, 2), (109, 10, '9', '2026-09-10', 10, 0, 9, 4)");
  PeloMenu([](TcadRec& f) {
    QAbstractItemModel* m = f.gPar->model();
    const QStringList titulos = usuario::TitulosDasColunas(*m);
    QMap<QString, int> coluna;
    for (int c = 0; c < titulos.size(); ++c) coluna[titulos[c]] = c;
    EXPECT_EQ(titulos, (QStringList{"Núm", "Vencimento", "Valor", "Diferença", "Valor Líquido", "Pagamento",
                                    "Situação", "Forma Pgto"}));
    QStringList linhas;
    for (int r = 0; r < m->rowCount(); ++r) {
      QStringList celulas;
      for (const char* titulo : {"Núm", "Valor Líquido", "Situação", "Forma Pgto"})
        celulas << m->index(r, coluna.value(QString::fromUtf8(titulo), -1)).data().toString().trimmed();
      linhas << celulas.join(u'|');
    }
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"1|100,00|Não|", "2|150,50|Não|", "3|82,25|Sim|conta", "4|10,00|Adi|adiant",
                                   "5|10,00|Sim|ter pend", "6|10,00|Sim|ter quit", "7|10,00|Sim|Ch/Cart",
                                   "8|9,00|Sim|baixou", "9|10,00||"}));
  });
  Abrir();
}

TEST_F(CadRecTeste, ExportadaSoAlteraComAVendaLiberada) {
  Executar("alter table receber add column if not exists exportou integer");
  Preparar("update receber set exportou = 1, codped = 40");
  struct Caso { const char* nome; int liberada; bool altera; };
  const Caso casos[] = {{"sem liberação", 0, false}, {"outra venda", 41, false}, {"esta venda", 40, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const int liberada = c.liberada;
    DefinirLiberacaoVendaExportada([liberada](int venda) { return venda == liberada; });
    PeloMenu([&c](TcadRec& f) {
      try {
        f.nav->Edit();
      } catch (const tMeuErro&) {
      }
      EXPECT_EQ(f.p->State() == TDataSetState::dsEdit, c.altera);
      if (f.p->Editando()) f.p->Cancel();
      f.bInsPar->click();   // a new instalment is never released
      EXPECT_EQ(f.tParRec->State(), TDataSetState::dsBrowse);
    });
    if (!c.altera) dialogos.EsperarMensagem("Movimento já exportado", 1);
    dialogos.EsperarMensagem("Movimento já exportado", 1);
    Abrir();
  }
}

TEST_F(CadRecTeste, DocumentoRepetidoAvisaOuLimpa) {
  struct Caso { const char* nome; bool bloqueia; const char* mensagem; const char* doc; };
  const Caso casos[] = {
      {"avisa", false, "Conta já existe", "NF-77"},
      {"bloqueia", true, "Favor alterar número do Doc", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    UsuarioComum(c.bloqueia ? QStringList{} : QStringList{"CadRec.BloDocRep"});
    PeloMenu([&c](TcadRec& f) {
      f.nav->Insert();
      Digitar(f.eCodCli, "1");
      Digitar(f.eDoc, "NF-77");
      EXPECT_EQ(f.p->FieldByName("Doc")->AsString(), QString(c.doc));
      f.p->Cancel();
    });
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    Abrir();
  }
}

TEST_F(CadRecTeste, ClienteExcluidoEhRecusado) {
  Preparar("insert into cliente (cod, fan, ativo) values (3, 'Fechada', 0)");
  PeloMenu([](TcadRec& f) {
    f.nav->Insert();
    Digitar(f.eCodCli, "3");
    EXPECT_TRUE(f.p->FieldByName("CodCli")->IsNull());
    f.p->Cancel();
  });
  dialogos.EsperarMensagem("Não pode utilizá-lo", 1);
  Abrir();
}

TEST_F(CadRecTeste, PrimeiraParcelaVenceNaEmissao) {
  PeloMenu([](TcadRec& f) {
    f.nav->Insert();
    Digitar(f.eCodCli, "2");
    f.eDatEmi->setFocus();
    f.eDatEmi->selectAll();
    QTest::keyClicks(f.eDatEmi, "05/06/2026");
    f.nav->Post();   // the edit writes its text before the post
    // The query may show another row after the post (see the report); the
    // person stands on the new receivable before entering its grid.
    ASSERT_TRUE(f.p->Locate("CodCli", 2));
    QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);   // the person tabs into the grid
    QApplication::sendEvent(f.gPar, &entrada);
    ASSERT_EQ(f.tParRec->State(), TDataSetState::dsInsert);
    EXPECT_EQ(f.tParRec->FieldByName("DatVen")->AsString(), "05/06/2026");
    EXPECT_EQ(f.tParRec->FieldByName("NumPar")->AsString(), "1");
    f.tParRec->FieldByName("VlrPag")->SetAsString("40");
    f.tParRec->Post();
  });
  Abrir();
  EXPECT_EQ(Texto("select p.pag || ':' || p.datven || ':' || p.vlrpag::float8 || ':' || r.codcli from parrec p "
                  "join receber r on r.cod = p.codrec where r.cod <> 10"),
            "0:2026-06-05:40:2");
}

// A collection option changed on a new receivable before it has any
// instalment belongs to none: whether the person cancels, leaves by Escape
// and "Sim", confirms the header or closes the window (which keeps the
// header), no collection row is written (nor one for instalment 0) and no
// error box shows.
TEST_F(CadRecTeste, CobrancaSemParcelaNaoGravaNadaAoSair) {
  for (const SaidaRegistro& saida : kSaidasRegistro) {
    SCOPED_TRACE(saida.nome);
    Preparar("delete from receber where cod <> 10");
    PeloMenu([&](TcadRec& f) {
      usuario::PressionarNavegador(*f.nav, "fInsert");
      ASSERT_EQ(f.p->State(), TDataSetState::dsInsert);
      Digitar(f.eCodCli, "2");
      usuario::EscolherPagina(*f.pcPar, QStringLiteral("Dados da Cobrança"));
      f.cbEmiBlo->setFocus();
      ASSERT_TRUE(QTest::qWaitFor([&] { return f.cbEmiBlo->hasFocus(); }));
      QTest::keyClick(f.cbEmiBlo, Qt::Key_Down);   // "Emissão" chosen by the keyboard
      ASSERT_TRUE(f.tDadCobRec->Editando());
      SairDoRegistro(saida, f, *f.nav, *f.cbEmiBlo, dialogos);
      EXPECT_FALSE(f.tDadCobRec->Editando());
    });
    Abrir();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar("select count(*) from dadcobrec where codparrec <> 101"), 0);   // only the fixture's
    EXPECT_EQ(Contar("select count(*) from receber where cod <> 10"), saida.gravaCabecalho ? 1 : 0);
  }
}

// Enter in the observation of a receivable being inserted posts it, the
// shared Enter (move to the next box) notwithstanding.
TEST_F(CadRecTeste, EnterNaObservacaoGravaAInclusao) {
  Preparar("delete from receber where cod <> 10");
  PeloMenu([&](TcadRec& f) {
    usuario::PressionarNavegador(*f.nav, "fInsert");
    ASSERT_EQ(f.p->State(), TDataSetState::dsInsert);
    Digitar(f.eCodCli, "2");
    QApplication::setActiveWindow(f.eObs->window());
    f.eObs->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.eObs->hasFocus(); }));
    QTest::keyClicks(f.eObs, "aluguel");
    QTest::keyClick(f.eObs, Qt::Key_Return);
    EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  });
  Abrir();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select lower(trim(obs)) from receber where cod <> 10"), "aluguel");
}

TEST_F(CadRecTeste, ExcluirParcelaRegistraOBoletoECorrigeOPlano) {
  PeloMenu([](TcadRec& f) {
    ASSERT_TRUE(f.tParRec->Locate("Cod", 101));
    f.bExcPar->click();
  });
  dialogos.EsperarMensagem("Excluir a parcela?", 1);
  Abrir();
  EXPECT_EQ(Contar("select count(*) from parrec where cod = 101"), 0);
  EXPECT_EQ(Contar("select count(*) from dadcobrec"), 0);
  EXPECT_TRUE(Texto("select obs from bloalt").contains("Motivo........: Excluiu a parcela\r\n"));
  EXPECT_EQ(Texto("select val::float8::text from movplaco where tipmov = 3"), "230.5");
}

TEST_F(CadRecTeste, DadosDaCobrancaSoParaParcelasAbertasSeguintesDoCliente) {
  Preparar("insert into receber (cod, codcli) values (12, 1), (13, 2);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values "
           "(121, 12, '1', '2026-07-20', 10, 0), (122, 12, '2', '2026-07-01', 10, 0), "
           "(123, 12, '3', '2026-09-01', 10, 1), (131, 13, '1', '2026-07-20', 10, 0);"
           "insert into dadcobrec (codparrec, car) values (121, '01')");
  PeloMenu([](TcadRec& f) {
    ASSERT_TRUE(f.tParRec->Locate("Cod", 101));
    f.tDadCobRec->Edit();
    f.tDadCobRec->FieldByName("Car")->SetAsString("17");
    f.BitBtn1->click();
  });
  dialogos.EsperarMensagem("Existem mais parcelas a vencer desse cliente", 1);
  Abrir();
  EXPECT_EQ(Texto("select string_agg(codparrec || ':' || trim(car) || ':' || pro, ',' order by codparrec) "
                  "from dadcobrec"),
            "101:17:1,102:17:1,121:17:1");
}

TEST_F(CadRecTeste, ReceberTodasEntregaAsAbertasSoComDireito) {
  QString entregue;
  PeloMenu([](TcadRec& f) { f.btReceberTodas->click(); });
  dialogos.EsperarModal("TmovRecPar", [&entregue](QWidget& w) {
    entregue = w.property("Contas").toString();
    return int(mrCancel);
  });
  Abrir();
  EXPECT_EQ(entregue, "101|102|");
  EXPECT_EQ(Contar("select count(*) from parrec where pag is null"), 0);

  Preparar("update parrec set pag = 1");
  PeloMenu([](TcadRec& f) { f.btReceberTodas->click(); });   // nothing handed: no receipt window
  Abrir();

  UsuarioComum({"CadRec.Pag"});
  Preparar("update parrec set pag = 0");
  PeloMenu([](TcadRec& f) { f.btReceberTodas->click(); });
  dialogos.EsperarMensagem("Não pode receber", 1);
  Abrir();
}

TEST_F(CadRecTeste, CarregarVendaQueNaoGeraReceberNaoBaixaAVenda) {
  (*modulos)->Vendas = true;
  Preparar("insert into pedsai (cod, codcli, conrec, bai, exportou, dat) values (40, 2, 0, 0, 1, '2026-06-09')");
  PeloMenu([](TcadRec& f) {
    ASSERT_TRUE(f.CarregarPedido1->isVisible());
    f.CarregarPedido1->trigger();
  });
  dialogos.EsperarModal("tMovLeiPedSai", [](QWidget& w) {
    w.findChild<Consulta*>("tPed")->Open();
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Erro ao Gerar Conta a Receber.Mensagem:|", 1);
  Abrir();
  EXPECT_EQ(Texto("select bai || ':' || conrec from pedsai"), "0:0");
  EXPECT_EQ(Contar("select count(*) from receber"), 1);

  Preparar("update pedsai set exportou = 0");
  int mostrada = 0;
  PeloMenu([&mostrada](TcadRec& f) {
    f.CarregarPedido1->trigger();
    mostrada = f.p->FieldByName("CodPed")->AsInteger();
  });
  dialogos.EsperarModal("tMovLeiPedSai", [](QWidget& w) {
    w.findChild<Consulta*>("tPed")->Open();
    return int(mrOk);
  });
  Abrir();
  EXPECT_EQ(Texto("select bai || ':' || conrec from pedsai"), "1:1");
  EXPECT_EQ(mostrada, 40);
}

TEST_F(CadRecTeste, ExcluirPeloMenuApagaAConta) {
  Preparar("update parrec set pag = 0 where cod = 103");
  PeloMenu([](TcadRec& f) {
    QAction* excluir = f.findChild<QAction*>("EXCLUIR1");
    ASSERT_NE(excluir, nullptr);
    excluir->trigger();
    EXPECT_TRUE(f.p->IsEmpty());
  });
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  Abrir();
  EXPECT_EQ(Contar("select count(*) from receber"), 0);
  EXPECT_EQ(Contar("select count(*) from bloalt"), 1);
}

// The allocation of the receivable: the account by its sequence and name
// first, then the amount, the date and the cost centre.
TEST_F(CadRecTeste, RateioMostraAContaAntesDoValor) {
  Preparar("insert into placon (cod, codseq, placon) values (2, '1.01', 'Vendas') on conflict (cod) do update "
           "set codseq = excluded.codseq, placon = excluded.placon");
  PeloMenu([](TcadRec& f) {
    QAbstractItemModel* m = f.gPlaCon->model();
    EXPECT_EQ(usuario::TitulosDasColunas(*m), QStringList({"Seqüenc", "Plano Conta", "Valor", "Data", "Centro de Custo"}));
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, 0).data().toString(), "1.01");
    EXPECT_EQ(m->index(0, 1).data().toString(), "Vendas");
    EXPECT_EQ(m->index(0, 2).data().toString(), "330,50");
  });
  Abrir();
}

TEST_F(CadRecTeste, EventoSomaEExcluirDevolveExatamente) {
  (*modulos)->Imobiliaria = true;
  Preparar("insert into evefin (cod, eve) values (4, 'Taxa')");
  PeloMenu([](TcadRec& f) {
    EXPECT_TRUE(f.pcPar->isTabVisible(f.pcPar->indexOf(f.tsEve)));
    ASSERT_TRUE(f.tParRec->Locate("Cod", 101));
    f.spInsEve->click();
    EXPECT_EQ(f.tMovEveFin->RecordCount(), 1);
    EXPECT_EQ(f.tParRec->FieldByName("VlrPag")->AsCurrency().Formatar(2), "112,34");
    // The event by its name, its value and its reason; no code column.
    QAbstractItemModel* m = f.gEve->model();
    EXPECT_EQ(usuario::TitulosDasColunas(*m), QStringList({"Evento", "Valor", "Motivo"}));
    EXPECT_EQ(m->index(0, 0).data().toString(), "Taxa");
    EXPECT_EQ(m->index(0, 1).data().toString(), "12,34");
    f.spExcEve->click();
    EXPECT_TRUE(f.tMovEveFin->IsEmpty());
    ASSERT_TRUE(f.tParRec->Locate("Cod", 103));
    f.spInsEve->click();
  });
  dialogos.EsperarModal("TmovInsEveFin", [](QWidget& w) {
    auto& d = dynamic_cast<TmovInsEveFin&>(w);
    d.eCodEve->setText("4");
    EXPECT_EQ(d.eEve->text(), "Taxa");
    d.eValCli->setText("12,34");
    d.eRep->setText("1");
    d.BitBtn3->click();
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Por Favor Selecione outra Parcela", 1);
  Abrir();
  EXPECT_EQ(Texto("select vlrpag::float8 || ':' || valblopro::float8 from parrec where cod = 101"), "100:100");
  EXPECT_EQ(Contar("select count(*) from movevefin"), 0);
}

TEST_F(CadRecTeste, ConferenciasDoDialogoDeEventos) {
  Preparar("insert into evefin (cod, eve) values (4, 'Taxa')");
  struct Caso { const char* nome; const char* evento; const char* cli; const char* rep; const char* dur; const char* mensagem; };
  const Caso casos[] = {
      {"parcelas vazias", "4", "1", "", "", "Parcelas do Evento não informado"},
      {"parcelas zero", "4", "1", "0", "", "Parcelas do Evento não informado"},
      {"parcelas texto", "4", "1", "dois", "", "Parcelas do Evento não informado"},
      {"excede contrato", "4", "1", "4", "3", "Parcelas do Evento excedem Contrato"},
      {"evento vazio", "", "1", "1", "", "Evento Não Cadastrado"},
      {"evento inexistente", "99", "1", "1", "", "Evento Não Cadastrado"},
      {"valores zerados", "4", "0,00", "1", "", "Valores Zerados"},
      {"aceito", "4", "1", "3", "3", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::unique_ptr<TForm> forma(CriarFormulario(QStringLiteral("TmovInsEveFin")));
    auto* d = qobject_cast<TmovInsEveFin*>(forma.get());
    ASSERT_NE(d, nullptr);
    d->DurCon = c.dur;
    d->eCodEve->setText(c.evento);
    d->eValCli->setText(c.cli);
    d->eRep->setText(c.rep);
    if (*c.mensagem) dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    d->BitBtn3Click();
    EXPECT_EQ(d->ModalResult(), *c.mensagem ? int(mrNone) : int(mrOk));
  }
}

// Enter walks the instalment grid: into the due date, whose editor opens
// with the cursor on the first character; Enter in the value posts.
TEST_F(CadRecTeste, EnterNaGradeDeParcelasAbreADataEGravaNoValor) {
  PeloMenu([](TcadRec& f) {
    ASSERT_TRUE(f.tParRec->Locate("Cod", 102));
    f.gPar->setFocus();
    auto coluna = [&f](const char* campo) {
      for (int c = 0; c < f.gPar->model()->columnCount(); ++c)
        if (f.gPar->Modelo()->Campo(c)->FieldName().compare(campo, Qt::CaseInsensitive) == 0) return c;
      return -1;
    };
    auto ir = [&f](int c) { f.gPar->setCurrentIndex(f.gPar->model()->index(f.gPar->Modelo()->LinhaAtual(), c)); };
    int antesDaData = -1;   // a column followed by a date column
    for (int c = 0; c + 1 < f.gPar->model()->columnCount() && antesDaData < 0; ++c)
      if (f.gPar->Modelo()->Campo(c + 1)->DataType() == TFieldType::ftDate) antesDaData = c;
    ASSERT_GE(antesDaData, 0);
    ir(antesDaData);
    QTest::keyClick(f.gPar, Qt::Key_Return);
    EXPECT_EQ(f.gPar->currentIndex().column(), antesDaData + 1);
    auto* editor = f.gPar->viewport()->findChild<QLineEdit*>();   // the cell's editor is open
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->cursorPosition(), 0);
    EXPECT_FALSE(editor->hasSelectedText());
    f.gPar->setFocus();
    ir(coluna("VlrPag"));
    f.tParRec->FieldByName("VlrPag")->SetAsString("155");
    QTest::keyClick(f.gPar, Qt::Key_Return);
    EXPECT_EQ(f.tParRec->State(), TDataSetState::dsBrowse);
  });
  Abrir();
  EXPECT_EQ(Texto("select vlrpag::float8 from parrec where cod = 102"), "155");
}

TEST_F(CadRecTeste, FecharORegistroTiraOTratadorDeDicas) {
  DefinirTratadorDica([](const QString&) {});
  PeloMenu([](TcadRec& f) { EXPECT_TRUE(TemTratadorDica()); f.Close(); });
  Abrir();
  EXPECT_FALSE(TemTratadorDica());
}

}  // namespace
