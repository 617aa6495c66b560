#include "realestate/contracts/movnovcon_linhas.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

const QString kMascaraDataLinha = QStringLiteral("99/99/9999;_");

QToolButton* BotaoLinhaContrato(QWidget* painel, const QString& nome, int x, const QString& texto,
                                const QString& dica) {
  auto* b = new QToolButton(painel);
  b->setObjectName(nome);
  b->setText(texto);
  b->setToolTip(dica);
  b->setGeometry(x, 3, 26, 24);
  return b;
}

}  // namespace

LinhasContrato::LinhasContrato(QScrollArea* lista, TipoLinhaContrato tipo)
    : QObject(lista), lista_(lista), conteudo_(new QWidget), tipo_(std::move(tipo)) {
  conteudo_->setObjectName(QStringLiteral("qt_linhas"));
  lista_->setWidget(conteudo_);
  lista_->setWidgetResizable(false);
}

QWidget* LinhasContrato::Inserir() {
  const QString n = QStringLiteral("_") + QString::number(++contador_);
  auto* painel = new QWidget(conteudo_);
  painel->setObjectName(tipo_.painel + n);
  painel->setProperty("NumeroLinha", contador_);
  int x = 4;
  for (const CampoLinhaContrato& c : tipo_.campos) {
    QLineEdit* e = new QLineEdit(painel);
    if (!c.legenda.isEmpty()) {
      auto* l = new QLabel(c.legenda, painel);
      l->setObjectName(QStringLiteral("qt_l") + c.nome.mid(1) + n);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      const int largura = l->sizeHint().width() + 4;
      l->setGeometry(x, 4, largura, 22);
      l->setBuddy(e);
      x += largura + 2;
    }
    e->setObjectName(c.nome + n);
    e->setGeometry(x, 4, c.largura, 22);
    if (c.data) e->setInputMask(kMascaraDataLinha);
    if (c.somenteLeitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    e->setText(c.inicial);
    x += c.largura + 4;
  }
  QToolButton* inserir = BotaoLinhaContrato(painel, tipo_.inserir + n, x, QStringLiteral("+"), tipo_.dicaInserir);
  QToolButton* excluir = BotaoLinhaContrato(painel, tipo_.excluir + n, x + 30, QStringLiteral("-"), tipo_.dicaExcluir);
  painel->resize(x + 60, kAltura);
  connect(inserir, &QToolButton::clicked, this, [this] { Inserir(); });
  connect(excluir, &QToolButton::clicked, this, [this, painel] { Remover(painel); });
  linhas_ << painel;
  Reposicionar();
  painel->show();
  lista_->verticalScrollBar()->setValue(lista_->verticalScrollBar()->maximum());
  emit inserida(painel);
  return painel;
}

void LinhasContrato::Remover(QWidget* linha) {
  if (!linhas_.contains(linha)) return;
  if (Numero(linha) == 1) {
    if (tipo_.esvaziaPrimeira && linhas_.size() == 1)
      for (QLineEdit* e : linha->findChildren<QLineEdit*>()) e->clear();
    return;
  }
  linhas_.removeOne(linha);
  emit removida(linha);
  linha->hide();
  linha->deleteLater();
  Reposicionar();
}

int LinhasContrato::Numero(const QWidget* linha) const { return linha->property("NumeroLinha").toInt(); }

QLineEdit* LinhasContrato::Campo(const QWidget* linha, const QString& nome) const {
  return linha->findChild<QLineEdit*>(nome + QLatin1Char('_') + QString::number(Numero(linha)));
}

QStringList LinhasContrato::Textos(const QString& nome) const {
  QStringList textos;
  for (const QWidget* l : linhas_) textos << Campo(l, nome)->text().trimmed();
  return textos;
}

void LinhasContrato::Reposicionar() {
  int largura = 0;
  for (int i = 0; i < linhas_.size(); ++i) {
    linhas_[i]->move(0, i * kAltura);
    largura = qMax(largura, linhas_[i]->width());
  }
  conteudo_->resize(largura, int(linhas_.size()) * kAltura);
}
