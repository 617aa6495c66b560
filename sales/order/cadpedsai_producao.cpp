// The sales order form: "Movimento > Produção > Enviar para Produção".
// Each item with a quantity is confirmed in the transfer dialog and sent
// through the shared procedure, one transaction per item; a failed item is
// shown and the run goes on with the next one.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <memory>

#include "business/envio_producao.h"
#include "business/movinsmovpro.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/producao_venda.h"
#include "sales/order/transferencia_producao.h"

namespace {
QString CelulaProducaoVenda(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text() : QString();
}

QDate DataPainelProducao(const QLineEdit* e) {
  return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The stage-transfer form prints the transfer's production document; without
// it nothing is printed.
void ImprimirTransferenciaProducao(int codTra) {
  if (codTra <= 0 || !FormularioRegistrado(QLatin1String(ClasseTransferenciaProducao))) return;
  std::unique_ptr<QWidget> formulario(CriarFormulario(QLatin1String(ClasseTransferenciaProducao)));
  if (auto* t = dynamic_cast<TransferenciaProducao*>(formulario.get()); t && t->PosicionarTransferencia(codTra))
    t->ImprimirTransferencia(false);
}
}  // namespace

void tcadPedSai::CriarComandosProducao() {
  QMenu* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  if (!movimento) return;
  QMenu* producao = movimento->addMenu(QStringLiteral("Produção"));
  producao->setObjectName(QStringLiteral("Producao1"));
  EnviarparaProduo1 = producao->addAction(QStringLiteral("Enviar para Produção"));
  EnviarparaProduo1->setObjectName(QStringLiteral("EnviarparaProduo1"));
  AoClicar(EnviarparaProduo1, [this] { EnviarparaProduo1Click(); });
  const bool visivel = RegCli.Cadastro[EmpresaAtual].Producao &&
                       LerTabelaConfig(QStringLiteral("OriPro"), QStringLiteral("pedido")) == QLatin1String("pedsai");
  producao->menuAction()->setVisible(visivel);
  EnviarparaProduo1->setVisible(visivel);
}

namespace {
// Fills the transfer dialog for an item: its start operation and cost
// centre, the next production number, today, the sale.
void PrepararPainelProducao(TmovInsMovPro& pTra, int codMer, int codPedSai, const QString& descricao) {
  const OperacaoInicioProducao inicio = OperacaoInicioMercadoria(codMer);
  pTra.eCodOpePro_pro->SetText(inicio.CodOpePro > 0 ? QString::number(inicio.CodOpePro) : QString());
  pTra.eCodCenCus_pro->SetText(inicio.CodCenCus > 0 ? QString::number(inicio.CodCenCus) : QString());
  pTra.eCodPedPro_pro->setText(QString::number(ProximoNumeroProducao()));
  pTra.eDat_pro->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  pTra.eCodPed_pro->setText(QString::number(codPedSai));
  pTra.lDesPro->setText(descricao);
  pTra.SetCaption(QStringLiteral("Inserindo Transferência: ") + descricao);
}
}  // namespace

void tcadPedSai::EnviarparaProduo1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  const int codPedSai = p->FieldByName(QStringLiteral("cod"))->AsInteger();
  const bool unica = OpcaoInstalacaoVenda("OrdemProducaoUnicaPorVenda");
  const bool prazo = OpcaoInstalacaoVenda("ExibirPrazoProducao");
  auto pTra = std::make_unique<TmovInsMovPro>();
  pTra->setObjectName(QStringLiteral("pTra"));
  pTra->eCodPedPro_pro->setReadOnly(true);
  for (QWidget* w : {static_cast<QWidget*>(pTra->lPraTer_pro), static_cast<QWidget*>(pTra->ePraTer_pro),
                     static_cast<QWidget*>(pTra->lCodPed_pro), static_cast<QWidget*>(pTra->eCodPed_pro)})
    w->setVisible(prazo);
  EnvioVendaProducao envio(codPedSai);
  int codTra = 0;
  for (int linha = 0; linha < sgIte->rowCount(); ++linha) {
    const ItemVendaProducao item{CelulaProducaoVenda(sgIte, linha, 0).trimmed().toInt(),
                                 CelulaProducaoVenda(sgIte, linha, 2).trimmed().toInt(),
                                 ConverterMoeda(CelulaProducaoVenda(sgIte, linha, 6))};
    if (item.CodItem <= 0 || item.Qua <= Decimal()) continue;
    TransferenciaVendaProducao t;
    if (!unica || codTra == 0) {
      const QString descricao = CelulaProducaoVenda(sgIte, linha, 4).section(QLatin1Char('\n'), 0, 0).trimmed();
      PrepararPainelProducao(*pTra, item.CodMer, codPedSai, descricao);
      sgIte->selectRow(linha);
      if (pTra->ShowModal() != mrOk) continue;
      t = {DataPainelProducao(pTra->eDat_pro), pTra->eCodOpePro_pro->Text().trimmed().toInt(),
           pTra->eCodCenCus_pro->Text().trimmed().toInt(), pTra->eCodPedPro_pro->text().trimmed().toInt(),
           prazo ? DataPainelProducao(pTra->ePraTer_pro) : QDate()};
      if (!unica) codTra = 0;
    }
    const QString erro = envio.Enviar(item, t, codTra);
    if (!erro.isEmpty()) {
      ExibirMensagem(QStringLiteral("Erro ao enviar para produção"),
                     QStringLiteral("Item: ") + CelulaProducaoVenda(sgIte, linha, 4).section(QLatin1Char('\n'), 0, 0) +
                         QStringLiteral("||Mensagem:|") + erro,
                     1, 1);
      if (!unica) codTra = 0;
      continue;
    }
    if (!unica) ImprimirTransferenciaProducao(codTra);
  }
  if (unica) ImprimirTransferenciaProducao(codTra);
}
