#include "foundation/ui/order.h"

#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

#include "foundation/componente.h"

namespace {
constexpr int PapelCompleto = Qt::UserRole;   // the item's "field|caption" text

QString Campo(const QString& item) { return item.section(u'|', 0, 0).trimmed(); }
QString Legenda(const QString& item) { return item.section(u'|', 1); }

QToolButton* Botao(QWidget* pai, const char* nome, const QString& dica, Qt::ArrowType seta, int y) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QLatin1String(nome));
  b->setToolTip(dica);
  b->setArrowType(seta);
  b->setGeometry(215, y, 24, 26);
  return b;
}

QFont FonteLista() {
  QFont f(QStringLiteral("Courier New"), 12);
  f.setBold(true);
  return f;
}
}  // namespace

tOrder::tOrder(QWidget* pai) : QListWidget(pai) {
  SetTag(this, 1);
  setFont(FonteLista());
  resize(width(), 26);
  fLabel = new QLabel(QStringLiteral("Ordem:"), pai);
  fsbUp = Botao(pai, "fsbUp", QStringLiteral("Move para cima"), Qt::UpArrow, 0);
  fsbDown = Botao(pai, "fsbDown", QStringLiteral("Move para baixo"), Qt::DownArrow, 25);
  QFont rotulo = font();
  rotulo.setFamily(QStringLiteral("Arial"));
  fLabel->setFont(rotulo);
  connect(fsbUp, &QToolButton::clicked, this, &tOrder::MoverParaCima);
  connect(fsbDown, &QToolButton::clicked, this, &tOrder::MoverParaBaixo);
  // The companions live on the parent; they go with the list.
  for (QWidget* w : {static_cast<QWidget*>(fLabel), static_cast<QWidget*>(fsbUp), static_cast<QWidget*>(fsbDown)})
    connect(this, &QObject::destroyed, w, &QObject::deleteLater);
  Posicionar();
}

void tOrder::AdicionarItem(const QString& campoELegenda) {
  auto* item = new QListWidgetItem(Legenda(campoELegenda), this);
  item->setData(PapelCompleto, campoELegenda);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
}

QStringList tOrder::Itens() const {
  QStringList r;
  for (int i = 0; i < count(); ++i) r << item(i)->data(PapelCompleto).toString();
  return r;
}

void tOrder::SetItens(const QStringList& itens) {
  clear();
  for (const QString& i : itens) AdicionarItem(i);
}

bool tOrder::Checked(int i) const {
  const QListWidgetItem* it = item(i);
  return it && it->checkState() == Qt::Checked;
}

void tOrder::SetChecked(int i, bool marcado) {
  if (QListWidgetItem* it = item(i)) it->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

void tOrder::MoverParaCima() { Mover(-1); }
void tOrder::MoverParaBaixo() { Mover(1); }

void tOrder::Mover(int passo) {
  QListWidgetItem* atual = currentItem();
  if (!atual || !atual->isSelected()) return;
  const int de = row(atual);
  const int para = de + passo;
  if (para < 0 || para >= count()) return;
  QListWidgetItem* item = takeItem(de);
  insertItem(para, item);
  setCurrentItem(item);
  item->setSelected(true);
}

bool tOrder::CampoDeOrdemValido(const QString& campo) {
  static const QRegularExpression padrao(
      QStringLiteral("^(\\d+|[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?)(\\s+(asc|desc))?$"),
      QRegularExpression::CaseInsensitiveOption);
  return padrao.match(campo).hasMatch();
}

QString tOrder::OrdemSql() const {
  QStringList campos;
  for (const QString& item : Itens())
    if (CampoDeOrdemValido(Campo(item))) campos << Campo(item);
  if (campos.isEmpty()) return {};
  const QString fim = QStringLiteral("\r\n");
  QString r = QStringLiteral("order by") + fim + campos.first() + fim;
  for (qsizetype i = 1; i < campos.size(); ++i) r += u',' + campos[i] + fim;
  return r;
}

// Label at the list's top, 3 pixels to its left; the buttons under it.
void tOrder::Posicionar() {
  fLabel->adjustSize();
  fLabel->move(x() - 3 - fLabel->width(), y());
  fsbUp->move(x() - 3 - fsbUp->width(), fLabel->y() + fLabel->height() + 2);
  fsbDown->move(fsbUp->x(), fsbUp->y() + fsbUp->height() + 2);
}

void tOrder::AdotarPai() {
  QWidget* pai = parentWidget();
  for (QWidget* w : {static_cast<QWidget*>(fLabel), static_cast<QWidget*>(fsbUp), static_cast<QWidget*>(fsbDown)}) {
    if (w->parentWidget() == pai) continue;
    w->setParent(pai);
    w->setVisible(pai && isVisibleTo(pai));
  }
  Posicionar();
}

void tOrder::moveEvent(QMoveEvent* e) {
  QListWidget::moveEvent(e);
  Posicionar();
}

void tOrder::resizeEvent(QResizeEvent* e) {
  QListWidget::resizeEvent(e);
  Posicionar();
}

void tOrder::showEvent(QShowEvent* e) {
  QListWidget::showEvent(e);
  if (!parentWidget()) return;   // without a parent the companions have nowhere to stand
  Posicionar();
  fLabel->show();
  fsbUp->show();
  fsbDown->show();
}

void tOrder::hideEvent(QHideEvent* e) {
  QListWidget::hideEvent(e);
  fLabel->hide();
  fsbUp->hide();
  fsbDown->hide();
}

bool tOrder::event(QEvent* e) {
  const bool r = QListWidget::event(e);
  if (e->type() == QEvent::ParentChange) AdotarPai();
  return r;
}
