// test-label: gui
// "Financeiro > Comissão Vendedor" opened from the main menu: the list by
// sale with its auxiliary sellers, the cash and term test, the list by
// received instalment, the totals, the options' button and the rights.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/getcon.h"
#include "sales/reports/commissions/tests/banco_comissao.h"

namespace {

class MovComVen2Teste : public ComissaoBanco {
protected:
  void SetUp() override {
    ComissaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Opcoes("ValPad=3");
  }
  // Sale 10 of Ana (1000, her own 5 %) with Beto at 2 % and an unknown
  // seller 9 at 0 % (the default 3 %); sale 11 of Beto (500 at the sale's
  // 4 %) with Ana at 0 % (the sale's 4 %, not her own); sale 12 of Ana not
  // posted; sale 13 of Ana already paid; sale 14 of Beto whose exchange
  // discount leaves a negative base; sale 15 of Ana in June.
  void Vendas() {
    Venda(10, 1, "1000");
    Venda(11, 2, "500", "porcom = 4", "2026-05-06");
    Venda(12, 1, "800", "bai = 0");
    Venda(13, 1, "200", "codcom = 7");
    Venda(14, 2, "100", "valdestro = 150", "2026-05-07");
    Venda(15, 1, "300", {}, "2026-06-02");
    Preparar("insert into venven (cod, codpedsai, codven, porcom, codcom) values "
             "(100, 10, 2, 2, 0), (101, 11, 1, 0, null), (102, 10, 9, 0, 0)");
  }
};

TEST_F(MovComVen2Teste, PorVendaListaVendedorEAuxiliaresETotaliza) {
  Vendas();
  PeloMenu([&](tmovComVen2& f) {
    EXPECT_EQ(f.windowTitle(), "Pagamento de Comissão aos Vendedores");
    EXPECT_FALSE(f.Button2->isEnabled());
    f.Button1->click();
    EXPECT_EQ(f.lTipMov->text(), "Dados da Venda");
    EXPECT_TRUE(f.Button2->isEnabled());
    EXPECT_EQ(Lista(f), "1:10:50:Pen* 2:10:20:Pen* :10:30:Pen* 2:11:20:Pen* 1:11:20:Pen* 2:14:-1.5:Pen*");
    // The sale's value counts once per sale: the auxiliary rows carry none.
    ASSERT_TRUE(f.tComVen->Locate("CodVenVen", 102));
    EXPECT_EQ(f.tComVen->FieldByName("Ven")->AsString(), "NãoEncontrado");
    EXPECT_EQ(f.tComVen->FieldByName("ValLiqPedSai")->AsCurrency(), Decimal());
    EXPECT_EQ(f.tComVen->FieldByName("PorCom")->AsCurrency().TextoSimples(), "3");
    EXPECT_EQ(Totais(f), "001|Ana|1.000,00|70,00 / 002|Beto|600,00|38,50 / |NãoEncontrado|0,00|30,00 / Total||1.600,00|138,50");
    // Unticking a row takes it out of the totals at once.
    ASSERT_TRUE(f.tComVen->Locate("CodVenVen", 102));
    QTest::keyClick(f.gCom, Qt::Key_Space);
    EXPECT_EQ(Totais(f), "001|Ana|1.000,00|70,00 / 002|Beto|600,00|38,50 / Total||1.600,00|108,50");
    // Changing the situation closes the list.
    f.rbPag->click();
    EXPECT_EQ(f.tComVen->RecordCount(), 0);
    EXPECT_EQ(f.sgSom->rowCount(), 0);
    EXPECT_FALSE(f.Button2->isEnabled());
    f.Button1->click();
    EXPECT_EQ(Lista(f), "1:13:10:Bai*");
    f.rbAmb->click();
    f.eCodVen->EditCodigo()->setText("2");
    f.Button1->click();
    EXPECT_EQ(Lista(f), "2:10:20:Pen* 2:11:20:Pen* 2:14:-1.5:Pen*");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovComVen2Teste, AvisoDoNovoCalculoNasPrimeirasVezes) {
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("movComVen2.MovComVen.2"), QStringLiteral("NovoRecurso"),
                 QStringLiteral("3"));
  Vendas();
  PeloMenu([&](tmovComVen2& f) {
    dialogos.EsperarModal("", [](QWidget&) { return int(mrOk); });
    f.Button1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    f.Button1->click();   // the fifth time: no notice
  });
}

TEST_F(MovComVen2Teste, SemArquivoOuDataInvalidaNaoCalcula) {
  Vendas();
  QFile::remove(pasta->Arquivo("ini/ComVen.cfg"));
  PeloMenu([&](tmovComVen2& f) {
    dialogos.EsperarMensagem("Faltou Configurar a Comissão", 1);
    f.Button1->click();
    Opcoes("ValPad=3");
    f.eDat->DatIni()->clear();
    f.eDat->DatFin()->clear();
    dialogos.EsperarMensagem("Data não é válida", 1);
    f.Button1->click();
    EXPECT_EQ(f.tComVen->RecordCount(), 0);
    EXPECT_FALSE(f.Button2->isEnabled());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Cash or term by the dates after the period's end: the receivable's due
// dates, the pre-dated cheques that paid it, or the instalment plan; a sale
// on account without receivable counts as cash and is reported.
TEST_F(MovComVen2Teste, AVistaOuAPrazoPelosVencimentos) {
  Opcoes("ForCal=1\r\nValIndVis=2\r\nValIndPra=4");
  for (int v = 20; v <= 25; ++v) Venda(v, 2, "100", v == 22 || v == 25 ? QString() : QStringLiteral("conrec = 1"));
  Preparar("insert into receber (cod, codped, codcli) values (1, 20, 1), (2, 21, 1), (4, 24, 1);"
           "insert into parrec (cod, codrec, datven, pag, codforpag) values "
           "(1, 1, '2026-05-31', 0, null), (2, 1, '2026-06-01', 0, null), "
           "(3, 2, '2026-05-20', 1, 1), (4, 4, '2026-05-31', 1, 1);"
           "insert into chrec (cod, datpre, vlr) values (1, '2026-06-15', 100), (2, '2026-05-31', 100);"
           "insert into chxrec (codparrec, codchrec) values (3, 1), (4, 2);"
           "insert into parped (codped, dat) values (22, '2026-06-30'), (25, '2026-05-31')");
  PeloMenu([&](tmovComVen2& f) {
    dialogos.EsperarMensagem("Não foi possível localizar Contas|dos Pedidos nºs 23", 1);
    f.Button1->click();
    QStringList r;
    for (int i = 1; i <= f.tComVen->RecordCount(); ++i) {
      f.tComVen->SetRecNo(i);
      r << f.tComVen->FieldByName("CodPedSai")->AsString() + u':' + f.tComVen->FieldByName("VisPra")->AsString() + u':' +
               f.tComVen->FieldByName("ValCom")->AsCurrency().TextoSimples();
    }
    EXPECT_EQ(r.join(u' '), "20:Prazo:4 21:Prazo:4 22:Prazo:4 23:Vista:2 24:Vista:2 25:Vista:2");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// By received instalment: the paid instalments of the period, for the
// sale's seller and each auxiliary seller at their percentage, zero
// included; a share settled by either commission form is not pending.
TEST_F(MovComVen2Teste, PorParcelaRecebidaListaCadaVendedor) {
  Opcoes("BasRec=1");
  Venda(30, 1, "300", "porcom = 5");
  Venda(31, 2, "100", "porcom = 0");
  Preparar("insert into venven (cod, codpedsai, codven, porcom) values (110, 30, 2, 2);"
           "insert into receber (cod, codped, codcli) values (7, 30, 1), (8, 31, 1);"
           "insert into parrec (cod, codrec, numpar, datven, datpag, pag, vlrpag) values "
           "(70, 7, '1/2', '2026-05-10', '2026-05-12', 1, 150), (71, 7, '2/2', '2026-06-10', null, 0, 150), "
           "(72, 8, '1/1', '2026-05-10', '2026-05-11', 1, 100), (73, 7, '1/2', '2026-04-10', '2026-04-12', 1, 150);"
           "insert into comparrec (codven, codparrec, codcom) values (1, 73, 0)");
  PeloMenu([&](tmovComVen2& f) {
    f.Button1->click();
    EXPECT_EQ(f.lTipMov->text(), "Dados do Receber");
    EXPECT_EQ(Lista(f), "1:30:7.5:Pen* 2:30:3:Pen* 2:31:0:Pen*");
    ASSERT_TRUE(f.tComVen->Locate("CodVenVen", 110));
    EXPECT_EQ(f.tComVen->FieldByName("CodParRec")->AsInteger(), 70);
    EXPECT_EQ(f.tComVen->FieldByName("NumPar")->AsString(), "1/2");
    EXPECT_EQ(f.tComVen->FieldByName("ValLiqPedSai")->AsCurrency().TextoSimples(), "150");
    EXPECT_EQ(Totais(f), "001|Ana|150,00|7,50 / 002|Beto|250,00|3,00 / Total||400,00|10,50");
  });
  // The receipt form settled Ana's share of instalment 70; another
  // auxiliary seller's mark leaves Beto's share pending.
  Preparar("insert into comparrec (codven, codparrec, codcom) values (1, 70, 5);"
           "insert into comvenparrec (codven, codparrec, codcom) values (9, 70, 6)");
  PeloMenu([&](tmovComVen2& f) {
    f.Button1->click();
    EXPECT_EQ(Lista(f), "2:30:3:Pen* 2:31:0:Pen*");
    f.rbPag->click();
    f.Button1->click();
    EXPECT_EQ(Lista(f), "1:30:7.5:Bai*");
  });
}

TEST_F(MovComVen2Teste, ConfigurarComEsemODireito) {
  QFile::remove(pasta->Arquivo("ini/ComVen.cfg"));
  PeloMenu([&](tmovComVen2& f) {
    dialogos.EsperarMensagem("Não pode configurar", 1);
    f.Button3->click();
    // The keys were written all the same, and Apply ran on them.
    const TPerfil ini(pasta->Arquivo("ini/ComVen.cfg"));
    EXPECT_EQ(ini.ReadString("Descricoes", "NaoGerPag"), "Não Gerar Pagar|Baixa as comissões sem gerar contas a pagar|b");
    EXPECT_EQ(f.lTipMov->text(), "Dados da Venda");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    MudarDireito("MovComVen.configurar", 1);
    QString secao;
    dialogos.EsperarModal("tgetCon", [&](QWidget& w) {
      secao = static_cast<tgetCon&>(w).section;
      return int(mrOk);
    });
    f.Button3->click();
    EXPECT_EQ(secao, "parametros");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovComVen2Teste, SemDireitoAoFormularioOuAoCusto) {
  Vendas();
  MudarDireito("VisValCus", 0);
  PeloMenu([&](tmovComVen2& f) {
    EXPECT_FALSE(f.cbImpCus->isEnabled());
    EXPECT_FALSE(f.cbImpCus->isChecked());
    EXPECT_FALSE(f.tComVen->FieldByName("ValCusPed")->Visible);
    EXPECT_TRUE(f.sgSom->isColumnHidden(4));
  });
  MudarDireito("MovComVen", 0);
  dialogos.EsperarMensagem("", 1);
  AbrirPeloMenuPrincipal(kMenuComissaoVendedor, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
