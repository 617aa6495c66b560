#include "production/orders/demand/lista_documentos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <iterator>

namespace {
// Characters of each column: seller, number, customer, date, expected date.
constexpr int LetrasColunasDocumento[] = {13, 7, 46, 7, 12};
const char* const TitulosColunasDocumento[] = {"Vendedor", "Pedido", "Cliente", "Data", "Previsão"};
constexpr int MargemMarcaDocumento = 24;   // the tick box's room
constexpr int EspacoColunaDocumento = 8;   // blank between a column's text and the next

QString DataCurta(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM")) : QString(); }
}  // namespace

void ModeloDocumentosDemanda::Definir(std::vector<DocumentoDemanda> documentos) {
  beginResetModel();
  documentos_ = std::move(documentos);
  endResetModel();
}

void ModeloDocumentosDemanda::Marcar(bool marcado) {
  for (DocumentoDemanda& d : documentos_) d.Sel = marcado;
  if (!documentos_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

void ModeloDocumentosDemanda::Inverter() {
  for (DocumentoDemanda& d : documentos_) d.Sel = !d.Sel;
  if (!documentos_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

QStringList ModeloDocumentosDemanda::Colunas(const DocumentoDemanda& d) {
  return {TextoVendedorDemanda(d), QStringLiteral("%1").arg(d.Cod, 4, 10, QLatin1Char('0')), d.Fan, DataCurta(d.Dat),
          d.DatPreFat.isValid() ? d.DatPreFat.toString(QStringLiteral("dd/MM/yyyy")) : QString()};
}

int ModeloDocumentosDemanda::rowCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : static_cast<int>(documentos_.size());
}

QVariant ModeloDocumentosDemanda::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() >= rowCount()) return {};
  const DocumentoDemanda& d = documentos_[static_cast<std::size_t>(indice.row())];
  if (papel == Qt::CheckStateRole) return d.Sel ? Qt::Checked : Qt::Unchecked;
  if (papel == Qt::DisplayRole || papel == Qt::AccessibleTextRole) return Colunas(d).join(QStringLiteral("  "));
  return {};
}

bool ModeloDocumentosDemanda::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  if (papel != Qt::CheckStateRole || !indice.isValid() || indice.row() >= rowCount()) return false;
  documentos_[static_cast<std::size_t>(indice.row())].Sel = valor.toInt() == Qt::Checked;
  emit dataChanged(indice, indice, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags ModeloDocumentosDemanda::flags(const QModelIndex& indice) const {
  return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}

DelegadoDocumentosDemanda::DelegadoDocumentosDemanda(QAbstractItemView* lista)
    : QStyledItemDelegate(lista), lista_(lista), posicoes_(Posicoes(lista->fontMetrics(), {})) {}

std::vector<std::pair<int, int>> DelegadoDocumentosDemanda::Posicoes(const QFontMetrics& fm,
                                                                   const std::vector<DocumentoDemanda>& documentos) {
  int larguras[std::size(LetrasColunasDocumento)];
  for (std::size_t c = 0; c < std::size(larguras); ++c)
    larguras[c] = std::max(LetrasColunasDocumento[c] * fm.averageCharWidth(),
                           fm.horizontalAdvance(QString::fromUtf8(TitulosColunasDocumento[c])));
  for (const DocumentoDemanda& d : documentos) {
    const QStringList textos = ModeloDocumentosDemanda::Colunas(d);
    for (std::size_t c = 0; c < std::size(larguras); ++c)
      larguras[c] = std::max(larguras[c], fm.horizontalAdvance(textos[static_cast<int>(c)]));
  }
  std::vector<std::pair<int, int>> p;
  int x = MargemMarcaDocumento;
  for (int largura : larguras) {
    p.emplace_back(x, largura + EspacoColunaDocumento);
    x += largura + EspacoColunaDocumento;
  }
  return p;
}

void DelegadoDocumentosDemanda::Dispor(const std::vector<DocumentoDemanda>& documentos) {
  posicoes_ = Posicoes(lista_->fontMetrics(), documentos);
  lista_->viewport()->update();
}

void DelegadoDocumentosDemanda::paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
                                      const QModelIndex& indice) const {
  QStyleOptionViewItem o = opcao;
  initStyleOption(&o, indice);
  o.text.clear();
  QStyle* estilo = o.widget ? o.widget->style() : QApplication::style();
  estilo->drawControl(QStyle::CE_ItemViewItem, &o, pintor, o.widget);
  const auto* modelo = qobject_cast<const ModeloDocumentosDemanda*>(indice.model());
  if (!modelo) return;
  const QStringList textos = ModeloDocumentosDemanda::Colunas(modelo->Documentos()[static_cast<std::size_t>(indice.row())]);
  pintor->save();
  pintor->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  for (int c = 0; c < textos.size(); ++c) {
    const QRect r(o.rect.left() + posicoes_[static_cast<std::size_t>(c)].first, o.rect.top(),
                  posicoes_[static_cast<std::size_t>(c)].second - EspacoColunaDocumento, o.rect.height());
    pintor->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, textos[c]);
  }
  pintor->restore();
}

void DisporCabecalhoDocumentos(QWidget* cabecalho, const std::vector<std::pair<int, int>>& posicoes) {
  auto* linha = qobject_cast<QHBoxLayout*>(cabecalho->layout());
  if (!linha) {
    linha = new QHBoxLayout(cabecalho);
    linha->setSpacing(0);
    for (std::size_t c = 0; c < posicoes.size(); ++c) {
      auto* l = new QLabel(QString::fromUtf8(TitulosColunasDocumento[c]), cabecalho);
      l->setObjectName(QStringLiteral("lCabDoc%1").arg(c));
      linha->addWidget(l);
    }
    linha->addStretch(1);
  }
  linha->setContentsMargins(posicoes.front().first + 2, 0, 0, 0);
  for (std::size_t c = 0; c < posicoes.size(); ++c)
    if (auto* l = cabecalho->findChild<QLabel*>(QStringLiteral("lCabDoc%1").arg(c))) l->setFixedWidth(posicoes[c].second);
}
