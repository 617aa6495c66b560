// test-label: db
// The wizard's pages as a user works them: the timer's first tick, the
// new report's name, moving fields, the condition editor, the group rows
// and closing over the text preview.
#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "foundation/ui/form.h"
#include "reports/engine/tests/assistente_teste.h"

namespace {

class PaginasAssistente : public BancoAssistente {
protected:
  QPushButton* Botao(TAssRel& a, const char* nome) { return a.findChild<QPushButton*>(nome); }
};

TEST_F(PaginasAssistente, SemRelatoriosAPrimeiraBatidaEsvaziaAsListas) {
  auto a = NovoAssistente();
  a->FormShow();
  EXPECT_GT(a->lbImpOri->count(), 0);
  a->Timer1Timer();
  for (QListWidget* l : {a->lbImpOri, a->lbImpEsc, a->lbClaOri, a->lbClaEsc, a->lbCamCon, a->lbCon})
    EXPECT_EQ(l->count(), 0) << l->objectName().toStdString();
  EXPECT_TRUE(a->mDes->toPlainText().isEmpty());
  a->FormClose();
}

TEST_F(PaginasAssistente, EnterNoNomeVazioNaoCriaNada) {
  auto a = NovoAssistente();
  a->show();
  QTest::mouseClick(Botao(*a, "bNov"), Qt::LeftButton);
  ASSERT_TRUE(a->eNom->isVisible());
  a->eNom->setFocus();
  QTest::keyClick(a->eNom, Qt::Key_Return);
  EXPECT_EQ(a->lbRel->count(), 0);
  EXPECT_FALSE(a->eNom->isVisible());
  QTest::mouseClick(Botao(*a, "bNov"), Qt::LeftButton);
  a->eNom->setFocus();
  QTest::keyClicks(a->eNom, "Vendas");
  QTest::keyClick(a->eNom, Qt::Key_Return);
  ASSERT_EQ(a->lbRel->count(), 1);
  EXPECT_EQ(a->lbRel->item(0)->text(), "Vendas");
}

TEST_F(PaginasAssistente, MoverOUltimoCampoDisponivelDesligaOBotao) {
  EscreverArquivo("ini/Pedidos.rel", "[Vendas]\nComentario=x\n");
  auto a = NovoAssistente();
  Selecionar(*a, "Vendas");
  QPushButton* incluir = Botao(*a, "IncludeBtn2");
  a->SetItem(a->lbImpOri, 0);
  const int total = a->lbImpOri->count();
  for (int i = 0; i < total; ++i) {
    ASSERT_TRUE(incluir->isEnabled());
    QTest::mouseClick(incluir, Qt::LeftButton);
  }
  EXPECT_EQ(a->lbImpOri->count(), 0);
  EXPECT_EQ(a->lbImpEsc->count(), total);
  EXPECT_FALSE(incluir->isEnabled());
  EXPECT_TRUE(Botao(*a, "ExcludeBtn2")->isEnabled());
  EXPECT_EQ(a->lbImpEsc->currentRow(), total - 1);
}

TEST_F(PaginasAssistente, TituloLarguraEFormatoReescrevemOCampoImpresso) {
  EscreverArquivo("ini/Pedidos.rel", "[Vendas]\nComentario=x\n");
  auto a = NovoAssistente();
  Selecionar(*a, "Vendas");
  Mover(a->lbImpOri, a->lbImpEsc, "PEDSAI.nom");
  a->SetItem(a->lbImpEsc, 0);
  a->Timer1Timer();
  QTest::keyClicks(a->eDes, "Cliente");
  QTest::keyClicks(a->eTam, "20");
  EXPECT_EQ(a->lbImpEsc->item(0)->text(), "Nome|PEDSAI.nom|char(40)|20|Cliente||");
  EXPECT_EQ(a->lTamDes->text(), "7");
  EXPECT_EQ(a->TextoDesenhadoCampo("Nome|PEDSAI.nom|char(40)|"), "Pedidos de V.Nome");
}

TEST_F(PaginasAssistente, CondicaoComPrimeiroValorApagadoGuardaOAnterior) {
  EscreverArquivo("ini/Pedidos.rel", "[Vendas]\nComentario=x\n");
  auto a = NovoAssistente();
  Selecionar(*a, "Vendas");
  const int i = Condicao(*a, "PEDSAI.nom");
  a->lbCamCon->setCurrentRow(i);
  a->Timer1Timer();
  a->cbCom->setCurrentIndex(a->cbCom->findData("i"));
  QTest::keyClicks(a->eCom, "abc");
  EXPECT_EQ(ValorCondicao(*a, "PEDSAI.nom"), "i|ABC|");
  EXPECT_EQ(a->eCom->text(), "ABC");
  EXPECT_TRUE(a->eCom2->isHidden());
  a->eCom->selectAll();
  QTest::keyClick(a->eCom, Qt::Key_Delete);
  EXPECT_EQ(ValorCondicao(*a, "PEDSAI.nom"), "i|ABC|");
  a->cbCom->setCurrentIndex(a->cbCom->findData("e"));
  EXPECT_FALSE(a->eCom2->isHidden());
  const QStringList colunas = a->ColunasCondicao(i);
  EXPECT_EQ(colunas.value(1), "começa com      ");
}

// Row controls by row number, whatever page number their names carry.
QList<QWidget*> LinhaGrupo(TAssRel& a, int linha) {
  QList<QWidget*> r;
  for (QWidget* w : a.AreaResultados(a.pcGru->widget(0))->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->objectName().mid(5).startsWith(QString::number(linha) + "_")) r << w;
  return r;
}

TEST_F(PaginasAssistente, ExcluirLinhasDeResultado) {
  EscreverArquivo("ini/Pedidos.rel", "[Vendas]\nComentario=x\n");
  auto a = NovoAssistente();
  Selecionar(*a, "Vendas");
  QTest::mouseClick(Botao(*a, "SpeedButton8"), Qt::LeftButton);
  ASSERT_EQ(a->pcGru->count(), 1);
  auto* campo = a->findChild<QComboBox*>("cbCam0_1");
  campo->setCurrentIndex(1);
  a->findChild<QComboBox*>("cbFun0_1")->setCurrentIndex(0);
  a->findChild<QToolButton*>("sbExc0_1")->click();
  EXPECT_EQ(campo->currentIndex(), -1);
  EXPECT_EQ(a->findChild<QComboBox*>("cbFun0_1")->currentIndex(), -1);
  a->findChild<QToolButton*>("sbIns0_1")->click();
  a->findChild<QToolButton*>("sbIns0_1")->click();
  a->findChild<QComboBox*>("cbCam1_1")->setCurrentIndex(2);
  a->findChild<QToolButton*>("sbExc0_1")->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(LinhaGrupo(*a, 2).size(), 0);
  auto* segunda = a->findChild<QComboBox*>("cbCam0_1");
  ASSERT_NE(segunda, nullptr);
  EXPECT_EQ(segunda->currentIndex(), 2);
  EXPECT_EQ(segunda->y(), 1);
}

TEST_F(PaginasAssistente, FecharComAPreviaAbertaSoFechaAPrevia) {
  auto a = NovoAssistente();
  a->show();
  a->mVis->show();
  EXPECT_FALSE(a->close());
  EXPECT_FALSE(a->mVis->isVisible());
  EXPECT_TRUE(a->isVisible());
  QTest::keyClick(a->mVis, Qt::Key_Escape);
  EXPECT_TRUE(a->close());
}

TEST_F(PaginasAssistente, JanelaEstreitaPoeOPainelSobreAsPaginas) {
  auto a = NovoAssistente();
  auto* disposicao = a->findChild<QBoxLayout*>("qt_disposicao");
  ASSERT_NE(disposicao, nullptr);
  a->resize(450, 600);
  a->FormShow();
  EXPECT_EQ(disposicao->direction(), QBoxLayout::TopToBottom);
  a->resize(900, 600);
  a->FormShow();
  EXPECT_EQ(disposicao->direction(), QBoxLayout::LeftToRight);
}

TEST_F(PaginasAssistente, PreviaAbertaRecuperaOFoco) {
  auto a = NovoAssistente();
  a->show();
  a->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
  a->mVis->show();
  a->mVis->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return a->mVis->hasFocus(); }));
  a->lbRel->setFocus();
  EXPECT_TRUE(QTest::qWaitFor([&] { return a->mVis->hasFocus(); }));
  a->mVis->hide();
  a->lbRel->setFocus();
  EXPECT_TRUE(QTest::qWaitFor([&] { return a->lbRel->hasFocus(); }));
}

}  // namespace
