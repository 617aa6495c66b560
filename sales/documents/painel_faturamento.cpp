#include "sales/documents/painel_faturamento.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/geral/busca_codigo.h"
#include "foundation/relogio.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"

namespace {

QLineEdit* EditorPainelFaturamento(QWidget* dono, const char* nome) {
  auto* e = new QLineEdit(dono);
  e->setObjectName(QLatin1String(nome));
  return e;
}

void FecharPainelFaturamento(QWidget* painel, int resultado) {
  if (TForm* f = FormularioDe(painel)) f->SetModalResult(resultado);
}

}  // namespace

PainelFaturamento CriarPainelFaturamento(QWidget* dono) {
  PainelFaturamento p;
  p.pFat = new QFrame(dono);
  p.pFat->setObjectName(QStringLiteral("pFat"));
  p.pFat->setVisible(false);
  auto* campos = new QFormLayout(p.pFat);
  p.eDatSai = EditorPainelFaturamento(p.pFat, "eDatSai");
  p.eDatSai->setInputMask(QStringLiteral("99/99/9999;_"));
  p.eHorSai = EditorPainelFaturamento(p.pFat, "eHorSai");
  p.eHorSai->setInputMask(QStringLiteral("99:99;_"));
  p.eCodCatCfo = EditorPainelFaturamento(p.pFat, "eCodCatCfo");
  p.eCodCatCfo->setMaxLength(2);
  p.eCodCfo = EditorPainelFaturamento(p.pFat, "eCodCfo");
  p.eNatOpe = EditorPainelFaturamento(p.pFat, "eNatOpe");
  campos->addRow(QStringLiteral("Saída:"), p.eDatSai);
  campos->addRow(QString(), p.eHorSai);
  campos->addRow(QStringLiteral("Operação:"), p.eCodCatCfo);
  campos->addRow(QStringLiteral("CFO:"), p.eCodCfo);
  campos->addRow(QStringLiteral("Nat. Oper:"), p.eNatOpe);
  auto* ok = new QPushButton(QStringLiteral("&Confirmar"), p.pFat);
  ok->setObjectName(QStringLiteral("bOkFat"));
  auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), p.pFat);
  cancelar->setObjectName(QStringLiteral("bCanFat"));
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(ok), botoes->addWidget(cancelar);
  campos->addRow(botoes);
  QFrame* painel = p.pFat;
  QObject::connect(ok, &QPushButton::clicked, painel, [painel] { FecharPainelFaturamento(painel, mrOk); });
  QObject::connect(cancelar, &QPushButton::clicked, painel, [painel] { FecharPainelFaturamento(painel, mrCancel); });
  QObject::connect(p.eCodCatCfo, &QLineEdit::textChanged, painel, [p] { AtualizarNaturezaOperacao(p, p.eCodCatCfo); });
  QObject::connect(p.eCodCfo, &QLineEdit::textChanged, painel, [p] { AtualizarNaturezaOperacao(p, p.eCodCfo); });
  return p;
}

void AtualizarNaturezaOperacao(const PainelFaturamento& p, QLineEdit* mudado) {
  const QString codigo = mudado->text().trimmed();
  if (mudado == p.eCodCatCfo || p.eCodCfo->text().size() == 1)
    PreencherPorCodigo(QStringLiteral("catcfo"), {QStringLiteral("cod")}, {p.eNatOpe}, {QStringLiteral("catcfo")},
                       {codigo});
  else
    PreencherPorCodigo(QStringLiteral("cfo"), {QStringLiteral("cfo")}, {p.eNatOpe}, {QStringLiteral("desnotfis")},
                       {codigo});
}

bool ExibirPainelFaturamento(const PainelFaturamento& p, const QString& legenda) {
  const QDateTime agora = Relogio::Agora();
  p.eDatSai->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
  p.eHorSai->setText(agora.toString(QStringLiteral("hh:mm")));
  return ExibirPainelModal(p.pFat, legenda, QStringLiteral("fFat")) == mrOk;
}
