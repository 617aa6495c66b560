// test-label: gui
// The income statement opened from the menu: the lines of accounts (each
// with its sub-accounts, made positive), the formulas over the values
// computed before them, the missing-position message, and the empty
// statement.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "finance/treasury/planocontas/rdemresexe.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/geral/edit_find.h"

namespace {

class DemonstrativoResultado : public RelatoriosTesouraria {
protected:
  DemonstrativoResultado() { UsarCabecalho("Loja Central Ltda", "NORVEL", QDateTime(QDate(2027, 1, 5), QTime(8, 0))); }
  void SetUp() override {
    RelatoriosTesouraria::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivo(QStringLiteral("relDemResExe.ini"));
    // Sales of 1 000.00 (on two accounts, one under the other) and
    // expenses of 400.00 in 2026; 50.00 of expenses in 2025.
    Preparar(
        "insert into demresexe (cod, demresexe, ord, cal) values (1, 'Receita Bruta', 1, null), "
        "(2, 'Despesas Operacionais', 2, null), (3, 'Resultado', 3, '1-2');"
        "insert into placon (cod, codseq, placon, codplacon, coddemresexe) values (1, '1', 'Vendas', null, 1), "
        "(2, '1.01', 'Balcão', 1, null), (3, '2', 'Serviços', null, 1), (4, '3', 'Despesas', null, 2);"
        "insert into cliente (cod, fan) values (1, 'Cliente Lua');"
        "insert into forneced (cod, fan) values (1, 'Papelaria Sol');"
        "insert into receber (cod, codcli, datemi) values (20, 1, '2026-03-06'), (21, 1, '2026-05-01');"
        "insert into parrec (cod, codrec, numpar, vlrpag) values (201, 20, '1', 700), (211, 21, '1', 300);"
        "insert into movplaco (codmov, tipmov, codplacon, val) values (20, 3, 2, 700), (21, 3, 3, 300);"
        "insert into pagar (cod, codfor, datemi) values (10, 1, '2026-04-05'), (11, 1, '2025-12-30');"
        "insert into parpag (cod, codpag, numpar, vlrpag) values (101, 10, '1', 400), (111, 11, '1', 50);"
        "insert into movplaco (codmov, tipmov, codplacon, val) values (10, 2, 4, 400), (11, 2, 4, 50)");
  }
  QByteArray Anual(const QString& ano) {
    auto* f = AbrirPeloMenu<TrelDemResExe>("Re&latórios", "DRE");
    if (!f) {
      ADD_FAILURE() << "o formulário não abriu";
      return {};
    }
    f->pcFiltro->setCurrentIndex(0);
    f->eAno->setText(ano);
    return Imprimir([f] { f->bPesquisar->click(); });
  }
};

TEST_F(DemonstrativoResultado, ContasEFormulaComoODourado) {
  const QByteArray texto = Anual("2026");
  CompararComDourado(texto, Dourado("demonstrativo_resultado.txt"));
  EXPECT_TRUE(texto.contains("Competencia 2026"));
}

TEST_F(DemonstrativoResultado, PorPeriodo) {
  auto* f = AbrirPeloMenu<TrelDemResExe>("Re&latórios", "DRE");
  ASSERT_NE(f, nullptr);
  f->pcFiltro->setCurrentIndex(1);
  f->ePer->DatIni()->setText("01/12/2025");
  f->ePer->DatFin()->setText("31/03/2026");
  const QByteArray texto = Imprimir([f] { f->bPesquisar->click(); });
  EXPECT_TRUE(texto.contains("Periodo: 01/12/2025 a 31/03/2026"));
  EXPECT_TRUE(texto.contains("Receita Bruta"));
  EXPECT_TRUE(texto.contains("700,00"));
  EXPECT_TRUE(texto.contains("50,00"));
  EXPECT_TRUE(texto.contains("650,00"));
}

struct CasoFormula {
  const char* nome;
  const char* formula;
  bool mensagem;
  const char* impresso;   // the result's line, or nothing
};

TEST_F(DemonstrativoResultado, Formulas) {
  const CasoFormula casos[] = {
      {"sem operador", "3", false, nullptr},
      {"comeca com operador", "-1+2", true, nullptr},
      {"soma", "1+2", false, "1.400,00"},
      {"posicao alem", "1-9", true, nullptr},
  };
  for (const CasoFormula& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("update demresexe set cal = $1 where cod = 3", {QString::fromLatin1(c.formula)});
    if (c.mensagem) dialogos.EsperarMensagem("Existe Modalidade nao vinculada ao Plano de contas", 1);
    const QByteArray texto = Anual("2026");
    EXPECT_EQ(texto.contains("\nResultado "), c.impresso != nullptr);
    if (c.impresso) {
      EXPECT_TRUE(texto.contains(c.impresso));
    }
  }
}

TEST_F(DemonstrativoResultado, SemLinhasSoCabecalhoEFechamento) {
  Exec("update placon set coddemresexe = null");
  Exec("delete from demresexe");
  const QByteArray texto = Anual("2026");
  EXPECT_TRUE(texto.contains("Modalidade"));
  EXPECT_TRUE(texto.contains(QByteArray(80, '-')));
  EXPECT_FALSE(texto.contains("Receita"));
}

}  // namespace
