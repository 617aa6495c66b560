#include "sales/documents/gervalven.h"

#include <QLineEdit>
#include <QPushButton>

#include "foundation/db/dataset.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "ui_gervalven.h"

tmovGerValVen::tmovGerValVen(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  tMer = new Tabela(this);
  tMer->setObjectName(QStringLiteral("tMer"));
  tMer->SetTableName(QStringLiteral("Mercador"));
  tMer->SetIndexFieldNames(QStringLiteral("codBar"));
  dsMer = new TDataSource(this);
  dsMer->setObjectName(QStringLiteral("dsMer"));
  dsMer->SetDataSet(tMer);
  // Nothing shows until a reference is found.
  dsMer->SetEnabled(false);

  Ui::tmovGerValVen ui;
  ui.setupUi(this);
  eCodMer = ui.eCodMer;
  MarcarCaixaDeReferencia(eCodMer);
  eMer = ui.eMer;
  ePorCus = ui.ePorCus;
  ePorLuc = ui.ePorLuc;
  ePorValVen = ui.ePorValVen;
  bExe = ui.bExe;
  setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);

  for (QLineEdit* e : {eCodMer, ePorCus, ePorLuc, ePorValVen})
    connect(e, &QLineEdit::textChanged, this, [this] { ProcurarReferencia(); });
  connect(bExe, &QPushButton::clicked, this, [this] { Executar(); });
  PrepararFormulario(*this);
  CentralizarNaTela(*this);
}

void tmovGerValVen::ProcurarReferencia() {
  const QString referencia = eCodMer->text().trimmed();
  dsMer->SetEnabled(!referencia.isEmpty() && tMer->Active() &&
                    tMer->Locate(QStringLiteral("codBar"), referencia));
}

void tmovGerValVen::Executar() {
  if (ExibirMensagem(QStringLiteral("Executar"), QStringLiteral("Confirma Alteração?"), 2, 3) == 1)
    FecharComResultado(*this, mrOk);
}
