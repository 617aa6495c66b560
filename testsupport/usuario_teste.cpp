#include "testsupport/usuario_teste.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "foundation/geral/novonavi.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"

namespace usuario {

namespace {

// The user reaches only what is on the screen and enabled.
bool Alcancavel(const QWidget* w, const QString& o_que) {
  if (!w) {
    ADD_FAILURE() << "sem " << o_que.toStdString();
    return false;
  }
  const QString nome = o_que + QStringLiteral(" (") + w->objectName() + u')';
  EXPECT_TRUE(w->isVisible()) << nome.toStdString() << " não está à vista";
  EXPECT_TRUE(w->isEnabled()) << nome.toStdString() << " está desabilitado";
  return w->isVisible() && w->isEnabled();
}

// One character as its key: a letter outside ASCII (the keyboard's "ã")
// arrives as a key event carrying its text, as a person's layout sends it.
void TeclarCaractere(QWidget* w, QChar c) {
  if (c.unicode() < 128) {
    QTest::keyClick(w, c.toLatin1());
    return;
  }
  QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// What the click set off (a focus change, a timer of zero) runs before
// the next step, as it does between a person's actions.
void Assentar() { QCoreApplication::processEvents(); }

}  // namespace

// The widgets' own notion of the active window is what their focus and
// keys follow (the platform's may lag behind a modal window just closed).
void Ativar(QWidget& w) {
  QWidget* janela = w.window();
  if (QApplication::activeWindow() == janela) return;
  QApplication::setActiveWindow(janela);
  EXPECT_TRUE(QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; }, 2000))
      << janela->objectName().toStdString() << " (para " << w.objectName().toStdString() << ")";
}

QWidget* Foco() {
  QWidget* w = QApplication::focusWidget();
  EXPECT_NE(w, nullptr) << "nenhum controle com o foco";
  return w;
}

void Pressionar(QAbstractButton* botao) {
  if (!Alcancavel(botao, botao ? QStringLiteral("o botão \"") + botao->text() + u'"' : QStringLiteral("o botão"))) return;
  Ativar(*botao);
  // A box or an option answers on its mark and caption only, not on the
  // rest of the width its layout gave it: the click goes to the mark.
  const bool marca = qobject_cast<QCheckBox*>(botao) || qobject_cast<QRadioButton*>(botao);
  const QPoint ponto = marca ? QPoint(qMin(8, botao->width() / 2), botao->height() / 2) : botao->rect().center();
  QTest::mouseClick(botao, Qt::LeftButton, Qt::NoModifier, ponto);
  Assentar();
}

void PressionarBotao(QWidget& janela, const QString& legenda) {
  for (QAbstractButton* b : janela.findChildren<QAbstractButton*>())
    if (b->isVisible() && QString(b->text()).remove(u'&') == legenda) return Pressionar(b);
  ADD_FAILURE() << "sem o botão \"" << legenda.toStdString() << "\" à vista";
}

int Fechar(QWidget& janela) {
  QWidget* w = janela.window();
  EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  w->close();
  Assentar();
  EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString() << " não fechou";
  auto* f = qobject_cast<TForm*>(w);
  return f ? f->ModalResult() : 0;
}

void EscolherItem(QComboBox* lista, const QString& item) {
  if (!Alcancavel(lista, QStringLiteral("a lista de escolha"))) return;
  const int i = lista->findText(item);
  if (i < 0) {
    ADD_FAILURE() << "sem o item " << item.toStdString() << " em " << lista->objectName().toStdString();
    return;
  }
  Ativar(*lista);
  QTest::mouseClick(lista, Qt::LeftButton);
  Assentar();
  QAbstractItemView* itens = lista->view();
  if (!itens->isVisible()) {
    ADD_FAILURE() << "a lista " << lista->objectName().toStdString() << " não abriu";
    return;
  }
  // In the open list the arrows move to the item and Enter takes it.
  const Qt::Key seta = i > itens->currentIndex().row() ? Qt::Key_Down : Qt::Key_Up;
  for (int passos = std::abs(i - itens->currentIndex().row()); passos > 0; --passos) QTest::keyClick(itens, seta);
  QTest::keyClick(itens, Qt::Key_Return);
  Assentar();
  EXPECT_FALSE(itens->isVisible()) << "a lista " << lista->objectName().toStdString() << " ficou aberta";
  EXPECT_EQ(lista->currentIndex(), i) << item.toStdString();
}

void PressionarNavegador(tNavigatorNew& nav, const char* botao) {
  Pressionar(nav.findChild<QToolButton*>(QLatin1String(botao)));
}

void EscolherPagina(QTabWidget& paginas, const QString& legenda) {
  QTabBar* barra = paginas.tabBar();
  for (int i = 0; i < barra->count(); ++i)
    if (barra->tabText(i).remove(u'&') == legenda) {
      if (!Alcancavel(barra, QStringLiteral("a página ") + legenda)) return;
      Ativar(paginas);
      QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(i).center());
      Assentar();
      EXPECT_EQ(paginas.currentIndex(), i) << legenda.toStdString();
      return;
    }
  ADD_FAILURE() << "sem a página " << legenda.toStdString();
}

QStringList TitulosDasColunas(const QAbstractItemModel& modelo) {
  QStringList titulos;
  for (int c = 0; c < modelo.columnCount(); ++c) titulos << modelo.headerData(c, Qt::Horizontal).toString();
  return titulos;
}

void ClicarLinha(QAbstractItemView& vista, const QModelIndex& indice) {
  if (!Alcancavel(&vista, QStringLiteral("a lista")) || !indice.isValid()) {
    EXPECT_TRUE(indice.isValid()) << "linha ausente da lista " << vista.objectName().toStdString();
    return;
  }
  Ativar(vista);
  vista.scrollTo(indice);
  Assentar();
  QTest::mouseClick(vista.viewport(), Qt::LeftButton, Qt::NoModifier, vista.visualRect(indice).center());
  Assentar();
  EXPECT_EQ(vista.currentIndex(), indice) << vista.objectName().toStdString();
}

void Digitar(QWidget* controle, const QString& texto) {
  if (!Alcancavel(controle, QStringLiteral("o controle"))) return;
  Ativar(*controle);
  QTest::mouseClick(controle, Qt::LeftButton);
  Assentar();
  EXPECT_TRUE(controle->hasFocus()) << controle->objectName().toStdString() << " não tomou o foco";
  QTest::keyClick(controle, Qt::Key_A, Qt::ControlModifier);
  for (const QChar c : texto) TeclarCaractere(controle, c);
  Assentar();
}

// Key by key, each to the focus of the moment: the first key may open an
// editor (a grid's cell) that takes the rest.
void DigitarNoFoco(const QString& texto, int msPorTecla) {
  for (const QChar c : texto) {
    QWidget* w = Foco();
    if (!w) return;
    TeclarCaractere(w, c);
    Assentar();
    if (msPorTecla > 0) QTest::qWait(msPorTecla);
  }
}

void DigitarNaCelula(QAbstractItemView& vista, const QModelIndex& celula, const QString& texto) {
  ClicarLinha(vista, celula);
  DigitarNoFoco(texto);
  TeclaNoFoco(Qt::Key_Return);
}

void TeclaNoFoco(Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
  if (QWidget* w = Foco()) {
    QTest::keyClick(w, tecla, modificadores);
    Assentar();
  }
}

QWidget* ControleDoCampo(QWidget& janela, const QString& campo, const TDataSet* conjunto) {
  QWidget* oculto = nullptr;
  for (QWidget* w : janela.findChildren<QWidget*>()) {
    const auto* c = dynamic_cast<const TControleDeCampo*>(w);
    if (!c || c->DataField().compare(campo, Qt::CaseInsensitive) != 0) continue;
    if (conjunto && (!c->DataSource() || c->DataSource()->DataSet() != conjunto)) continue;
    if (w->isVisible()) return w;
    oculto = w;
  }
  ADD_FAILURE() << (oculto ? "o controle do campo " : "sem controle do campo ") << campo.toStdString()
                << (oculto ? " não está à vista" : "");
  return nullptr;
}

void DigitarNoCampo(QWidget& janela, const QString& campo, const QString& texto, const TDataSet* conjunto) {
  if (QWidget* c = ControleDoCampo(janela, campo, conjunto)) Digitar(c, texto);
}

namespace {
QString SemAtalho(QString legenda) { return legenda.remove(u'&'); }
}  // namespace

// The label's buddy, else the field beside it in its form layout's row.
QWidget* NomeadoPor(QLabel& rotulo) {
  if (rotulo.buddy()) return rotulo.buddy();
  auto* formulario = rotulo.parentWidget() ? qobject_cast<QFormLayout*>(rotulo.parentWidget()->layout()) : nullptr;
  int linha = -1;
  QFormLayout::ItemRole papel;
  if (formulario) formulario->getWidgetPosition(&rotulo, &linha, &papel);
  if (linha < 0 || papel != QFormLayout::LabelRole) return nullptr;
  QLayoutItem* campo = formulario->itemAt(linha, QFormLayout::FieldRole);
  return campo ? campo->widget() : nullptr;
}

QWidget* ControleDoRotulo(QWidget& janela, const QString& legenda) {
  for (QLabel* l : janela.findChildren<QLabel*>())
    if (l->isVisible() && SemAtalho(l->text()) == legenda)
      if (QWidget* c = NomeadoPor(*l)) return c;
  ADD_FAILURE() << "sem o rótulo \"" << legenda.toStdString() << "\" à vista";
  return nullptr;
}

void DigitarNoRotulo(QWidget& janela, const QString& legenda, const QString& texto) {
  if (QWidget* c = ControleDoRotulo(janela, legenda)) Digitar(c, texto);
}

void EscolherOpcao(QWidget& janela, const QString& grupo, const QString& opcao) {
  for (QGroupBox* g : janela.findChildren<QGroupBox*>())
    if (g->isVisible() && SemAtalho(g->title()) == grupo) {
      for (QAbstractButton* b : g->findChildren<QAbstractButton*>())
        if (SemAtalho(b->text()) == opcao) {
          Pressionar(b);
          EXPECT_TRUE(b->isChecked()) << opcao.toStdString();
          return;
        }
      ADD_FAILURE() << "sem a opção " << opcao.toStdString() << " em " << grupo.toStdString();
      return;
    }
  ADD_FAILURE() << "sem o grupo " << grupo.toStdString() << " à vista";
}

}  // namespace usuario
