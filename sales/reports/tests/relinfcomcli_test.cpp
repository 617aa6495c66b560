// test-label: db
// "Utilitários > Informação Comerc. Cliente": the customer is asked for as
// the window opens; the window then shows the purchases, the open
// instalments, the credit limit and the payment delays, and its buttons show
// the rows behind them.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "foundation/db/dataset.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "masterdata/parties/registro.h"
#include "sales/reports/relinfcomcli.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "shell/cadastro_pedido.h"
#include "testsupport/formulario_na_area.h"

namespace {

const QStringList kMenuInfCom = {"Utilitários", "Informação Comerc. Cliente"};

// Customer 30: purchases on days 0, 30 and 90 of 2026 (100, 300, 50); paid
// 100 ten days late, 300 two days late, 50 on its due date; open 80 due
// yesterday and 70 due today.  31: one purchase, one instalment paid a day
// late.  32: only purchases of 0 and less.  33: nothing.
class RelInfComCliTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    MudarDireito(QStringLiteral("RelInfComCli"), 1);
    Preparar(
        "insert into cliente (cod, fan, limcre) values (30, 'Casa Trinta', 1500), (31, 'Loja Um', 0), "
        "(32, 'Brinde Certo', 0), (33, 'Nova Loja', 200);"
        "insert into pedsai (cod, dat, codcli, valliq) values (401, '2026-01-01', 30, 100), "
        "(402, '2026-01-31', 30, 300), (403, '2026-04-01', 30, 50), (404, '2026-03-03', 31, 80), "
        "(405, '2026-03-04', 32, 0), (406, '2026-03-05', 32, -5);"
        "insert into itepedsa (codped, codmer, quaven, valven) values (401, 1, 1, 100), (402, 1, 3, 100);"
        "insert into receber (cod, codcli) values (40, 30), (41, 31);"
        "insert into parrec (codrec, numpar, datven, vlrpag, pag, datpag) values "
        "(40, 1, '2026-05-01', 100, 1, '2026-05-11'), (40, 2, '2026-05-10', 300, 1, '2026-05-12'), "
        "(40, 3, '2026-05-20', 50, 1, '2026-05-20'), (40, 4, '2026-06-15', 80, 0, null), "
        "(40, 5, '2026-06-16', 70, 0, null), (41, 1, '2026-05-01', 10, 1, '2026-05-02')");
  }

  // Opens the window from the menu; the lookup asked for on opening answers
  // with codigo; acao works on the window.
  void Abrir(const QString& codigo, const std::function<void(tRelInfComCli&)>& acao) {
    int pedidos = 0;
    const AuxiliaresCampo antes = InstalarAuxiliaresCampo({[&](QWidget* w) {
                                                             ++pedidos;
                                                             static_cast<QLineEdit*>(w)->setText(codigo);
                                                           },
                                                           {}});
    AbrirPeloMenuPrincipal(kMenuInfCom, [&](QMdiArea& area) {
      QCoreApplication::processEvents();
      tRelInfComCli* f = FormularioNaArea<tRelInfComCli>(area);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(pedidos, 1);
      acao(*f);
    });
    InstalarAuxiliaresCampo(antes);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }

  static QString Resumo(const tRelInfComCli& f) {
    return QStringList{f.lCodCli->text(),      f.lCli->text(),       f.eQuaVen->text(),       f.eDatPriCom->text(),
                       f.eValComRec->text(),   f.eDatValComRec->text(), f.eDatMaiVen->text(), f.eValMaiVen->text(),
                       f.eIntMedVen->text(),   f.eValMedVen->text(), f.lLimCre->text()}
        .join(u'|');
  }
  static QString Contas(const tRelInfComCli& f) {
    return QStringList{f.eValConVen->text(), f.eValConAVen->text(), f.eValTotCon->text(), f.lNumPagAtr->text(),
                       f.lNumPagDia->text(), f.lMedAtr->text()}
        .join(u'|');
  }
  // The grid's column titles and its number of rows.
  static QString Grade(const tRelInfComCli& f) {
    QStringList titulos;
    for (int c = 0; c < f.dgRes->model()->columnCount(); ++c)
      titulos << f.dgRes->model()->headerData(c, Qt::Horizontal).toString();
    return titulos.join(u',') + QStringLiteral(" / ") + QString::number(f.dgRes->model()->rowCount());
  }
};

TEST_F(RelInfComCliTeste, ResumoDoCliente) {
  struct Caso {
    const char* codigo;
    const char* resumo;
    const char* contas;
  };
  const Caso casos[] = {
      {"30", "30|Casa Trinta|3|01/01/2026|50,00|01/04/2026|31/01/2026|300,00|45,00 dias|150,00|1.500,00",
       "R$ 80,00|R$ 70,00|R$ 150,00|2|1|4,00 dias"},
      {"31", "31|Loja Um|1|03/03/2026|80,00|03/03/2026|03/03/2026|80,00|0,00 dias|80,00|0,00",
       "R$ 0,00|R$ 0,00|R$ 0,00|1|0|1,00 dias"},
      {"32", "32|Brinde Certo|2|04/03/2026|-5,00|05/03/2026||0,00|1,00 dias|-2,50|0,00",
       "R$ 0,00|R$ 0,00|R$ 0,00|0|0|0 dias"},
      {"33", "33|Nova Loja|0||0,00|||0,00|0 dias|0,00|200,00", "R$ 0,00|R$ 0,00|R$ 0,00|0|0|0 dias"},
  };
  for (const Caso& c : casos)
    Abrir(QString::fromLatin1(c.codigo), [&c](tRelInfComCli& f) {
      EXPECT_EQ(Resumo(f), QString::fromUtf8(c.resumo)) << c.codigo;
      EXPECT_EQ(Contas(f), QString::fromUtf8(c.contas)) << c.codigo;
      EXPECT_EQ(f.dgRes->model()->rowCount(), 0) << c.codigo;
    });
}

// A cancelled lookup leaves the buttons off; a code not in the register
// leaves every label as it was.
TEST_F(RelInfComCliTeste, SemClienteOuCodigoDesconhecido) {
  Abrir(QString(), [](tRelInfComCli& f) {
    for (QPushButton* b : {f.bComRea, f.bIteCom, f.bParNaoPag, f.bVerAtr, f.bCadCli}) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(f.eQuaVen->text(), QString());
  });
  Abrir(QStringLiteral("30"), [](tRelInfComCli& f) {
    const QString antes = Resumo(f) + Contas(f);
    f.eCodCli->setText(QStringLiteral("99"));
    EXPECT_EQ(Resumo(f) + Contas(f), antes);
    EXPECT_TRUE(f.bComRea->isEnabled());
  });
}

// A screen reader reads each value as a read-only box named by the caption
// beside it, the value its content: before a customer is chosen too.
TEST_F(RelInfComCliTeste, CaixasLidasPelaLegenda) {
  struct Caso {
    QLabel* tRelInfComCli::*caixa;
    const char* legenda;
    const char* valor;   // customer 30
  };
  const Caso casos[] = {
      {&tRelInfComCli::lCodCli, "Cliente:", "30"},
      {&tRelInfComCli::eDatMaiVen, "Maior Compra:", "31/01/2026"},
      {&tRelInfComCli::eValConVen, "Contas Vencidas:", "R$ 80,00"},
      {&tRelInfComCli::eValTotCon, "Total a Pagar:", "R$ 150,00"},
      {&tRelInfComCli::lNumPagAtr, "Pagou Atr. / Em Dia / Méd.:", "2"},
      {&tRelInfComCli::lLimCre, "Limite Crédito:", "1.500,00"},
  };
  for (const QString codigo : {QString(), QStringLiteral("30")})
    Abrir(codigo, [&](tRelInfComCli& f) {
      for (const Caso& c : casos) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(f.*c.caixa);
        ASSERT_NE(i, nullptr) << c.legenda;
        EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(c.legenda)) << c.legenda;
        EXPECT_EQ(i->role(), QAccessible::EditableText) << c.legenda;
        EXPECT_TRUE(i->state().readOnly) << c.legenda;
        const QString valor = codigo.isEmpty() ? QString() : QString::fromUtf8(c.valor);
        EXPECT_EQ(i->text(QAccessible::Value), valor) << c.legenda;
        ASSERT_NE(i->textInterface(), nullptr) << c.legenda;
        EXPECT_EQ(i->textInterface()->text(0, i->textInterface()->characterCount()), valor) << c.legenda;
      }
    });
}

// The four buttons fill the grid with their rows and titles.
TEST_F(RelInfComCliTeste, BotoesDaGrade) {
  Abrir(QStringLiteral("30"), [](tRelInfComCli& f) {
    struct Caso {
      QPushButton* botao;
      const char* grade;
    };
    const Caso casos[] = {
        {f.bComRea, "data,vlr líquido / 3"},
        {f.bIteCom, "mercadoria,codbarra,qtde vendida,vlr venda,data,codcliente / 3"},
        {f.bParNaoPag, "codrec,codcliente,vlr pago,vlr diferença,numpar,datven / 2"},
        {f.bVerAtr, "datven,vlr pago / 1"},
    };
    for (const Caso& c : casos) {
      c.botao->click();
      EXPECT_EQ(Grade(f), QString::fromUtf8(c.grade)) << c.botao->text().toStdString();
    }
  });
}

// "Cadastro do Cliente" asks the main window, whose tick opens the customer
// register on this customer.
TEST_F(RelInfComCliTeste, CadastroDoCliente) {
  if (!FormularioRegistrado(QStringLiteral("tcadCliGen"))) RegistrarFormulariosParceiros();
  Abrir(QStringLiteral("30"), [](tRelInfComCli& f) {
    f.bCadCli->click();
    EXPECT_EQ(Pg.gAbrirQuem, QStringLiteral("cliente"));
    EXPECT_EQ(Pg.gCampoProcurado, QStringLiteral("cod"));
    EXPECT_EQ(Pg.gValorProcurado, QStringLiteral("30"));
    EXPECT_FALSE(Pg.gTentouAbrir);
    auto* janela = qobject_cast<QMainWindow*>(f.window());
    ASSERT_NE(janela, nullptr);
    AbrirCadastroPedido(*janela);
    EXPECT_TRUE(Pg.gTentouAbrir);
    TForm* cadastro = nullptr;
    for (TForm* form : FormulariosDaAplicacao())
      if (QLatin1String(form->metaObject()->className()) == QLatin1String("tcadCliGen")) cadastro = form;
    ASSERT_NE(cadastro, nullptr);
    auto* p = cadastro->findChild<TDataSet*>(QStringLiteral("p"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->FieldByName(QStringLiteral("cod"))->AsInteger(), 30);
  });
  Pg.gAbrirQuem.clear();
}

// A fresh installation keeps the window from users without the right.
TEST_F(RelInfComCliTeste, DireitoDeAbrir) {
  MudarDireito(QStringLiteral("RelInfComCli"), 0);
  dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
  AbrirPeloMenuPrincipal(kMenuInfCom, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
