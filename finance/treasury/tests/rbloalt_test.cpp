// test-label: gui
// "Bloquetos Alterados" from the finance reports menu: the slip change log
// as the receivables write it, spread over its columns, with and without a
// period.
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

#include "finance/collection/alteracao_boleto.h"
#include "finance/treasury/reports/rbloalt.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"

namespace {

class RelBloAltTeste : public RelatoriosTesouraria {
protected:
  void SetUp() override {
    RelatoriosTesouraria::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivo(QStringLiteral("RelBloAlt.ini"));
    Alteracao("2026-12-02", "00000000200", TextoAlteracaoBoleto("1234", "Mercado Boa Vista", "40", "150,50",
                                                                 "10/12/2026", "cliente pediu prorrogação",
                                                                 QTime(14, 5, 9), "00000000201"));
    Alteracao("2026-12-01", "00000000100", TextoAlteracaoBoleto("7", "Padaria Estrela", "41", "37,75", "05/12/2026",
                                                                 "valor errado", QTime(9, 0, 0)));
    Alteracao("2026-12-05", "00000000100", TextoAlteracaoBoleto("7", "Padaria Estrela", "41", "37,75", "05/12/2026",
                                                                 "parcela excluída", QTime(16, 45, 30)));
    Alteracao("2026-11-20", "00000000050", QStringLiteral("Cliente.....: 9-Curto\r\nCód Receber.: 3"));
  }
  void Alteracao(const char* data, const char* boleto, const QString& nota) {
    Exec(QStringLiteral("insert into bloalt (datalt, numblo, obs) values ($1, $2, $3)"),
         {QString::fromLatin1(data), QString::fromLatin1(boleto), nota});
  }
  TRelBloAlt* Abrir() {
    return AbrirPeloMenu<TRelBloAlt>(QStringLiteral("Re&latórios"), QStringLiteral("Bloquetos Alterados"));
  }
};

TEST_F(RelBloAltTeste, SemPeriodoTodasPorBoleto) {
  TRelBloAlt* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Relatório de Bloquetos Alterados"));
  f->eDatRecFin->setText(QStringLiteral("01/01/2000"));   // ignored without a start
  CompararComDourado(Imprimir([&] { f->bPesquisar->click(); }), Dourado("relbloalt_todas.txt"));
}

TEST_F(RelBloAltTeste, PeriodoNoFiltroENasLinhas) {
  TRelBloAlt* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->eDatRecIni->setText(QStringLiteral("01/12/2026"));
  f->eDatRecFin->setText(QStringLiteral("02/12/2026"));
  CompararComDourado(Imprimir([&] { f->bPesquisar->click(); }), Dourado("relbloalt_periodo.txt"));
}
}  // namespace
