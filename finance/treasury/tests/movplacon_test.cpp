// test-label: gui
// The split of a movement over the chart of accounts: the insertion checks,
// the confirmation that writes the rows at once and the cancel that writes
// nothing, the three project modes, the tree, and the receivables register
// opening it from its menu.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "finance/receivables/tests/cadrec_pelo_menu.h"
#include "finance/treasury/movplacon.h"
#include "business/plano_contas.h"
#include "finance/treasury/registro.h"
#include "finance/treasury/tests/banco_conciliacao.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "testsupport/outra_estacao.h"

namespace {

// Receitas 1 (C) with 1.1.01 Vendas and 1.1.02 Serviços, Despesas 2 (D) with
// 2.1.01 Aluguel (blocked 2.1.02), Outros 3 (no nature) with 3.1.01; cost centres
// 1 Loja and 2 Fábrica (blocked 3 Depósito).
const char* const kPlanoTeste =
    "insert into placon (cod, codseq, placon, codplacon, credeb, blo) values "
    "(1, '1', 'Receitas', 0, 'C', 0), (2, '1.1.01', 'Vendas', 1, null, 0), (3, '1.1.02', 'Serviços', 1, null, 0),"
    "(4, '2', 'Despesas', 0, 'D', 0), (5, '2.1.01', 'Aluguel', 4, null, 0), (6, '2.1.02', 'Antigo', 4, null, 1),"
    "(7, '3', 'Outros', 0, null, 0), (8, '3.1.01', 'Diversos', 7, null, 0);"
    "insert into cencus (cod, cencus, blo) values (1, 'Loja', 0), (2, 'Fábrica', 0), (3, 'Depósito', 1)";

QString ArvoreTexto(QTreeWidgetItem* item, int nivel) {
  QString s = QString(nivel * 2, u' ') + item->text(0) + u'\n';
  for (int i = 0; i < item->childCount(); ++i) s += ArvoreTexto(item->child(i), nivel + 1);
  return s;
}

QString ArvoreTexto(QTreeWidget& t) {
  QString s;
  for (int i = 0; i < t.topLevelItemCount(); ++i) s += ArvoreTexto(t.topLevelItem(i), 0);
  return s;
}

TEST(RateioPlanoRegras, NaturezaPorTipoDeMovimento) {
  const struct {
    int tipo;
    const char* natureza;
    bool cabe;
  } casos[] = {{2, "D", true}, {2, "C", false}, {2, "", true}, {3, "D", false}, {3, "C", true},
               {3, "", true},  {4, "D", true},  {4, "C", false}, {4, "", true}};
  for (const auto& c : casos)
    EXPECT_EQ(NaturezaCabeNoMovimento(c.tipo, QLatin1String(c.natureza)), c.cabe) << c.tipo << c.natureza;
  EXPECT_EQ(RaizCodigoPlano(QStringLiteral("2.01.003")), QStringLiteral("2"));
  EXPECT_EQ(RaizCodigoPlano(QStringLiteral("2")), QStringLiteral("2"));
}

TEST(RateioPlanoRegras, RepetidoComparaContaCentroEVenda) {
  const QList<LinhaRateio> linhas{{5, QStringLiteral("1"), QStringLiteral("77"), 0, Decimal(10), {}}};
  EXPECT_TRUE(RateioRepetido(linhas, {5, QStringLiteral("1"), QStringLiteral("77"), 0, Decimal(), {}}));
  EXPECT_FALSE(RateioRepetido(linhas, {5, QStringLiteral("2"), QStringLiteral("77"), 0, Decimal(), {}}));
  EXPECT_FALSE(RateioRepetido(linhas, {5, QStringLiteral("1"), QString(), 0, Decimal(), {}}));
  EXPECT_EQ(SomarRateio({{1, {}, {}, 0, Decimal::DeBruto(33333), {}}, {2, {}, {}, 0, Decimal::DeBruto(66667), {}}}),
            Decimal(10));
}

TEST(RateioPlanoRegras, ArvorePorCentroDeCustoEContaPai) {
  const QMap<int, ContaPlano> contas{{4, {QStringLiteral("2"), QStringLiteral("Despesas"), 0}},
                                     {5, {QStringLiteral("2.1.01"), QStringLiteral("Aluguel"), 4}},
                                     {9, {QStringLiteral("2.1.03"), QStringLiteral("Luz"), 4}},
                                     {7, {QStringLiteral("3"), QStringLiteral("Outros"), 0}}};
  QTreeWidget arvore;
  PreencherArvore(&arvore,
                  {{5, QStringLiteral("1"), {}, 0, Decimal(1), QStringLiteral("Loja")},
                   {9, QStringLiteral("1"), {}, 0, Decimal(1), QStringLiteral("Loja")},
                   {5, QStringLiteral("2"), {}, 0, Decimal(1), QStringLiteral("Fábrica")},
                   {7, {}, {}, 0, Decimal(1), {}},
                   {5, {}, QStringLiteral("12"), 0, Decimal(1), {}}},
                  contas);
  EXPECT_EQ(ArvoreTexto(arvore), QStringLiteral("Loja\n"
                                                "  2  Despesas\n"
                                                "    2.1.01  Aluguel\n"
                                                "    2.1.03  Luz\n"
                                                "Fábrica\n"
                                                "  2  Despesas\n"
                                                "    2.1.01  Aluguel\n"
                                                "3  Outros\n"
                                                "2  Despesas\n"
                                                "  2.1.01  Aluguel\n"));
  EXPECT_TRUE(arvore.topLevelItem(0)->child(0)->isExpanded());
}

class MovPlaConTeste : public BancoConciliacao {
protected:
  void SetUp() override {
    BancoConciliacao::SetUp();
    if (HasFatalFailure()) return;
    Preparar(kPlanoTeste);
    Preparar("insert into pagar (cod, datemi) values (40, '2026-06-01');"
             "insert into movplaco (codmov, tipmov, codplacon, codcencus, val, dat) values (40, 2, 5, 1, 100, '2026-06-01')");
  }
  // Opens the dialog as a register does and runs acao while it is shown;
  // the result acao gives closes it (a cancel when it does not confirm).
  void NoDialogo(int tipo, int codigo, Decimal valor, std::function<void(TMovPlaCon&)> acao) {
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TMovPlaCon")));
    ASSERT_NE(f, nullptr);
    f->setProperty("CodMov", codigo);
    f->setProperty("TipMov", tipo);
    f->setProperty("DatMov", QDate(2026, 6, 1));
    f->setProperty("ValMov", QVariant::fromValue(valor));
    dialogos.EsperarModal("MovPlaCon", [acao](QWidget& w) {
      auto& d = dynamic_cast<TMovPlaCon&>(w);
      acao(d);
      return d.ModalResult() == mrOk ? int(mrOk) : int(mrCancel);
    });
    resultado = f->ShowModal();
  }
  static void Inserir(TMovPlaCon& d, const QString& conta, const QString& centro, const QString& valor,
                      const QString& venda = {}) {
    d.eCodPlaCon->setText(conta);
    d.eCodCenCus->setText(centro);
    d.eCodPedSai->setText(venda);
    d.eVal->setText(valor);
    d.bInsClick();
  }
  QString Rateio(int tipo, int codigo) {
    return Texto(QStringLiteral("select string_agg(concat_ws('|', codplacon, coalesce(codcencus::text, '-'), "
                                "coalesce(codpedsai::text, '-'), coalesce(codetapro::text, '-'), val::numeric(12,4), "
                                "to_char(dat, 'DD/MM/YYYY')), ',' order by cod) from movplaco "
                                "where tipmov = %1 and codmov = %2")
                     .arg(tipo)
                     .arg(codigo));
  }
  int resultado = 0;
};

TEST_F(MovPlaConTeste, CancelarDepoisDeInserirEExcluirDeixaAsLinhas) {
  const QString antes = Rateio(2, 40);
  NoDialogo(2, 40, Decimal(100), [](TMovPlaCon& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Movimentar Plano de Contas"));
    EXPECT_EQ(d.eVal->text(), QStringLiteral("100,0000"));
    EXPECT_EQ(ArvoreTexto(*d.tv), QStringLiteral("Loja\n  2  Despesas\n    2.1.01  Aluguel\n"));
    Inserir(d, "3.1.01", "2", "40");
    EXPECT_EQ(d.eVal->text(), QStringLiteral("-40,0000"));
    EXPECT_EQ(d.eValTot->text(), QStringLiteral("    140,00"));
    d.tMovPlaCon->First();
    d.bExcClick();
    EXPECT_EQ(d.eValFal->text(), QStringLiteral("     60,00"));
  });
  EXPECT_EQ(resultado, int(mrCancel));
  EXPECT_EQ(Rateio(2, 40), antes);
}

TEST_F(MovPlaConTeste, ConfirmaSoComTotalIgualAQuatroCasas) {
  NoDialogo(2, 41, Decimal::DeBruto(1000001), [this](TMovPlaCon& d) {
    Inserir(d, "2.1.01", "1", "60");
    Inserir(d, "3.1.01", "", "40");
    dialogos.EsperarMensagem(QStringLiteral("Valor dos Planos diferente do valor da conta"), 1);
    d.bConClick();
    EXPECT_EQ(d.ModalResult(), int(mrNone));
    Inserir(d, "2.1.01", "2", "0,0001", "55");
    d.bConClick();
  });
  EXPECT_EQ(resultado, int(mrOk));
  EXPECT_EQ(Rateio(2, 41), QStringLiteral("5|1|-|-|60.0000|01/06/2026,8|-|-|-|40.0000|01/06/2026,"
                                          "5|2|55|-|0.0001|01/06/2026"));
}

// The split of payable 42 (60,00 + 40,00) is typed for 100,00 while another
// workstation pays its first instalment with 5,00 of interest: the
// confirmation waits for that payment, is refused with the form's words
// and the split stays as it was.
TEST_F(MovPlaConTeste, ContaAlteradaNaOutraEstacaoRecusaORateio) {
  Preparar("insert into pagar (cod, datemi) values (42, '2026-06-01');"
           "insert into parpag (cod, codpag, vlrpag, vlrdif, pag) values (421, 42, 60, 0, 0), (422, 42, 40, 0, 0)");
  NoDialogo(2, 42, Decimal(100), [this](TMovPlaCon& d) {
    Inserir(d, "2.1.01", "1", "100");
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->StartTransaction();
    outra->ExecSQL("update parpag set pag = 1, vlrdif = 5 where cod = 421");
    dialogos.EsperarMensagem(QStringLiteral("A conta foi alterada em outra estação"), 1);
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { d.bConClick(); }));
    EXPECT_EQ(d.ModalResult(), int(mrNone));
  });
  EXPECT_EQ(resultado, int(mrCancel));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Rateio(2, 42), QString());
}

TEST_F(MovPlaConTeste, SemLinhasConfirmaEApaga) {
  NoDialogo(2, 40, Decimal(100), [](TMovPlaCon& d) {
    d.tMovPlaCon->First();
    d.bExcClick();
    d.eCodPlaCon->setFocus();
    QTest::keyClick(d.eCodPlaCon, Qt::Key_Return);   // Enter in the empty account box
  });
  EXPECT_EQ(resultado, int(mrOk));
  EXPECT_EQ(Rateio(2, 40), QString());
}

TEST_F(MovPlaConTeste, RecusasDeInsercao) {
  const struct {
    const char* conta;
    const char* centro;
    const char* venda;
    const char* mensagem;
  } casos[] = {
      {"9.9.99", "", "", "Selecione Plano de Contas"},
      {"2.1.01", "8", "", "Selecione um Centro de Custo válido"},
      {"2.1.02", "", "", "Plano de Contas Bloqueado"},
      {"2.1.01", "3", "", "Centro de Custos Bloqueado"},
      {"2.1.01", "1", "", "Esse Plano de Contas e Centro de Custo já existem nesta conta."},
      {"2.1.01", "1", "12a", "Número da venda inválido"},
      {"1.1.01", "", "", "Esse Plano de Contas não corresponde à operação."},
  };
  NoDialogo(2, 40, Decimal(100), [&](TMovPlaCon& d) {
    for (const auto& c : casos) {
      dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
      Inserir(d, QString::fromUtf8(c.conta), QLatin1String(c.centro), QStringLiteral("1"), QLatin1String(c.venda));
    }
    EXPECT_EQ(d.tMovPlaCon->RecordCount(), 1);
  });
  EXPECT_EQ(Rateio(2, 40), QStringLiteral("5|1|-|-|100.0000|01/06/2026"));
}

TEST_F(MovPlaConTeste, DireitoDoPlanoSoParaContasAPagar) {
  Preparar("insert into usuplacon (codusu, codplacon, lib) values (1, 8, 0)");
  for (const int tipo : {2, 3}) {
    NoDialogo(tipo, 50, Decimal(10), [&](TMovPlaCon& d) {
      if (tipo == 2) dialogos.EsperarMensagem(QStringLiteral("Plano de contas não permitido"), 1);
      Inserir(d, "3.1.01", "", "10");
      d.bConClick();
    });
  }
  EXPECT_EQ(Rateio(2, 50), QString());
  EXPECT_EQ(Rateio(3, 50), QStringLiteral("8|-|-|-|10.0000|01/06/2026"));
}

TEST_F(MovPlaConTeste, SemCentrosDeCustoOPainelSome) {
  Preparar("delete from movplaco; delete from cencus");
  NoDialogo(3, 60, Decimal(5), [](TMovPlaCon& d) {
    EXPECT_TRUE(d.pCenCus->isHidden());
    Inserir(d, "1.1.01", "", "5");
    d.bConClick();
  });
  EXPECT_EQ(Rateio(3, 60), QStringLiteral("2|-|-|-|5.0000|01/06/2026"));
}

TEST_F(MovPlaConTeste, ModosDeProjeto) {
  // Only the stages table: every stage by its own name.
  Preparar("insert into etapro (cod, etapro) values (4, 'Fundação'), (5, 'Estrutura')");
  NoDialogo(4, 70, Decimal(8), [](TMovPlaCon& d) {
    EXPECT_TRUE(d.vExiEtaPro);
    EXPECT_TRUE(d.lPro->isHidden());
    EXPECT_EQ(d.eEtaPro->count(), 2);
    d.eEtaPro->setCurrentIndex(1);
    Inserir(d, "2.1.01", "", "8");
    d.bConClick();
  });
  EXPECT_EQ(Rateio(4, 70), QStringLiteral("5|-|-|5|8.0000|01/06/2026"));
  // With projects: the stages of the projects of the typed cost centre.
  Preparar("create table projeto (cod integer, nompro varchar(40), codcencus integer);"
           "create table etapa (cod integer, eta varchar(40));"
           "insert into projeto values (1, 'Galpão Norte', 2);"
           "insert into etapa values (1, 'Alvenaria'), (2, 'Telhado');"
           "update etapro set codpro = 1, codeta = 2 where cod = 5");
  NoDialogo(4, 71, Decimal(8), [](TMovPlaCon& d) {
    EXPECT_FALSE(d.vExiEtaPro);
    d.eCodCenCus->setText(QStringLiteral("2"));
    EXPECT_EQ(d.lPro->text(), QStringLiteral("Galpão Norte"));
    ASSERT_EQ(d.eEtaPro->count(), 1);
    EXPECT_EQ(d.eEtaPro->currentText(), QStringLiteral("Telhado"));
    Inserir(d, "2.1.01", "2", "8");
    d.eCodCenCus->setText(QStringLiteral("1"));
    EXPECT_EQ(d.lPro->text(), QStringLiteral("Não vinculado a projeto."));
    d.bConClick();
  });
  EXPECT_EQ(Rateio(4, 71), QStringLiteral("5|2|-|5|8.0000|01/06/2026"));
  // Neither table: no project nor stage asked for.
  Preparar("drop table projeto; drop table etapa; drop table etapro");
  NoDialogo(4, 72, Decimal(8), [](TMovPlaCon& d) { EXPECT_TRUE(d.pPro->isHidden()); });
}

class MovPlaConPeloCadRec : public CadRecPeloMenu {
protected:
  void SetUp() override {
    CadRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosTesouraria();
    Preparar(kPlanoTeste);
    Preparar("delete from movplaco where tipmov = 3");
  }
};

TEST_F(MovPlaConPeloCadRec, PlanoDeContasDoMenuDoCadastroDeReceitas) {
  PeloMenu([this](TcadRec& f) {
    ASSERT_TRUE(f.PlanodeContas1->isVisible());
    dialogos.EsperarModal("MovPlaCon", [](QWidget& w) {
      auto& d = dynamic_cast<TMovPlaCon&>(w);
      EXPECT_EQ(d.eVal->text(), QStringLiteral("330,5000"));
      d.eCodPlaCon->setText(QStringLiteral("1.1.01"));
      d.eCodCenCus->setText(QStringLiteral("1"));
      d.eVal->setText(QStringLiteral("300"));
      d.bInsClick();
      d.eCodPlaCon->setText(QStringLiteral("1.1.02"));
      d.bInsClick();
      d.bConClick();
      return d.ModalResult();
    });
    f.PlanodeContas1->trigger();
  });
  Abrir();
  EXPECT_EQ(Texto("select string_agg(concat_ws('|', codplacon, codcencus, val::numeric(12,2)), ',' order by cod) "
                  "from movplaco where tipmov = 3 and codmov = 10"),
            QStringLiteral("2|1|300.00,3|1|30.50"));
  EXPECT_EQ(Texto("select count(*) from movplaco where tipmov = 2 and codmov = 10"), QStringLiteral("1"));
}

}  // namespace
