#include "business/reserva_remessa.h"

#include "foundation/datas/datas.h"
#include "foundation/texto/numeros.h"

namespace {
QString SemPrimeiroPonto(QString t) {
  const qsizetype i = t.indexOf(u'.');
  if (i >= 0) t.remove(i, 1);
  return t;
}

double QuantidadeRemessa(const QString& linha, int inicio, int tamanho) {
  return ConverterReal(SemPrimeiroPonto(linha.mid(inicio - 1, tamanho).trimmed()));
}
}  // namespace

std::vector<RemessaReserva> LerRemessaReserva(const QStringList& linhas) {
  std::vector<RemessaReserva> remessas;
  for (const QString& linha : linhas) {
    if (linha.startsWith(QStringLiteral("Remessa"))) {
      RemessaReserva r;
      r.numero = SemPrimeiroPonto(linha.mid(8, 8).trimmed());
      r.data = ConverterData(linha.mid(36, 8).trimmed());
      remessas.push_back(r);
      continue;
    }
    if (remessas.empty() || linha.trimmed().isEmpty()) continue;
    remessas.back().itens.push_back(
        {linha.left(6).trimmed(), QuantidadeRemessa(linha, 43, 12), QuantidadeRemessa(linha, 56, 12)});
  }
  return remessas;
}

int OperacaoRemessaReserva(const QString& nomeArquivo) {
  if (nomeArquivo.contains(u'9')) return 9;
  if (nomeArquivo.contains(u'6')) return 6;
  return 0;
}
