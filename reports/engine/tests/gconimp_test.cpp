// test-label: gui
// The print-template editor: loading the entries, the items offered,
// adding, deleting, sorting in print order and saving renumbered.
#include "reports/engine/gconimp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/ini/ini.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class EditorModelo : public ::testing::Test {
protected:
  void Escrever(const QString& relativo, const QString& texto) {
    QFile f(pasta.Arquivo(relativo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QString(texto).replace("\n", "\r\n").toUtf8());
  }
  // The editor shown on \ini\Modelo.ini with that [ColLin].
  tGetConImp& Abrir(const QString& colLin, const QString& resto = {}) {
    Escrever("ini/Modelo.ini", "[Configuracao]\nEjetar=1\n[ColLin]\n" + colLin + "\n" + resto);
    editor = std::make_unique<tGetConImp>();
    editor->setProperty("ArqCon", "\\ini\\Modelo.ini");
    editor->show();
    return *editor;
  }
  QStringList Linha(int l) const {
    QStringList r;
    for (int c = 0; c < editor->sgCamSel->columnCount(); ++c) {
      const QTableWidgetItem* i = editor->sgCamSel->item(l, c);
      r << (i ? i->text() : QString());
    }
    return r;
  }
  QStringList Itens() const {
    QStringList r;
    for (int l = 0; l < editor->sgCamSel->rowCount(); ++l) r << Linha(l).first();
    return r;
  }
  void Clicar(const char* botao) { editor->findChild<QPushButton*>(botao)->click(); }
  // [ColLin] as saved: "key=value" lines in file order.
  QStringList Salvo() {
    Clicar("bSal");
    TIni ini(pasta.Arquivo("ini/Modelo.ini"));
    return ini.ReadSection("ColLin", true);
  }
  void Celula(int l, int c, const QString& texto) {
    editor->sgCamSel->setItem(l, c, new QTableWidgetItem(texto));
  }

  PastaTeste pasta;
  DialogosRoteiro dialogos;
  std::unique_ptr<tGetConImp> editor;
};

TEST_F(EditorModelo, CarregaAsQuatroCelulasESalvaNaPosicaoDaLinha) {
  tGetConImp& e = Abrir("001A=1|1||\n002B=5|1||\n007C=9|1||\n010D=1|3|%10.2f|N\n003@2DATA=10|2|dd/mm/yyyy|");
  EXPECT_EQ(e.windowTitle(), "Configura Posições (Modelo.ini)");
  ASSERT_EQ(e.sgCamSel->rowCount(), 5);
  EXPECT_EQ(Linha(3), QStringList({"D", "1", "3", "%10.2f", "N"}));
  EXPECT_EQ(Linha(4), QStringList({"@2DATA", "10", "2", "dd/mm/yyyy", ""}));
  EXPECT_EQ(Salvo(), QStringList({"001A=1|1||", "002B=5|1||", "003C=9|1||", "004D=1|3|%10.2f|N",
                                  "005@2DATA=10|2|dd/mm/yyyy|"}));
  // The other sections stay.
  TIni ini(pasta.Arquivo("ini/Modelo.ini"));
  EXPECT_EQ(ini.ReadString("Configuracao", "Ejetar"), "1");
}

TEST_F(EditorModelo, ExcluirRenumeraSemFalhas) {
  tGetConImp& e = Abrir("001A=1|1||\n002B=2|1||\n003C=3|1||\n004D=4|1||");
  e.sgCamSel->setCurrentCell(1, 0);
  Clicar("bExc");
  e.sgCamSel->setCurrentCell(2, 0);
  Clicar("bExc");
  EXPECT_EQ(Salvo(), QStringList({"001A=1|1||", "002C=3|1||"}));
}

TEST_F(EditorModelo, ExcluirALinhaUnicaEsvaziaItemColunaELinha) {
  tGetConImp& e = Abrir("001A=1|2|fmt|S");
  e.sgCamSel->setCurrentCell(0, 0);
  Clicar("bExc");
  ASSERT_EQ(e.sgCamSel->rowCount(), 1);
  EXPECT_EQ(Linha(0), QStringList({"", "", "", "fmt", "S"}));
}

TEST_F(EditorModelo, LinhaVaziaSalvaComoTresDigitos) {
  tGetConImp& e = Abrir("001A=1|1||");
  e.eCam->clear();
  Clicar("bAdiCam");   // a row with no item
  ASSERT_EQ(e.sgCamSel->rowCount(), 2);
  EXPECT_EQ(Salvo(), QStringList({"001A=1|1||", "002=|||"}));
}

TEST_F(EditorModelo, ModeloSemColLinAbreVazioEAdicionaNaPrimeiraLinha) {
  tGetConImp& e = Abrir("");
  ASSERT_EQ(e.sgCamSel->rowCount(), 1);
  e.eCam->setText("@2HORA");
  Clicar("bAdiCam");
  EXPECT_EQ(Itens(), QStringList({"@2HORA"}));
  e.lbCamDis->addItem("@1cliente.nome");
  e.lbCamDis->setCurrentRow(0);
  Clicar("bConCam");
  EXPECT_EQ(Itens(), QStringList({"@2HORA", "@1cliente.nome"}));
}

TEST_F(EditorModelo, EnterNaListaENoNovoCampoAdiciona) {
  tGetConImp& e = Abrir("", "[CamposDisponiveis]\n@2PAG=\n");
  QApplication::setActiveWindow(&e);
  e.lbCamDis->setCurrentRow(0);
  e.lbCamDis->setFocus();
  ASSERT_TRUE(e.lbCamDis->hasFocus());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(e.lbCamDis, &enter);
  e.eCam->setText("Texto fixo");
  e.eCam->setFocus();
  QApplication::sendEvent(e.eCam, &enter);
  EXPECT_EQ(Itens(), QStringList({"@2PAG", "Texto fixo"}));
}

// Print order: lines as numbers (10 after 9), a text that is no number as
// 0, and entries of one position in the order they had.
TEST_F(EditorModelo, OrdenarPorLinhaEColunaComoNumeros) {
  Abrir("001X=5|10||\n002Y=1|9||\n003@2IMPRIMIRITENS=3|2||\n004@1Codigo=3|2||\n005Z=1|abc||\n006W=12|9||");
  Clicar("bOrd");
  EXPECT_EQ(Itens(), QStringList({"Z", "@2IMPRIMIRITENS", "@1Codigo", "Y", "W", "X"}));
  EXPECT_EQ(Linha(3), QStringList({"Y", "1", "9", "", ""}));
  EXPECT_EQ(Salvo().first(), "001Z=1|abc||");
}

TEST_F(EditorModelo, CamposDisponiveisComCicloListamCadaTabelaUmaVez) {
  Escrever("ini/tabelas.ini",
           "[pedsai.campos]\ncod=autoinc\ncodcli=integer\n"
           "[pedsai.relacionamentos]\ncliente=cliente.cod=pedsai.codcli\n"
           "[cliente.campos]\nnome=char(40)\ncodcid=integer\n"
           "[cliente.relacionamentos]\npedsai=pedsai.codcli=cliente.cod\ncidade_2=cidade.cod=cliente.codcid\n"
           "[cidade.campos]\nnomcid=char(30)\n"
           "[cidade.relacionamentos]\ncliente=cliente.codcid=cidade.cod\n");
  tGetConImp& e = Abrir("", "[geral]\ntabela=pedsai\n[CamposDisponiveis]\n@2DATA=\n@3VALMER=\n");
  QStringList itens;
  for (int i = 0; i < e.lbCamDis->count(); ++i) itens << e.lbCamDis->item(i)->text();
  EXPECT_EQ(itens, QStringList({"@2DATA", "@3VALMER", "cod", "codcli", "nome", "codcid", "nomcid"}));
}

}  // namespace
