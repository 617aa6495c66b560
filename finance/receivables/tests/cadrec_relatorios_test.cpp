// test-label: gui
// From the receivables register's "&Relatórios", on a real database: the
// pre-printed slips with their numbering and the change of a slip number;
// the receipts of a range of instalment numbers and the cash voucher; the
// text and graphical trade bills; the instalment printout.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <functional>

#include "business/configuracao.h"
#include "finance/receivables/cadrec.h"
#include "finance/receivables/movimpbol.h"
#include "finance/receivables/registro.h"
#include "finance/receivables/tests/banco_receber.h"
#include "finance/receivables/tests/recibo_fixture.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/rsof1.h"
#include "shell/catalogo_permissoes.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

class RelatoriosCadRec : public BancoReceber {
protected:
  void SetUp() override {
    BancoReceber::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosReceber();
    CriarMenuPrincipal(janela);
    recibo_fixture::EscreverLayouts(*pasta);
    NumCopiasRecibo = 1;
    Preparar("insert into cidade (cod, cid, uf) values (5, 'Campinas', 'SP');"
             "update cliente set codcid = 5 where cod = 1;"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
             "(104, 10, '04', '2026-09-10', 60, 0, 0)");
    EscreverArquivo("ini/mImpBol.ini",
                    "[TiposBoletos]\r\n001-Carteira=0000041\r\n[001-Carteira.Instrucoes]\r\n0=Não receber após o "
                    "vencimento\r\n1=Multa de 2%\r\n");
    EscreverArquivo("ini/001-Carteira.ini",
                    "[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nWidth=2100\r\nHeight=2970\r\nPageSize=9\r\n"
                    "[pNiv1]\r\nHeight=40\r\n"
                    "[Label_001]\r\nCaption=<<@ParRec.NumPar>>\r\nParent=pNiv1\r\nWidth=400\r\nHeight=10\r\n"
                    "[Label_002]\r\nCaption=<<ValorTotal>>\r\nParent=pNiv1\r\nLeft=500\r\nWidth=400\r\nHeight=10\r\n"
                    "[Label_003]\r\nCaption=<<Ins1>>\r\nParent=pNiv1\r\nLeft=1000\r\nWidth=900\r\nHeight=10\r\n"
                    "[Label_004]\r\nCaption=<<OutAcr>>\r\nParent=pNiv1\r\nLeft=1900\r\nWidth=100\r\nHeight=10\r\n");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    BancoReceber::TearDown();
  }
  void EscreverArquivo(const QString& relativo, const QByteArray& texto) {
    QFile f(pasta->Arquivo(relativo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
  }
  QAction* Item(const QString& texto) {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == texto) return a;
    return nullptr;
  }
  // The register opened from the main menu, with the work to do in it.
  void NoRegistro(std::function<void(TcadRec&)> acao) {
    dialogos.EsperarModal("TcadRec", [acao](QWidget& w) {
      QApplication::setActiveWindow(&w);
      QCoreApplication::processEvents();
      acao(dynamic_cast<TcadRec&>(w));
      return int(mrCancel);
    });
    ASSERT_NE(Item("Receitas (Contas a &Receber)"), nullptr);
    Item("Receitas (Contas a &Receber)")->trigger();
  }
  // The slip dialog from "Imprimir Boleto (Preencher)", with the work to do in it.
  void NosBoletos(TcadRec& f, std::function<void(TmovImpBol&)> acao) {
    dialogos.EsperarModal("TmovImpBol", [acao](QWidget& w) {
      acao(dynamic_cast<TmovImpBol&>(w));
      return int(mrCancel);
    });
    ASSERT_TRUE(f.ImprimirBoleto1->isVisible());
    f.ImprimirBoleto1->trigger();
  }
  QString ProximoNaConfiguracao() {
    TIni ini("\\ini\\mImpBol.ini");
    return ini.ReadString("TiposBoletos", "001-Carteira");
  }
  // The texts printed, page by page.
  QByteArray Impresso() { return recibo_fixture::Bandas(gravadas); }

  QMainWindow janela;
  DialogosRoteiro dialogos;
  SaidasGravadas gravadas;
};

TEST_F(RelatoriosCadRec, ImprimirTodasNumeraAsAbertasEGuardaOProximo) {
  NoRegistro([this](TcadRec& f) {
    NosBoletos(f, [](TmovImpBol& b) {
      EXPECT_EQ(b.cbTipBol->currentText(), "001-Carteira");
      EXPECT_EQ(b.eNumBol->text(), "0000041");
      b.eOutAcr->setText("2,00");
      b.BitBtn8->click();
      EXPECT_EQ(b.eNumBol->text(), "0000044");
    });
  });
  EXPECT_EQ(Texto("select string_agg(cod || ':' || coalesce(numblo, '-') || ':' || coalesce(datemiblo::text, '-'), ' ' "
                  "order by cod) from parrec where codrec = 10"),
            "101:0000041:2026-06-10 102:0000042:2026-06-10 103:-:- 104:0000043:2026-06-10");
  EXPECT_EQ(ProximoNaConfiguracao(), "0000044");
  EXPECT_EQ(Impresso(), "----\n1\n390,50\nNão receber após o vencimento\n2,00\n"
                        "2\n390,50\nNão receber após o vencimento\n2,00\n"
                        "04\n390,50\nNão receber após o vencimento\n2,00\n");
}

// Instalment 102 is received at another workstation after the register
// read its instalments: printing them all leaves it without slip or number.
TEST_F(RelatoriosCadRec, ImprimirTodasPulaARecebidaNaOutraEstacao) {
  NoRegistro([this](TcadRec& f) {
    NosBoletos(f, [this](TmovImpBol& b) {
      OutraConexao()->ExecSQL("update parrec set pag = 1, datpag = '2026-06-10' where cod = 102");
      b.BitBtn8->click();
      EXPECT_EQ(b.eNumBol->text(), "0000043");
    });
  });
  EXPECT_EQ(Texto("select string_agg(cod || ':' || coalesce(numblo, '-'), ' ' order by cod) from parrec "
                  "where codrec = 10"),
            "101:0000041 102:- 103:- 104:0000042");
  EXPECT_EQ(Impresso().count("Não receber após o vencimento"), 2);
}

TEST_F(RelatoriosCadRec, ImprimirAtualDeParcelaRecebidaNaoImprimeNemAvanca) {
  NoRegistro([this](TcadRec& f) {
    ASSERT_TRUE(f.tParRec->Locate("Cod", 103));
    NosBoletos(f, [](TmovImpBol& b) {
      b.BitBtn3->click();
      EXPECT_EQ(b.eNumBol->text(), "0000041");
    });
  });
  EXPECT_EQ(ProximoNaConfiguracao(), "0000041");
  EXPECT_EQ(Texto("select count(*) from parrec where numblo = '0000041'"), "0");
}

TEST_F(RelatoriosCadRec, ConfigurarImpressaoGuardaOProximoNumero) {
  NoRegistro([this](TcadRec& f) {
    ASSERT_TRUE(f.tParRec->Locate("Cod", 101));
    NosBoletos(f, [this](TmovImpBol& b) {
      dialogos.EsperarModal("", [](QWidget&) { return int(mrCancel); });   // the engine's preview
      b.BitBtn9->click();
      EXPECT_EQ(b.eNumBol->text(), "0000044");
    });
  });
  EXPECT_EQ(ProximoNaConfiguracao(), "0000044");
}

TEST_F(RelatoriosCadRec, BoletoSemNumeroRegistraOAntigoComOMotivo) {
  Preparar("insert into bloalt (datalt, numblo, obs) values ('2024-07-09', '1', 'velho'), ('2024-07-11', '2', 'novo')");
  Pg.gNomeComputador = "CAIXA1";
  Pg.gUsuario = "Maria";
  NoRegistro([this](TcadRec& f) {
    ASSERT_TRUE(f.tParRec->Locate("Cod", 101));
    NosBoletos(f, [this](TmovImpBol& b) {
      dialogos.EsperarModal("fBloAlt", [&b](QWidget&) {
        EXPECT_EQ(b.eNumBloAlt->text(), "00012345678");
        b.eNumBloAlt->clear();
        b.eMotBloAlt->setText("Cliente pediu outro banco");   // cut at 20
        return int(mrOk);
      });
      b.BitBtn5->click();
    });
    EXPECT_TRUE(f.tParRec->FieldByName("NumBlo")->AsString().isEmpty());
  });
  EXPECT_EQ(Texto("select coalesce(numblo, '-') || ':' || coalesce(datemiblo::text, '-') || ':' || "
                  "coalesce(gerrem::text, '-') || ':' || valblopro::float8 from parrec where cod = 101"),
            "-:-:-:100");
  EXPECT_EQ(Texto("select coalesce(car, '-') from dadcobrec where codparrec = 101"), "-");
  EXPECT_EQ(Texto("select string_agg(numblo, ',' order by numblo) from bloalt"), "00012345678,2");
  const QString obs = Texto("select obs from bloalt where numblo = '00012345678'");
  EXPECT_TRUE(obs.startsWith("Cliente.....: 1-Padaria S/A\r\nCód Receber.: 10\r\nVlr Parcela.: 100,00\r\n"
                             "Vcto Parcela: 10/07/2026\r\nNovo Boleto.: \r\n=======\r\n"
                             "Motivo........: Cliente pediu outro \r\n"))
      << obs.toStdString();
}

// While the change panel is up another workstation gives instalment 101
// another slip, or deletes it: "OK" writes nothing and says why.
TEST_F(RelatoriosCadRec, BoletoMudadoNaOutraEstacaoNaoEAlterado) {
  struct Caso {
    const char* nome;
    const char* outra;
    const char* recusa;
    const char* numero;   // instalment 101's slip afterwards
  };
  const Caso casos[] = {
      {"outro boleto", "update parrec set numblo = '00012345999' where cod = 101",
       "O boleto desta parcela foi alterado em outra estação para 00012345999", "00012345999"},
      {"parcela excluída", "delete from parrec where cod = 101", "A parcela 101 foi excluída em outra estação", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoRegistro([&](TcadRec& f) {
      ASSERT_TRUE(f.tParRec->Locate("Cod", 101));
      NosBoletos(f, [&](TmovImpBol& b) {
        dialogos.EsperarModal("fBloAlt", [&](QWidget&) {
          OutraConexao()->ExecSQL(c.outra);
          b.eNumBloAlt->setText("00012340000");
          b.eMotBloAlt->setText("Troca");
          return int(mrOk);
        });
        dialogos.EsperarMensagem(c.recusa, 1);
        b.BitBtn5->click();
      });
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select coalesce(string_agg(trim(numblo), ','), '') from parrec where cod = 101"), c.numero);
    EXPECT_EQ(Texto("select count(*) from bloalt"), "0");
    EXPECT_EQ(Texto("select count(*) from dadcobrec where codparrec = 101 and car is null"), "0");
    Preparar("delete from parrec where cod = 101;"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, numblo, valblopro) values "
             "(101, 10, '1', '2026-07-10', 100, 0, 0, '00012345678', 100)");
  }
}

TEST_F(RelatoriosCadRec, LayoutDeBancoSemRegraContaDeUmEmUm) {
  EXPECT_EQ(ProximoNumeroBoletoLayout("001-Carteira", "0000041"), "0000042");
  EXPECT_EQ(ProximoNumeroBoletoLayout("237-Bradesco", "000099"), "000100");
}

TEST_F(RelatoriosCadRec, ReciboDasParcelasUmATresAchaZeroUmAZeroTres) {
  Preparar("update parrec set numpar = '0' || numpar, pag = 1, datpag = date '2026-06-01' + (cod - 101)::int where codrec = 10");
  NoRegistro([this](TcadRec& f) {
    dialogos.EsperarModal("fParImp", [&f](QWidget&) {
      f.eParIni->setText("1");
      f.eParFim->setText("4");
      return int(mrOk);
    });
    f.ImprimirTodosRecibos1->trigger();
  });
  const QByteArray impresso = Impresso();
  EXPECT_EQ(impresso.count("<pIniRel ImpRec>"), 4);
  EXPECT_TRUE(impresso.contains("NF-77 - Parcela(s): 01")) << impresso.toStdString();
  EXPECT_TRUE(impresso.contains("NF-77 - Parcela(s): 03"));
  EXPECT_TRUE(impresso.contains("NF-77 - Parcela(s): 004"));
}

TEST_F(RelatoriosCadRec, ComprovanteDeCaixaDeParcelaAbertaERecusado) {
  NoRegistro([this](TcadRec& f) {
    ASSERT_TRUE(f.tParRec->Locate("Cod", 102));   // Pag empty
    dialogos.EsperarMensagem("Parcela NÃO paga", 1);
    f.ImprimirComprCaixa1->trigger();
  });
  EXPECT_TRUE(gravadas.Trabalhos().empty());
  EXPECT_EQ(Texto("select pag from parrec where cod = 102"), "0");
}

// The text trade bill of the current instalment, its output set up through
// "Configurações > Duplicata > Impressão": the receivable's, the
// instalment's, the customer's and the city's columns at their places, the
// total in words on two lines of 40 filled with "*", nothing for an unknown
// item; one instalment asks nothing.
TEST_F(RelatoriosCadRec, DuplicataTextoDeUmaParcela) {
  Preparar("delete from parrec where cod <> 101; update cliente set raz = 'Padaria Pão Quente Ltda' where cod = 1");
  QAction* impressao = nullptr;
  for (QMenu* m : janela.findChildren<QMenu*>())
    if (m->title() == "Duplicata")
      for (QAction* a : m->actions())
        if (a->text() == "Impressão") impressao = a;
  ASSERT_NE(impressao, nullptr);
  dialogos.EsperarModal("ConfigurarImpressao", [](QWidget& w) {
    auto* saida = w.findChild<TRadioGroup*>("rgSai");
    auto* arquivo = w.findChild<QLineEdit*>("eArq");
    if (!saida || !arquivo) return int(mrCancel);
    saida->SetItemIndex(0);
    arquivo->setText("\\duplicata.txt");
    return int(mrOk);
  });
  impressao->trigger();
  ASSERT_EQ(dialogos.Pendentes(), 0u);
  EscreverArquivo("ini/ImpDup.ini",
                  "[ColLin]\r\n001Doc=10|2|\r\n002NumPar=30|2|\r\n003vlrpag=40|2|\r\n004RAZ=5|4|\r\n005Cid=50|4|\r\n"
                  "006Inexistente=5|5|\r\n007VALTOT=5|6|EXTENSO,40\r\n008PORCENTAGEMMULTARECEBER=60|9|%5.2f\r\n");
  PercentualMulta = 2;
  NoRegistro([](TcadRec& f) {
    ASSERT_TRUE(f.ImpDupTex->isVisible());
    f.ImpDupTex->trigger();
  });
  PercentualMulta = 0;
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  CompararComDourado(gravadas.Trabalhos()[0].bytes, "finance/receivables/tests/dados/duplicata_texto.txt");
}

TEST_F(RelatoriosCadRec, DuplicataTextoDeParcelaPagaERecusada) {
  NoRegistro([this](TcadRec& f) {
    ASSERT_TRUE(f.tParRec->Locate("Cod", 103));
    dialogos.EsperarMensagem("Deseja Imprimir Todas", 2);
    dialogos.EsperarMensagem("Parcela já paga", 1);
    f.ImpDupTex->trigger();
  });
  EXPECT_TRUE(gravadas.Trabalhos().empty());
}

// The graphical trade bill's layout: a detail band printing the instalment,
// the three values the register hands it and the customer's city.
const char* const kLayoutDupGraCadRec =
    "[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nWidth=2100\r\nHeight=2970\r\nPageSize=9\r\n"
    "[pNiv1]\r\nHeight=40\r\n"
    "[Label_001]\r\nCaption=<<@parrec.numpar>>\r\nParent=pNiv1\r\nWidth=300\r\nHeight=10\r\n"
    "[Label_002]\r\nCaption=<<ValorTotal>>\r\nParent=pNiv1\r\nLeft=300\r\nWidth=300\r\nHeight=10\r\n"
    "[Label_003]\r\nCaption=Nota:\r\nParent=pNiv1\r\nLeft=600\r\nWidth=100\r\nHeight=10\r\n"
    "[Label_004]\r\nCaption=<<NumeroNotaPedido>>\r\nParent=pNiv1\r\nLeft=700\r\nWidth=200\r\nHeight=10\r\n"
    "[Label_005]\r\nCaption=<<DataEmi>>\r\nParent=pNiv1\r\nLeft=900\r\nWidth=300\r\nHeight=10\r\n"
    "[Label_006]\r\nCaption=<<@cidade.cid>>\r\nParent=pNiv1\r\nLeft=1200\r\nWidth=300\r\nHeight=10\r\n";
// The real-estate data sets, printed by name.
const char* const kLayoutDupGraImovelCadRec =
    "[Label_007]\r\nCaption=<<@imovel.desimo>>\r\nParent=pNiv1\r\nLeft=1500\r\nWidth=300\r\nHeight=10\r\n"
    "[Label_008]\r\nCaption=<<@EveFin.eve>>\r\nParent=pNiv1\r\nLeft=1800\r\nWidth=300\r\nHeight=10\r\n";

class DuplicataGraficaCadRec : public RelatoriosCadRec {
protected:
  void SetUp() override {
    RelatoriosCadRec::SetUp();
    if (HasFatalFailure()) return;
    EscreverArquivo("ini/Dup.ini", kLayoutDupGraCadRec);
  }
  // "Imprimir Duplicata Gráfica" on the instalment parcela, printed from the
  // preview; resposta answers "Deseja Imprimir Todas" (0: not asked).
  void Imprimir(long long parcela, int resposta) {
    NoRegistro([&](TcadRec& f) {
      ASSERT_TRUE(f.tParRec->Locate("Cod", parcela));
      if (resposta) dialogos.EsperarMensagem("Deseja Imprimir Todas", resposta);
      dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
        static_cast<tRelSof1&>(w).bImpClick();
        return int(mrOk);
      });
      ASSERT_TRUE(f.ImpDupGra->isVisible());
      f.ImpDupGra->trigger();
    });
  }
};

// Every open instalment by due date (the received one left out), the
// instalments' total, no invoice reference, today's date.
TEST_F(DuplicataGraficaCadRec, TodasAsParcelasAbertasPorVencimento) {
  Imprimir(101, 1);
  EXPECT_EQ(QString(Impresso()), "----\n1\n390,50\nNota:\n10/06/2026\nCampinas\n"
                        "2\n390,50\nNota:\n10/06/2026\nCampinas\n"
                        "04\n390,50\nNota:\n10/06/2026\nCampinas\n");
}

// A receivable of a sale order: the instalments of every receivable of the
// order are read (two of them: the question is asked), the sale's net value
// is the total and its invoice's number the reference (the link holds the
// invoice's key); "Não" prints the current one.
TEST_F(DuplicataGraficaCadRec, PedidoDeOrigemDaValorLiquidoENota) {
  (*modulos)->NotaFiscal = true;
  Preparar("delete from parrec where cod <> 102; update receber set codped = 500 where cod = 10;"
           "insert into receber (cod, codcli, doc, codped) values (11, 1, 'NF-78', 500);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values (111, 11, '9', '2026-06-20', 40, 0);"
           "insert into pedsai (cod, valliq) values (500, 999.9);"
           "insert into notfis (c, cod) values (77, 4077), (4077, 77);"
           "insert into notfismov (codtipmov, codmov, cnotfis) values (1, 500, 66), (2, 500, 77)");
  Imprimir(102, 2);
  EXPECT_EQ(QString(Impresso()), "----\n2\n999,90\nNota:\n4077\n10/06/2026\nCampinas\n");
}

// One instalment: nothing asked, the instalment printed.
TEST_F(DuplicataGraficaCadRec, UmaParcelaNaoPergunta) {
  Preparar("delete from parrec where cod <> 101");
  Imprimir(101, 0);
  EXPECT_EQ(QString(Impresso()), "----\n1\n100,00\nNota:\n10/06/2026\nCampinas\n");
}

// Real estate without the receivable's contract: the document is abandoned
// with the message, nothing shown or printed.
TEST_F(DuplicataGraficaCadRec, ContratoAusenteAbandona) {
  (*modulos)->Loteamento = true;
  Preparar("delete from parrec where cod <> 101; update receber set codmov = 999 where cod = 10");
  NoRegistro([this](TcadRec& f) {
    dialogos.EsperarMensagem("Contrato não encontrado", 1);
    f.ImpDupGra->trigger();
  });
  EXPECT_TRUE(gravadas.Trabalhos().empty());
}

// Under Imobiliaria the property of the receivable's contract and the kind
// of the last instalment's first event reach the layout; the total stays
// the instalments'.  Without that event the document is abandoned.
TEST_F(DuplicataGraficaCadRec, ImobiliariaImovelEEventoDaUltimaParcela) {
  (*modulos)->Imobiliaria = true;
  EscreverArquivo("ini/Dup.ini", QByteArray(kLayoutDupGraCadRec) + kLayoutDupGraImovelCadRec);
  Preparar("delete from parrec where cod not in (101, 104); update receber set codmov = 7, codped = 500 where cod = 10;"
           "insert into pedsai (cod, valliq) values (500, 999.9);"
           "insert into imovel (cod, desimo) values (5, 'Edifício Sol');"
           "insert into contrato (cod, codimo) values (7, 5);"
           "insert into evefin (cod, eve) values (10, 'Aluguel'), (104, 'IPTU');"
           "insert into movevefin (codmov, codevefin, tipmov, valeve) values (104, 104, 6, 1), (104, 10, 5, 50),"
           " (101, 104, 5, 9)");
  Imprimir(101, 1);
  EXPECT_EQ(QString(Impresso()), "----\n1\n160,00\nNota:\n10/06/2026\nCampinas\nEdifício Sol\nAluguel\n"
                                 "04\n160,00\nNota:\n10/06/2026\nCampinas\nEdifício Sol\nAluguel\n");
  gravadas.Limpar();
  Preparar("delete from movevefin where codmov = 104 and tipmov = 5");
  NoRegistro([this](TcadRec& f) {
    dialogos.EsperarMensagem("Deseja Imprimir Todas", 1);
    dialogos.EsperarMensagem("Evento não encontrado", 1);
    f.ImpDupGra->trigger();
  });
  EXPECT_TRUE(gravadas.Trabalhos().empty());
}

// "Imprimir Parcela": the header, the receivable, customer and instalment
// lines and the allocation of each instalment, two to a page with cut marks
// at line 31, the third on a new page; written to the layout's text file.
class ParcelaTextoCadRec : public RelatoriosCadRec {
protected:
  void SetUp() override {
    RelatoriosCadRec::SetUp();
    if (HasFatalFailure()) return;
    EscreverArquivo("ini/cadRec.ini", "[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nQuantidadeCopias=1\r\n"
                                      "Arquivo=1\r\nSaida=parcelas.txt\r\n");
    Preparar("delete from parrec where cod = 104;"
             "update cliente set raz = 'Padaria Pão Quente Ltda', cgc = '11.222.333/0001-81' where cod = 1;"
             "update receber set obs = 'Entrega em 3 vezes' where cod = 10;"
             "insert into cencus (cod, cencus) values (3, 'Loja');"
             "insert into placon (cod, codseq, placon) values (2, '1.01.001', 'Vendas à vista');"
             "update movplaco set codcencus = 3 where codmov = 10 and tipmov = 3");
    razao_ = RegCli.Cadastro[EmpresaAtual].Razao;
    filial_ = NomeFilial;
    aplicacao_ = QCoreApplication::applicationName();
    RegCli.Cadastro[EmpresaAtual].Razao = "Loja Central Ltda";
    NomeFilial = "Matriz";
    QCoreApplication::setApplicationName("NORVEL");
  }
  void TearDown() override {
    QCoreApplication::setApplicationName(aplicacao_);
    NomeFilial = filial_;
    RegCli.Cadastro[EmpresaAtual].Razao = razao_;
    RelatoriosCadRec::TearDown();
  }
  // The text written by the item, on the instalment parcela.
  QByteArray Imprimir(QAction* TcadRec::*item, long long parcela) {
    NoRegistro([&](TcadRec& f) {
      ASSERT_TRUE(f.tParRec->Locate("Cod", parcela));
      if (item == &TcadRec::ImprimirContaConfigurar)
        dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
          static_cast<tRelSof1&>(w).bImpClick();
          return int(mrOk);
        });
      dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
      (f.*item)->trigger();
    });
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) return t.bytes;
    return {};
  }
  QString razao_, filial_, aplicacao_;
};

TEST_F(ParcelaTextoCadRec, TodasDuasPorPaginaComMarcasDeCorte) {
  CompararComDourado(Imprimir(&TcadRec::ImprimirContaTodas, 102), "finance/receivables/tests/dados/parcelas_texto.txt");
}

// "Configurar" prints every instalment too, from the preview.
TEST_F(ParcelaTextoCadRec, ConfigurarImprimeTodasPelaVisualizacao) {
  CompararComDourado(Imprimir(&TcadRec::ImprimirContaConfigurar, 101), "finance/receivables/tests/dados/parcelas_texto.txt");
}

TEST_F(ParcelaTextoCadRec, AtualSoAParcelaCorrente) {
  const QByteArray texto = Imprimir(&TcadRec::ImprimirContaAtual, 102);
  EXPECT_TRUE(texto.contains("Receber.: 10      Parcela: 2/3")) << texto.toStdString();
  EXPECT_FALSE(texto.contains("Parcela: 1/3"));
  EXPECT_EQ(texto.count("Cadastro de Receitas"), 1);
}

}  // namespace
