#include "masterdata/prices/movseltabpre.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "masterdata/prices/botoes_dialogo.h"

namespace {
const QString kMarcaSelTabPre = QStringLiteral(">");

// The columns shown (title, width in characters) and the line's text.
struct ColunaSelTabPre {
  const char* titulo;
  int largura;
  QString (*texto)(const LinhaListaPrecos&);
};

const ColunaSelTabPre kColunasSelTabPre[] = {
    {"Referência", 13, [](const LinhaListaPrecos& l) { return l.item.CodBar; }},
    {"Mercadoria", 30, [](const LinhaListaPrecos& l) { return l.item.Mer; }},
    {"Und", 2, [](const LinhaListaPrecos& l) { return l.item.Uni; }},
    {"Tam", 4, [](const LinhaListaPrecos& l) { return l.item.CodTam; }},
    {"Cód.Pad", 6, [](const LinhaListaPrecos& l) { return l.item.CodPad; }},
    {"Padrão", 15, [](const LinhaListaPrecos& l) { return l.item.Pad; }},
    {"Marca", 15, [](const LinhaListaPrecos& l) { return l.item.Mar; }},
    {"Vlr Venda", 15, [](const LinhaListaPrecos& l) { return l.preco; }},
};
}  // namespace

TmovSelTabPre::TmovSelTabPre(const std::vector<LinhaListaPrecos>& linhas, QWidget* dono)
    : TForm(dono), linhas_(linhas) {
  setObjectName(QStringLiteral("movSelTabPre"));
  SetCaption(QStringLiteral("Selecionar Itens para Imprimir Tabela de Preço"));
  auto* disposicao = new QVBoxLayout(this);
  sg = new QTableWidget(int(linhas_.size()), 1 + int(std::size(kColunasSelTabPre)), this);
  sg->setObjectName(QStringLiteral("sg"));
  sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sg->setSelectionBehavior(QAbstractItemView::SelectRows);
  sg->verticalHeader()->hide();
  QStringList titulos{QString()};
  const int caractere = sg->fontMetrics().averageCharWidth();
  sg->setColumnWidth(0, 2 * caractere + 8);
  for (int c = 0; c < int(std::size(kColunasSelTabPre)); ++c) {
    titulos << QString::fromUtf8(kColunasSelTabPre[c].titulo);
    sg->setColumnWidth(c + 1, kColunasSelTabPre[c].largura * caractere + 8);
  }
  sg->setHorizontalHeaderLabels(titulos);
  for (int l = 0; l < int(linhas_.size()); ++l) {
    sg->setItem(l, 0, new QTableWidgetItem(kMarcaSelTabPre));
    for (int c = 0; c < int(std::size(kColunasSelTabPre)); ++c)
      sg->setItem(l, c + 1, new QTableWidgetItem(kColunasSelTabPre[c].texto(linhas_[l]).trimmed()));
  }
  sg->installEventFilter(this);
  sg->viewport()->installEventFilter(this);
  disposicao->addWidget(sg);
  QHBoxLayout* botoes = BotoesConfirmarCancelar(*this, QStringLiteral("OK"), bOk, bCan);
  bDes = new QPushButton(QStringLiteral("Desmarcar"), this);
  bDes->setObjectName(QStringLiteral("bDes"));
  bDes->setAutoDefault(false);
  botoes->insertWidget(0, bDes);
  disposicao->addLayout(botoes);
  resize(720, 420);
  connect(bDes, &QPushButton::clicked, this, [this] {
    for (int l = 0; l < sg->rowCount(); ++l) sg->item(l, 0)->setText(QString());
  });
}

void TmovSelTabPre::AlternarMarca(int linha) {
  if (linha < 0 || linha >= sg->rowCount()) return;
  sg->item(linha, 0)->setText(Marcada(linha) ? QString() : kMarcaSelTabPre);
}

bool TmovSelTabPre::Marcada(int linha) const { return sg->item(linha, 0)->text() == kMarcaSelTabPre; }

std::vector<LinhaListaPrecos> TmovSelTabPre::Marcadas() const {
  std::vector<LinhaListaPrecos> r;
  for (int l = 0; l < int(linhas_.size()); ++l)
    if (Marcada(l)) r.push_back(linhas_[l]);
  return r;
}

bool TmovSelTabPre::eventFilter(QObject* alvo, QEvent* e) {
  if (alvo == sg && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    AlternarMarca(sg->currentRow());
    return true;
  }
  if (alvo == sg->viewport() && e->type() == QEvent::MouseButtonPress &&
      (static_cast<QMouseEvent*>(e)->modifiers() & Qt::ControlModifier)) {
    const int linha = sg->rowAt(static_cast<QMouseEvent*>(e)->position().toPoint().y());
    sg->setCurrentCell(linha, 0);
    AlternarMarca(linha);
    return true;
  }
  return TForm::eventFilter(alvo, e);
}
