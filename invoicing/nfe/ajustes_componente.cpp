#include "invoicing/nfe/ajustes_componente.h"

#include "foundation/erros.h"
#include "foundation/ini/ini.h"

namespace {
struct ChaveInteiraAjuste {
  const char* secao;
  const char* chave;
  int AjustesComponenteNFe::*campo;
};

constexpr ChaveInteiraAjuste ChavesInteirasAjuste[] = {
    {"WebService", "Ambiente", &AjustesComponenteNFe::ambiente},
    {"Geral", "FormaEmissao", &AjustesComponenteNFe::formaEmissao},
    {"Geral", "DANFE", &AjustesComponenteNFe::danfe},
    {"Geral", "LayoutLogomarca", &AjustesComponenteNFe::layoutLogomarca},
    {"NFC-e", "TipEmiNfce", &AjustesComponenteNFe::tipEmiNfce},
};
}  // namespace

bool LerAjustesComponenteNFe(const QString& arquivo, AjustesComponenteNFe& saida, QString& chaveErrada,
                             QString& valorErrado) {
  const TIni ini(arquivo);
  AjustesComponenteNFe lidos;
  for (const ChaveInteiraAjuste& c : ChavesInteirasAjuste) {
    try {
      lidos.*c.campo = ini.ReadInteger(QLatin1String(c.secao), QLatin1String(c.chave), lidos.*c.campo);
    } catch (const EConvertError& e) {
      chaveErrada = QLatin1String(c.secao) + u'.' + QLatin1String(c.chave);
      valorErrado = e.Valor;
      return false;
    }
  }
  lidos.numSerie = ini.ReadString(QStringLiteral("Certificado"), QStringLiteral("NumSerie"));
  lidos.senha = ini.ReadString(QStringLiteral("Certificado"), QStringLiteral("Senha"));
  lidos.uf = ini.ReadString(QStringLiteral("WebService"), QStringLiteral("UF"), lidos.uf);
  lidos.tipImpDanfe = ini.ReadString(QStringLiteral("NFC-e"), QStringLiteral("TipImpDanfe"), lidos.tipImpDanfe);
  lidos.ideToken = ini.ReadString(QStringLiteral("NFC-e"), QStringLiteral("IdeToken"));
  lidos.token = ini.ReadString(QStringLiteral("NFC-e"), QStringLiteral("Token"));
  saida = lidos;
  return true;
}
