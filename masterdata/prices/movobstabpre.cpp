#include "masterdata/prices/movobstabpre.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ui/dbmemo.h"
#include "masterdata/prices/botoes_dialogo.h"

TmovObsTabPre::TmovObsTabPre(TDataSource* tabela, QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("movObsTabPre"));
  SetCaption(QStringLiteral("Observação da Tabela de Preço"));
  auto* disposicao = new QVBoxLayout(this);
  mObs = new TDBMemo(this);
  mObs->setObjectName(QStringLiteral("mObs"));
  mObs->SetDataField(QStringLiteral("Obs"));
  mObs->SetDataSource(tabela);
  disposicao->addWidget(mObs);
  disposicao->addLayout(BotoesConfirmarCancelar(*this, QStringLiteral("&Confirmar"), bOk, bCan));
  resize(420, 260);
}
