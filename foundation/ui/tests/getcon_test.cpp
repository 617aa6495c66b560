// test-label: gui
// The condition dialog over a fixture \ini\config.ini: the page it builds
// from the option descriptions and what it stores when it closes.
#include "foundation/ui/getcon.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/ini/perfil.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/radiogroup.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
const QString kSecao = QStringLiteral("cadCli.1");

class GetConTeste : public ::testing::Test {
protected:
  PastaTeste pasta;
  DialogosRoteiro dialogos;

  void SetUp() override {
    TPerfil ini(QStringLiteral("\\ini\\config.ini"));
    ini.IniciarLote();
    ini.WriteString(kSecao, QStringLiteral("caption"), QStringLiteral("Opções do Cadastro"));
    ini.WriteString(kSecao, QStringLiteral("AutoEdicao"), QStringLiteral("1"));
    ini.WriteString(kSecao, QStringLiteral("Oculta"), QStringLiteral("x"));
    ini.WriteString(kSecao, QStringLiteral("Lado"), QStringLiteral("1"));
    ini.WriteString(kSecao, QStringLiteral("Prefixo"), QStringLiteral("AB"));
    ini.WriteString(QStringLiteral("Descricoes"), QStringLiteral("AutoEdicao"),
                    QStringLiteral("Auto Edição|Edita automaticamente|b"));
    ini.WriteString(QStringLiteral("Descricoes"), QStringLiteral("Lado"), QStringLiteral("Lado|Onde imprime|o"));
    ini.WriteString(QStringLiteral("Descricoes"), QStringLiteral("Prefixo"), QStringLiteral("Prefixo|Início do código|a"));
    const QStringList lados{"Esquerda", "Centro", "Direita"};
    for (int i = 0; i < lados.size(); ++i) ini.WriteString(QStringLiteral("Lado.opcoes"), QString::number(i), lados[i]);
    ini.ConcluirLote();
  }

  QString Valor(const QString& chave) { return TPerfil(QStringLiteral("\\ini\\config.ini")).ReadString(kSecao, chave); }

  // Shows the dialog on the section; acao works on it while it is open.
  void Mostrar(std::function<void(tgetCon&)> acao) {
    dialogos.EsperarModal(QStringLiteral("getCon"), [acao](QWidget& w) {
      acao(static_cast<tgetCon&>(w));
      return 1;
    });
    tgetCon dialogo;
    dialogo.section = kSecao;
    dialogo.ShowModal();
  }
};
}  // namespace

TEST_F(GetConTeste, BuildsOneRowPerDescribedKey) {
  Mostrar([](tgetCon& d) {
    EXPECT_EQ(d.Caption(), "Opções do Cadastro");
    auto* auto_ = d.findChild<QCheckBox*>("AutoEdicao");
    ASSERT_NE(auto_, nullptr);
    EXPECT_TRUE(auto_->isChecked());
    EXPECT_EQ(auto_->toolTip(), "Edita automaticamente");
    EXPECT_EQ(auto_->geometry().topLeft(), QPoint(232, 29));

    auto* lado = d.findChild<TRadioGroup*>("Lado");
    ASSERT_NE(lado, nullptr);
    EXPECT_EQ(lado->Items(), (QStringList{"Esquerda", "Centro", "Direita"}));
    EXPECT_EQ(lado->ItemIndex(), 1);
    EXPECT_EQ(lado->Columns(), 3);
    // Three choices side by side: one row, three columns.
    auto* grade = static_cast<QGridLayout*>(lado->layout());
    EXPECT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->columnCount(), 3);
    EXPECT_EQ(lado->geometry(), QRect(232, 32 + 25 - 32 / 3 + 4, 350, 32));

    auto* prefixo = d.findChild<QLineEdit*>("Prefixo");
    ASSERT_NE(prefixo, nullptr);
    EXPECT_EQ(prefixo->text(), "AB");
    EXPECT_EQ(prefixo->geometry().topLeft(), QPoint(232, 64 + 25));

    auto* rotulo = d.findChild<QLabel*>("lLado");
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), "Lado");
    EXPECT_EQ(rotulo->buddy(), lado);
    EXPECT_EQ(rotulo->geometry().right() + 1, 225);
    // A key without a description shows nothing.
    EXPECT_EQ(d.findChild<QWidget*>("Oculta"), nullptr);
    EXPECT_EQ(d.findChild<QWidget*>("caption"), nullptr);
  });
}

TEST_F(GetConTeste, ClosingStoresEveryField) {
  Mostrar([](tgetCon& d) {
    d.findChild<QCheckBox*>("AutoEdicao")->click();
    d.findChild<TRadioGroup*>("Lado")->Botao(2)->click();
    d.findChild<QLineEdit*>("Prefixo")->setText("XY");
  });
  EXPECT_EQ(Valor("AutoEdicao"), "0");
  EXPECT_EQ(Valor("Lado"), "2");
  EXPECT_EQ(Valor("Prefixo"), "XY");
  EXPECT_EQ(Valor("Oculta"), "x");
  EXPECT_EQ(Valor("caption"), "Opções do Cadastro");
}

TEST_F(GetConTeste, UnreadableChoiceShowsNoneAndStoresMinusOne) {
  TPerfil(QStringLiteral("\\ini\\config.ini")).WriteString(kSecao, QStringLiteral("Lado"), QStringLiteral("?"));
  Mostrar([](tgetCon& d) { EXPECT_EQ(d.findChild<TRadioGroup*>("Lado")->ItemIndex(), -1); });
  EXPECT_EQ(Valor("Lado"), "-1");
}

TEST_F(GetConTeste, EnterMovesAndF3OpensTheFieldAid) {
  // The name, not the widget: the dialog and its fields are gone once it closes.
  QString aberto;
  const AuxiliaresCampo anterior = InstalarAuxiliaresCampo({[&](QWidget* w) { aberto = w->objectName(); }, {}});
  Mostrar([](tgetCon& d) {
    auto* autoEdicao = d.findChild<QCheckBox*>("AutoEdicao");
    autoEdicao->setFocus();
    QTest::keyClick(autoEdicao, Qt::Key_Return);
    EXPECT_TRUE(d.findChild<TRadioGroup*>("Lado")->isAncestorOf(d.focusWidget()));
    auto* prefixo = d.findChild<QLineEdit*>("Prefixo");
    prefixo->setFocus();
    QTest::keyClick(prefixo, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(d.findChild<TRadioGroup*>("Lado")->isAncestorOf(d.focusWidget()));
    prefixo->setFocus();
    QTest::keyClick(prefixo, Qt::Key_F3);
  });
  InstalarAuxiliaresCampo(anterior);
  EXPECT_EQ(aberto, "Prefixo");
}

namespace {
// "Fechar" closes the dialog and stores what was typed; a section without
// a caption keeps the caller's; the dialog holds its rows, so no caption or
// field is cut.
TEST_F(GetConTeste, FecharGuardaEOTamanhoMostraAsLinhas) {
  TPerfil(QStringLiteral("\\ini\\config.ini")).DeleteKey(kSecao, QStringLiteral("caption"));
  bool fechou = false;
  dialogos.EsperarModal(QStringLiteral("getCon"), [&fechou](QWidget& w) {
    auto& d = static_cast<tgetCon&>(w);
    EXPECT_EQ(d.Caption(), "Opções");
    EXPECT_GE(d.width(), d.Campos()->width());
    for (QWidget* campo : d.Campos()->findChildren<QWidget*>())
      EXPECT_LE(campo->geometry().right(), d.Campos()->width()) << campo->objectName().toStdString();
    d.findChild<QLineEdit*>("Prefixo")->setText("ZZ");
    auto* fechar = d.findChild<QPushButton*>("qt_fechar");
    EXPECT_EQ(fechar ? fechar->text() : QString(), "&Fechar");
    if (fechar) fechar->click();
    fechou = !d.isVisible();
    return 2;
  });
  tgetCon dialogo;
  dialogo.section = kSecao;
  dialogo.SetCaption(QStringLiteral("Opções"));
  dialogo.ShowModal();
  EXPECT_TRUE(fechou);
  EXPECT_EQ(Valor("Prefixo"), "ZZ");
}
}  // namespace
