#include "production/orders/composition/painel_edicao.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/mensagem.h"
#include "foundation/ui/teclas_formulario.h"

namespace {
template <typename T>
T* Filho(QWidget& form, const QString& nome) {
  T* w = form.findChild<T*>(nome);
  Q_ASSERT(w);
  return w;
}
}  // namespace

void DefinirChaveLinha(QTableWidget* grade, int linha, int chave) {
  QTableWidgetItem* item = grade->item(linha, 0);
  if (!item) grade->setItem(linha, 0, item = new QTableWidgetItem);
  item->setData(Qt::UserRole, chave);
}

int ChaveLinha(const QTableWidget* grade, int linha) {
  const QTableWidgetItem* item = linha >= 0 ? grade->item(linha, 0) : nullptr;
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

PainelEdicao::PainelEdicao(QWidget& form, const QString& sufixo)
    : grade(Filho<QTableWidget>(form, QStringLiteral("g") + sufixo)),
      painel(Filho<QGroupBox>(form, QStringLiteral("p") + sufixo)),
      bIns(Filho<QPushButton>(form, QStringLiteral("bIns") + sufixo)),
      bAlt(Filho<QPushButton>(form, QStringLiteral("bAlt") + sufixo)),
      bExc(Filho<QPushButton>(form, QStringLiteral("bExc") + sufixo)),
      bCon(Filho<QPushButton>(form, QStringLiteral("bCon") + sufixo)),
      bCan(Filho<QPushButton>(form, QStringLiteral("bCan") + sufixo)) {
  QObject::connect(bIns, &QPushButton::clicked, painel, [this] { Abrir(true); });
  QObject::connect(bAlt, &QPushButton::clicked, painel, [this] {
    if (ChaveAtual()) Abrir(false);
  });
  QObject::connect(bExc, &QPushButton::clicked, painel, [this] { Excluir(); });
  QObject::connect(bCan, &QPushButton::clicked, painel, [this] { Fechar(); });
  QObject::connect(bCon, &QPushButton::clicked, painel, [this] {
    const bool inserindo = Inserindo();
    if (!confirmar || !confirmar(inserindo)) return;
    Fechar();
    (inserindo ? bIns : bAlt)->setFocus();
  });
  // Moving to another row closes the panel unless it is inserting.
  QObject::connect(grade, &QTableWidget::currentCellChanged, painel, [this](int linha, int, int anterior, int) {
    if (linha != anterior && Aberto() && !Inserindo()) Fechar();
  });
}

bool PainelEdicao::Inserindo() const { return painel->title() == bIns->text().remove(u'&'); }

bool PainelEdicao::Aberto() const { return painel->isVisibleTo(painel->parentWidget()); }

void PainelEdicao::Abrir(bool inserir) {
  painel->setTitle((inserir ? bIns : bAlt)->text().remove(u'&'));
  if (limpar) limpar();
  if (!inserir && carregar) carregar();
  painel->show();
  if (focoInicial) focoInicial->setFocus();
}

void PainelEdicao::Fechar() {
  if (limpar) limpar();
  painel->hide();
}

int PainelEdicao::ChaveAtual() const { return ChaveLinha(grade, grade->currentRow()); }

void PainelEdicao::Excluir() {
  const int chave = ChaveAtual();
  if (!chave || !excluir) return;
  if (ExibirMensagem(QStringLiteral("Excluindo"), QStringLiteral("Confirma?"), 2, 2) != 1) return;
  const int linha = grade->currentRow();
  excluir(chave);
  // The cursor stays on the row that followed, or the one before at the end.
  if (grade->rowCount() > 0) grade->setCurrentCell(qMin(linha, grade->rowCount() - 1), 0);
}

void PrepararGrade(QTableWidget* grade, const QStringList& titulos, const QList<int>& numericas) {
  grade->setColumnCount(titulos.size());
  grade->setHorizontalHeaderLabels(titulos);
  grade->setProperty("colunasNumericas", QVariant::fromValue(numericas));
  grade->setRowCount(0);
}

void AcrescentarLinha(QTableWidget* grade, int chave, const QStringList& celulas) {
  const QList<int> numericas = grade->property("colunasNumericas").value<QList<int>>();
  const int linha = grade->rowCount();
  grade->insertRow(linha);
  for (int c = 0; c < celulas.size() && c < grade->columnCount(); ++c) {
    auto* item = new QTableWidgetItem(celulas[c]);
    if (numericas.contains(c)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grade->setItem(linha, c, item);
  }
  DefinirChaveLinha(grade, linha, chave);
}

QLineEdit* CampoTexto(const QWidget& form, const QString& nome) { return form.findChild<QLineEdit*>(nome); }

// A refusal told and its field focused; true when there was none.
bool AceitarGravacao(QWidget& f, const std::optional<composicao::Recusa>& recusa, const QString& sufixo) {
  if (!recusa) return true;
  if (!recusa->texto.isEmpty()) ExibirMensagem(recusa->titulo, recusa->texto, recusa->figura, 1);
  static const char* const campos[] = {"", "eOpe", "eIns", "eQua", "eVal", "eCen", "eAce"};
  if (QLineEdit* e = CampoTexto(f, QLatin1String(campos[static_cast<int>(recusa->campo)]) + sufixo)) e->setFocus();
  return false;
}

namespace {
class TeclaF3 : public QObject {
public:
  TeclaF3(QWidget* controle, std::function<void()> acao) : QObject(controle), acao_(std::move(acao)) {
    controle->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F3) return false;
    acao_();
    return true;
  }

private:
  std::function<void()> acao_;
};
}  // namespace

void AoF3(QWidget* controle, std::function<void()> acao) {
  new TeclaF3(controle, std::move(acao));
  DeixarTeclaAoControle(controle, Qt::Key_F3);
}
