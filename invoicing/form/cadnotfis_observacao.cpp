// The observation dialog: the note's remark with, beside it, the automatic
// messages of the CFOPs of its items.  "&Confirmar" posts the note; anything
// else cancels the edit.
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbmemo.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"

void FormNotaFiscal::CriarPainelObservacao() {
  pObsNotFis = new QFrame(this);
  pObsNotFis->setObjectName(QStringLiteral("pObsNotFis"));
  pObsNotFis->setVisible(false);
  auto* coluna = new QVBoxLayout(pObsNotFis);
  auto* memo = new TDBMemo(pObsNotFis);
  memo->setObjectName(QStringLiteral("mObsNotFis"));
  memo->SetDataSource(dsp);
  memo->SetDataField(QStringLiteral("Obs"));
  coluna->addWidget(memo);
  coluna->addWidget(new QLabel(QStringLiteral("Mensagem automática em função dos CFOp:"), pObsNotFis));
  mMenFis = new QPlainTextEdit(pObsNotFis);
  mMenFis->setObjectName(QStringLiteral("mMenFis"));
  mMenFis->setReadOnly(true);
  coluna->addWidget(mMenFis);
  auto* botoes = new QHBoxLayout;
  for (auto [texto, resultado] : {std::pair{"&Confirmar", 1}, std::pair{"Cancelar", 2}}) {
    auto* b = new QPushButton(QString::fromUtf8(texto), pObsNotFis);
    connect(b, &QPushButton::clicked, this, [this, r = resultado] {
      if (TForm* f = FormularioDe(pObsNotFis->parentWidget()); f && f != this) FecharComResultado(*f, r);
    });
    botoes->addWidget(b);
  }
  coluna->addLayout(botoes);
  Observao1 = Exibir1->addAction(QStringLiteral("Observação"));
  Observao1->setObjectName(QStringLiteral("Observao1"));
  AoClicar(Observao1, [this] { Observao1Click(); });
}

void FormNotaFiscal::Observao1Click() {
  QString mensagens;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select distinct cfo.men from itenotfi left join cfo on cfo.cfo = "
                                                   "itenotfi.cfo where cNotFis = $1"),
                                    {CodigoNota()});
  for (int i = 0; i < r.Linhas(); ++i) mensagens += TextoEm(r, i, 0) + u'\n';
  mMenFis->setPlainText(mensagens);
  p->Edit();
  TForm* dialogo = AbrirPainelDialogo(this, pObsNotFis, QStringLiteral("Observação"));
  int resultado = 0;
  try {
    resultado = dialogo->ShowModal();
  } catch (...) {
    FecharPainelDialogo(dialogo, this, pObsNotFis);
    if (p->Editando()) p->Cancel();
    throw;
  }
  FecharPainelDialogo(dialogo, this, pObsNotFis);
  mMenFis->clear();
  if (resultado == 1)
    p->Post();
  else
    p->Cancel();
}

// The button "A" beside the observation: a printed note keeps its remark.
void FormNotaFiscal::bAltObsNotFisClick() {
  if (Estado().imp == 1) {
    ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Nota Fiscal já foi impressa."), 4, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  Observao1Click();
}
