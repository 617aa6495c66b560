#include "sales/order/producao_venda.h"

#include <QTableWidget>
#include <stdexcept>

#include "business/conflito_estacoes.h"
#include "business/envio_producao.h"
#include "business/estoque.h"
#include "business/producao.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"

namespace {
QVariant NuloSeZeroProducaoVenda(int v) { return v > 0 ? QVariant(v) : QVariant(); }
QVariant DataOuNuloProducaoVenda(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
}  // namespace

OperacaoInicioProducao OperacaoInicioMercadoria(int codMer) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select opeprome.codopepro, opeprome.codcencus from opeprome"
                                                   " left join opepro on opepro.cod = opeprome.codopepro"
                                                   " where opepro.tip = 0 and opeprome.codmerpro = $1"
                                                   " order by opeprome.ord, opeprome.cod limit 1"),
                                    {codMer});
  if (!r.Linhas()) return {};
  return {InteiroEm(r, 0, 0), InteiroEm(r, 0, 1)};
}

EnvioVendaProducao::EnvioVendaProducao(int codPedSai) : codPedSai_(codPedSai) {}
EnvioVendaProducao::~EnvioVendaProducao() = default;

QString EnvioVendaProducao::Enviar(const ItemVendaProducao& item, const TransferenciaVendaProducao& transferencia,
                                   int& CodTra) {
  return Enviar(std::vector<ItemVendaProducao>{item}, transferencia, CodTra);
}

QString EnvioVendaProducao::Enviar(const std::vector<ItemVendaProducao>& itens,
                                   const TransferenciaVendaProducao& transferencia, int& CodTra) {
  try {
    TransacaoGuarda transacao;
    const int codTra = CodTra > 0 ? CodTra : GravarTransferencia(transferencia);
    QList<int> produtos;
    for (const ItemVendaProducao& item : itens)
      for (const auto& [codMer, qua] : Materiais(item)) produtos << codMer;
    BloquearLinhasEstoque(produtos);
    for (const ItemVendaProducao& item : itens) GravarItem(codTra, item);
    transacao.Confirmar();
    CodTra = codTra;
    return {};
  } catch (const std::exception& e) {
    return TextoDaFalha(e);
  }
}

// The item's line, its requisition and the materials it takes out of stock.
void EnvioVendaProducao::GravarItem(int codTra, const ItemVendaProducao& item) {
  GravarLinha(codTra, item);
  const int numero =
      InteiroEm(ExecutarMeu(QStringLiteral("select codpedpro from transfer where cod = $1"), {codTra}), 0, 0);
  const int codReqMat = InteiroEm(
      ExecutarMeu(QStringLiteral("insert into reqmat (codpedpro, dat, pen, entsai) values ($1, $2, 1, 'S')"
                                 " returning cod"),
                  {numero, Relogio::Hoje()}),
      0, 0);
  for (const auto& [codMer, qua] : Materiais(item)) BaixarMaterial(codReqMat, codMer, qua);
}

int EnvioVendaProducao::GravarTransferencia(const TransferenciaVendaProducao& t) {
  const int numero = ConfirmarNumeroProducao(t.CodPedPro);
  return InteiroEm(
      ExecutarMeu(QStringLiteral("insert into transfer (dat, sta, codetades, codceldes, codpedsai, codpedpro, sitdes,"
                                 " prater) values ($1, 0, $2, $3, $4, $5, 0, $6) returning cod"),
                  {DataOuNuloProducaoVenda(t.Dat), NuloSeZeroProducaoVenda(t.CodEtaDes),
                   NuloSeZeroProducaoVenda(t.CodCelDes), codPedSai_, numero, DataOuNuloProducaoVenda(t.PraTer)}),
      0, 0);
}

void EnvioVendaProducao::GravarLinha(int codTra, const ItemVendaProducao& item) {
  const ResultadoPg d =
      ExecutarMeu(QStringLiteral("select des from desips where coditepedsai = $1 order by cod limit 1"), {item.CodItem});
  const QString obs = d.Linhas() ? TextoEm(d, 0, 0).left(100) : QString();
  ExecutarMeu(QStringLiteral("insert into itetra (codtra, codmer, qua, coditepedpro, obs) values ($1, $2, $3, $4, $5)"),
              {codTra, item.CodMer, QVariant::fromValue(item.Qua), item.CodItem,
               obs.isEmpty() ? QVariant() : QVariant(obs)});
}

std::vector<std::pair<int, Decimal>> EnvioVendaProducao::Materiais(const ItemVendaProducao& item) {
  std::vector<std::pair<int, Decimal>> materiais;
  Componentes(item, materiais);
  Composicao(item, materiais);
  return materiais;
}

// The components the installation keeps in `ItePed` under the sale's and
// the item's codes, per unit of the item.
void EnvioVendaProducao::Componentes(const ItemVendaProducao& item, std::vector<std::pair<int, Decimal>>& materiais) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select codmer, qua from iteped where codped = $1"
                                                   " and iteped.coditeped = $2 order by cod"),
                                    {codPedSai_, item.CodItem});
  for (int i = 0; i < r.Linhas(); ++i) materiais.emplace_back(InteiroEm(r, i, 0), DecimalEm(r, i, 1) * item.Qua);
}

void EnvioVendaProducao::Composicao(const ItemVendaProducao& item, std::vector<std::pair<int, Decimal>>& materiais) {
  QTableWidget sg;
  sg.setColumnCount(24);
  ListarComposicaoMercadoria(item.CodMer, 0, &sg, true, false, item.Qua.ParaDouble());
  for (int l = 0; l < sg.rowCount(); ++l) {
    const QTableWidgetItem* material = sg.item(l, ColunaComposicao::Componente);
    const int codMer = material ? material->text().trimmed().toInt() : 0;
    if (codMer <= 0) continue;
    const QTableWidgetItem* q = sg.item(l, ColunaComposicao::Quantidade);
    materiais.emplace_back(codMer, Decimal::DeDouble(q ? ConverterReal(q->text()) : 0.0));
  }
}

void EnvioVendaProducao::BaixarMaterial(int codReqMat, int codMer, const Decimal& qua) {
  // A material that cannot leave stock stops the whole sending: it is
  // rolled back and the failure handed to the caller.
  if (!BaixarEstoqueItem(QString::number(codMer), true, qua, true, true))
    throw std::runtime_error(UltimaMensagemErro.toStdString());
  ExecutarMeu(QStringLiteral("insert into itereqma (codreqmat, codmer, qua) values ($1, $2, $3)"),
              {codReqMat, codMer, QVariant::fromValue(qua)});
}
