// test-label: gui
// "Assistente de Parcelas": the interval remembered per user in OpcPes.ini,
// the walk through the steps, the number refused outside 1 to 500, the
// review that confirms only within one cent, its due dates typed over a
// mask, and the due-day patterns read from the database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "business/grade_celulas.h"
#include "finance/receivables/gerparcelas.h"
#include "finance/receivables/registro.h"
#include "finance/receivables/tests/banco_receber.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

std::unique_ptr<TgerParcelas> AbrirGerParcelas() {
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TgerParcelas")));
  auto* g = dynamic_cast<TgerParcelas*>(f.get());
  EXPECT_NE(g, nullptr);
  if (g) f.release();
  return std::unique_ptr<TgerParcelas>(g);
}

// The review's rows as "number date value".
QStringList RevisaoGerParcelas(TgerParcelas& g) {
  QStringList r;
  for (int i = 1; i < g.sgParcelas->rowCount(); ++i)
    r << Celula(g.sgParcelas, i, 0) + " " + Celula(g.sgParcelas, i, 1) + " " + Celula(g.sgParcelas, i, 2).trimmed();
  return r;
}

class GerParcelasTeste : public ::testing::Test {
protected:
  void SetUp() override {
    usuario_ = Pg.gCodUsuario;
    Pg.gCodUsuario = QStringLiteral("7");
    RegistrarFormulariosReceber();
  }
  void TearDown() override { Pg.gCodUsuario = usuario_; }
  std::unique_ptr<TgerParcelas> Abrir() { return AbrirGerParcelas(); }
  static QStringList Revisao(TgerParcelas& g) { return RevisaoGerParcelas(g); }
  PastaTeste pasta_;
  DialogosRoteiro dialogos;
  QString usuario_;
};

// The patterns of the company that uses them, on the database.
class GerParcelasPadrao : public BancoReceber {
protected:
  void SetUp() override {
    BancoReceber::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosReceber();
    padrao_ = RegCli.Cadastro[EmpresaAtual].PadraoParcela;
    RegCli.Cadastro[EmpresaAtual].PadraoParcela = true;
    Preparar("insert into padpar (cod, padpar) values (3, '30 60')");
  }
  void TearDown() override {
    RegCli.Cadastro[EmpresaAtual].PadraoParcela = padrao_;
    BancoReceber::TearDown();
  }
  bool padrao_ = false;
};

TEST_F(GerParcelasTeste, IntervaloLembradoPorUsuario) {
  GravarValorIni("\\ini\\OpcPes.ini", "7", "MovGerPar.Intervalo.Mensal", "0");
  GravarValorIni("\\ini\\OpcPes.ini", "7", "MovGerPar.Intervalo.Anual", "1");
  auto g = Abrir();
  EXPECT_TRUE(g->Anual->isChecked());
  EXPECT_FALSE(g->Mensal->isChecked());
  g->Especifico->click();
  g->bCancelar->click();
  EXPECT_EQ(LerValorIni("\\ini\\OpcPes.ini", "7", "MovGerPar.Intervalo.especifico"), "1");
  EXPECT_EQ(LerValorIni("\\ini\\OpcPes.ini", "7", "MovGerPar.Intervalo.Anual"), "0");
  EXPECT_EQ(LerValorIni("\\ini\\OpcPes.ini", "7", "MovGerPar.Intervalo.Mensal"), "0");
  EXPECT_EQ(LerValorIni("\\ini\\OpcPes.ini", "7", "MovGerPar.Intervalo.Padrao"), "0");
  // Another user starts monthly.
  Pg.gCodUsuario = QStringLiteral("8");
  EXPECT_TRUE(Abrir()->Mensal->isChecked());
}

TEST_F(GerParcelasTeste, PassosNumeroERevisao) {
  auto g = Abrir();
  g->edvalor->setText("100,00");
  g->vcto = QDate(2024, 1, 31);
  g->edIncPar->setText("2");
  g->Mensal->click();
  g->Anterior();
  EXPECT_EQ(g->EtapaAtual(), 0);
  EXPECT_FALSE(g->bAnterior->isEnabled());
  g->Proximo();
  g->Proximo();
  EXPECT_EQ(g->EtapaAtual(), 2);
  dialogos.EsperarMensagem("Digite um número entre 1 e 500", 1);
  g->edNumParTot->setText("501");
  EXPECT_FALSE(g->bProximo->isEnabled());
  g->Proximo();
  EXPECT_EQ(g->EtapaAtual(), 2);
  g->edNumParTot->setText("3");
  EXPECT_TRUE(g->bProximo->isEnabled());
  g->Proximo();
  EXPECT_EQ(g->EtapaAtual(), 4);
  EXPECT_EQ(Revisao(*g), (QStringList{"2 31/01/2024 33,34", "3 29/02/2024 33,33", "4 31/03/2024 33,33"}));
  EXPECT_EQ(g->Edit2->text(), "100,00");
  EXPECT_TRUE(g->bConcluir->isEnabled());
  // One value changed by more than a cent: no confirmation, Enter refuses.
  DefinirCelula(g->sgParcelas, 3, 2, "33,31");
  g->AtualizarTotais();
  EXPECT_FALSE(g->bConcluir->isEnabled());
  EXPECT_EQ(g->Edit3->text(), "0,02");
  g->sgParcelas->setCurrentCell(3, 2);
  dialogos.EsperarMensagem("Valor das parcelas diferente do valor da conta", 1);
  g->EnterNaGrade();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  DefinirCelula(g->sgParcelas, 3, 2, "33,32");
  g->AtualizarTotais();
  EXPECT_TRUE(g->bConcluir->isEnabled());
}

TEST_F(GerParcelasTeste, DataDaRevisaoDigitadaSobreAMascaraDesdeOInicio) {
  auto g = Abrir();
  g->edvalor->setText("100,00");
  g->vcto = QDate(2024, 1, 31);
  g->Mensal->click();
  g->edNumParTot->setText("2");
  g->show();
  QApplication::setActiveWindow(g.get());
  for (int i = 0; i < 3; ++i) g->Proximo();
  ASSERT_EQ(g->EtapaAtual(), 4);
  g->sgParcelas->setFocus();
  g->sgParcelas->setCurrentCell(1, 2);
  // Entering the date cell opens its editor, masked, with the caret on the first character.
  g->sgParcelas->setCurrentCell(1, 1);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->inputMask().isEmpty());
  EXPECT_EQ(editor->cursorPosition(), 0);
  EXPECT_FALSE(editor->hasSelectedText());
  QTest::keyClicks(editor, "15032024");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(Celula(g->sgParcelas, 1, 1), "15/03/2024");
  EXPECT_EQ(g->sgParcelas->currentColumn(), 2);
  // Enter on a value moves to the next row's date, again in its editor.
  QTest::keyClick(g->sgParcelas, Qt::Key_Return);
  EXPECT_EQ(g->sgParcelas->currentRow(), 2);
  editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->cursorPosition(), 0);
  g->bCancelar->click();
}

TEST_F(GerParcelasPadrao, PadraoDaTabelaDaOsPrazosEONumero) {
  auto g = AbrirGerParcelas();
  g->edvalor->setText("90,00");
  g->vcto = QDate(2026, 6, 10);
  ASSERT_FALSE(g->Padrao->isHidden());
  g->Padrao->click();
  EXPECT_FALSE(g->eCodPadPar->isHidden());
  EXPECT_TRUE(g->dias->isHidden());
  g->eCodPadPar->setText("3");
  EXPECT_EQ(g->ePadPar->text(), "30 60");
  EXPECT_EQ(g->edNumParTot->text(), "2");
  // The number comes from the pattern: the interval leads to the review.
  g->Proximo();
  g->Proximo();
  ASSERT_EQ(g->EtapaAtual(), 4);
  EXPECT_EQ(RevisaoGerParcelas(*g), (QStringList{"1 10/07/2026 45,00", "2 09/08/2026 45,00"}));
  // A code without a pattern clears the pattern and leaves the number.
  g->Anterior();
  g->eCodPadPar->setText("99");
  EXPECT_EQ(g->ePadPar->text(), "");
  EXPECT_EQ(g->edNumParTot->text(), "2");
  g->bCancelar->click();
  // A company without patterns does not offer the choice.
  RegCli.Cadastro[EmpresaAtual].PadraoParcela = false;
  EXPECT_TRUE(AbrirGerParcelas()->Padrao->isHidden());
}

}  // namespace
