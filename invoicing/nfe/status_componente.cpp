#include "invoicing/nfe/status_componente.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "nfe/services/componente_nfe.h"

namespace {

// Kept for the run (never destroyed after the application).
TfrmStatus*& InstanciaStatus() {
  static TfrmStatus* instancia = nullptr;
  return instancia;
}

QString TextoStatusComponente(TStatusVAZaNFe s) {
  switch (s) {
    case TStatusVAZaNFe::stNFeStatusServico: return QStringLiteral("Verificando Status do servico...");
    case TStatusVAZaNFe::stNFeRecepcao: return QStringLiteral("Enviando dados da NFe...");
    case TStatusVAZaNFe::stNFeRetRecepcao: return QStringLiteral("Recebendo dados da NFe...");
    case TStatusVAZaNFe::stNFeConsulta: return QStringLiteral("Consultando NFe...");
    case TStatusVAZaNFe::stNFeCancelamento: return QStringLiteral("Enviando cancelamento de NFe...");
    case TStatusVAZaNFe::stNFeInutilizacao: return QStringLiteral("Enviando pedido de Inutilização...");
    case TStatusVAZaNFe::stNFeRecibo: return QStringLiteral("Consultando Recibo de Lote...");
    case TStatusVAZaNFe::stNFeCadastro: return QStringLiteral("Consultando Cadastro...");
    case TStatusVAZaNFe::stNFeEmail: return QStringLiteral("Enviando Email...");
    default: return {};
  }
}

// Centred on the main window, or on the screen when there is none.
void CentralizarStatus(TfrmStatus& janela) {
  QWidget* principal = QApplication::activeWindow();
  const QRect area = principal && principal != &janela ? principal->frameGeometry()
                     : janela.screen()                 ? janela.screen()->geometry()
                                                       : QRect();
  janela.move(area.center() - QPoint(janela.width() / 2, janela.height() / 2));
}

}  // namespace

TfrmStatus::TfrmStatus() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool) {
  setObjectName(QStringLiteral("frmStatus"));
  setFixedSize(481, 45);
  setAutoFillBackground(true);
  QPalette branco = palette();
  branco.setColor(QPalette::Window, Qt::white);
  setPalette(branco);
  auto* painel = new QFrame(this);
  painel->setGeometry(2, 2, 477, 41);
  painel->setAutoFillBackground(true);
  QPalette preto = painel->palette();
  preto.setColor(QPalette::Window, Qt::black);
  preto.setColor(QPalette::WindowText, Qt::white);
  painel->setPalette(preto);
  auto* layout = new QVBoxLayout(painel);
  layout->setContentsMargins(6, 2, 6, 2);
  auto* titulo = new QLabel(QStringLiteral("Status do componente Zel.Kor"), painel);
  titulo->setObjectName(QStringLiteral("lblTitulo"));
  lblStatus = new QLabel(painel);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  layout->addWidget(titulo);
  layout->addWidget(lblStatus);
}

TfrmStatus* frmStatus() { return InstanciaStatus(); }

void VAZaNFe1StatusChange(TVAZaNFe& componente) {
  const TStatusVAZaNFe s = componente.Status();
  auto& janela = InstanciaStatus();
  if (s == TStatusVAZaNFe::stIdle) {
    if (janela) janela->hide();
    return;
  }
  if (!janela) janela = new TfrmStatus();
  const QString texto = TextoStatusComponente(s);
  if (!texto.isEmpty()) janela->lblStatus->setText(texto);
  CentralizarStatus(*janela);
  janela->show();
  janela->raise();
  janela->repaint();
}

void LigarStatusComponente(TVAZaNFe& componente) {
  componente.OnStatusChange = [&componente] { VAZaNFe1StatusChange(componente); };
}
