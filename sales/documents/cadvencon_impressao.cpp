// The consignment movement printed ("Venda em Consignação", "Configurar
// Impressão") or e-mailed to its party through the report engine on the
// layout of the mode.
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "business/sql_meu.h"
#include "business/tec.h"
#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/ui/relogio_parado.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/cadvencon.h"
#include "sales/documents/impressao_movimento_consignado.h"

namespace {


}  // namespace

void tcadVenCon::CriarComandosEmail() {
  SpeedButton16 = new QPushButton(QStringLiteral("E-mail"), tbPri);
  SpeedButton16->setObjectName(QStringLiteral("SpeedButton16"));
  SpeedButton16->setToolTip(QStringLiteral("Envia a Nota Eletrônica por email"));
  if (tbPri->layout()) tbPri->layout()->addWidget(SpeedButton16);
  connect(SpeedButton16, &QPushButton::clicked, this, [this] { SpeedButton16Click(); });
}

// The party's e-mail address, of `Cliente` or `Forneced` (empty when none).
QString tcadVenCon::EmailParte() const {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(email, '') from %1 where cod = $1")
                                        .arg(VenCon ? QStringLiteral("cliente") : QStringLiteral("forneced")),
                                    {Campo("CodCli").toInt()});
  return r.Linhas() ? TextoEm(r, 0, 0) : QString();
}

std::unique_ptr<tRelSof1> tcadVenCon::RelatorioMovimento(const QString& email) {
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = LayoutMovimentoConsignado(VenCon);
  m->vEma = email;
  DadosImpressaoMovimentoConsignado dados;
  dados.cabecalho = p;
  dados.VenCon = VenCon;
  dados.itens = sgIte;
  dados.totais = sgTot;
  dados.trabalho = sgTem;
  dados.membro = &Membro;
  m->Proc = [this, m, dados] {
    const RelogioParado parado(Timer1);
    ImprimirMovimentoConsignado(*m, dados, VisualizaRelatorio);
  };
  m->Carregar();
  return motor;
}

void tcadVenCon::OrcSofClick(QObject* sender) {
  if (!p->Active() || !CodigoAtual()) return;
  const ResultadoPg parte = ExecutarMeu(QStringLiteral("select 1 from %1 where cod = $1")
                                            .arg(VenCon ? QStringLiteral("cliente") : QStringLiteral("forneced")),
                                        {Campo("CodCli").toInt()});
  if (parte.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Não pode imprimir"), QStringLiteral("Cliente não encontrado"), 1, 1);
    return;
  }
  if (p->Editando()) p->Post();
  if (ProgramaTECPresente() && p->FindField(QStringLiteral("AutTecSof")) && Campo("AutTecSof").isEmpty()) {
    // The companion program authorises the emission; it keeps its mark in AutTecSof.
    if (!ExecutarComandoTEC(QStringLiteral("EmissaoConsignado"),
                            QString::number(CodigoAtual()) + u'\t' + (sgTot->item(0, 8) ? sgTot->item(0, 8)->text() : QString())))
      return;
    p->Refresh();
  }
  VisualizaRelatorio = sender && sender->property("Tag").toInt() == 1;
  std::unique_ptr<tRelSof1> m = RelatorioMovimento(QString());
  if (VisualizaRelatorio) {
    m->Proc();
    m->ShowModal();
  } else {
    m->bImpClick();
  }
}

void tcadVenCon::SpeedButton16Click() {
  if (!p->Active() || !CodigoAtual()) return;
  VisualizaRelatorio = true;
  std::unique_ptr<tRelSof1> m = RelatorioMovimento(EmailParte());
  m->vTipFor = true;
  m->Proc();
  m->SpeedButton7Click();
}
