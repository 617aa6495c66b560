// test-label: gui
// The program's label: what it paints (accelerator, shadows, offsets, rules,
// vertical centring), the width Fator gives, the hover effect and the press
// on a label with a focus control.
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/ui/form.h"
#include "foundation/ui/novolabe.h"

namespace {

const QColor FundoRotulo(128, 128, 128), Texto(255, 0, 0);

void Preparar(tNovoLabel& l, const QString& legenda) {
  QFont f = l.font();
  f.setPixelSize(24);
  f.setBold(true);
  l.setFont(f);
  QPalette p = l.palette();
  p.setColor(l.backgroundRole(), FundoRotulo);
  p.setColor(l.foregroundRole(), Texto);
  l.setPalette(p);
  l.SetCaption(legenda);
  l.resize(160, 40);
}

QImage Imagem(tNovoLabel& l) { return l.grab().toImage().convertToFormat(QImage::Format_RGB32); }

int Contar(const QImage& img, const QColor& cor) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == cor;
  return n;
}

// The box of every pixel that is not the background.
QRect Tinta(const QImage& img) {
  QRect r;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) != FundoRotulo) r |= QRect(x, y, 1, 1);
  return r;
}

TEST(NovoLabel, AceleradorSublinhaOCaractereSemMostrarOE) {
  tNovoLabel com, sem;
  Preparar(com, QStringLiteral("&Nome:"));
  Preparar(sem, QStringLiteral("Nome:"));
  const QImage a = Imagem(com), b = Imagem(sem);
  const QFontMetrics fm(com.font());
  const int larguraN = fm.horizontalAdvance(QLatin1Char('N'));
  QRect diferencas;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixelColor(x, y) != b.pixelColor(x, y)) diferencas |= QRect(x, y, 1, 1);
  // Only the N changes, and it gains a line below the base line.
  ASSERT_FALSE(diferencas.isEmpty());
  EXPECT_LE(diferencas.right(), larguraN);
  EXPECT_GE(diferencas.bottom(), fm.ascent());
}

TEST(NovoLabel, SombrasBrancaEPreta) {
  struct Caso {
    int h1, v1, h2, v2;
    bool branca, preta;
  };
  const Caso casos[] = {
      {0, 0, 0, 0, false, false},
      {-2, -2, 0, 0, true, false},
      {0, 0, 2, 2, false, true},
      {-2, -2, 2, 2, true, true},
      {2, -2, 0, 0, false, false},   // offsets that add up to 0 draw no copy
      {0, 0, 3, -3, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.h1 << "," << c.v1 << "," << c.h2 << "," << c.v2);
    tNovoLabel l;
    Preparar(l, QStringLiteral("Sombra"));
    l.SetSombraHorizontal1(c.h1);
    l.SetSombraVertical1(c.v1);
    l.SetSombraHorizontal2(c.h2);
    l.SetSombraVertical2(c.v2);
    const QImage img = Imagem(l);
    EXPECT_EQ(Contar(img, Qt::white) > 0, c.branca);
    EXPECT_EQ(Contar(img, Qt::black) > 0, c.preta);
  }
}

TEST(NovoLabel, TopoEsquerdaECentroDeslocamOTexto) {
  tNovoLabel base;
  Preparar(base, QStringLiteral("Texto"));
  const QRect inicial = Tinta(Imagem(base));
  struct Caso {
    int esquerda, topo;
  };
  for (const Caso c : {Caso{5, 0}, Caso{0, 4}, Caso{3, 2}}) {
    tNovoLabel l;
    Preparar(l, QStringLiteral("Texto"));
    l.SetEsquerda(c.esquerda);
    l.SetTopo(c.topo);
    EXPECT_EQ(Tinta(Imagem(l)).topLeft() - inicial.topLeft(), QPoint(c.esquerda, c.topo));
  }
  tNovoLabel centro;
  Preparar(centro, QStringLiteral("Texto"));
  centro.resize(160, 80);
  centro.SetAlignVertical(tNovoLabel::avCenter);
  const int desce = (80 - QFontMetrics(centro.font()).height()) / 2;
  EXPECT_EQ(Tinta(Imagem(centro)).top() - inicial.top(), desce);
  // avBotton alone paints as avTop.
  centro.SetAlignVertical(tNovoLabel::avBotton);
  EXPECT_EQ(Tinta(Imagem(centro)).top(), inicial.top());
}

TEST(NovoLabel, AlinhamentoADireita) {
  tNovoLabel l;
  Preparar(l, QStringLiteral("Texto"));
  l.setAlignment(Qt::AlignRight);
  const int largura = QFontMetrics(l.font()).horizontalAdvance(QStringLiteral("Texto"));
  const QRect tinta = Tinta(Imagem(l));
  EXPECT_GE(tinta.left(), 160 - largura - 1);
  EXPECT_LE(tinta.right(), 159);
}

TEST(NovoLabel, Regras) {
  tNovoLabel l;
  Preparar(l, QString());
  l.SetSublinhado(true);
  QImage img = Imagem(l);
  for (int x : {0, 80, 159}) {
    EXPECT_EQ(img.pixelColor(x, 40 - 3), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(x, 40 - 5), QColor(Qt::white));
  }
  l.SetSublinhadoPosicao(1);
  img = Imagem(l);
  for (int y : {0, 20, 39}) {
    EXPECT_EQ(img.pixelColor(160 - 3, y), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(160 - 5, y), QColor(Qt::white));
  }
  EXPECT_EQ(img.pixelColor(80, 40 - 3), FundoRotulo);
}

TEST(NovoLabel, BevelElevado) {
  tNovoLabel l;
  Preparar(l, QString());
  l.SetBevel(1);
  const QImage img = Imagem(l);
  EXPECT_EQ(img.pixelColor(50, 0), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(0, 20), QColor(Qt::white));
  const QRgb escuro = l.palette().color(QPalette::Dark).rgb();
  EXPECT_EQ(img.pixel(50, 39), escuro);
  EXPECT_EQ(img.pixel(159, 20), escuro);
}

TEST(NovoLabel, FatorDefineALargura) {
  tNovoLabel l;
  Preparar(l, QStringLiteral("iW"));
  const QFontMetrics fm(l.font());
  l.SetFator(2);
  EXPECT_EQ(l.width(), 2 * fm.horizontalAdvance(QLatin1Char('i')) + 2 * fm.horizontalAdvance(QLatin1Char('W')));
  EXPECT_FLOAT_EQ(l.Fator(), 2);
  l.SetFator(0);
  EXPECT_EQ(l.width(), 0);
}

TEST(NovoLabel, AnguloForaDaFaixaViraZero) {
  tNovoLabel l;
  for (auto [dado, fica] : {std::pair{400, 0}, {359, 359}, {-1, 0}, {0, 0}, {90, 90}}) {
    l.SetAngle(dado);
    EXPECT_EQ(l.Angle(), fica) << dado;
  }
}

class NovoLabelNoFormulario : public ::testing::Test {
protected:
  void SetUp() override {
    label = new tNovoLabel(&form);
    Preparar(*label, QStringLiteral("Nome:"));
    QFont normal = label->font();
    normal.setBold(false);
    label->setFont(normal);
    label->move(10, 10);
    caixa = new QCheckBox(&form);
    caixa->move(10, 60);
    edit = new QLineEdit(&form);
    edit->move(10, 90);
    edit->setToolTip(QStringLiteral("Nome do cliente"));
    form.resize(300, 200);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // The mouse over the label, where the cursor also stands.
  void Sobre(QPoint local) {
    const QPoint global = label->mapToGlobal(local);
    QCursor::setPos(global);
    QMouseEvent e(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &e);
  }
  bool Realcado() const {
    return label->SombraHorizontal1() != 0 || label->SombraVertical2() != 0 || label->font().bold();
  }

  TForm form;
  tNovoLabel* label = nullptr;
  QCheckBox* caixa = nullptr;
  QLineEdit* edit = nullptr;
};

TEST_F(NovoLabelNoFormulario, PassarOMouseLevantaASombraAteOCursorSair) {
  label->SetAtivo(2);
  int movimentos = 0;
  label->onMouseMove2 = [&] { ++movimentos; };
  label->SetFocusControl(edit);
  Sobre(QPoint(5, 5));
  EXPECT_EQ(label->SombraHorizontal1(), -2);
  EXPECT_EQ(label->SombraVertical1(), -2);
  EXPECT_EQ(label->SombraHorizontal2(), 2);
  EXPECT_EQ(label->SombraVertical2(), 2);
  EXPECT_EQ(label->toolTip(), QStringLiteral("Nome do cliente"));
  EXPECT_GE(movimentos, 1);
  QTest::qWait(250);   // the cursor has not moved: the effect stays
  EXPECT_TRUE(Realcado());
  QCursor::setPos(form.mapToGlobal(QPoint(250, 180)));
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Realcado(); }));
  EXPECT_EQ(label->SombraHorizontal1(), 0);
  EXPECT_EQ(label->SombraVertical1(), 0);
}

TEST_F(NovoLabelNoFormulario, AtivoMenosUmUsaNegrito) {
  label->SetAtivo(-1);
  Sobre(QPoint(5, 5));
  EXPECT_TRUE(label->font().bold());
  EXPECT_EQ(label->SombraHorizontal1(), 0);
  QCursor::setPos(form.mapToGlobal(QPoint(250, 180)));
  EXPECT_TRUE(QTest::qWaitFor([this] { return !label->font().bold(); }));
}

TEST_F(NovoLabelNoFormulario, SombrasJaLigadasFicam) {
  label->SetAtivo(2);
  label->SetSombraHorizontal2(1);
  Sobre(QPoint(5, 5));
  EXPECT_EQ(label->SombraHorizontal1(), 0);
  EXPECT_EQ(label->SombraHorizontal2(), 1);
}

TEST_F(NovoLabelNoFormulario, SemEfeitoForaDoFormularioAtivo) {
  TForm outro;
  outro.show();
  QApplication::setActiveWindow(&outro);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&outro));
  label->SetAtivo(2);
  int movimentos = 0;
  label->onMouseMove2 = [&] { ++movimentos; };
  Sobre(QPoint(5, 5));
  EXPECT_FALSE(Realcado());
  EXPECT_GE(movimentos, 1);   // the notification still comes
}

TEST_F(NovoLabelNoFormulario, CliqueAlternaCaixaOuFocaControle) {
  int cliques = 0;
  label->onMouseDown2 = [&] { ++cliques; };
  label->SetFocusControl(caixa);
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(caixa->isChecked());
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(caixa->isChecked());

  label->SetFocusControl(edit);
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(QTest::qWaitFor([this] { return edit->hasFocus(); }));

  // A disabled control is left alone; the notification still comes.
  label->SetFocusControl(caixa);
  caixa->setEnabled(false);
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(caixa->isChecked());
  EXPECT_EQ(cliques, 4);
}

}  // namespace
