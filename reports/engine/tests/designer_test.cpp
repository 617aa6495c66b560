// test-label: gui
// The layout designer: opened by Ctrl + "Configurar...", names of new
// objects, dragging on the grid and between bands, the band pop-up menu,
// duplicate and delete, the field lists, the save, and new layout
// alternatives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

#include "foundation/db/dataset.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/ini/ini.h"
#include "reports/engine/designer.h"
#include "reports/engine/designer_propriedades.h"
#include "reports/engine/escolha_layout.h"
#include "reports/engine/tests/relatorio_teste.h"

namespace {

void MouseProjeto(QWidget* w, QEvent::Type tipo, Qt::MouseButton botao, QPoint global,
                  Qt::KeyboardModifiers m = Qt::NoModifier, QPoint local = {2, 2}) {
  QMouseEvent e(tipo, QPointF(local), QPointF(global), botao,
                tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(botao | Qt::LeftButton), m);
  QApplication::sendEvent(w, &e);
}

// Presses the object at `de`, moves the mouse to `para` (screen points) and
// lets go.
void ArrastarProjeto(QWidget* o, QPoint de, QPoint para, Qt::KeyboardModifiers m = Qt::NoModifier) {
  MouseProjeto(o, QEvent::MouseButtonPress, Qt::LeftButton, de, m);
  MouseProjeto(o, QEvent::MouseMove, Qt::NoButton, para, m);
  MouseProjeto(o, QEvent::MouseButtonRelease, Qt::LeftButton, para, m);
}

QAction* AcaoProjeto(QMenu* menu, const QString& legenda) {
  for (QAction* a : menu->actions())
    if (a->text() == legenda) return a;
  return nullptr;
}

QString LayoutProjeto(const QString& configuracoes, const QString& objetos) {
  return "[Configuracao]\nVersao=2\n[Configuracoes]\nPageSize=9\n" + configuracoes +
         "\n[pIniRel]\nHeight=50\n[pCabPag]\nHeight=40\n[pNiv1]\nHeight=200\n[pRodNiv1]\nHeight=40\n" + objetos;
}

QString TextoProjeto(const QString& nome, const QString& faixa, int topo, int esquerda = 10) {
  return QString("[%1]\nCaption=<<Nome>>\nParent=%2\nTop=%3\nLeft=%4\nFont.Name=Arial\nFont.Size=8\n")
      .arg(nome, faixa)
      .arg(topo)
      .arg(esquerda);
}

class Projetista : public RelatorioTeste {
protected:
  // Loads \ini\Proj.ini and opens the designer as the user does: Ctrl held
  // while pressing "Configurar...".
  ProjetistaLayout& Abrir(const QString& layout) {
    EscreverLayout("Proj.ini", layout);
    tRelSof1& r = Carregar("Proj.ini");
    MouseProjeto(r.SpeedButton4, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5}, Qt::ControlModifier);
    return *r.Projetista();
  }
  QWidget* Objeto(const QString& nome) { return rel->AreaProjeto()->findChild<QWidget*>(nome); }
  QString Faixa(const QString& nome) { return Objeto(nome)->parentWidget()->objectName(); }
  // "&Novo", the kind, then a press on the band at `onde`.
  void Novo(ProjetistaLayout& p, const QString& tipo, TFaixa* faixa, QPoint onde) {
    p.bNovo->click();
    AcaoProjeto(p.MenuNovo, tipo)->trigger();
    p.MenuNovo->close();
    MouseProjeto(faixa, QEvent::MouseButtonPress, Qt::LeftButton, faixa->mapToGlobal(onde), Qt::NoModifier, onde);
  }
};

TEST_F(Projetista, CtrlEmConfigurarMostraAsFaixasSemAbrirAConfiguracao) {
  ProjetistaLayout& p = Abrir(LayoutProjeto("", ""));
  EXPECT_FALSE(p.PainelProjeto->isHidden());
  EXPECT_FALSE(p.Superficie->isHidden());
  QStringList legendas;
  for (TFaixa* f : rel->Faixas())
    legendas << rel->AreaProjeto()->findChild<QLabel*>("qt_legenda_" + f->objectName())->text();
  EXPECT_EQ(legendas, QStringList({"Inicalização do Relatório", "Cabeçalho da(s) Página(s)", "Cabeçalho do Nível 1",
                                   "Nível 1", "Rodapé do Nível 1", "Nível 2", "Nível 3", "Finalização do Relatório",
                                   "Rodapé de Página"}));
  // Bands stand one below the other, each below its caption.
  EXPECT_LT(rel->pIniRel->y() + rel->pIniRel->height(), rel->pCabPag->y());
  EXPECT_TRUE(dialogos.Pedidos().empty());
}

TEST_F(Projetista, NovosObjetosNumeradosPeloMaiorDaClasse) {
  ProjetistaLayout& p = Abrir(LayoutProjeto(
      "", TextoProjeto("Label_001", "pNiv1", 0) + TextoProjeto("Label_009", "pNiv1", 20) +
              TextoProjeto("Label_010", "pNiv1", 40) + "[Shape_004]\nParent=pNiv1\nTop=60\nLeft=0\n"));
  Novo(p, "Texto", rel->pNiv1, {50, 80});
  auto* texto = qobject_cast<tLabelSof*>(Objeto("Label_011"));
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->Comando(), "Novo");
  EXPECT_EQ(texto->pos(), QPoint(50, 80));

  dialogos.EsperarArquivo("Imagem", {});   // cancelled: the black placeholder
  Novo(p, "Imagem", rel->pCabPag, {5, 5});
  auto* imagem = qobject_cast<TImagemSof*>(Objeto("Image_001"));
  ASSERT_NE(imagem, nullptr);
  EXPECT_EQ(Faixa("Image_001"), "pCabPag");
  EXPECT_EQ(imagem->size(), QSize(100, 100));

  Novo(p, "Linha", rel->pNiv1, {0, 100});
  EXPECT_NE(qobject_cast<TShapeSof*>(Objeto("Shape_005")), nullptr);
  Novo(p, "Código Barras", rel->pNiv1, {0, 120});
  EXPECT_NE(qobject_cast<TCodigoBarrasSof*>(Objeto("SsBarCode_001")), nullptr);
  // One press, one object.
  MouseProjeto(rel->pNiv1, QEvent::MouseButtonPress, Qt::LeftButton, {0, 0}, Qt::NoModifier, {0, 150});
  EXPECT_EQ(rel->pNiv1->Objetos().size(), 7);
}

TEST_F(Projetista, ArrastarNaGradeDoModoTextoEDoGrafico) {
  struct Caso {
    const char* configuracoes;
    QPoint desloca;
    Qt::KeyboardModifiers teclas;
    QPoint esperado;
  } casos[] = {
      {"Matricial=1", {0, 40}, Qt::NoModifier, {0, 54}},        // the next text line reached moving down
      {"Matricial=0", {30, 0}, Qt::NoModifier, {36, 0}},        // whole steps of 18
      {"Matricial=0", {30, 0}, Qt::ShiftModifier, {30, 0}},     // steps of 1
      {"Matricial=0", {-30, 5}, Qt::ShiftModifier, {0, 5}},     // never left of the band
      {"Matricial=0", {800, 0}, Qt::ShiftModifier, {730, 0}},   // nor past its right edge (745 - 15)
  };
  for (const Caso& c : casos) {
    Abrir(LayoutProjeto(c.configuracoes, TextoProjeto("Label_001", "pNiv1", 0, 0)));
    QWidget* o = Objeto("Label_001");
    ArrastarProjeto(o, {100, 100}, QPoint(100, 100) + c.desloca, c.teclas);
    EXPECT_EQ(o->pos(), c.esperado) << c.configuracoes << " " << c.desloca.x() << "," << c.desloca.y();
    EXPECT_EQ(Faixa("Label_001"), "pNiv1");
  }
}

TEST_F(Projetista, ArrastarParaAFaixaSeguinteOuAnterior) {
  Abrir(LayoutProjeto("", TextoProjeto("Label_001", "pNiv1", 190) + TextoProjeto("Label_002", "pCabPag", 0) +
                              TextoProjeto("Label_003", "pIniRel", 0)));
  ArrastarProjeto(Objeto("Label_001"), {100, 100}, {100, 120}, Qt::ShiftModifier);
  EXPECT_EQ(Faixa("Label_001"), "pRodNiv1");
  EXPECT_EQ(Objeto("Label_001")->y(), 0);

  ArrastarProjeto(Objeto("Label_002"), {100, 100}, {100, 90}, Qt::ShiftModifier);
  EXPECT_EQ(Faixa("Label_002"), "pIniRel");
  EXPECT_EQ(Objeto("Label_002")->y(), 30);   // 20 above the bottom of a band 50 high

  ArrastarProjeto(Objeto("Label_003"), {100, 100}, {100, 90}, Qt::ShiftModifier);
  EXPECT_EQ(Faixa("Label_003"), "pIniRel");
  EXPECT_EQ(Objeto("Label_003")->y(), 0);
}

TEST_F(Projetista, MenuDaFaixaMoveOsObjetosDoPontoClicadoEmDiante) {
  ProjetistaLayout& p = Abrir(LayoutProjeto(
      "", TextoProjeto("Label_001", "pNiv1", 5, 10) + TextoProjeto("Label_002", "pNiv1", 20, 100)));
  auto clicarFaixa = [&](QPoint onde) {
    MouseProjeto(rel->pNiv1, QEvent::MouseButtonPress, Qt::RightButton, rel->pNiv1->mapToGlobal(onde),
                 Qt::NoModifier, onde);
    EXPECT_TRUE(p.MenuFaixa->isVisible());
    p.MenuFaixa->close();
  };
  auto escolher = [&](const QString& entrada, const QString& item) {
    AcaoProjeto(AcaoProjeto(p.MenuFaixa, entrada)->menu(), item)->trigger();
  };
  clicarFaixa({0, 10});
  escolher("Mover para baixo", "Linha");
  EXPECT_EQ(Objeto("Label_001")->pos(), QPoint(10, 5));
  EXPECT_EQ(Objeto("Label_002")->pos(), QPoint(100, 38));
  escolher("Mover para cima", "5");
  EXPECT_EQ(Objeto("Label_002")->pos(), QPoint(100, 33));

  clicarFaixa({50, 0});
  escolher("Mover para direita", "100");
  EXPECT_EQ(Objeto("Label_001")->pos(), QPoint(10, 5));
  EXPECT_EQ(Objeto("Label_002")->pos(), QPoint(200, 33));
  EXPECT_EQ(AcaoProjeto(AcaoProjeto(p.MenuFaixa, "Mover para esquerda")->menu(), "Linha"), nullptr);
}

TEST_F(Projetista, DuplicarEExcluir) {
  ProjetistaLayout& p = Abrir(LayoutProjeto(
      "", TextoProjeto("Label_001", "pNiv1", 5, 10) +
              "[Shape_001]\nParent=pNiv1\nTop=40\nLeft=3\nWidth=200\nheight=2\ncolor=255\n"
              "[SsBarCode_001]\nParent=pNiv1\nTop=80\nLeft=0\nData=789123456789\n"));
  auto selecionar = [&](const QString& nome) { ArrastarProjeto(Objeto(nome), {0, 0}, {0, 0}); };
  selecionar("Label_001");
  EXPECT_EQ(p.eComando->text(), "<<Nome>>");
  p.bDuplicar->click();
  auto* copia = qobject_cast<tLabelSof*>(Objeto("Label_002"));
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(copia->Comando(), "<<Nome>>");
  EXPECT_EQ(copia->FonteNome, "Arial");
  EXPECT_EQ(copia->pos(), QPoint(10, 5));
  EXPECT_EQ(p.Selecionado(), copia);

  selecionar("Shape_001");
  p.bDuplicar->click();
  auto* linha = qobject_cast<TShapeSof*>(Objeto("Shape_002"));
  ASSERT_NE(linha, nullptr);
  EXPECT_EQ(linha->geometry(), QRect(3, 60, 200, 2));
  EXPECT_EQ(linha->Cor, 255);

  selecionar("SsBarCode_001");
  p.bDuplicar->click();
  EXPECT_EQ(Objeto("SsBarCode_002"), nullptr);

  selecionar("Label_001");
  p.bExcluir->click();
  EXPECT_EQ(Objeto("Label_001"), nullptr);
  EXPECT_EQ(p.Selecionado(), nullptr);
  p.bExcluir->click();   // nothing selected: nothing happens
  p.bDuplicar->click();
  EXPECT_EQ(rel->pNiv1->Objetos().size(), 4);
}

TEST_F(Projetista, ComandoEditadoEListasDeCampos) {
  ProjetistaLayout& p = Abrir(LayoutProjeto("", TextoProjeto("Label_001", "pNiv1", 5, 10)));
  Consulta q;
  CriarCampoPorTipo(q, "Nome", "char(40)", TFieldKind::fkCalculated);
  CriarCampoPorTipo(q, "Valor", "numeric", TFieldKind::fkCalculated);
  rel->Proc = [&] {
    rel->ImprimeCabecalho(true, {&q}, {}, {});
    rel->ImpArray({"Nome"}, {"Ana"}, rel->pNiv1);
    rel->finalizar(true);
  };
  rel->Proc();
  ArrastarProjeto(Objeto("Label_001"), {0, 0}, {0, 0});
  p.bPropriedades->click();
  JanelaPropriedades& j = p.Propriedades();
  EXPECT_TRUE(j.isVisible());
  EXPECT_FALSE(j.pTexto->isHidden());
  EXPECT_TRUE(j.pLinha->isHidden());
  // A report's only data set is "Consulta", whatever it is.
  ASSERT_EQ(j.lbTabela->count(), 1);
  EXPECT_EQ(j.lbTabela->item(0)->text(), "Consulta");
  j.lbTabela->setCurrentRow(0);
  QStringList campos;
  for (int i = 0; i < j.lbCampo->count(); ++i) campos << j.lbCampo->item(i)->text();
  EXPECT_EQ(campos, QStringList({"Next", "Nome", "Valor"}));
  j.lbCampo->setCurrentRow(2);
  j.bOkTabela->click();
  auto* l = qobject_cast<tLabelSof*>(Objeto("Label_001"));
  EXPECT_EQ(l->Comando(), "<<@Consulta.Valor>>");
  ASSERT_EQ(j.lbFuncao->count(), 1);
  EXPECT_EQ(j.lbFuncao->item(0)->text(), "pNiv1.Nome");
  j.lbFuncao->setCurrentRow(0);
  j.bOkFuncao->click();
  EXPECT_EQ(l->Comando(), "<<Nome>>");
  EXPECT_EQ(p.eComando->text(), "<<Nome>>");
  p.eComando->setText("");
  QTest::keyClicks(p.eComando, "<<Cod>>");
  EXPECT_EQ(l->Comando(), "<<Cod>>");
}

TEST_F(Projetista, TabelasDeVariosDataSetsPeloNome) {
  Abrir(LayoutProjeto("", ""));
  Tabela t;
  t.SetTableName("produto.db");
  Consulta q;
  rel->ImprimeCabecalho(true, {&t, &q}, {}, {});
  rel->finalizar(true);
  EXPECT_EQ(rel->TabelasDataSets, QStringList({"produto", "Consulta"}));
}

TEST_F(Projetista, TamanhoProporcionalDaImagem) {
  ProjetistaLayout& p =
      Abrir(LayoutProjeto("", "[Image_001]\nParent=pNiv1\nTop=0\nLeft=0\nwidth=150\nheight=50\nImage=\\img\\nada.png\n"));
  ArrastarProjeto(Objeto("Image_001"), {0, 0}, {0, 0});
  JanelaPropriedades& j = p.Propriedades();
  EXPECT_FALSE(j.pImagem->isHidden());
  EXPECT_EQ(j.eLarguraImagem->text(), "150");
  j.udProporcional->stepBy(1);
  EXPECT_EQ(Objeto("Image_001")->size(), QSize(152, 50));   // 151.5 and 50.5: halves to even
  j.udProporcional->stepBy(-1);
  EXPECT_EQ(Objeto("Image_001")->size(), QSize(150, 50));   // 150.48, 49.5
  j.eLarguraImagem->setText("80");
  j.bConfirmarImagem->click();
  EXPECT_EQ(Objeto("Image_001")->size(), QSize(80, 50));
}

TEST_F(Projetista, SalvarECarregarGuardaOsObjetosEAsOutrasSecoes) {
  ProjetistaLayout& p = Abrir(LayoutProjeto("Matricial=0", TextoProjeto("Label_001", "pNiv1", 5, 10)) +
                              "[Campos]\nTotal=1\n[Total.Layout]\nTamanhoAtual=12\n");
  rel->Layout().WriteString("Layouts", "A4", "1");   // as "Novo Layout" leaves a base file
  Novo(p, "Texto", rel->pRodNiv1, {20, 3});
  ArrastarProjeto(Objeto("Label_001"), {100, 100}, {136, 100});
  p.bSalvar->click();
  rel.reset();
  TIni salvo(pasta.Arquivo("ini/Proj.ini"));
  EXPECT_EQ(salvo.ReadString("Configuracao", "Versao"), "2");
  EXPECT_EQ(salvo.ReadSection("Layouts"), QStringList({"A4"}));
  EXPECT_EQ(salvo.ReadString("Total.Layout", "TamanhoAtual"), "12");
  EXPECT_EQ(salvo.ReadString("Label_002", "Parent"), "pRodNiv1");
  EXPECT_EQ(salvo.ReadString("Label_001", "Left"), "46");
  EXPECT_EQ(salvo.ReadString("pNiv1", "Height"), "200");
}

TEST_F(Projetista, NovoLayoutRenomeiaOAtualECopiaParaONovo) {
  const QString layout = LayoutProjeto("", TextoProjeto("Label_001", "pNiv1", 5, 10));
  EscreverLayout("Rel.ini", layout);
  tRelSof1& r = Carregar("Rel.ini");
  const QByteArray original = LerArquivo("ini/Rel.ini");
  auto nome = [](const QString& legenda, const QString& n, const QString& selecionada = {}) {
    return [legenda, n, selecionada](QWidget& w) {
      auto& j = static_cast<TEscolhaLayout&>(w);
      EXPECT_EQ(j.windowTitle(), legenda);
      if (!selecionada.isEmpty()) EXPECT_EQ(j.Selecionado(), selecionada);
      j.eNomeLayout->setText(n);
      return int(QDialog::Accepted);
    };
  };
  dialogos.EsperarModal("EscolhaLayout", nome("Nome do Layout Atual", "A4"));
  dialogos.EsperarModal("EscolhaLayout", nome("Nome do Novo Layout", "Bobina", "A4"));
  r.bNovLay->click();
  EXPECT_EQ(LerArquivo("ini/Rel-A4.ini"), original);
  EXPECT_EQ(LerArquivo("ini/Rel-Bobina.ini"), original);
  EXPECT_EQ(TIni(pasta.Arquivo("ini/Rel.ini")).ReadSection("Layouts"), QStringList({"A4", "Bobina"}));

  // With alternatives, only the new name is asked; a cancelled prompt
  // changes nothing.
  dialogos.EsperarModal("EscolhaLayout", [](QWidget&) { return int(QDialog::Accepted); });   // "Escolha o Layout"
  tRelSof1& s = Carregar("Rel.ini");
  dialogos.EsperarModal("EscolhaLayout", [](QWidget&) { return int(QDialog::Rejected); });
  s.bNovLay->click();
  EXPECT_EQ(TIni(pasta.Arquivo("ini/Rel.ini")).ReadSection("Layouts"), QStringList({"A4", "Bobina"}));
}

}  // namespace
