#include "purchasing/quotation/observacao_cotacao.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "purchasing/quotation/escolha_cotacao.h"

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
  BotoesPainelCotacao(*this, *disposicao, bConfirmar, bCancelar);
  resize(420, 220);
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
