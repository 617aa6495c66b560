#include "realestate/registers/linhas_proprietarios.h"

#include <QLineEdit>
#include <QToolButton>
#include <QScrollArea>
#include <QScrollBar>

#include "foundation/geral/busca_codigo.h"

namespace {

QLineEdit* EditLinhaProprietario(QWidget* painel, const QString& nome, int x, int largura, const QString& dica = {}) {
  auto* e = new QLineEdit(painel);
  e->setObjectName(nome);
  e->setGeometry(x, 5, largura, 22);
  if (!dica.isEmpty()) e->setToolTip(dica);
  return e;
}

QToolButton* BotaoLinhaProprietario(QWidget* painel, const QString& nome, int x, const QString& texto, const QString& dica) {
  auto* b = new QToolButton(painel);
  b->setText(texto);
  b->setObjectName(nome);
  b->setGeometry(x, 4, 26, 24);
  b->setToolTip(dica);
  return b;
}

}  // namespace

LinhasProprietarios::LinhasProprietarios(QScrollArea* lista, const QString& tipo, const QString& tabela, bool comSociedade)
    : QObject(lista), lista_(lista), conteudo_(new QWidget), tipo_(tipo), tabela_(tabela), comSociedade_(comSociedade) {
  conteudo_->setObjectName(QStringLiteral("qt_linhas"));
  lista_->setWidget(conteudo_);
  lista_->setWidgetResizable(false);
}

QWidget* LinhasProprietarios::Inserir() {
  const QString n = QStringLiteral("_n") + QString::number(++contador_);
  auto* painel = new QWidget(conteudo_);
  painel->setObjectName(QStringLiteral("p") + tipo_ + n);
  const bool fornecedor = tipo_ == QLatin1String("For");
  QLineEdit* codigo = EditLinhaProprietario(painel, QStringLiteral("eCod") + tipo_ + n, 4, 70);
  QLineEdit* nome = EditLinhaProprietario(painel, QStringLiteral("e") + tipo_ + n, 78, 260);
  nome->setReadOnly(true);
  nome->setFocusPolicy(Qt::NoFocus);
  EditLinhaProprietario(painel, QStringLiteral("ePor") + n, 342, 70);
  int x = 416;
  if (comSociedade_) {
    EditLinhaProprietario(painel, QStringLiteral("eSocConPar") + n, x, 90,
                          QStringLiteral("Código de identificação da Sociedade em Conta de Participação"));
    x += 94;
  }
  const QString quem = fornecedor ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente");
  QToolButton* inserir = BotaoLinhaProprietario(painel, QStringLiteral("bInsPro") + n, x, QStringLiteral("+"),
                                                QStringLiteral("Novo|Insere novo ") + quem);
  QToolButton* excluir = BotaoLinhaProprietario(painel, QStringLiteral("bExcPro") + n, x + 30, QStringLiteral("-"),
                                                QStringLiteral("Excluir|Remover ") + quem);
  painel->resize(x + 60, kAltura);
  connect(codigo, &QLineEdit::editingFinished, this, [this, codigo] { BuscarNome(codigo); });
  connect(inserir, &QToolButton::clicked, this, [this] { Inserir(); });
  connect(excluir, &QToolButton::clicked, this, [this, painel] { Remover(painel); });
  linhas_ << painel;
  Reposicionar();
  painel->show();
  lista_->verticalScrollBar()->setValue(lista_->verticalScrollBar()->maximum());
  return painel;
}

void LinhasProprietarios::Remover(QWidget* linha) {
  if (!linhas_.contains(linha)) return;
  if (linhas_.size() == 1) {
    for (QLineEdit* e : linha->findChildren<QLineEdit*>()) e->clear();
    return;
  }
  linhas_.removeOne(linha);
  linha->deleteLater();
  linha->hide();
  Reposicionar();
}

QLineEdit* LinhasProprietarios::Campo(QWidget* linha, const QString& tipo) const {
  const QString n = linha->objectName().mid(linha->objectName().indexOf(QLatin1String("_n")));
  return linha->findChild<QLineEdit*>(tipo + n);
}

QStringList LinhasProprietarios::Codigos() const {
  QStringList codigos;
  for (QWidget* l : linhas_) codigos << Codigo(l)->text().trimmed();
  return codigos;
}

void LinhasProprietarios::Reposicionar() {
  int largura = 0;
  for (int i = 0; i < linhas_.size(); ++i) {
    linhas_[i]->move(0, i * kAltura);
    largura = qMax(largura, linhas_[i]->width());
  }
  conteudo_->resize(largura, int(linhas_.size()) * kAltura);
}

void LinhasProprietarios::BuscarNome(QLineEdit* codigo) {
  BuscarDescricaoCodigo(tabela_, QStringLiteral("cod"), codigo, QStringLiteral("fan"));
}
