// test-label: gui
// "Inserir Cheques Recebidos" opened, as the received-cheques register
// opens it, on that register's ChRec table and filter category: a series
// of cheques of one account typed quickly, a duplicate refused, the value
// rewritten on leaving, the dates and the category stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "business/tests/banco_financeiro.h"
#include "finance/collection/movcherec.h"
#include "finance/collection/registro_cobranca.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

const char* const kChequesMovCheRecTeste =
    "select string_agg(concat_ws('|', codban, trim(age), trim(numcon), trim(ch), vlr::numeric(12,2), rtrim(emi), "
    "to_char(datemi, 'DD/MM/YYYY'), to_char(datpre, 'DD/MM/YYYY'), to_char(datlan, 'DD/MM/YYYY'), rtrim(his), codcat, con), "
    "',' order by cod) from chrec";

class MovCheRecTeste : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCobranca();
    Preparar("insert into banco (cod, ban) values (1, 'Banco do Brasil');"
             "insert into categori (cod, cat) values (3, 'Loja Centro'), (4, 'Loja Norte')");
    cheques = std::make_unique<Tabela>();
    cheques->setObjectName(QStringLiteral("p"));
    cheques->SetTableName(QStringLiteral("ChRec"));
    cheques->Open();
    cheques->SetIndexFieldNames(QStringLiteral("DatLan"));
    // The register shows the value and the situation read-only.
    cheques->FieldByName("vlr")->ReadOnly = true;
    cheques->FieldByName("Con")->ReadOnly = true;
  }
  void TearDown() override {
    cheques.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BancoFinanceiro::TearDown();
  }
  // Opens the dialog as the register does and runs acao while it is shown.
  void NoDialogo(const QString& categoria, std::function<void(tMovCheRec&)> acao) {
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tMovCheRec")));
    ASSERT_NE(f, nullptr);
    auto& d = dynamic_cast<tMovCheRec&>(*f);
    d.pCheRec = cheques.get();
    d.setProperty("CodCatFiltro", categoria);
    dialogos.EsperarModal("MovCheRec", [acao](QWidget& w) {
      QApplication::setActiveWindow(&w);
      QCoreApplication::processEvents();
      acao(dynamic_cast<tMovCheRec&>(w));
      return int(mrCancel);
    });
    d.ShowModal();
  }
  static void Digitar(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
  }
  // Bank 1, agency 10, account 555, cheque 000123 of "Maria" for 1.234,5.
  static void PrimeiroCheque(tMovCheRec& d) {
    Digitar(d.eCodBan, "1");
    Digitar(d.eAGe, "10");
    Digitar(d.eCon, "555");
    Digitar(d.eChe, "000123");
    Digitar(d.eEmi, "Maria");
    Digitar(d.eVal, "1.234,5");
    d.eHis->setFocus();   // the value is left
  }

  std::unique_ptr<Tabela> cheques;
  DialogosRoteiro dialogos;
};

TEST_F(MovCheRecTeste, SerieDeChequesComOProximoNumeroProposto) {
  NoDialogo(QStringLiteral("3"), [](tMovCheRec& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Inserir Cheques Recebidos"));
    for (QLineEdit* e : {d.eDatEmi, d.eDatPre, d.eDatLan}) EXPECT_EQ(e->text(), QStringLiteral("10/06/2026"));
    EXPECT_EQ(d.eCodCat->text(), QStringLiteral("3"));
    EXPECT_EQ(d.eCat->text(), QStringLiteral("Loja Centro"));
    PrimeiroCheque(d);
    EXPECT_EQ(d.eBan->text(), QStringLiteral("Banco do Brasil"));
    EXPECT_EQ(d.eVal->text(), QStringLiteral("1234,50"));
    // The issue date carries the good-for date with it.
    d.eDatEmi->setText(QStringLiteral("05/06/2026"));
    EXPECT_EQ(d.eDatPre->text(), QStringLiteral("05/06/2026"));
    d.eDatPre->setText(QStringLiteral("20/06/2026"));
    d.eHis->setText(QStringLiteral("Venda balcão número 77"));
    d.bCon->click();
    EXPECT_EQ(d.eChe->text(), QStringLiteral("000124"));
    EXPECT_EQ(QApplication::focusWidget(), d.eEmi);
    d.bCon->click();
    EXPECT_EQ(d.eChe->text(), QStringLiteral("000125"));
  });
  EXPECT_EQ(Texto(kChequesMovCheRecTeste),
            QStringLiteral("1|10|555|000123|1234.50|Maria|05/06/2026|20/06/2026|10/06/2026|Venda balcão nú|3|0,"
                           "1|10|555|000124|1234.50|Maria|05/06/2026|20/06/2026|10/06/2026|Venda balcão nú|3|0"));
  // The register's order and read-only fields are given back.
  EXPECT_EQ(cheques->IndexFieldNames(), QStringLiteral("DatLan"));
  EXPECT_TRUE(cheques->FieldByName("vlr")->ReadOnly);
  EXPECT_TRUE(cheques->FieldByName("Con")->ReadOnly);
}

TEST_F(MovCheRecTeste, ChequeRepetidoRecusadoETabelaIntacta) {
  Preparar("insert into chrec (codban, age, numcon, ch, vlr, emi, con) values (1, '10', '555', '000123', 50, 'João', 0)");
  const QString antes = Texto(kChequesMovCheRecTeste);
  NoDialogo(QString(), [this](tMovCheRec& d) {
    PrimeiroCheque(d);
    dialogos.EsperarMensagem(QStringLiteral("Cheque já existe"), 1);
    d.bCon->click();
    EXPECT_EQ(d.eChe->text(), QStringLiteral("000123"));
  });
  EXPECT_EQ(Texto(kChequesMovCheRecTeste), antes);
}

TEST_F(MovCheRecTeste, CategoriaDigitadaEDataInvalidaRecusada) {
  NoDialogo(QStringLiteral("3"), [this](tMovCheRec& d) {
    PrimeiroCheque(d);
    Digitar(d.eCodCat, "4");
    EXPECT_EQ(d.eCat->text(), QStringLiteral("Loja Norte"));
    d.eDatLan->setText(QStringLiteral("31/02/2026"));
    dialogos.EsperarMensagem(QStringLiteral("Verifique os dados"), 1);
    d.bCon->click();
    d.eDatLan->setText(QStringLiteral("10/06/2026"));
    d.bCon->click();
  });
  EXPECT_EQ(Texto("select string_agg(trim(ch) || ':' || codcat, ',') from chrec"), QStringLiteral("000123:4"));
}

TEST_F(MovCheRecTeste, EscFechaODialogo) {
  NoDialogo(QString(), [](tMovCheRec& d) {
    d.eEmi->setFocus();
    QTest::keyClick(d.eEmi, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
}

}  // namespace
