#include "realestate/contracts/linhas_contrato_locacao.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "foundation/geral/busca_codigo.h"

namespace {

// The green plus and the red minus of the row buttons, drawn so that they
// do not depend on a symbol font.
QIcon SinalLinhaLocacao(bool mais) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(QPen(mais ? QColor(0, 128, 0) : QColor(192, 0, 0), 3));
  g.drawLine(3, 8, 13, 8);
  if (mais) g.drawLine(8, 3, 8, 13);
  return QIcon(p);
}

QLineEdit* EditLinhaLocacao(QWidget* painel, const QString& nome, int x, int largura) {
  auto* e = new QLineEdit(painel);
  e->setObjectName(nome);
  e->setGeometry(x, 4, largura, 22);
  QFont f(QStringLiteral("Courier"));
  f.setStyleHint(QFont::Monospace);
  f.setBold(true);
  e->setFont(f);
  return e;
}

QToolButton* BotaoLinhaLocacao(QWidget* painel, const QString& nome, int x, bool mais, const QString& dica) {
  auto* b = new QToolButton(painel);
  b->setObjectName(nome);
  b->setGeometry(x, 3, 24, 24);
  b->setIcon(SinalLinhaLocacao(mais));
  b->setToolTip(dica);
  return b;
}

}  // namespace

LinhasContratoLocacao::LinhasContratoLocacao(QScrollArea* lista, Tipo tipo)
    : QObject(lista), lista_(lista), conteudo_(new QWidget), tipo_(tipo) {
  conteudo_->setObjectName(QStringLiteral("qt_linhas"));
  lista_->setWidget(conteudo_);
  lista_->setWidgetResizable(false);
}

QString LinhasContratoLocacao::Sufixo(int numero) const {
  return QStringLiteral("_n") + QString::number(numero) + (tipo_ == Tipo::Fiador ? QStringLiteral("Fia") : QString());
}

QWidget* LinhasContratoLocacao::Inserir() {
  const int k = ++contador_;
  const bool fiador = tipo_ == Tipo::Fiador;
  const QString n = QStringLiteral("_n") + QString::number(k);
  auto* painel = new QWidget(conteudo_);
  painel->setObjectName((fiador ? QStringLiteral("pFia") : QStringLiteral("pLoc")) + n);
  painel->resize(kLargura, kAltura);
  QLineEdit* codigo = EditLinhaLocacao(painel, QStringLiteral("eCodCli") + Sufixo(k), 0, 54);
  QLineEdit* nome = EditLinhaLocacao(painel, QStringLiteral("eCli") + Sufixo(k), 55, 337);
  nome->setEnabled(false);
  const QString quem = fiador ? QStringLiteral("Fiador") : QStringLiteral("Locatario");
  const QString sigla = fiador ? QStringLiteral("Fia") : QStringLiteral("Loc");
  if (fiador) {
    codigo->setToolTip(QStringLiteral("Código do Fiador"));
  } else {
    QLineEdit* parte = EditLinhaLocacao(painel, QStringLiteral("ePorCli") + n, 389, 50);
    if (k == 1) {
      codigo->setReadOnly(true);
      parte->setText(QStringLiteral("100"));
    }
  }
  QToolButton* inserir =
      BotaoLinhaLocacao(painel, QStringLiteral("bIns") + sigla + n, 440, true, QStringLiteral("Novo|Insere novo ") + quem);
  connect(inserir, &QToolButton::clicked, this, [this] { Inserir(); });
  if (fiador || k > 1) {
    QToolButton* excluir = BotaoLinhaLocacao(painel, QStringLiteral("bExc") + sigla + n, 469, false,
                                             QStringLiteral("Excluir|Remover ") + quem);
    connect(excluir, &QToolButton::clicked, this, [this, k] { Remover(k); });
  }
  connect(codigo, &QLineEdit::textChanged, this, [codigo] {
    BuscarDescricaoCodigo(QStringLiteral("cliente"), QStringLiteral("cod"), codigo, QStringLiteral("fan"));
  });
  codigo->installEventFilter(this);
  linhas_ << painel;
  Reposicionar();
  painel->show();
  lista_->verticalScrollBar()->setValue(lista_->verticalScrollBar()->maximum());
  return painel;
}

void LinhasContratoLocacao::Remover(int numero) {
  if (numero != 1)
    for (QWidget* l : linhas_)
      if (Numero(l) == numero) {
        linhas_.removeOne(l);
        l->hide();
        l->deleteLater();
        break;
      }
  Reposicionar();
  QScrollBar* barra = lista_->verticalScrollBar();
  barra->setValue(barra->value() - (kAltura + 3));
}

int LinhasContratoLocacao::Numero(QWidget* linha) const {
  const QString nome = linha->objectName();
  return nome.mid(nome.indexOf(QLatin1String("_n")) + 2).toInt();
}

QLineEdit* LinhasContratoLocacao::Codigo(QWidget* linha) const {
  return linha->findChild<QLineEdit*>(QStringLiteral("eCodCli") + Sufixo(Numero(linha)));
}

QLineEdit* LinhasContratoLocacao::Porcentagem(QWidget* linha) const {
  return linha->findChild<QLineEdit*>(QStringLiteral("ePorCli_n") + QString::number(Numero(linha)));
}

void LinhasContratoLocacao::Reposicionar() {
  for (int i = 0; i < linhas_.size(); ++i) linhas_[i]->move(0, i * kAltura);
  conteudo_->resize(kLargura, int(linhas_.size()) * kAltura);
}

bool LinhasContratoLocacao::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn)
    if (auto* e = qobject_cast<QLineEdit*>(alvo)) emit CodigoEntrou(e);
  return QObject::eventFilter(alvo, evento);
}
