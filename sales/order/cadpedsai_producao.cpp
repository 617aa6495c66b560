// The sales order form: "Movimento > Produção > Enviar para Produção".
// Each item with a quantity is confirmed in the transfer dialog and sent
// through the shared procedure, one transaction per item; a failed item is
// shown and the run goes on with the next one.  Under the newer form's
// policy the sale's single production order (OrdemProducaoUnicaPorVenda)
// is confirmed once and is one transaction.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <memory>
#include <optional>
#include <vector>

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

// An item row of the grid with a quantity to produce.
struct LinhaProducaoVenda {
  int linha = 0;
  ItemVendaProducao item;
  QString descricao;
};

std::vector<LinhaProducaoVenda> LinhasProducaoVenda(const QTableWidget* sgIte) {
  std::vector<LinhaProducaoVenda> linhas;
  for (int l = 0; l < sgIte->rowCount(); ++l) {
    const ItemVendaProducao item{CelulaProducaoVenda(sgIte, l, 0).trimmed().toInt(),
                                 CelulaProducaoVenda(sgIte, l, 2).trimmed().toInt(),
                                 ConverterMoeda(CelulaProducaoVenda(sgIte, l, 6))};
    if (item.CodItem <= 0 || item.Qua <= Decimal()) continue;
    linhas.push_back({l, item, CelulaProducaoVenda(sgIte, l, 4).section(QLatin1Char('\n'), 0, 0).trimmed()});
  }
  return linhas;
}

// One run of "Enviar para Produção" over the grid's rows.
class EnvioProducaoForm {
public:
  EnvioProducaoForm(QTableWidget* sgIte, int codPedSai) : sgIte_(sgIte), codPedSai_(codPedSai), envio_(codPedSai) {
    prazo_ = OpcaoInstalacaoVenda("ExibirPrazoProducao");
    pTra_.setObjectName(QStringLiteral("pTra"));
    pTra_.eCodPedPro_pro->setReadOnly(true);
    for (QWidget* w : {static_cast<QWidget*>(pTra_.lPraTer_pro), static_cast<QWidget*>(pTra_.ePraTer_pro),
                       static_cast<QWidget*>(pTra_.lCodPed_pro), static_cast<QWidget*>(pTra_.eCodPed_pro)})
      w->setVisible(prazo_);
  }

  // The dialog for the row; nothing when it was not confirmed.
  std::optional<TransferenciaVendaProducao> Perguntar(const LinhaProducaoVenda& l) {
    PrepararPainelProducao(pTra_, l.item.CodMer, codPedSai_, l.descricao);
    sgIte_->selectRow(l.linha);
    if (pTra_.ShowModal() != mrOk) return std::nullopt;
    return TransferenciaVendaProducao{DataPainelProducao(pTra_.eDat_pro), pTra_.eCodOpePro_pro->Text().trimmed().toInt(),
                                      pTra_.eCodCenCus_pro->Text().trimmed().toInt(),
                                      pTra_.eCodPedPro_pro->text().trimmed().toInt(),
                                      prazo_ ? DataPainelProducao(pTra_.ePraTer_pro) : QDate()};
  }

  // True when written; otherwise the failure was shown.
  bool Enviar(const std::vector<ItemVendaProducao>& itens, const TransferenciaVendaProducao& t, int& codTra,
              const QString& rotulo) {
    const QString erro = envio_.Enviar(itens, t, codTra);
    if (erro.isEmpty()) return true;
    ExibirMensagem(QStringLiteral("Erro ao enviar para produção"), rotulo + QStringLiteral("||Mensagem:|") + erro, 1, 1);
    return false;
  }

  // Every item its own transaction: a new order per item, or the sale's
  // one joined by the later items; a failed item is shown and the run goes on.
  void PorItem(const std::vector<LinhaProducaoVenda>& linhas, bool unica) {
    int codTra = 0;
    TransferenciaVendaProducao t;
    for (const LinhaProducaoVenda& l : linhas) {
      if (!unica || codTra == 0) {
        const std::optional<TransferenciaVendaProducao> resposta = Perguntar(l);
        if (!resposta) continue;
        t = *resposta;
        codTra = 0;
      }
      if (!Enviar({l.item}, t, codTra, QStringLiteral("Item: ") + l.descricao)) {
        if (!unica) codTra = 0;
        continue;
      }
      if (!unica) ImprimirTransferenciaProducao(codTra);
    }
    if (unica) ImprimirTransferenciaProducao(codTra);
  }

  // The sale's one order, confirmed on its first item and written whole;
  // printed once it is committed.
  void OrdemUnica(const std::vector<LinhaProducaoVenda>& linhas) {
    if (linhas.empty()) return;
    const std::optional<TransferenciaVendaProducao> t = Perguntar(linhas.front());
    if (!t) return;
    std::vector<ItemVendaProducao> itens;
    for (const LinhaProducaoVenda& l : linhas) itens.push_back(l.item);
    int codTra = 0;
    if (Enviar(itens, *t, codTra, QStringLiteral("Ordem de produção: ") + QString::number(t->CodPedPro)))
      ImprimirTransferenciaProducao(codTra);
  }

private:
  QTableWidget* sgIte_;
  int codPedSai_;
  bool prazo_ = false;
  TmovInsMovPro pTra_;
  EnvioVendaProducao envio_;
};
}  // namespace

void tcadPedSai::EnviarparaProduo1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  EnvioProducaoForm envio(sgIte, p->FieldByName(QStringLiteral("cod"))->AsInteger());
  const std::vector<LinhaProducaoVenda> linhas = LinhasProducaoVenda(sgIte);
  const bool unica = OpcaoInstalacaoVenda("OrdemProducaoUnicaPorVenda");
  if (unica && Variante().OrdemUnicaNumaTransacao)
    envio.OrdemUnica(linhas);
  else
    envio.PorItem(linhas, unica);
}
