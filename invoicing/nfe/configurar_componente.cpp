#include "invoicing/nfe/configurar_componente.h"

#include <QFileInfo>

#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/nfe/ajustes_componente.h"
#include "invoicing/printing/danfce.h"
#include "invoicing/printing/danfe_nfe.h"
#include "invoicing/printing/relatorios_danfe.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"

namespace {
bool UsaDanfce58() {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                     QStringLiteral("UsaDanfce58"), QStringLiteral("0")) == QLatin1String("1");
}

// The logo file under the program folder, or empty when it is missing.
QString LogoExistente(const char* caminho) {
  const QString arquivo = ResolverCaminho(QLatin1String(caminho));
  return QFileInfo::exists(arquivo) ? arquivo : QString();
}

void LigarRelatorio(TVAZaNFe& componente, RelatorioDanfe& r) {
  r.VAZaNFe = &componente;
  componente.SetDANFE(&r);
  r.MostraPreview = true;
}

void EscolherRelatorioNFe(TVAZaNFe& componente, RelatoriosDanfe& relatorios, const AjustesComponenteNFe& a) {
  DanfeNFe& danfe = *relatorios.VAZaNFeDANFEQR1;
  LigarRelatorio(componente, danfe);
  if (a.danfe == 0) danfe.TamanhoLogoHeight = 50;
  if (a.layoutLogomarca == 1) danfe.LogoemCima = true;
  bool ok = false;
  danfe.TipoDANFE = StrToTipoImpressao(ok, QString::number(a.danfe + 1));
  const QString logo = LogoExistente("\\img\\LogoNfe.bmp");
  if (!logo.isEmpty()) danfe.Logo = logo;
}

void EscolherRelatorioNFCe(TVAZaNFe& componente, RelatoriosDanfe& relatorios, const AjustesComponenteNFe& a) {
  RelatorioDanfe* r = relatorios.VAZaNFeDANFCeFortesA41;
  if (a.tipImpDanfe == QLatin1String("0"))
    r = UsaDanfce58() ? relatorios.VAZaNFCeDANFECeRL2 : relatorios.VAZaNFCeDANFECeRL1;
  LigarRelatorio(componente, *r);
  r->TipoDANFE = TnfTipoImpressao::tiNFCe;
  const QString logo = LogoExistente("\\img\\LogoNFCe.bmp");
  if (!logo.isEmpty()) r->Logo = logo;
  r->PathPDF = ResolverCaminho(QStringLiteral("\\db\\xml\\nfce"));
}

// The emission form: FormaEmissao + 1 for an NF-e; for an NFC-e
// TipEmiNfce, where 1 is off-line (code 9) and 2 EPEC (code 4).
TnfTipoEmissao FormaEmissaoDoModelo(const AjustesComponenteNFe& a, bool nfce) {
  int valor = a.formaEmissao;
  if (nfce) valor = a.tipEmiNfce == 1 ? 8 : a.tipEmiNfce == 2 ? 3 : a.tipEmiNfce;
  bool ok = false;
  return StrToTipoEmissao(ok, QString::number(valor + 1));
}

void AplicarAjustes(TVAZaNFe& componente, const AjustesComponenteNFe& a, bool nfce, const QString& pasNot) {
  TConfiguracoesNFe& c = componente.Configuracoes();
  c.Certificados().SetNumeroSerie(a.numSerie);
  // The store keeps each certificate as the PKCS#12 file it was imported
  // from: without its password the serial is never found.
  c.Certificados().SetSenha(a.senha.toUtf8());
  c.Arquivos().SetPathSchemas(ResolverCaminho(QStringLiteral("\\Nfe\\Schemas")));
  c.Geral().FormaEmissao = FormaEmissaoDoModelo(a, nfce);
  c.WebServices().SetSSLType(TSSLType::LT_TLSv1_2);
  c.Geral().SetSSLLib(TSSLLib::libCapicom);
  c.Geral().SetSSLCryptLib(TSSLCryptLib::cryCapicom);
  c.Geral().SetSSLHttpLib(TSSLHttpLib::httpIndy);
  c.Geral().SetSSLXmlSignLib(TSSLXmlSignLib::xsMsXmlCapicom);
  c.Geral().Salvar = false;
  c.Arquivos().SetPathSalvar(ResolverCaminho(QStringLiteral("\\db\\xml\\") + pasNot) + u'/');
  c.Geral().VersaoDF = TnfVersaoDF::ve400;
  c.Geral().VersaoQRCode = TnfVersaoQrCode::veqr200;
  c.Geral().SetIdCSC(a.ideToken);
  c.Geral().SetCSC(a.token);
  c.RespTec().IdCSRT = 0;
  c.RespTec().CSRT.clear();
  c.Geral().SetModeloDF(nfce ? TnfModeloDF::moNFCe : TnfModeloDF::moNFe);
  c.WebServices().SetUF(a.uf);
  c.WebServices().Ambiente = a.ambiente == 1 ? TnfTipoAmbiente::taHomologacao : TnfTipoAmbiente::taProducao;
  c.WebServices().Visualizar = false;
}
}  // namespace

bool ConfigurarComponenteVAZA(TVAZaNFe& componente, RelatoriosDanfe& relatorios, const QString& modelo,
                              const QString& pasNot, const QString& arquivoNFe) {
  if (modelo == QLatin1String("01")) return true;
  AjustesComponenteNFe a;
  QString chave, valor;
  if (!LerAjustesComponenteNFe(arquivoNFe, a, chave, valor)) {
    ExibirMensagem(QStringLiteral("Erro na configuração da NF-e"),
                   QStringLiteral("O valor \"%1\" da chave %2 do arquivo %3 não é um número inteiro.")
                       .arg(valor, chave, QFileInfo(arquivoNFe).fileName()),
                   1, 1);
    return false;
  }
  const bool nfce = modelo == QLatin1String("65");
  if (nfce)
    EscolherRelatorioNFCe(componente, relatorios, a);
  else
    EscolherRelatorioNFe(componente, relatorios, a);
  AplicarAjustes(componente, a, nfce, pasNot);
  return true;
}
