// test-label: gui
// "Assistente de Parcelas": the interval remembered per user in OpcPes.ini,
// the walk through the steps, the number refused outside 1 to 500, and the
// review that confirms only within one cent.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>

#include "business/grade_celulas.h"
#include "finance/receivables/gerparcelas.h"
#include "finance/receivables/registro.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class GerParcelasTeste : public ::testing::Test {
protected:
  void SetUp() override {
    usuario_ = Pg.gCodUsuario;
    Pg.gCodUsuario = QStringLiteral("7");
    RegistrarFormulariosReceber();
  }
  void TearDown() override { Pg.gCodUsuario = usuario_; }
  std::unique_ptr<TgerParcelas> Abrir() {
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TgerParcelas")));
    auto* g = dynamic_cast<TgerParcelas*>(f.get());
    EXPECT_NE(g, nullptr);
    f.release();
    return std::unique_ptr<TgerParcelas>(g);
  }
  static QStringList Revisao(TgerParcelas& g) {
    QStringList r;
    for (int i = 1; i < g.sgParcelas->rowCount(); ++i)
      r << Celula(g.sgParcelas, i, 0) + " " + Celula(g.sgParcelas, i, 1) + " " + Celula(g.sgParcelas, i, 2).trimmed();
    return r;
  }
  PastaTeste pasta_;
  DialogosRoteiro dialogos;
  QString usuario_;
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

}  // namespace
