#include "purchasing/quotation/observacao_cotacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TMovCotObservacao::TMovCotObservacao(const QString& titulo, QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("MovCotObservacao"));
  setWindowTitle(titulo);
  auto* disposicao = new QVBoxLayout(this);
  auto* rotulo = new QLabel(titulo + u':', this);
  disposicao->addWidget(rotulo);
  mObs = new QPlainTextEdit(this);
  mObs->setObjectName(QStringLiteral("mObs"));
  rotulo->setBuddy(mObs);
  disposicao->addWidget(mObs);
  auto* botoes = new QHBoxLayout;
  bConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
  bConfirmar->setObjectName(QStringLiteral("bConfirmar"));
  bCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  botoes->addStretch();
  botoes->addWidget(bConfirmar);
  botoes->addWidget(bCancelar);
  disposicao->addLayout(botoes);
  resize(420, 220);
  connect(bConfirmar, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

bool PerguntarObservacaoCotacao(const QString& titulo, QString& texto, QWidget* dono) {
  QPointer<TMovCotObservacao> painel = new TMovCotObservacao(titulo, dono);
  const bool ok = painel->ShowModal() == mrOk;
  if (painel) {
    texto = ok ? painel->mObs->toPlainText() : QString();
    delete painel.data();
  }
  return ok;
}
