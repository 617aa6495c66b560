#include "foundation/ini/ini.h"
#include "nfe/model/configuracoes.h"
#include "nfe/model/configuracoes_ini.h"
#include "nfe/model/dono_configuracoes.h"

namespace {
struct LinhaBibliotecasSSL {
  TSSLLib lib;
  TSSLCryptLib cripto;
  TSSLHttpLib http;
  TSSLXmlSignLib assinatura;
};

constexpr LinhaBibliotecasSSL TabBibliotecasSSL[] = {
    {TSSLLib::libNone, TSSLCryptLib::cryNone, TSSLHttpLib::httpNone, TSSLXmlSignLib::xsNone},
    {TSSLLib::libOpenSSL, TSSLCryptLib::cryOpenSSL, TSSLHttpLib::httpOpenSSL, TSSLXmlSignLib::xsLibXml2},
    {TSSLLib::libCapicom, TSSLCryptLib::cryCapicom, TSSLHttpLib::httpWinINet, TSSLXmlSignLib::xsMsXmlCapicom},
    {TSSLLib::libCapicomIndy, TSSLCryptLib::cryCapicom, TSSLHttpLib::httpIndy, TSSLXmlSignLib::xsMsXmlCapicom},
    {TSSLLib::libWinCrypt, TSSLCryptLib::cryWinCrypt, TSSLHttpLib::httpWinHttp, TSSLXmlSignLib::xsLibXml2},
};

const QString FormatoAlertaPadraoConf = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
}  // namespace

TGeralConf::TGeralConf(TConfiguracoes* configuracoes)
    : TParteConf(configuracoes, QStringLiteral("GeralConf")), formatoAlerta_(FormatoAlertaPadraoConf) {}

void TGeralConf::SetSSLLib(TSSLLib valor) {
  definindoSSLLib_ = true;
  for (const LinhaBibliotecasSSL& linha : TabBibliotecasSSL) {
    if (linha.lib != valor) continue;
    SetSSLCryptLib(linha.cripto);
    SetSSLHttpLib(linha.http);
    SetSSLXmlSignLib(linha.assinatura);
  }
  definindoSSLLib_ = false;
  sslLib_ = valor;
}

void TGeralConf::SetSSLCryptLib(TSSLCryptLib valor) {
  if (AjustesFachadaSSL* f = Fachada()) f->SetSSLCryptLib(valor);
  sslCryptLib_ = valor;
  RecalcularSSLLib();
}

void TGeralConf::SetSSLHttpLib(TSSLHttpLib valor) {
  if (AjustesFachadaSSL* f = Fachada()) f->SetSSLHttpLib(valor);
  sslHttpLib_ = valor;
  RecalcularSSLLib();
}

void TGeralConf::SetSSLXmlSignLib(TSSLXmlSignLib valor) {
  if (AjustesFachadaSSL* f = Fachada()) f->SetSSLXmlSignLib(valor);
  sslXmlSignLib_ = valor;
  RecalcularSSLLib();
}

void TGeralConf::RecalcularSSLLib() {
  if (definindoSSLLib_) return;
  sslLib_ = TSSLLib::libCustom;
  for (const LinhaBibliotecasSSL& linha : TabBibliotecasSSL)
    if (linha.cripto == sslCryptLib_ && linha.http == sslHttpLib_ && linha.assinatura == sslXmlSignLib_)
      sslLib_ = linha.lib;
}

int TGeralConf::FormaEmissaoCodigo() const { return TipoEmissaoToStr(FormaEmissao).toInt(); }

QString TGeralConf::FormatoAlerta() const {
  for (const char* marca : {"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%"})
    if (formatoAlerta_.contains(QLatin1String(marca))) return formatoAlerta_;
  return FormatoAlertaPadraoConf;
}

void TGeralConf::Assign(const TGeralConf& de) {
  SetSSLLib(de.SSLLib());
  SetSSLCryptLib(de.SSLCryptLib());
  SetSSLHttpLib(de.SSLHttpLib());
  SetSSLXmlSignLib(de.SSLXmlSignLib());
  FormaEmissao = de.FormaEmissao;
  Salvar = de.Salvar;
  ExibirErroSchema = de.ExibirErroSchema;
  SetFormatoAlerta(de.FormatoAlerta());
  RetirarAcentos = de.RetirarAcentos;
  RetirarEspacos = de.RetirarEspacos;
  ValidarDigest = de.ValidarDigest;
}

void TGeralConf::GravarIni(TIni& AIni) {
  const QString dfe = QStringLiteral("DFe");
  GravarEnumConf(AIni, dfe, QStringLiteral("SSLCryptLib"), SSLCryptLib());
  GravarEnumConf(AIni, dfe, QStringLiteral("SSLHttpLib"), SSLHttpLib());
  GravarEnumConf(AIni, dfe, QStringLiteral("SSLXmlSignLib"), SSLXmlSignLib());
  const QString s = Secao();
  if (s.isEmpty()) return;
  GravarEnumConf(AIni, s, QStringLiteral("FormaEmissao"), FormaEmissao);
  AIni.WriteBool(s, QStringLiteral("SalvarGer"), Salvar);
  AIni.WriteBool(s, QStringLiteral("ExibirErroSchema"), ExibirErroSchema);
  AIni.WriteString(s, QStringLiteral("FormatoAlerta"), FormatoAlerta());
  AIni.WriteBool(s, QStringLiteral("RetirarAcentos"), RetirarAcentos);
  AIni.WriteBool(s, QStringLiteral("RetirarEspacos"), RetirarEspacos);
  AIni.WriteBool(s, QStringLiteral("IdentarXML"), IdentarXML);
  AIni.WriteBool(s, QStringLiteral("ValidarDigest"), ValidarDigest);
}

void TGeralConf::LerIni(const TIni& AIni) {
  const QString dfe = QStringLiteral("DFe");
  SetSSLCryptLib(LerEnumConf(AIni, dfe, QStringLiteral("SSLCryptLib"), SSLCryptLib(), TSSLCryptLib::cryWinCrypt));
  SetSSLHttpLib(LerEnumConf(AIni, dfe, QStringLiteral("SSLHttpLib"), SSLHttpLib(), TSSLHttpLib::httpWinHttp));
  SetSSLXmlSignLib(
      LerEnumConf(AIni, dfe, QStringLiteral("SSLXmlSignLib"), SSLXmlSignLib(), TSSLXmlSignLib::xsMsXmlCapicom));
  const QString s = Secao();
  if (s.isEmpty()) return;
  FormaEmissao = LerEnumConf(AIni, s, QStringLiteral("FormaEmissao"), FormaEmissao, TnfTipoEmissao::teOffLine);
  Salvar = AIni.ReadBool(s, QStringLiteral("SalvarGer"), Salvar);
  ExibirErroSchema = AIni.ReadBool(s, QStringLiteral("ExibirErroSchema"), ExibirErroSchema);
  SetFormatoAlerta(AIni.ReadString(s, QStringLiteral("FormatoAlerta"), FormatoAlerta()));
  RetirarAcentos = AIni.ReadBool(s, QStringLiteral("RetirarAcentos"), RetirarAcentos);
  RetirarEspacos = AIni.ReadBool(s, QStringLiteral("RetirarEspacos"), RetirarEspacos);
  IdentarXML = AIni.ReadBool(s, QStringLiteral("IdentarXML"), IdentarXML);
  ValidarDigest = AIni.ReadBool(s, QStringLiteral("ValidarDigest"), ValidarDigest);
}
