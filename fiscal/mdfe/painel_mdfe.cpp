#include "fiscal/mdfe/painel_mdfe.h"

#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"

PainelMdf::PainelMdf(QWidget* dono, const char* nome, const char* confirmar, const char* sair) {
  painel_ = new QWidget(dono);
  painel_->setObjectName(QString::fromLatin1(nome));
  painel_->hide();
  auto* v = new QVBoxLayout(painel_);
  campos_ = new QFormLayout;
  v->addLayout(campos_);
  auto* botoes = new QHBoxLayout;
  confirmar_ = new QPushButton(QString::fromUtf8(confirmar), painel_);
  confirmar_->setObjectName(QStringLiteral("bConfirmar"));
  auto* bSair = new QPushButton(QString::fromUtf8(sair), painel_);
  bSair->setObjectName(QStringLiteral("bSair"));
  botoes->addStretch();
  botoes->addWidget(confirmar_);
  botoes->addWidget(bSair);
  v->addLayout(botoes);
  LigarBotoesPainel(confirmar_, bSair);
}

PainelMdf::~PainelMdf() { painel_->deleteLater(); }

QLineEdit* PainelMdf::Texto(const char* nome, const char* legenda) {
  auto* e = new QLineEdit(painel_);
  e->setObjectName(QString::fromLatin1(nome));
  auto* l = new QLabel(QString::fromUtf8(legenda), painel_);
  l->setBuddy(e);
  campos_->addRow(l, e);
  return e;
}

tEditFind* PainelMdf::Busca(const char* nome, const char* legenda, const char* tabela, const char* chave,
                            const char* resposta) {
  auto* e = new tEditFind(painel_);
  e->SetName(QString::fromLatin1(nome));
  e->SetCaption(QString::fromUtf8(legenda));
  e->SetTabela(QString::fromLatin1(tabela));
  e->SetCampoChave(QString::fromLatin1(chave));
  e->SetCampoResposta(QString::fromLatin1(resposta));
  campos_->addRow(e);
  return e;
}

void PainelMdf::Cabecalho(const char* legenda) {
  auto* l = new QLabel(QString::fromUtf8(legenda), painel_);
  l->setObjectName(QStringLiteral("lCabecalho"));
  QFont fonte = l->font();
  fonte.setBold(true);
  l->setFont(fonte);
  campos_->insertRow(0, l);
}

void PainelMdf::Linha(QWidget* w) {
  w->setParent(painel_);
  campos_->addRow(w);
}

bool PainelMdf::Mostrar(const char* titulo, const char* nomeFormulario) {
  return ExibirPainelModal(painel_, QString::fromUtf8(titulo), QString::fromLatin1(nomeFormulario)) == mrOk;
}

QVariant ValorConsultaMdf(const QString& sql, const QVariantList& valores) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << sql;
  for (int i = 0; i < valores.size(); ++i) q.SetParam(QStringLiteral("p%1").arg(i), valores[i]);
  q.Open();
  return q.IsEmpty() ? QVariant() : q.Fields().front()->Value();
}

int NovoCodigoMdf(const char* tabela) {
  return ValorConsultaMdf(QStringLiteral("select nextval(pg_get_serial_sequence('%1', 'cod'))")
                              .arg(QString::fromLatin1(tabela).toLower()))
      .toInt();
}
