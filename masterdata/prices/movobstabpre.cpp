#include "masterdata/prices/movobstabpre.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ui/dbmemo.h"

TmovObsTabPre::TmovObsTabPre(TDataSource* tabela, QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("movObsTabPre"));
  SetCaption(QStringLiteral("Observação da Tabela de Preço"));
  auto* disposicao = new QVBoxLayout(this);
  mObs = new TDBMemo(this);
  mObs->setObjectName(QStringLiteral("mObs"));
  mObs->SetDataField(QStringLiteral("Obs"));
  mObs->SetDataSource(tabela);
  disposicao->addWidget(mObs);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  bOk = new QPushButton(QStringLiteral("&Confirmar"), this);
  bOk->setObjectName(QStringLiteral("bOk"));
  bCan = new QPushButton(QStringLiteral("Cancelar"), this);
  bCan->setObjectName(QStringLiteral("bCan"));
  bCan->setAutoDefault(false);
  botoes->addWidget(bOk);
  botoes->addWidget(bCan);
  disposicao->addLayout(botoes);
  resize(420, 260);
  connect(bOk, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrOk); });
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
}
