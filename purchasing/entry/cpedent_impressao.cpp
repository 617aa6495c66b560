// The purchase form's printing: the purchase sheet (directly, after the
// print set-up for those who ask for it, or in preview) and the labels of
// the purchased products (impressao_compra.h).
#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "business/etiquetas_mercadorias.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/entry/impressao_compra.h"
#include "reports/engine/rsof1.h"

namespace {
// The form's menu tick stops while the engine runs, restarted whatever
// happens.
class RelogioParadoCompra {
public:
  explicit RelogioParadoCompra(QTimer* t) : t_(t) { t_->stop(); }
  ~RelogioParadoCompra() { t_->start(); }

private:
  QTimer* t_;
};

Consulta* ConsultaImpressaoCompra(QObject* dono, const QString& sql, const QVariant& cod) {
  auto* c = new Consulta(dono);
  c->SetConnection(Conexao);
  c->SQL = QStringList{sql};
  c->SetParam(QStringLiteral("cod"), cod);
  c->Open();
  return c;
}
}  // namespace

void tcadPedEnt::PrepararImpressao() {
  EtiquetasMercadorias1->setVisible(EtiquetasMercadoriasDisponiveis());
  connect(ImprimirCompra1, &QAction::triggered, this, [this] { ImprimirCompraForm(false); });
  // The tool bar's button prints the purchase sheet as "Imprimir › Compra".
  connect(bImp, &QPushButton::clicked, this, [this] { ImprimirCompraForm(false); });
  connect(ConfigCompra1, &QAction::triggered, this, [this] { ImprimirCompraForm(true); });
  connect(EtiquetasMercadorias1, &QAction::triggered, this, [this] { EtiquetasCompra(); });
  connect(Voziv1, &QAction::triggered, this, [this] { ImprimirVoziv(); });
  // The deboning yield belongs to one installation's way of working.
  Velinto1->setVisible(LerTabelaConfig(QStringLiteral("ImpressaoVelinto"), QStringLiteral("0")) == QStringLiteral("1"));
  connect(Velinto1, &QAction::triggered, this, [this] { ImprimirVelinto(); });
}

// Direct text through the layout named after the form, shown as preview.
void tcadPedEnt::ImprimirTextoEspecifico(const std::function<void(tRelSof1&, TDataSet*)>& imprimir) {
  if (CodigoAtual() == 0) return;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + QStringLiteral("\\ini\\cadPedEnt.ini");
  m->Carregar();
  RelogioParadoCompra parado(relogio_);
  TDataSet* cabecalho = p;
  m->Proc = [m, cabecalho, imprimir] { imprimir(*m, cabecalho); };
  m->Proc();
  m->ShowModal();
}

void tcadPedEnt::ImprimirVoziv() {
  const QString numPed = p->FieldByName(QStringLiteral("NumPed"))->AsString();
  ImprimirTextoEspecifico([numPed](tRelSof1& m, TDataSet* cabecalho) { ImprimirVozivCompra(m, cabecalho, numPed); });
}

void tcadPedEnt::ImprimirVelinto() {
  const int codPed = CodigoAtual();
  ImprimirTextoEspecifico([codPed](tRelSof1& m, TDataSet* cabecalho) { ImprimirVelintoCompra(m, cabecalho, codPed); });
}

void tcadPedEnt::ImprimirCompraForm(bool visualizar) {
  const int cod = CodigoAtual();
  if (cod == 0) return;
  if (p->Editando()) p->Post();
  VisualizaRelatorio = visualizar;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + QStringLiteral("\\ini\\ImpPedEnt.ini");
  m->Carregar();
  RelogioParadoCompra parado(relogio_);
  const int codFor = p->FieldByName(QStringLiteral("CodFor"))->AsInteger();
  ImpressaoCompra c;
  c.CodPed = cod;
  c.Cabecalho = p;
  c.Fornecedor = ConsultaImpressaoCompra(m, QStringLiteral("select * from forneced where cod = :cod"), codFor);
  c.Cidade = ConsultaImpressaoCompra(
      m, QStringLiteral("select * from cidade where cod = (select codcid from forneced where cod = :cod)"), codFor);
  c.Produtos = ConsultaImpressaoCompra(
      m, QStringLiteral("select * from mercador where cod in (select codmer from itepeden where codped = :cod)"), cod);
  c.Prazos = lPra->text();
  c.OrdemReferencia = VerificarPermissao(QStringLiteral("OrdIteCodBar"), QStringLiteral("CadPedEnt"));
  c.OrdemNome = !c.OrdemReferencia && VerificarPermissao(QStringLiteral("OrdIteMer"), QStringLiteral("CadPedEnt"));
  c.Visualizar = visualizar;
  m->Proc = [m, c] { ImprimirCompra(*m, c); };
  if (visualizar) {
    m->Proc();
    m->ShowModal();
  } else if (!VerificarPermissao(QStringLiteral("ConImpAntImp"), QStringLiteral("CadPedEnt")) ||
             m->TelaConfigurarImpressao(nullptr) == 1) {
    m->bImpClick();
  }
}

void tcadPedEnt::EtiquetasCompra() {
  if (CodigoAtual() == 0) return;
  MostrarEtiquetasMercadorias(LinhasEtiquetasCompra(CodigoAtual(), TabelaPrecoPadrao));
}
