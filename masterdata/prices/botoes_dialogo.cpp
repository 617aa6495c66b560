#include "masterdata/prices/botoes_dialogo.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "foundation/ui/form.h"

QHBoxLayout* BotoesConfirmarCancelar(TForm& dialogo, const QString& legendaOk, QPushButton*& ok,
                                     QPushButton*& cancelar) {
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  ok = new QPushButton(legendaOk, &dialogo);
  ok->setObjectName(QStringLiteral("bOk"));
  cancelar = new QPushButton(QStringLiteral("Cancelar"), &dialogo);
  cancelar->setObjectName(QStringLiteral("bCan"));
  cancelar->setAutoDefault(false);
  botoes->addWidget(ok);
  botoes->addWidget(cancelar);
  QObject::connect(ok, &QPushButton::clicked, &dialogo, [&dialogo] { FecharComResultado(dialogo, mrOk); });
  QObject::connect(cancelar, &QPushButton::clicked, &dialogo, [&dialogo] { FecharComResultado(dialogo, mrCancel); });
  return botoes;
}
