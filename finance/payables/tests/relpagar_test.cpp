// test-label: gui
// The payables list as the register shows it at once (a user without
// CadPag.NaoExiConAbr): the filters against a small fixture, the long-query
// question, the rows hidden by the user's chart of accounts, marking and
// its total, the payment of one or many instalments in one call, and the
// column order kept in "\ini\rPag.ini".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "finance/payables/tests/contas_pagar_pelo_menu.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/ini/caminho.h"
#include "foundation/ui/auxiliar_campo.h"
#include "shell/dicionario_inicio.h"
#include "foundation/ini/ini.h"

namespace {

class RelPagarTeste : public ContasPagarPeloMenu {
protected:
  void SetUp() override {
    ContasPagarPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    // 21: supplier 2, a document and a remark with a quote and "%", allocated
    // to 3.1.2; 22: one paid instalment (by account 4) and one settled with
    // an advance; 23: no payable allocation, only a receivable's under its code.
    Preparar("insert into pagar (cod, codfor, doc, obs, datemi, datlan, codcat, tipcodmov) values "
             "(21, 2, 'D''1%', '50% off', '2026-06-02', '2026-06-02', 1, 0),"
             "(22, 1, 'NF-22', 'aluguel', '2026-06-03', '2026-06-03', 1, 0),"
             "(23, 2, 'NF-23', 'luz', '2026-06-04', '2026-06-04', 1, 0);"
             "insert into parpag (cod, codpag, numpar, datven, vlrpag, vlrdif, pag, datpag, codforpag, codlancc) values "
             "(211, 21, '1', '2026-06-20', 100, 0, 0, null, null, null),"
             "(221, 22, '1', '2026-06-05', 30, 2, 1, '2026-06-05', 3, 50),"
             "(222, 22, '2', '2026-06-06', 40, 0, 2, '2026-06-06', 7, null),"
             "(231, 23, '1', '2026-06-25', 20, 0, 0, null, null, null);"
             "insert into lancc (cod, codcc, codtipcc, tem, vlr) values (50, 4, 2, 1, 32);"
             "insert into movplaco (codmov, tipmov, codplacon, val) values (21, 2, 3, 100), (23, 3, 2, 20)");
    UsuarioComum({"CadPag.NaoExiConAbr"});
  }
  // The list opened from the menu; acao works on it; the register closes with it.
  // roteiro: the dialogs the work in the list opens, scripted in turn.
  void NaLista(std::function<void(TRelPagar&)> acao, std::function<void()> roteiro = {}) {
    Lista([acao](TRelPagar& l) {
      acao(l);
      return int(mrCancel);
    });
    if (roteiro) roteiro();
    PeloMenu([](TCadPag&) {});
    Abrir();
  }
  static QStringList Parcelas(const TRelPagar& l) {
    QStringList r;
    for (int i = 0; i < l.Linhas(); ++i) r << l.Texto(i, cCodPar);
    std::sort(r.begin(), r.end());
    return r;
  }
  static void Aplicar(TRelPagar& l, std::function<void(TRelPagar&)> filtros) {
    for (QLineEdit* e : l.findChildren<QLineEdit*>()) e->clear();
    l.rbApa->setChecked(true);
    l.cbAba->setChecked(false);
    filtros(l);
    l.BitBtn1->click();
  }
  int Linha(const TRelPagar& l, const QString& parcela) {
    for (int i = 0; i < l.Linhas(); ++i)
      if (l.Texto(i, cCodPar) == parcela) return i;
    return -1;
  }
};

TEST_F(RelPagarTeste, FiltrosContraOFixture) {
  struct Caso {
    const char* nome;
    std::function<void(TRelPagar&)> filtros;
    const char* parcelas;
  };
  const Caso casos[] = {
      {"aberta ao abrir", [](TRelPagar&) {}, "201,202,211,231"},
      {"valor 100 sem fim", [](TRelPagar& l) { l.eValIni->setText("100"); }, "201,211"},
      {"valor 99,99 não pega 100", [](TRelPagar& l) { l.eValIni->setText("99,99"); }, ""},
      {"faixa de valores", [](TRelPagar& l) { l.eValIni->setText("20"); l.eValFin->setText("50"); }, "202,231"},
      {"fornecedores com vírgula no fim", [](TRelPagar& l) { l.eCodFor->setText("2,"); }, "211,231"},
      {"documento com aspas e %", [](TRelPagar& l) { l.eDoc->setText("D'1%"); }, "211"},
      {"documento que não existe", [](TRelPagar& l) { l.eDoc->setText("x' or '1'='1"); }, ""},
      {"obs com %", [](TRelPagar& l) { l.eObs->setText("%"); }, "211"},
      {"obs com aspas", [](TRelPagar& l) { l.eObs->setText("'"); }, ""},
      {"pagas", [](TRelPagar& l) { l.rbPag->setChecked(true); l.eCodFor->setText("1"); }, "221"},
      {"pagas com abatimentos",
       [](TRelPagar& l) { l.rbPag->setChecked(true); l.cbAba->setChecked(true); l.eCodFor->setText("1"); }, "221,222"},
      {"conta por lançamento", [](TRelPagar& l) { l.rbTod->setChecked(true); l.eCodCc->setText("4"); l.eCodFor->setText("1"); },
       "221"},
      {"plano 3.1 sem restrição só ele", [](TRelPagar& l) { l.eCodPlaCon->setText("3.1"); }, "201,202"},
  };
  NaLista([&](TRelPagar& l) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      Aplicar(l, c.filtros);
      EXPECT_EQ(Parcelas(l).join(u','), QString::fromUtf8(c.parcelas));
    }
  });
}

TEST_F(RelPagarTeste, PlanoRestritoPegaContasAbaixoEEscondeProibidas) {
  // User 5 may move 3.1 and everything below it but 3.1.2 is forbidden for
  // the second case.
  Preparar("insert into usuplacon (codusu, codplacon, lib) values (5, 2, 1)");
  NaLista([&](TRelPagar& l) {
    Aplicar(l, [](TRelPagar& x) { x.eCodPlaCon->setText("3.1"); });
    EXPECT_EQ(Parcelas(l).join(u','), "201,202,211");
  });
  Preparar("insert into usuplacon (codusu, codplacon, lib) values (5, 3, 0)");
  NaLista([&](TRelPagar& l) {
    // no chart filter: 21 (only 3.1.2) disappears, 23 (no allocation) stays
    Aplicar(l, [](TRelPagar&) {});
    EXPECT_EQ(Parcelas(l).join(u','), "201,202,231");
  });
}

TEST_F(RelPagarTeste, ConsultaLongaPerguntaSoComPagasOuTodas) {
  NaLista([&](TRelPagar& l) {
    Aplicar(l, [](TRelPagar& x) { x.eCodCat->setText("1"); });   // "À Pa&gar": no question
    EXPECT_EQ(l.Linhas(), 4);
    Aplicar(l, [](TRelPagar& x) { x.eCodCat->setText("1"); x.rbTod->setChecked(true); });
    EXPECT_EQ(l.Linhas(), 0);
    EXPECT_EQ(l.eQua->text(), "   0");
    EXPECT_FALSE(l.bPag->isEnabled());
  }, [&] { dialogos.EsperarMensagem("A consulta solicitada demorará alguns minutos.", 2); });
}

// The rows come in the chosen order, an overdue open row in red wherever
// it lands.
TEST_F(RelPagarTeste, LinhasNaOrdemEscolhidaAtrasadaEmVermelho) {
  NaLista([&](TRelPagar& l) {
    const auto ordem = [&l] {
      QStringList r;
      for (int i = 0; i < l.Linhas(); ++i) r << l.Texto(i, cCodPar);
      return r.join(u',');
    };
    EXPECT_EQ(ordem(), "202,211,231,201");   // due date, then supplier
    l.cbOrd->setCurrentIndex(1);
    Aplicar(l, [](TRelPagar&) {});
    EXPECT_EQ(ordem(), "211,231,202,201");   // supplier, then due date
    const int atrasada = Linha(l, "202");
    for (int c = 1; c <= kColunasRelPagar; ++c) {
      ASSERT_NE(l.s->item(atrasada, c), nullptr) << c;
      EXPECT_EQ(l.s->item(atrasada, c)->foreground().color(), QColor(Qt::red)) << c;
    }
    EXPECT_NE(l.s->item(Linha(l, "201"), l.Coluna(cVct))->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(l.s->item(0, l.Coluna(cValTot))->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
  });
}

TEST_F(RelPagarTeste, MarcacaoSomaEInverte) {
  Preparar("update parpag set vlrpag = 10 where cod = 201; update parpag set vlrpag = 20 where cod = 202;"
           "update parpag set vlrpag = 30.5 where cod = 211");
  NaLista([&](TRelPagar& l) {
    for (const char* p : {"201", "202", "211"}) l.MarcarLinha(Linha(l, p));
    EXPECT_EQ(l.eSel->text(), "60,50");
    l.InverterSelecao();
    EXPECT_EQ(l.eSel->text(), "20,00");   // only 231 is marked now
    EXPECT_TRUE(l.Marcada(Linha(l, "231")));
  });
}

TEST_F(RelPagarTeste, PagarSemMarcaPagaALinhaAtualERecusaPaga) {
  NaLista([&](TRelPagar& l) {
    l.s->setCurrentCell(Linha(l, "211"), 1);
    l.bPag->click();
    EXPECT_EQ(l.Texto(Linha(l, "211"), cPag), "sim");   // without a new query
    EXPECT_FALSE(l.Marcada(Linha(l, "211")));
    l.bPag->click();   // the current row is paid now
  }, [&] {
    Assistente();
    dialogos.EsperarMensagem("Selecione uma Conta não Paga", 1);
  });
  EXPECT_EQ(Texto("select string_agg(cod || ':' || pag, ',' order by cod) from parpag where codpag in (20, 21)"),
            "201:0,202:0,211:1");
}

// Enter in the list pays, as "Pagar" does: the list's key, not a move to
// the next box.
TEST_F(RelPagarTeste, EnterNaListaPagaALinhaAtual) {
  NaLista([&](TRelPagar& l) {
    QApplication::setActiveWindow(&l);
    l.s->setFocus();
    l.s->setCurrentCell(Linha(l, "211"), 1);
    QTest::keyClick(l.s, Qt::Key_Return);
    EXPECT_EQ(l.Texto(Linha(l, "211"), cPag), "sim");
    EXPECT_EQ(QApplication::focusWidget(), l.s);
  }, [&] { Assistente(); });
  EXPECT_EQ(Texto("select pag from parpag where cod = 211"), "1");
}

// "Plano de Contas:" takes accounts by their dotted codes: F3 there opens
// the chart's look-up and "OK" puts in the chosen account's dotted code.
TEST_F(RelPagarTeste, PlanoDeContasDaPesquisaEntraPeloCodigoComPontos) {
  IncorporarPartesDicionario([](const QString&) {}, [](const QString&) {});
  // The field aids as the program's start installs them.
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({AbrirAuxiliarCampoPadrao, PreencherDataAtualPadrao});
  QString titulo;
  NaLista([&](TRelPagar& l) {
    QApplication::setActiveWindow(&l);
    l.eCodPlaCon->clear();
    l.eCodPlaCon->setFocus();
    QTest::keyClick(l.eCodPlaCon, Qt::Key_F3);
    EXPECT_EQ(l.eCodPlaCon->text(), "3.1.2");
  }, [&] {
    dialogos.EsperarModal("FinGer", [&titulo](QWidget& w) {
      auto& b = static_cast<TFinGer&>(w);
      titulo = w.windowTitle();
      b.eFind->clear();
      QTest::keyClicks(b.eFind, QStringLiteral("MATERIAL"));
      b.ok->click();
      return int(mrOk);
    });
  });
  InstalarAuxiliaresCampo(antes);
  EXPECT_EQ(titulo, "Encontrar Plano de Contas");
}

TEST_F(RelPagarTeste, MarcadasVaoNumaSoChamadaMesmoAcimaDe250) {
  Preparar("insert into parpag (codpag, numpar, datven, vlrpag, vlrdif, pag) "
           "select 20, 'x', date '2026-07-01' + g, 1, 0, 0 from generate_series(1, 296) g");
  QString entregues;
  NaLista([&](TRelPagar& l) {
    EXPECT_EQ(l.Linhas(), 300);
    l.MarcarTodas();
    l.bPag->click();
    int sim = 0;
    for (int i = 0; i < l.Linhas(); ++i) sim += l.Texto(i, cPag) == "sim";
    EXPECT_EQ(sim, 300);
    EXPECT_EQ(l.eSel->text(), "0");
  }, [&] {
    dialogos.EsperarModal("TmovPaga", [&](QWidget& w) {
      auto& a = static_cast<AssistenteContasPagarFalso&>(w);
      entregues = a.property("contas").toString();
      a.PagarTudo();
      return int(mrOk);
    });
  });
  EXPECT_EQ(entregues.split(u'|').size(), 300);
  EXPECT_EQ(Contar("select count(*) from parpag where pag = 0"), 0);
}

TEST_F(RelPagarTeste, OrdemDasColunasGuardadaEReposta) {
  NaLista([&](TRelPagar& l) {
    l.s->horizontalHeader()->moveSection(l.Coluna(cVct), 2);
    const int linha = Linha(l, "211");
    l.sDblClick(linha);   // the payable code, wherever its column stands
    EXPECT_EQ(l.cod, "21");
    EXPECT_EQ(l.CodParPagSel, "211");
  });
  {
    TIni ini(QStringLiteral("\\ini\\rPag.ini"));
    EXPECT_EQ(ini.ReadSection("Consulta.colunas").size(), 16);
    EXPECT_EQ(ini.ReadInteger("Consulta.colunas", "cColVct"), 2);
    EXPECT_EQ(ini.ReadInteger("Consulta.colunas", "cColFor"), 3);
  }
  TRelPagar outra;
  EXPECT_EQ(outra.s->horizontalHeaderItem(2)->text(), "Vcto");
  {
    TIni ini(QStringLiteral("\\ini\\rPag.ini"));
    ini.WriteInteger("Consulta.colunas", "cColCod", 2);   // two columns at 2
  }
  TRelPagar reposta;
  EXPECT_EQ(reposta.s->horizontalHeaderItem(2)->text(), "Fornecedor");
  TIni ini(QStringLiteral("\\ini\\rPag.ini"));
  EXPECT_TRUE(ini.ReadSection("Consulta.colunas").isEmpty());
  EXPECT_TRUE(ini.ReadSection("Consulta.width").isEmpty());
}

}  // namespace
