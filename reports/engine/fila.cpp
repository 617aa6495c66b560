// The printers as the report run sees them: the installed ones, their
// queues, and the check of a matrix run's path.
#include <QRegularExpression>

#include "foundation/mensagem.h"
#include "foundation/impressao/impressoras.h"
#include "reports/engine/saidas.h"

QStringList ImpressorasInstaladas() { return SistemaImpressaoAtual().Impressoras(); }

QString ImpressoraPadrao() { return SistemaImpressaoAtual().ImpressoraPadrao(); }

QString DescricaoStatusImpressora(int status) {
  switch (status) {
    case 0: return QStringLiteral("Pronta");
    case 1: return QStringLiteral("Pausada");
    case 2: return QStringLiteral("Com Erro");
    case 4: return QStringLiteral("Deletando");
    case 8: return QStringLiteral("Com Papel Atolado");
    case 16: return QStringLiteral("Sem Papel");
    case 32: return QStringLiteral("Aguardando Alimentação");
    case 64: return QStringLiteral("Com Problema de Papel");
    case 128: return QStringLiteral("Off-Line");
    case 512: return QStringLiteral("Em Uso");
    case 1024: return QStringLiteral("Imprimindo");
    case 8192: return QStringLiteral("Esquentando");
    case 131072: return QStringLiteral("Com Toner Baixo");
    default: return QStringLiteral("Com Algum Erro");
  }
}

int NumeroDocumentosFilaImpressao(const QString& impressora, QString& DescricaoStatus) {
  EstadoImpressora estado;
  QString erro;
  if (!SistemaImpressaoAtual().LerEstado(impressora, estado, erro)) return -1;
  DescricaoStatus = DescricaoStatusImpressora(estado.status);
  return estado.documentos;
}

namespace {

// The paths a matrix printer is reached through: a network share, a
// parallel or serial port by its old name or as a device, or a queue.
bool CaminhoDePorta(const QString& saida) {
  static const QRegularExpression dispositivo(
      QStringLiteral("^/dev/(lp\\d+|usb/lp\\d+|ttyS\\d+)$"));
  const QString maiusculo = saida.toUpper();
  return saida.startsWith(QLatin1String("\\\\")) || maiusculo.startsWith(QLatin1String("LPT")) ||
         maiusculo.startsWith(QLatin1String("COM")) || dispositivo.match(saida).hasMatch() ||
         ImpressoraInstalada(saida);
}

}  // namespace

void VerificarConfiguracao(const QString& saida, bool matricial, bool arquivo) {
  if (!matricial || arquivo || CaminhoDePorta(saida)) return;
  ExibirMensagem(
      QStringLiteral("Erro na configuração da impressora"),
      QStringLiteral("A impressora esta configurada para imprimir no modo MATRICIAL, para usar esse recurso a "
                     "impressora tem que estar usando cabo paralelo, porém o cabo usado é um USB, possivelmente "
                     "a impressora não irá imprimir. Favor confirmar essa informação"),
      1, 1);
}
