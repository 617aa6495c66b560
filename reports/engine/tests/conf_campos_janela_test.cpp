// test-label: gui
// The column set-up of direct text reports from the preview: the "Layout"
// button, the clickable field labels, the field set-up window and its
// conditional-format dialog.
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/edit_new.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/conf_campos.h"
#include "reports/engine/forcon.h"
#include "reports/engine/tests/relatorio_teste.h"
#include "testsupport/impressao_falsa.h"

namespace {

struct CampoJanela {
  const char* nome;
  int coluna, tamanho;
  const char* texto;
  TFieldType tipo;
};

const CampoJanela kCamposJanela[] = {
    {"Nome", 1, 20, "Ana", TFieldType::ftString},
    {"Valor", 25, 10, "1.500,00", TFieldType::ftFloat},
    {"Cod-Aux", 40, 6, "77", TFieldType::ftInteger},
};

class ConfCamposJanela : public RelatorioTeste {
protected:
  // A direct text report over \ini\Texto.ini printing one line of the
  // fields above, run to the preview.
  tRelSof1& Executar(const QString& layout) {
    EscreverLayout("Texto.ini", "[Configuracao]\nVersao=2\n[Configuracoes]\nPageSize=9\n" + layout);
    tRelSof1& r = Carregar("Texto.ini");
    r.Proc = [&r] {
      r.IniciaImpressaoDireta(8, 80);
      r.ImprimeCabecalho(true, {}, {""}, {""});
      for (const CampoJanela& c : kCamposJanela)
        r.ImprimeTexto2(c.coluna, 1, c.texto, c.nome, c.tipo, c.tamanho, true);
      r.finalizar(true);
    };
    r.Proc();
    return r;
  }
  QString Chave(const QString& secao, const QString& chave) { return rel->Layout().ReadString(secao, chave, "#"); }
  TmovConTexRel& Janela() { return *rel->ConfCampos(); }
  // The field's label on page 1 of the preview.
  QLabel* Rotulo(const QString& campo) {
    QWidget* pagina = rel->ScrollBox1->widget()->findChild<QWidget*>("Pagina1");
    return pagina ? pagina->findChild<QLabel*>(campo) : nullptr;
  }
  void Clicar(QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // The font dialog and then the colour of the text, as the user answers them.
  void EsperarFonte(const QFont& fonte, const QColor& cor) {
    dialogos.EsperarModal("FontDialog", [fonte, this](QWidget& w) {
      auto& d = static_cast<QFontDialog&>(w);
      d.setCurrentFont(fonte);
      escolhida = d.currentFont();   // the nearest font the machine has
      return 1;
    });
    dialogos.EsperarModal("ColorDialogFonte", [cor](QWidget& w) {
      static_cast<QColorDialog&>(w).setCurrentColor(cor);
      return 1;
    });
  }
  QFont escolhida;
};

TEST_F(ConfCamposJanela, BotaoLayoutMostraOsCamposClicaveisEGuardaOndeImprimiram) {
  tRelSof1& r = Executar("");
  EXPECT_TRUE(r.RotulosCampos.empty());
  r.bConfigLayout->click();
  EXPECT_TRUE(r.ConfigurarLayout);
  // A field never configured: Courier New at the report's size, at the
  // caller's column and width, now stored.
  ASSERT_EQ(r.RotulosCampos.size(), 3u);
  EXPECT_EQ(r.RotulosCampos[1].campo, "Valor");
  EXPECT_EQ(r.RotulosCampos[1].fonte.family(), "Courier New");
  EXPECT_EQ(r.RotulosCampos[1].fonte.pointSize(), 8);
  EXPECT_EQ(Chave("Valor.Layout", "TamanhoAtual"), "10");
  EXPECT_EQ(Chave("Valor.Layout", "PosicaoColuna"), "25");
  EXPECT_EQ(r.Layout().ReadSection("Campos"), QStringList({"Nome", "Valor", "Cod-Aux"}));
  TmovConTexRel& j = Janela();
  EXPECT_TRUE(j.isVisible());
  EXPECT_EQ(j.windowTitle(), "Configurações do campo");
  EXPECT_EQ(j.eCampos->count(), 3);

  QLabel* valor = Rotulo("Valor");
  ASSERT_NE(valor, nullptr);
  EXPECT_EQ(valor->toolTip(), "Valor");
  EXPECT_EQ(valor->cursor().shape(), Qt::PointingHandCursor);
  Clicar(valor);
  EXPECT_EQ(j.eCampos->currentItem()->text(), "Valor");
  EXPECT_EQ(j.eTamCam->text(), "10");
  EXPECT_EQ(j.ePosCol->text(), "25");
  EXPECT_EQ(j.pExemplo->font().family(), "Courier New");
  EXPECT_EQ(j.pExemplo->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_TRUE(j.eTamCam->Numerico());

  // Printing from the preview ends the set-up mode.
  r.Proc = [] {};
  r.bImp->click();
  EXPECT_FALSE(r.ConfigurarLayout);
}

TEST_F(ConfCamposJanela, VisivelDoisEscondeAEscolhaEZeroEscondeOCampo) {
  tRelSof1& r = Executar("[Campos]\nNome=1\nValor=1\n[Nome.Layout]\nvisivel=2\n[Valor.Layout]\nvisivel=0\n");
  r.bConfigLayout->click();
  ASSERT_NE(Rotulo("Nome"), nullptr);
  EXPECT_EQ(Rotulo("Valor"), nullptr);   // hidden: not printed
  TmovConTexRel& j = Janela();
  j.SelecionaCampo("Nome");
  EXPECT_FALSE(j.rg1->isVisibleTo(&j));
  j.SelecionaCampo("Valor");
  EXPECT_TRUE(j.rg1->isVisibleTo(&j));
  EXPECT_EQ(j.rg1->ItemIndex(), 0);
  // "Aplicar" of a field whose visibility is not offered keeps it at 2.
  j.SelecionaCampo("Nome");
  j.bAplicar->click();
  EXPECT_EQ(Chave("Nome.Layout", "visivel"), "2");
}

TEST_F(ConfCamposJanela, AplicarGravaOCampoERestaurarNaoMudaNada) {
  tRelSof1& r = Executar("[Campos]\nNome=1\nValor=1\n[Valor.Layout]\nTamanhoAtual=12\nPosicaoColuna=30\n");
  r.bConfigLayout->click();
  TmovConTexRel& j = Janela();
  j.SelecionaCampo("Valor");
  const QStringList antes = r.Layout().ReadSection("Valor.Layout", true);
  j.cbReset->setChecked(true);
  j.bAplicar->click();
  EXPECT_EQ(r.Layout().ReadSection("Valor.Layout", true), antes);

  j.cbReset->setChecked(false);
  QFont arial("Arial");
  arial.setPointSize(10);
  arial.setBold(true);
  EsperarFonte(arial, QColor(255, 0, 0));
  j.bFonte->click();
  dialogos.EsperarModal("ColorDialog", [](QWidget& w) {
    static_cast<QColorDialog&>(w).setCurrentColor(QColor(0, 255, 255));
    return 1;
  });
  j.bCorFundo->click();
  j.eTamCam->setText("");
  QTest::keyClicks(j.eTamCam, "1a4");   // digits only
  j.rg1->SetItemIndex(0);
  j.bAplicar->click();
  EXPECT_EQ(Chave("Valor.Layout", "Font.Name"), escolhida.family());
  EXPECT_EQ(Chave("Valor.Layout", "Font.Size"), QString::number(escolhida.pointSize()));
  EXPECT_EQ(Chave("Valor.Layout", "Font.Color"), "255");   // red, as a Windows number
  EXPECT_EQ(Chave("Valor.Layout", "Font.Style.Bold"), escolhida.bold() ? "1" : "0");
  EXPECT_EQ(Chave("Valor.Layout", "Background"), QString::number(0xFFFF00));
  EXPECT_EQ(Chave("Valor.Layout", "TamanhoAtual"), "14");
  EXPECT_EQ(Chave("Valor.Layout", "PosicaoColuna"), "30");
  EXPECT_EQ(Chave("Valor.Layout", "visivel"), "0");
  EXPECT_EQ(Chave("AlturaLinha.Layout", "AlturaLinha"), "15");
  // Nothing of it shows before the next run: the run's store still holds
  // the field as it was loaded.
  j.SelecionaCampo("Valor");
  EXPECT_EQ(j.eTamCam->text(), "12");
  r.VisClick();
  rel->ConfCampos()->SelecionaCampo("Valor");
  EXPECT_EQ(rel->ConfCampos()->eTamCam->text(), "14");
}

TEST_F(ConfCamposJanela, AplicarTodosSoOQueMudouESemOsCamposComHifen) {
  tRelSof1& r = Executar("");
  r.bConfigLayout->click();
  TmovConTexRel& j = Janela();
  j.SelecionaCampo("Nome");
  QFont courier("Courier New");
  courier.setPointSize(12);
  courier.setItalic(true);
  EsperarFonte(courier, QColor(0, 0, 255));
  j.bFonte->click();
  j.eTamCam->setText("99");   // typed without a click into the edit: not a change for every field
  j.bAplicarTodos->click();
  EXPECT_TRUE(j.lisEven.isEmpty());
  for (const char* campo : {"Nome", "Valor"}) {
    const QString s = QString(campo) + ".Layout";
    EXPECT_EQ(Chave(s, "Font.Size"), QString::number(escolhida.pointSize())) << campo;
    EXPECT_EQ(Chave(s, "Font.Style.Italic"), escolhida.italic() ? "1" : "0") << campo;
    EXPECT_EQ(Chave(s, "Font.Color"), QString::number(0xFF0000)) << campo;
  }
  EXPECT_EQ(Chave("Nome.Layout", "TamanhoAtual"), "20");
  EXPECT_EQ(Chave("Valor.Layout", "TamanhoAtual"), "10");
  EXPECT_EQ(Chave("Valor.Layout", "PosicaoColuna"), "25");
  EXPECT_EQ(Chave("Cod-Aux.Layout", "Font.Size"), "#");

  // A click into the column edit makes the column one of the changes.
  Clicar(j.ePosCol);
  j.ePosCol->setText("3");
  j.bAplicarTodos->click();
  EXPECT_EQ(Chave("Valor.Layout", "PosicaoColuna"), "3");
  EXPECT_EQ(Chave("Valor.Layout", "TamanhoAtual"), "10");
}

TEST_F(ConfCamposJanela, FormatacaoCondicionalAteNoveCondicoes) {
  tRelSof1& r = Executar("");
  r.bConfigLayout->click();
  TmovConTexRel& j = Janela();
  j.SelecionaCampo("Valor");
  dialogos.EsperarModal("movForCon", [](QWidget& w) {
    auto& f = static_cast<TmovForCon&>(w);
    EXPECT_EQ(f.windowTitle(), "Formatação Condicional");
    EXPECT_FALSE(f.pDica->isHidden());
    for (int i = 0; i < 10; ++i) f.bAdicionar->click();
    EXPECT_EQ(f.ForConCount, 9);
    EXPECT_TRUE(f.pDica->isHidden());
    QGroupBox* g = f.Condicao(9);
    EXPECT_EQ(g->title(), "Condição 9");
    EXPECT_EQ(g->findChild<QComboBox*>("cbx9")->currentText(), "maior que");
    EXPECT_EQ(g->findChild<QLabel*>("pExemplo9")->font().family(), "Courier New");
    g->findChild<QLineEdit*>("eVal9")->setText("100");
    f.Condicao(2)->findChild<QComboBox*>("cbx2")->setCurrentIndex(5);
    f.Condicao(2)->findChild<QLineEdit*>("eVal2")->setText("0");
    return 2;   // Cancelar: nothing written
  });
  dialogos.EsperarMensagem("Só é possível atribuir no máximo 9 formatações condicionais.", 1);
  j.bForCon->click();
  EXPECT_TRUE(r.Layout().ReadSection("Valor.Layout", true).filter("ForCon").isEmpty());
  EXPECT_FALSE(j.cbUsaForCon->isChecked());
}

TEST_F(ConfCamposJanela, CondicaoExcluidaNaoVoltaNaProximaLeitura) {
  tRelSof1& r = Executar("[Campos]\nValor=1\n[Valor.Layout]\n"
                         "ForCon1.Condicao=0\nForCon1.ValCondicao=100\nForCon1.Font.Color=255\n"
                         "ForCon2.Condicao=4\nForCon2.ValCondicao=0\nForCon2.Background=65535\n");
  r.bConfigLayout->click();
  TmovConTexRel& j = Janela();
  j.SelecionaCampo("Valor");
  dialogos.EsperarModal("movForCon", [](QWidget& w) {
    auto& f = static_cast<TmovForCon&>(w);
    EXPECT_EQ(f.ForConCount, 2);
    EXPECT_EQ(f.Condicao(2)->findChild<QComboBox*>("cbx2")->currentText(), "menor que");
    EXPECT_EQ(f.Condicao(1)->findChild<QLabel*>("pExemplo1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    f.Condicao(1)->findChild<QPushButton*>("bExc1")->click();
    EXPECT_NE(f.Condicao(1), nullptr);   // removed a moment later
    // The removal is deferred by a timer: wait for it, not for a fixed time,
    // so a loaded machine does not fail the test.
    QDeadlineTimer limite(5000);
    while (f.Condicao(1) != nullptr && !limite.hasExpired()) QTest::qWait(10);
    EXPECT_EQ(f.Condicao(1), nullptr);
    EXPECT_EQ(f.ForConCount, 1);
    f.Condicao(2)->findChild<QLineEdit*>("eVal2")->setText("-5");
    return 1;
  });
  j.bForCon->click();
  EXPECT_TRUE(j.cbUsaForCon->isChecked());
  EXPECT_EQ(Chave("Valor.Layout", "ForCon1.Condicao"), "#");
  EXPECT_EQ(Chave("Valor.Layout", "ForCon2.Condicao"), "4");
  EXPECT_EQ(Chave("Valor.Layout", "ForCon2.ValCondicao"), "-5");
  EXPECT_EQ(Chave("Valor.Layout", "ForCon2.Background"), "65535");

  dialogos.EsperarModal("movForCon", [](QWidget& w) {
    auto& f = static_cast<TmovForCon&>(w);
    EXPECT_EQ(f.ForConCount, 1);
    EXPECT_EQ(f.Condicao(1)->findChild<QLineEdit*>("eVal1")->text(), "-5");
    return 2;
  });
  j.bForCon->click();
}

TEST_F(ConfCamposJanela, ImpressaoComOsCamposConfiguradosComoODourado) {
  ImpressaoFalsa impressao;
  impressao.Adicionar("Jato");
  impressao.DefinirPadrao("Jato");
  tRelSof1& r = Executar("[Cod-Aux.Layout]\nUsaForCon=1\nForCon1.Condicao=0\nForCon1.ValCondicao=50\n"
                         "ForCon1.Font.Name=Courier New\nForCon1.Font.Size=8\nForCon1.Font.Color=32768\n"
                         "ForCon1.Font.Style.Bold=1\n");
  r.bConfigLayout->click();
  TmovConTexRel& j = Janela();
  j.SelecionaCampo("Valor");
  QFont arial("Arial");
  arial.setPointSize(8);
  arial.setBold(true);
  EsperarFonte(arial, QColor(255, 0, 0));
  j.bFonte->click();
  j.ePosCol->setText("40");
  j.bAplicar->click();
  j.SelecionaCampo("Nome");
  j.rg1->SetItemIndex(0);
  j.bAplicar->click();
  gravadas.Limpar();
  r.bImp->click();
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  ASSERT_FALSE(gravadas.Trabalhos()[0].paginas.empty());
  CompararComDourado(gravadas.Trabalhos()[0].paginas[0].join("\n").toUtf8(),
                     "reports/engine/tests/dados/campos_configurados.txt");
}

}  // namespace
