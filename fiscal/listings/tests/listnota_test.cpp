// test-label: db
// The monthly listing as the invoice forms open it ("Listagem Notas"
// creates it by class name): the month buttons, the printed and
// uncancelled notes of the range on the screen and raw to the printer.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "fiscal/listings/listnota.h"
#include "fiscal/registro.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class ListagemNotas : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado("Tlist_nota")) RegistrarFormulariosFiscais();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2025, 5, 15), QTime(9, 0)); });
    razaoAnterior = RegCli.Cadastro[EmpresaAtual].Razao;
    RegCli.Cadastro[EmpresaAtual].Razao = "Comercio Exemplo Ltda";
  }
  void TearDown() override {
    RegCli.Cadastro[EmpresaAtual].Razao = razaoAnterior;
    Relogio::DefinirAgora({});
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BancoTeste::TearDown();
  }
  Tlist_nota& Abrir() {
    f.reset(qobject_cast<Tlist_nota*>(CriarFormulario(QStringLiteral("Tlist_nota"))));
    EXPECT_NE(f, nullptr);
    return *f;
  }
  void Nota(int c, int cod, const char* data, const char* valor, int imp, int can) {
    Executar(QStringLiteral("insert into notfis (c, cod, proter, datemi, valliq, imp, can) values (%1, %2, 'P', '%3', %4, %5, %6)")
                 .arg(c).arg(cod).arg(QLatin1String(data)).arg(QLatin1String(valor)).arg(imp).arg(can));
  }
  void Mes(const char* botao) { f->findChild<QPushButton*>(QLatin1String(botao))->click(); }

  PastaTeste programa;
  DialogosRoteiro dialogos;
  std::unique_ptr<Tlist_nota> f;
  QString razaoAnterior;
};

TEST_F(ListagemNotas, BotoesDeMesDoAnoCorrente) {
  Tlist_nota& t = Abrir();
  EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Listagem das Notas - Número, Data, Valor"));
  Mes("BitBtn4");
  EXPECT_EQ(t.inicio->text(), "01/04/2025");
  EXPECT_EQ(t.fim->text(), "30/04/2025");
  EXPECT_EQ(t.mes->text(), "Abril");
  Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 3, 1), QTime(9, 0)); });
  Mes("BitBtn2");
  EXPECT_EQ(t.inicio->text(), "01/02/2024");
  EXPECT_EQ(t.fim->text(), "29/02/2024");
  EXPECT_EQ(t.mes->text(), "Fevereiro");
}

TEST_F(ListagemNotas, NaTelaSoAsImpressasNaoCanceladas) {
  Nota(1, 42, "2025-04-10", "1234.5", 1, 0);
  Nota(2, 43, "2025-04-11", "10", 1, 1);     // cancelled
  Nota(3, 44, "2025-04-12", "20", 0, 0);     // not printed
  Nota(4, 45, "2025-05-01", "30", 1, 0);     // another month
  Nota(5, 7, "2025-04-30", "0.5", 1, 0);
  Tlist_nota& t = Abrir();
  Mes("BitBtn4");
  ASSERT_TRUE(t.tela->isChecked());
  t.BitBtn13->click();
  EXPECT_EQ(t.Memo1->toPlainText(),
            "Comercio Exemplo Ltda\n"
            "\n"
            "Inicio:01/04/2025     Fim:30/04/2025\n"
            "\n"
            "10/04/2025     000042        1234,50\n"
            "30/04/2025     000007           0,50\n"
            "\n"
            "Total Geral=    1235,00\n");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ListagemNotas, SemNotasTotalZero) {
  Tlist_nota& t = Abrir();
  Mes("BitBtn1");
  t.BitBtn13->click();
  EXPECT_TRUE(t.Memo1->toPlainText().endsWith("Total Geral=       0,00\n")) << t.Memo1->toPlainText().toStdString();
}

TEST_F(ListagemNotas, NaImpressoraSaiEmTextoBruto) {
  Nota(1, 42, "2025-04-10", "1234.5", 1, 0);
  SaidasGravadas gravadas;
  Tlist_nota& t = Abrir();
  Mes("BitBtn4");
  t.tela->setChecked(false);
  dialogos.EsperarMensagem("Listagem enviada", 1);
  t.BitBtn13->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  const TrabalhoGravado& j = gravadas.Trabalhos()[0];
  EXPECT_EQ(j.tipo, TrabalhoGravado::Texto);
  EXPECT_TRUE(j.terminado);
  EXPECT_TRUE(j.bytes.contains("10/04/2025     000042        1234,50\r\n")) << j.bytes.constData();
  EXPECT_FALSE(t.Memo1->isVisible());
}

TEST_F(ListagemNotas, DataInvalidaNaoLista) {
  Tlist_nota& t = Abrir();
  t.inicio->setText("31/02/2025");
  t.fim->setText("30/04/2025");
  dialogos.EsperarMensagem("A data inicial não é válida", 1);
  t.BitBtn13->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(t.Memo1->toPlainText().isEmpty());
}

}  // namespace
