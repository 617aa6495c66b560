// "Faturar" of the consignment register: the panel "Faturar Consignado"
// (exit date and time, operation or CFOP and the nature of the operation),
// then the invoice request of the movement and the nota fiscal form on its
// answer.  Shown only while a nota fiscal form is registered.
#include <QAction>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "business/requisicao_nota.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"
#include "sales/documents/cadvencon.h"
#include "sales/documents/faturamento_consignado.h"
#include "sales/order/nota_fiscal_venda.h"

namespace {

QLineEdit* EditorFaturamentoConsignado(QWidget* dono, const char* nome) {
  auto* e = new QLineEdit(dono);
  e->setObjectName(QLatin1String(nome));
  return e;
}

void FecharPainelFaturamentoConsignado(QWidget* painel, int resultado) {
  if (TForm* f = FormularioDe(painel)) f->SetModalResult(resultado);
}

}  // namespace

void tcadVenCon::CriarComandosFaturamento() {
  Faturar1 = Movimento1->addAction(QStringLiteral("Faturar"));
  Faturar1->setObjectName(QStringLiteral("Faturar1"));
  Faturar1->setShortcut(QKeySequence(Qt::Key_F2));
  AoClicar(Faturar1, [this] { Faturar1Click(); });
  bFaturar = new QPushButton(QStringLiteral("Faturar"), tbPri);
  bFaturar->setObjectName(QStringLiteral("bFaturar"));
  if (tbPri->layout()) tbPri->layout()->addWidget(bFaturar);
  connect(bFaturar, &QPushButton::clicked, this, [this] { Faturar1Click(); });
  CriarPainelFaturamento();
}

void tcadVenCon::CriarPainelFaturamento() {
  pFat = new QFrame(this);
  pFat->setObjectName(QStringLiteral("pFat"));
  pFat->setVisible(false);
  auto* campos = new QFormLayout(pFat);
  eDatSai = EditorFaturamentoConsignado(pFat, "eDatSai");
  eDatSai->setInputMask(QStringLiteral("99/99/9999;_"));
  eHorSai = EditorFaturamentoConsignado(pFat, "eHorSai");
  eHorSai->setInputMask(QStringLiteral("99:99;_"));
  eCodCatCfo = EditorFaturamentoConsignado(pFat, "eCodCatCfo");
  eCodCatCfo->setMaxLength(2);
  eCodCfo = EditorFaturamentoConsignado(pFat, "eCodCfo");
  eNatOpe = EditorFaturamentoConsignado(pFat, "eNatOpe");
  campos->addRow(QStringLiteral("Saída:"), eDatSai);
  campos->addRow(QString(), eHorSai);
  campos->addRow(QStringLiteral("Operação:"), eCodCatCfo);
  campos->addRow(QStringLiteral("CFO:"), eCodCfo);
  campos->addRow(QStringLiteral("Nat. Oper:"), eNatOpe);
  auto* ok = new QPushButton(QStringLiteral("&Confirmar"), pFat);
  ok->setObjectName(QStringLiteral("bOkFat"));
  auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), pFat);
  cancelar->setObjectName(QStringLiteral("bCanFat"));
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(ok), botoes->addWidget(cancelar);
  campos->addRow(botoes);
  connect(ok, &QPushButton::clicked, this, [this] { FecharPainelFaturamentoConsignado(pFat, mrOk); });
  connect(cancelar, &QPushButton::clicked, this, [this] { FecharPainelFaturamentoConsignado(pFat, mrCancel); });
  connect(eCodCatCfo, &QLineEdit::textChanged, this, [this] { eCodCatCfoChange(eCodCatCfo); });
  connect(eCodCfo, &QLineEdit::textChanged, this, [this] { eCodCatCfoChange(eCodCfo); });
}

// The nature of the operation follows the code typed: an operation code
// (or a one-character CFOP) names its operation, a CFOP its description.
void tcadVenCon::eCodCatCfoChange(QLineEdit* mudado) {
  const QString codigo = mudado->text().trimmed();
  if (mudado == eCodCatCfo || eCodCfo->text().size() == 1)
    PreencherPorCodigo(QStringLiteral("catcfo"), {QStringLiteral("cod")}, {eNatOpe}, {QStringLiteral("catcfo")},
                       {codigo});
  else
    PreencherPorCodigo(QStringLiteral("cfo"), {QStringLiteral("cfo")}, {eNatOpe}, {QStringLiteral("desnotfis")},
                       {codigo});
}

void tcadVenCon::MostrarFaturamento() {
  const bool nota = FormularioRegistrado(QLatin1String(ClasseNotaFiscalAntiga));
  Faturar1->setVisible(nota);
  bFaturar->setVisible(nota);
}

void tcadVenCon::Faturar1Click() {
  if (!p->Active() || !CodigoAtual() || !Faturar1->isVisible()) return;
  if (p->Editando()) p->Post();
  if (!VerificarAcesso(QStringLiteral("CadNotFis"))) return;
  const QDateTime agora = Relogio::Agora();
  eDatSai->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
  eHorSai->setText(agora.toString(QStringLiteral("hh:mm")));
  const int cod = CodigoAtual();
  const auto reler = [this, cod] {
    p->Refresh();
    p->Locate(QStringLiteral("cod"), cod);
    Recarregar(0);
  };
  if (ExibirPainelModal(pFat, QStringLiteral("Faturar Consignado"), QStringLiteral("fFat")) != mrOk) return reler();
  if (eCodCatCfo->text().trimmed().isEmpty() && eCodCfo->text().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao importar"), QStringLiteral("Faltou informar o CFOp"), 1, 1);
    return reler();
  }
  PedidoFaturamentoConsignado f;
  f.cod = cod;
  f.cfop = CfopFaturamentoConsignado(eCodCatCfo->text(), eCodCfo->text());
  f.natOpe = eNatOpe->text();
  f.datSai = eDatSai->text();
  f.horSai = eHorSai->text();
  f.monitor = [] { ExecutarMonitorRequisicaoNota(); };
  f.criarNota = []() -> NotaFiscalVenda* {
    return dynamic_cast<NotaFiscalVenda*>(CriarFormulario(QLatin1String(ClasseNotaFiscalAntiga)));
  };
  f.liberarNota = [](NotaFiscalVenda* n) { delete dynamic_cast<TForm*>(n); };
  FaturarConsignado(f);
  reler();
}
