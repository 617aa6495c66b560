// test-label: gui
// The receivables list's actions on its marked rows, reached from the
// register's "Co&nsultas": the instalments handed to slips and remittance
// files, the receipt with its row checks, receipts and cash vouchers, and
// the discount charge.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPicture>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <initializer_list>

#include "finance/receivables/movrecparbak.h"
#include "finance/receivables/relrec.h"
#include "finance/receivables/tests/relrec_pelo_menu.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/registro.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

// The slip-printing and remittance forms as the list hands over to them.
TForm* FormularioVazioAcoes(QWidget* dono, const char* nome) {
  auto* f = new TForm(dono);
  f->setObjectName(QLatin1String(nome));
  (new QLineEdit(f))->setObjectName(QStringLiteral("eCodCc"));
  return f;
}

// Customer 2 "Bar do Zé" may not go into remittance files; its receivable
// 20 (document 7, contract 7 readjusted in June, category 2) has no chart
// allocation:
//   201 due 10/07/2026, 1.000,00; 202 due today, 500,00; 203 due 20/07/2027
//   (after the next readjustment), 50,00.
class RelRecAcoesTeste : public RelRecPeloMenu {
protected:
  void SetUp() override {
    RelRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario(QStringLiteral("trelImpBol"), [](QWidget* d) { return FormularioVazioAcoes(d, "trelImpBol"); });
    RegistrarFormulario(QStringLiteral("tExpRem"), [](QWidget* d) { return FormularioVazioAcoes(d, "tExpRem"); });
    Preparar("update cliente set podgerrem = 1 where cod = 1; update cliente set podgerrem = 0 where cod = 2;"
             "insert into receber (cod, codcli, doc, datemi, datlan, codcat) values "
             "(20, 2, '7', '2026-06-01', '2026-06-01', 2);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
             "(201, 20, '1', '2026-07-10', 1000, 0, 0), (202, 20, '2', '2026-06-10', 500, 0, 0),"
             "(203, 20, '3', '2027-07-20', 50, 0, 0);"
             "insert into contrato (cod, mesbas, anorea, caltipalu) values (7, 6, 2026, 0)");
  }
  void TearDown() override {
    AuxRecNov = false;
    RelRecPeloMenu::TearDown();
  }

  static QString PagDaLinha(TRelRec& l, int cod) {
    return l.cdLis->Locate(QStringLiteral("Cod"), cod) ? l.cdLis->FieldByName(QStringLiteral("Pag"))->AsString()
                                                      : QStringLiteral("?");
  }
};

// The instalments handed to slip printing and to the remittance form.
TEST_F(RelRecAcoesTeste, SelecaoDeParcelasParaBoletosERemessa) {
  struct Caso {
    const char* nome;
    bool imobiliaria, loteamento, todas;
    QStringList negados;
    bool remessa;
    std::initializer_list<int> marcadas;
    int atual;
    const char* mensagem;   // "" none
    const char* entregue;   // "" the form is not opened
  } casos[] = {
      {"cliente sem remessa", true, false, false, {}, true, {101, 201}, 0,
       "marcados para não gerar remessa no seu cadastro||2   Bar do Zé", ""},
      {"paga marcada", true, false, true, {}, true, {101, 103}, 0,
       "estão com as contas pagas selecionadas||1   Padaria S/A", ""},
      {"sem imobiliária só abertas", false, false, true, {}, true, {101, 103, 201}, 0, "", "101|201|"},
      {"nada marcado leva a atual", false, false, false, {}, false, {}, 102, "", "102|"},
      {"duas categorias", true, false, false, {}, false, {101, 201}, 0, "existem algumas com categorias diferentes",
       "101|201|"},
      {"depois do reajuste", false, true, false, {"CadRec.ImpBolSemVerMesBas"}, false, {201, 203}, 0,
       "vencimento superior ao próximo reajuste", "201|"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    (*modulos)->Imobiliaria = c.imobiliaria;
    (*modulos)->Loteamento = c.loteamento;
    if (!c.negados.isEmpty()) UsuarioComum(c.negados);
    const QString formulario = c.remessa ? QStringLiteral("tExpRem") : QStringLiteral("trelImpBol");
    QString entregue;
    NaLista([&](TRelRec& l) {
      if (c.todas) ListarTodas(l);
      Marcar(l, c.marcadas);
      if (c.atual) l.cdLis->Locate(QStringLiteral("Cod"), c.atual);
      if (*c.mensagem) dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
      if (*c.entregue)
        dialogos.EsperarModal(formulario, [&](QWidget& w) {
          entregue = w.property(c.remessa ? "CodParRec" : "pCodParRec").toString();
          return int(mrCancel);
        });
      (c.remessa ? l.GerarRemessa1 : l.ImprimirBoletos1)->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      return Fechar(l);
    });
    EXPECT_EQ(entregue, QString::fromUtf8(c.entregue));
  }
}

// The user's account is suggested by the category of the slips: the first
// account of it, with a warning when several have it.
TEST_F(RelRecAcoesTeste, BoletosSugeremAContaDaCategoria) {
  (*modulos)->Imobiliaria = true;
  Preparar("insert into cc (cod, cc, codcat) values (5, '123-4', 1), (6, '999-0', 1), (7, '777', 2)");
  QString conta;
  NaLista([&](TRelRec& l) {
    Marcar(l, {101});
    dialogos.EsperarMensagem(QStringLiteral("Existe mais de uma conta corrente com a mesma categoria"), 1);
    dialogos.EsperarModal("trelImpBol", [&conta](QWidget& w) {
      conta = w.findChild<QLineEdit*>("eCodCc")->text();
      return int(mrCancel);
    });
    l.ImprimirBoletos1->trigger();
    return int(mrCancel);
  });
  EXPECT_EQ(conta, QStringLiteral("5"));
}

TEST_F(RelRecAcoesTeste, ReceberSemMarcadasOuSemPlanoNaoRecebe) {
  NaLista([this](TRelRec& l) {
    EXPECT_TRUE(l.bPag->isVisible());
    dialogos.EsperarMensagem(QStringLiteral("Não existem itens selecionados"), 1);
    l.bPag->click();
    return int(mrCancel);
  });
  UsuarioComum({"CadRec.RecSemPlaCon"});
  NaLista([this](TRelRec& l) {
    Marcar(l, {101, 201});
    dialogos.EsperarMensagem(QStringLiteral("A Conta: 20 está sem Plano de Contas"), 1);
    l.bPag->click();
    EXPECT_EQ(PagDaLinha(l, 101), QStringLiteral("não"));
    return int(mrCancel);
  });
  EXPECT_EQ(Contar("select count(*) from parrec where cod in (101, 201) and pag = 1"), 0);
}

TEST_F(RelRecAcoesTeste, ReceberPeloFormularioMarcaComoRecebidas) {
  Preparar("insert into tipcc (cod, tipcc) values (3, 'Receber'), (14, 'Receb Dinheiro');"
           "insert into banco (cod, ban) values (341, 'Itaú');"
           "insert into cc (cod, cc, codban, sal, salblo) values (5, '123-4', 341, 0, 0)");
  AuxRecNov = true;
  NaLista([this](TRelRec& l) {
    Marcar(l, {101});
    QString contas;
    dialogos.EsperarModal("TmovRecParBak", [&contas](QWidget& w) {
      QApplication::setActiveWindow(&w);
      QCoreApplication::processEvents();
      auto& r = dynamic_cast<TmovRecParBak&>(w);
      contas = r.Contas;
      r.eCodCC->setText("5");
      r.eValRecDin->setText("100,00");
      r.bConcluir->click();
      return r.ModalResult();
    });
    dialogos.EsperarModal("tmovEmiRec", [](QWidget&) { return int(mrCancel); });   // printed after receiving
    l.bPag->click();
    EXPECT_EQ(contas, QStringLiteral("101"));
    EXPECT_EQ(PagDaLinha(l, 101), QStringLiteral("sim"));
    EXPECT_FALSE(l.cdLis->FieldByName(QStringLiteral("Sel"))->AsBoolean());
    return int(mrCancel);
  });
  EXPECT_EQ(Contar("select count(*) from parrec where cod = 101 and pag = 1"), 1);
}

// Ctrl held on "Rece&ber": a received current row is refused; an open one
// is marked and its late charges evaluated before the receipt opens.
TEST_F(RelRecAcoesTeste, CtrlNoReceberVerificaAcrescimos) {
  AuxRecNov = true;
  NaLista([this](TRelRec& l) {
    ListarTodas(l);
    l.cdLis->Locate(QStringLiteral("Cod"), 103);
    dialogos.EsperarMensagem(QStringLiteral("Selecione uma Conta não Recebida"), 1);
    dialogos.EsperarMensagem(QStringLiteral("Não existem itens selecionados"), 1);   // the click that follows
    QTest::mouseClick(l.bPag, Qt::LeftButton, Qt::ControlModifier);
    l.cdLis->Locate(QStringLiteral("Cod"), 102);
    QString contas;
    dialogos.EsperarModal("TmovRecParBak", [&contas](QWidget& w) {
      contas = w.property("Contas").toString();
      return int(mrCancel);
    });
    QTest::mouseClick(l.bPag, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(contas, QStringLiteral("102"));
    EXPECT_EQ(l.eSel->text(), QStringLiteral("0"));
    EXPECT_EQ(PagDaLinha(l, 102), QStringLiteral("não"));
    return Fechar(l);
  });
}

TEST_F(RelRecAcoesTeste, ReciboECaixaRecusamAbertas) {
  struct Caso {
    const char* nome;
    bool imobiliaria, caixa;
    int marcada;
    const char* mensagem;   // "" the receipt dialog opens
  } casos[] = {
      {"caixa com aberta", true, true, 101, "Existem parcelas NÃO pagas selecionadas"},
      {"recibo sem imobiliária", false, false, 101, "Existem parcelas NÃO pagas selecionadas"},
      {"recibo com imobiliária", true, false, 101, ""},
      {"caixa com recebida", false, true, 103, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    (*modulos)->Imobiliaria = c.imobiliaria;
    NaLista([&](TRelRec& l) {
      ListarTodas(l);
      Marcar(l, {c.marcada});
      if (*c.mensagem)
        dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
      else
        dialogos.EsperarModal("tmovEmiRec", [](QWidget&) { return int(mrCancel); });
      (c.caixa ? l.BitBtn56 : l.BitBtn4)->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      return Fechar(l);
    });
  }
}

TEST_F(RelRecAcoesTeste, EncargoDeDescontoDeDuplicatas) {
  NaLista([](TRelRec& l) {
    Marcar(l, {201, 202});
    QTest::keyClicks(l.eTaxMen, QStringLiteral("2"));
    EXPECT_EQ(l.eValTriCal->text().trimmed(), QStringLiteral("20,00"));
    l.eTaxMen->setText(QStringLiteral("1,5"));
    EXPECT_EQ(l.eValTriCal->text().trimmed(), QStringLiteral("15,00"));
    return int(mrCancel);
  });
}

// "Imprimir Carne": the booklet of the receivables of the marked open
// instalments, each receivable once (its every instalment a band carrying
// the receivable's total); marked rows already received bring none.
TEST_F(RelRecAcoesTeste, CarneDasParcelasAbertasMarcadas) {
  QFile layout(pasta->Arquivo("ini/CarRec.ini"));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly | QIODevice::Truncate));
  layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nWidth=2100\r\nHeight=2970\r\nPageSize=9\r\n"
               "[pIniRel]\r\nHeight=0\r\n[pCabPag]\r\nHeight=20\r\n[pNiv1]\r\nHeight=20\r\n[pRodPag]\r\nHeight=20\r\n"
               "[Label_001]\r\nCaption=<<VlrTot>>\r\nParent=pNiv1\r\nFont.Name=Arial\r\nFont.Size=8\r\n");
  layout.close();
  QStringList bandas;
  bool mostrado = false;
  NaLista([&](TRelRec& l) {
    ListarTodas(l);
    EXPECT_NE(l.ImprimirCarne1, nullptr);
    if (!l.ImprimirCarne1) return Fechar(l);
    EXPECT_EQ(l.ImprimirCarne1->text(), QStringLiteral("Imprimir Carne"));
    // Only the received one marked: nothing to print.
    Marcar(l, {103});
    l.ImprimirCarne1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    Marcar(l, {101, 102, 201});
    dialogos.EsperarModal("RelSof1", [&](QWidget&) {
      mostrado = true;
      for (const QPicture& p : RelSof1->Paginas())
        for (const QString& linha : SaidasGravadas::Ler(p))
          if (linha.startsWith("texto")) bandas << linha.section('"', 1, 1).simplified();
      return int(mrCancel);
    });
    l.ImprimirCarne1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return Fechar(l);
  });
  ASSERT_TRUE(mostrado);
  bandas.sort();
  EXPECT_EQ(bandas, QStringList({"1.550,00", "1.550,00", "1.550,00", "330,50", "330,50", "330,50"}));
  EXPECT_EQ(RelSof1, nullptr);
}

}  // namespace
