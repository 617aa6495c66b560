#include "sales/documents/faturamento_consignado.h"

#include <QFile>

#include "foundation/geral/banco.h"
#include "foundation/sessao/sessao.h"
#include "business/requisicao_nota.h"
#include "sales/order/nota_fiscal_venda.h"

namespace {

// FaturamentoLocal for the length of the run, whatever its outcome.
struct FaturamentoLocalConsignado {
  FaturamentoLocalConsignado() { FaturamentoLocal = true; }
  ~FaturamentoLocalConsignado() { FaturamentoLocal = false; }
};

}  // namespace

QString CfopFaturamentoConsignado(const QString& codCatCfo, const QString& codCfo) {
  return codCatCfo.trimmed().isEmpty() ? codCfo.trimmed() : codCatCfo.trimmed();
}

bool FaturarConsignado(const PedidoFaturamentoConsignado& p) {
  const FaturamentoLocalConsignado local;
  const QString pasta = PastaImpressao;
  if (!RequisitarRespostaNota(pasta, QStringLiteral("+") + QString::number(p.cod), p.monitor)) return false;
  return ImportarRespostaFaturamento(p, pasta);
}

bool ImportarRespostaFaturamento(const PedidoFaturamentoConsignado& p, const QString& pasta) {
  NotaFiscalVenda* nota = p.criarNota ? p.criarNota() : nullptr;
  if (!nota) {
    QFile::remove(pasta + QStringLiteral("/Req.res"));
    return false;
  }
  gModNotFis = QStringLiteral("55");
  gSerNotFis = LerTabelaConfig(QStringLiteral("SerNotFis"), QStringLiteral("001"));
  nota->DefinirFaturamento(true, gModNotFis, gSerNotFis);
  const int importadas = nota->ImportarVendaTxt(pasta, QString(), p.cfop, p.natOpe, p.datSai, p.horSai);
  // The answer is consumed: a later request must not meet it.
  QFile::remove(pasta + QStringLiteral("/Req.res"));
  if (importadas >= 1) {
    nota->VerificarCFO();
    nota->MostrarUltimaNota();
  }
  p.liberarNota(nota);
  return importadas >= 1;
}
