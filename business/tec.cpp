// ExecutarComandoTEC: the commands of the companion exchange.
#include "business/tec.h"

#include <exception>

#include "business/tec_partes.h"
#include "foundation/geral/traduzir_erro.h"
#include "foundation/mensagem.h"
#include "foundation/texto/filtros.h"

namespace {
bool SolicitarTec(const QString& entrada, const QString& valor, void (*aplicar)(const tec::RespostaTEC&)) {
  tec::RespostaTEC resposta;
  if (!tec::Trocar({tec::Linha(QStringLiteral("00-00"), QStringLiteral("INF")), tec::Linha(entrada, valor)},
                   resposta))
    return false;
  aplicar(resposta);
  return true;
}

bool ExecutarTec(const QString& comando, const QString& argumento) {
  if (comando == QLatin1String("solicitarclientecnpj"))
    return SolicitarTec(QStringLiteral("03-00"), SomenteNumeros(argumento), tec::CriarCliente);
  if (comando == QLatin1String("solicitarclientenome"))
    return SolicitarTec(QStringLiteral("03-01"), argumento, tec::CriarCliente);
  if (comando == QLatin1String("solicitarguia"))
    return SolicitarTec(QStringLiteral("04-00"), argumento, tec::CriarGuia);
  if (comando == QLatin1String("emitirromaneio")) return tec::EmitirRomaneio();
  if (comando == QLatin1String("emissaoconsignado")) return tec::Consignado(argumento, true);
  return tec::Consignado(argumento, false);
}

bool ComandoTecConhecido(const QString& comando) {
  static const char* const kComandosTec[] = {"solicitarclientecnpj", "solicitarclientenome", "solicitarguia",
                                             "emitirromaneio",       "emissaoconsignado",    "acertoconsignado"};
  for (const char* c : kComandosTec)
    if (comando == QLatin1String(c)) return true;
  return false;
}
}  // namespace

bool ExecutarComandoTEC(const QString& comando, const QString& argumento) {
  const QString nome = comando.toLower();
  if (!ComandoTecConhecido(nome)) return true;
  try {
    if (!ExecutarTec(nome, argumento)) return false;
  } catch (...) {
    ExibirMensagem(QString(), TraduzirErro(std::current_exception()).mensagem, 0, 1);
    tec::ApagarRetorno();
    return false;
  }
  tec::ApagarRetorno();
  return true;
}
