// test-label: gui
// "Lançamentos em Conta Corrente" from the finance reports menu: the bank
// entries grouped by type name with their totals, the type selection typed
// or added with Enter, the account and the period, and the refusals.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "finance/treasury/reports/rlancc.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"

namespace {

class RelLanCcTeste : public RelatoriosTesouraria {
protected:
  void SetUp() override {
    RelatoriosTesouraria::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivo(QStringLiteral("RelLanCc.ini"));
    Preparar(QStringLiteral(
        "insert into banco (cod, ban) values (1, 'Banco do Brasil'), (2, 'Caixa Econômica');"
        "insert into categori (cod, cat) values (1, 'Matriz');"
        "insert into cc (cod, codban, cc, codcat, ativo) values (1, 1, '1234-5', 1, 1), (2, 2, '9876-0', 1, 1);"
        "insert into tipcc (cod, tipcc, debcre) values (1, 'Cheque', 'D'), (4, 'Depósito', 'C'), (5, 'Tarifa', 'D'),"
        "  (6, 'Tarifa', 'D'), (9, 'Rendimento', 'C');"
        "insert into lancc (cod, codcc, datlan, codtipcc, vlr, tem, doc) values "
        "  (1, 1, '2026-12-01', 4, 1500, 0, 'Dep 12'), (2, 1, '2026-12-02', 1, -320.4, 0, '000777'),"
        "  (3, 2, '2026-12-03', 5, -12.5, 0, null), (4, 1, '2026-12-04', 6, -7.25, 0, null),"
        "  (5, 2, '2026-12-10', 9, 3.1, 0, 'rendimento'), (6, null, '2026-12-05', 4, 999, 0, 'sem conta')"));
  }
  TRelLanCc* Abrir() {
    return AbrirPeloMenu<TRelLanCc>(QStringLiteral("Re&latórios"), QStringLiteral("Lançamentos em Conta Corrente"));
  }
  // The documents and values of the printed rows, in order.
  static QStringList Linhas(const QByteArray& texto) {
    QStringList linhas;
    for (const QString& l : QString::fromUtf8(texto).split(u'\n'))
      if (l.size() > 8 && l.at(2) == u'/' && l.at(5) == u'/') linhas << l.mid(42, 8).trimmed();
    return linhas;
  }
};

TEST_F(RelLanCcTeste, TodosPorNomeDoTipo) {
  TRelLanCc* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Relatório de Lançamentos em Conta Corrente"));
  EXPECT_EQ(f->eSel->toolTip(), QStringLiteral("Utilize \",\" para separar os códigos e \" ate \" para definir grupos. "
                                               "Ex.: 100 ate 200 , 203 , 204 , 205 , 300 ate 400"));
  CompararComDourado(Imprimir([&] { f->bPesquisar->click(); }), Dourado("rellancc_todos.txt"));
}

TEST_F(RelLanCcTeste, TiposContaEPeriodo) {
  struct Caso {
    const char* nome;
    QString selecionados, conta, inicio, fim;
    QStringList valores;
  };
  const Caso casos[] = {
      {"faixa e código", QStringLiteral("1,4ATE6"), {}, {}, {}, {"-320,40", "1500,00", "-12,50", "-7,25"}},
      // As the box's hint teaches: " ate " in small letters.
      {"faixa como a dica", QStringLiteral("1 , 4 ate 6"), {}, {}, {}, {"-320,40", "1500,00", "-12,50", "-7,25"}},
      {"vírgula inicial não filtra", QStringLiteral(",9"), {}, {}, {}, {"3,10"}},
      {"uma conta", {}, QStringLiteral("2"), {}, {}, {"3,10", "-12,50"}},
      {"período", {}, {}, QStringLiteral("02/12/2026"), QStringLiteral("04/12/2026"), {"-320,40", "-12,50", "-7,25"}},
      {"nada no período", {}, {}, QStringLiteral("01/01/2025"), QStringLiteral("31/01/2025"), {}},
  };
  TRelLanCc* f = Abrir();
  ASSERT_NE(f, nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    f->eSel->setText(c.selecionados);
    f->eCodCc->setText(c.conta);
    f->eDatIni->setText(c.inicio);
    f->eDatFin->setText(c.fim);
    EXPECT_EQ(Linhas(Imprimir([&] { f->bPesquisar->click(); })), c.valores);
  }
}

// Enter in the type code adds it to the selection, the name shown as typed.
TEST_F(RelLanCcTeste, EnterAcrescentaOTipo) {
  TRelLanCc* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->eCodTipCc->setText(QStringLiteral("9"));
  EXPECT_EQ(f->eTipCc->text(), QStringLiteral("Rendimento"));
  QTest::keyClick(f->eCodTipCc, Qt::Key_Return);
  f->eCodTipCc->setText(QStringLiteral("77"));
  EXPECT_EQ(f->eTipCc->text(), QStringLiteral("não encontrado"));
  f->eCodTipCc->setText(QStringLiteral("5"));
  QTest::keyClick(f->eCodTipCc, Qt::Key_Return);
  EXPECT_EQ(f->eSel->text(), QStringLiteral(",9,5"));
  EXPECT_TRUE(f->eCodTipCc->text().isEmpty());
  EXPECT_TRUE(f->eTipCc->text().isEmpty());
}

TEST_F(RelLanCcTeste, DataOuContaErradaRecusada) {
  struct Caso {
    QString inicio, fim, conta, mensagem;
  };
  const Caso casos[] = {
      {QStringLiteral("01/12/2026"), QString(), {}, QStringLiteral("Data inicial ou final incorreta")},
      {QStringLiteral("31/02/2026"), QStringLiteral("01/03/2026"), {}, QStringLiteral("Data inicial ou final incorreta")},
      {{}, {}, QStringLiteral("x"), QStringLiteral("Conta corrente inválida")},
  };
  TRelLanCc* f = Abrir();
  ASSERT_NE(f, nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem.toStdString());
    f->eDatIni->setText(c.inicio);
    f->eDatFin->setText(c.fim);
    f->eCodCc->setText(c.conta);
    dialogos.EsperarMensagem(c.mensagem, 1);
    f->bPesquisar->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  EXPECT_TRUE(gravadas.Trabalhos().empty());
}
}  // namespace
