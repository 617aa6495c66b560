#include "sales/reports/contador_relatorio.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "foundation/ui/contador.h"

ContadorRelatorio::ContadorRelatorio(QWidget* dono, int maximo, bool cancelavel) : janela_(new QWidget(dono, Qt::Tool)) {
  janela_->setObjectName(QStringLiteral("fCon"));
  janela_->setWindowTitle(QStringLiteral("Calculando..."));
  contador_ = new tContador(janela_.get());
  contador_->setObjectName(QStringLiteral("pCon"));
  contador_->SetCanCancel(cancelavel);
  contador_->SetMaxValue(maximo);
  contador_->move(10, 10);
  janela_->setFixedSize(contador_->width() + 20, contador_->height() + 20);
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    janela_->move(tela->availableGeometry().center() - janela_->rect().center());
  janela_->show();
  janela_->repaint();
}

ContadorRelatorio::~ContadorRelatorio() = default;

void ContadorRelatorio::Avancar() { contador_->SetProgress(contador_->Progress() + 1); }

bool ContadorRelatorio::Cancelado() const { return contador_->Cancel(); }
