#include "realestate/common/linhas_painel.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "foundation/ui/menu.h"

namespace {

const QString kMascaraDataLinhaPainel = QStringLiteral("99/99/9999;_");

QToolButton* BotaoLinhaPainel(QWidget* painel, const QString& nome, int x, int y, const QString& texto,
                              const QString& dica) {
  auto* b = new QToolButton(painel);
  b->setObjectName(nome);
  b->setText(texto);
  DefinirDica(b, dica);
  b->setGeometry(x, y, 26, 24);
  return b;
}

}  // namespace

LinhasPainel::LinhasPainel(QScrollArea* lista, TipoLinhaPainel tipo)
    : QObject(lista), lista_(lista), conteudo_(new QWidget), tipo_(std::move(tipo)) {
  conteudo_->setObjectName(QStringLiteral("qt_linhas"));
  lista_->setWidget(conteudo_);
  lista_->setWidgetResizable(false);
}

QWidget* LinhasPainel::Inserir() {
  const int numero = ++contador_;
  auto* painel = new QWidget(conteudo_);
  painel->setObjectName(tipo_.painel + Sufixo(numero));
  painel->setProperty("NumeroLinha", numero);
  MontarLinha(painel, numero);
  linhas_ << painel;
  Reposicionar();
  painel->show();
  Barra()->setValue(Barra()->maximum());
  emit inserida(painel);
  return painel;
}

void LinhasPainel::MontarLinha(QWidget* painel, int numero) {
  const QString n = Sufixo(numero);
  int x = 4;
  for (const CampoLinhaPainel& c : tipo_.campos) {
    QLineEdit* e = new QLineEdit(painel);
    if (!c.legenda.isEmpty()) {
      auto* l = new QLabel(c.legenda, painel);
      l->setObjectName(QStringLiteral("qt_l") + c.nome.mid(1) + n);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      const int largura = l->sizeHint().width() + 4;
      l->setGeometry(x, tipo_.topo, largura, 22);
      l->setBuddy(e);
      x += largura + 2;
    }
    e->setObjectName(c.nome + n);
    e->setGeometry(x, tipo_.topo, c.largura, 22);
    if (!c.dica.isEmpty()) DefinirDica(e, c.dica);
    if (c.data) e->setInputMask(kMascaraDataLinhaPainel);
    if (c.somenteLeitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    e->setText(c.inicial);
    x += c.largura + 4;
  }
  const int y = tipo_.topo - 1;
  QToolButton* inserir = BotaoLinhaPainel(painel, tipo_.inserir + n, x, y, QStringLiteral("+"), tipo_.dicaInserir);
  QToolButton* excluir =
      BotaoLinhaPainel(painel, tipo_.excluir + n, x + 30, y, QStringLiteral("-"), tipo_.dicaExcluir);
  painel->resize(x + 60, tipo_.altura);
  connect(inserir, &QToolButton::clicked, this, [this] { Inserir(); });
  connect(excluir, &QToolButton::clicked, this, [this, painel] { Remover(painel); });
}

void LinhasPainel::Remover(QWidget* linha) {
  if (!linhas_.contains(linha)) return;
  if (tipo_.esvaziaUnica && linhas_.size() == 1) {
    for (QLineEdit* e : linha->findChildren<QLineEdit*>()) e->clear();
    return;
  }
  if (tipo_.primeiraFica && Numero(linha) == 1) return;
  linhas_.removeOne(linha);
  emit removida(linha);
  linha->hide();
  linha->deleteLater();
  Reposicionar();
}

int LinhasPainel::Numero(const QWidget* linha) const { return linha->property("NumeroLinha").toInt(); }

QLineEdit* LinhasPainel::Campo(const QWidget* linha, const QString& nome) const {
  return linha->findChild<QLineEdit*>(nome + Sufixo(Numero(linha)));
}

QStringList LinhasPainel::Textos(const QString& nome) const {
  QStringList textos;
  for (const QWidget* l : linhas_) textos << Campo(l, nome)->text().trimmed();
  return textos;
}

QScrollBar* LinhasPainel::Barra() const { return lista_->verticalScrollBar(); }

void LinhasPainel::Reposicionar() {
  int largura = 0;
  for (int i = 0; i < linhas_.size(); ++i) {
    linhas_[i]->move(0, i * tipo_.altura);
    largura = qMax(largura, linhas_[i]->width());
  }
  conteudo_->resize(largura, int(linhas_.size()) * tipo_.altura);
}
