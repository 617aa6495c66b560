// test-label: gui
// The choice of today's notes to send: which notes are offered, all ticked,
// what the panel's answers give back.
#include <gtest/gtest.h>

#include "foundation/db/tabela_memoria.h"
#include "foundation/ui/dbgrid_new.h"
#include "invoicing/nfe/selecionar_notas_envio.h"
#include "invoicing/tests/nota_cabecalho_teste.h"

namespace {

class SelecionarNotasEnvioForm : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    Nota(1, 10, "sitnfe = 0");
    Nota(2, 11, "sitnfe = null");
    Nota(3, 12, "sitnfe = 2");
    Nota(4, 13, "sitnfe = 0, datemi = '2026-06-14'");   // another day
    Nota(5, 14, "sitnfe = 0, mod = '65'");              // another model
    Nota(6, 15, "sitnfe = 0, proter = 'T'");            // received
    int c = 7;
    for (int sit : {1, 3, 4, 5, 6, 7}) Nota(c, c + 9, QStringLiteral("sitnfe = %1").arg(sit)), ++c;
  }
};

TEST_F(SelecionarNotasEnvioForm, SoAsDeHojeEmDigitacaoOuRecusadasTodasMarcadas) {
  auto f = Abrir<tCadNotFisNew>();
  QStringList oferecidas;
  dialogos.EsperarModal(QStringLiteral("fNotFisEnv"), [&](QWidget& janela) {
    auto* grade = janela.findChild<tDbGridNew*>(QStringLiteral("dbgSelNot"));
    EXPECT_NE(grade, nullptr);
    TabelaMemoria* t = f->tNotFisEnv;
    for (t->First(); !t->Eof(); t->Next()) {
      oferecidas << t->FieldByName(QStringLiteral("CodNotFis"))->AsString();
      EXPECT_TRUE(t->FieldByName(QStringLiteral("Sel"))->AsBoolean());
    }
    return int(mrOk);
  });
  EXPECT_EQ(SelecionarNotasEnvio(*f), QStringLiteral("1;2;3"));
  EXPECT_EQ(oferecidas, (QStringList{"10", "11", "12"}));
}

TEST_F(SelecionarNotasEnvioForm, DesmarcadaFicaForaECancelarNaoDaNada) {
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal(QStringLiteral("fNotFisEnv"), [&](QWidget&) {
    TabelaMemoria* t = f->tNotFisEnv;
    t->First();
    t->Next();
    t->Edit();
    t->FieldByName(QStringLiteral("Sel"))->SetAsBoolean(false);
    t->Post();
    return int(mrOk);
  });
  EXPECT_EQ(SelecionarNotasEnvio(*f), QStringLiteral("1;3"));
  dialogos.EsperarModal(QStringLiteral("fNotFisEnv"), [](QWidget&) { return int(mrCancel); });
  EXPECT_EQ(SelecionarNotasEnvio(*f), QString());
}

}  // namespace
