// test-label: db
// The bank statement summary opened from the menu: the accounts of the cash
// flow less their open issued cheques, the company filter on the accounts,
// and the payables of the period day by day with the balance left after
// each, against the golden text.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "finance/treasury/demonstrativo/rdemban.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/relogio.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class DemonstrativoBancario : public RelatoriosTesouraria {
protected:
  DemonstrativoBancario() { UsarCabecalho("Loja Central Ltda", "NORVEL", QDateTime(QDate(2026, 3, 9), QTime(17, 30))); }
  void SetUp() override {
    RelatoriosTesouraria::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivo(QStringLiteral("RelFluCai.ini"));
    Preparar(
        "insert into banco (cod, ban) values (1, 'Banco Azul'), (2, 'Banco Verde');"
        "insert into categori (cod, cat) values (1, 'Loja'), (2, 'Filial');"
        "insert into cc (cod, codban, cc, sal, entflucai, codcat, ativo) values "
        "(1, 1, '1234-5', 1000, 1, 1, 1), (2, 2, '777-0', 500, 0, 1, 1), (3, 2, '888-1', 300, 1, 1, 0), "
        "(4, 2, '999-2', 200, 1, 2, null);"
        "insert into chemi (codcc, ch, vlr, con) values (1, '1', 150, 0), (1, '2', 99, 1), (4, '3', 20, 0);"
        "insert into forneced (cod, fan) values (1, 'Energia Sul'), (2, 'Aluguéis Centro Comercial Norte');"
        "insert into pagar (cod, codfor) values (10, 1), (11, 2);"
        "insert into parpag (cod, codpag, numpar, vlrpag, datven, pag) values "
        "(101, 10, '1', 230.50, '2026-03-10', 0), (102, 11, '2', 400, '2026-03-10', 0), "
        "(103, 11, '3', 900, '2026-03-12', 0), (104, 10, '2', 50, '2026-03-11', 1), "
        "(105, 10, '3', 70, '2026-03-13', 0)");
  }
  QByteArray Consultar(const QString& categoria) {
    auto* f = AbrirPeloMenu<TRelDemBan>("Re&latórios", "Demonstrativo Bancário");
    if (!f) {
      ADD_FAILURE() << "o formulário não abriu";
      return {};
    }
    f->eIniPag->setText("10/03/2026");
    f->eFimPag->setText("12/03/2026");
    f->eCodCat->setText(categoria);
    const QByteArray texto = Imprimir([f] { f->bConsultar->click(); });
    f->close();
    return texto;
  }
};

// Accounts 1 (less its open cheque) and 4 (no category): 850 + 180; the
// deleted account and the one outside the cash flow are left out; the 11th
// has only a paid instalment and prints nothing; the balance goes negative.
TEST_F(DemonstrativoBancario, ContasEParcelasComoODourado) {
  CompararComDourado(Consultar(QString()), "finance/treasury/tests/dados/demonstrativo_bancario.txt");
}

// The company narrows the accounts only: every instalment is still listed.
TEST_F(DemonstrativoBancario, CategoriaSoFiltraContas) {
  const QByteArray texto = Consultar("2");
  EXPECT_TRUE(texto.contains("Categoria: 2 - Filial"));
  EXPECT_FALSE(texto.contains("1234-5"));
  EXPECT_TRUE(texto.contains("999-2"));
  EXPECT_TRUE(texto.contains("Energia Sul"));
  // The supplier's name cut to 20 characters.
  EXPECT_TRUE(texto.contains("Centro Come "));
  EXPECT_FALSE(texto.contains("Centro Comer"));
}
}  // namespace
