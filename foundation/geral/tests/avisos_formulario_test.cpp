// test-label: gui
// The notice of a new feature and the list switch: what they show, how
// often, and what they keep in \ini\config.ini.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/exibicao_lista.h"
#include "foundation/geral/novo_recurso.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/form.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
class AvisosTeste : public ::testing::Test {
protected:
  void SetUp() override {
    pgAnterior = Pg;
    Pg.gCodUsuario = "4";
    form.setObjectName("cadCli");
    Relogio::DefinirAgora([this] { return QDateTime(hoje, QTime(9, 0)); });
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    Pg = pgAnterior;
  }
  static QString Config(const QString& secao, const QString& chave) {
    return TPerfil("\\ini\\config.ini").ReadString(secao, chave, "<ausente>");
  }

  PastaTeste pasta;
  DialogosRoteiro dialogos;
  tPg pgAnterior;
  TForm form;
  QDate hoje{2024, 5, 20};
};
}  // namespace

TEST_F(AvisosTeste, NewFeatureIsShownFourTimesAndCountedAlways) {
  for (int vez = 1; vez <= 6; ++vez) {
    if (vez < 5) {
      dialogos.EsperarModal("", [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), " Novo Recurso");
        const auto textos = w.findChildren<QPlainTextEdit*>();
        EXPECT_EQ(textos.size(), 3);
        if (!textos.isEmpty()) {
          EXPECT_EQ(textos.first()->toPlainText(), "Pedidos com frete");
        }
        w.findChild<QPushButton*>()->click();
        return 1;
      });
    }
    AvisarNovoRecurso(form, "Pedidos com frete", "Frete");
    EXPECT_EQ(Config("cadCli.Frete.4", "NovoRecurso"), QString::number(vez));
  }
  // Another user has a count of his own.
  Pg.gCodUsuario = "5";
  dialogos.EsperarModal("", [](QWidget&) { return 1; });
  AvisarNovoRecurso(form, "Pedidos com frete", "Frete");
  EXPECT_EQ(Config("cadCli.Frete.5", "NovoRecurso"), "1");
}

// The notice opens on its "OK", its texts named for a screen reader, and
// Escape closes it wherever the keys are.
TEST_F(AvisosTeste, NewFeatureOpensOnOkAndClosesByEscape) {
  for (const char* foco : {"", "qt_texto", "qt_agradecimento"}) {
    SCOPED_TRACE(foco);
    Pg.gCodUsuario = QString::fromLatin1(foco);
    bool fechou = false;
    dialogos.EsperarModal("", [&](QWidget& w) {
      QApplication::setActiveWindow(&w);
      EXPECT_EQ(w.focusWidget(), w.findChild<QPushButton*>("bOk"));
      QStringList nomes;
      for (const QPlainTextEdit* t : w.findChildren<QPlainTextEdit*>()) nomes << t->accessibleName();
      EXPECT_EQ(nomes, QStringList({"Novo recurso", "Mais informações", "Agradecimento"}));
      QWidget* alvo = *foco ? w.findChild<QWidget*>(foco) : w.focusWidget();
      if (*foco) alvo->setFocus();
      QTest::keyClick(alvo, Qt::Key_Escape);
      fechou = !w.isVisible();
      return 1;
    });
    AvisarNovoRecurso(form, "Pedidos com frete", "Frete");
    EXPECT_TRUE(fechou);
  }
}

TEST_F(AvisosTeste, NewFeatureWithTheCallersPanelGivesItBack) {
  QFrame painel(&form);
  painel.setObjectName("pNovo");
  dialogos.EsperarModal("", [&](QWidget& w) {
    EXPECT_TRUE(w.isAncestorOf(&painel));
    return 1;
  });
  AvisarNovoRecurso(form, "", "Painel", &painel);
  EXPECT_EQ(painel.parentWidget(), &form);
}

// (applying, checked before, last reminder, count) -> (reminder shown, count kept)
TEST_F(AvisosTeste, ListSwitchReminders) {
  struct {
    const char* nome;
    bool aplicando;
    bool marcadoAntes;
    const char* ultUso;   // nullptr: never reminded
    const char* numAvi;
    const char* titulo;   // nullptr: no reminder
    const char* numAviDepois;
  } casos[] = {
      {"aplicando sem registro", true, true, nullptr, nullptr, nullptr, "<ausente>"},
      {"clique sem registro", false, false, nullptr, nullptr, "Exibindo Lista", "1"},
      {"clique 16 dias depois", false, true, "04/05/2024", "9", "Ocultando Lista", "1"},
      {"clique 15 dias depois", false, true, "05/05/2024", "9", nullptr, "9"},
      {"clique recente, terceiro", false, false, "19/05/2024", "2", "Exibindo Lista", "3"},
      {"aplicando, data ilegível", true, true, "ontem", "0", "Exibindo Lista", "1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TPerfil ini("\\ini\\config.ini");
    ini.EraseSection("geral.4");
    if (c.ultUso) ini.WriteString("geral.4", "Lista.UltUso", c.ultUso);
    if (c.numAvi) ini.WriteString("geral.4", "Lista.NumAvi", c.numAvi);
    QAction lista(&form);
    lista.setCheckable(true);
    lista.setChecked(c.marcadoAntes);
    TDBGrid grade(&form);
    QFrame painel(&form);
    if (c.titulo) dialogos.EsperarMensagem(c.titulo, 1);
    AlternarExibicaoLista(c.aplicando, &lista, &grade, &painel);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Config("geral.4", "Lista.NumAvi"), c.numAviDepois);
    if (c.titulo) {
      EXPECT_EQ(Config("geral.4", "Lista.UltUso"), "20/05/2024");
    }
    const bool marcado = c.aplicando ? c.marcadoAntes : !c.marcadoAntes;
    EXPECT_EQ(lista.isChecked(), marcado);
    EXPECT_EQ(grade.isVisibleTo(&form), marcado);
    EXPECT_EQ(painel.isVisibleTo(&form), !marcado);
  }
}

TEST_F(AvisosTeste, ListReminderTexts) {
  QAction lista(&form);
  TDBGrid grade(&form);
  QFrame painel(&form);
  TDataSource dsp(&form);
  dsp.setObjectName("dsp");
  dialogos.EsperarMensagem("Você clicou em usar lista, para desfazer clique novamente em Exibir > Lista", 1);
  AlternarExibicaoLista(false, &lista, &grade, &painel);
  EXPECT_EQ(grade.DataSource(), &dsp);
  TPerfil("\\ini\\config.ini").WriteString("geral.4", "Lista.NumAvi", "0");
  dialogos.EsperarMensagem("Você clicou em tirar a lista, para desfazer clique novamente em Exibir > Lista", 1);
  AlternarExibicaoLista(false, &lista, &grade, &painel);
  EXPECT_EQ(grade.DataSource(), nullptr);
  TPerfil("\\ini\\config.ini").WriteString("geral.4", "Lista.NumAvi", "0");
  dialogos.EsperarMensagem("Para desfazer clique novamente em Exibir > Lista", 1);
  AlternarExibicaoLista(true, &lista, &grade, &painel);
  ASSERT_FALSE(dialogos.Pedidos().empty());
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Ocultando Lista");
  EXPECT_EQ(dialogos.Pedidos().back().figura, 4);
}
