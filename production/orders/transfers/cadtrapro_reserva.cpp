// "Reserva": the materials an operation of the order consumes, set aside
// by the shared reservation of production.
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QPushButton>

#include "business/producao.h"
#include "business/sql_meu.h"
#include "foundation/geral/edit_find.h"
#include "foundation/mensagem.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "production/orders/transfers/cadtrapro.h"

void tcadTraPro::MontarReserva() {
  bReserva = new QPushButton(QStringLiteral("Reserva"), tbPri);
  bReserva->setObjectName(QStringLiteral("bReserva"));
  bReserva->setAutoDefault(false);
  bReserva->setToolTip(QStringLiteral("Cadastro Reserva de Mercadorias"));
  if (auto* barra = qobject_cast<QBoxLayout*>(tbPri->layout())) barra->insertWidget(1, bReserva);
  connect(bReserva, &QPushButton::clicked, this, [this] { ReservaClick(); });

  pGerRes = new QFrame(this);
  pGerRes->setObjectName(QStringLiteral("pGerRes"));
  pGerRes->hide();
  auto* forma = new QFormLayout(pGerRes);
  efOpe = new tEditFind(pGerRes);
  efOpe->SetName(QStringLiteral("efOpe"));
  efOpe->SetCaption(QStringLiteral("Operação:"));
  efOpe->SetTabela(QStringLiteral("opepro"));
  efOpe->SetCampoChave(QStringLiteral("cod"));
  efOpe->SetCampoResposta(QStringLiteral("OpePro"));
  efOpe->SetRequired(true);
  forma->addRow(efOpe);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, pGerRes);
  forma->addRow(botoes);
  LigarBotoesPainel(botoes->button(QDialogButtonBox::Ok), botoes->button(QDialogButtonBox::Cancel));
}

void tcadTraPro::ReservaClick() {
  const int ordem = CampoInteiro("CodPedPro");
  if (!CodigoAtual() || !ordem) return;
  efOpe->SetText(QString());
  if (ExibirPainelModal(pGerRes, QStringLiteral("Gerando Reserva"), QStringLiteral("fGerRes")) != mrOk) return;
  bool numero = false;
  const int operacao = efOpe->Text().trimmed().toInt(&numero);
  if (!numero ||
      ExecutarMeu(QStringLiteral("select 1 from opepro where cod = $1"), {operacao}).Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao gerar Reserva"), QStringLiteral("Operação inválida"), 1, 1);
    return;
  }
  std::vector<MaterialReserva> tIns;
  ReservarMateriaisProducao(ordem, operacao, tIns);
}
