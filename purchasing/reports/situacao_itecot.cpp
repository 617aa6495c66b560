#include "purchasing/reports/situacao_itecot.h"

#include <algorithm>

namespace {
const char* const kCondicoesIteCot[QuantasSituacoesIteCot] = {
    "(IteCot.EnvCot=0 )",
    "(IteCot.EnvCot=1 and IteCot.ExdTet is null and IteCot.EnvReqCom <> 1)",
    "(IteCot.ExdTet=1 and iteCot.envReqCom <> 1)",
    "(IteCot.EnvReqCom=1 )",
    "(IteCot.ExdTet=0 and iteCot.envReqCom <> 1)",
};
const char* const kLegendasIteCot[QuantasSituacoesIteCot] = {
    "Apenas Requição", "Enviados ao(s) Fornecedor(es)", "Excederam Teto ", "Ordem de Compra Efetivada",
    "Refazer Cotação",
};
}  // namespace

QString CondicaoSituacaoIteCot(const SituacoesIteCot& marcadas) {
  const auto quantas = std::count(marcadas.begin(), marcadas.end(), true);
  if (quantas == 0 || quantas == QuantasSituacoesIteCot) return {};
  QString condicao;
  for (int i = 0; i < QuantasSituacoesIteCot; ++i) {
    if (!marcadas[i]) continue;
    const QString c = QLatin1String(kCondicoesIteCot[i]);
    condicao += condicao.isEmpty() ? c : QStringLiteral(" or (") + c + QLatin1Char(')');
  }
  return QStringLiteral("and (") + condicao + QLatin1Char(')');
}

QString LegendaSituacaoIteCot(SituacaoIteCot s) { return QString::fromUtf8(kLegendasIteCot[s]); }

QString LinhaSituacaoIteCot(const SituacoesIteCot& marcadas) {
  QString linha;
  // The first caption one blank after the text before it, the others three.
  for (SituacaoIteCot s : {SitApenasRequisicao, SitEnviados, SitEfetivada})
    if (marcadas[s]) linha += QString(s == SitApenasRequisicao ? 1 : 3, u' ') + LegendaSituacaoIteCot(s);
  return linha.isEmpty() ? QString() : QStringLiteral("Situação..:") + linha;
}
