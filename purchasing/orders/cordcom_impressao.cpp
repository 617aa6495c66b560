// "Imprimir" of the purchase order form: the order printed, previewed or
// e-mailed to its supplier through the report engine on the
// installation's layout \ini\OrdCom.ini (impressao_ordem.h).
#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ui/registro.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/relogio_parado.h"
#include "purchasing/orders/cordcom.h"
#include "purchasing/orders/impressao_ordem.h"
#include "reports/engine/rsof1.h"

void tCadOrdCom::PrepararImpressao() {
  connect(Orcamento1, &QAction::triggered, this, [this] { ImprimirOrdemClick(Modo::Imprimir); });
  connect(bImprimir, &QPushButton::clicked, this, [this] { ImprimirOrdemClick(Modo::Imprimir); });
  connect(ConfigurarImpressao1, &QAction::triggered, this, [this] { ImprimirOrdemClick(Modo::Visualizar); });
  connect(bEnvEmail, &QPushButton::clicked, this, [this] { ImprimirOrdemClick(Modo::Email); });
  // The e-mail form belongs to the fiscal subsystem: shown once it exists.
  bEnvEmail->setVisible(FormularioRegistrado(QLatin1String(tRelSof1::kFormularioEmail)));
}

void tCadOrdCom::ImprimirOrdemClick(Modo modo) {
  if (!p->Active() || p->IsEmpty()) return;
  if (p->Editando()) p->Post();
  const bool visualizar = modo != Modo::Imprimir;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + QStringLiteral("\\ini\\OrdCom.ini");
  DadosImpressaoOrdem dados;
  dados.cabecalho = p;
  dados.itens = sgIte;
  dados.totais = sgTot;
  dados.trabalho = sgTem;
  dados.condicao = lConPag->text();
  m->Carregar();
  RelogioParado parado(Timer1);
  m->Proc = [m, dados, visualizar] { ImprimirOrdem(*m, dados, visualizar); };
  if (modo == Modo::Email) {
    m->vEma = EmailFornecedorOrdem(p->FieldByName(QStringLiteral("CodFor"))->AsInteger());
    m->Proc();
    m->SpeedButton7Click();
  } else if (visualizar) {
    m->Proc();
    m->ShowModal();
  } else if (!VerificarPermissao(QStringLiteral("ConImpAntImp"), QStringLiteral("CadPedEnt")) ||
             m->TelaConfigurarImpressao(nullptr) == 1) {
    m->bImpClick();
  }
}
