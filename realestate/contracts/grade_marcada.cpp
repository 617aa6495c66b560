#include "realestate/contracts/grade_marcada.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include "reports/engine/objetos.h"

namespace {

constexpr int kCorLinhaAtualGrade = 16575200;

// What a grid of ticks keeps: the form's handler, and space on the grid
// inverting its current row.
class ControleGradeMarcada : public QObject {
public:
  ControleGradeMarcada(QTableWidget* grade, std::function<void(int)> aoInverter)
      : QObject(grade), aoInverter(std::move(aoInverter)) {}
  bool eventFilter(QObject* alvo, QEvent* e) override {
    auto* grade = qobject_cast<QTableWidget*>(alvo);
    if (grade && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space &&
        grade->currentRow() >= 0) {
      InverterLinhaGrade(grade, grade->currentRow());
      return true;
    }
    return false;
  }
  std::function<void(int)> aoInverter;
};

}  // namespace

void PrepararGradeMarcada(QTableWidget* grade, const QStringList& titulos, std::function<void(int linha)> aoInverter) {
  grade->setColumnCount(titulos.size() + 1);
  grade->setHorizontalHeaderLabels(QStringList{QString()} + titulos);
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->setSelectionMode(QAbstractItemView::SingleSelection);
  grade->verticalHeader()->setVisible(false);
  grade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  QPalette cores = grade->palette();
  cores.setColor(QPalette::Highlight, CorDoWindows(kCorLinhaAtualGrade));
  cores.setColor(QPalette::HighlightedText, Qt::black);
  grade->setPalette(cores);
  grade->installEventFilter(new ControleGradeMarcada(grade, std::move(aoInverter)));
  QObject::connect(grade, &QTableWidget::cellClicked, grade, [grade](int linha, int coluna) {
    if (coluna == 0) InverterLinhaGrade(grade, linha);
  });
}

int AdicionarLinhaMarcada(QTableWidget* grade, const QStringList& textos, const QList<int>& colunasValor) {
  const int linha = grade->rowCount();
  grade->insertRow(linha);
  auto* marca = new QTableWidgetItem;
  marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  marca->setCheckState(Qt::Unchecked);
  grade->setItem(linha, 0, marca);
  for (int i = 0; i < textos.size(); ++i) {
    auto* celula = new QTableWidgetItem(textos.at(i));
    if (colunasValor.contains(i + 1)) celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grade->setItem(linha, i + 1, celula);
  }
  return linha;
}

bool LinhaMarcadaGrade(const QTableWidget* grade, int linha) {
  const QTableWidgetItem* marca = grade->item(linha, 0);
  return marca && marca->checkState() == Qt::Checked;
}

void MarcarLinhaGrade(QTableWidget* grade, int linha, bool marcada) {
  if (QTableWidgetItem* marca = grade->item(linha, 0)) marca->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
}

void InverterLinhaGrade(QTableWidget* grade, int linha) {
  if (linha < 0 || linha >= grade->rowCount()) return;
  MarcarLinhaGrade(grade, linha, !LinhaMarcadaGrade(grade, linha));
  for (QObject* filho : grade->children())
    if (auto* controle = dynamic_cast<ControleGradeMarcada*>(filho); controle && controle->aoInverter)
      controle->aoInverter(linha);
}

QString TextoValorGrade(const Decimal& valor) { return valor.Formatar(2, true); }
