// test-label: gui
// The barcode edit tells a reader from a person by the timing of the keys;
// the clock is the test's, so each key arrives exactly when the case says.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "foundation/relogio.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/form.h"

namespace {

class EditCodBarra : public ::testing::Test {
protected:
  void SetUp() override {
    Relogio::DefinirAgora([this] { return agora; });
    Relogio::DefinirDormir([this](int ms) {
      esperas.push_back(ms);
      previaDuranteEspera = form.KeyPreview;
      agora = agora.addMSecs(ms);
    });
    form.KeyPreview = true;
    form.setLayout(new QVBoxLayout);
    form.layout()->addWidget(edit = new TEditCodBarra(&form));
    form.layout()->addWidget(outro = new QLineEdit(&form));
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    Relogio::DefinirDormir({});
  }

  // Each character intervalo ms after the previous one, then Enter after the
  // same interval.
  void Digitar(const QString& texto, int intervalo) {
    for (QChar c : texto) {
      QTest::keyClick(edit, c.toLatin1());
      agora = agora.addMSecs(intervalo);
    }
    QTest::keyClick(edit, Qt::Key_Return);
  }

  QDateTime agora{QDate(2024, 5, 10), QTime(10, 0)};
  std::vector<int> esperas;
  bool previaDuranteEspera = true;
  TForm form;
  TEditCodBarra* edit = nullptr;
  QLineEdit* outro = nullptr;
};

struct Caso {
  int latencia;
  int intervalo;   // ms between keys
  bool leitor;
};

TEST_F(EditCodBarra, LeitorPelaVelocidadeDasTeclas) {
  const Caso casos[] = {
      {1, 1, true},      // twelve characters in 12 ms: a reader
      {1, 0, true},
      {1, 2, false},     // twice as slow as the latency allows
      {1, 166, false},   // a person: twelve characters in two seconds
      {120, 100, true},  // a slow reader within its latency
      {120, 130, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "latencia " << c.latencia << ", intervalo " << c.intervalo);
    edit->clear();
    edit->Latencia = c.latencia;
    Digitar(QStringLiteral("789123456789"), c.intervalo);
    EXPECT_EQ(edit->text(), QStringLiteral("789123456789"));
    EXPECT_EQ(edit->Leitor(), c.leitor);
  }
}

TEST_F(EditCodBarra, SoEnterConcluiALeitura) {
  edit->Latencia = 1;
  QTest::keyClicks(edit, QStringLiteral("7891"));
  EXPECT_FALSE(edit->Leitor());
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(edit->Leitor());
  // The next key is no longer the reader's entry.
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_FALSE(edit->Leitor());
}

TEST_F(EditCodBarra, TextoSelecionadoComecaNovaEntrada) {
  edit->Latencia = 1;
  edit->setText(QStringLiteral("123"));
  agora = agora.addSecs(60);
  edit->selectAll();
  Digitar(QStringLiteral("456"), 1);
  EXPECT_EQ(edit->text(), QStringLiteral("456"));
  EXPECT_TRUE(edit->Leitor());

  // Typing on after an old entry: the time counts from its start.
  agora = agora.addSecs(60);
  edit->end(false);
  Digitar(QStringLiteral("7"), 1);
  EXPECT_FALSE(edit->Leitor());
}

TEST_F(EditCodBarra, VelocidadeEhAMediaPorCaractere) {
  edit->Latencia = 1;
  QTest::keyClick(edit, '1');
  EXPECT_EQ(edit->Velocidade(), 0);  // the entry starts
  agora = agora.addMSecs(30);
  QTest::keyClick(edit, '2');
  EXPECT_EQ(edit->Velocidade(), 30);  // 30 ms over one character
  agora = agora.addMSecs(31);
  QTest::keyClick(edit, '3');
  EXPECT_EQ(edit->Velocidade(), 30);  // 61 ms over two, truncated
}

TEST_F(EditCodBarra, EntrarNaoConsideraLeituraAnterior) {
  // Text already there when the edit is entered: Enter at once is no reading.
  edit->Latencia = 120;
  outro->setFocus();
  edit->setText(QStringLiteral("7891234567890"));
  edit->setFocus();
  edit->deselect();
  edit->end(false);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_FALSE(edit->Leitor());
}

TEST_F(EditCodBarra, SairAposLeituraSilenciaOFormulario) {
  edit->Latencia = 1;
  QTest::keyClicks(edit, QStringLiteral("789"));  // no Enter: the reader's entry is open
  outro->setFocus();
  EXPECT_TRUE(edit->Leitor());
  ASSERT_EQ(esperas, std::vector<int>{100});
  EXPECT_FALSE(previaDuranteEspera);  // the trailing keys do not reach the form
  EXPECT_TRUE(form.KeyPreview);
}

TEST_F(EditCodBarra, SairAposEnterDoLeitorNaoContaDuasVezes) {
  edit->Latencia = 1;
  Digitar(QStringLiteral("789"), 0);
  ASSERT_TRUE(edit->Leitor());
  agora = agora.addMSecs(1);
  outro->setFocus();
  EXPECT_FALSE(edit->Leitor());
  EXPECT_TRUE(esperas.empty());
}

TEST_F(EditCodBarra, SairAposDigitacaoNaoEspera) {
  edit->Latencia = 1;
  Digitar(QStringLiteral("789"), 500);
  outro->setFocus();
  EXPECT_FALSE(edit->Leitor());
  EXPECT_TRUE(esperas.empty());
  EXPECT_TRUE(form.KeyPreview);
}

}  // namespace
