#include "foundation/ui/nomes_acessiveis.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <functional>

namespace {

// Marks a name this file gave, so that a later walk may bring it up to date
// without touching the names the program sets itself.
const char* const kNomeDado = "_nomeAcessivelDado";

bool PodeNomear(const QWidget& w) { return w.accessibleName().isEmpty() || w.property(kNomeDado).toBool(); }

void Nomear(QWidget& w, const QString& nome) {
  if (w.accessibleName() != nome) w.setAccessibleName(nome);
  w.setProperty(kNomeDado, !nome.isEmpty());
}

// The text a label shows: rich text as read, the accelerator's "&" gone
// where the label has a buddy (Qt draws it as an underline there).
QString TextoVisivel(const QLabel& l) {
  QString t = l.text();
  if (l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
    return QTextDocumentFragment::fromHtml(t).toPlainText();
  if (l.buddy()) t.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(u'\x01', u'&');
  return t;
}

void NomearPeloRotulo(const QLabel& rotulo) {
  QWidget* alvo = rotulo.buddy();
  if (!alvo || !PodeNomear(*alvo)) return;
  // Qt itself names a control after a label that shares its parent.
  if (alvo->parentWidget() == rotulo.parentWidget() && !alvo->property(kNomeDado).toBool()) return;
  Nomear(*alvo, TextoVisivel(rotulo).trimmed());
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

  QString text(QAccessible::Text tipo) const override {
    if (tipo == QAccessible::Name && widget()->accessibleName().isEmpty()) return TextoVisivel(Rotulo());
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

class PublicarAoMostrar : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show && objeto->isWidgetType()) {
      auto* w = static_cast<QWidget*>(objeto);
      if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) PublicarNomesAcessiveis(*w);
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
}

void InstalarNomesAcessiveis() {
  static bool instalado = false;
  if (instalado) return;
  instalado = true;
  QAccessible::installFactory(RotuloAcessivel);
  qApp->installEventFilter(new PublicarAoMostrar(qApp));
}
