// Receipt mode of the payment-conditions dialog: how each plan row is paid,
// the cheque rows filled down, the cheque printing and the direct receipt.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "finance/receivables/movconpag.h"
#include "finance/receivables/movconpag_colunas.h"
#include "finance/receivables/recebimento_direto.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "platform/impressora_cheque.h"

namespace {

// The next cheque number of a fill-down: one more, unless it is 0 or no number.
QString ProximoChequeReceb(const QString& cheque) {
  bool ok = false;
  const qlonglong n = cheque.trimmed().toLongLong(&ok);
  if (!ok || n == 0) return cheque;
  return QString::number(n + 1).rightJustified(cheque.trimmed().size(), u'0');
}

}  // namespace

bool TmovConPag::ModoRecebimento() const { return !bExcPar->isHidden(); }

void TmovConPag::bRecClick() {
  if (TipMov == u'V' && LerTabelaConfig(QStringLiteral("AgrRec"), QStringLiteral("0")) == QLatin1String("1")) MontarPlano();
  for (int c : ColunasRecebimentoConPag()) gPar->setColumnHidden(c, false);
  for (int c : ColunasPrazoConPag()) gPar->setColumnHidden(c, true);
  bExcPar->show();
  gPar->setFocus();
  if (!plano_.empty()) gPar->setCurrentCell(0, ColParBan);
}

void TmovConPag::ExcluirParcela() {
  const int linha = gPar->currentRow();
  if (linha < 0 || linha >= static_cast<int>(plano_.size())) return;
  plano_.erase(plano_.begin() + linha);
  MostrarPlano();
}

void TmovConPag::EnterNaUltimaColuna() {
  const int linha = gPar->currentRow();
  int coluna = gPar->currentColumn();
  int ultima = -1;
  for (int c = 0; c < gPar->columnCount(); ++c)
    if (!gPar->isColumnHidden(c)) ultima = c;
  if (linha < 0) return;
  if (coluna != ultima) {
    do ++coluna;
    while (coluna < gPar->columnCount() && gPar->isColumnHidden(coluna));
    gPar->setCurrentCell(linha, coluna);
    if (coluna == ColParDatVen) gPar->editItem(gPar->item(linha, coluna));
    return;
  }
  Decimal soma;
  for (const LinhaPlano& l : plano_) soma += l.ValPar;
  const int destino = linha + 1;
  const LinhaPlano atual = plano_[linha];
  if (soma < ValLiqAtual()) {
    LinhaPlano diferenca;
    diferenca.CodConPag = atual.CodConPag;
    diferenca.DatVen = atual.DatVen;
    diferenca.Emi = vCli;
    diferenca.codCat = LerTabelaConfig(QStringLiteral("CodCatPad"), QStringLiteral("0")).toInt();
    diferenca.ValPar = ValLiqAtual() - soma;
    plano_.insert(plano_.begin() + linha + 1, diferenca);
  }
  if (atual.Cheque()) {
    QString cheque = atual.Che;
    for (std::size_t i = linha + 1; i < plano_.size(); ++i) {
      LinhaPlano& l = plano_[i];
      if (!l.Che.trimmed().isEmpty()) continue;
      cheque = ProximoChequeReceb(cheque);
      l.CodBan = atual.CodBan;
      l.Age = atual.Age;
      l.Con = atual.Con;
      l.Emi = atual.Emi;
      l.Che = cheque;
    }
  }
  MostrarPlano();
  if (destino < gPar->rowCount())
    gPar->setCurrentCell(destino, ColParBan);
  else
    bConfirma->setFocus();
}

void TmovConPag::ReceberDiretoDoCondicoesDePagamento() {
  if (!ModoRecebimento() || !VerificarAcesso(QStringLiteral("cadrec"))) return;
  QList<int> documentos;
  for (const VendaAgrupada& v : vendas_)
    if (v.Sel) documentos << v.CodPed;
  if (documentos.isEmpty()) documentos = LerCodigosDocumentos(codPed_);
  if (documentos.isEmpty()) return;
  codPed_ = JuntarCodigosDocumentos(documentos);
  PedidoRecebimentoDireto p;
  // The listed values are compared with the sales locked inside the
  // receipt's transaction, not here: a change made after this point would
  // slip past a check before it.
  if (TipMov == u'V' && !vPed && !temCreCli_) {
    p.valorComDescontos = pDesVisivel();
    for (const VendaAgrupada& v : vendas_)
      if (v.Sel) p.conferir.push_back({v.CodPed, v.ValLiq});
  }
  p.plano = plano_;
  p.documentos = documentos;
  p.pedido = vPed || TipMov == u'O';
  p.ValBru = ValBru;
  if (atual_ >= 0) {
    p.ValDes = condicoes_[atual_].ValDes;
    p.ValPorDes = condicoes_[atual_].valores.ValPorDes;
  }
  p.vValCreCli = valCreCli_;
  p.vValTro = !eTro->isHidden() ? vValTro : Decimal();
  p.vCodCli = vCodCli;
  p.vDatEmi = vDatEmi;
  p.vCodForPag = vCodForPag;
  p.vCodPlaCon = vCodPlaCon;
  const bool agrupado = p.pedido || LerTabelaConfig(QStringLiteral("AgrRec"), QStringLiteral("0")) == QLatin1String("1");
  agrupado ? ReceberDiretoAgrupado(p) : ReceberDiretoIndividual(p);
}

// Only the cheque rows go to the printer.
void TmovConPag::ImprimirCheques() {
  std::vector<ChequeImpressao> cheques;
  for (const LinhaPlano& l : plano_)
    if (l.Cheque()) cheques.push_back({l.CodBan, l.ValPar});
  ImprimirChequesPlano(cheques);
}
