// The sales order form: the sale's marketing type in the header, its code
// and the type's name, shown only to a user with the right.
#include <QLineEdit>

#include "foundation/db/dataset.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/novolabe.h"
#include "sales/order/cadpedsai.h"

void tcadPedSai::CriarTipoMarketing() {
  QWidget* cabecalho = findChild<QWidget*>(QStringLiteral("sbDad"));
  if (!cabecalho) return;
  auto* rotulo = new tNovoLabel(cabecalho);
  rotulo->setObjectName(QStringLiteral("lCodTipMar"));
  rotulo->SetCaption(QStringLiteral("Tipo Marketing:"));
  rotulo->setGeometry(700, 160, 96, 22);   // right of the guide's name
  eCodTipMar = new TDBEdit(cabecalho);
  eCodTipMar->setObjectName(QStringLiteral("eCodTipMar"));
  eCodTipMar->setGeometry(800, 160, 60, 22);
  eCodTipMar->SetDataSource(dsp);
  eCodTipMar->SetDataField(QStringLiteral("CodTipMar"));
  rotulo->SetFocusControl(eCodTipMar);
  eTipMar = new QLineEdit(cabecalho);
  eTipMar->setObjectName(QStringLiteral("eTipMar"));
  eTipMar->setGeometry(864, 160, 180, 22);
  eTipMar->setReadOnly(true);
  eTipMar->setFocusPolicy(Qt::NoFocus);
  const bool ver = VerificarPermissao(QStringLiteral("ExitipMar"), QStringLiteral("CadPedsai"));
  for (QWidget* w : {static_cast<QWidget*>(rotulo), static_cast<QWidget*>(eCodTipMar), static_cast<QWidget*>(eTipMar)})
    w->setVisible(ver);
  if (!ver) return;
  const auto mostrarNome = [this] {
    BuscarDescricaoCodigo(QStringLiteral("tipmar"), QStringLiteral("cod"), eCodTipMar, QStringLiteral("nom"));
  };
  connect(eCodTipMar, &QLineEdit::textChanged, this, mostrarNome);
  connect(dsp, &TDataSource::registroMudou, this, mostrarNome);
  connect(dsp, &TDataSource::dadosMudaram, this, mostrarNome);
}
