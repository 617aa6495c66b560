#include "foundation/ui/nomes_acessiveis.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGraphicsView>
#include <QComboBox>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <algorithm>
#include <functional>

namespace {

// Keeps the name this file gave, so that a later walk may bring it up to
// date without touching a name the program set itself, before or after.
const char* const kNomeDado = "_nomeAcessivelDado";
// Marks a name taken from around the control (no label names it): a label
// or a hint found later wins over it.
const char* const kNomeDoRedor = "_nomeAcessivelDoRedor";

// The control carries the name this file gave it.
bool NomeDado(const QWidget& w) {
  const QString dado = w.property(kNomeDado).toString();
  return !dado.isEmpty() && w.accessibleName() == dado;
}

bool PodeNomear(const QWidget& w) { return w.accessibleName().isEmpty() || NomeDado(w); }

void Nomear(QWidget& w, const QString& nome) {
  if (w.accessibleName() != nome) w.setAccessibleName(nome);
  w.setProperty(kNomeDado, nome);
  w.setProperty(kNomeDoRedor, false);
}

QString SemMnemonico(QString t) {
  return t.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(u'\x01', u'&');
}

// The text a label shows: rich text as read, the accelerator's "&" gone
// where the label draws it as an underline (a label with a buddy; the
// program's own label, whatever its buddy).
QString TextoVisivel(const QLabel& l) {
  QString t = l.text();
  if (l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
    return QTextDocumentFragment::fromHtml(t).toPlainText();
  if (l.buddy() || l.inherits("tNovoLabel")) t = SemMnemonico(t);
  return t;
}

// Marks a label a caption names: a value shown in a box beside it.
const char* const kCaixaDeValor = "_caixaDeValor";

void NomearPeloRotulo(const QLabel& rotulo) {
  QWidget* alvo = rotulo.buddy();
  if (!alvo || !PodeNomear(*alvo)) return;
  // A label's own accessible form reads its text as its name, so Qt's
  // naming never reaches a value shown in a label beside its caption.
  const bool valor = qobject_cast<QLabel*>(alvo);
  alvo->setProperty(kCaixaDeValor, valor);
  // Qt itself names a control after a label that shares its parent, and
  // drops the "&" of a label with a buddy; the program's label draws it
  // without one too.
  if (!valor && alvo->parentWidget() == rotulo.parentWidget() && !NomeDado(*alvo) &&
      !rotulo.text().contains(QLatin1Char('&')))
    return;
  Nomear(*alvo, TextoVisivel(rotulo).trimmed());
}

// The name the accessibility layer gives a control now.
QString NomePublicado(QWidget& w) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&w);
  return i ? i->text(QAccessible::Name).trimmed() : QString();
}

// The editor inside a combo or spin box is named through its owner.
bool ParteDeOutroControle(const QWidget& w) {
  const QWidget* pai = w.parentWidget();
  return pai && (qobject_cast<const QComboBox*>(pai) || qobject_cast<const QAbstractSpinBox*>(pai));
}

// A frame around other controls (a scroll area) is no Tab stop: the keys go
// from control to control, never to the pane that holds them.
bool Painel(const QWidget& w) { return w.metaObject() == &QScrollArea::staticMetaObject; }

// The rectangle of w in the window's coordinates.
QRect NaJanela(const QWidget& w, const QWidget& janela) { return QRect(w.mapTo(&janela, QPoint(0, 0)), w.size()); }

// A grid, list, chart or text area with no caption beside it reads as the
// page or group that holds it; a grid or list else as the titles of its
// columns; a grid, list or chart else as its window.
QString NomeDoQuadro(const QWidget& quadro) {
  for (const QWidget* w = &quadro; w && !w->isWindow(); w = w->parentWidget()) {
    const QWidget* pai = w->parentWidget();
    if (const auto* grupo = qobject_cast<const QGroupBox*>(pai); grupo && !grupo->title().isEmpty())
      return SemMnemonico(grupo->title()).trimmed();
    if (pai && qobject_cast<const QStackedWidget*>(pai))
      if (const auto* abas = qobject_cast<const QTabWidget*>(pai->parentWidget()))
        if (const int i = abas->indexOf(const_cast<QWidget*>(w)); i >= 0 && !abas->tabText(i).isEmpty())
          return SemMnemonico(abas->tabText(i)).trimmed();
  }
  const auto* visao = qobject_cast<const QAbstractItemView*>(&quadro);
  if (!visao && !qobject_cast<const QGraphicsView*>(&quadro)) return {};
  if (const QAbstractItemModel* modelo = visao ? visao->model() : nullptr) {
    QStringList titulos;
    for (int c = 0; c < modelo->columnCount() && titulos.size() < 3; ++c) {
      const QString t = modelo->headerData(c, Qt::Horizontal).toString().trimmed();
      if (!t.isEmpty()) titulos << t;
    }
    if (!titulos.isEmpty()) return titulos.join(QStringLiteral(", "));
  }
  // A result grid or a chart with nothing around it (no columns before a
  // search, a calendar's days) is what its window shows: it reads as the
  // window.
  for (const QWidget* w = quadro.parentWidget(); w; w = w->parentWidget())
    if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w)) return SemMnemonico(w->windowTitle()).trimmed();
  return {};
}

// In a form layout a box on a row without a caption continues the row
// above (a customer's name under its code): it reads as that row's caption.
QString LegendaDaLinhaAcima(const QWidget& controle) {
  const QWidget* pai = controle.parentWidget();
  if (!pai) return {};
  for (const QFormLayout* formulario : pai->findChildren<QFormLayout*>()) {
    if (formulario->parentWidget() != pai) continue;
    int linha = -1;
    QFormLayout::ItemRole papel{};
    formulario->getWidgetPosition(const_cast<QWidget*>(&controle), &linha, &papel);
    if (linha < 0 || papel != QFormLayout::FieldRole) continue;
    for (int r = linha; r >= 0; --r) {
      if (formulario->itemAt(r, QFormLayout::SpanningRole)) break;
      if (const QLayoutItem* item = formulario->itemAt(r, QFormLayout::LabelRole))
        if (const auto* rotulo = qobject_cast<const QLabel*>(item->widget()))
          return rotulo->isHidden() ? QString() : TextoVisivel(*rotulo).trimmed();
    }
  }
  return {};
}

// The caption a user reads for a control that no label names: the label at
// its left on its row (the nearest one), else the caption of the form's row
// it continues, else the title above it (a box under a column's title),
// else its hint.
QString NomeAoRedor(QWidget& controle, const QWidget& janela, const QList<QLabel*>& rotulos) {
  const QRect c = NaJanela(controle, janela);
  const QLabel* esquerda = nullptr;
  const QLabel* acima = nullptr;
  int melhorEsquerda = 0, melhorAcima = 0;
  for (const QLabel* l : rotulos) {
    if (!l->isVisibleTo(&janela) || TextoVisivel(*l).trimmed().isEmpty() || l->isAncestorOf(&controle)) continue;
    const QRect r = NaJanela(*l, janela);
    const int meio = c.center().y();
    if (r.top() <= meio && meio <= r.bottom() && r.left() < c.left() && r.center().x() < c.left()) {
      const int distancia = c.left() - r.right();
      if (!esquerda || distancia < melhorEsquerda) {
        esquerda = l;
        melhorEsquerda = distancia;
      }
    }
    // A column's title names no control of its own; a caption that does
    // (the box beside it) is no title of what lies below.
    if (l->buddy()) continue;
    const int sobre = std::min(r.right(), c.right()) - std::max(r.left(), c.left());
    if (r.bottom() <= c.top() + 2 && c.top() - r.bottom() <= 30 && sobre > 0) {
      const int distancia = c.top() - r.bottom();
      if (!acima || distancia < melhorAcima) {
        acima = l;
        melhorAcima = distancia;
      }
    }
  }
  if (esquerda) return TextoVisivel(*esquerda).trimmed();
  if (const QString linha = LegendaDaLinhaAcima(controle); !linha.isEmpty()) return linha;
  if (acima) return TextoVisivel(*acima).trimmed();
  QString dica = controle.toolTip();
  if (dica.isEmpty() && (qobject_cast<const QAbstractItemView*>(&controle) || qobject_cast<const QGraphicsView*>(&controle) ||
                         qobject_cast<const QTextEdit*>(&controle) || qobject_cast<const QPlainTextEdit*>(&controle)))
    if (const QString quadro = NomeDoQuadro(controle); !quadro.isEmpty()) return quadro;
  if (Qt::mightBeRichText(dica)) dica = QTextDocumentFragment::fromHtml(dica).toPlainText();
  if (dica.isEmpty()) dica = controle.statusTip();
  if (dica.isEmpty())
    if (const auto* caixa = qobject_cast<const QLineEdit*>(&controle)) dica = caixa->placeholderText();
  return SemMnemonico(dica.section(QLatin1Char('\n'), 0, 0)).trimmed();
}

// Every control that takes the focus (by the Tab or a click) and that no
// label or text of its own names takes what a user reads around it.
void NomearPeloRedor(QWidget& janela) {
  const QList<QLabel*> rotulos = janela.findChildren<QLabel*>();
  for (QWidget* w : janela.findChildren<QWidget*>()) {
    if (Painel(*w)) {
      w->setFocusPolicy(Qt::NoFocus);
      continue;
    }
    if (w->focusPolicy() == Qt::NoFocus || w->focusProxy() || qobject_cast<QLabel*>(w) ||
        ParteDeOutroControle(*w) || !PodeNomear(*w))
      continue;
    if (NomeDado(*w) ? !w->property(kNomeDoRedor).toBool() : !NomePublicado(*w).isEmpty())
      continue;
    const QString nome = NomeAoRedor(*w, janela, rotulos);
    if (nome.isEmpty()) continue;
    Nomear(*w, nome);
    w->setProperty(kNomeDoRedor, true);
  }
}

// A row ticked or unticked in a list or a table is announced again with its
// state, as a check box is: the model's change alone tells a reader nothing.
void AnunciarMarcas(QAbstractItemView& visao) {
  QAbstractItemModel* modelo = visao.model();
  if (!modelo || visao.property("_marcasAnunciadas").value<QObject*>() == modelo) return;
  visao.setProperty("_marcasAnunciadas", QVariant::fromValue<QObject*>(modelo));
  QObject::connect(modelo, &QAbstractItemModel::dataChanged, &visao,
                   [v = &visao, modelo](const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis) {
                     if (!QAccessible::isActive() || v->model() != modelo) return;
                     if (!papeis.isEmpty() && !papeis.contains(Qt::CheckStateRole)) return;
                     if (de.parent().isValid()) return;
                     QAccessibleInterface* i = QAccessible::queryAccessibleInterface(v);
                     QAccessibleTableInterface* tabela = i ? i->tableInterface() : nullptr;
                     if (!tabela) return;
                     for (int linha = de.row(); linha <= ate.row(); ++linha)
                       for (int coluna = de.column(); coluna <= ate.column(); ++coluna) {
                         if (!(modelo->flags(modelo->index(linha, coluna)) & Qt::ItemIsUserCheckable)) continue;
                         QAccessibleInterface* celula = tabela->cellAt(linha, coluna);
                         if (!celula) continue;
                         QAccessible::State mudou;
                         mudou.checked = true;
                         QAccessibleStateChangeEvent evento(celula, mudou);
                         QAccessible::updateAccessibility(&evento);
                       }
                   });
}

// A menu bar is read by what it is: the main window's menu, or a window's own.
void NomearBarras(QWidget& janela) {
  for (QMenuBar* barra : janela.findChildren<QMenuBar*>()) {
    if (!PodeNomear(*barra)) continue;
    const QMdiArea* area = janela.findChild<QMdiArea*>();
    const bool principal = area && barra->window() == &janela && !area->isAncestorOf(barra);
    Nomear(*barra, principal ? QStringLiteral("Menu principal") : QStringLiteral("Menu da janela"));
  }
}

bool SoSimbolos(const QString& texto) {
  for (QChar c : texto)
    if (c.isLetterOrNumber()) return false;
  return true;
}

// A button drawn with a picture or a symbol ("✔", "⇦") is named by its hint.
void NomearPelaDica(QAbstractButton& botao) {
  if (!PodeNomear(botao)) return;
  QString dica;
  if (SoSimbolos(botao.text())) {
    dica = botao.toolTip();
    if (Qt::mightBeRichText(dica)) dica = QTextDocumentFragment::fromHtml(dica).toPlainText();
    if (dica.isEmpty()) dica = botao.statusTip();
    dica = dica.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('&')).trimmed();
  }
  Nomear(botao, dica);
}

// A label as a read-only text whose characters have their places on the
// screen: a caption wider than its label shows characters outside it.
class TextoRotulo : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit TextoRotulo(QLabel* rotulo) : QAccessibleWidget(rotulo, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType tipo) override {
    if (tipo == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(tipo);
  }

  // A value a caption names is a read-only box: read by the caption, its
  // text the box's content.
  QAccessible::Role role() const override {
    return CaixaDeValor() ? QAccessible::EditableText : QAccessibleWidget::role();
  }

  QString text(QAccessible::Text tipo) const override {
    if (tipo == QAccessible::Name && widget()->accessibleName().isEmpty()) return TextoVisivel(Rotulo());
    if (tipo == QAccessible::Value && CaixaDeValor()) return TextoVisivel(Rotulo());
    return QAccessibleWidget::text(tipo);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
  }

  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation tipo) const override {
    auto r = QAccessibleWidget::relations(tipo);
    if ((tipo & QAccessible::Labelled) && Rotulo().buddy())
      if (QAccessibleInterface* alvo = QAccessible::queryAccessibleInterface(Rotulo().buddy()))
        r.append({alvo, QAccessible::Labelled});
    return r;
  }

  // Read only: no selection, no cursor.
  void selection(int, int* inicio, int* fim) const override { *inicio = *fim = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}

  QString text(int inicio, int fim) const override { return TextoVisivel(Rotulo()).mid(inicio, fim - inicio); }
  int characterCount() const override { return int(TextoVisivel(Rotulo()).size()); }
  QString attributes(int, int* inicio, int* fim) const override {
    *inicio = 0;
    *fim = characterCount();
    return QString();
  }

  QRect characterRect(int posicao) const override {
    QRect r;
    Dispor([&](const QTextLine& linha, QPoint origem) {
      if (posicao < linha.textStart() || posicao >= linha.textStart() + linha.textLength()) return;
      const int x1 = qRound(linha.cursorToX(posicao)), x2 = qRound(linha.cursorToX(posicao + 1));
      r = QRect(origem.x() + x1, origem.y() + int(linha.y()), qMax(x2 - x1, 1), int(linha.height()));
    });
    return r.isNull() ? r : QRect(widget()->mapToGlobal(r.topLeft()), r.size());
  }

  int offsetAtPoint(const QPoint& ponto) const override {
    const QPoint local = widget()->mapFromGlobal(ponto);
    int posicao = -1;
    Dispor([&](const QTextLine& linha, QPoint origem) {
      if (local.y() < origem.y() + linha.y() || local.y() >= origem.y() + linha.y() + linha.height()) return;
      posicao = linha.xToCursor(local.x() - origem.x());
    });
    return posicao;
  }

private:
  const QLabel& Rotulo() const { return *static_cast<const QLabel*>(object()); }
  bool CaixaDeValor() const { return Rotulo().property(kCaixaDeValor).toBool(); }

  // Lays the text out as the label draws it (font, wrapping, alignment,
  // margins) and hands each line with the point its line box starts at, in
  // the label's coordinates.
  void Dispor(const std::function<void(const QTextLine&, QPoint)>& cadaLinha) const {
    const QLabel& l = Rotulo();
    const QRect area = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    QString texto = TextoVisivel(l);
    texto.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout disposicao(texto, l.font());
    QTextOption opcao;
    opcao.setWrapMode(l.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    disposicao.setTextOption(opcao);
    disposicao.beginLayout();
    qreal altura = 0;
    for (QTextLine linha = disposicao.createLine(); linha.isValid(); linha = disposicao.createLine()) {
      linha.setLineWidth(l.wordWrap() ? area.width() : 1e6);
      linha.setPosition(QPointF(0, altura));
      altura += linha.height();
    }
    disposicao.endLayout();
    const Qt::Alignment alinhamento = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
    int y = area.top();
    if (alinhamento & Qt::AlignBottom)
      y = area.bottom() + 1 - int(altura);
    else if (!(alinhamento & Qt::AlignTop))
      y = area.top() + (area.height() - int(altura)) / 2;
    for (int i = 0; i < disposicao.lineCount(); ++i) {
      const QTextLine linha = disposicao.lineAt(i);
      const int largura = qRound(linha.naturalTextWidth());
      int x = area.left();
      if (alinhamento & Qt::AlignRight)
        x = area.right() + 1 - largura;
      else if (alinhamento & Qt::AlignHCenter)
        x = area.left() + (area.width() - largura) / 2;
      cadaLinha(linha, QPoint(x, y));
    }
  }
};

// Marks a window whose names were published as it showed: a panel or page
// it shows later (a panel its OnShow brings up, a tab chosen) has its names
// published again, once the show is over (a window being torn down shows its
// scroll bars too, and is not walked while it goes).
const char* const kPublicada = "_nomesPublicados";
const char* const kRepublicar = "_nomesRepublicar";

bool JanelaPublicavel(const QWidget& w) { return w.isWindow() || qobject_cast<const QMdiSubWindow*>(&w); }

QWidget* JanelaPublicavelDe(QWidget& w) {
  for (QWidget* p = w.parentWidget(); p; p = p->parentWidget())
    if (JanelaPublicavel(*p)) return p;
  return nullptr;
}

void RepublicarDepois(QWidget& janela) {
  if (janela.property(kRepublicar).toBool()) return;
  janela.setProperty(kRepublicar, true);
  QPointer<QWidget> vigia(&janela);
  QMetaObject::invokeMethod(
      &janela,
      [vigia] {
        if (!vigia) return;
        vigia->setProperty(kRepublicar, false);
        // A window (never on a tab page): shown on the screen or not yet.
        if (vigia->isVisible()) PublicarNomesAcessiveis(*vigia);
      },
      Qt::QueuedConnection);
}

class PublicarAoMostrar : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (!objeto->isWidgetType() || (evento->type() != QEvent::Show && evento->type() != QEvent::Hide)) return false;
    auto* w = static_cast<QWidget*>(objeto);
    if (JanelaPublicavel(*w)) {
      if (evento->type() == QEvent::Show) PublicarNomesAcessiveis(*w);
      w->setProperty(kPublicada, evento->type() == QEvent::Show);
    } else if (evento->type() == QEvent::Show && !qobject_cast<QLabel*>(w) && w->findChild<QWidget*>()) {
      // The window's own show comes after its children's: only a part
      // shown once the window is up calls for a new walk.
      if (QWidget* janela = JanelaPublicavelDe(*w); janela && janela->property(kPublicada).toBool())
        RepublicarDepois(*janela);
    }
    return false;
  }
};

}  // namespace

QAccessibleInterface* RotuloAcessivel(const QString& classe, QObject* objeto) {
  Q_UNUSED(classe);
  auto* rotulo = qobject_cast<QLabel*>(objeto);
  // A picture keeps Qt's own form (a graphic, not a text).
  if (!rotulo || (rotulo->text().isEmpty() && !rotulo->pixmap().isNull())) return nullptr;
  if (rotulo->movie()) return nullptr;
  return new TextoRotulo(rotulo);
}

void PublicarNomesAcessiveis(QWidget& janela) {
  for (const QLabel* l : janela.findChildren<QLabel*>()) NomearPeloRotulo(*l);
  for (QAbstractButton* b : janela.findChildren<QAbstractButton*>()) NomearPelaDica(*b);
  NomearPeloRedor(janela);
  NomearBarras(janela);
  for (QAbstractItemView* v : janela.findChildren<QAbstractItemView*>()) AnunciarMarcas(*v);
}

void InstalarNomesAcessiveis() {
  static bool instalado = false;
  if (instalado) return;
  instalado = true;
  QAccessible::installFactory(RotuloAcessivel);
  qApp->installEventFilter(new PublicarAoMostrar(qApp));
}
