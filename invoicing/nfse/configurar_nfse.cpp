#include "invoicing/nfse/configurar_nfse.h"

#include <QFileInfo>

#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "invoicing/printing/danfse.h"
#include "nfe/nfse/componente_nfse.h"
#include "platform/dfe/dfe_ssl.h"

namespace {
// The settings read whole before any is applied.
struct AjustesComponenteNfse {
  QString numSerie, pathSalvar, proxyHost, proxyPort, proxyUser, proxyPass, cnpj, im, razaoSocial, usuWeb, senWeb;
  int ambiente = 0;
  int codigoMunicipio = 0;
};

bool LerAjustesComponenteNfse(const TIni& ini, AjustesComponenteNfse& a, QString& chave, QString& valor) {
  const QString ws = QStringLiteral("WebService"), emitente = QStringLiteral("Emitente");
  for (auto [nome, campo] : {std::pair{"Ambiente", &AjustesComponenteNfse::ambiente},
                             std::pair{"CODIGOMUNICIPIO", &AjustesComponenteNfse::codigoMunicipio}}) {
    try {
      a.*campo = ini.ReadInteger(ws, QLatin1String(nome), 0);
    } catch (const EConvertError& e) {
      chave = ws + u'.' + QLatin1String(nome);
      valor = e.Valor;
      return false;
    }
  }
  a.numSerie = ini.ReadString(QStringLiteral("Certificado"), QStringLiteral("NumSerie"));
  a.pathSalvar = ini.ReadString(QStringLiteral("Geral"), QStringLiteral("PathSalvar"));
  a.proxyHost = ini.ReadString(ws, QStringLiteral("PROXYHOST"));
  a.proxyPort = ini.ReadString(ws, QStringLiteral("PROXYPORT"));
  a.proxyUser = ini.ReadString(ws, QStringLiteral("PROXYUSER"));
  a.proxyPass = ini.ReadString(ws, QStringLiteral("PROXYPASS"));
  a.cnpj = ini.ReadString(emitente, QStringLiteral("CNPJ"));
  a.im = ini.ReadString(emitente, QStringLiteral("IM"));
  a.razaoSocial = ini.ReadString(emitente, QStringLiteral("RazaoSocial"));
  a.usuWeb = ini.ReadString(emitente, QStringLiteral("USUWEB"));
  a.senWeb = ini.ReadString(emitente, QStringLiteral("SENWEB"));
  return true;
}

void LigarDanfse(TVAZaNFSe& componente, DanfseRelatorio& danfse) {
  componente.SetDANFSE(&danfse);
  danfse.MostraPreview = true;
  danfse.PathPDF = ResolverCaminho(QStringLiteral("\\Db\\xml\\NFSe"));
  const QString logo = ResolverCaminho(QStringLiteral("\\img\\LogoNFSe.bmp"));
  if (QFileInfo::exists(logo)) danfse.Logo = logo;
}

void AplicarAjustesNfse(TVAZaNFSe& componente, const AjustesComponenteNfse& a) {
  TConfiguracoesNFSe& c = componente.Configuracoes();
  componente.SSL().SetNumeroSerie(a.numSerie);
  c.Arquivos.AdicionarLiteral = true;
  c.Arquivos.EmissaoPathNFSe = true;
  c.Arquivos.SepararPorMes = false;
  c.Arquivos.PathCan = ResolverCaminho(QStringLiteral("\\Db\\Xml\\NFSe"));
  c.Arquivos.PathNFSe = c.Arquivos.PathCan;
  c.Arquivos.Salvar = true;
  c.Geral.PathIniCidades = ResolverCaminho(QStringLiteral("\\NFSe\\ArqIni"));
  c.Geral.PathIniProvedor = c.Geral.PathIniCidades;
  componente.SetCodigoMunicipio(a.codigoMunicipio);
  componente.SetPathSchemasDoProvedor(ResolverCaminho(QStringLiteral("\\NFSe\\Schemas")) + u'/');
  c.Geral.Salvar = true;
  c.Arquivos.PathSalvar = a.pathSalvar.isEmpty() ? QString() : ResolverCaminho(a.pathSalvar);
  c.WebServices.Ambiente = a.ambiente == 1 ? TnfTipoAmbiente::taHomologacao : TnfTipoAmbiente::taProducao;
  c.Geral.SenhaWeb = a.senWeb;
  c.Geral.UserWeb = a.usuWeb;
  componente.SSL().SetProxyHost(a.proxyHost);
  componente.SSL().SetProxyPort(a.proxyPort);
  componente.SSL().SetProxyUser(a.proxyUser);
  componente.SSL().SetProxyPass(a.proxyPass);
  c.WebServices.Visualizar = false;
  c.Geral.Emitente = {a.cnpj, a.im, a.razaoSocial, a.usuWeb, a.senWeb, QString()};
}
}  // namespace

bool ConfigurarComponenteNFSe(TVAZaNFSe& componente, DanfseRelatorio& danfse, const QString& arquivoNFe) {
  AjustesComponenteNfse a;
  QString chave, valor;
  if (!LerAjustesComponenteNfse(TIni(arquivoNFe), a, chave, valor)) {
    ExibirMensagem(QStringLiteral("Erro na configuração da NF-e"),
                   QStringLiteral("O valor \"%1\" da chave %2 do arquivo %3 não é um número inteiro.")
                       .arg(valor, chave, QFileInfo(arquivoNFe).fileName()),
                   1, 1);
    return false;
  }
  LigarDanfse(componente, danfse);
  AplicarAjustesNfse(componente, a);
  return true;
}
