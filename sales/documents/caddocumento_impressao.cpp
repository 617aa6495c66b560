// The template's printout: the menu "Imprimir" and the run of the report
// engine on the member's layout.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>
#include <QVariant>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/relogio_parado.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/caddocumento.h"
#include "sales/documents/impressao_documento.h"

void TcadDocumento::CriarComandosImpressao() {
  Pedido1 = Imprimir1->addAction(Membro.Legenda);
  Pedido1->setObjectName(QStringLiteral("Pedido1"));
  Pedido1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  AoClicar(Pedido1, [this] { OrcSofClick(Pedido1); });
  ConfigurarImpressao1 = Imprimir1->addAction(QStringLiteral("Configurar Impressão"));
  ConfigurarImpressao1->setObjectName(QStringLiteral("ConfigurarImpressao1"));
  ConfigurarImpressao1->setProperty("Tag", 1);
  AoClicar(ConfigurarImpressao1, [this] { OrcSofClick(ConfigurarImpressao1); });
}

void TcadDocumento::OrcSofClick(QObject* sender) {
  if (!p->Active() || p->IsEmpty() || Membro.Impressao.isEmpty()) return;
  if (p->Editando()) p->Post();
  VisualizaRelatorio = sender && sender->property("Tag").toInt() == 1;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + Membro.Impressao;
  DadosImpressaoDocumento dados;
  dados.membro = &Membro;
  dados.cabecalho = p;
  dados.itens = sgIte;
  dados.totais = sgTot;
  dados.trabalho = sgTem;
  dados.condicao = lConPag->text();
  PrepararImpressao(*m, dados);
  m->Carregar();
  RelogioParado parado(Timer1);
  m->Proc = [this, m, dados] { ImprimirDocumento(*m, dados, VisualizaRelatorio); };
  if (VisualizaRelatorio) {
    m->Proc();
    m->ShowModal();
  } else if (!VerificarPermissao(QStringLiteral("ConImpAntImp"), Membro.Area) || m->TelaConfigurarImpressao(nullptr) == 1) {
    m->bImpClick();
  }
}
