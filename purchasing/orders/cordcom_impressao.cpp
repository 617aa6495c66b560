// "Imprimir" of the purchase order form: the order printed, previewed or
// e-mailed to its supplier through the report engine on the
// installation's layout \ini\OrdCom.ini (impressao_ordem.h).
#include <QAction>
#include <QPushButton>
#include <QTimer>

#include "business/formulario_itens.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ui/registro.h"
#include "foundation/sessao/sessao.h"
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
  DadosImpressaoOrdem dados;
  dados.cabecalho = p;
  dados.itens = sgIte;
  dados.totais = sgTot;
  dados.trabalho = sgTem;
  dados.condicao = lConPag->text();
  const auto imprimir = [dados](tRelSof1& m, bool visualizar) { ImprimirOrdem(m, dados, visualizar); };
  if (modo == Modo::Email) {
    const QString email = EmailFornecedorOrdem(p->FieldByName(QStringLiteral("CodFor"))->AsInteger());
    ImprimirNoLayout(QStringLiteral("OrdCom"), Timer1, imprimir, visualizar, [email](tRelSof1& m) {
      m.vEma = email;
      m.Proc();
      m.SpeedButton7Click();
    });
  } else if (visualizar) {
    ImprimirNoLayout(QStringLiteral("OrdCom"), Timer1, imprimir, visualizar);
  } else {
    // With ConImpAntImp the printer set-up comes first and may cancel the print.
    ImprimirNoLayout(QStringLiteral("OrdCom"), Timer1, imprimir, visualizar, [](tRelSof1& m) {
      if (!VerificarPermissao(QStringLiteral("ConImpAntImp"), QStringLiteral("CadPedEnt")) ||
          m.TelaConfigurarImpressao(nullptr) == 1)
        m.bImpClick();
    });
  }
}
