#include "foundation/geral/dicionario_progresso.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "ui_dicionario_progresso.h"

namespace {
// The window is repainted at most this often: a check of thousands of fields
// must not spend its time drawing lines nobody can read.
constexpr int IntervaloPinturaMs = 50;
}  // namespace

ProgressoConferencia::ProgressoConferencia(QLabel* rotuloTabela, QLabel* rotuloCampo)
    : tabela_(rotuloTabela), campo_(rotuloCampo), chamadorTabela_(rotuloTabela), chamadorCampo_(rotuloCampo) {
  pintura_.start();
  if (rotuloTabela) return;
  janela_ = std::make_unique<QWidget>(nullptr, Qt::Dialog);
  Ui::VerificandoBanco ui;
  ui.setupUi(janela_.get());
  if (QScreen* tela = QGuiApplication::primaryScreen())
    janela_->move(tela->availableGeometry().center() - janela_->rect().center());
  tabela_ = ui.qt_lTabela;
  if (!campo_) campo_ = ui.qt_lCampo;
  janela_->show();
}

ProgressoConferencia::~ProgressoConferencia() {
  if (chamadorTabela_) chamadorTabela_->clear();
  if (chamadorCampo_) chamadorCampo_->clear();
}

void ProgressoConferencia::Tabela(const QString& texto) {
  if (campo_) campo_->clear();
  Mostrar(tabela_, texto);
}

void ProgressoConferencia::Campo(const QString& texto) { Mostrar(campo_, texto); }

void ProgressoConferencia::Mostrar(QLabel* rotulo, const QString& texto) {
  if (!rotulo) return;
  rotulo->setText(texto);
  if (pintura_.elapsed() < IntervaloPinturaMs || !rotulo->isVisible()) return;
  // Painted at once: the check runs on the main thread without returning to
  // the event loop, and running the loop here would let timers and clicks in.
  rotulo->window()->repaint();
  pintura_.restart();
}
